/*
 * Cuts a block of pixels out of the picture a window shows and puts it on the clipboard or prints
 * it. Both paths let bitmap_rect choose the part of the unit square, turn it into whole pixels of
 * the whole drawing, and shift these by the place's origin into the image's own coordinates. The
 * finished block also becomes the window's picTemp. Copying and printing differ in how they round
 * the edges and how they reverse the colours.
 */
#include "printing/picture_bitmap.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <cmath>
#include <exception>
#include <functional>

#include "messages/calc_file_messages.h"
#include "model/network/network.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/qt/printer_object.h"
#include "printing/picture_rect.h"
#include "printing/print_failure.h"
#include "printing/saved_scale.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/picture_window.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;

// A block of the picture's pixels on picTemp's background, each pixel taken
// through `combine`(picture pixel, background pixel).
QImage block_of(const QImage& picture, const QRect& pixels, const std::function<QRgb(QRgb, QRgb)>& combine) {
  QImage block(pixels.size(), QImage::Format_RGB32);
  block.fill(QColor(kPicTempBackColor & 0xFF, (kPicTempBackColor >> 8) & 0xFF, kPicTempBackColor >> 16));
  // Only the overlap is read, so a block reaching past the picture stays within its scan lines;
  // with no overlap the loops do not run and the block is plain background.
  const QRect inside = pixels.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(block.scanLine(y - pixels.top()));
    for (int x = inside.left(); x <= inside.right(); ++x) {
      QRgb& target = to[x - pixels.left()];
      // The target still holds the background when it is passed in, as each pixel is visited once.
      // XOR and inversion turn the alpha byte FF into 00, so it is masked off and set again.
      target = 0xFF000000u | (combine(from[x], target) & 0x00FFFFFFu);
    }
  }
  return block;
}

// The unit square's width of the whole drawing in twips.
std::int32_t picture_twips(const PicturePlace& place) {
  return static_cast<std::int32_t>(place.whole.width()) * Twip_Per_Pixel_X;
}

}  // namespace

QImage picture_pixels(PictureWindow& window) {
  QImage picture = window.shown_picture();
  // On a scaled screen a rendered frame has device pixels; pictures are
  // measured in the widget's pixels, as the drawings are.
  if (!picture.isNull() && picture.devicePixelRatio() != 1.0) {
    // A frame 800 pixels wide at a ratio of 2 becomes 400 wide.
    picture = picture.scaled(picture.deviceIndependentSize().toSize());
    picture.setDevicePixelRatio(1.0);
  }
  // block_of reads the scan lines as QRgb values, which needs 32 bits a pixel.
  return picture.convertToFormat(QImage::Format_RGB32);
}

QImage copy_block(const QImage& picture, const QRect& pixels, std::int16_t reverse) {
  if (reverse == 0) return block_of(picture, pixels, [](QRgb from, QRgb) { return from; });
  return block_of(picture, pixels, [](QRgb from, QRgb back) { return from ^ back; });
}

QImage print_block(const QImage& picture, const QRect& pixels, std::int16_t reverse) {
  if (reverse == 0) return block_of(picture, pixels, [](QRgb from, QRgb) { return from; });
  return block_of(picture, pixels, [](QRgb from, QRgb) { return ~from; });
}

void Copy_Picture(ChildKind kind, float x1, float y1, float x2, float y2, std::int16_t reverse, std::int16_t zoom) {
  PictureWindow* window = picture_window(kind);
  if (window == nullptr) return;
  const QImage picture = picture_pixels(*window);
  const PicturePlace place = window->shown_place();
  const AreaRect r = bitmap_rect({x1, y1, x2, y2}, zoom, picture_twips(place));
  // The block in twips of the whole drawing, its edges rounded down, then in
  // whole pixels.
  const double width_twips = static_cast<double>(place.whole.width()) * Twip_Per_Pixel_X;
  const double height_twips = static_cast<double>(place.whole.height()) * Twip_Per_Pixel_Y;
  // At 15 twips a pixel, the part from 0.25 to 0.75 of a drawing 1000 pixels wide has its edges at
  // 3750 and 11250 twips, so the block starts at pixel 250 and is 500 wide.
  const std::int32_t left = round_to_int32(std::floor(r.x0 * width_twips));
  const std::int32_t top = round_to_int32(std::floor(r.y0 * height_twips));
  const std::int32_t width = round_to_int32(std::floor(r.x1 * width_twips)) - left;
  const std::int32_t height = round_to_int32(std::floor(r.y1 * height_twips)) - top;
  const QRect pixels(left / Twip_Per_Pixel_X, top / Twip_Per_Pixel_Y, width / Twip_Per_Pixel_X,
                     height / Twip_Per_Pixel_Y);
  // A reversed part, or one less than a pixel wide or high, ends here before the clipboard or
  // picTemp changes.
  if (pixels.width() <= 0 || pixels.height() <= 0) {
    Msg_Failed_Command("'Copy Picture' " + error_text(ErrorCode::InvalidCall));
    return;
  }
  window->picTemp() = copy_block(picture, pixels.translated(-place.origin), reverse);
  QGuiApplication::clipboard()->setImage(window->picTemp(), QClipboard::Clipboard);
  window->picDraw().update();
  Redraw_Active_Window();
  ZORVAK60& main = zorvak60();
  main.item("mnuEditComPaste")->setEnabled(true);
  main.button("paste")->setEnabled(true);
}

void Print_Picture(ChildKind kind, PrinterObject& printer, float x1, float y1, float x2, float y2, std::int16_t reverse,
                   std::int16_t zoom) {
  PictureWindow* window = picture_window(kind);
  if (window == nullptr) return;
  // Declared outside the first try, which only takes the pixels: a RuntimeError there returns with
  // picTemp unchanged. A failure of the print itself is reported by the second try, when picTemp
  // already holds the block.
  QImage block;
  try {
    const QImage picture = picture_pixels(*window);
    const PicturePlace place = window->shown_place();
    const AreaRect r = bitmap_rect({x1, y1, x2, y2}, zoom, picture_twips(place));
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    // Edges are rounded to the nearest pixel here, not down as in Copy_Picture: the part from 0 to
    // 0.75 of 101 pixels is 76 wide here and 75 there.
    Zoom_Rect_To_Scale(static_cast<float>(place.whole.width()), static_cast<float>(place.whole.height()), r.x0, r.y0,
                       r.x1, r.y1, left, top, width, height);
    const QRect pixels = QRect(left, top, width, height).translated(-place.origin);
    if (width <= 0 || height <= 0 || !pixels.intersects(picture.rect())) raise(ErrorCode::InvalidCall);
    block = print_block(picture, pixels, reverse);
  } catch (const RuntimeError& e) {
    Msg_Failed_Command("'Print Picture' " + e.text());
    return;
  }
  window->picTemp() = block;
  try {
    print_bitmap(printer, block);
  } catch (const std::exception& e) {
    Msg_Print_Failed("'Print Picture' " + error_number_text(e), e);
  }
  window->picDraw().update();
}

void print_bitmap(PrinterObject& printer, const QImage& block) {
  const SavedScale saved(printer);
  printer.Set_ScaleMode(scale_mode::Millimetres);
  printer.Set_ScaleLeft(-20.0f);
  printer.Set_ScaleTop(-20.0f);
  const auto mm = [](int pixels, std::int16_t twips_per_pixel) {
    // 600 pixels at 15 twips are 9000 twips, or 158.75 mm.
    return static_cast<float>(pixels * twips_per_pixel / kTwipsPerMillimetre);
  };
  const std::int16_t side =
      bitmap_print_side(printer.ScaleWidth(), printer.ScaleHeight(), mm(block.width(), Twip_Per_Pixel_X),
                        mm(block.height(), Twip_Per_Pixel_Y));
  // The same side is given for width and height, so a block that is not square is stretched to
  // fill the square.
  printer.PaintPicture(block, 0.0f, 0.0f, side, side);
  printer.EndDoc();
}

}  // namespace zorvak
