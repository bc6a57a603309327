/*
 * Puts windows under a test's control into the shell registry. The factory builds a FixtureWindow
 * on demand, and the control lookup finds the current one again through the main window at each
 * call, so it holds no pointer to a window that has closed. The picture box paints from the
 * window's own drawing, and print requests end up in lists.
 */
#include "tests/shell/fixture_windows.h"

#include <QPainter>

#include "shell/zorvak60.h"

namespace zorvak::testing {

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, *picture_);
}

FixtureWindow::FixtureWindow(ChildKind kind)
    : MdiChildWindow(kind), drawing_(120, 80, QImage::Format_RGB32), picture_box_(new PictureBox(widget(), &drawing_)) {
  // Indexed by the numeric value of the kind, so the order must follow the ChildKind enumerators.
  static const char* const kNames[] = {"MDIData", "MDIAna", "MDIGraph", "MDICad"};
  setObjectName(kNames[static_cast<int>(kind)]);
  drawing_.fill(Qt::white);
  picture_box_->setObjectName("picDraw");
  picture_box_->setGeometry(200, 8, 120, 80);
  resize(360, 300);
}

void use_fixture_window(ChildKind kind, std::function<void(FixtureWindow&)> setup, int* created) {
  shell_registry().set_factory(kind, [kind, setup, created]() -> MdiChildWindow* {
    auto* window = new FixtureWindow(kind);
    // Runs before the registry gets the window, so the controls exist by the time a command looks
    // them up.
    if (setup) setup(*window);
    if (created != nullptr) ++*created;
    return window;
  });
  shell_registry().set_control_lookup(kind, [kind](const std::string& name, std::int16_t index) -> QWidget* {
    FixtureWindow* window = fixture_window(kind);
    return window == nullptr ? nullptr : window->control(name, index);
  });
}

FixtureWindow* fixture_window(ChildKind kind) {
  ZORVAK60* main = zorvak60_if_loaded();
  // Also null when the child is absent or of another class, as qobject_cast gives null for both.
  return main == nullptr ? nullptr : qobject_cast<FixtureWindow*>(main->child_window(kind));
}

void RecordingPrinting::Copy_Picture(ChildKind window, float x0, float y0, float x1, float y1, std::int16_t reverse,
                                     std::int16_t zoom) {
  copies.push_back({window, x0, y0, x1, y1, reverse, zoom});
}

void RecordingPrinting::DlgPrint_Option_Show() {
  ZORVAK60& main = zorvak60();
  dialogs.push_back(main.Tag("mnuFileComPrint") + "|" + main.Tag("mnuEditComCopy"));
}

}  // namespace zorvak::testing
