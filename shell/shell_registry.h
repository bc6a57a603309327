// The seam between the shell and the window folders built after it.
//
// The shell links before analysis/, database/, cad/ and graphic/ and cannot
// name their classes. Each of those folders registers here what the shell
// needs of it: a factory for its child window; its handlers and
// procedures under the names the menus, the toolbar and the shell use
// (`mnuDataComCheck_Click`, `mnuDataCalc_Click`(Index), `Show_CAD`); the
// controls and dialogs that the shell's commands reach (the grids and text
// boxes of the Edit commands, the dialogs of Option > Font); and the printing
// of pictures (shell/picture_printing.h) and of the network data sheets and
// grids (shell/data_printing.h). The application's wiring (app/wiring.cpp)
// calls each folder's registration at start-up.
//
// A name that nothing has registered yet does nothing visible when it is run:
// it is reported to the unhandled hook, so tests can see which commands are
// still unwired.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace zorvak {

// The four child windows, in the order of the Window menu's entries.
enum class ChildKind : int { Database = 0, Analysis = 1, Graphic = 2, Cad = 3 };

class DataPrinting;
class MdiChildWindow;
class PicturePrinting;

class ShellRegistry {
 public:
  // Creates the window; the shell loads, shows and keeps it.
  using Factory = std::function<MdiChildWindow*()>;
  using Command = std::function<void()>;
  using IndexedCommand = std::function<void(std::int16_t index)>;
  using KeyCommand = std::function<void(const std::string& key)>;
  // Receives the name of a command run without a handler, with "(index)" or
  // "(\"key\")" appended for the commands that take one.
  using UnhandledHook = std::function<void(const std::string& what)>;

  void set_factory(ChildKind kind, Factory factory);
  const Factory& factory(ChildKind kind) const;

  void set_command(const std::string& name, Command command);
  void set_indexed_command(const std::string& name, IndexedCommand command);
  void set_key_command(const std::string& name, KeyCommand command);
  // Whether a handler of any of the three forms has that name.
  bool has_command(const std::string& name) const;

  // Run the handler registered under name; without one, report to the hook
  // and give false.
  bool run(const std::string& name);
  bool run(const std::string& name, std::int16_t index);
  bool run(const std::string& name, const std::string& key);

  // The hook that hears of unwired commands. The default one keeps the
  // reports for unhandled().
  void set_unhandled_hook(UnhandledHook hook);
  const std::vector<std::string>& unhandled() const { return unhandled_; }
  void clear_unhandled() { unhandled_.clear(); }
  // Reports something unwired that is not a command (a child window without
  // a factory, by its class name).
  void report(const std::string& what);

  // The commit of a cell editor left open on a window's grid, which every
  // menu and toolbar command runs first (ZORVAK60::run_menu_command), so that
  // no command reads, refills or reorders the tables under an open editor.
  // It gives false when the editor's text was refused and stays open: the
  // command then does not go on.
  using EditCommit = std::function<bool()>;
  void set_edit_commit(EditCommit commit);
  // True when nothing is installed, nothing is open, or the edit was written.
  bool commit_open_edit() const;

  // Whether a window's tables hold an edit that no data check has stored
  // since one last passed: File > Save, Save As and Export then recommend the
  // check even when one was run since the data were read or saved.
  using UncheckedEdits = std::function<bool()>;
  void set_unchecked_edits(UncheckedEdits query);
  // False when nothing is installed.
  bool has_unchecked_edits() const;

  // The child windows that show node numbers of their own hear of a
  // renumbering of the network's nodes (CAD > Renumbering Nodes): each kind
  // of window installs one listener, which gets the new number of every old
  // one (a number the renumbering did not touch maps to itself).
  using NodeNumbering = std::function<std::int16_t(std::int16_t old_node)>;
  using RenumberListener = std::function<void(const NodeNumbering& new_number)>;
  void set_renumber_listener(ChildKind kind, RenumberListener listener);
  void nodes_renumbered(const NodeNumbering& new_number) const;

  // A window that keeps data by node number and junction slot beside the
  // network (the pick data and node numbers of the CAD and graphic pictures)
  // rebuilds them through its listener whenever the numbering changes: a
  // renumbering, a deleted node, a junction table built anew from the airway
  // table. Whoever changes the numbering calls numbering_changed with the
  // kind of its own window, which has rebuilt its own data and is left out.
  // A listener does nothing while its window is not open.
  void set_numbering_listener(ChildKind kind, Command listener);
  void numbering_changed(ChildKind changed_by) const;

  // ---- What the shell's commands reach of the window folders -----------------
  // The controls of a child window that the Edit commands work on, by name
  // and, for an element of a control array, index ("grdRoot", "txtData" 1;
  // -1 for no index). The window's folder gives its lookup; it gives null
  // when the window is not open or has no such control.
  using ControlLookup = std::function<QWidget*(const std::string& name, std::int16_t index)>;
  void set_control_lookup(ChildKind kind, ControlLookup lookup);
  // The control, or null. Without a lookup for the kind, the control's name
  // is reported ("grdRoot", "txtData(1)").
  QWidget* control(ChildKind kind, const std::string& name, std::int16_t index = -1);

  // A dialog of a window folder by its class name ("DlgCPara"): the access
  // gives the dialog, loading it hidden (its own load runs) when it is not
  // loaded.
  using DialogAccess = std::function<QWidget*()>;
  void set_dialog(const std::string& name, DialogAccess access);
  // The dialog, or null; without an access, the name is reported.
  QWidget* dialog(const std::string& name);

  // The printing and copying of pictures (the picture copy and the
  // print-or-copy dialog); null until the printing folder installs it.
  void set_picture_printing(std::shared_ptr<PicturePrinting> printing);
  PicturePrinting* picture_printing() const { return printing_.get(); }

  // The printing of the network data sheet, the grids and the main-fan
  // sheets for File > Print; null until the printing folder installs it.
  void set_data_printing(std::shared_ptr<DataPrinting> printing);
  DataPrinting* data_printing() const { return data_printing_.get(); }

 private:
  std::array<Factory, 4> factories_;
  std::array<ControlLookup, 4> lookups_;
  std::array<RenumberListener, 4> renumber_listeners_;
  std::array<Command, 4> numbering_listeners_;
  std::map<std::string, DialogAccess> dialogs_;
  std::shared_ptr<PicturePrinting> printing_;
  std::shared_ptr<DataPrinting> data_printing_;
  std::map<std::string, Command> commands_;
  std::map<std::string, IndexedCommand> indexed_;
  std::map<std::string, KeyCommand> keyed_;
  UnhandledHook hook_;
  EditCommit edit_commit_;
  UncheckedEdits unchecked_edits_;
  std::vector<std::string> unhandled_;
};

// The application's one registry.
ShellRegistry& shell_registry();

}  // namespace zorvak
