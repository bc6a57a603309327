// Editing the database window's cells: keystroke scripts through the text
// boxes, the read-only node columns, the picture list, the edit flags, what a
// grid's focus does to the menus and the toolbar, the Basic Data fields, and
// the commit of an open text box before the commands that read the tables.
#include "database/cell_editing.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "database/data_pages.h"
#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/file_commands.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/support/focus.h"
#include "tests/support/temp_dir.h"

namespace zorvak::testing {
namespace {

// Looked for in the message shown, so it must match that text letter for letter.
const char* const kReadOnlyMessage = "This sel can't input data.";

// The six edit flags in the order of the grids' editors: airway, node,
// intake, main fan, assist fan, thermal.
using Flags = std::array<std::int16_t, 6>;

// Reads the six flags as one value, so a comparison also catches a flag set on a table that was
// not edited.
Flags flags() {
  const Network& net = the_network();
  return {net.Edit_Flag_Airway,  net.Edit_Flag_Node,      net.Edit_Flag_Inlet,
          net.Edit_Flag_MainFan, net.Edit_Flag_AssistFan, net.Edit_Flag_Thermal};
}

void clear_flags() {
  Network& net = the_network();
  net.Edit_Flag_Airway = net.Edit_Flag_Node = net.Edit_Flag_Inlet = 0;
  net.Edit_Flag_MainFan = net.Edit_Flag_AssistFan = net.Edit_Flag_Thermal = 0;
}

// The point of cell (row, col) on the grid's viewport.
QPoint cell_point(const FlexGrid& grid, std::int32_t row, std::int32_t col) {
  // The model counts data cells from 0, without the title rows and columns. With one of each, grid
  // cell (2, 1) is model cell (1, 0). A title cell has no such index, so this cannot give a point
  // on one.
  return grid.visualRect(grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols())).center();
}

// The sample network in the open window.
class CellEditing : public DatabaseTest {
 protected:
  CellEditing() {
    Init_Data(the_network());
    w = &open_window();
  }

  // Shows the page of grid `index` (editor index 0..5) with the grid focused
  // and cell (row, col) current, and clears the flags.
  FlexGrid& focus_cell(std::int16_t index, std::int32_t row, std::int32_t col) {
    // Page 0 holds the Basic Data fields, so each grid's page is one past its editor index.
    const int pages[] = {1, 2, 3, 4, 5, 6};
    w->tabData->setCurrentIndex(pages[index]);
    FlexGrid& grid = *w->edited_grid(index);
    grid.SetFocus();
    grid.Set_Row(row);
    grid.Set_Col(col);
    process_events();
    // Cleared last, after the focus events have run: focusing the airway grid sets its flag, and
    // the tests want only the flags their own actions set.
    clear_flags();
    return grid;
  }

  // The open window, set by the constructor and not deleted here.
  MDIData* w = nullptr;
};

// ---- Keystroke scripts ----------------------------------------------------------------

constexpr std::int32_t kLast = -1;  // the grid's last row or column

// One key pressed in the node grid's text box and what must follow. Rows and columns may be kLast,
// which is turned into a real index during the test, when the size of the grid is known.
struct KeyScript {
  const char* name;
  Qt::Key key;        // pressed in the box after typing "7" on the cell
  // With 0 Enter goes down a row and with 1 it goes right a column. The arrow keys are tried under
  // both settings and keep their own direction.
  std::int16_t move;  // Opt_Move_Sel
  std::int32_t row;   // the cell typed on, on grdNode
  std::int32_t col;
  bool written;         // the cell then holds "7"
  std::int32_t to_row;  // where the current cell is then
  std::int32_t to_col;
};

class NodeKeyScript : public CellEditing, public ::testing::WithParamInterface<KeyScript> {};

// Types 7 on a cell, which opens the text box, then presses the key in the box. Afterwards the box
// must be closed, the cell written or left alone, the current cell moved or held at the edge, and
// the focus back on the grid.
TEST_P(NodeKeyScript, TypingSevenThenAKey) {
  const KeyScript& c = GetParam();
  the_network().Opt_Move_Sel = c.move;
  FlexGrid& grid = *w->grdNode;
  // Rows() counts the title row too, so the last row is Rows() - 1: a grid of four rows ends at
  // row 3.
  const auto at = [&grid](std::int32_t n, bool is_row) {
    return n != kLast ? n : (is_row ? grid.Rows() : grid.Cols()) - 1;
  };
  // The scripts reach down to row 3, which needs the title row and three data rows.
  ASSERT_GE(grid.Rows(), 4);
  focus_cell(1, at(c.row, true), at(c.col, false));
  const std::string former = grid.Text();
  // The key goes to the grid, not the box: the grid opens the box and passes the character on. The
  // box then holds 7 in place of the cell's text, with the caret behind it for the next character.
  QTest::keyClick(&grid, Qt::Key_7);
  QLineEdit& box = *w->txtEdit[1];
  ASSERT_TRUE(box.isVisible());
  EXPECT_EQ(box.text(), "7");
  EXPECT_EQ(box.cursorPosition(), 1);
  // The table is marked as soon as the box opens, before anything is written to the cell.
  EXPECT_EQ(the_network().Edit_Flag_Node, 1);

  QTest::keyClick(&box, c.key);
  process_events();
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(grid.TextMatrix(at(c.row, true), at(c.col, false)), c.written ? "7" : former);
  EXPECT_EQ(grid.Row(), at(c.to_row, true));
  EXPECT_EQ(grid.Col(), at(c.to_col, false));
  EXPECT_TRUE(has_window_focus(&grid));
}

// Covers Enter in both directions, Escape, and the arrows, each move both in the middle of the
// grid and at its edge, where the text is still written but the current cell stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeKeyScript,
    ::testing::Values(KeyScript{"EnterMovesDown", Qt::Key_Return, 0, 1, 1, true, 2, 1},
                      KeyScript{"EnterMovesRight", Qt::Key_Return, 1, 1, 1, true, 1, 2},
                      KeyScript{"EnterOnTheLastRowStays", Qt::Key_Return, 0, kLast, 2, true, kLast, 2},
                      KeyScript{"EnterOnTheLastColumnStays", Qt::Key_Return, 1, 2, kLast, true, 2, kLast},
                      KeyScript{"EscapeWritesNothing", Qt::Key_Escape, 0, 2, 1, false, 2, 1},
                      KeyScript{"UpOnTheFirstDataRowStays", Qt::Key_Up, 0, 1, 3, true, 1, 3},
                      KeyScript{"UpMovesUp", Qt::Key_Up, 1, 3, 3, true, 2, 3},
                      KeyScript{"DownOnTheLastRowStays", Qt::Key_Down, 1, kLast, 11, true, kLast, 11},
                      KeyScript{"DownMovesDown", Qt::Key_Down, 1, 1, 11, true, 2, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Read-only node columns ----------------------------------------------------------------

class NodeReadOnlyColumn : public CellEditing, public ::testing::WithParamInterface<std::int32_t> {};

// Both ways into a cell are tried, a typed key and a double click. Each must show the message,
// open no box and leave the text as it was.
TEST_P(NodeReadOnlyColumn, RefusesTypingAndDoubleClicksWithTheMessage) {
  const std::int32_t col = GetParam();
  FlexGrid& grid = focus_cell(1, 2, col);
  const std::string former = grid.Text();
  services.boxes.expect_text_containing(kReadOnlyMessage);
  QTest::keyClick(&grid, Qt::Key_7);
  EXPECT_FALSE(w->txtEdit[1]->isVisible());
  // A double click there no longer opens a box that typing would refuse.
  services.boxes.expect_text_containing(kReadOnlyMessage);
  w->grdNode_DblClick();
  EXPECT_FALSE(w->txtEdit[1]->isVisible());
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(grid.Text(), former);
  // A refused edit must not mark the node table as changed.
  EXPECT_EQ(flags(), (Flags{0, 0, 0, 0, 0, 0}));
}

// The columns of grdNode that refuse typing; the key scripts above type into columns 1, 2, 3 and
// 11 and into the last one.
INSTANTIATE_TEST_SUITE_P(Columns, NodeReadOnlyColumn, ::testing::Values(0, 4, 5, 9));

TEST_F(CellEditing, ADoubleClickOpensTheBoxOnTheCellsTextExceptOnThePictureColumn) {
  // Column 13 of the airway grid holds the pictures, which are chosen from a list and not typed.
  FlexGrid& grid = focus_cell(0, 2, 13);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell_point(grid, 2, 13));
  process_events();
  EXPECT_FALSE(w->txtEdit[0]->isVisible());
  w->cboView[0]->hide();  // the click of the double click opened the list
  // An open list takes the focus, so the grid gets it back before the next double click.
  grid.SetFocus();
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell_point(grid, 2, 4));
  ASSERT_TRUE(w->txtEdit[0]->isVisible());
  EXPECT_EQ(w->txtEdit[0]->text().toStdString(), grid.TextMatrix(2, 4));
  // The caret stands at the end, so typing goes on from the old text, where a key typed on the
  // grid replaces it.
  EXPECT_EQ(w->txtEdit[0]->cursorPosition(), w->txtEdit[0]->text().size());
}

// The grid's Tag keeps the clicked row as text. On the title row the Tag becomes 0 but no list
// opens.
TEST_F(CellEditing, AClickOnThePictureColumnRemembersTheRowTitleRowIncluded) {
  FlexGrid& grid = focus_cell(0, 1, 13);
  grid.Set_Row(0);
  // Called directly, because cell_point cannot give a point on the title row.
  w->grdRoot_Click();
  EXPECT_EQ(grid.Tag, "0");
  EXPECT_FALSE(w->cboView[0]->isVisible());
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell_point(grid, 3, 13));
  EXPECT_EQ(grid.Tag, "3");
  EXPECT_TRUE(w->cboView[0]->isVisible());
}

// ---- Edit flags -------------------------------------------------------------------------------

struct OwnEdit {
  const char* name;
  std::int16_t grid;  // editor index
  std::int32_t col;   // a typed column
  // All six flags are expected, so an edit that marks a second table fails too.
  Flags after;
};

class GridsOwnEdit : public CellEditing, public ::testing::WithParamInterface<OwnEdit> {};

// Typing 7 and Enter in a grid must write the cell and set the flag of that grid's table, with the
// other five still 0.
TEST_P(GridsOwnEdit, SetsItsTablesFlagOnly) {
  const OwnEdit& c = GetParam();
  FlexGrid& grid = focus_cell(c.grid, 1, c.col);
  QTest::keyClick(&grid, Qt::Key_7);
  QTest::keyClick(w->txtEdit[c.grid], Qt::Key_Return);
  process_events();
  EXPECT_EQ(grid.TextMatrix(1, c.col), "7");
  EXPECT_EQ(flags(), c.after);
}

// A single typed character written by a click on another cell: no key went
// down in the box, yet the table was edited and is marked so.
TEST_P(GridsOwnEdit, ACharacterWrittenByAClickElsewhereMarksTheTable) {
  const OwnEdit& c = GetParam();
  FlexGrid& grid = focus_cell(c.grid, 1, c.col);
  QTest::keyClick(&grid, Qt::Key_7);
  // The box is still open on row 1; clicking row 2 of the same column must write it and close it.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell_point(grid, 2, c.col));
  process_events();
  EXPECT_EQ(grid.TextMatrix(1, c.col), "7");
  EXPECT_FALSE(w->txtEdit[c.grid]->isVisible());
  EXPECT_EQ(flags(), c.after);
}

// In each case the single 1 stands at the editor index of the grid, following the order of Flags.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridsOwnEdit,
    ::testing::Values(OwnEdit{"grdRoot", 0, 4, {1, 0, 0, 0, 0, 0}}, OwnEdit{"grdNode", 1, 1, {0, 1, 0, 0, 0, 0}},
                      OwnEdit{"grdInlet", 2, 1, {0, 0, 1, 0, 0, 0}}, OwnEdit{"grdMFan", 3, 1, {0, 0, 0, 1, 0, 0}},
                      OwnEdit{"grdAFan", 4, 1, {0, 0, 0, 0, 1, 0}}, OwnEdit{"grdThermo", 5, 1, {0, 0, 0, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellEditing, GivingTheAirwayGridTheFocusMarksTheAirwayTable) {
  focus_cell(0, 1, 1);
  // The focus must leave the grid first: focus_cell has already focused it and cleared the flag,
  // and focusing a control that has the focus raises no event.
  w->txtMine->setFocus();
  process_events();
  w->grdRoot->SetFocus();
  EXPECT_EQ(flags(), (Flags{1, 0, 0, 0, 0, 0}));
}

// ---- Focus effects ------------------------------------------------------------------------------

struct FocusCase {
  // What a grid's focus must do to the menus: the tag it leaves on mnuEditCom and the commands it
  // allows.
  const char* name;
  std::int16_t grid;
  const char* key;  // the Tag of mnuEditCom
  bool cut;
  // Whether whole rows can be inserted, pasted in and deleted, singly or several at once; the six
  // cases grant this to the airway grid alone.
  bool rows;
};

class GridFocus : public CellEditing, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(GridFocus, SetsTheEditMenusAndTheToolbar) {
  const FocusCase& c = GetParam();
  ZORVAK60& main = zorvak60();
  FlexGrid& grid = focus_cell(c.grid, 1, 1);
  // Run with text on the clipboard and without, since Paste must follow the clipboard while the
  // other commands stay the same.
  for (bool clipboard : {true, false}) {
    QGuiApplication::clipboard()->setText(clipboard ? "1.5" : "");
    // The clipboard is set first, then the focus goes away and comes back, so the grid's focus
    // handling meets the new content.
    w->txtMine->setFocus();
    process_events();
    grid.SetFocus();
    process_events();
    const std::string why = std::string("clipboard ") + (clipboard ? "text" : "empty");
    EXPECT_EQ(main.Tag("mnuEditCom"), c.key) << why;
    // Print and Copy are on for every grid and Paste depends on the clipboard; the rest follow the
    // case.
    const struct {
      const char* item;
      bool enabled;
    } items[] = {{"mnuFileComPrint", true},      {"mnuEditComCopy", true},       {"mnuEditComCut", c.cut},
                 {"mnuEditComPaste", clipboard}, {"mnuEditComPasteIns", c.rows}, {"mnuEditComInsert1", c.rows},
                 {"mnuEditComDel1", c.rows},     {"mnuEditComInserts", c.rows},  {"mnuEditComDels", c.rows}};
    for (const auto& i : items) EXPECT_EQ(main.item(i.item)->isEnabled(), i.enabled) << i.item << ", " << why;
    // The toolbar must agree with the menu on print, copy, cut and paste. The buttons from camera
    // on stay off for every grid.
    const struct {
      const char* button;
      bool enabled;
    } buttons[] = {{"print", true},   {"copy", true},     {"cut", c.cut},  {"paste", clipboard},   {"camera", false},
                   {"zoomin", false}, {"zoomout", false}, {"rect", false}, {"mark attach", false}, {"refresh", false}};
    for (const auto& b : buttons) EXPECT_EQ(main.button(b.button)->isEnabled(), b.enabled) << b.button << ", " << why;
    // These three commands are open to the airway grid, index 0, and closed while another grid has
    // the focus.
    for (const char* command : {"mnuDataComFind", "mnuDataComCalc", "mnuDataComKind"})
      EXPECT_EQ(main.item(command)->isEnabled(), c.grid == 0) << command;
  }
  if (c.grid == 3) {
    EXPECT_EQ(w->tabData_Tag(), "mainfan");
  }
}

// The keys are compared exactly, including the capital in Inlet. Cut is allowed on the airway and
// node grids, row commands on the airway grid.
INSTANTIATE_TEST_SUITE_P(Grids, GridFocus,
                         ::testing::Values(FocusCase{"grdRoot", 0, "airway", true, true},
                                           FocusCase{"grdNode", 1, "node", true, false},
                                           FocusCase{"grdInlet", 2, "Inlet", false, false},
                                           FocusCase{"grdMFan", 3, "mainfan", false, false},
                                           FocusCase{"grdAFan", 4, "assistfan", false, false},
                                           FocusCase{"grdThermo", 5, "thermal", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Focusing the grid has turned these commands on, so finding them off afterwards shows that losing
// the focus did it.
TEST_F(CellEditing, TheMainFanGridLosingTheFocusTurnsTheEditCommandsOff) {
  FlexGrid& grid = focus_cell(3, 1, 1);
  grid.SetFocus();
  // To a control of the panel without a focus handler of its own.
  w->Surface_Fan->setFocus();
  process_events();
  ZORVAK60& main = zorvak60();
  EXPECT_EQ(main.Tag("mnuEditCom"), "none");
  for (const char* item : {"mnuFileComPrint", "mnuEditComCopy", "mnuEditComPaste"})
    EXPECT_FALSE(main.item(item)->isEnabled()) << item;
  EXPECT_FALSE(main.button("print")->isEnabled());
}

TEST_F(CellEditing, TheRightButtonOnAGridPopsUpTheDatabaseMenu) {
  QMenu* menu = zorvak60().menu("mnuDataCom");
  ASSERT_NE(menu, nullptr);
  for (std::int16_t index = 0; index < 6; ++index) {
    FlexGrid& grid = focus_cell(index, 1, 1);
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, cell_point(grid, 2, 1));
    EXPECT_TRUE(menu->isVisible()) << index;
    // Hidden before the middle click, or the menu left from the right click would look as if the
    // middle button had opened it.
    menu->hide();
    QTest::mouseClick(grid.viewport(), Qt::MiddleButton, {}, cell_point(grid, 2, 1));
    EXPECT_FALSE(menu->isVisible()) << index;
  }
}

// Focusing either picture list allows Import Picture File and Print but no cutting, copying or
// pasting. The two differ in the tags: the network's list names itself on mnuEditCom, the main
// fan's list leaves none there and sets just the page's key.
TEST_F(CellEditing, ThePictureListsOfTheNetworkAndTheMainFanSwitchTheEditCommands) {
  ZORVAK60& main = zorvak60();
  struct {
    std::int16_t list;
    int page;
    const char* edit_tag;
    const char* page_key;
  } cases[] = {{2, 0, "network", "network"}, {1, 4, "none", "mainfan"}};
  for (const auto& c : cases) {
    // The list's page is shown first, since a control on a hidden page cannot take the focus.
    w->tabData->setCurrentIndex(c.page);
    // Switched off beforehand, so finding it on later proves that the focus did it.
    main.item("mnuDataComAssc")->setEnabled(false);
    w->cboView[c.list]->setFocus();
    process_events();
    EXPECT_EQ(main.Tag("mnuEditCom"), c.edit_tag) << c.list;
    EXPECT_EQ(w->tabData_Tag(), c.page_key) << c.list;
    EXPECT_TRUE(main.item("mnuDataComAssc")->isEnabled()) << c.list;
    EXPECT_TRUE(main.item("mnuFileComPrint")->isEnabled()) << c.list;
    for (const char* off : {"mnuEditComCopy", "mnuEditComCut", "mnuEditComPaste", "mnuEditComPasteIns"})
      EXPECT_FALSE(main.item(off)->isEnabled()) << off << ", list " << c.list;
    EXPECT_TRUE(main.button("print")->isEnabled()) << c.list;
    EXPECT_FALSE(main.button("copy")->isEnabled()) << c.list;
  }
}

TEST_F(CellEditing, TypingOnTheTitleRowOfAnEmptyAirwayTableOpensNothing) {
  the_network() = *Network::create();
  // The grids still show the sample network until they are filled again from the empty one.
  Show_All_Data();
  FlexGrid& grid = focus_cell(0, 0, 1);
  // With no airways just the title row is left, and the current cell can stand nowhere else. An
  // edit there would overwrite a column title.
  ASSERT_EQ(grid.Rows(), 1);
  const std::string title = grid.TextMatrix(0, 1);
  QTest::keyClick(&grid, Qt::Key_7);
  EXPECT_FALSE(w->txtEdit[0]->isVisible());
  w->grdRoot_DblClick();
  EXPECT_FALSE(w->txtEdit[0]->isVisible());
  EXPECT_EQ(grid.TextMatrix(0, 1), title);
}

// ---- Picture list -------------------------------------------------------------------------------

TEST_F(CellEditing, AnIntakePictureCellWithoutNamesShowsThreeEmptyEntries) {
  FlexGrid& grid = focus_cell(2, 1, 1);
  // Column 2 is the picture column of the intake grid.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell_point(grid, 1, 2));
  QComboBox& list = *w->cboView[0];
  ASSERT_TRUE(list.isVisible());
  // The list offers all three picture slots even when they are empty, so there is an entry to put
  // an imported picture in.
  ASSERT_EQ(list.count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list.itemText(i), "") << i;
  EXPECT_EQ(grid.Tag, "1");
  // Opening the list is enough to mark the intake table, before anything is chosen.
  EXPECT_EQ(flags(), (Flags{0, 0, 1, 0, 0, 0}));
  // The list has the focus, which offers Import Picture File.
  EXPECT_TRUE(has_window_focus(&list));
  EXPECT_TRUE(zorvak60().item("mnuDataComAssc")->isEnabled());
}

// A choice stays in the list while the focus goes back to the grid. The cell takes it when another
// cell is clicked, which also closes the list.
TEST_F(CellEditing, AChosenPictureReachesTheCellOnlyWhenTheCellIsLeft) {
  Network& net = the_network();
  FlexGrid& grid = focus_cell(4, 1, 1);
  net.AFan_Row_Picture(1, 1) = "a.bmp";
  net.AFan_Row_Picture(1, 2) = "b.bmp";
  net.AFan_Row_Picture(1, 3) = "c.bmp";
  grid.Set_TextMatrix(1, 5, "a.bmp");
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell_point(grid, 1, 5));
  QComboBox& list = *w->cboView[0];
  ASSERT_TRUE(list.isVisible());
  // List entries count from 0 and picture slots from 1, so entry 1 is slot 2.
  EXPECT_EQ(list.itemText(1), "b.bmp");
  // Setting the index from code does not emit activated, which Qt keeps for the user's choice, so
  // the test emits it itself.
  list.setCurrentIndex(1);
  emit list.activated(1);  // the user's choice
  process_events();
  EXPECT_TRUE(has_window_focus(&grid));
  EXPECT_TRUE(list.isVisible());
  EXPECT_EQ(grid.TextMatrix(1, 5), "a.bmp");
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell_point(grid, 1, 6));
  EXPECT_EQ(grid.TextMatrix(1, 5), "b.bmp");
  EXPECT_FALSE(list.isVisible());
}

TEST_F(CellEditing, APictureListLeftWithoutAChoiceKeepsTheCellsText) {
  FlexGrid& grid = focus_cell(1, 1, 1);
  grid.Set_TextMatrix(2, 10, "kept.bmp");
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell_point(grid, 2, 10));
  ASSERT_TRUE(w->cboView[0]->isVisible());
  // Index -1 means that nothing is chosen; writing the list's empty choice back on leaving would
  // wipe the picture name from the cell.
  ASSERT_EQ(w->cboView[0]->currentIndex(), -1);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell_point(grid, 3, 10));
  EXPECT_EQ(grid.TextMatrix(2, 10), "kept.bmp");
}

// ---- Basic Data fields ----------------------------------------------------------------------------

struct MineName {
  // The text typed and the name the network then holds.
  const char* typed;
  const char* held;
};

class MineNameField : public CellEditing, public ::testing::WithParamInterface<MineName> {};

// A shorter name is filled up with blanks and a longer one cut: abc gets nine blanks, and Fifteen
// letters ends after its twelfth character as Fifteen lett.
TEST_P(MineNameField, HoldsExactlyTwelveCharacters) {
  w->tabData->setCurrentIndex(0);
  clear_flags();
  w->txtMine->setFocus();
  // For the empty name no key follows, so clearing the field must by itself leave twelve blanks in
  // the network.
  w->txtMine->clear();
  QTest::keyClicks(w->txtMine, GetParam().typed);
  EXPECT_EQ(the_network().Mine_Name, GetParam().held);
  EXPECT_EQ(zorvak60().Tag("mnuEditCom"), "datatextM");
  // The six flags belong to the grids' tables; typing in a Basic Data field sets none of them.
  EXPECT_EQ(flags(), (Flags{0, 0, 0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Names, MineNameField,
                         ::testing::Values(MineName{"abc", "abc         "}, MineName{"", "            "},
                                           MineName{"Twelve chars", "Twelve chars"},
                                           MineName{"Fifteen letters", "Fifteen lett"}));

// Unlike the mine name, the date is neither filled up nor cut: all 15 characters are held.
TEST_F(CellEditing, TheRevisedDateIsHeldAsTyped) {
  w->tabData->setCurrentIndex(0);
  w->txtTime->setFocus();
  w->txtTime->clear();
  QTest::keyClicks(w->txtTime, "2003/09/30 rev.");
  EXPECT_EQ(the_network().Revised_Date, "2003/09/30 rev.");
  EXPECT_EQ(zorvak60().Tag("mnuEditCom"), "datatextT");
}

// ---- The commit before a command --------------------------------------------------------------

TEST_F(CellEditing, TheCommitWritesAnOpenBoxAndDoesNothingWithoutOne) {
  FlexGrid& grid = focus_cell(5, 2, 3);
  grid.Set_TextMatrix(2, 3, "1.0");
  // With no box open the commit succeeds and leaves the cell alone, so a command can call it
  // without looking for a box first.
  EXPECT_TRUE(Commit_Edit_Box());
  EXPECT_EQ(grid.TextMatrix(2, 3), "1.0");
  // The first character goes to the grid, which opens the box, and the rest go to the box: 2 and
  // then .5 make 2.5.
  QTest::keyClick(&grid, Qt::Key_2);
  QTest::keyClicks(w->txtEdit[5], ".5");
  w->txtMine->setFocus();  // the box stays open while another control has the focus
  process_events();
  ASSERT_TRUE(w->txtEdit[5]->isVisible());
  EXPECT_TRUE(Commit_Edit_Box());
  EXPECT_EQ(grid.TextMatrix(2, 3), "2.5");
  EXPECT_FALSE(w->txtEdit[5]->isVisible());
  EXPECT_EQ(the_network().Edit_Flag_Thermal, 1);
}

// A value typed into a cell and left in its box while the user turned to
// another page is written by the command: the box's page is not the one shown.
TEST_F(CellEditing, ABoxLeftOpenOnAnotherPageIsWrittenBeforeTheDataCheck) {
  FlexGrid& grid = focus_cell(1, 2, 1);  // node 2's elevation
  QTest::keyClick(&grid, Qt::Key_7);
  ASSERT_TRUE(w->txtEdit[1]->isVisible());
  // Page 1 is the airway grid's, while the box stands on the node grid's page 2.
  w->tabData->setCurrentIndex(1);
  process_events();
  ASSERT_FALSE(w->txtEdit[1]->isVisible());
  ASSERT_FALSE(w->txtEdit[1]->isHidden());  // open on its page, out of sight
  services.boxes.expect_text_containing("The data are all right !");
  zorvak60().item("mnuDataComCheck")->trigger();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_TRUE(w->txtEdit[1]->isHidden());
  EXPECT_EQ(grid.TextMatrix(2, 1), "7");
  // The value has gone the whole way, from the box to the cell and from the cell to the network's
  // elevation.
  EXPECT_EQ(the_network().Node_Elev(2), 7);
  // An accepted box is written without turning the user's page; a refused one, in the next test,
  // brings its page to the front.
  EXPECT_EQ(w->tabData->currentIndex(), 1);
}

// A box left open on another page whose text will be refused: its page is
// shown with the box, the message says why once, and the command waits.
TEST_F(CellEditing, ARefusedBoxLeftOnAnotherPageIsShownAndStopsTheCommand) {
  std::vector<std::string> seen;
  // A recorder takes the place of the data check, so an empty list shows that the command did not
  // run.
  shell_registry().set_command("mnuDataComCheck_Click", [&seen] { seen.push_back("check"); });
  FlexGrid& grid = focus_cell(1, 2, 1);
  QTest::keyClick(&grid, Qt::Key_1);
  // Inserted at the caret like typed text, giving 1 and a Greek capital omega, which Windows-1252
  // lacks.
  w->txtEdit[1]->insert(QString::fromUtf8("\u03A9"));
  w->tabData->setCurrentIndex(3);
  process_events();
  ASSERT_FALSE(w->txtEdit[1]->isHidden());
  services.boxes.expect_text_containing("The typed text holds a character");
  zorvak60().item("mnuDataComCheck")->trigger();
  process_events();
  EXPECT_TRUE(seen.empty());
  // Page 2 is the node grid's: the user is taken from page 3 back to the box that needs mending.
  EXPECT_EQ(w->tabData->currentIndex(), 2);
  EXPECT_TRUE(w->txtEdit[1]->isVisible());
  EXPECT_EQ(services.boxes.shown().size(), 1u);
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

// The Basic Data fields keep Windows-1252 text, as the cells do: a character
// the code page lacks is refused with the message, not kept as "?".
TEST_F(CellEditing, TheMineNameAndDateRefuseACharacterTheDataCannotKeep) {
  w->tabData->setCurrentIndex(0);
  struct Field {
    QLineEdit* box;
    // Names the network's string for this field, so one loop can test both fields.
    std::string Network::*held;
    const char* kept;
  };
  // Both fields get the same typing, but the mine name is filled up to twelve characters and the
  // date is not.
  const Field fields[] = {{w->txtMine, &Network::Mine_Name, "Mine        "},
                          {w->txtTime, &Network::Revised_Date, "Mine"}};
  for (const Field& f : fields) {
    f.box->setFocus();
    f.box->clear();
    QTest::keyClicks(f.box, "Mi");
    services.boxes.expect_text_containing("The typed text holds a character that the data cannot keep.");
    // The refused mark must leave both the text and the caret where they were, so that ne typed
    // next completes Mine.
    f.box->insert(QString::fromUtf8("\u2713"));  // as typed: where the caret is
    EXPECT_TRUE(services.boxes.all_expected_shown());
    QTest::keyClicks(f.box, "ne");
    EXPECT_EQ(f.box->text().toStdString(), "Mine");
    EXPECT_EQ(the_network().*f.held, f.kept);
  }
  // A text pasted whole loses only what the data cannot keep.
  services.boxes.expect_text_containing("The field keeps its text without it.");
  // The mark goes but the blanks on both sides of it stay, which leaves two in a row.
  w->txtTime->setText(QString::fromUtf8("30 Sep \u2713 2003"));
  EXPECT_EQ(the_network().Revised_Date, "30 Sep  2003");
  // One message for each field and one for the pasted text; a character must not be reported
  // twice.
  EXPECT_EQ(services.boxes.shown().size(), 3u);
}

// The data check, reached from the toolbar, the Database menu and File >
// Save, sees the value typed into a box still open.
class CommandAfterTyping : public CellEditing, public ::testing::WithParamInterface<const char*> {
 protected:
  // Starts the data check in the named way. Any name other than toolbar or menu is taken as File >
  // Save.
  void run(const std::string& how) {
    if (how == "toolbar") {
      zorvak60().tlbZORVAK_ButtonClick("Check Data");
    } else if (how == "menu") {
      zorvak60().item("mnuDataComCheck")->trigger();
    } else {
      // The data file is written with the comment template of the program folder.
      folder.write("zorvak-def.cmt", read_bytes(ZORVAK_DEFAULT_TEMPLATE));
      current_data_file() = {folder.file("mine.azv"), 6};
      // With no check counted, Save first recommends one; the Yes answer is what makes it run the
      // check.
      the_network().Check_Count = 0;
      services.boxes.expect_text_containing("Doing Check Data is recommended", zorvak::answer::Yes);
      // The stand-in for the check counts no check: the save gives up, saying so.
      services.boxes.expect_text_containing("Sorry, failed 'Save' command.");
      zorvak60().mnuFileComSave_Click();
    }
  }
};

// The recorder notes the cell's text at the moment the check runs. A single entry of 12 means that
// the box was written before the check and that the check ran once.
TEST_P(CommandAfterTyping, RunsTheDataCheckOnTheTypedValue) {
  std::vector<std::string> seen;
  shell_registry().set_command("mnuDataComCheck_Click",
                               [this, &seen] { seen.push_back(w->grdNode->TextMatrix(2, 1)); });
  FlexGrid& grid = focus_cell(1, 2, 1);
  QTest::keyClick(&grid, Qt::Key_1);
  QTest::keyClick(w->txtEdit[1], Qt::Key_2);
  ASSERT_TRUE(w->txtEdit[1]->isVisible());
  run(GetParam());
  EXPECT_EQ(seen, std::vector<std::string>{"12"});
  EXPECT_FALSE(w->txtEdit[1]->isVisible());
  EXPECT_EQ(w->grdNode->TextMatrix(2, 1), "12");
}

// A refused text must stop the command before it does anything: no check runs, no file appears,
// and the box stays open for the user to mend.
TEST_P(CommandAfterTyping, DoesNotRunWhileTheTypedValueIsRefused) {
  std::vector<std::string> seen;
  shell_registry().set_command("mnuDataComCheck_Click", [&seen] { seen.push_back("check"); });
  FlexGrid& grid = focus_cell(1, 2, 1);
  QTest::keyClick(&grid, Qt::Key_1);
  w->txtEdit[1]->insert(QString::fromUtf8("\u03A9"));
  services.boxes.expect_text_containing("The typed text holds a character");
  const std::string how = GetParam();
  // Save is called here directly, because run() also expects the recommendation and the failure
  // message, and neither comes up when the refused box stops the save first.
  if (how == "save") {
    current_data_file() = {folder.file("mine.azv"), 6};
    zorvak60().mnuFileComSave_Click();
  } else {
    run(how);
  }
  process_events();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(w->txtEdit[1]->isVisible());
  EXPECT_FALSE(folder.exists("mine.azv"));
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

// These names are the ones run() compares, and save is its remaining branch.
INSTANTIATE_TEST_SUITE_P(Commands, CommandAfterTyping, ::testing::Values("toolbar", "menu", "save"));

}  // namespace
}  // namespace zorvak::testing
