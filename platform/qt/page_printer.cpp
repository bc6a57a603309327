/*
 * Puts text, pictures and page breaks on paper through one QPainter that stays open from call to
 * call. Drawing and NewPage go through paint, which opens a document if none is open; measuring
 * text opens none. EndDoc closes the painter, and the next drawing starts another document. Text
 * is measured with the printer's own metrics, so the current position moves by what the text takes
 * on paper.
 */
#include "platform/qt/page_printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPrinter>

#include "platform/qt/colour.h"
#include "platform/qt/printer_choice.h"
#include "platform/qt/text.h"

namespace zorvak {

namespace {

constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;

}  // namespace

PagePrinter::~PagePrinter() {
  if (painter_.isActive()) painter_.end();
}

// The painter stays bound to the printer it began on, and paint starts a document only when none
// is open. Changing the pointer alone would go on drawing on the old printer with the new one's
// sizes.
void PagePrinter::set_printer(QPrinter& printer) {
  EndDoc();
  printer_ = &printer;
}

// The whole sheet with its margins, in twips whatever the scale; device_size is the printable area
// alone. A4, 210 mm wide, gives 11906.
std::int32_t PagePrinter::Width() const {
  return static_cast<std::int32_t>(
      std::lround(printer_->paperRect(QPrinter::Millimeter).width() * kTwipsPerMillimetre));
}

std::int32_t PagePrinter::Height() const {
  return static_cast<std::int32_t>(
      std::lround(printer_->paperRect(QPrinter::Millimeter).height() * kTwipsPerMillimetre));
}

std::int32_t PagePrinter::LogPixelsX() const { return printer_->resolution(); }

std::int16_t PagePrinter::PaperSize() const {
  switch (printer_->pageLayout().pageSize().id()) {
    case QPageSize::A4:
      return 9;
    case QPageSize::Letter:
      return 1;
    default:
      // Stands for every other size; Set_PaperSize refuses it, so it cannot be handed back.
      return 256;
  }
}

void PagePrinter::Set_PaperSize(std::int16_t size) {
  if (size != 9 && size != 1) raise(ErrorCode::InvalidCall);
  printer_->setPageSize(QPageSize(size == 9 ? QPageSize::A4 : QPageSize::Letter));
}

void PagePrinter::Set_FontSize(float points) {
  // The negated comparison refuses NaN as well.
  if (!(points > 0.0f) || points > 2048.0f) raise(ErrorCode::InvalidCall);
  font_size_ = points;
}

QFont PagePrinter::font() const {
  QFont f(to_qstring(font_name_));
  f.setStyleHint(QFont::Serif);
  f.setPointSizeF(font_size_);
  return f;
}

void PagePrinter::Print(const std::string& text, bool line_end) {
  const QFont f = font();
  const QFontMetricsF metrics(f, printer_);
  const QString line = to_qstring(text);
  const QPointF at = device(CurrentX(), CurrentY());
  const QColor colour = qcolor_of(ForeColor());
  paint([&](QPainter& p) {
    p.setFont(f);
    p.setPen(colour);
    // drawText takes the baseline, while the current position is the top of the text.
    p.drawText(at + QPointF(0.0, metrics.ascent()), line);
  });
  if (line_end) {
    const float down =
        static_cast<float>(scale().y_length_from_device(metrics.height(), device_size(), twips_per_pixel()));
    // Lengths come back without a sign; where the scale's height is negative, moving down the page
    // means a smaller y.
    move_to(ScaleLeft(), CurrentY() + (ScaleHeight() < 0.0f ? -down : down));
  } else {
    move_to(CurrentX() + TextWidth(text), CurrentY());
  }
}

float PagePrinter::TextWidth(const std::string& text) {
  const QFontMetricsF metrics(font(), printer_);
  const double pixels = metrics.horizontalAdvance(to_qstring(text));
  const float width = static_cast<float>(scale().x_length_from_device(pixels, device_size(), twips_per_pixel()));
  return ScaleWidth() < 0.0f ? -width : width;
}

void PagePrinter::PaintPicture(const QImage& picture, float x, float y, float width, float height) {
  const QRectF target = QRectF(device(x, y), device(x + width, y + height)).normalized();
  paint([&](QPainter& p) { p.drawImage(target, picture); });
}

void PagePrinter::NewPage() {
  // Painting nothing opens the document if need be, since a page can only be ended in an open one.
  paint([](QPainter&) {});
  if (!printer_->newPage()) raise(ErrorCode::DeviceIoError, "The printer could not start a new page.");
}

void PagePrinter::EndDoc() {
  if (painter_.isActive()) painter_.end();
}

QSizeF PagePrinter::device_size() const { return printer_->pageRect(QPrinter::DevicePixel).size(); }

double PagePrinter::twips_per_pixel() const {
  const int dpi = printer_->resolution();
  return dpi > 0 ? 1440.0 / dpi : 0.0;
}

void PagePrinter::start_document() {
  // A printer with nowhere to print is not asked to start: Qt would keep it
  // busy for good.
  if (!has_destination(*printer_) || !painter_.begin(printer_)) raise_start_failure(*printer_);
}

void PagePrinter::paint(const std::function<void(QPainter&)>& draw) {
  if (!painter_.isActive()) start_document();
  draw(painter_);
}

}  // namespace zorvak
