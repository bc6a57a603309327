// The printer's scale (mode, left, top, width and height) saved while a
// print works in a scale of its own, and put back when it ends, also after
// an error.
#pragma once

#include <cstdint>
#include <exception>

#include "platform/qt/printer_object.h"

namespace zorvak {

class SavedScale {
 public:
  explicit SavedScale(PrinterObject& printer)
      : printer_(printer),
        mode_(printer.ScaleMode()),
        left_(printer.ScaleLeft()),
        top_(printer.ScaleTop()),
        width_(printer.ScaleWidth()),
        height_(printer.ScaleHeight()) {}
  ~SavedScale() {
    try {
      printer_.Set_ScaleMode(mode_);
      printer_.Set_ScaleLeft(left_);
      printer_.Set_ScaleTop(top_);
      printer_.Set_ScaleWidth(width_);
      printer_.Set_ScaleHeight(height_);
    } catch (const std::exception&) {
      // The saved scale was valid when it was read; nothing is left to undo.
    }
  }
  SavedScale(const SavedScale&) = delete;
  SavedScale& operator=(const SavedScale&) = delete;

 private:
  PrinterObject& printer_;
  std::int16_t mode_;
  float left_, top_, width_, height_;
};

}  // namespace zorvak
