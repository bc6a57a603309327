// The bitmaps of the CAD and graphic pictures: the copy to the clipboard and
// the bitmap print.
//
// A bitmap is taken from the picture the window shows: its drawing, or in
// the 3D view the frame the view renders (the OpenGL view keeps no image).
// It is built in the window's picTemp, whose background is light grey
// RGB(192, 192, 192); screen pixels are Twip_Per_Pixel_X by
// Twip_Per_Pixel_Y twips.
//
// A bitmap print draws the bitmap on the printer directly: the clipboard
// keeps what the user copied last.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

#include "shell/shell_registry.h"

namespace zorvak {

class PictureWindow;
class PrinterObject;

// The background of picTemp.
inline constexpr std::int32_t kPicTempBackColor = 0xC0C0C0;

// The picture the window shows (PictureWindow::shown_picture: the drawing,
// or the rendered frame of the 3D view) in 32-bit RGB pixels of the screen.
QImage picture_pixels(PictureWindow& window);

// A block of `pixels` of the picture on picTemp's background: copied as it
// is, or with reverse set combined by XOR with the background (white
// becomes RGB(63, 63, 63), black RGB(192, 192, 192)). Pixels of the block
// outside the picture keep the background.
QImage copy_block(const QImage& picture, const QRect& pixels, std::int16_t reverse);

// The same block for a print: copied as it is, or with reverse set inverted
// exactly (a black background prints as white paper).
QImage print_block(const QImage& picture, const QRect& pixels, std::int16_t reverse);

// Puts the whole picture of the window (zoom 0) or its part (x1, y1)-(x2, y2)
// of the unit square (zoom 1) on the clipboard as a bitmap, which also
// becomes the window's picTemp; redraws the active window and enables Edit >
// Paste and the toolbar's "paste".
void Copy_Picture(ChildKind kind, float x1, float y1, float x2, float y2, std::int16_t reverse, std::int16_t zoom);

// Prints the same bitmap on one page of the printer, which Set_Printer_A4
// has set up, and ends the document. It fills a square whose top-left corner
// lies 20 mm right of and below the printable area's, of 0.9 of the area's
// smaller side but never larger than the bitmap on the screen. A block that
// cannot be taken says "Sorry, failed 'Print Picture' <reason> command." and
// prints nothing.
void Print_Picture(ChildKind kind, PrinterObject& printer, float x1, float y1, float x2, float y2, std::int16_t reverse,
                   std::int16_t zoom);

// The last step of Print_Picture: the block on the page in its square, then
// the end of the document; the printer's scale comes back afterwards.
void print_bitmap(PrinterObject& printer, const QImage& block);

}  // namespace zorvak
