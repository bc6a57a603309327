// The database window: the network kept as tables on seven pages (basic data,
// airways, nodes, intakes, main fans, assist fans, thermal conditions). This
// file holds the window itself: its controls, what it does to the main
// window's menus, Tags and toolbar when it loads, activates, deactivates and
// unloads, its layout and the switching of its pages. The grid layouts are in
// grid_layouts.cpp, the fills and stores of the pages in data_pages.h.
//
// Each control is a member named as the program names it and carries that
// name as its objectName (an element of a control array also its "Index"
// property), so the shell's Edit and Print commands find it through
// database/wiring.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "messages/data_messages.h"
#include "shell/mdi_child.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;

namespace zorvak {

class FlexGrid;

// The main fans the add button of the main-fan page offers at most; the data
// hold capacity::main_fans.
inline constexpr std::int16_t kMainFanButtonLimit = 10;

class MDIData : public MdiChildWindow, public AirwayRowSource {
  Q_OBJECT

 public:
  MDIData();

  // The loaded window, or null.
  static MDIData* instance();
  // The window, created and loaded when it is not (the fills and stores use
  // it so). Raises InvalidCall when the kind's factory makes another window.
  static MDIData& loaded();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload() override;
  // Paste Overwrite and the toolbar's "paste" follow the clipboard's text.
  void Form_Paint();
  // Whether the clipboard holds text: Paste is offered only then.
  static bool Clipboard_Has_Text();
  // Runs after every completed layout of a window that is not minimized.
  void Form_Resize();
  void tabData_Click();

  // 1 while the window is active and laid out; page switching and the
  // right-button menu do nothing while it is 0.
  std::int16_t Grids_Active = 0;
  // Enables or disables the six grids and sets Grids_Active by flag.
  void Set_Grids_State(bool flag);

  // The page key kept as the Tag of tabData: "network", "airway", "node",
  // "Inlet", "mainfan", "assistfan", "thermal" or "none".
  std::string tabData_Tag() const;
  void Set_tabData_Tag(const std::string& key);

  // The grid layouts, run once at load.
  void Init_Grid_Root();
  void Init_Grid_Node();
  void Init_Grid_Inlet();
  void Init_Grid_MFan();
  void Init_Grid_AFan();
  void Init_Grid_Thermo();

  // AirwayRowSource: the label in column 0 of a row of grdRoot; empty for a
  // row the grid does not have.
  std::string airway_row_label(std::int16_t row) override;

  // ---- Cell editing (cell_editing.cpp) -------------------------------------------------
  // The six grids by their editor's index: 0 grdRoot, 1 grdNode, 2 grdInlet,
  // 3 grdMFan, 4 grdAFan, 5 grdThermo.
  FlexGrid* edited_grid(std::int16_t Index) const;
  // Writes the open text box of grid Index into the current cell (not on
  // the picture column) and hides it, as the grid's GotFocus does; a box left
  // open on a page not shown counts. False when the text was refused (the box
  // stays open); true otherwise, also when no box is open.
  bool Commit_Grid_Editor(std::int16_t Index);
  // Hides the text box of grid Index, and the picture list when it lies on
  // that grid's page, without writing them: the fills of the grid call it,
  // since other rows come to stand under the cells and an editor left open
  // would write into whichever row stands there when it is left. The
  // commands write an open box into its cell before they run, so only a box
  // opened for rows that no longer exist is dropped here.
  void Close_Grid_Editor(std::int16_t Index);

  void grdRoot_Click();
  void grdRoot_DblClick();
  void grdRoot_KeyPress(std::int16_t& KeyAscii);
  void grdRoot_GotFocus();
  void grdRoot_LeaveCell();
  void grdRoot_LostFocus();
  void grdRoot_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
  void grdNode_Click();
  void grdNode_DblClick();
  void grdNode_KeyPress(std::int16_t& KeyAscii);
  void grdNode_GotFocus();
  void grdNode_LeaveCell();
  void grdNode_LostFocus();
  void grdNode_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
  void grdInlet_Click();
  void grdInlet_DblClick();
  void grdInlet_KeyPress(std::int16_t& KeyAscii);
  void grdInlet_GotFocus();
  void grdInlet_LeaveCell();
  void grdInlet_LostFocus();
  void grdInlet_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
  void grdMFan_DblClick();
  void grdMFan_KeyPress(std::int16_t& KeyAscii);
  void grdMFan_GotFocus();
  void grdMFan_LeaveCell();
  void grdMFan_LostFocus();
  void grdMFan_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
  void grdAFan_Click();
  void grdAFan_DblClick();
  void grdAFan_KeyPress(std::int16_t& KeyAscii);
  void grdAFan_GotFocus();
  void grdAFan_LeaveCell();
  void grdAFan_LostFocus();
  void grdAFan_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
  void grdThermo_DblClick();
  void grdThermo_KeyPress(std::int16_t& KeyAscii);
  void grdThermo_GotFocus();
  void grdThermo_LeaveCell();
  void grdThermo_LostFocus();
  void grdThermo_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
  void txtEdit_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t& Shift);
  void cboView_Click(std::int16_t Index);
  void cboView_GotFocus(std::int16_t Index);
  void cboView_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t& Shift);

  // ---- The Basic Data fields (basic_data_fields.cpp) -----------------------------------
  void txtMine_Change();
  void txtMine_GotFocus();
  void txtMine_LostFocus();
  void txtTime_Change();
  void txtTime_GotFocus();
  void txtTime_LostFocus();

  // ---- The main-fan panel (main_fan_panel.cpp) ---------------------------------------
  // The fan of the selected tab of tabFan (1..); 0 when no tab is selected.
  std::int16_t selected_fan() const;
  // The fan whose data the panel shows (Show_Main_Fan sets it); 0 for none.
  std::int16_t Fan_Shown = 0;
  // Enables or disables what edits a fan: the delete button, the fields, the
  // picture list and the H-Q grid (there is no fan to edit without a fan).
  void Set_Fan_Fields_State(bool enabled);
  // Before the selection of tabFan moves: the H-Q grid into the panel texts
  // of the fan being left.
  void tabFan_BeforeClick(std::int16_t Leaving);
  // Shows the fan of the newly selected tab.
  void tabFan_Click();
  void tabFan_GotFocus();
  void cmdPlus_GotFocus();
  void cmdMinus_GotFocus();
  void txtData_GotFocus(std::int16_t Index);
  void txtData_LostFocus(std::int16_t Index);
  // Field Index (1..6) into the panel copy of the shown fan; a text that is
  // no number shows the stored value again. While Surface_Fan is ticked the
  // two node fields and nodes follow each other.
  void txtData_Change(std::int16_t Index);
  // The shown fan's surface flag (Edit_MFan_Surface) follows the box.
  void Surface_Fan_Click();
  // A new main fan at node max(1, NNode - n + 1) in both sets; at most
  // capacity::main_fans fans.
  void cmdPlus_Click();
  // Deletes the fan of the selected tab from both sets after a question; the
  // later fans move down, and tab 1 is selected and shown.
  void cmdMinus_Click();
  void Com_Graph_Click();

  // ---- Controls ---------------------------------------------------------------------
  QTabWidget* tabData = nullptr;
  // Page 0.
  QGroupBox* Frm_Mine = nullptr;
  std::array<QLabel*, 4> lblDisp{};
  QLineEdit* txtMine = nullptr;
  QLineEdit* txtTime = nullptr;
  QLabel* DataVer = nullptr;
  // cboView(0) the airway pictures, (1) the main fan's, (2) the network's.
  std::array<QComboBox*, 3> cboView{};
  // The six grids and their cell editors txtEdit(0..5).
  FlexGrid* grdRoot = nullptr;
  FlexGrid* grdNode = nullptr;
  FlexGrid* grdInlet = nullptr;
  FlexGrid* grdMFan = nullptr;
  FlexGrid* grdAFan = nullptr;
  FlexGrid* grdThermo = nullptr;
  std::array<QLineEdit*, 6> txtEdit{};
  // Page 4: the main-fan panel. lblTitle(0) is the caption beside the add
  // and delete buttons, lblTitle(1..7) the labels of the panel's fields.
  std::array<QLabel*, 8> lblTitle{};
  QPushButton* cmdPlus = nullptr;
  QPushButton* cmdMinus = nullptr;
  QPushButton* Com_Graph = nullptr;
  QTabBar* tabFan = nullptr;
  QGroupBox* fraContena = nullptr;
  std::array<QLineEdit*, 7> txtData{};  // 1..6
  QCheckBox* Surface_Fan = nullptr;
  QLabel* Set_Fan = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_basic_page(QWidget* page);
  void build_main_fan_page(QWidget* page);
  FlexGrid* add_grid_page(const char* caption, const char* grid_name, std::int16_t editor);
  // Connects the grids, their editors and the picture lists to their handlers.
  void connect_cell_editing();
  // The steps every grid's handler shares, by the grid's editor index.
  void grid_click(std::int16_t Index);
  void grid_dbl_click(std::int16_t Index);
  void grid_key_press(std::int16_t Index, std::int16_t& KeyAscii);
  void grid_got_focus(std::int16_t Index);
  void grid_leave_cell(std::int16_t Index);
  void grid_lost_focus(std::int16_t Index);
  void grid_mouse_down(std::int16_t Button);
  // Lays cboView(0) with the three picture names of the current row over the
  // current cell of grid Index, which is on its picture column.
  void open_picture_list(std::int16_t Index);
  // The focus handling of the Basic Data fields and the picture lists.
  bool field_focus_event(QObject* watched, QEvent* event);
  // The main-fan panel's signals and focus handling.
  void connect_main_fan_panel();
  bool panel_focus_event(QObject* watched, QEvent* event);
};

}  // namespace zorvak
