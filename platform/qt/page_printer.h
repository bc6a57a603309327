// The printer of the program over a QPrinter (the one the print box sets
// up): positions in the present scale become device pixels of the page's
// printable area, pens are device pixels wide, and texts are set in points
// of the printer's own resolution, so a scale in inches never enlarges them.
// A printer starts in twips with Times New Roman of 10 points, a black pen
// of width 1.
//
// A document that cannot start raises an error that says why: no printer
// installed or chosen, the output file that cannot be written (the error
// names it), or the printer that refused it.
#pragma once

#include <QPainter>
#include <string>

#include "platform/qt/painted_surface.h"
#include "platform/qt/printer_object.h"

class QFont;
class QPrinter;

namespace zorvak {

class PagePrinter : public PaintedSurface<PrinterObject> {
 public:
  // The QPrinter stays the caller's and must outlive this object.
  explicit PagePrinter(QPrinter& printer) : printer_(&printer) {}
  ~PagePrinter() override;
  PagePrinter(const PagePrinter&) = delete;
  PagePrinter& operator=(const PagePrinter&) = delete;

  QPrinter& printer() { return *printer_; }
  // Prints on `printer` from now on (it must outlive this object); a
  // document still open on the old printer is ended first.
  void set_printer(QPrinter& printer);
  // Whether a document is open (drawn on and not yet ended).
  bool printing() const { return painter_.isActive(); }

  std::int32_t Width() const override;
  std::int32_t Height() const override;
  std::int32_t LogPixelsX() const override;
  std::int16_t PaperSize() const override;
  void Set_PaperSize(std::int16_t size) override;

  std::string FontName() const override { return font_name_; }
  void Set_FontName(const std::string& name) override { font_name_ = name; }
  float FontSize() const override { return font_size_; }
  void Set_FontSize(float points) override;
  void Print(const std::string& text, bool line_end = true) override;
  float TextWidth(const std::string& text) override;

  void PaintPicture(const QImage& picture, float x, float y, float width, float height) override;
  void NewPage() override;
  void EndDoc() override;

 protected:
  QSizeF device_size() const override;
  double twips_per_pixel() const override;
  void paint(const std::function<void(QPainter&)>& draw) override;

 private:
  QFont font() const;
  void start_document();

  QPrinter* printer_;
  QPainter painter_;
  std::string font_name_ = "Times New Roman";
  float font_size_ = 10.0f;
};

}  // namespace zorvak
