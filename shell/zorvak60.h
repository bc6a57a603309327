// The main window: an MDI frame that holds the database, analysis, graphic and
// CAD windows, with the menu tree, the toolbar, the status bar, the common
// dialog and the timer of the 3D auto rotation.
//
// It exists at most once: zorvak60() creates it on first use (which runs
// MDIForm_Load) and a confirmed close releases it. Its code is split by
// command group: zorvak60.cpp (building, lifecycle, settings, Tags and command
// dispatch), recent_files.cpp, file_commands.cpp and
// import_export_commands.cpp (the File menu), window_commands.cpp (Option >
// ToolBar View and the Window menu), child_windows.cpp (loading, activating
// and unloading the child windows), menu_state.cpp (the menu-state procedures),
// edit_commands.cpp (the Edit menu), font_help_about.cpp (Option > Font and
// the Help menu) and toolbar_commands.cpp (the toolbar's buttons). Its
// commands reach the rest of the program through the shell registry.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/common_dialog.h"
#include "shell/menu_table.h"
#include "shell/shell_registry.h"

class QAction;
class QIcon;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;

namespace zorvak {

class MdiChildWindow;
class StatusPanels;

class ZORVAK60 : public QMainWindow {
  Q_OBJECT

 public:
  ~ZORVAK60() override;

  // ---- Controls -----------------------------------------------------------
  QMdiArea* mdiArea() const { return mdi_area_; }
  QToolBar* tlbZORVAK() const { return toolbar_; }
  StatusPanels& stbZORVAK() const { return *status_; }
  CommonDialog cmnDlgZORVAK;
  // The timer of the 3D auto rotation (25 ms, stopped); it runs the command
  // "tmrRolling_Timer".
  QTimer* tmrRolling() const { return rolling_; }

  // A menu item by its name and, for an element of a menu array, its index.
  // A top menu or sub-menu is reached through its menu action. Raises
  // InvalidCall for a name (or index) the menu tree does not have.
  QAction* item(const std::string& name, std::int16_t index = kNoIndex) const;
  // The caption of that item as a message names it: without its access key
  // and without trailing dots and blanks ("Save As..." -> "Save As").
  std::string item_caption(const std::string& name, std::int16_t index = kNoIndex) const;
  // The menu of a top menu or sub-menu (to pop it up as a context menu).
  QMenu* menu(const std::string& name) const;
  // A toolbar button by its key ("zoomin"); InvalidCall for an unknown key.
  QAction* button(const std::string& key) const;

  // The Tag text of a menu item, by the item's name (all elements of a menu
  // array share one). A Tag never written is empty. The Tag of
  // mnuAnalysisComAnnual is the network's Wet_Method_Tag, since it travels
  // with the data files. InvalidCall for a name the menu tree does not have.
  std::string Tag(const std::string& name) const;
  void Set_Tag(const std::string& name, const std::string& value);

  // ---- Lifecycle ------------------------------------------------------------
  void MDIForm_Load();
  // The close question; sets Cancel to -1 when the user answers No. Before
  // it, a network changed since it was last read or saved brings the
  // question whether to save it (shell/unsaved_changes.h); Cancel there, or a
  // save that did not store the changes, sets Cancel to -1 without the close
  // question. Writes the settings file whatever the answer. UnloadMode is not
  // looked at.
  void MDIForm_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode);
  void MDIForm_Unload(std::int16_t& Cancel);
  void Save_Ini_Settings();
  // Closes the window after the close question was answered Yes, without
  // asking again: the child windows unload, then MDIForm_Unload runs and the
  // window is released. File > Exit ends the program this way.
  void close_confirmed();

  // ---- Recent files ---------------------------------------------------------
  void Add_Recent_File(const std::string& Path);
  void Move_Recent_File(std::int16_t Index);
  // Shows the entries of the non-empty slots of Recent_File with their paths
  // (an '&' in a path shown as itself) and the separator above them when any
  // is shown.
  void show_recent_files();

  // ---- File commands (file_commands.cpp, import_export_commands.cpp) --------
  // New, Open, a recent file and Import replace the network in memory, after
  // asking whether to save it first when it has changed since it was last
  // read or saved (shell/unsaved_changes.h); Save, Save As and Export store
  // it. See shell/file_commands.h.
  void mnuFileComNew_Click();
  void mnuFileComOpen_Click();
  void mnuFileComSave_Click();
  void mnuFileComSaveAs_Click();
  void mnuFileComImport_Click();
  void mnuFileComExport_Click();
  // Prints what the child window activated last shows (the Tag of
  // mnuWindowCom): a page of the database window, a result grid of the
  // analysis window, or the picture of the CAD or graphic window through the
  // print-or-copy dialog.
  void mnuFileComPrint_Click();
  // Index 0 to 3: the recent file chosen.
  void mnuFileComPrefile_Click(std::int16_t Index);
  // The close question, then the normal close when it is confirmed.
  void mnuFileComExit_Click();

  // ---- Commands of this window ----------------------------------------------
  void mnuOptionComTool_Click();
  void mnuWindowComCascade_Click();
  void mnuWindowComTile_Click();
  void mnuWindowComIcon_Click();
  void mnuWinSelCom_Click(std::int16_t Index);

  // ---- Edit commands (edit_commands.cpp) -------------------------------------
  // Cut, Copy and Paste Overwrite act on the item the Tag of mnuEditCom
  // names; Paste Insert and the row commands on the airway table grdRoot.
  void mnuEditComCut_Click();
  void mnuEditComCopy_Click();
  void mnuEditComPaste_Click();
  void mnuEditComPasteIns_Click();
  void mnuEditComInsert1_Click();
  void mnuEditComDel1_Click();
  void mnuEditComInserts_Click();
  void mnuEditComDels_Click();

  // ---- Option > Font, Help (font_help_about.cpp) -----------------------------
  void mnuOptionComFont_Click();
  void mnuHelpComZOR_Click();
  void mnuHelpComAbout_Click();

  // ---- Toolbar (toolbar_commands.cpp) ----------------------------------------
  // Runs the command of the button with that key, the CAD or the graphic
  // one by the Tag of mnuWindowCom.
  void tlbZORVAK_ButtonClick(const std::string& Button);
  // The menu item whose command the button with that key runs while the
  // window of `kind` ("cad", "graphic", "analysis", the Tag of mnuWindowCom)
  // was activated last; null when it runs none then, or when no button has
  // that key. The key "rect" sets a mouse mode and runs no menu item.
  static const char* toolbar_menu_item(const std::string& key, const std::string& kind);

  // Runs the command of a menu item: a handler of this window, else the one
  // registered under "<name>_Click", else a report to the unhandled hook.
  void run_menu_command(const std::string& name, std::int16_t index);
  // Whether a menu item's command has a handler.
  bool command_wired(const std::string& name) const;

  // ---- Child windows ----------------------------------------------------------
  // The loaded window of a kind, or null.
  MdiChildWindow* child_window(ChildKind kind) const;
  // The window of a kind, created, loaded and shown when it is not loaded;
  // null when no factory is registered for the kind (reported as
  // "<kind window>" to the unhandled hook).
  MdiChildWindow* load_child_window(ChildKind kind);
  // Loads the window when needed, shows it and makes it the active one.
  MdiChildWindow* show_child_window(ChildKind kind);
  // Closes the window of a kind when it is loaded (its Form_Unload runs).
  void unload_child_window(ChildKind kind);
  // The child window activated last and still loaded, or null.
  MdiChildWindow* active_child() const { return active_child_; }
  // Called by a child window that closes: runs its Form_Unload and forgets it.
  void child_window_closing(MdiChildWindow* child);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  friend ZORVAK60& zorvak60();
  ZORVAK60();

  void build_menus();
  void build_toolbar();
  bool reachable(const QAction* action) const;
  // Shows the window and makes it the active child, also while the main
  // window waits to be activated again.
  void activate_child_window(MdiChildWindow* window);
  void subwindow_activated(QMdiSubWindow* window);
  void refresh_window_list();
  void close_children_and_unload();

  QMdiArea* mdi_area_;
  QToolBar* toolbar_ = nullptr;
  StatusPanels* status_ = nullptr;
  QTimer* rolling_ = nullptr;

  std::map<std::pair<std::string, std::int16_t>, QAction*> items_;
  std::map<std::string, QMenu*> menus_;
  std::map<const QAction*, QMenu*> parent_menu_;  // the menu an item or sub-menu sits in
  std::map<std::string, QAction*> buttons_;
  std::map<std::string, std::string> tags_;
  std::vector<QAction*> window_list_;  // the Window menu's entries of the open child windows

  std::array<QPointer<MdiChildWindow>, 4> children_;
  MdiChildWindow* active_child_ = nullptr;
  bool close_confirmed_ = false;
  bool released_ = false;
};

// The main window, created and loaded on first use.
ZORVAK60& zorvak60();
// The main window when it exists, else null.
ZORVAK60* zorvak60_if_loaded();

// The caption of the main window.
extern const char* const kMainCaption;

// The program's icon (a fan), shown by its windows.
QIcon program_icon();

}  // namespace zorvak
