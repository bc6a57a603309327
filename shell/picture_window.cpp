/*
 * Supplies defaults for a window that shows its whole drawing, and finds a loaded picture window
 * by kind.
 */
#include "shell/picture_window.h"

#include <QImage>

#include "shell/mdi_child.h"
#include "shell/zorvak60.h"

namespace zorvak {

QImage PictureWindow::shown_picture() { return drawing(); }

PicturePlace PictureWindow::shown_place() { return {drawing().size(), QPoint(0, 0)}; }

PictureWindow* picture_window(ChildKind kind) {
  ZORVAK60* main = zorvak60_if_loaded();
  if (main == nullptr) return nullptr;
  // Null when the child lacks this interface.
  return dynamic_cast<PictureWindow*>(main->child_window(kind));
}

}  // namespace zorvak
