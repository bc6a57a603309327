// The printer: a drawing surface over the pages of a print document, with
// the page size, a font and the printing of text lines, bitmaps, page breaks
// and the end of the document.
//
// The first drawing or text of a document starts it; EndDoc sends it, and a
// later drawing starts the next document. Texts keep their point size
// whatever the scale: only their position is in the scale.
#pragma once

#include <cstdint>
#include <string>

#include "platform/qt/drawing_surface.h"

class QImage;

namespace zorvak {

class PrinterObject : public DrawingSurface {
 public:
  // The size of the whole page (paper) in twips.
  virtual std::int32_t Width() const = 0;
  virtual std::int32_t Height() const = 0;
  // The horizontal resolution of the printer in dots per inch (what the
  // printer's device context reports as LOGPIXELSX).
  virtual std::int32_t LogPixelsX() const = 0;
  // 9 A4, 1 Letter; setting another size raises InvalidCall. A page size of
  // neither kind reads as 256.
  virtual std::int16_t PaperSize() const = 0;
  virtual void Set_PaperSize(std::int16_t size) = 0;

  // ---- Text ---------------------------------------------------------------------
  virtual std::string FontName() const = 0;
  virtual void Set_FontName(const std::string& name) = 0;
  virtual float FontSize() const = 0;  // points
  virtual void Set_FontSize(float points) = 0;
  // Prints the text (Windows-1252 bytes) in the font and the ForeColor, the
  // top-left corner of its line at the current position. With a line end the
  // current position goes to the scale's left edge, one line lower; without,
  // to the end of the text.
  virtual void Print(const std::string& text, bool line_end = true) = 0;
  // The width of the text in the font, in the scale's horizontal unit.
  virtual float TextWidth(const std::string& text) = 0;

  // ---- Pictures and pages ---------------------------------------------------------
  // Draws the picture stretched into the rectangle (x, y) of width by height.
  virtual void PaintPicture(const QImage& picture, float x, float y, float width, float height) = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
};

}  // namespace zorvak
