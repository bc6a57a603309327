/*
 * Passes the shell's copy command to the bitmap copy and runs the print option dialog until it
 * closes.
 */
#include "printing/picture_printer.h"

#include "printing/dlg_print_option.h"
#include "printing/picture_bitmap.h"
#include "shell/zorvak60.h"

namespace zorvak {

void PicturePrinter::Copy_Picture(ChildKind window, float x0, float y0, float x1, float y1, std::int16_t reverse,
                                  std::int16_t zoom) {
  // The qualified name picks the free function; the bare name would find this method and call it
  // again without end.
  zorvak::Copy_Picture(window, x0, y0, x1, y1, reverse, zoom);
}

void PicturePrinter::DlgPrint_Option_Show() {
  DlgPrint_Option dialog(&zorvak60());
  dialog.exec();
}

}  // namespace zorvak
