// Editing the cells of the database window's six grids.
//
// The grids never take typed text themselves (shell/grid_edit.h): each has a
// text box txtEdit(i), laid over its current cell by a typed key or a double
// click, and the airway, node, intake and assist-fan grids share the picture
// list cboView(0), laid over a picture cell by a click. The text box is
// written into its cell when the grid gets the focus back or the cell is
// left, the picture list only when the cell is left. Editing sets the
// table's edit flag, which tells the data check which tables to check and
// store. The grids' focus also switches the Edit menu, the toolbar and some
// Database commands of the main window, and the Tag of the Edit menu names
// the table the Edit commands act on.
#include "database/cell_editing.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <optional>
#include <string>
#include <vector>

#include "database/data_pages.h"
#include "database/mdi_data.h"
#include "messages/data_messages.h"
#include "platform/qt/control_focus.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/grid_edit.h"
#include "shell/menu_state.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

using PictureNames = std::vector<std::string>;

// What each grid's editing depends on, by the grid's editor index.
struct EditedTable {
  const char* key;                                 // the table key, written into the Tag of mnuEditCom
  std::int16_t Network::*flag;                     // the table's edit flag
  std::int32_t picture_col;                        // the picture column, -1 for none
  bool key_press_flag;                             // typing on the grid sets the flag
  bool dbl_click_flag;                             // a double click sets the flag
  bool cut;                                        // Edit > Cut allowed while the grid has the focus
  bool rows;                                       // the row commands allowed likewise
  PictureNames (*names)(Network& net, Index row);  // the row's three picture names
};

template <class Store>
PictureNames three_names(Store& store, Index row) {
  return {store(row, 1), store(row, 2), store(row, 3)};
}

const EditedTable kTables[6] = {
    {"airway", &Network::Edit_Flag_Airway, 13, true, true, true, true,
     [](Network& net, Index row) { return three_names(net.Airway_Row_Picture, row); }},
    {"node", &Network::Edit_Flag_Node, 10, true, false, true, false,
     [](Network& net, Index row) { return three_names(net.Node_Row_Picture, row); }},
    {"Inlet", &Network::Edit_Flag_Inlet, 2, false, false, false, false,
     [](Network& net, Index row) { return three_names(net.Intake_Row_Picture, row); }},
    {"mainfan", &Network::Edit_Flag_MainFan, -1, true, true, false, false, nullptr},
    {"assistfan", &Network::Edit_Flag_AssistFan, 5, false, false, false, false,
     [](Network& net, Index row) { return three_names(net.AFan_Row_Picture, row); }},
    {"thermal", &Network::Edit_Flag_Thermal, -1, false, true, false, false, nullptr},
};

void set_flag(std::int16_t Index) { the_network().*kTables[Index].flag = 1; }

// The node grid's node numbers and junctions are made by the data check from
// the airway table, never typed.
bool read_only(std::int16_t Index, std::int32_t col) { return Index == 1 && (col == 0 || (col >= 4 && col <= 9)); }

// The grid index of a page key; -1 for none.
std::int16_t grid_of_key(const std::string& key) {
  for (std::int16_t i = 0; i < 6; ++i)
    if (key == kTables[i].key) return i;
  return -1;
}

void disable_item(const char* name) {
  if (QAction* item = zorvak60().item(name)) item->setEnabled(false);
}

// A text box opened over a cell and neither written nor dropped yet. It stays
// open while the user looks at another page, hidden there with its page.
bool editor_open(const QLineEdit& box) { return !box.isHidden(); }

// How many edits Commit_Grid_Editor has refused (each with its message).
int g_refused_edits = 0;

}  // namespace

FlexGrid* MDIData::edited_grid(std::int16_t Index) const {
  FlexGrid* const grids[6] = {grdRoot, grdNode, grdInlet, grdMFan, grdAFan, grdThermo};
  return Index >= 0 && Index < 6 ? grids[Index] : nullptr;
}

void MDIData::connect_cell_editing() {
  using Plain = void (MDIData::*)();
  using Typed = void (MDIData::*)(std::int16_t&);
  using Mouse = void (MDIData::*)(std::int16_t, std::int16_t, float, float);
  struct Handlers {
    FlexGrid* grid;
    Plain click;  // null: the grid has no picture column to click on
    Plain dbl_click;
    Typed key_press;
    Plain got_focus;
    Plain leave_cell;
    Plain lost_focus;
    Mouse mouse_down;
  };
  const Handlers handlers[] = {
      {grdRoot, &MDIData::grdRoot_Click, &MDIData::grdRoot_DblClick, &MDIData::grdRoot_KeyPress,
       &MDIData::grdRoot_GotFocus, &MDIData::grdRoot_LeaveCell, &MDIData::grdRoot_LostFocus,
       &MDIData::grdRoot_MouseDown},
      {grdNode, &MDIData::grdNode_Click, &MDIData::grdNode_DblClick, &MDIData::grdNode_KeyPress,
       &MDIData::grdNode_GotFocus, &MDIData::grdNode_LeaveCell, &MDIData::grdNode_LostFocus,
       &MDIData::grdNode_MouseDown},
      {grdInlet, &MDIData::grdInlet_Click, &MDIData::grdInlet_DblClick, &MDIData::grdInlet_KeyPress,
       &MDIData::grdInlet_GotFocus, &MDIData::grdInlet_LeaveCell, &MDIData::grdInlet_LostFocus,
       &MDIData::grdInlet_MouseDown},
      {grdMFan, nullptr, &MDIData::grdMFan_DblClick, &MDIData::grdMFan_KeyPress, &MDIData::grdMFan_GotFocus,
       &MDIData::grdMFan_LeaveCell, &MDIData::grdMFan_LostFocus, &MDIData::grdMFan_MouseDown},
      {grdAFan, &MDIData::grdAFan_Click, &MDIData::grdAFan_DblClick, &MDIData::grdAFan_KeyPress,
       &MDIData::grdAFan_GotFocus, &MDIData::grdAFan_LeaveCell, &MDIData::grdAFan_LostFocus,
       &MDIData::grdAFan_MouseDown},
      {grdThermo, nullptr, &MDIData::grdThermo_DblClick, &MDIData::grdThermo_KeyPress, &MDIData::grdThermo_GotFocus,
       &MDIData::grdThermo_LeaveCell, &MDIData::grdThermo_LostFocus, &MDIData::grdThermo_MouseDown},
  };
  for (const Handlers& h : handlers) {
    if (h.click != nullptr) connect(h.grid, &FlexGrid::Click, this, h.click);
    connect(h.grid, &FlexGrid::DblClick, this, h.dbl_click);
    connect(h.grid, &FlexGrid::KeyPress, this, h.key_press);
    connect(h.grid, &FlexGrid::GotFocus, this, h.got_focus);
    connect(h.grid, &FlexGrid::LeaveCell, this, h.leave_cell);
    connect(h.grid, &FlexGrid::LostFocus, this, h.lost_focus);
    connect(h.grid, &FlexGrid::MouseDown, this, h.mouse_down);
  }
  for (std::int16_t i = 0; i < 6; ++i)
    connect(EditorKeys::watch(*txtEdit[i]), &EditorKeys::KeyDown, this,
            [this, i](std::int16_t& KeyCode, std::int16_t& Shift) { txtEdit_KeyDown(i, KeyCode, Shift); });
  connect(EditorKeys::watch(*cboView[0]), &EditorKeys::KeyDown, this,
          [this](std::int16_t& KeyCode, std::int16_t& Shift) { cboView_KeyDown(0, KeyCode, Shift); });
  for (std::int16_t i = 0; i < 3; ++i) {
    connect(cboView[i], &QComboBox::activated, this, [this, i] { cboView_Click(i); });
    cboView[i]->installEventFilter(this);
  }
  for (QLineEdit* field : {txtMine, txtTime}) field->installEventFilter(this);
  connect(txtMine, &QLineEdit::textChanged, this, &MDIData::txtMine_Change);
  connect(txtTime, &QLineEdit::textChanged, this, &MDIData::txtTime_Change);
}

bool MDIData::field_focus_event(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
  const auto turn = [this, watched](bool in) {
    if (watched == txtMine) {
      in ? txtMine_GotFocus() : txtMine_LostFocus();
    } else if (watched == txtTime) {
      in ? txtTime_GotFocus() : txtTime_LostFocus();
    } else {
      for (std::int16_t i = 0; i < 3; ++i)
        if (watched == cboView[i] && in) cboView_GotFocus(i);
    }
  };
  // Opening a menu or switching windows moves the focus without the user
  // turning to another control.
  auto* field = qobject_cast<QWidget*>(watched);
  if (field == nullptr || !user_focus_change(*field, *static_cast<QFocusEvent*>(event), [turn] { turn(false); }))
    return false;
  turn(event->type() == QEvent::FocusIn);
  return true;
}

// ---- The steps the grids share --------------------------------------------------------------

void MDIData::grid_click(std::int16_t Index) {
  FlexGrid& grid = *edited_grid(Index);
  grid.Tag = std::to_string(grid.Row());
  skip_failing_step([] { disable_item("mnuDataComAssc"); });
  cboView[0]->hide();
  if (grid.Col() != kTables[Index].picture_col || grid.Row() == 0) return;
  skip_failing_step([&] { open_picture_list(Index); });
}

void MDIData::open_picture_list(std::int16_t Index) {
  FlexGrid& grid = *edited_grid(Index);
  PictureNames names = kTables[Index].names(the_network(), static_cast<zorvak::Index>(grid.Row()));
  set_flag(Index);
  // One list serves four pages: it lies on the page of the grid it edits.
  QComboBox& list = *cboView[0];
  if (list.parentWidget() != grid.parentWidget()) list.setParent(grid.parentWidget());
  std::int16_t count = 3;
  Show_Edit_List(grid, list, names, count);
}

void MDIData::grid_dbl_click(std::int16_t Index) {
  FlexGrid& grid = *edited_grid(Index);
  const std::int32_t col = grid.Col();
  if (col == kTables[Index].picture_col) return;
  // As typing there, so the box never opens over a cell that takes no input.
  if (read_only(Index, col)) {
    Msg_Cell_Readonly();
    return;
  }
  // Titles are no data.
  if (grid.Row() < grid.FixedRows()) return;
  if (kTables[Index].dbl_click_flag) set_flag(Index);
  std::int16_t blank = 32;
  Show_Edit_Box(grid, *txtEdit[Index], blank);
}

void MDIData::grid_key_press(std::int16_t Index, std::int16_t& KeyAscii) {
  FlexGrid& grid = *edited_grid(Index);
  const std::int32_t col = grid.Col();
  if (read_only(Index, col)) {
    Msg_Cell_Readonly();
    return;
  }
  if (kTables[Index].key_press_flag) set_flag(Index);
  if (col == kTables[Index].picture_col) {
    grid_click(Index);
    return;
  }
  if (grid.Row() < grid.FixedRows()) return;
  skip_failing_step([&] { Show_Edit_Box(grid, *txtEdit[Index], KeyAscii); });
}

void MDIData::grid_got_focus(std::int16_t Index) {
  ZORVAK60& main = zorvak60();
  const EditedTable& table = kTables[Index];
  skip_failing_step([&] {
    main.Set_Tag("mnuEditCom", table.key);
    const bool paste = Clipboard_Has_Text();
    Set_Edit_Menus(true, true, table.cut, paste, table.rows);
    Set_Toolbar_Buttons(true, true, table.cut, paste, false, false, false, false);
  });
  if (Index == 0) {
    skip_failing_step([] { Set_Menu_State(true); });
    set_flag(0);
  }
  if (Index == 3) Set_tabData_Tag("mainfan");
  Commit_Grid_Editor(Index);
}

void MDIData::grid_leave_cell(std::int16_t Index) {
  if (Index == 0) set_flag(0);
  FlexGrid& grid = *edited_grid(Index);
  if (grid.Col() != kTables[Index].picture_col) {
    Commit_Grid_Editor(Index);
    return;
  }
  QComboBox& list = *cboView[0];
  if (!list.isVisible()) return;
  // A list opened without a choice leaves the cell as it is.
  const int chosen = list.currentIndex();
  if (chosen >= 0) grid.Set_TextMatrix(grid.Row(), grid.Col(), from_qstring(list.itemText(chosen)));
  list.hide();
}

bool MDIData::Commit_Grid_Editor(std::int16_t Index) {
  FlexGrid& grid = *edited_grid(Index);
  QLineEdit& box = *txtEdit[Index];
  if (!editor_open(box) || grid.Col() == kTables[Index].picture_col) return true;
  // The table is marked whichever way the edit ends, so that the data check
  // never passes over a value written into it.
  set_flag(Index);
  const std::optional<std::string> text = Edit_Box_Text(grid, box);
  if (!text) {
    ++g_refused_edits;
    return false;
  }
  grid.Set_TextMatrix(grid.Row(), grid.Col(), *text);
  box.hide();
  return true;
}

void MDIData::Close_Grid_Editor(std::int16_t Index) {
  FlexGrid* grid = edited_grid(Index);
  if (grid == nullptr) return;
  txtEdit[Index]->hide();
  if (cboView[0]->parentWidget() == grid->parentWidget()) cboView[0]->hide();
}

void MDIData::grid_lost_focus(std::int16_t Index) {
  skip_failing_step([&] {
    switch (Index) {
      case 0:
        Set_Menu_State(false);
        break;
      case 1:
        disable_item("mnuDataComFind");
        disable_item("mnuDataComAssc");
        break;
      case 3:
        zorvak60().Set_Tag("mnuEditCom", "none");
        Set_Edit_Menus(false, false, false, false, false);
        Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
        break;
      default:
        disable_item("mnuDataComAssc");
        break;
    }
  });
}

void MDIData::grid_mouse_down(std::int16_t Button) {
  if (Button != 2) return;
  skip_failing_step([] {
    if (QMenu* menu = zorvak60().menu("mnuDataCom")) menu->popup(QCursor::pos());
  });
}

// ---- The editors --------------------------------------------------------------------------

void MDIData::txtEdit_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t& Shift) {
  FlexGrid* grid = edited_grid(Index);
  if (grid == nullptr) return;
  set_flag(Index);
  Edit_Box_KeyDown(*grid, *txtEdit[Index], KeyCode, Shift);
}

void MDIData::cboView_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t& Shift) {
  if (Index != 0) return;
  const std::int16_t grid = grid_of_key(tabData_Tag());
  if (grid < 0 || kTables[grid].picture_col < 0) return;
  Edit_Box_KeyDown(*edited_grid(grid), *cboView[0], KeyCode, Shift);
}

void MDIData::cboView_Click(std::int16_t Index) {
  if (Index != 0) return;
  const std::int16_t grid = grid_of_key(tabData_Tag());
  if (grid < 0 || kTables[grid].picture_col < 0) return;
  skip_failing_step([&] { edited_grid(grid)->SetFocus(); });
}

void MDIData::cboView_GotFocus(std::int16_t Index) {
  ZORVAK60& main = zorvak60();
  skip_failing_step([&] { main.item("mnuDataComAssc")->setEnabled(true); });
  if (Index == 0) return;
  skip_failing_step([&] {
    const char* key = Index == 1 ? "mainfan" : "network";
    main.Set_Tag("mnuEditCom", Index == 1 ? "none" : "network");
    Set_tabData_Tag(key);
    Set_Edit_Menus(true, false, false, false, false);
    Set_Toolbar_Buttons(true, false, false, false, false, false, false, false);
  });
}

// ---- The handlers by name ---------------------------------------------------------------------

void MDIData::grdRoot_Click() { grid_click(0); }
void MDIData::grdRoot_DblClick() { grid_dbl_click(0); }
void MDIData::grdRoot_KeyPress(std::int16_t& KeyAscii) { grid_key_press(0, KeyAscii); }
void MDIData::grdRoot_GotFocus() { grid_got_focus(0); }
void MDIData::grdRoot_LeaveCell() { grid_leave_cell(0); }
void MDIData::grdRoot_LostFocus() { grid_lost_focus(0); }
void MDIData::grdRoot_MouseDown(std::int16_t Button, std::int16_t, float, float) { grid_mouse_down(Button); }
void MDIData::grdNode_Click() { grid_click(1); }
void MDIData::grdNode_DblClick() { grid_dbl_click(1); }
void MDIData::grdNode_KeyPress(std::int16_t& KeyAscii) { grid_key_press(1, KeyAscii); }
void MDIData::grdNode_GotFocus() { grid_got_focus(1); }
void MDIData::grdNode_LeaveCell() { grid_leave_cell(1); }
void MDIData::grdNode_LostFocus() { grid_lost_focus(1); }
void MDIData::grdNode_MouseDown(std::int16_t Button, std::int16_t, float, float) { grid_mouse_down(Button); }
void MDIData::grdInlet_Click() { grid_click(2); }
void MDIData::grdInlet_DblClick() { grid_dbl_click(2); }
void MDIData::grdInlet_KeyPress(std::int16_t& KeyAscii) { grid_key_press(2, KeyAscii); }
void MDIData::grdInlet_GotFocus() { grid_got_focus(2); }
void MDIData::grdInlet_LeaveCell() { grid_leave_cell(2); }
void MDIData::grdInlet_LostFocus() { grid_lost_focus(2); }
void MDIData::grdInlet_MouseDown(std::int16_t Button, std::int16_t, float, float) { grid_mouse_down(Button); }
void MDIData::grdMFan_DblClick() { grid_dbl_click(3); }
void MDIData::grdMFan_KeyPress(std::int16_t& KeyAscii) { grid_key_press(3, KeyAscii); }
void MDIData::grdMFan_GotFocus() { grid_got_focus(3); }
void MDIData::grdMFan_LeaveCell() { grid_leave_cell(3); }
void MDIData::grdMFan_LostFocus() { grid_lost_focus(3); }
void MDIData::grdMFan_MouseDown(std::int16_t Button, std::int16_t, float, float) { grid_mouse_down(Button); }
void MDIData::grdAFan_Click() { grid_click(4); }
void MDIData::grdAFan_DblClick() { grid_dbl_click(4); }
void MDIData::grdAFan_KeyPress(std::int16_t& KeyAscii) { grid_key_press(4, KeyAscii); }
void MDIData::grdAFan_GotFocus() { grid_got_focus(4); }
void MDIData::grdAFan_LeaveCell() { grid_leave_cell(4); }
void MDIData::grdAFan_LostFocus() { grid_lost_focus(4); }
void MDIData::grdAFan_MouseDown(std::int16_t Button, std::int16_t, float, float) { grid_mouse_down(Button); }
void MDIData::grdThermo_DblClick() { grid_dbl_click(5); }
void MDIData::grdThermo_KeyPress(std::int16_t& KeyAscii) { grid_key_press(5, KeyAscii); }
void MDIData::grdThermo_GotFocus() { grid_got_focus(5); }
void MDIData::grdThermo_LeaveCell() { grid_leave_cell(5); }
void MDIData::grdThermo_LostFocus() { grid_lost_focus(5); }
void MDIData::grdThermo_MouseDown(std::int16_t Button, std::int16_t, float, float) { grid_mouse_down(Button); }

// ---- The commit before a command --------------------------------------------------------------

bool Commit_Edit_Box() {
  MDIData* window = MDIData::instance();
  if (window == nullptr) return true;
  // Page p shows grid p - 1 (page 1 the airways ... page 6 the thermal rows).
  // The box of the page shown first, then every box left open on another page
  // when the user turned to this one.
  const int shown = window->tabData->currentIndex();
  std::vector<std::int16_t> grids;
  if (shown >= 1 && shown <= 6) grids.push_back(static_cast<std::int16_t>(shown - 1));
  for (std::int16_t i = 0; i < 6; ++i)
    if (i != shown - 1) grids.push_back(i);
  for (const std::int16_t i : grids) {
    QLineEdit& box = *window->txtEdit[i];
    if (!editor_open(box)) continue;
    if (i != shown - 1 && !first_character_outside_code_page(box.text()).isEmpty()) {
      // A text that will be refused: its page comes into sight first, so that
      // the box the message asks to mend is seen. Turning to the page gives
      // its grid the focus, which commits, and so refuses, once already.
      const int refused = g_refused_edits;
      window->tabData->setCurrentIndex(i + 1);
      if (editor_open(box) && g_refused_edits == refused) window->Commit_Grid_Editor(i);
      return false;
    }
    if (!window->Commit_Grid_Editor(i)) return false;
  }
  return true;
}

}  // namespace zorvak
