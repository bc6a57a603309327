// The image of a window printed as the platform prints a form (the chart
// window's Print Out): one page with the image at its size on the screen
// from the top-left corner of the printable area, made smaller, keeping its
// proportions, when it does not fit; then the end of the document.
#pragma once

class QImage;

namespace zorvak {

class PrinterObject;

// Errors reach the caller; the printer's scale comes back afterwards.
void Print_Form(PrinterObject& printer, const QImage& image);

}  // namespace zorvak
