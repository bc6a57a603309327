// The Edit commands on the items the Tag of mnuEditCom names, on fixture
// windows: the airway table's row commands and pastes with the picture names
// of its rows, the text boxes, the grids of the database and analysis
// windows, and the drawings with the picture copy and paste.
#include "shell/edit_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <memory>
#include <sstream>

#include "model/network/network.h"
#include "platform/core/error.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/zorvak60.h"
#include "tests/shell/fixture_windows.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak {
namespace {

using testing::fixture_window;
using testing::FixtureWindow;
using testing::RecordingPrinting;
using testing::ShellTest;
using testing::use_fixture_window;

// The airway table takes no more rows than this, and the picture names are kept for rows 1 to
// 2750, so the limit messages and the name checks below share the constant.
constexpr int kNameRows = 2750;

class EditTest : public ShellTest {
 protected:
  // Registers how each fixture window is built. The control names and indices must match those the
  // Edit commands look up, such as txtData 1 to 6 for the tags datatext1 to datatext6.
  EditTest() {
    use_fixture_window(ChildKind::Database, [](FixtureWindow& w) {
      for (const char* name : {"grdRoot", "grdNode", "grdInlet", "grdMFan", "grdAFan", "grdThermo"}) {
        FlexGrid& grid = w.add<FlexGrid>(name);
        grid.Set_Cols(3);
        // Without fixed columns, column 0 is an ordinary cell that can be current and pasted into.
        // The row labels of the tests stand there.
        grid.Set_FixedCols(0);
      }
      for (std::int16_t i = 1; i <= 6; ++i) w.add<QLineEdit>("txtData", i);
      w.add<QLineEdit>("txtMine");
      w.add<QLineEdit>("txtTime");
    });
    use_fixture_window(ChildKind::Analysis, [](FixtureWindow& w) {
      for (const char* name : {"grdFlow", "grdPress"}) w.add<FlexGrid>(name).Set_Cols(3);
    });
    use_fixture_window(ChildKind::Cad);
    use_fixture_window(ChildKind::Graphic);
  }

  // Loads the window before asking for it, because the result is dereferenced without a check. A
  // kind not set up in the constructor has no fixture window to return.
  FixtureWindow& window(ChildKind kind) {
    zorvak60().load_child_window(kind);
    return *fixture_window(kind);
  }
  // The index -1 stands for a control that is not one of a numbered group.
  FlexGrid& grid(ChildKind kind, const std::string& name) {
    return *qobject_cast<FlexGrid*>(window(kind).control(name, -1));
  }
  FlexGrid& airways() { return grid(ChildKind::Database, "grdRoot"); }
  QLineEdit& text_box(const std::string& name, std::int16_t index = -1) {
    return *qobject_cast<QLineEdit*>(window(ChildKind::Database).control(name, index));
  }

  // An airway table of `rows` data rows labelled "r1", "r2" ... in column 0;
  // row i (up to 2750) has the picture names "ri p1" to "ri p3".
  FlexGrid& airway_table(int rows, int current) {
    FlexGrid& g = airways();
    // Row 0 is the heading, so a table of 6 data rows has 7 grid rows and its last data row is
    // Rows() - 1.
    g.Set_Rows(rows + 1);
    Network& net = the_network();
    for (int i = 1; i <= rows; ++i) {
      g.Set_TextMatrix(i, 0, "r" + std::to_string(i));
      // Rows past 2750 get a label but no names. A table of 2752 rows leaves r2751 and r2752
      // without any.
      if (i <= kNameRows)
        for (int p = 1; p <= 3; ++p) net.Airway_Row_Picture(i, p) = "r" + std::to_string(i) + "p" + std::to_string(p);
    }
    // The current row decides where a command acts, and 0 makes the heading current. Column 1 is
    // current by default, so a paste starts right of the labels unless a test moves to column 0.
    g.Set_Row(current);
    g.Set_Col(1);
    return g;
  }

  static void run(const std::string& command) { zorvak60().run_menu_command(command, kNoIndex); }
  static void set_clipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }
};

// The labels of rows `from` on, "-" for an empty one, joined by blanks.
std::string labels(const FlexGrid& g, int from, int count = -1) {
  std::string out;
  // A negative count runs to the end of the table, and a larger count than there are rows stops
  // there too. From 4 with count 3 gives rows 4, 5 and 6.
  for (int i = from; i < g.Rows() && (count < 0 || i < from + count); ++i) {
    const std::string label = g.TextMatrix(i, 0);
    out += (out.empty() ? "" : " ") + (label.empty() ? std::string("-") : label);
  }
  return out;
}

// Every row of the airway table has the picture names of the row it started
// as ("r7" has "r7p1" to "r7p3", if it started within the names' 2750 rows);
// a new or pasted row has none, and so has every row of the names past the
// table's end.
::testing::AssertionResult names_in_step(const FlexGrid& g) {
  const Network& net = the_network();
  // Goes over all 2750 name rows instead of the table's own rows, so that names left behind after
  // a deletion are found as well.
  for (int i = 1; i <= kNameRows; ++i) {
    const std::string label = i < g.Rows() ? g.TextMatrix(i, 0) : std::string();
    // Deleting row 2749 of 2752 moves r2751 up to row 2750. It started outside the names, so that
    // row must have none. Labels that a test pastes must not begin with r, because the rest of
    // such a label is read as a number, and std::stoi throws when it finds none.
    const bool original = label.size() > 1 && label[0] == 'r' && std::stoi(label.substr(1)) <= kNameRows;
    for (int p = 1; p <= 3; ++p) {
      const std::string expected = original ? label + "p" + std::to_string(p) : std::string();
      if (net.Airway_Row_Picture(i, p) != expected)
        return ::testing::AssertionFailure() << "row " << i << " (" << label << ") picture " << p << " is \""
                                             << net.Airway_Row_Picture(i, p) << "\", not \"" << expected << "\"";
    }
  }
  return ::testing::AssertionSuccess();
}

// ---- Row commands ---------------------------------------------------------------------

struct RowCase {
  const char* what;
  int rows, current;    // data rows and current row at the start
  const char* command;  // the menu item
  const char* typed;    // the answer to the input box; nullptr when none may be asked
  // Counts data rows, without the heading.
  int rows_after;
  int from;             // first row of `after`
  const char* after;    // the labels from that row on ("-" an empty row), to the end or as many as given
  const char* message;  // part of the one message shown, or nullptr
};

// GoogleTest prints a parameter through this operator, so a failing case is shown by its
// description.
std::ostream& operator<<(std::ostream& os, const RowCase& c) { return os << c.what; }

class RowCommands : public EditTest, public ::testing::WithParamInterface<RowCase> {};

// Each case builds a fresh table, queues the answer and the message it expects, runs one menu item
// and then compares row count, labels and picture names. The names have to be moved along with the
// grid rows, or names_in_step finds the first row where they differ.
TEST_P(RowCommands, ChangeTheAirwayTableAndKeepItsPictureNamesInStep) {
  const RowCase c = GetParam();
  FlexGrid& g = airway_table(c.rows, c.current);
  // An empty string is an answer and gets queued. Only nullptr means that the command must not
  // open the input box.
  if (c.typed != nullptr) services.inputs.expect(c.typed);
  if (c.message != nullptr) services.boxes.expect_text_containing(c.message);

  run(c.command);

  EXPECT_EQ(g.Rows() - 1, c.rows_after);
  const std::string expected = c.after;
  // One label more than there are blanks: "r4 r5 r6" has two blanks and compares three rows. This
  // lets a case on a table of 2750 rows check just the rows around the change.
  const int shown = static_cast<int>(std::count(expected.begin(), expected.end(), ' ')) + 1;
  EXPECT_EQ(labels(g, c.from, shown), expected);
  EXPECT_TRUE(names_in_step(g));
  // In contrast to the pastes further down, which set this flag to 1.
  EXPECT_EQ(the_network().Edit_Flag_Airway, 0) << "the row commands set no edit flag";
}

// Typed counts are rounded with halves going to the even number, so 2.5 gives 2 and 3.5 gives 4,
// and anything below 1 counts as 1. Inserts stop at the limit: 5 rows on 2748 leave room for 2.
// Deletes stop at the end: 10 rows from row 8 of 12 remove 5. With 99999 typed on row 2 of 3, the
// new rows fill the gap and r3 ends up as row 2750. Deleting every data row leaves one empty row.
INSTANTIATE_TEST_SUITE_P(
    AirwayTable, RowCommands,
    ::testing::Values(
        RowCase{"insert a row below row 3", 6, 3, "mnuEditComInsert1", nullptr, 7, 1, "r1 r2 r3 - r4 r5 r6", nullptr},
        RowCase{"insert a row below the last row", 6, 6, "mnuEditComInsert1", nullptr, 7, 5, "r5 r6 -", nullptr},
        RowCase{"insert a row with the heading current goes below row 1", 3, 0, "mnuEditComInsert1", nullptr, 4, 1,
                "r1 - r2 r3", nullptr},
        RowCase{"insert a row on a full table", kNameRows, 5, "mnuEditComInsert1", nullptr, kNameRows, 4, "r4 r5 r6",
                "Total Number of Airway is 2750."},
        // The rows the table cannot take are named by its limit.
        RowCase{"insert 5 rows on 2748 inserts 2", 2748, 10, "mnuEditComInserts", "5", kNameRows, 9,
                "r9 r10 - - r11 r12", "Total Number of Airway is 2750."},
        RowCase{"insert rows on 2750 rows asks nothing", kNameRows, 5, "mnuEditComInserts", nullptr, kNameRows, 4,
                "r4 r5 r6", "Total Number of Airway is 2750."},
        RowCase{"insert 2.5 rows inserts 2", 4, 1, "mnuEditComInserts", "2.5", 6, 1, "r1 - - r2 r3 r4", nullptr},
        RowCase{"insert 3.5 rows inserts 4", 4, 1, "mnuEditComInserts", "3.5", 8, 1, "r1 - - - - r2 r3 r4", nullptr},
        RowCase{"insert 0 rows inserts 1", 3, 2, "mnuEditComInserts", "0", 4, 1, "r1 r2 - r3", nullptr},
        RowCase{"insert rows answered empty does nothing", 3, 1, "mnuEditComInserts", "", 3, 1, "r1 r2 r3", nullptr},
        RowCase{"insert rows answered with words", 3, 1, "mnuEditComInserts", "two", 3, 1, "r1 r2 r3",
                "Please input numeric data."},
        RowCase{"insert rows beyond 16 bits fills the table to its limit", 3, 1, "mnuEditComInserts", "40000",
                kNameRows, 1, "r1 - -", "Total Number of Airway is 2750."},
        RowCase{"insert 99,999 rows fills the table to its limit", 3, 2, "mnuEditComInserts", "99999", kNameRows,
                kNameRows - 1, "- r3", "Total Number of Airway is 2750."},
        RowCase{"delete row 3", 6, 3, "mnuEditComDel1", nullptr, 5, 1, "r1 r2 r4 r5 r6", nullptr},
        RowCase{"delete 10 rows on row 8 of 12 deletes rows 8 to 12", 12, 8, "mnuEditComDels", "10", 7, 1,
                "r1 r2 r3 r4 r5 r6 r7", nullptr},
        RowCase{"delete 2.5 rows deletes 2", 6, 2, "mnuEditComDels", "2.5", 4, 1, "r1 r4 r5 r6", nullptr},
        RowCase{"delete 3.5 rows deletes 4", 6, 2, "mnuEditComDels", "3.5", 2, 1, "r1 r6", nullptr},
        RowCase{"delete -1 rows deletes 1", 4, 2, "mnuEditComDels", "-1", 3, 1, "r1 r3 r4", nullptr},
        RowCase{"delete the only row leaves one empty row", 1, 1, "mnuEditComDel1", nullptr, 1, 1, "-", nullptr},
        RowCase{"delete every row leaves one empty row", 3, 1, "mnuEditComDels", "99", 1, 1, "-", nullptr},
        RowCase{"delete every row from row 2 on", 3, 2, "mnuEditComDels", "5", 1, 1, "r1", nullptr},
        RowCase{"delete a row of a table longer than its names", 2752, 2749, "mnuEditComDel1", nullptr, 2751, 2748,
                "r2748 r2750 r2751 r2752", nullptr},
        RowCase{"delete rows answered with words", 3, 1, "mnuEditComDels", "some", 3, 1, "r1 r2 r3",
                "Please input numeric data."},
        RowCase{"delete rows beyond 16 bits deletes 1", 3, 1, "mnuEditComDels", "-40000", 2, 1, "r2 r3", nullptr},
        RowCase{"delete 99,999 rows deletes to the end", 4, 3, "mnuEditComDels", "99999", 2, 1, "r1 r2", nullptr}));

TEST_F(EditTest, TheRowCountBoxesAskWithTheirPrompts) {
  airway_table(3, 1);
  // One empty answer for each of the two commands. An empty answer ends the command, so the table
  // stays at 3 rows and only the prompts are of interest.
  services.inputs.expect("");
  services.inputs.expect("");
  run("mnuEditComInserts");
  run("mnuEditComDels");
  EXPECT_EQ(services.inputs.prompts(),
            (std::vector<std::string>{"Please input any rows to insert.", "Please input any rows to delete."}));
}

// ---- Pastes into the airway table ----------------------------------------------------------

TEST_F(EditTest, PasteInsertMovesThePictureNamesOfTheRowsBelow) {
  FlexGrid& g = airway_table(5, 2);
  // Pasting from column 0 on puts the first cell of each pasted row where the labels are read.
  g.Set_Col(0);
  // A tab separates cells and a carriage return ends a row, so this is two rows of two cells, with
  // no third row after the last return. They go in below row 2, as rows 3 and 4, and r3 with its
  // names moves from row 3 to row 5.
  set_clipboard("a\tb\rc\td\r");
  run("mnuEditComPasteIns");
  EXPECT_EQ(labels(g, 1), "r1 r2 a c r3 r4 r5");
  EXPECT_EQ(g.TextMatrix(4, 1), "d");
  EXPECT_TRUE(names_in_step(g));
  EXPECT_EQ(the_network().Edit_Flag_Airway, 1);
}

TEST_F(EditTest, PasteOverwriteGivesTheRowsItAddsNoPictureNames) {
  FlexGrid& g = airway_table(3, 3);
  // A name beyond the table's end. The paste adds row 4, which must not take this name over.
  the_network().Airway_Row_Picture(4, 1) = "left over";
  zorvak60().Set_Tag("mnuEditCom", "airway");
  // The paste starts at row 3, column 1: x overwrites a cell of r3 and y goes into the added row
  // 4, whose label stays empty.
  set_clipboard("x\ry\r");
  run("mnuEditComPaste");
  EXPECT_EQ(labels(g, 1), "r1 r2 r3 -");
  EXPECT_EQ(g.TextMatrix(4, 1), "y");
  EXPECT_TRUE(names_in_step(g));
}

struct LimitCase {
  const char* what;
  const char* command;
  int rows, current;
  const char* clipboard;
  // True when the paste would go past 2750 rows. The message is then expected, and neither the
  // table nor the edit flag may change.
  bool refused;
};

std::ostream& operator<<(std::ostream& os, const LimitCase& c) { return os << c.what; }

class AirwayPasteLimit : public EditTest, public ::testing::WithParamInterface<LimitCase> {};

// The labels before and after show that a refused paste is turned down as a whole, without the
// rows that would still have fitted.
TEST_P(AirwayPasteLimit, IsCheckedBeforeTheGridIsTouched) {
  const LimitCase c = GetParam();
  FlexGrid& g = airway_table(c.rows, c.current);
  zorvak60().Set_Tag("mnuEditCom", "airway");
  set_clipboard(c.clipboard);
  const std::string before = labels(g, 1);
  if (c.refused) services.boxes.expect_text_containing("Total Number of Airway is 2750.");

  run(c.command);

  if (c.refused) {
    EXPECT_EQ(labels(g, 1), before);
    EXPECT_EQ(the_network().Edit_Flag_Airway, 0);
  } else {
    // Both accepted cases end exactly on the limit, so the largest table allowed is covered.
    EXPECT_EQ(g.Rows() - 1, kNameRows);
    EXPECT_EQ(the_network().Edit_Flag_Airway, 1);
  }
  EXPECT_TRUE(names_in_step(g));
}

// An overwrite counts from the current row: three rows from row 2749 would reach 2751 and are
// refused, while from row 2748 they end at 2750. An insert adds to the table's length, so 2749
// takes one more row but not two.
INSTANTIATE_TEST_SUITE_P(
    Pastes, AirwayPasteLimit,
    ::testing::Values(LimitCase{"overwrite adding 2 rows to 2749", "mnuEditComPaste", 2749, 2749, "x\ry\rz\r", true},
                      LimitCase{"overwrite adding 1 row to 2749", "mnuEditComPaste", 2749, 2748, "x\ry\rz\r", false},
                      LimitCase{"insert of 2 rows into 2749", "mnuEditComPasteIns", 2749, 1, "x\ry\r", true},
                      LimitCase{"insert of 1 row into 2749", "mnuEditComPasteIns", 2749, 1, "x\r", false}));

TEST_F(EditTest, PasteInsertReportsAFailureAsAnUnexpectedError) {
  // Makes every control lookup in the database window raise an error, so the command fails while
  // it is looking for its grid.
  shell_registry().set_control_lookup(
      ChildKind::Database, [](const std::string&, std::int16_t) -> QWidget* { raise(ErrorCode::OutOfMemory); });
  set_clipboard("x\r");
  // The whole box is given here, with title, buttons and icon, where the other tests check only
  // part of the text.
  services.boxes.expect({"Sorry !\rError occured on Paste Insert command.", "ZORVAK for Windows", MsgButtons::OkOnly,
                         MsgIcon::Exclamation, MsgDefault::First, false, ""});
  run("mnuEditComPasteIns");
  // The mouse pointer has to be back to its default after a failure too.
  EXPECT_EQ(services.pointer.get(), pointer::Default);
}

// ---- Text boxes ------------------------------------------------------------------------------

struct SpliceCase {
  const char* tag;
  const char* box;
  std::int16_t index;
  const char* text;
  // With length 0 nothing is selected and start is the cursor position where the text goes in.
  int start, length;
  const char* clipboard;
  const char* after;
};

class TextBoxPaste : public EditTest, public ::testing::WithParamInterface<SpliceCase> {};

TEST_P(TextBoxPaste, ReplacesTheSelectionWithTheClipboardText) {
  const SpliceCase c = GetParam();
  QLineEdit& box = text_box(c.box, c.index);
  box.setText(c.text);
  if (c.length > 0) {
    box.setSelection(c.start, c.length);
  } else {
    box.setCursorPosition(c.start);
  }
  zorvak60().Set_Tag("mnuEditCom", c.tag);
  // For an empty text the test puts nothing on the clipboard. The expected result is then the text
  // with its selection removed.
  if (*c.clipboard != '\0') set_clipboard(c.clipboard);
  run("mnuEditComPaste");
  EXPECT_EQ(box.text().toStdString(), c.after);
}

// Start 1 and length 2 select "qr" in "pqrst", so "abc" gives "pabcst" and an empty text gives
// "pst". Start 5 without a selection appends, and a selection of all five characters is replaced
// entirely.
INSTANTIATE_TEST_SUITE_P(Splices, TextBoxPaste,
                         ::testing::Values(SpliceCase{"datatext1", "txtData", 1, "pqrst", 1, 2, "abc", "pabcst"},
                                           SpliceCase{"datatext6", "txtData", 6, "pqrst", 1, 2, "", "pst"},
                                           SpliceCase{"datatextM", "txtMine", -1, "pqrst", 5, 0, "uv", "pqrstuv"},
                                           SpliceCase{"datatextT", "txtTime", -1, "pqrst", 0, 5, "x", "x"}));

TEST_F(EditTest, CopyAndCutOfATextBox) {
  QLineEdit& box = text_box("txtData", 3);
  box.setText("pqrst");
  box.setSelection(1, 2);
  ZORVAK60& w = zorvak60();
  w.Set_Tag("mnuEditCom", "datatext3");
  // A known text that would be overwritten if Cut touched the clipboard.
  set_clipboard("before");
  run("mnuEditComCut");
  EXPECT_EQ(box.text(), "pqrst") << "Cut leaves a text box alone";
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

  run("mnuEditComCopy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "qr");
  // The clipboard holds "qr" at this point, so the empty text afterwards shows that Copy replaces
  // the old content even when nothing is selected.
  box.deselect();
  run("mnuEditComCopy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "") << "an empty selection copies the empty text";
}

// No item to copy is named here, yet Copy enables Paste in the menu and on the toolbar. It also
// marks its own tag with "copy" and clears the print tag set below.
TEST_F(EditTest, CopyEnablesPasteWhateverItCopied) {
  ZORVAK60& w = zorvak60();
  ASSERT_FALSE(w.item("mnuEditComPaste")->isEnabled());
  w.Set_Tag("mnuFileComPrint", "print");
  run("mnuEditComCopy");
  EXPECT_TRUE(w.item("mnuEditComPaste")->isEnabled());
  EXPECT_TRUE(w.button("paste")->isEnabled());
  EXPECT_EQ(w.Tag("mnuEditComCopy"), "copy");
  EXPECT_EQ(w.Tag("mnuFileComPrint"), "");
}

TEST_F(EditTest, CtrlCInADataFieldRunsEditCopyAndCtrlXWhileCutIsDisabledCutsTheText) {
  // The key presses need a shown, active window with the focus in the box, so the test stops below
  // if the window does not become active.
  ZORVAK60& w = shown_main_window();
  w.show_child_window(ChildKind::Database);
  QLineEdit& box = text_box("txtData", 1);
  EditMenuKeys::watch(box);
  box.setText("pqrst");
  w.Set_Tag("mnuEditCom", "datatext1");
  // Leaves Copy enabled and Cut disabled, the difference on which the two key presses below
  // depend.
  Set_Edit_Menus(true, true, false, true, false);
  box.setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

  box.setSelection(1, 2);
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(w.Tag("mnuEditComCopy"), "copy") << "Edit > Copy ran";
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "qr");

  // Cleared so that the last check can tell whether Ctrl+X ran Edit > Copy.
  w.Set_Tag("mnuEditComCopy", "");
  box.setSelection(3, 2);
  QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(box.text(), "pqr") << "the box cut its own text";
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "st");
  EXPECT_EQ(w.Tag("mnuEditComCopy"), "");
}

// ---- Grids ----------------------------------------------------------------------------------

struct GridCase {
  const char* tag;
  ChildKind window;
  const char* grid;
  // A pointer to the member of Network, so one test body can read and reset the flag belonging to
  // each grid.
  std::int16_t Network::*flag;  // nullptr for a result grid
};

std::ostream& operator<<(std::ostream& os, const GridCase& c) { return os << c.tag; }

class GridEdit : public EditTest, public ::testing::WithParamInterface<GridCase> {};

// Runs the three commands in turn on cells 1 and 2 of row 1 and pastes into row 2. Cut empties the
// cells, so the values in row 2 come from the clipboard.
TEST_P(GridEdit, CopyCutAndPasteActOnTheGridTheTagNames) {
  const GridCase c = GetParam();
  FlexGrid& g = grid(c.window, c.grid);
  g.Set_Rows(3);
  g.Set_TextMatrix(1, 1, "a");
  g.Set_TextMatrix(1, 2, "b");
  g.Set_Row(1);
  g.Set_Col(1);
  g.Set_ColSel(2);
  zorvak60().Set_Tag("mnuEditCom", c.tag);
  Network& net = the_network();

  run("mnuEditComCopy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb\r");
  if (c.flag != nullptr) {
    EXPECT_EQ(net.*(c.flag), 0) << "Copy sets no flag";
  }

  run("mnuEditComCut");
  EXPECT_EQ(g.TextMatrix(1, 1) + g.TextMatrix(1, 2), "");
  if (c.flag != nullptr) {
    EXPECT_EQ(net.*(c.flag), 1) << "Cut sets the flag";
  }

  // Cut has just set the flag. Without this reset the check after the paste would pass whether or
  // not Paste sets it.
  if (c.flag != nullptr) net.*(c.flag) = 0;
  g.Set_Row(2);
  g.Set_Col(1);
  run("mnuEditComPaste");
  EXPECT_EQ(g.TextMatrix(2, 1) + "|" + g.TextMatrix(2, 2), "a|b");
  if (c.flag != nullptr) {
    EXPECT_EQ(net.*(c.flag), 1) << "Paste sets the flag";
  }
}

// The tags are compared with their case: "Inlet" has a capital and "airway" has none, and the next
// test shows that "Airway" names nothing.
INSTANTIATE_TEST_SUITE_P(
    Tags, GridEdit,
    ::testing::Values(GridCase{"node", ChildKind::Database, "grdNode", &Network::Edit_Flag_Node},
                      GridCase{"airway", ChildKind::Database, "grdRoot", &Network::Edit_Flag_Airway},
                      GridCase{"Inlet", ChildKind::Database, "grdInlet", &Network::Edit_Flag_Inlet},
                      GridCase{"mainfan", ChildKind::Database, "grdMFan", &Network::Edit_Flag_MainFan},
                      GridCase{"assistfan", ChildKind::Database, "grdAFan", &Network::Edit_Flag_AssistFan},
                      GridCase{"thermal", ChildKind::Database, "grdThermo", &Network::Edit_Flag_Thermal},
                      GridCase{"flow", ChildKind::Analysis, "grdFlow", nullptr},
                      GridCase{"pressure", ChildKind::Analysis, "grdPress", nullptr}));

TEST_F(EditTest, OtherTagsCutCopyAndPasteNothing) {
  FlexGrid& g = airway_table(2, 1);
  set_clipboard("x\r");
  for (const char* tag : {"none", "network", "Airway"}) {
    zorvak60().Set_Tag("mnuEditCom", tag);
    run("mnuEditComCut");
    run("mnuEditComPaste");
    EXPECT_EQ(labels(g, 1), "r1 r2") << tag;
  }
  // Cut and Paste both set this flag when they change the airway table, so 0 covers the cells
  // beside the labels as well.
  EXPECT_EQ(the_network().Edit_Flag_Airway, 0);
}

// ---- Drawings ----------------------------------------------------------------------------------

class PictureEdit : public EditTest {
 protected:
  // The member below is initialized before this body runs, so the registry receives an existing
  // object. The test keeps its own share of it to read what was recorded.
  PictureEdit() { shell_registry().set_picture_printing(printing); }
  std::shared_ptr<RecordingPrinting> printing = std::make_shared<RecordingPrinting>();
};

TEST_F(PictureEdit, CutCopiesTheAreaRectangleAndLeavesTheDrawing) {
  Network& net = the_network();
  // Both settings must arrive in the recorded copy, which is checked for each window.
  net.Print_Reverse = 1;
  net.Print_Zoom = 1;
  for (ChildKind kind : {ChildKind::Cad, ChildKind::Graphic}) {
    FixtureWindow& w = window(kind);
    // These fractions have an exact float value, so the corners can be compared for equality.
    w.area_rect = {0.125f, 0.25f, 0.5f, 0.75f};
    // Keeps its own state of the drawing, since a QImage copy is separated from the original as
    // soon as either is written to.
    const QImage before = w.drawing();
    zorvak60().Set_Tag("mnuEditCom", kind == ChildKind::Cad ? "cad" : "graphic");
    run("mnuEditComCut");
    // Stops the test here if nothing was recorded, because back() on an empty vector is undefined.
    ASSERT_FALSE(printing->copies.empty());
    const RecordingPrinting::Copy& copy = printing->copies.back();
    EXPECT_EQ(copy.window, kind);
    EXPECT_EQ(std::vector<float>({copy.x0, copy.y0, copy.x1, copy.y1}),
              std::vector<float>({0.125f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(copy.reverse, 1);
    EXPECT_EQ(copy.zoom, 1);
    EXPECT_EQ(w.drawing(), before);
  }
  EXPECT_EQ(printing->copies.size(), 2u);
  EXPECT_FALSE(zorvak60().item("mnuEditComPaste")->isEnabled()) << "Cut does not enable Paste itself";
}

// Cut copies the picture at once, whereas Copy only opens the dialog. That is why one dialog and
// no copy are recorded.
TEST_F(PictureEdit, CopyOfADrawingOpensThePrintOrCopyDialogToCopy) {
  ZORVAK60& w = zorvak60();
  window(ChildKind::Graphic);
  w.Set_Tag("mnuEditCom", "graphic");
  w.Set_Tag("mnuFileComPrint", "print");
  run("mnuEditComCopy");
  EXPECT_EQ(printing->dialogs, std::vector<std::string>{"|copy"});
  EXPECT_TRUE(printing->copies.empty());
  EXPECT_TRUE(w.item("mnuEditComPaste")->isEnabled());
}

TEST_F(EditTest, WithoutPrintingThePictureCommandsReportIt) {
  // Takes the printing away. Each command then reports the name it could not reach, in the order
  // run: Copy_Picture for Cut and DlgPrint_Option for Copy.
  shell_registry().set_picture_printing(nullptr);
  window(ChildKind::Cad);
  zorvak60().Set_Tag("mnuEditCom", "cad");
  run("mnuEditComCut");
  run("mnuEditComCopy");
  EXPECT_EQ(unhandled(), (std::vector<std::string>{"Copy_Picture", "DlgPrint_Option"}));
}

TEST_F(PictureEdit, PastePutsTheBitmapInAtThePastePositionInItsOwnSize) {
  FixtureWindow& w = window(ChildKind::Cad);
  w.picTemp() = QImage(10, 10, QImage::Format_RGB32);  // left by an earlier copy of another size
  w.paste_at = QPoint(20, 10);
  // A red mark inside the area about to be covered. At (25, 15) with the paste at (20, 10), it
  // must be found at (5, 5) of the saved block.
  w.drawing().setPixel(25, 15, qRgb(255, 0, 0));
  QImage bitmap(30, 20, QImage::Format_RGB32);
  bitmap.fill(qRgb(0, 0, 255));
  QGuiApplication::clipboard()->setImage(bitmap);
  zorvak60().Set_Tag("mnuEditCom", "cad");

  run("mnuEditComPaste");

  // The old 10 by 10 image is replaced, and both the pasted block and the saved background take
  // the bitmap's size.
  EXPECT_EQ(w.picTemp().size(), QSize(30, 20));
  ASSERT_EQ(w.picSave().size(), QSize(30, 20));
  EXPECT_EQ(w.picSave().pixel(5, 5), qRgb(255, 0, 0)) << "what the block covers";
  EXPECT_EQ(w.picSave().pixel(0, 0), qRgb(255, 255, 255));
  const QImage& d = w.drawing();
  EXPECT_EQ(d.pixel(20, 10), qRgb(0, 0, 255));
  // The last pixel covered: 20 + 30 - 1 = 49 across and 10 + 20 - 1 = 29 down. The three white
  // pixels after it lie just right of, left of and below the block.
  EXPECT_EQ(d.pixel(49, 29), qRgb(0, 0, 255));
  EXPECT_EQ(d.pixel(50, 10), qRgb(255, 255, 255));
  EXPECT_EQ(d.pixel(19, 29), qRgb(255, 255, 255));
  EXPECT_EQ(d.pixel(20, 30), qRgb(255, 255, 255));
  // The cursor and the "paste" tag show that the window is left in its paste mode after the bitmap
  // is drawn.
  EXPECT_EQ(w.picDraw().cursor().shape(), Qt::SizeAllCursor);
  EXPECT_EQ(zorvak60().Tag("mnuCADCom"), "paste");
}

TEST_F(PictureEdit, PasteWithoutABitmapOnTheClipboardDoesNothing) {
  FixtureWindow& w = window(ChildKind::Graphic);
  // An image of known size and the tag "zoom" are set up so that a paste starting by mistake would
  // show in either of them.
  w.picTemp() = QImage(10, 10, QImage::Format_RGB32);
  const QImage before = w.drawing();
  zorvak60().Set_Tag("mnuGraphcom", "zoom");
  zorvak60().Set_Tag("mnuEditCom", "graphic");
  set_clipboard("text only");

  run("mnuEditComPaste");

  EXPECT_EQ(w.drawing(), before);
  EXPECT_EQ(w.picTemp().size(), QSize(10, 10));
  // With no bitmap to paste, no background may be saved either.
  EXPECT_TRUE(w.picSave().isNull());
  EXPECT_EQ(w.picDraw().cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(zorvak60().Tag("mnuGraphcom"), "zoom");
}

}  // namespace
}  // namespace zorvak
