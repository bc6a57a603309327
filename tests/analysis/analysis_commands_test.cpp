// The Analysis commands and the calculation buttons on the real analysis
// window: the calculations run from the buttons, Display/Refresh, Find and
// Switch on the result grids.
#include "analysis/analysis_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/dlg_c_para.h"
#include "analysis/dlg_graph.h"
#include "analysis/mdi_ana.h"
#include "analysis/result_grids.h"
#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/analysis/analysis_window_fixture.h"
#include "tests/analysis/panel_state.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/engine/seasonal_fixtures.h"
#include "tests/support/modal.h"
#include "tests/support/network_generator.h"
#include "tests/support/shots.h"

namespace zorvak {
namespace {

using testing::process_events;

const std::string push_button = "After confirmation, push button !";
const std::string numeric_data = "Please input numeric data.";

class AnalysisCommandsTest : public testing::AnalysisWindowFixture {
 protected:
  // Runs the item's command as the menu does.
  void menu(const std::string& item) { ASSERT_TRUE(shell_registry().run(item + "_Click")) << item; }

  // The sample after a flow run from the button, its airway grid shown.
  MDIAna& sample_results_on_page(int page) {
    MDIAna& ana = open();
    services.boxes.expect_text_containing(push_button);
    ana.Com_Calc_Flow->click();
    EXPECT_TRUE(services.boxes.all_expected_shown());
    ana.tabAna->setCurrentIndex(page);
    process_events();
    return ana;
  }
};

TEST_F(AnalysisCommandsTest, CalcFlowButtonOnTheSampleShowsTheEngineFlowOnTheAirwayPage) {
  MDIAna& ana = sample_results_on_page(2);
  EXPECT_EQ(ana.Tag, "Flow-Given");
  EXPECT_EQ(ana.grdFlow->TextMatrix(1, 1), "  1 ->   2");
  EXPECT_NEAR(std::stod(ana.grdFlow->TextMatrix(1, 2)), 132.22 * 60, 0.6);
  EXPECT_TRUE(unhandled().empty());
}

// A generated mine with the air warming with depth.
void generated_mine() {
  testing::MineLayout layout;
  layout.temp_gradient = 0.02f;
  the_network() = *testing::generate_network(layout);
}

TEST_F(AnalysisCommandsTest, AnnualThenSeasonalButtonsOnAGeneratedMineRunToTheirEnd) {
  generated_mine();
  MDIAna& ana = seasonal_results();
  EXPECT_EQ(ana.Tag, "Seasonal-Flow");
  EXPECT_EQ(the_network().Result_Exist, -1);
  EXPECT_TRUE(main->item("mnuAnalysisComGraph")->isEnabled());
  // The calculation page offers every diagram of the kind.
  ana.tabAna->setCurrentIndex(1);
  ana.tabAna->setCurrentIndex(0);
  EXPECT_TRUE(main->item("mnuAnalysisComGraph")->isEnabled());
  EXPECT_TRUE(main->item("mnuAnalysisComLeng")->isEnabled());
}

// Every cell of a grid's data rows, row by row.
std::vector<std::vector<std::string>> data_cells(const FlexGrid& grid) {
  std::vector<std::vector<std::string>> rows;
  for (std::int32_t r = 1; r < grid.Rows(); ++r) {
    rows.emplace_back();
    for (std::int32_t c = 0; c < grid.Cols(); ++c) rows.back().push_back(grid.TextMatrix(r, c));
  }
  return rows;
}

// A second calculation after an airway was switched: both result grids,
// filled before it, show its results at once, and the airway page keeps the
// row the user was on.
TEST_F(AnalysisCommandsTest, ACalculationShowsItsResultsInEveryFilledGrid) {
  MDIAna& ana = sample_results_on_page(1);
  ana.tabAna->setCurrentIndex(2);
  process_events();
  FlexGrid& grid = *ana.grdFlow;
  ASSERT_EQ(grid.TextMatrix(5, 1).substr(0, 3), "  3");  // node 3, toward node 4
  grid.Set_Row(5);
  menu("mnuAnalysisComSwitch");
  ASSERT_EQ(grid.TextMatrix(5, 8), "Close");
  const std::string flow_before = grid.TextMatrix(5, 2);
  const auto pressures_before = data_cells(*ana.grdPress);

  ana.tabAna->setCurrentIndex(0);
  services.boxes.expect_text_containing("Calculation results are existing!", answer::No);
  services.boxes.expect_text_containing(push_button);
  ana.Com_Calc_Flow->click();
  ASSERT_TRUE(services.boxes.all_expected_shown());

  FlexGrid flow;
  FlowRowMap map;
  Display_Data_Flow(flow, the_network(), map);
  FlexGrid press;
  Display_Data_Press(press, the_network());
  EXPECT_EQ(data_cells(grid), data_cells(flow));
  EXPECT_EQ(data_cells(*ana.grdPress), data_cells(press));
  EXPECT_NE(grid.TextMatrix(5, 2), flow_before);
  EXPECT_NE(data_cells(*ana.grdPress), pressures_before);
  EXPECT_EQ(grid.Row(), 5);
  // A visit of the page shows the same.
  ana.tabAna->setCurrentIndex(2);
  process_events();
  EXPECT_EQ(data_cells(grid), data_cells(flow));
}

// A calculation that leaves no valid results empties the filled grids: the
// next visit with results fills them from those.
TEST_F(AnalysisCommandsTest, ACalculationThatFailsEmptiesTheFilledGrids) {
  MDIAna& ana = sample_results_on_page(2);
  ASSERT_FALSE(ana.grdFlow->TextMatrix(1, 2).empty());
  ana.tabAna->setCurrentIndex(0);
  the_network().Intake_Temp = -300.0f;  // no air density: the density correction fails
  services.boxes.expect_text_containing("Calculation results are existing!", answer::No);
  services.boxes.expect_text_containing("Calculation Error about Airflow");
  ana.Com_Calc_Flow->click();
  ASSERT_TRUE(services.boxes.all_expected_shown());
  ASSERT_EQ(the_network().Result_Exist, 0);
  EXPECT_EQ(ana.grdFlow->TextMatrix(1, 2), "");
  EXPECT_EQ(ana.grdFlow->TextMatrix(1, 0), "1");
}

// A flow run after an annual run replaces its flows and temperatures: the
// window opened again does not offer the seasonal calculation, which asks for
// the annual one first.
TEST_F(AnalysisCommandsTest, AFlowRunAfterAnAnnualRunLeavesNoAnnualResults) {
  generated_mine();
  MDIAna& ana = annual_results();
  services.boxes.expect_text_containing("Calculation results are existing!", answer::No);
  services.boxes.expect_text_containing(push_button);
  ana.Com_Calc_Flow->click();
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(ana.Tag, "Flow-Given");
  const Network& net = the_network();
  EXPECT_EQ(net.Annual_Done, 0);
  EXPECT_EQ(net.Annual_Mode, 0);  // the temperatures are the intake air's now

  main->unload_child_window(ChildKind::Analysis);
  process_events();
  MDIAna& again = open();
  EXPECT_EQ(again.Tag, "Flow-Given");
  EXPECT_FALSE(main->item("mnuAnalysisComMonthly")->isEnabled());
  EXPECT_FALSE(main->item("mnuAnalysisComGraph")->isEnabled());
  services.boxes.expect_text_containing("Seasonal Temp. can be calculated after calculation of Annual Flow");
  again.Com_Calc_Season[0]->click();
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

// ---- A network no balance fixes --------------------------------------------------------------

// Networks whose pressures no balance fixes, each with the box that names
// the node it is refused for: an island that nothing reaches, a part that
// only an underground main fan drives (from each of three starting
// pressures), a mine whose only main fan is underground and which has no
// intake, and a dead end.
struct RefusedNetwork {
  const char* name;
  std::unique_ptr<Network> (*build)();
  const char* message;
};

constexpr const char* kUnreached5 = "No intake and no surface main fan reaches Node No. 5.";

const RefusedNetwork refused_networks[] = {
    {"Island", testing::unreached_island, kUnreached5},
    {"UndergroundFanIslandFrom03", [] { return testing::underground_fan_island(0.3f); }, kUnreached5},
    {"UndergroundFanIslandFrom06", [] { return testing::underground_fan_island(0.6f); }, kUnreached5},
    {"UndergroundFanIslandFrom10", [] { return testing::underground_fan_island(1.0f); }, kUnreached5},
    {"OnlyAnUndergroundFanNoIntake", testing::underground_fan_alone,
     "No intake and no surface main fan reaches Node No. 1."},
    {"DeadEnd", testing::dead_end_branch, "The number of connected airways at Node No. 4 is only one."},
};

// Each calculation, run from the menu item or by a click on the button of the
// analysis window that Window > Analysis opened, as the user runs it.
struct CalculationRun {
  const char* name;
  void (*run)(ZORVAK60& main, MDIAna& ana);
};

const CalculationRun calculation_runs[] = {
    {"FlowMenuItem", [](ZORVAK60& main, MDIAna&) { main.item("mnuAnalysisComPress")->trigger(); }},
    {"FlowButton", [](ZORVAK60&, MDIAna& ana) { QTest::mouseClick(ana.Com_Calc_Flow, Qt::LeftButton); }},
    {"AnnualButton", [](ZORVAK60&, MDIAna& ana) { QTest::mouseClick(ana.Com_Calc_Annu, Qt::LeftButton); }},
    {"SeasonalButton", [](ZORVAK60&, MDIAna& ana) { QTest::mouseClick(ana.Com_Calc_Season[0], Qt::LeftButton); }},
};

using RefusedCase = std::tuple<RefusedNetwork, CalculationRun>;
std::string refused_case_name(const RefusedCase& c) { return std::string(std::get<0>(c).name) + std::get<1>(c).name; }
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << refused_case_name(c); }

using testing::panel_state;
using testing::PanelState;

class RefusedInTheWindow : public AnalysisCommandsTest, public ::testing::WithParamInterface<RefusedCase> {};

// After a converged run on the sample, the network changed to one no
// balance fixes, with results marked valid as a file saved with them marks
// them: the calculation refuses it naming the node, marks no
// result valid, changes no pressure or flow, and leaves on the window no
// figure of the earlier run: the window shows what a window opened on this
// network before any calculation shows.
TEST_P(RefusedInTheWindow, IsRefusedNamingItsNodeAndLeavesNoEarlierFigure) {
  const auto& [refused, calculation] = GetParam();
  MDIAna& ana = open();
  services.boxes.expect_text_containing(push_button);
  ana.Com_Calc_Flow->click();
  ASSERT_TRUE(services.boxes.all_expected_shown());
  process_events();
  const PanelState converged = panel_state(ana);

  Network& net = the_network();
  net = *refused.build();
  // Every airway has a volume, as in a file: the flow item is offered.
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
      net.Airway_Length(n, k) = 100.0f;
      net.Airway_Area(n, k) = 10.0f;
    }
  testing::seasonal_parameters(net);
  net.Wet_Method_Tag = "evaporate";
  net.Result_Exist = -1;
  net.Annual_Done = -1;
  net.Month_Index = 7;
  main->item("mnuAnalysisComPress")->setEnabled(true);
  const auto before = net.clone();
  services.boxes.expect_text_containing(refused.message);
  calculation.run(*main, ana);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(services.boxes.shown().size(), 2U);
  EXPECT_EQ(net.Result_Exist, 0);
  EXPECT_TRUE(net.Node_Press == before->Node_Press);
  EXPECT_TRUE(net.Airway_Flow == before->Airway_Flow);
  process_events();
  const PanelState refused_state = panel_state(ana);
  testing::save_shot(ana.grab().toImage(), "refused_" + refused_case_name(GetParam()));
  EXPECT_NE(refused_state.labels, converged.labels) << "the converged run's figures stayed";
  EXPECT_EQ(ana.Tag, "none");
  for (const char* item : {"mnuAnalysisComDiagram", "mnuAnalysisComAnnual", "mnuAnalysisComMonthly"})
    EXPECT_FALSE(main->item(item)->isEnabled()) << item << " offered without results";

  // The window made anew on the network as the refusal left it.
  main->unload_child_window(ChildKind::Analysis);
  process_events();
  ASSERT_EQ(MDIAna::instance(), nullptr);
  const PanelState fresh = panel_state(open());
  EXPECT_EQ(refused_state, fresh);
}

INSTANTIATE_TEST_SUITE_P(EveryCalculation, RefusedInTheWindow,
                         ::testing::Combine(::testing::ValuesIn(refused_networks),
                                            ::testing::ValuesIn(calculation_runs)),
                         [](const auto& info) { return refused_case_name(info.param); });

// ---- Edit Parameter -----------------------------------------------------------------------

TEST_F(AnalysisCommandsTest, EditParameterAndItsButtonShowTheParameterDialogModally) {
  MDIAna& ana = open();
  const std::function<void()> openers[] = {[&] { main->item("mnuAnalysisComPara")->trigger(); },
                                           [&] { ana.Com_EditPara->click(); }};
  for (const auto& open_dialog : openers) {
    std::string caption;
    bool modal = false;
    testing::when_modal_shown([&](QWidget* shown) {
      auto* dialog = qobject_cast<DlgCPara*>(shown);
      ASSERT_NE(dialog, nullptr);
      caption = dialog->windowTitle().toStdString();
      modal = dialog->isModal();
      dialog->cmdCancel_Click();
    });
    open_dialog();
    process_events();
    EXPECT_EQ(caption, "Analysis Parameter");
    EXPECT_TRUE(modal);
    EXPECT_EQ(DlgCPara::loaded(), nullptr);  // released on closing
  }
  EXPECT_TRUE(unhandled().empty());
}

// ---- Display/Refresh ---------------------------------------------------------------

TEST_F(AnalysisCommandsTest, RefreshRefillsTheFocusedGridEvenWhenItWasFilled) {
  MDIAna& ana = sample_results_on_page(1);
  ana.tabAna->setCurrentIndex(2);
  Network& net = the_network();
  net.Airway_Flow(1, 1) = 0.5f;
  net.Node_Press(1) = -12.5;
  ana.tabAna->setCurrentIndex(1);
  ana.tabAna->setCurrentIndex(2);
  EXPECT_NE(ana.grdFlow->TextMatrix(1, 2), "30.0");  // a visit does not refill a filled grid
  menu("mnuAnalysisComDisp");
  EXPECT_EQ(ana.grdFlow->TextMatrix(1, 2), "30.0");
  EXPECT_NE(ana.grdPress->TextMatrix(1, 2), "-12.50");  // only the focused grid

  ana.tabAna->setCurrentIndex(1);
  main->button("refresh")->trigger();  // the toolbar's refresh runs the same command
  EXPECT_EQ(ana.grdPress->TextMatrix(1, 2), "-12.50");
  EXPECT_EQ(services.pointer.history().back(), pointer::Default);
  EXPECT_EQ(services.pointer.history().end()[-2], pointer::Hourglass);
}

TEST_F(AnalysisCommandsTest, RefreshOnTheCalculationPageFillsNothing) {
  MDIAna& ana = sample_results_on_page(2);
  the_network().Airway_Flow(1, 1) = 0.5f;
  ana.tabAna->setCurrentIndex(0);
  menu("mnuAnalysisComDisp");
  EXPECT_NE(ana.grdFlow->TextMatrix(1, 2), "30.0");
}

TEST_F(AnalysisCommandsTest, ARefreshThatFailsIsReportedBeforeThePointerReturns) {
  MDIAna& ana = sample_results_on_page(2);
  the_network().Junc_Node(1, 1) = 600;  // beyond the node tables
  services.boxes.expect_text_containing("Sorry !\rError occured on Display Analysis menu.");
  menu("mnuAnalysisComDisp");
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(services.pointer.get(), pointer::Default);
  (void)ana;
}

// ---- Find ------------------------------------------------------------------------------

struct FindCase {
  const char* name;
  const char* answer;
  int page;
  std::int32_t row;  // the current row after the answer; on the sample, node n's first row
};

class FindNode : public AnalysisCommandsTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindNode, GoesToTheFirstRowOfTheNodeKeptWithinTheNetwork) {
  const FindCase& c = GetParam();
  MDIAna& ana = sample_results_on_page(c.page);
  FlexGrid& grid = c.page == 2 ? *ana.grdFlow : *ana.grdPress;
  grid.Set_Row(2);
  services.inputs.expect(c.answer);
  menu("mnuAnalysisComFind");
  EXPECT_EQ(services.inputs.prompts(), std::vector<std::string>{"Please input nodal number."});
  EXPECT_EQ(grid.Row(), c.row);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(ana.tabAna->currentIndex(), c.page);
}

// The sample's five nodes in a chain: on the airway page node n starts at
// row 2n - 2 (node 1 at row 1), on the nodal page at row n.
INSTANTIATE_TEST_SUITE_P(AnalysisCommands, FindNode,
                         ::testing::Values(FindCase{"ZeroIsNodeOne", "0", 2, 1},
                                           FindCase{"NegativeIsNodeOne", "-3", 2, 1},
                                           FindCase{"AboveTheNodesIsTheLast", "99", 2, 8},
                                           FindCase{"BeyondSixteenBitsIsTheLast", "40000", 2, 8},
                                           FindCase{"FractionGoesToTheNearest", "2.6", 2, 4},
                                           FindCase{"NodalPage", "2.6", 1, 3},
                                           FindCase{"NodalPageBeyondSixteenBits", "1E9", 1, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalysisCommandsTest, FindWithoutANumberAsksForOneAndMovesNothing) {
  MDIAna& ana = sample_results_on_page(2);
  // "" is also what a cancelled input box gives.
  for (const char* answer : {"abc", "", "12abc"}) {
    ana.grdFlow->Set_Row(5);
    services.inputs.expect(answer);
    services.boxes.expect_text_containing(numeric_data);
    menu("mnuAnalysisComFind");
    EXPECT_TRUE(services.boxes.all_expected_shown()) << answer;
    EXPECT_EQ(ana.grdFlow->Row(), 5) << answer;
  }
}

TEST_F(AnalysisCommandsTest, FindOnTheCalculationPageMovesNothing) {
  MDIAna& ana = sample_results_on_page(2);
  ana.grdFlow->Set_Row(5);
  ana.tabAna->setCurrentIndex(0);
  services.inputs.expect("3");
  menu("mnuAnalysisComFind");
  EXPECT_EQ(ana.grdFlow->Row(), 5);
  EXPECT_EQ(ana.tabAna->currentIndex(), 0);
}

TEST_F(AnalysisCommandsTest, FindScrollsTheNodesFirstRowToTheTop) {
  testing::MineLayout layout;
  layout.levels = 3;
  layout.rows = 4;
  layout.columns = 5;
  the_network() = *testing::generate_network(layout);
  const Network& net = the_network();
  MDIAna& ana = sample_results_on_page(2);
  std::int32_t first = 1;
  for (std::int16_t i = 1; i < 12; ++i) first += net.Node_NJunc(i);
  ASSERT_GT(ana.grdFlow->Rows(), first + 80);  // more than a screen below it
  services.inputs.expect("12");
  menu("mnuAnalysisComFind");
  EXPECT_EQ(ana.grdFlow->TopRow(), first);
  EXPECT_EQ(ana.grdFlow->Row(), first);
}

// ---- Switch ------------------------------------------------------------------------------

TEST_F(AnalysisCommandsTest, SwitchStopsAnAirwayAtBothEndsAndOpensItAgain) {
  MDIAna& ana = sample_results_on_page(2);
  Network& net = the_network();
  FlexGrid& grid = *ana.grdFlow;
  ASSERT_EQ(grid.TextMatrix(2, 1).substr(0, 3), "  2");  // node 2, its slot toward node 1
  grid.Set_Row(2);
  menu("mnuAnalysisComSwitch");
  EXPECT_EQ(grid.TextMatrix(2, 8), "Close");
  EXPECT_EQ(grid.TextMatrix(1, 8), "Close");
  EXPECT_EQ(net.Airway_Stop(2, 1), 1);
  EXPECT_EQ(net.Airway_Stop(1, 1), 1);

  menu("mnuAnalysisComSwitch");
  // What a refill writes: the name of the element kind.
  EXPECT_EQ(grid.TextMatrix(2, 8), "Open");
  EXPECT_EQ(grid.TextMatrix(1, 8), "Open");
  EXPECT_EQ(net.Airway_Stop(2, 1), 0);
  EXPECT_EQ(net.Airway_Stop(1, 1), 0);
  EXPECT_EQ(net.Airway_Stop(2, 2), 0);
}

TEST_F(AnalysisCommandsTest, SwitchOpensADoorUnderItsOwnName) {
  Network& net = the_network();
  net.Airway_Type(2, 1) = 1;
  net.Airway_Type(1, 1) = 1;
  MDIAna& ana = sample_results_on_page(2);
  ana.grdFlow->Set_Row(1);
  menu("mnuAnalysisComSwitch");
  menu("mnuAnalysisComSwitch");
  EXPECT_EQ(ana.grdFlow->TextMatrix(1, 8), "Door");
  EXPECT_EQ(ana.grdFlow->TextMatrix(2, 8), "Door");
}

struct ResistCase {
  const char* name;
  float resist;
  bool switches;
};

class SwitchLimit : public AnalysisCommandsTest, public ::testing::WithParamInterface<ResistCase> {};

TEST_P(SwitchLimit, OnlyAirwaysUpToTenThousandMurgueSwitch) {
  MDIAna& ana = sample_results_on_page(2);
  Network& net = the_network();
  net.Airway_Resist(2, 1) = GetParam().resist;
  ana.grdFlow->Set_Row(2);
  menu("mnuAnalysisComSwitch");
  EXPECT_EQ(net.Airway_Stop(2, 1), GetParam().switches ? 1 : 0);
  EXPECT_EQ(net.Airway_Stop(1, 1), GetParam().switches ? 1 : 0);
  EXPECT_EQ(ana.grdFlow->TextMatrix(2, 8), GetParam().switches ? "Close" : "Open");
}

INSTANTIATE_TEST_SUITE_P(AnalysisCommands, SwitchLimit,
                         ::testing::Values(ResistCase{"Exactly10000", 10000.0f, true},
                                           ResistCase{"Above10000", 10000.01f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalysisCommandsTest, SwitchOnAGridTheNetworkHasMovedAwayFromRefillsItAndSwitchesNothing) {
  MDIAna& ana = sample_results_on_page(2);
  Network& net = the_network();
  // The two airways of node 2 change places, as a rebuild of the junctions
  // may move them: row 2 still shows 2-1, whose slot now leads to node 3.
  std::swap(net.Junc_Node(2, 1), net.Junc_Node(2, 2));
  const auto before = net.clone();
  ana.grdFlow->Set_Row(2);
  menu("mnuAnalysisComSwitch");
  EXPECT_TRUE(net == *before);
  EXPECT_EQ(ana.grdFlow->TextMatrix(2, 1).substr(0, 3), "  2");
  EXPECT_EQ(ana.grdFlow->TextMatrix(2, 1).substr(7), "  3");  // refilled
  EXPECT_EQ(ana.grdFlow->TextMatrix(2, 8), "Open");
}

TEST_F(AnalysisCommandsTest, SwitchOfTheSecondOfTwoAirwaysSideBySideStopsThatOneAtBothEnds) {
  Network& net = the_network();
  // Two more airways between nodes 2 and 4, each stored at both ends in the
  // same order.
  for (std::int16_t copy = 0; copy < 2; ++copy) {
    for (auto [a, b] : {std::pair<std::int16_t, std::int16_t>{2, 4}, {4, 2}}) {
      const auto k = static_cast<std::int16_t>(++net.Node_NJunc(a));
      net.Junc_Node(a, k) = b;
      net.Airway_Resist(a, k) = 1.0f;
      net.Airway_Length(a, k) = 100.0f;
      net.Airway_Area(a, k) = 10.0f;
    }
  }
  // They take the sample's fan beyond the last point of its curve: the run
  // says so before its results.
  services.boxes.expect_text_containing("beyond the last point of its curve (8000.0 m3/min)");
  MDIAna& ana = sample_results_on_page(2);
  // Node 2's rows are 2 to 5, its second airway to node 4 in slot 4.
  ASSERT_EQ(ana.grdFlow->TextMatrix(5, 1).substr(7), "  4");
  ana.grdFlow->Set_Row(5);
  menu("mnuAnalysisComSwitch");
  EXPECT_EQ(net.Airway_Stop(2, 4), 1);
  EXPECT_EQ(net.Airway_Stop(4, 4), 1);
  EXPECT_EQ(net.Airway_Stop(2, 3), 0);
  EXPECT_EQ(net.Airway_Stop(4, 3), 0);
  EXPECT_EQ(ana.grdFlow->TextMatrix(5, 8), "Close");
  EXPECT_EQ(ana.grdFlow->TextMatrix(4, 8), "Open");
  // Node 4's rows 8 to 11 follow the seven of nodes 1 to 3: its copies are
  // in slots 3 and 4.
  EXPECT_EQ(ana.grdFlow->TextMatrix(11, 8), "Close");
  EXPECT_EQ(ana.grdFlow->TextMatrix(10, 8), "Open");
}

// ---- The diagrams ------------------------------------------------------------------------

// The pointer shape while each box shows.
class PointerAtBox : public MessageBoxService {
 public:
  std::int16_t show(const MessageBoxRequest& request) override {
    texts.push_back(request.text);
    pointers.push_back(mouse_pointer().get());
    return answer::Ok;
  }
  void beep() override {}
  std::vector<std::string> texts;
  std::vector<std::int16_t> pointers;
};

struct DiagramCase {
  const char* item;
  const char* caption;
  const char* context;
  bool hourglass_at_message;  // the message comes before the pointer returns
  void (*inject)(Network&);   // a failure for the diagram
};

const DiagramCase kDiagrams[] = {
    {"mnuAnalysisComDiagram", "Calculation Result", "Press. Diagram menu", true,
     [](Network& net) { net.Iter_No = 30000; }},
    {"mnuAnalysisComGraph", "Temp. Fluctuation Diagram", "Month Temp. Graph menu", false,
     [](Network& net) { net.NTemp_Curve = -1; }},
    {"mnuAnalysisComLeng", "Calculation Result", "Length-Temp. Graph menu", false,
     [](Network& net) { net.NNode = -1; }},
};

TEST_F(AnalysisCommandsTest, EachDiagramItemShowsItsDiagramInTheChartWindow) {
  generated_mine();
  MDIAna& ana = seasonal_results();
  ana.tabAna->setCurrentIndex(1);
  ana.tabAna->setCurrentIndex(0);
  for (const DiagramCase& c : kDiagrams) {
    std::string caption;
    std::int16_t pointer_shown = -1;
    testing::when_modal_shown([&](QWidget* modal) {
      auto* chart = qobject_cast<DlgGraph*>(modal);
      ASSERT_NE(chart, nullptr);
      caption = chart->windowTitle().toStdString();
      pointer_shown = services.pointer.get();
      chart->cmdClose_Click();
    });
    main->item(c.item)->trigger();
    process_events();
    EXPECT_EQ(caption, c.caption) << c.item;
    EXPECT_EQ(pointer_shown, pointer::Default) << c.item;
    EXPECT_EQ(services.pointer.get(), pointer::Default) << c.item;
    EXPECT_EQ(DlgGraph::loaded(), nullptr) << c.item;
  }
  EXPECT_TRUE(unhandled().empty());
}

TEST_F(AnalysisCommandsTest, AFailedDiagramIsReportedWithItsContextAndPointerOrder) {
  generated_mine();
  seasonal_results();
  const auto good = the_network().clone();
  for (const DiagramCase& c : kDiagrams) {
    the_network() = *good;
    c.inject(the_network());
    PointerAtBox boxes;
    ScopedServices with({&boxes});
    ASSERT_TRUE(shell_registry().run(std::string(c.item) + "_Click"));
    ASSERT_EQ(boxes.texts, std::vector<std::string>{"Sorry !\rError occured on " + std::string(c.context) + "."});
    EXPECT_EQ(boxes.pointers.front(), c.hourglass_at_message ? pointer::Hourglass : pointer::Default) << c.item;
    EXPECT_EQ(services.pointer.get(), pointer::Default) << c.item;
  }
}

}  // namespace
}  // namespace zorvak
