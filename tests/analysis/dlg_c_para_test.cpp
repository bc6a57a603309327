// The calculation-parameter dialog: what opening shows, the commits of the
// intake-air rows, OK's check that stores all or nothing and only what the
// data file keeps, Cancel, the month list, Print and Option > Font.
#include "analysis/dlg_c_para.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "analysis/dlg_graph.h"
#include "engine/result_panels.h"
#include "model/conversions/number_format.h"
#include "model/init_data.h"
#include "platform/core/services.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/printing/close_during_print.h"
#include "tests/shell/recording_data_printing.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/focus.h"
#include "tests/support/modal.h"
#include "tests/support/save_and_open.h"

namespace zorvak {
namespace {

using testing::process_events;

// Every value the dialog may store, and the month.
using Stored = std::array<double, 13>;

// The order matters, because tests pick values out by position: 0 to 10 follow the grid's rows of
// the same number, 11 is Month_Index and 12 is Month_Select. Widening a float to double is exact,
// so two snapshots compare equal just when no value moved.
Stored stored(const Network& n) {
  return {n.Flow_Tolerance,     n.Accel_Coeff,         n.Intake_Temp,         n.Temp_Diff,    n.Intake_Hum,
          n.Intake_WBT,         n.Rock_Temp_Datum,     n.Rock_Temp_Grad,      n.Rock_Conduct, n.Rock_Diffus,
          double(n.Datum_Elev), double(n.Month_Index), double(n.Month_Select)};
}

// The point of a value cell on the grid's viewport.
QPoint value_cell(const FlexGrid& grid, std::int32_t row) {
  // The model's column 0 is the value column, which TextMatrix counts as column 1; visualRect
  // answers in viewport coordinates, which is why the click goes to the viewport and not to the
  // grid.
  return grid.visualRect(grid.model()->index(row, 0)).center();
}

// Starts each test on the sample network and drives the dialog with real key and mouse events. The
// helpers for typing, clicking and reading cells use the dialog pointer, so open() has to come
// first.
class ParaDialog : public testing::ShellTest {
 protected:
  // The sample values are in place before the dialog exists. A test that needs other values sets
  // them between this and open().
  ParaDialog() { Init_Data(the_network()); }

  // May be called again after a close: instance() then gives a new dialog, or the same one if it
  // was only loaded hidden, and the pointer follows it.
  DlgCPara& open() {
    shown_main_window();
    dialog = &DlgCPara::instance();
    dialog->show();
    // A click at a button's middle lands only once the window is mapped at
    // its laid-out size.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    activate();
    dialog->grdPara->SetFocus();
    process_events();
    return *dialog;
  }

  // The dialog takes the keyboard (the main window shown just before may
  // take it back when the display reports its own activation late).
  void activate() {
    // Pending activation events are handled before the check; otherwise a late one for the main
    // window could take the keyboard away after the dialog looked active.
    process_events();
    if (QApplication::activeWindow() == dialog) return;
    EXPECT_TRUE(testing::activate_and_wait(dialog));
  }

  std::string cell(std::int32_t row) const { return dialog->grdPara->TextMatrix(row, 1); }

  // Types text into the cell of a row; the text box stays open.
  void type(std::int32_t row, const std::string& text) {
    activate();
    FlexGrid& grid = *dialog->grdPara;
    grid.SetFocus();
    grid.Set_Row(row);
    // The first character goes to the grid, which opens the text box over the cell, and the rest
    // goes to the text box: for "30" the grid gets 3 and the box gets 0. The text must not be
    // empty, since substr(1) would throw; with one character the second call types nothing.
    QTest::keyClicks(&grid, QString::fromStdString(text.substr(0, 1)));
    ASSERT_TRUE(dialog->txtEdit->isVisible());
    QTest::keyClicks(dialog->txtEdit, QString::fromStdString(text.substr(1)));
  }

  // Types text into the cell of a row and ends with Enter.
  void enter(std::int32_t row, const std::string& text) {
    type(row, text);
    QTest::keyClick(dialog->txtEdit, Qt::Key_Return);
    process_events();
  }

  // Events are not processed afterwards, and tests rely on that: a dialog closed by OK is hidden
  // but not yet freed, so its cells can still be read. After process_events the pointer may be
  // null.
  void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  void click_month_cell() {
    activate();
    FlexGrid& grid = *dialog->grdPara;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, value_cell(grid, 11));
    process_events();
  }

  // Has to be called before the key or click that raises the message, because the scripted box
  // answers while that action is still running.
  void expect_range(const std::string& text) { services.boxes.expect_text_containing(text); }

  // Turns null by itself when the dialog is deleted, which lets tests tell a dialog that is merely
  // hidden from one that was released.
  QPointer<DlgCPara> dialog;
};

TEST_F(ParaDialog, OpeningShowsTheTitlesAndTheStoredValues) {
  open();
  EXPECT_EQ(dialog->windowTitle(), "Analysis Parameter");
  const FlexGrid& grid = *dialog->grdPara;
  // The octal escapes are single bytes, 0xB3 and 0xB2, the superscript three and two of Latin-1;
  // the grid's text is compared in that form, not as UTF-8.
  EXPECT_EQ(grid.TextMatrix(0, 0), "Allowable  Flow Tolerance     (m\263/min)");
  EXPECT_EQ(grid.TextMatrix(9, 0), "Rock Temp Diffusivity       (m\262/h)");
  EXPECT_EQ(grid.TextMatrix(10, 0), "Datum Elevation               (m)");
  const std::array<std::string, 12> shown = {"0.1",  "1.4",  "9.0", "26.60", "60.0", "5.6",
                                             "17.0", "0.03", "3.0", "0.006", "0.0",  "mid Autumn"};
  for (std::int32_t row = 0; row < 12; ++row) EXPECT_EQ(cell(row), shown[static_cast<std::size_t>(row)]) << row;
  // Opening starts the month choice from the stored month. Month_Select holds the choice while the
  // dialog is open, and Month_Index changes on OK.
  EXPECT_EQ(the_network().Month_Select, the_network().Month_Index);
  EXPECT_FALSE(dialog->txtEdit->isVisible());
  EXPECT_FALSE(dialog->lstSeason->isVisible());
}

// The dialog takes the intake pressure by the engine's rule, at opening and
// in every commit, so it shows the wet bulb of the temperature panel.
class IntakeElevation : public ParaDialog, public ::testing::WithParamInterface<int> {};

// Node 1 is made the only intake, so its elevation decides the pressure. The expected text comes
// from the engine before the dialog opens. Entering 60, the humidity already stored, forces a
// commit that must leave the wet bulb as it was.
TEST_P(IntakeElevation, TheWetBulbIsTheEnginesAtOpeningAndAfterACommit) {
  Network& net = the_network();
  net.NIntake = 1;
  net.Intake_Node(1) = 1;
  net.Node_Elev(1) = static_cast<std::int16_t>(GetParam());
  const std::string engine = format_number(intake_air(net).wet_bulb, "##0.0");
  open();
  EXPECT_EQ(cell(5), engine);
  if (GetParam() <= 0) {
    EXPECT_EQ(cell(5), "5.6");
  }
  enter(4, "60");
  EXPECT_EQ(cell(5), engine);
}

// At -300 and at 0 the wet bulb must read 5.6 alike, so an intake below zero elevation shows no
// difference from one at zero; 1500 is compared with the engine's figure alone.
INSTANTIATE_TEST_SUITE_P(Para, IntakeElevation, ::testing::Values(-300, 0, 1500));

TEST_F(ParaDialog, TheWetBulbGivesTheHumidityAndOkStoresTheWetBulbOfTheStoredHumidity) {
  open();
  const Stored opened = stored(the_network());
  enter(5, "5.6");
  // The humidity comes back as 59.9 and not the stored 60.0, because the 5.6 typed is itself a
  // rounded wet bulb.
  EXPECT_EQ(cell(4), "59.9");
  enter(5, "7.0");
  EXPECT_EQ(cell(4), "75.9");
  EXPECT_EQ(stored(the_network()), opened) << "a commit stores nothing";

  click(dialog->cmdOK);
  const Network& net = the_network();
  EXPECT_FLOAT_EQ(net.Intake_Hum, 75.9f);
  // OK works the wet bulb out again from the humidity it stores: 7.0 typed gives 75.9, and 75.9
  // gives about 7.0015. The stored pair therefore agrees, while the cell still reads 7.0.
  EXPECT_NEAR(net.Intake_WBT, 7.0015, 0.0005);
  ASSERT_FALSE(dialog.isNull());
  EXPECT_EQ(cell(5), "7.0");
  EXPECT_FALSE(dialog->isVisible());
}

// A number out of range is replaced by the stored value, and the linked cell stays as it was. Text
// that is not a number, such as "wet", gets a message too but remains in the cell.
TEST_F(ParaDialog, ACommitOutOfRangeShowsTheStoredValueAgain) {
  open();
  expect_range(" The value should be from -20  to   45 .");
  enter(2, "50");
  EXPECT_EQ(cell(2), "9.0");
  EXPECT_EQ(cell(5), "5.6");

  expect_range(" The value should be from  0  to   9 .");
  enter(5, "9.5");
  EXPECT_EQ(cell(5), "5.6");
  EXPECT_EQ(cell(4), "60.0");

  services.boxes.expect_text_containing("Please input numeric data.");
  enter(4, "wet");
  EXPECT_EQ(cell(4), "wet");
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

TEST_F(ParaDialog, AFailedOkStoresNothingAndRestoresTheFailingCell) {
  // Differs from the sample's 1.4, so the 1.0 expected after the refusal can only come from the
  // stored value.
  the_network().Accel_Coeff = 1.0f;
  open();
  const Stored opened = stored(the_network());
  enter(0, "5");
  enter(2, "20");
  click_month_cell();
  dialog->lstSeason->setCurrentIndex(3);
  // setCurrentIndex does not emit activated, which QComboBox keeps for a user's choice, so the
  // test emits it to make the dialog take the month.
  emit dialog->lstSeason->activated(3);
  process_events();
  // Row 1 raises no message at Enter; its range is checked by OK. Row 0 holds an acceptable 5 by
  // then, so storing row by row would leave the network half changed.
  enter(1, "2");

  expect_range(" The value should be from  .4  to   1.5 .");
  click(dialog->cmdOK);
  EXPECT_EQ(cell(1), "1.0");
  EXPECT_TRUE(dialog->isVisible());
  Stored now = stored(the_network());
  EXPECT_EQ(now[12], 3.0) << "the month chosen stays chosen";
  // The month choice is the one value allowed to differ after a failed OK, so it is set back
  // before the whole snapshots are compared. Cancel must then undo it in the network as well.
  now[12] = opened[12];
  EXPECT_EQ(now, opened);

  click(dialog->cmdCancel);
  EXPECT_EQ(stored(the_network()), opened);
}

struct ElevationCase {
  const char* typed;
  bool accepted;
  std::int16_t stored;
};

class DatumElevation : public ParaDialog, public ::testing::WithParamInterface<ElevationCase> {};

// Rounding comes before the range check, and halves go to the even number: 2000.5 becomes 2000 and
// passes, 1999.5 also becomes 2000, and 2001 is refused. 40000 exceeds what the 16-bit field can
// hold and 1E300 any integer type, so both must be refused before conversion.
TEST_P(DatumElevation, IsTakenAsAWholeNumberWithinTwoThousand) {
  const ElevationCase c = GetParam();
  open();
  enter(10, c.typed);
  if (!c.accepted) expect_range(" The value should be from -2000  to   2000 .");
  click(dialog->cmdOK);
  EXPECT_EQ(the_network().Datum_Elev, c.stored);
  ASSERT_FALSE(dialog.isNull());
  EXPECT_EQ(dialog->isVisible(), !c.accepted);
  if (!c.accepted) {
    EXPECT_EQ(cell(10), "0.0");
  }
}

INSTANTIATE_TEST_SUITE_P(Para, DatumElevation,
                         ::testing::Values(ElevationCase{"2000.4", true, 2000}, ElevationCase{"2000.5", true, 2000},
                                           ElevationCase{"-2000.5", true, -2000}, ElevationCase{"1999.5", true, 2000},
                                           ElevationCase{"2001", false, 0}, ElevationCase{"40000", false, 0},
                                           ElevationCase{"1E300", false, 0}));

// The text is typed without Enter, so OK must commit it first. A good value is stored and the
// dialog closes; a value refused by its row's commit also stops OK, and nothing is stored.
TEST_F(ParaDialog, OkCommitsAnEditorLeftOpenWithItsRowsCheck) {
  open();
  type(3, "30");
  click(dialog->cmdOK);
  EXPECT_FLOAT_EQ(the_network().Temp_Diff, 30.0f);
  process_events();
  EXPECT_TRUE(dialog.isNull()) << "closed and released";

  open();
  const Stored opened = stored(the_network());
  type(2, "50");
  expect_range(" The value should be from -20  to   45 .");
  click(dialog->cmdOK);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(cell(2), "9.0");
  EXPECT_EQ(stored(the_network()), opened);
}

TEST_F(ParaDialog, TheMonthListOpensAtTheMonthChosen) {
  open();
  click_month_cell();
  ASSERT_TRUE(dialog->lstSeason->isVisible());
  dialog->lstSeason->setCurrentIndex(3);
  emit dialog->lstSeason->activated(3);
  process_events();
  EXPECT_FALSE(dialog->lstSeason->isVisible());
  EXPECT_EQ(cell(11), the_network().Season_Name(3));
  EXPECT_EQ(the_network().Month_Select, 3);
  // Choosing changes Month_Select at once but leaves Month_Index at 10 until OK. The list must
  // reopen at the choice, 3, not at the stored month.
  EXPECT_EQ(the_network().Month_Index, 10);

  click_month_cell();
  EXPECT_TRUE(dialog->lstSeason->isVisible());
  EXPECT_EQ(dialog->lstSeason->currentIndex(), 3);
  EXPECT_EQ(the_network().Month_Select, 3);
  EXPECT_EQ(cell(11), the_network().Season_Name(3));

  click(dialog->cmdOK);
  EXPECT_EQ(the_network().Month_Index, 3);
}

// Esc in the text box cancels the whole dialog, not just the edit, and the month choice goes back
// with it.
TEST_F(ParaDialog, EscWithAnEditorOpenCancelsAndTakesTheMonthBack) {
  open();
  const Stored opened = stored(the_network());
  click_month_cell();
  dialog->lstSeason->setCurrentIndex(5);
  emit dialog->lstSeason->activated(5);
  process_events();
  type(0, "7");
  QTest::keyClick(dialog->txtEdit, Qt::Key_Escape);
  process_events();
  // The null test stands first because processing events may already have freed the dialog.
  EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
  EXPECT_EQ(stored(the_network()), opened);
}

// What the data file keeps of a parameter typed and committed, then OK: a
// value its field would keep as 0 though it is not 0 is refused like a value
// out of range, with a message naming the row's item, and the cell shows the
// stored value again; any other value is stored, and shown, as the file
// keeps it, so that File > Save As and Open give back exactly what OK stored.
struct KeptCase {
  std::int32_t row;
  const char* typed;
  const char* refused_item;  // the item of the refusal, or null when accepted
  float stored;              // after OK, and after Save As and Open
  const char* shown;         // the cell after the commit and OK
};

// GoogleTest finds this by argument-dependent lookup and uses it to name a failing case; without
// it the struct would be printed as raw bytes.
void PrintTo(const KeptCase& c, std::ostream* os) { *os << "row " << c.row << " \"" << c.typed << "\""; }

// Indexed by grid row, so the order must follow rows 0 to 9. Row 10, the datum elevation, is a
// 16-bit integer and cannot be in this table of float members.
float Network::*const kRowValue[10] = {
    &Network::Flow_Tolerance, &Network::Accel_Coeff, &Network::Intake_Temp,     &Network::Temp_Diff,
    &Network::Intake_Hum,     &Network::Intake_WBT,  &Network::Rock_Temp_Datum, &Network::Rock_Temp_Grad,
    &Network::Rock_Conduct,   &Network::Rock_Diffus,
};

// Comparing bits is stricter than comparing floats, where 0 and -0 count as equal.
std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

class KeptParameter : public ParaDialog, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptParameter, IsRefusedNamingItsRowOrStoredAsSaveAndOpenGiveItBack) {
  const KeptCase c = GetParam();
  folder.write("zorvak-def.cmt", testing::read_bytes(ZORVAK_DEFAULT_TEMPLATE));
  open();
  float Network::*const value = kRowValue[c.row];
  testing::CollectingMessageBox boxes;
  {
    // Within this block messages are collected instead of matched against expectations, so one
    // test body serves refused and accepted cases. The box object is declared outside and outlives
    // the scope.
    const ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
    enter(c.row, c.typed);
    click(dialog->cmdOK);
  }
  ASSERT_FALSE(dialog.isNull());
  EXPECT_EQ(cell(c.row), c.shown);
  if (c.refused_item != nullptr) {
    ASSERT_EQ(boxes.texts().size(), 1u);
    const std::string& message = boxes.texts().front();
    EXPECT_NE(message.find(std::string(c.refused_item) + " in Parameter Folder"), std::string::npos) << message;
    EXPECT_NE(message.find("would keep this value as 0."), std::string::npos) << message;
  } else {
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{});
  }
  // A refusal by the commit of its row leaves OK the stored value to store.
  const bool committed = c.row == 2 || c.row == 4;
  // Two ways to be refused: "0.004" in row 3 is caught by OK, which keeps the dialog open, while
  // "-0.004" in row 2 is caught at Enter, so OK finds the stored 9.0 and closes.
  EXPECT_EQ(dialog->isVisible(), c.refused_item != nullptr && !committed);
  Network& net = the_network();
  EXPECT_EQ(bits(net.*value), bits(c.stored));
  const std::unique_ptr<Network> opened = testing::saved_and_opened(net, folder);
  EXPECT_EQ(bits((*opened).*value), bits(net.*value));
}

// The cases follow the precision kept for each row. Row 3 keeps two decimals, so 0.004 would
// become 0 and is refused, while 12.345 becomes 12.35. Row 4 keeps one, so 55.55 becomes 55.6. Row
// 7 keeps three, so 0.0305 becomes 0.031.
INSTANTIATE_TEST_SUITE_P(Para, KeptParameter,
                         ::testing::Values(KeptCase{3, "0.004", "'Annual Max. Temp. Diff.' Column", 26.6f, "26.60"},
                                           KeptCase{4, "0.04", "'Annual Ave. Intake Hum.' Column", 60.0f, "60.0"},
                                           KeptCase{7, "0.0004", "'Rock Temp Gradient' Column", 0.03f, "0.03"},
                                           KeptCase{2, "-0.004", "'Annual Ave. Intake Temp.' Column", 9.0f, "9.0"},
                                           KeptCase{6, "0.001", "'Rock Temp at Datum L.' Column", 17.0f, "17.0"},
                                           KeptCase{2, "20.456", nullptr, 20.46f, "20.46"},
                                           KeptCase{4, "55.55", nullptr, 55.6f, "55.6"},
                                           KeptCase{3, "12.345", nullptr, 12.35f, "12.35"},
                                           KeptCase{0, "0.00123456789", nullptr, 0.0012346f, "0.0012346"},
                                           KeptCase{1, "1.455", nullptr, 1.46f, "1.46"},
                                           KeptCase{7, "0.0305", nullptr, 0.031f, "0.031"},
                                           KeptCase{8, "2.345", nullptr, 2.35f, "2.35"},
                                           KeptCase{9, "0.000355", nullptr, 0.00036f, "0.00036"}));

// A value shown with fewer decimals than the data file keeps is stored again
// as it is by an OK that did not touch it: opening the dialog to choose a
// month does not round the flow tolerance or the diffusivity.
TEST_F(ParaDialog, OkKeepsAValueShownWithFewerDecimalsThanStored) {
  Network& net = the_network();
  net.Flow_Tolerance = 0.0015f;
  net.Rock_Diffus = 0.00035f;
  open();
  EXPECT_EQ(cell(0), "0.002");
  EXPECT_EQ(cell(9), "0.0004");
  click(dialog->cmdOK);
  // Reading the cell's text back would store 0.002 here, so OK has to tell an untouched row from
  // an edited one.
  EXPECT_EQ(net.Flow_Tolerance, 0.0015f);
  EXPECT_EQ(net.Rock_Diffus, 0.00035f);
}

struct PreviewCase {
  const char* button;
  const char* caption;
};

class ParaPreview : public ParaDialog, public ::testing::WithParamInterface<PreviewCase> {};

// The chart is drawn from the network, so the grid's uncommitted values must be there while it is
// shown and gone once it closes. The snapshot taken after typing still holds the old values, since
// commits store nothing.
TEST_P(ParaPreview, DrawsFromTheGridAndLeavesTheStoredValues) {
  open();
  enter(2, "20");
  enter(3, "12");
  enter(6, "30");
  enter(7, "0.02");
  enter(10, "-400");
  const Stored opened = stored(the_network());
  Stored while_shown{};
  std::string caption;
  // Installed before the click, because the click does not return until the modal chart has been
  // closed, which this callback does.
  testing::when_modal_shown([&](QWidget* modal) {
    while_shown = stored(the_network());
    caption = modal->windowTitle().toStdString();
    ASSERT_NE(DlgGraph::loaded(), nullptr);
    DlgGraph::loaded()->cmdClose_Click();
  });
  click(dialog->findChild<QPushButton*>(GetParam().button));
  process_events();
  EXPECT_EQ(caption, GetParam().caption);
  // The positions are those of stored(): 6, 7 and 10 are the rock temperature, its gradient and
  // the datum elevation; 2 and 3 are the intake temperature and its yearly difference.
  if (std::string(GetParam().button) == "Com_GrdTemp") {
    EXPECT_EQ(while_shown[6], 30.0);
    EXPECT_FLOAT_EQ(static_cast<float>(while_shown[7]), 0.02f);
    EXPECT_EQ(while_shown[10], -400.0) << "the datum elevation of the grid";
  } else {
    EXPECT_EQ(while_shown[2], 20.0);
    EXPECT_EQ(while_shown[3], 12.0);
  }
  EXPECT_EQ(stored(the_network()), opened);
  EXPECT_TRUE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Para, ParaPreview,
                         ::testing::Values(PreviewCase{"Com_GrdTemp", "Ground/Rock Virgine Temperature Distribution"},
                                           PreviewCase{"Com_InAir_Temp", "Intake Air Temp."}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(ParaDialog, PrintAsksFirstAndPrintsTheGridOnYes) {
  auto printing = std::make_shared<testing::RecordingDataPrinting>();
  // The test keeps its own shared pointer to the recorder, so it can read the calls after the
  // registry has taken it.
  shell_registry().set_data_printing(printing);
  open();
  const MessageBoxRequest question{"Print out parameter ?",
                                   "ZORVAK for Windows",
                                   MsgButtons::YesNo,
                                   MsgIcon::Question,
                                   MsgDefault::First,
                                   false,
                                   ""};
  services.boxes.expect(question, answer::No);
  click(dialog->cmdPrint);
  // Not even Prepare_Printer may run before the question is answered with Yes.
  EXPECT_TRUE(printing->calls.empty());

  services.boxes.expect(question, answer::Yes);
  click(dialog->cmdPrint);
  EXPECT_EQ(printing->calls,
            (std::vector<std::string>{"Prepare_Printer", "Print_Grid grdPara \"Calcuration Parameters\""}));
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

// A close that comes while Print runs waits for the print's end: the print
// reads the grid to its last row, then the dialog closes.
class ParaPrintClose : public ParaDialog, public ::testing::WithParamInterface<testing::PrintStage> {};

TEST_P(ParaPrintClose, ACloseDuringThePrintWaitsForItsLastRow) {
  open();
  EXPECT_TRUE(testing::close_waits_for_print({*dialog, *dialog->grdPara, *dialog->cmdPrint, "Print out parameter ?"},
                                             GetParam(), services.boxes, folder));
  // Waiting handles events until the delayed close has freed the dialog; only then must loaded()
  // report none.
  EXPECT_TRUE(QTest::qWaitFor([this] { return dialog.isNull(); })) << "the close after the print";
  EXPECT_EQ(DlgCPara::loaded(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Para, ParaPrintClose,
                         ::testing::Values(testing::PrintStage::Question, testing::PrintStage::Rows),
                         [](const auto& info) { return testing::stage_name(info.param); });

TEST_F(ParaDialog, OptionFontReachesTheDialogLoadingItHidden) {
  ZORVAK60& main = shown_main_window();
  // The runner stands in for the font box and returns true as if the user had accepted it. The
  // window tag set below makes the menu command act on the analysis window's fonts.
  main.cmnDlgZORVAK.set_runner([](CommonDialog& d, CommonDialog::Box) {
    d.FontName = "DejaVu Sans";
    d.FontSize = 13.5f;
    return true;
  });
  main.load_child_window(ChildKind::Analysis);
  main.Set_Tag("mnuWindowCom", "analysis");
  main.mnuOptionComFont_Click();
  DlgCPara* loaded = DlgCPara::loaded();
  ASSERT_NE(loaded, nullptr);
  EXPECT_FALSE(loaded->isVisible());
  EXPECT_EQ(loaded->grdPara->font().family(), "DejaVu Sans");
  EXPECT_EQ(loaded->grdPara->font().pointSizeF(), 13.5);
  // This dialog was loaded but never shown, so no close will release it and the test deletes it
  // itself.
  delete loaded;
}

TEST_F(ParaDialog, ADialogLoadedHiddenShowsTheValuesStoredWhenItIsOpened) {
  shown_main_window();
  DlgCPara& hidden = DlgCPara::instance();
  // Changed after the dialog was created, so 2.5 appears only if the values are read on showing
  // and not just on construction.
  the_network().Flow_Tolerance = 2.5f;
  ASSERT_EQ(&open(), &hidden);
  EXPECT_EQ(cell(0), "2.5");
}

}  // namespace
}  // namespace zorvak
