// The grid-cell editor: opening the text box and the list over the current
// cell, and the keys that end or move an edit, in a window and in a dialog.
// The owner here does what the windows do: its grid's GotFocus and LeaveCell
// write a visible editor into the current cell and hide it.
#include "shell/grid_edit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "tests/support/fake_services.h"
#include "tests/support/focus.h"

namespace zorvak {
namespace {

using Events = std::vector<std::string>;

// The owning window's side of the editing: one grid, its text box and a
// picture list for the cells of one column.
class Owner {
 public:
  // Both editors are children of the container, not of the grid, so their geometry is in container
  // coordinates. The lambdas capture this and have no context object, so they stay connected as
  // long as the sending widgets live.
  Owner(QWidget& container, FlexGrid& grid) : grid_(grid) {
    txtEdit = new QLineEdit(&container);
    txtEdit->setObjectName("txtEdit");
    txtEdit->hide();
    cboView = new QComboBox(&container);
    // Four entries to start with, so a test that passes three names can see the fourth keep its
    // old text.
    cboView->addItems({"old 1", "old 2", "old 3", "old 4"});
    cboView->hide();
    // Recorded before the test of the box, so the event shows up even when there is nothing to
    // write. In the picture column the cell takes its text from the list, so the box is not
    // written there.
    QObject::connect(&grid, &FlexGrid::GotFocus, [this] {
      events.push_back("GotFocus");
      if (txtEdit->isVisible() && grid_.Col() != picture_col) commit_box();
    });
    // Row() and Col() still name the cell being left while this runs, which is why the text lands
    // in the old cell and not in the one moved to.
    QObject::connect(&grid, &FlexGrid::LeaveCell, [this] {
      events.push_back("LeaveCell");
      if (grid_.Col() == picture_col) {
        if (!cboView->isVisible()) return;
        grid_.Set_TextMatrix(grid_.Row(), grid_.Col(), from_qstring(cboView->currentText()));
        cboView->hide();
      } else if (txtEdit->isVisible()) {
        // Reached with a visible box only if no GotFocus came first. After a successful commit on
        // GotFocus the box is hidden and this branch does nothing, which keeps the write from
        // happening twice.
        commit_box();
      }
    });
    QObject::connect(&grid, &FlexGrid::Click, [this] { events.push_back("Click"); });
    QObject::connect(&grid, &FlexGrid::KeyPress,
                     [this](std::int16_t& KeyAscii) { Show_Edit_Box(grid_, *txtEdit, KeyAscii); });
    // A double click has no key code, so a blank stands in for one: code 32 opens the box on the
    // cell's own text. It needs a variable because the parameter is a non-const reference.
    QObject::connect(&grid, &FlexGrid::DblClick, [this] {
      std::int16_t blank = 32;
      Show_Edit_Box(grid_, *txtEdit, blank);
    });
    // The key is recorded before it is handled, so it stands ahead of the GotFocus, commit and
    // LeaveCell that the handling sets off.
    QObject::connect(EditorKeys::watch(*txtEdit), &EditorKeys::KeyDown,
                     [this](std::int16_t& KeyCode, std::int16_t& Shift) {
                       events.push_back("KeyDown " + std::to_string(KeyCode));
                       Edit_Box_KeyDown(grid_, *txtEdit, KeyCode, Shift);
                     });
    // The list shares the key handler of the text box but records no event, so tests on the list
    // check the grid instead.
    QObject::connect(
        EditorKeys::watch(*cboView), &EditorKeys::KeyDown,
        [this](std::int16_t& KeyCode, std::int16_t& Shift) { Edit_Box_KeyDown(grid_, *cboView, KeyCode, Shift); });
  }

  QLineEdit* txtEdit;
  QComboBox* cboView;
  // The value -1 matches no column, so the text box serves the whole grid until a test names a
  // picture column.
  int picture_col = -1;  // the column whose cells the list edits
  Events events;

 private:
  // Called from GotFocus and LeaveCell. The event is recorded before the text is checked, so
  // "commit" counts attempts, including refused ones.
  void commit_box() {
    events.push_back("commit");
    const std::optional<std::string> text = Edit_Box_Text(grid_, *txtEdit);
    // No value means the text was refused: the cell keeps its old content and the box stays open.
    // An empty string is a value and would be written.
    if (!text) return;
    grid_.Set_TextMatrix(grid_.Row(), grid_.Col(), *text);
    txtEdit->hide();
  }

  FlexGrid& grid_;
};

// A grid of 6 rows (one fixed) and 5 columns (one fixed) whose cell (r, c)
// reads "r.c", with its owner, in a window or in a dialog.
class GridEditTest : public ::testing::Test {
 protected:
  // Takes ownership of the container through container_. The default is a plain window; the dialog
  // tests pass their own widget. The grid gets its size before its texts, since the loop writes to
  // all 30 cells, for example "2.3" into row 2, column 3.
  explicit GridEditTest(QWidget* container = new QWidget) : container_(container) {
    container_->resize(520, 300);
    grid = new FlexGrid(container_.get());
    grid->setGeometry(20, 20, 420, 240);
    grid->Set_Rows(6);
    grid->Set_Cols(5);
    for (std::int32_t r = 0; r < 6; ++r)
      for (std::int32_t c = 0; c < 5; ++c) grid->Set_TextMatrix(r, c, std::to_string(r) + "." + std::to_string(c));
    grid->Set_RowHeight(0, 600);
    grid->Set_RowHeightMin(315);
    owner = std::make_unique<Owner>(*container_, *grid);
    // the_network() outlives a single test, so the option is saved here and put back in the
    // destructor; otherwise a case that sets it would change where Enter goes in later tests.
    saved_move_ = the_network().Opt_Move_Sel;
  }
  ~GridEditTest() override { the_network().Opt_Move_Sel = saved_move_; }

  // The focus checks need an active window, so this waits for activation. A failing ASSERT leaves
  // only this helper, and the calling test carries on.
  void show() {
    container_->show();
    container_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(container_.get()));
  }

  // Focus on the grid, cell (row, col) current, then the text box opened by
  // typing `typed` and `more` typed into it.
  void start_edit(std::int32_t row, std::int32_t col, const QString& more) {
    // The window must be shown first, or the focus cannot be taken. The key E reaches the owner's
    // KeyPress handler as "e" and opens the box, so a `more` of "42" leaves "e42" in it.
    grid->SetFocus();
    grid->Set_Row(row);
    grid->Set_Col(col);
    QTest::keyClick(grid, Qt::Key_E);
    QTest::keyClicks(owner->txtEdit, more);
    // Drops the events of opening the box, so a test compares only those that end the edit.
    owner->events.clear();
  }

  // The owner outlives the window, whose grid its handlers serve.
  std::unique_ptr<Owner> owner;
  // Declared after owner and so destroyed before it. Deleting the container also deletes the grid
  // and both editors, which are its Qt children.
  std::unique_ptr<QWidget> container_;
  FlexGrid* grid;

 private:
  std::int16_t saved_move_;
};

// ---- Opening the text box ---------------------------------------------------------------

struct OpenCase {
  // One key code handed to Show_Edit_Box, with the text and caret position expected in the box.
  // The cell under test reads "2.3", so a box opened on the cell's text has its caret at 3, the
  // end.
  const char* name;
  std::int16_t key;
  const char* text;  // UTF-8
  int caret;
};

class ShowEditBox : public GridEditTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ShowEditBox, APrintableKeyStartsANewTextAndAControlKeyTheCellsText) {
  const OpenCase& c = GetParam();
  show();
  grid->SetFocus();
  grid->Set_Row(2);
  grid->Set_Col(3);
  // A copy, because Show_Edit_Box takes the code by reference. The test checks below that it comes
  // back unchanged.
  std::int16_t key = c.key;
  Show_Edit_Box(*grid, *owner->txtEdit, key);
  EXPECT_EQ(owner->txtEdit->text(), QString::fromUtf8(c.text));
  EXPECT_EQ(owner->txtEdit->cursorPosition(), c.caret);
  EXPECT_TRUE(owner->txtEdit->isVisible());
  EXPECT_TRUE(testing::has_window_focus(owner->txtEdit));
  EXPECT_EQ(key, c.key);
  // cell_rect is relative to the grid while the box lies in the container, so the rectangle is
  // shifted by the grid's position, here (20, 20).
  const QRect cell = grid->cell_rect(2, 3).translated(grid->pos());
  EXPECT_EQ(owner->txtEdit->geometry(), cell) << "the box covers the cell exactly";
  EXPECT_EQ(grid->Row(), 2) << "opening moves nothing";
}

// Codes 32 and 33 sit on either side of the limit: the blank opens the cell's text, the
// exclamation mark starts a new one. Code 233 is a single Windows-1252 byte and must arrive as one
// character, so the caret is at 1.
INSTANTIATE_TEST_SUITE_P(Keys, ShowEditBox,
                         ::testing::Values(OpenCase{"Letter", 'x', "x", 1}, OpenCase{"Digit", '7', "7", 1},
                                           OpenCase{"Exclamation_mark", 33, "!", 1},
                                           OpenCase{"Windows1252_e_acute", 233, "\u00E9", 1},
                                           OpenCase{"Blank_of_a_double_click", 32, "2.3", 3},
                                           OpenCase{"Enter", 13, "2.3", 3}, OpenCase{"Backspace", 8, "2.3", 3},
                                           OpenCase{"Escape", 27, "2.3", 3}, OpenCase{"Nul", 0, "2.3", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridEditTest, DoubleClickOpensTheBoxOnTheCellsText) {
  show();
  grid->SetFocus();
  // The model leaves out the fixed row and column, so index (3, 1) is grid cell (4, 2), hence the
  // expected "4.2". visualRect gives viewport coordinates, which the mouse click also uses.
  const QPoint at = grid->visualRect(grid->model()->index(3, 1)).center();
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(owner->txtEdit->isVisible());
  EXPECT_EQ(owner->txtEdit->text(), "4.2");
}

// ---- Keys in the text box ---------------------------------------------------------------

struct MoveCase {
  const char* name;
  Qt::Key key;
  // 0 sends Enter to the next row, 1 to the next column, and 2 leaves it on the cell. Up and Down
  // ignore the option.
  std::int16_t move_option;
  std::int32_t row, col;            // where the edit starts
  std::int32_t then_row, then_col;  // current cell afterwards
};

class EditKeys : public GridEditTest, public ::testing::WithParamInterface<MoveCase> {};

// The handler gives the grid the focus while the old cell is still current, and the owner's
// GotFocus writes the text there. Only then does the cell move. Moving first would put the write
// into LeaveCell and change the order of events checked at the end.
TEST_P(EditKeys, EnterUpAndDownCommitThroughTheGridsFocusThenMoveWithoutWrapping) {
  const MoveCase& c = GetParam();
  the_network().Opt_Move_Sel = c.move_option;
  show();
  start_edit(c.row, c.col, "42");
  QTest::keyClick(owner->txtEdit, c.key);
  EXPECT_EQ(grid->TextMatrix(c.row, c.col), "e42");
  EXPECT_FALSE(owner->txtEdit->isVisible());
  EXPECT_TRUE(testing::has_window_focus(grid));
  EXPECT_EQ(grid->Row(), c.then_row);
  EXPECT_EQ(grid->Col(), c.then_col);
  // LeaveCell is expected only if the cell changes. Enter on row 5 with option 0 stays put, so its
  // list ends at "commit".
  const bool moved = c.then_row != c.row || c.then_col != c.col;
  Events expected{"KeyDown " + std::to_string(virtual_key_code(QKeyEvent(QEvent::KeyPress, c.key, {}))), "GotFocus",
                  "commit"};
  if (moved) expected.push_back("LeaveCell");
  EXPECT_EQ(owner->events, expected) << "written by the focus event, before the cell is left";
}

// With 6 rows and 5 columns, the last row is 5 and the last column 4. Row 0 is fixed, so Up stops
// at row 1. Key_Return is the main Enter key and Key_Enter the one on the keypad.
INSTANTIATE_TEST_SUITE_P(Keys, EditKeys,
                         ::testing::Values(MoveCase{"Enter_next_row", Qt::Key_Return, 0, 2, 2, 3, 2},
                                           MoveCase{"Enter_last_row_stays", Qt::Key_Return, 0, 5, 2, 5, 2},
                                           MoveCase{"Enter_next_column", Qt::Key_Enter, 1, 2, 2, 2, 3},
                                           MoveCase{"Enter_last_column_stays", Qt::Key_Return, 1, 2, 4, 2, 4},
                                           MoveCase{"Enter_other_option_stays", Qt::Key_Return, 2, 2, 2, 2, 2},
                                           MoveCase{"Up", Qt::Key_Up, 1, 3, 2, 2, 2},
                                           MoveCase{"Up_first_data_row_stays", Qt::Key_Up, 0, 1, 2, 1, 2},
                                           MoveCase{"Down_whatever_the_option", Qt::Key_Down, 1, 3, 2, 4, 2},
                                           MoveCase{"Down_last_row_stays", Qt::Key_Down, 0, 5, 1, 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The box must be hidden before the grid gets the focus: a box still visible at GotFocus would be
// written into the cell by the owner. The count of "commit" checks exactly this.
TEST_F(GridEditTest, EscapeWritesNothingAndGivesTheGridTheFocus) {
  show();
  start_edit(2, 2, "42");
  QTest::keyClick(owner->txtEdit, Qt::Key_Escape);
  EXPECT_EQ(grid->TextMatrix(2, 2), "2.2");
  EXPECT_FALSE(owner->txtEdit->isVisible());
  EXPECT_TRUE(testing::has_window_focus(grid));
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(std::count(owner->events.begin(), owner->events.end(), "commit"), 0);
}

TEST_F(GridEditTest, OtherKeysEditTheBoxAndMoveNothing) {
  show();
  start_edit(2, 2, "42");
  // From "e42" with the caret at the end, Left puts it between 4 and 2, and Backspace removes the
  // 4, leaving "e2". Tab adds nothing to the text and does not move the cell.
  QTest::keyClick(owner->txtEdit, Qt::Key_Left);
  QTest::keyClick(owner->txtEdit, Qt::Key_Backspace);
  QTest::keyClick(owner->txtEdit, Qt::Key_Tab);
  EXPECT_EQ(owner->txtEdit->text(), "e2");
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 2);
}

TEST_F(GridEditTest, AClickOnAnotherCellWritesTheEditIntoTheCellItLeaves) {
  show();
  start_edit(2, 2, "42");
  // Index (3, 0) is grid cell (4, 1), again because the model has no fixed row or column.
  const QPoint at = grid->visualRect(grid->model()->index(3, 0)).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(grid->TextMatrix(2, 2), "e42");
  EXPECT_EQ(grid->TextMatrix(4, 1), "4.1");
  // The press first gives the grid the focus, which writes "e42" while (2, 2) is current.
  // LeaveCell then finds the box hidden, so there is one commit, and Click comes last.
  EXPECT_EQ(owner->events, (Events{"GotFocus", "commit", "LeaveCell", "Click"}));
}

TEST_F(GridEditTest, LeavingTheGridKeepsTheEditOpenUntilTheGridHasTheFocusAgain) {
  auto* button = new QPushButton("Other", container_.get());
  button->setGeometry(450, 20, 60, 24);
  show();
  start_edit(2, 2, "42");
  // The focus goes from the box to the button and the grid gets none, so no GotFocus fires and
  // nothing is written yet.
  button->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(owner->txtEdit->isVisible());
  EXPECT_EQ(grid->TextMatrix(2, 2), "2.2");
  grid->SetFocus();
  EXPECT_EQ(grid->TextMatrix(2, 2), "e42");
}

TEST_F(GridEditTest, CtrlVInAnOpenBoxPastesIntoTheBoxNotTheGrid) {
  int grid_pastes = 0;
  // A window-wide paste shortcut on the container competes for the same key. A focused QLineEdit
  // claims Ctrl+V for itself before shortcuts are matched, so the counter must stay at 0.
  auto* paste = new QAction(container_.get());
  paste->setShortcut(QKeySequence::Paste);
  container_->addAction(paste);
  QObject::connect(paste, &QAction::triggered, [&grid_pastes] { ++grid_pastes; });
  show();
  // Nothing more is typed, so the box holds "e" from the opening key and the pasted "77" makes
  // "e77".
  start_edit(2, 2, "");
  QGuiApplication::clipboard()->setText("77");
  QTest::keyClick(owner->txtEdit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(owner->txtEdit->text(), "e77");
  EXPECT_EQ(grid_pastes, 0);
  EXPECT_EQ(grid->TextMatrix(2, 2), "2.2");
}

// ---- Text the code page lacks ---------------------------------------------------------------

// How the user ends an edit: Enter, Up or Down in the box, or a click on cell (4, 3).
struct EndCase {
  const char* name;
  Qt::Key key;  // Qt::Key_unknown: the click
  std::int32_t then_row, then_col;
};

// GoogleTest uses this to print a case by its name in its messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const EndCase& c) { return os << c.name; }

class RefusedEdits : public GridEditTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  // Ends the edit in the way the case names, and is called twice: once with a text that is refused
  // and once with it put right. Model index (3, 2) is grid cell (4, 3).
  void end_edit() {
    if (GetParam().key == Qt::Key_unknown) {
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(3, 2)).center());
    } else {
      QTest::keyClick(owner->txtEdit, GetParam().key);
    }
    // Lets work posted by the key or click run, so the checks see the final focus and visibility.
    QCoreApplication::processEvents();
  }

  testing::TestServices services;
};

TEST_P(RefusedEdits, AreNotStoredAsQuestionMarksButKeepTheBoxOpenWithTheTypedText) {
  show();
  start_edit(2, 2, "");
  owner->txtEdit->insert(QString::fromUtf8("\u0416x"));  // "eЖx"
  // Set before the edit ends, because the message comes up during end_edit. The last string is the
  // detail naming the refused character and its code point.
  services.boxes.expect(
      {"The typed text holds a character that the data cannot keep.\r"
       "Replace it, or press Esc to leave the cell as it was.",
       "ZORVAK for Windows", MsgButtons::OkOnly, MsgIcon::Exclamation, MsgDefault::First, true, "\"\u0416\" (U+0416)"});
  end_edit();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(grid->TextMatrix(2, 2), "2.2");
  EXPECT_TRUE(owner->txtEdit->isVisible());
  EXPECT_EQ(owner->txtEdit->text(), QString::fromUtf8("e\u0416x"));
  EXPECT_TRUE(testing::has_window_focus(owner->txtEdit));
  EXPECT_EQ(owner->txtEdit->geometry(), grid->cell_rect(2, 2).translated(grid->pos())) << "still over its cell";
  EXPECT_EQ(grid->Row(), 2) << "nothing moved";
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_TRUE(grid->isEnabled());

  // Put right, the same way of ending writes the cell it was typed for.
  owner->txtEdit->setText(QString::fromUtf8("e\u00E9x"));
  end_edit();
  // The box holds Unicode, the grid Windows-1252 bytes, so é is stored as the single byte E9. The
  // letter x is not a hex digit, so it ends the escape.
  EXPECT_EQ(grid->TextMatrix(2, 2), "e\xE9x");
  EXPECT_FALSE(owner->txtEdit->isVisible());
  EXPECT_EQ(grid->Row(), GetParam().then_row);
  EXPECT_EQ(grid->Col(), GetParam().then_col);
}

// Each edit starts at (2, 2). The test does not set Opt_Move_Sel, so Enter's row 3 relies on the
// option being 0 on entry; with 1 the cell would become (2, 3).
INSTANTIATE_TEST_SUITE_P(Ends, RefusedEdits,
                         ::testing::Values(EndCase{"Enter", Qt::Key_Return, 3, 2}, EndCase{"Up", Qt::Key_Up, 1, 2},
                                           EndCase{"Down", Qt::Key_Down, 3, 2},
                                           EndCase{"Click", Qt::Key_unknown, 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridEditTest, ACharacterTheCodePageLacksTypedOnTheGridOpensTheBoxWithIt) {
  testing::TestServices services;
  show();
  grid->SetFocus();
  grid->Set_Row(1);
  grid->Set_Col(1);
  // Built by hand so that its text can be a letter with no Windows-1252 code.
  QKeyEvent zhe(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u0416"));
  QApplication::sendEvent(grid, &zhe);
  EXPECT_EQ(owner->txtEdit->text(), QString::fromUtf8("\u0416"));
  EXPECT_EQ(owner->txtEdit->cursorPosition(), 1);
  // The message is expected only now: opening the box with the letter is allowed, and the refusal
  // comes when Enter tries to store it.
  services.boxes.expect_text_containing("cannot keep");
  QTest::keyClick(owner->txtEdit, Qt::Key_Return);
  EXPECT_EQ(grid->TextMatrix(1, 1), "1.1");
  EXPECT_TRUE(owner->txtEdit->isVisible());
  QTest::keyClick(owner->txtEdit, Qt::Key_Escape);
  EXPECT_EQ(grid->TextMatrix(1, 1), "1.1");
}

// ---- The drop-down list ----------------------------------------------------------------------

TEST_F(GridEditTest, TheListTakesTheNamesInPlaceOverTheCell) {
  show();
  grid->SetFocus();
  grid->Set_Row(3);
  grid->Set_Col(4);
  // Chosen before the list is opened, so the test can tell that replacing the texts does not reset
  // the selection.
  owner->cboView->setCurrentIndex(1);
  std::int16_t count = 3;
  // The first three entries are overwritten where they stand and the fourth remains. An empty name
  // takes its place like the others; skipping it would shift "c.jpg" to index 1.
  Show_Edit_List(*grid, *owner->cboView, {"a.bmp", "", "c.jpg"}, count);
  EXPECT_EQ(owner->cboView->count(), 4) << "not emptied first";
  EXPECT_EQ(owner->cboView->itemText(0), "a.bmp");
  EXPECT_EQ(owner->cboView->itemText(1), "");
  EXPECT_EQ(owner->cboView->itemText(2), "c.jpg");
  EXPECT_EQ(owner->cboView->itemText(3), "old 4") << "entries beyond count keep their texts";
  EXPECT_EQ(owner->cboView->currentIndex(), 1) << "the selection is left as it was";
  const QRect cell = grid->cell_rect(3, 4).translated(grid->pos());
  EXPECT_EQ(owner->cboView->pos(), cell.topLeft());
  // Position and width are compared, but not the height.
  EXPECT_EQ(owner->cboView->width(), cell.width());
  EXPECT_TRUE(testing::has_window_focus(owner->cboView));

  // Five names for a list of four entries: the names go into existing entries and none are added,
  // so the call throws.
  std::int16_t too_many = 5;
  EXPECT_THROW(Show_Edit_List(*grid, *owner->cboView, {"1", "2", "3", "4", "5"}, too_many), RuntimeError);
}

TEST_F(GridEditTest, UpAndDownInTheListMoveTheCellAndTheLeftCellTakesTheEntry) {
  // Makes the owner's GotFocus leave the text box alone and its LeaveCell write the list's entry
  // instead.
  owner->picture_col = 4;
  show();
  grid->SetFocus();
  grid->Set_Row(3);
  grid->Set_Col(4);
  owner->cboView->setCurrentIndex(2);
  std::int16_t count = 3;
  Show_Edit_List(*grid, *owner->cboView, {"a.bmp", "b.bmp", "c.jpg"}, count);
  // The handler moves the grid from row 3 to row 4. LeaveCell runs while row 3 is current, writes
  // "c.jpg" there and hides the list.
  QTest::keyClick(owner->cboView, Qt::Key_Down);
  // A combo box left to itself would step to index 3 on Down, and the cell would then take "old
  // 4". The key must therefore be used up before the list acts on it.
  EXPECT_EQ(owner->cboView->currentIndex(), 2) << "the key does not change the entry";
  EXPECT_EQ(grid->Row(), 4);
  EXPECT_EQ(grid->TextMatrix(3, 4), "c.jpg");
  EXPECT_FALSE(owner->cboView->isVisible());
}

// ---- In a dialog ------------------------------------------------------------------------------

// A dialog with a default OK button and a Cancel button; Esc cancels it, also
// while an editor is open.
class Dialog : public QDialog {
 public:
  Dialog() {
    ok = new QPushButton("OK", this);
    ok->setGeometry(450, 20, 60, 24);
    // Enter presses this button if the key gets as far as the dialog, which is what the tests on
    // Enter rule out.
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setGeometry(450, 60, 60, 24);
    QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }
  // QDialog calls this on Esc and the Cancel button is connected to it, so the counter covers both
  // ways of cancelling.
  void reject() override {
    ++cancels;
    QDialog::reject();
  }
  QPushButton* ok;
  int cancels = 0;
};

class GridEditInDialog : public GridEditTest {
 protected:
  GridEditInDialog() : GridEditTest(new Dialog) {}
  // The cast holds because the constructor passes a Dialog to the base fixture.
  Dialog& dialog() { return static_cast<Dialog&>(*container_); }
};

TEST_F(GridEditInDialog, EnterInTheBoxCommitsAndMovesWithoutClosingTheDialog) {
  the_network().Opt_Move_Sel = 0;
  show();
  start_edit(2, 2, "42");
  QTest::keyClick(owner->txtEdit, Qt::Key_Return);
  EXPECT_TRUE(dialog().isVisible());
  // Rejected is also the value a dialog starts with, so this shows that it was not accepted, while
  // the visibility and the counter show that it was not cancelled.
  EXPECT_EQ(dialog().result(), QDialog::Rejected) << "never accepted";
  EXPECT_EQ(dialog().cancels, 0);
  EXPECT_EQ(grid->TextMatrix(2, 2), "e42");
  EXPECT_EQ(grid->Row(), 3);
}

// No cell is set, so the grid's starting cell (1, 1) is used. Enter arrives as code 13, which
// opens the box on the cell's text, and it must not go on to the OK button.
TEST_F(GridEditInDialog, EnterOnTheGridOpensTheBoxWithoutClosingTheDialog) {
  show();
  grid->SetFocus();
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_TRUE(dialog().isVisible());
  EXPECT_TRUE(owner->txtEdit->isVisible());
  EXPECT_EQ(owner->txtEdit->text(), "1.1");
}

// The box does not keep Esc to itself: one key press drops the edit and also cancels the dialog,
// exactly once.
TEST_F(GridEditInDialog, EscapeInTheBoxAbandonsTheEditAndGoesOnToTheDialogsCancel) {
  show();
  start_edit(2, 2, "42");
  QTest::keyClick(owner->txtEdit, Qt::Key_Escape);
  EXPECT_EQ(grid->TextMatrix(2, 2), "2.2");
  EXPECT_FALSE(owner->txtEdit->isVisible());
  EXPECT_EQ(dialog().cancels, 1);
  EXPECT_FALSE(dialog().isVisible());
}

// ---- A look at it ------------------------------------------------------------------------------

// With ZORVAK_SCREENSHOT_DIR set, saves pictures of a data grid with a
// selected block (grid-selection.png) and with the editor open over the
// block's anchor (grid-editor.png), for a person to look at.
TEST_F(GridEditTest, PictureOfAnOpenEditor) {
  grid->Set_TextMatrix(0, 0, std::string("Nodal\r No."));
  grid->Set_TextMatrix(0, 1, std::string("Elevation\r(m)"));
  grid->Set_TextMatrix(0, 2, std::string("Area\r(m\xB2)"));
  // The literal is split because C is a hex digit: written in one piece, the escape would run on
  // as B0C instead of ending at the degree sign's byte B0.
  grid->Set_TextMatrix(0, 3,
                       std::string("Temp.\r(\xB0"
                                   "C)"));
  grid->Set_TextMatrix(0, 4, std::string("Picture\rFile Name"));
  grid->Set_ForeColor(Qt::blue);
  grid->Set_BackColorFixed(QColor(224, 224, 224));
  for (std::int32_t c = 0; c < 5; ++c) {
    grid->Set_ColAlignment(c, FlexGrid::AlignLeftCenter);
    grid->Set_FixedAlignment(c, FlexGrid::AlignLeftCenter);
    grid->Set_ColWidth(c, c == 0 ? 750 : 1100);
  }
  show();
  grid->SetFocus();
  grid->Set_Row(2);
  grid->Set_Col(2);
  // The current cell (2, 2) is the anchor and is set first. These two calls then stretch the block
  // to (4, 3).
  grid->Set_RowSel(4);
  grid->Set_ColSel(3);
  const QByteArray dir = qgetenv("ZORVAK_SCREENSHOT_DIR");
  // Queued events run first so that the picture shows the latest state. The grab is checked even
  // when no directory is set; only the saving is skipped.
  auto save = [&](const char* name) {
    QCoreApplication::processEvents();
    const QPixmap picture = container_->grab();
    ASSERT_FALSE(picture.isNull());
    if (!dir.isEmpty()) {
      EXPECT_TRUE(picture.save(QDir(QString::fromLocal8Bit(dir)).filePath(name)));
    }
  };
  save("grid-selection.png");
  // The digit starts a new text, so with the keys typed next the box reads "125.5" in the picture.
  std::int16_t key = '1';
  Show_Edit_Box(*grid, *owner->txtEdit, key);
  QTest::keyClicks(owner->txtEdit, "25.5");
  save("grid-editor.png");
}

}  // namespace
}  // namespace zorvak
