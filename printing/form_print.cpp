/*
 * Paints an image on one printer page in twips and ends the document.
 */
#include "printing/form_print.h"

#include <QImage>
#include <algorithm>

#include "platform/qt/printer_object.h"
#include "printing/saved_scale.h"
#include "shell/app_state.h"

namespace zorvak {

void Print_Form(PrinterObject& printer, const QImage& image) {
  const SavedScale saved(printer);
  printer.Set_ScaleMode(scale_mode::Twips);
  const float width = static_cast<float>(image.width()) * kTwipsPerPixel;
  const float height = static_cast<float>(image.height()) * kTwipsPerPixel;
  // One factor serves both sides, and the 1.0 keeps it from enlarging: 12000 by 6000 twips on a
  // page 9000 wide and 15000 high gives 0.75, so 9000 by 4500.
  const float fit = std::min({1.0f, printer.ScaleWidth() / width, printer.ScaleHeight() / height});
  printer.PaintPicture(image, 0.0f, 0.0f, width * fit, height * fit);
  printer.EndDoc();
}

}  // namespace zorvak
