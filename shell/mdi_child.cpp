/*
 * Gives child windows their common behaviour: deletion on close, a notice to the main window
 * beforehand, and lookup of controls by name and array index.
 */
#include "shell/mdi_child.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeData>
#include <QVariant>

#include "shell/zorvak60.h"

namespace zorvak {

MdiChildWindow::MdiChildWindow(ChildKind kind) : kind_(kind) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(program_icon());
  setWidget(new QWidget);
}

void MdiChildWindow::closeEvent(QCloseEvent* event) {
  // A close asked while a command runs arrives here once the command has
  // ended (platform/qt/close_between_commands.h).
  if (ZORVAK60* main = zorvak60_if_loaded()) main->child_window_closing(this);
  QMdiSubWindow::closeEvent(event);
}

QWidget* MdiChildWindow::control(const std::string& name, std::int16_t index) const {
  for (QWidget* w : findChildren<QWidget*>(QString::fromStdString(name))) {
    const QVariant element = w->property("Index");
    // Elements of a control array share one name, so the property decides: index 2 matches only a
    // widget whose "Index" is 2, and -1 one without the property.
    if (element.isValid() ? element.toInt() == index : index < 0) return w;
  }
  return nullptr;
}

bool MdiChildWindow::clipboard_holds_bitmap() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasImage();
}

}  // namespace zorvak
