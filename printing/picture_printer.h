// The printing and copying of the CAD and graphic pictures for the shell's
// File and Edit commands (shell/picture_printing.h): the bitmap copy, and
// the print-or-copy dialog shown modally.
#pragma once

#include "shell/picture_printing.h"

namespace zorvak {

class PicturePrinter : public PicturePrinting {
 public:
  void Copy_Picture(ChildKind window, float x0, float y0, float x1, float y1, std::int16_t reverse,
                    std::int16_t zoom) override;
  void DlgPrint_Option_Show() override;
};

}  // namespace zorvak
