// The base of the four child windows of the main window (database, analysis,
// graphic, CAD): an MDI sub-window with the event handlers the shell runs.
//
// Each kind exists at most once. The main window creates it through the
// factory registered for its kind on first use, runs Form_Load, and shows it;
// it runs Form_Activate when the window becomes the active child and
// Form_Deactivate on the child that was active before. Closing the window runs
// Form_Unload, after which the window is deleted and the next use creates a
// new one.
//
// Only a change between child windows activates or deactivates one: opening a
// menu, a message box or a dialog, or switching to another application, leaves
// the active child window, and so the menus and Tags it set, as they were.
#pragma once

#include <QMdiSubWindow>
#include <cstdint>
#include <string>

#include "shell/shell_registry.h"

namespace zorvak {

class MdiChildWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  explicit MdiChildWindow(ChildKind kind);

  ChildKind kind() const { return kind_; }

  // A control of the window by its objectName and, for an element of a
  // control array, the "Index" property it carries (-1: a control that is no
  // element of an array); null when there is none. The window folders give
  // the shell's commands their controls through it (ShellRegistry::control).
  QWidget* control(const std::string& name, std::int16_t index = -1) const;

  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Unload() {}

 protected:
  void closeEvent(QCloseEvent* event) override;

  // Whether the clipboard holds a picture, which Paste can put on a drawing.
  static bool clipboard_holds_bitmap();

 private:
  ChildKind kind_;
};

}  // namespace zorvak
