// Loading, activating and unloading the child windows of the main window.
#include "shell/child_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/qt/close_between_commands.h"
#include "shell/mdi_child.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

const char* const kClassNames[4] = {"MDIData", "MDIAna", "MDIGraph", "MDICad"};

std::size_t slot(ChildKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

MdiChildWindow* ZORVAK60::child_window(ChildKind kind) const { return children_.at(slot(kind)).data(); }

MdiChildWindow* ZORVAK60::load_child_window(ChildKind kind) {
  if (MdiChildWindow* loaded = child_window(kind)) return loaded;
  const ShellRegistry::Factory& factory = shell_registry().factory(kind);
  if (!factory) {
    shell_registry().report(kClassNames[slot(kind)]);
    return nullptr;
  }
  MdiChildWindow* window = factory();
  children_.at(slot(kind)) = window;
  mdi_area_->addSubWindow(window);
  {
    // The load is the window's own code: a close asked while it lets events
    // run (its question, its yield) waits for its end.
    const CommandScope load(*window);
    window->Form_Load();
  }
  // A loaded child window shows at once and becomes the active one.
  activate_child_window(window);
  refresh_window_list();
  return window;
}

MdiChildWindow* ZORVAK60::show_child_window(ChildKind kind) {
  MdiChildWindow* window = load_child_window(kind);
  if (window == nullptr) return nullptr;
  activate_child_window(window);
  return window;
}

void ZORVAK60::activate_child_window(MdiChildWindow* window) {
  window->show();
  // The keyboard focus goes to the window first. While the main window is
  // not the active one (the window manager is still handing it back after a
  // window of ours was made anew), the area only notes the activation, and
  // when the main window becomes active again it activates the child that
  // holds the focus: without this, the child active before.
  window->setFocus(Qt::OtherFocusReason);
  mdi_area_->setActiveSubWindow(window);
}

void ZORVAK60::unload_child_window(ChildKind kind) {
  if (MdiChildWindow* window = child_window(kind)) window->close();
}

void ZORVAK60::subwindow_activated(QMdiSubWindow* window) {
  // Qt also reports the loss of activation when another window or
  // application takes the focus (as null), and may report its return (as the
  // same window): only a change from one child window to another counts.
  auto* child = qobject_cast<MdiChildWindow*>(window);
  if (child == nullptr || child == active_child_ || child_window(child->kind()) != child) return;
  MdiChildWindow* previous = active_child_;
  active_child_ = child;
  if (previous != nullptr) previous->Form_Deactivate();
  child->Form_Activate();
  // Form_Activate can let window events run (asking the X server whether the
  // clipboard holds a picture waits for its answer), and the window manager
  // may activate another child meanwhile: that activation ran whole inside
  // this one, which then finished with its own menus. The menus and the
  // toolbar belong to the window that is active at the end.
  while (active_child_ != nullptr && active_child_ != child) {
    child = active_child_;
    child->Form_Activate();
  }
  refresh_window_list();
}

void ZORVAK60::child_window_closing(MdiChildWindow* child) {
  if (child_window(child->kind()) != child) return;  // unloaded already
  if (active_child_ == child) active_child_ = nullptr;
  child->Form_Unload();
  children_.at(slot(child->kind())) = nullptr;
  refresh_window_list();
}

void unload_child_windows() {
  ZORVAK60* main = zorvak60_if_loaded();
  if (main == nullptr) return;
  for (ChildKind kind : {ChildKind::Database, ChildKind::Cad, ChildKind::Graphic, ChildKind::Analysis})
    main->unload_child_window(kind);
}

}  // namespace zorvak
