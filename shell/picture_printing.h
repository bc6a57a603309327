// What the Edit commands use of printing and copying: the picture copy and
// the print-or-copy dialog of the CAD and graphic pictures. The printing
// folder implements it and installs it in the shell registry
// (ShellRegistry::set_picture_printing); until then the Edit commands report
// "Copy_Picture" or "DlgPrint_Option" as unwired.
#pragma once

#include <cstdint>

#include "shell/shell_registry.h"

namespace zorvak {

class PicturePrinting {
 public:
  virtual ~PicturePrinting() = default;

  // Copies the rectangle (x0, y0) to (x1, y1) of the window's drawing, in the
  // unit square (the whole drawing when zoom is 0), into its picTemp, sized
  // to the block and inverted when reverse is set; puts that bitmap on the
  // empty clipboard; redraws the window (Redraw_Active_Window); enables Edit
  // > Paste Overwrite and the toolbar's "paste". window is ChildKind::Cad or
  // ChildKind::Graphic.
  virtual void Copy_Picture(ChildKind window, float x0, float y0, float x1, float y1, std::int16_t reverse,
                            std::int16_t zoom) = 0;

  // Shows the print-or-copy dialog DlgPrint_Option modally. It reads the Tags
  // of mnuFileComPrint and mnuEditComCopy ("print" or "copy"), mnuWindowCom
  // and mnuGraphComDim, prints or copies the active drawing, and clears the
  // first two Tags afterwards.
  virtual void DlgPrint_Option_Show() = 0;
};

}  // namespace zorvak
