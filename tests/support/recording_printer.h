// A recording printer (see recording_surface.h). Its own calls are logged as
// "Set_FontName Times New Roman", "Set_FontSize 20", "Print 'Q=12.5'" (with a
// line end) or "Print 'Q';" (without), "PaintPicture 0 0 50 50 (32x32)",
// "NewPage", "EndDoc", "Set_PaperSize 9". TextWidth is logged as
// "TextWidth 'text'" and gives 0.1 of the scale for each character.
#pragma once

#include "platform/qt/printer_object.h"
#include "tests/support/recording_surface.h"

namespace zorvak::testing {

class RecordingPrinter : public RecordingSurface<PrinterObject> {
 public:
  std::int32_t Width() const override { return 11906; }  // A4 in twips
  std::int32_t Height() const override { return 16838; }
  std::int32_t LogPixelsX() const override { return dpi; }
  std::int16_t PaperSize() const override { return paper_size_; }
  void Set_PaperSize(std::int16_t size) override;

  std::string FontName() const override { return font_name_; }
  void Set_FontName(const std::string& name) override;
  float FontSize() const override { return font_size_; }
  void Set_FontSize(float points) override;
  void Print(const std::string& text, bool line_end = true) override;
  float TextWidth(const std::string& text) override;

  void PaintPicture(const QImage& picture, float x, float y, float width, float height) override;
  void NewPage() override;
  void EndDoc() override;

  // The resolution the printer reports.
  std::int32_t dpi = 600;

 private:
  std::int16_t paper_size_ = 9;
  std::string font_name_ = "Times New Roman";
  float font_size_ = 10.0f;
};

}  // namespace zorvak::testing
