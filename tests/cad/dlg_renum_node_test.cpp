// The node renumbering dialog on the main window: what opening shows, Start
// with its failure, Print, and closing with and without applying the new
// numbers.
#include "cad/dlg_renum_node.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "database/data_pages.h"
#include "database/mdi_data.h"
#include "model/init_data.h"
#include "model/network/lookup_tables.h"
#include "platform/core/program_title.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"
#include "tests/printing/close_during_print.h"
#include "tests/shell/recording_data_printing.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/closed_while_box_stands.h"
#include "tests/support/sample_turned_round.h"

namespace zorvak {
namespace {

using testing::process_events;

MessageBoxRequest box(const std::string& text, MsgButtons buttons, MsgIcon icon, MsgDefault default_button,
                      bool beep = false) {
  return {text, std::string(kProgramTitle), buttons, icon, default_button, beep, ""};
}

const MessageBoxRequest kApply = box("Change All Network Data?\rPresent Network Data will be clear.  Are you Sure ?",
                                     MsgButtons::YesNo, MsgIcon::Question, MsgDefault::Second);
const MessageBoxRequest kDone =
    box("End Optimization of Nodal No.!", MsgButtons::OkOnly, MsgIcon::Exclamation, MsgDefault::First, true);

class RenumberDialog : public testing::ShellTest {
 protected:
  // The sample chain 1-2-3-4-5 with its intake at node 5 and its fan at node
  // 1, and node 6 defined without airways: the new numbers turn the chain
  // round, and node 6 keeps its number above the nodes with airways.
  RenumberDialog() {
    Network& net = the_network();
    Init_Data(net);
    testing::turn_the_sample_round(net);
    net.NNode = 6;
    net.Max_Node_No = 6;
    net.Node_Used(6) = 1;
  }

  DlgRenum_Node& open() {
    shown_main_window();
    QWidget* widget = shell_registry().dialog("DlgRenum_Node");
    dialog = qobject_cast<DlgRenum_Node*>(widget);
    EXPECT_NE(dialog, nullptr);
    dialog->show();
    // A click at a button's middle lands only once the window is mapped at its
    // laid-out size.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    process_events();
    return *dialog;
  }

  // An airway a-b, a < b, listed under a.
  static void add_airway(std::int16_t a, std::int16_t b) {
    Network& net = the_network();
    const std::int16_t ka = ++net.Node_NJunc(a);
    net.Junc_Node(a, ka) = b;
    net.Junc_Node(b, ++net.Node_NJunc(b)) = a;
    net.Node_Row_Junc(a, ++net.Node_NRow(a)) = ka;
  }

  std::string cell(std::int32_t row, std::int32_t col) const { return dialog->grdRenum_Node->TextMatrix(row, col); }
  std::string state() const { return dialog->lblFlag->text().toStdString(); }

  void close() {
    dialog->cmdClose->click();
    process_events();
    EXPECT_EQ(DlgRenum_Node::loaded(), nullptr);
  }

  DlgRenum_Node* dialog = nullptr;
};

TEST_F(RenumberDialog, OpensWithOneRowForEachNodeWithAirways) {
  open();
  EXPECT_EQ(dialog->windowTitle().toStdString(), "The number of Band-Matrix factor");
  EXPECT_EQ(state(), "exit");
  EXPECT_TRUE(dialog->cmdStart->isEnabled());
  EXPECT_FALSE(dialog->cmdPrint->isEnabled());
  // Node 6 is defined but has no airway: no row, and no empty row at the end.
  FlexGrid& grid = *dialog->grdRenum_Node;
  ASSERT_EQ(grid.Rows(), 6);
  ASSERT_EQ(grid.Cols(), 5);
  const std::vector<std::string> headers{"", "Node", "1 Times", "2 Times", "3 Times"};
  for (std::int32_t c = 0; c < 5; ++c) EXPECT_EQ(cell(0, c), headers[static_cast<std::size_t>(c)]);
  for (std::int32_t r = 1; r <= 5; ++r) {
    EXPECT_EQ(cell(r, 0), std::to_string(r));
    EXPECT_EQ(cell(r, 1), std::to_string(r));
  }
  EXPECT_EQ(dialog->lblTitle[0]->text().toStdString(), "Nodal Num. of Road  Dist. =");
  EXPECT_EQ(dialog->lblDisp[0]->text().toStdString(), " 1.00");
  EXPECT_EQ(dialog->lblDisp[1]->text().toStdString(), " 1");
  close();
}

TEST_F(RenumberDialog, StartShowsLevelsValuesAndNewNumbersOnce) {
  open();
  dialog->cmdStart->click();
  EXPECT_EQ(state(), "Do");
  EXPECT_FALSE(dialog->cmdStart->isEnabled());
  EXPECT_TRUE(dialog->cmdPrint->isEnabled());
  // Row r is node r, at level 5 - r from the intake at node 5.
  for (std::int32_t r = 1; r <= 5; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(cell(r, 2), "-> " + std::to_string(5 - r) + ".00");
    EXPECT_EQ(cell(r, 3), "-> " + std::to_string(5 - r) + ".00");
    EXPECT_EQ(cell(r, 4), std::to_string(6 - r));
  }
  EXPECT_EQ(dialog->lblTitle[1]->text().toStdString(), " Number of Iterations =");
  EXPECT_EQ(dialog->lblDisp[1]->text().toStdString(), " 0");  // before the one pass
  services.boxes.expect(kApply, answer::No);
  close();
}

// Option > Font loads the dialog hidden and leaves it loaded; the network may
// change before the CAD menu shows it.
TEST_F(RenumberDialog, StartLaysTheTableOutForTheNetworkItNumbers) {
  DlgRenum_Node::instance();
  add_airway(5, 6);
  open();
  ASSERT_EQ(dialog->grdRenum_Node->Rows(), 6);
  dialog->cmdStart->click();
  ASSERT_EQ(dialog->grdRenum_Node->Rows(), 7);
  EXPECT_EQ(cell(6, 1), "6");
  EXPECT_EQ(cell(6, 2), "-> 1.00");
  services.boxes.expect(kApply, answer::No);
  close();
}

TEST_F(RenumberDialog, ANodeTheIntakeCannotReachEndsStartWithTheMessage) {
  Network& net = the_network();
  // Airway 6-7, away from the chain.
  net.NNode = 7;
  net.Node_Used(7) = 1;
  add_airway(6, 7);
  auto before = net.clone();
  open();
  services.boxes.expect_text_containing("Start command");
  dialog->cmdStart->click();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(state(), "exit");
  EXPECT_TRUE(dialog->cmdStart->isEnabled());
  EXPECT_FALSE(dialog->cmdPrint->isEnabled());
  close();  // nothing to apply: no question
  EXPECT_TRUE(*before == the_network());
}

TEST_F(RenumberDialog, ClosingBeforeStartOrAnsweringNoChangesNothing) {
  auto before = the_network().clone();
  open();
  close();
  EXPECT_TRUE(*before == the_network());

  open();
  dialog->cmdStart->click();
  services.boxes.expect(kApply, answer::No);
  close();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_TRUE(*before == the_network());
}

TEST_F(RenumberDialog, YesRenumbersTheNetworkAndRefillsTheGrids) {
  open();
  dialog->cmdStart->click();
  services.boxes.expect(kApply, answer::Yes);
  services.boxes.expect(kDone);
  close();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  const Network& net = the_network();
  EXPECT_EQ(net.NNode, 5);  // node 6, without airways, was the highest
  EXPECT_EQ(net.Max_Node_No, 5);
  EXPECT_EQ(net.Intake_Node(1), 1);
  EXPECT_EQ(net.MFan_Suction(1), 5);
  EXPECT_EQ(net.Edit_MFan_Suction(1), 5);
  EXPECT_EQ(net.Node_Kind(1), node_kind::Intake);
  EXPECT_EQ(net.Node_Kind(5), node_kind::SurfaceFan);
  EXPECT_NE(net.CAD_Exist, 0);
  // The airway table lists the chain under the new lower ends.
  MDIData* data = MDIData::instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->grdRoot->TextMatrix(1, 0), "  1 ->   2");
  EXPECT_EQ(data->grdRoot->TextMatrix(4, 0), "  4 ->   5");
  EXPECT_EQ(data->grdInlet->TextMatrix(1, 1), "1");
}

// The main-fan panel shows every fan once while the grids are refilled; it
// ends on the fan of the selected tab, since a typed value, the data check and
// the fan diagram all act on that fan.
TEST_F(RenumberDialog, ThePanelEndsOnTheFanOfTheSelectedTab) {
  Network& net = the_network();
  net.NMain_Fan = 2;
  for (std::int16_t f = 1; f <= 2; ++f) {
    net.MFan_Suction(f) = net.MFan_Discharge(f) = net.Edit_MFan_Suction(f) = net.Edit_MFan_Discharge(f) = f;
    net.Edit_MFan_Comm(f) = f == 1 ? "first fan" : "second fan";
  }
  MDIData& data = MDIData::loaded();
  Show_All_Data();
  ASSERT_EQ(data.tabFan->count(), 2);
  ASSERT_EQ(data.tabFan->currentIndex(), 0);
  open();
  dialog->cmdStart->click();
  services.boxes.expect(kApply, answer::Yes);
  services.boxes.expect(kDone);
  close();
  EXPECT_EQ(data.tabFan->currentIndex(), 0);
  EXPECT_EQ(data.Fan_Shown, 1);
  EXPECT_EQ(data.txtData[6]->text().toStdString(), "first fan");
}

TEST_F(RenumberDialog, PrintAsksAndPrintsTheTable) {
  auto printing = std::make_shared<testing::RecordingDataPrinting>();
  shell_registry().set_data_printing(printing);
  open();
  dialog->cmdStart->click();
  const MessageBoxRequest ask = box("Print out solutions ?", MsgButtons::YesNo, MsgIcon::Question, MsgDefault::First);
  services.boxes.expect(ask, answer::No);
  dialog->cmdPrint->click();
  EXPECT_TRUE(printing->calls.empty());
  services.boxes.expect(ask, answer::Yes);
  dialog->cmdPrint->click();
  EXPECT_EQ(printing->calls,
            (std::vector<std::string>{"Prepare_Printer", "Print_Grid grdRenum_Node \"Renumbering Nodes\""}));
  services.boxes.expect(kApply, answer::No);
  close();
}

// The dialog closed by code (a timer, the session's logout) while its close
// question stands, asked there or held from its print: Yes renumbers the
// network from the dialog, which then closes once.
struct CloseQuestionCase {
  const char* name;
  bool asked_in_the_print;  // else in the close question itself
};
void PrintTo(const CloseQuestionCase& c, std::ostream* os) { *os << c.name; }

class RenumberCloseQuestion : public RenumberDialog, public ::testing::WithParamInterface<CloseQuestionCase> {};

TEST_P(RenumberCloseQuestion, ACloseAskedMeanwhileWaitsForTheAnswer) {
  auto printing = std::make_shared<testing::RecordingDataPrinting>();
  shell_registry().set_data_printing(printing);
  open();
  dialog->cmdStart->click();
  const QPointer<DlgRenum_Node> window(dialog);
  if (GetParam().asked_in_the_print) {
    testing::CloseWhileBoxStands print(services.boxes, "Print out solutions ?", dialog, answer::Yes);
    const ScopedServices boxes({&print});
    QTest::mouseClick(dialog->cmdPrint, Qt::LeftButton);
    ASSERT_TRUE(print.asked());
    ASSERT_TRUE(!window.isNull() && window->isVisible()) << "closed during the print";
    ASSERT_EQ(printing->calls.size(), 2U);
  }
  // The close question lets events run: the close held from the print is
  // asked again there.
  testing::CloseWhileBoxStands question(services.boxes, "Change All Network Data?",
                                        GetParam().asked_in_the_print ? nullptr : dialog, answer::Yes);
  const ScopedServices boxes({&question});
  services.boxes.expect(kDone);
  QTest::mouseClick(dialog->cmdClose, Qt::LeftButton);
  ASSERT_TRUE(question.asked());
  EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); })) << "the dialog stayed";
  EXPECT_TRUE(services.boxes.all_expected_shown());
  const Network& net = the_network();
  EXPECT_EQ(net.NNode, 5);
  EXPECT_EQ(net.Intake_Node(1), 1);
  EXPECT_EQ(net.MFan_Suction(1), 5);
}

INSTANTIATE_TEST_SUITE_P(Renumber, RenumberCloseQuestion,
                         ::testing::Values(CloseQuestionCase{"AskedInTheQuestion", false},
                                           CloseQuestionCase{"HeldFromThePrint", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A close that comes while Print runs waits for the print's end: the print
// reads the table to its last row, then the dialog closes and asks whether
// to apply the new numbers.
class RenumberPrintClose : public RenumberDialog, public ::testing::WithParamInterface<testing::PrintStage> {};

TEST_P(RenumberPrintClose, ACloseDuringThePrintWaitsForItsLastRow) {
  open();
  dialog->cmdStart->click();
  const QPointer<DlgRenum_Node> window(dialog);
  EXPECT_TRUE(
      testing::close_waits_for_print({*dialog, *dialog->grdRenum_Node, *dialog->cmdPrint, "Print out solutions ?"},
                                     GetParam(), services.boxes, folder));
  services.boxes.expect(kApply, answer::No);
  EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); })) << "the close after the print";
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(the_network().Intake_Node(1), 5) << "nothing applied";
}

INSTANTIATE_TEST_SUITE_P(Renumber, RenumberPrintClose,
                         ::testing::Values(testing::PrintStage::Question, testing::PrintStage::Rows),
                         [](const auto& info) { return testing::stage_name(info.param); });

}  // namespace
}  // namespace zorvak
