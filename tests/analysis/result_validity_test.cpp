// The analysis window shows a run's figures only beside valid results.
//
// After a converged flow run, an annual run or a month, each way the results
// stop being valid (a data check that rebuilds or refuses the network, an edit
// of the main-fan panel, CAD's Delete Node) leaves the calculation page as a
// window made anew on the same network shows it, and Set Const. Temp after an
// annual does too; at rest on a result page, Display/Refresh, Find and the
// switch change nothing; a main fan's pressure read with the results of a
// file or a set is the fan's own; results stored with a network the rules refuse are
// not valid after File > Open, nor after a data check; an underground main
// fan's node with no airway but the fan's own is refused by the check and by
// every calculation before it iterates. All of it through the windows, as a
// user does it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "analysis/mdi_ana.h"
#include "database/mdi_data.h"
#include "engine/flow_calc.h"
#include "model/conversions/number_format.h"
#include "model/ver5/export.h"
#include "model/ver6/ver6_file.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/analysis/analysis_window_fixture.h"
#include "tests/analysis/panel_state.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/support/recording_display.h"
#include "tests/support/shots.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

using testing::panel_state;
using testing::PanelState;
using testing::process_events;

const std::string push_button = "After confirmation, push button !";

class ResultValidity : public testing::AnalysisWindowFixture {
 public:
  ZORVAK60& main_window() { return *main; }

  // A click on a control, as the user's mouse gives it.
  static void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
    process_events();
  }

  void menu(const char* item) {
    main->item(item)->trigger();
    process_events();
  }

  // The analysis window after a converged flow run on the network.
  MDIAna& converged_flow() {
    MDIAna& ana = open();
    services.boxes.expect_text_containing(push_button);
    click(ana.Com_Calc_Flow);
    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_NE(the_network().Result_Exist, 0);
    return ana;
  }

  // After an annual run, and after a month with its flow.
  using AnalysisWindowFixture::annual_results;
  using AnalysisWindowFixture::seasonal_results;

  // The database window, opened from the Window menu, on page `page`.
  MDIData& database(int page) {
    main->mnuWinSelCom_Click(0);
    process_events();
    MDIData* data = MDIData::instance();
    EXPECT_NE(data, nullptr);
    data->tabData->setCurrentIndex(page);
    process_events();
    return *data;
  }

 protected:
  // Every airway of `net` given a volume, as a file of a mine has; the
  // default comment template beside the files the test saves.
  void as_a_mine(Network& net) {
    for (std::int16_t n = 1; n <= net.NNode; ++n)
      for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
        net.Airway_Length(n, k) = 100.0f;
        net.Airway_Area(n, k) = 10.0f;
      }
    folder.write("zorvak-def.cmt", testing::read_bytes(ZORVAK_DEFAULT_TEMPLATE));
  }

  // Runs the File command `item` ("mnuFileComOpen", "mnuFileComImport") on
  // the file `name` of the test's folder.
  void read_with(const char* item, const std::string& name) {
    main = &shown_main_window();
    main->cmnDlgZORVAK.set_runner([path = folder.file(name)](CommonDialog& box, CommonDialog::Box) {
      box.FileName = path;
      return true;
    });
    menu(item);
  }

  // Saves `net` as a mine's file `name` of the test's folder and opens it
  // with File > Open.
  void open_as_file(Network& net, const std::string& name) {
    as_a_mine(net);
    ASSERT_TRUE(Save_Ver6_Data_File(net, folder.file(name)));
    read_with("mnuFileComOpen", name);
  }

 public:
  // The grid focused, with cell (row, col) current.
  static FlexGrid& focus_cell(FlexGrid& grid, std::int32_t row, std::int32_t col) {
    grid.SetFocus();
    grid.Set_Row(row);
    grid.Set_Col(col);
    process_events();
    return grid;
  }

 protected:
  // The driving revolution typed into the main-fan panel of the database
  // window (the results stop being valid); then the analysis window active again.
  void edit_the_main_fan_panel(const char* revolution) {
    QLineEdit& driving = *database(4).txtData[4];
    driving.selectAll();
    QTest::keyClicks(&driving, revolution);
    main->mnuWinSelCom_Click(1);
    process_events();
  }

  // A window made anew on the network as it is, on page `page`.
  MDIAna& made_anew_on_page(int page) {
    main->unload_child_window(ChildKind::Analysis);
    process_events();
    MDIAna& fresh = open();
    fresh.tabAna->setCurrentIndex(page);
    process_events();
    return fresh;
  }

  // The calculation page of a window made anew on the network as it is.
  PanelState fresh_panel() {
    main->unload_child_window(ChildKind::Analysis);
    process_events();
    EXPECT_EQ(MDIAna::instance(), nullptr);
    return panel_state(open());
  }
};

// ---- Whenever the results stop being valid, the panel is at rest -------------------------------

struct EndOfValidity {
  const char* name;
  std::function<void(ResultValidity&, testing::TestServices&)> act;
};

// Each, after the converged run on the sample (the chain 1 - 2 - 3 - 4 - 5,
// intake at 1, surface fan at 5).
const EndOfValidity ends_of_validity[] = {
    {"ACheckAfterAnAirwayIsDeleted",
     [](ResultValidity& t, testing::TestServices& services) {
       const FlexGrid& airways = ResultValidity::focus_cell(*t.database(1).grdRoot, 1, 0);
       ASSERT_EQ(airways.TextMatrix(1, 0), "  1 ->   2");
       services.boxes.expect_text_containing("Deleted airway is 1 ->  2");
       t.menu("mnuEditComDel1");
       services.boxes.expect_text_containing("The number of connected airways at Node No. 2 is only one.");
       t.menu("mnuDataComCheck");
     }},
    {"ACheckThatRefusesTheNetworkItsAirwaysUnchanged",
     [](ResultValidity& t, testing::TestServices& services) {
       // The intake moved from node 1 to node 3: node 1 is a dead end.
       MDIData& data = t.database(3);
       QTest::keyClick(&ResultValidity::focus_cell(*data.grdInlet, 1, 1), Qt::Key_Space);
       data.txtEdit[2]->setText("3");
       QTest::keyClick(data.txtEdit[2], Qt::Key_Return);
       process_events();
       services.boxes.expect_text_containing("The number of connected airways at Node No. 1 is only one.");
       t.menu("mnuDataComCheck");
     }},
    {"AnEditOfTheMainFanPanel",
     [](ResultValidity& t, testing::TestServices&) {
       MDIData& data = t.database(4);
       QLineEdit& driving = *data.txtData[4];
       driving.selectAll();
       QTest::keyClicks(&driving, "1450");
       process_events();
     }},
    {"CadDeleteNode",
     [](ResultValidity& t, testing::TestServices& services) {
       t.main_window().mnuWinSelCom_Click(3);
       process_events();
       services.inputs.expect("3");
       services.boxes.expect_text_containing("Deleted nodal No.", answer::Ok);
       t.menu("mnuCADComDel");
     }},
};

// The calculations whose panels the results stop being valid beside: each
// writes labels the others do not (the climate passes their own titles and
// values).
struct ValidRun {
  const char* name;
  MDIAna& (ResultValidity::*run)();
};

const ValidRun valid_runs[] = {
    {"Flow", &ResultValidity::converged_flow},
    {"Annual", &ResultValidity::annual_results},
    {"Month", &ResultValidity::seasonal_results},
};

class ResultsStopBeingValid : public ResultValidity,
                              public ::testing::WithParamInterface<std::tuple<ValidRun, EndOfValidity>> {};

TEST_P(ResultsStopBeingValid, LeaveThePanelAsAWindowMadeAnewShowsIt) {
  const auto& [run, end] = GetParam();
  const std::string name = std::string(run.name) + "_" + end.name;
  MDIAna& ana = (this->*run.run)();
  const PanelState converged = panel_state(ana);
  testing::save_shot(main->grab().toImage(), "converged_before_" + name);
  end.act(*this, services);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(the_network().Result_Exist, 0);
  ASSERT_EQ(MDIAna::instance(), &ana);
  const PanelState after = panel_state(ana);
  testing::save_shot(main->grab().toImage(), "results_no_longer_valid_" + name);
  EXPECT_NE(after, converged);
  EXPECT_EQ(after, fresh_panel());
}

INSTANTIATE_TEST_SUITE_P(AfterARun, ResultsStopBeingValid,
                         ::testing::Combine(::testing::ValuesIn(valid_runs), ::testing::ValuesIn(ends_of_validity)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Set Const. Temp puts the given air into every node: the panel of the
// annual run it replaces shows none of its figures beside them, as a window
// made anew on the network shows it.
TEST_F(ResultValidity, SetConstTempAfterAnAnnualLeavesNoAnnualFigureOnThePanel) {
  MDIAna& ana = annual_results();
  const PanelState annual = panel_state(ana);
  click(ana.Com_Set_Temp);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  const Network& net = the_network();
  ASSERT_NE(net.Result_Exist, 0);
  for (std::int16_t n = 1; n <= net.NNode; ++n) ASSERT_EQ(net.Node_Temp(n), net.Intake_Temp) << n;
  const PanelState after = panel_state(ana);
  EXPECT_NE(after, annual);
  EXPECT_EQ(after, fresh_panel());
}

// At rest on a result page (the results stopped being valid while the page
// showed them, its grid focused), the page's commands act on no grid: the
// network, the grid and the page are as before each, as in a window made
// anew, whose result page has given the focus to no grid.
TEST_F(ResultValidity, AtRestOnAResultPageDisplayFindAndSwitchChangeNothing) {
  for (const int page : {1, 2}) {
    SCOPED_TRACE(page);
    MDIAna& ana = converged_flow();
    ana.tabAna->setCurrentIndex(page);
    process_events();
    FlexGrid& grid = page == 1 ? *ana.grdPress : *ana.grdFlow;
    focus_cell(grid, 1, 1);
    ASSERT_EQ(ana.tabAna_Tag, page == 1 ? "pressure" : "flow");

    edit_the_main_fan_panel(page == 1 ? "1450" : "1460");
    ASSERT_EQ(the_network().Result_Exist, 0);
    ASSERT_EQ(ana.tabAna->currentIndex(), page);
    EXPECT_EQ(ana.tabAna_Tag, "");

    const std::unique_ptr<Network> before = the_network().clone();
    services.inputs.expect("1");
    for (const char* item : {"mnuAnalysisComDisp", "mnuAnalysisComFind", "mnuAnalysisComSwitch"}) {
      SCOPED_TRACE(item);
      if (main->item(item)->isEnabled()) menu(item);
      EXPECT_TRUE(the_network() == *before);
      EXPECT_FALSE(grid.isVisibleTo(ana.tabAna));
      EXPECT_TRUE(grid.Rows() <= grid.FixedRows() || grid.TextMatrix(1, 1).empty());
    }
    EXPECT_TRUE(services.boxes.all_expected_shown());

    MDIAna& fresh = made_anew_on_page(page);
    EXPECT_EQ(fresh.tabAna_Tag, "");
    fresh.tabAna->setCurrentIndex(0);
    process_events();
  }
}

// A result page that shows the results when they stop being valid (here by
// an edit of the main-fan panel beside it) shows what that page of a window
// made anew shows: no grid, no figure left in one, the page's own items.
TEST_F(ResultValidity, AResultPageKeepsNoFigureOnceTheResultsAreNoLongerValid) {
  struct PageState {
    bool grid_shown;
    bool figures;
    bool display, find, column_switch;
    bool operator==(const PageState&) const = default;
  };
  const auto page_state = [&](MDIAna& ana, int page) {
    const FlexGrid& grid = page == 1 ? *ana.grdPress : *ana.grdFlow;
    return PageState{grid.isVisibleTo(ana.tabAna), grid.Rows() > grid.FixedRows() && !grid.TextMatrix(1, 1).empty(),
                     main->item("mnuAnalysisComDisp")->isEnabled(), main->item("mnuAnalysisComFind")->isEnabled(),
                     main->item("mnuAnalysisComSwitch")->isEnabled()};
  };
  for (const int page : {1, 2}) {
    SCOPED_TRACE(page);
    MDIAna& ana = converged_flow();
    ana.tabAna->setCurrentIndex(page);
    process_events();
    ASSERT_EQ(page_state(ana, page), (PageState{true, true, true, true, page == 2}));

    edit_the_main_fan_panel(page == 1 ? "1450" : "1460");
    ASSERT_EQ(the_network().Result_Exist, 0);
    ASSERT_EQ(ana.tabAna->currentIndex(), page);
    const PageState after = page_state(ana, page);

    MDIAna& fresh = made_anew_on_page(page);
    EXPECT_EQ(after, page_state(fresh, page));
    EXPECT_EQ(after, (PageState{false, false, true, true, page == 2}));
    fresh.tabAna->setCurrentIndex(0);
    process_events();
  }
}

// ---- A main fan's pressure read with the results -------------------------------------------------

// The chain 1 - 6, all at one level and at the intake's air, with intakes at
// both ends and an underground main fan from 3 to 4: the fan holds its
// discharge node about as far above the atmosphere as its suction node lies
// below it.
std::unique_ptr<Network> underground_fan_between_intakes() {
  testing::FlowFixture f(6);
  f.airway(1, 2, 1.0f).airway(2, 3, 500.0f).airway(3, 4, 1.0f).airway(4, 5, 500.0f).airway(5, 6, 1.0f);
  f.intake(1).intake(6);
  f.main_fan(3, 4, 0, 0, 0, 0, 180.0f).fan_points({{0, 20}, {60, 17.78f}, {120, 11.11f}, {180, 0}});
  return f.take();
}

// The fan line of the pressure panel after the file saved with a flow run's
// results is opened, or the set exported with them imported, shows the fan's
// own pressure, the difference across it (the run's fan pressure less what
// the fan's own airway takes of it), not its suction node's (once -3.11 here).
TEST_F(ResultValidity, AnUndergroundFansPressureReadWithTheResultsIsTheFansOwn) {
  std::unique_ptr<Network> mine = underground_fan_between_intakes();
  as_a_mine(*mine);
  testing::RecordingDisplay display;
  services.boxes.expect_text_containing(push_button);
  Calc_Flow(*mine, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  ASSERT_NE(mine->Result_Exist, 0);
  const double across = mine->Node_Press(4) - mine->Node_Press(3);
  ASSERT_NEAR(across, mine->MFan_Press(1), 0.01);
  ASSERT_GT(across, 1.5 * std::fabs(mine->Node_Press(3))) << "a fan whose suction node shows another pressure";
  const std::string fan_line = "# 1  -> " + format_number(-across, "##0.00") + "\r";

  ASSERT_TRUE(Save_Ver6_Data_File(*mine, folder.file("Fan.azv")));
  ASSERT_TRUE(Save_Data_Files(*mine, folder.folder(), "FanSet"));
  for (const auto& [command, file] : {std::pair{"mnuFileComOpen", "Fan.azv"}, {"mnuFileComImport", "FanSet.zvk"}}) {
    SCOPED_TRACE(command);
    read_with(command, file);
    ASSERT_TRUE(services.boxes.all_expected_shown());
    ASSERT_NE(the_network().Result_Exist, 0);
    EXPECT_EQ(open().caption(LabelArray::lblDisp, 3), fan_line);
  }
}

// ---- Stored results of a network the rules refuse ---------------------------------------------

// A file saved with the "converged" results of a part of the mine that only
// an underground main fan drives (the triangle 5 - 6 - 7), as a build that did
// not refuse it saved them.
TEST_F(ResultValidity, StoredResultsOfARefusedNetworkAreNotValidAfterOpenOrACheck) {
  std::unique_ptr<Network> saved = testing::underground_fan_island(0.3f);
  for (std::int16_t n = 1; n <= saved->NNode; ++n) saved->Node_Press(n) = -0.3 * n;
  saved->Result_Exist = -1;
  services.boxes.expect_text_containing("No intake and no surface main fan reaches Node No. 5.");
  open_as_file(*saved, "Triangle.azv");
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(services.boxes.shown().size(), 1U) << "told once";
  EXPECT_EQ(the_network().Result_Exist, 0);
  EXPECT_EQ(open().Tag, "none");

  database(1);
  services.boxes.expect_text_containing("No intake and no surface main fan reaches Node No. 5.");
  menu("mnuDataComCheck");
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(the_network().Result_Exist, 0);
}

// ---- An underground main fan's node with no airway but the fan's ------------------------------

struct FanDeadEnd {
  const char* name;
  bool at_suction;
};

constexpr FanDeadEnd fan_dead_ends[] = {{"AtItsSuctionNode", true}, {"AtItsDischargeNode", false}};

class UndergroundFanDeadEnd : public ResultValidity, public ::testing::WithParamInterface<FanDeadEnd> {};

TEST_P(UndergroundFanDeadEnd, IsRefusedByTheCheckAndEveryCalculationNamingTheNode) {
  const std::string refusal =
      "The number of connected airways at Node No. 5 is only one: Main Fan No. 2 is underground.";
  open_as_file(*testing::underground_fan_dead_end(GetParam().at_suction), "Fan.azv");
  Network& net = the_network();
  net.Annual_Done = -1;  // the seasonal calculation would run
  const std::unique_ptr<Network> before = net.clone();

  MDIAna& ana = open();
  const PanelState at_rest = panel_state(ana);
  const std::function<void()> runs[] = {
      [&] {
        database(1);
        menu("mnuDataComCheck");
      },
      [&] { menu("mnuAnalysisComPress"); },
      [&] { click(ana.Com_Calc_Annu); },
      [&] { click(ana.Com_Calc_Season[0]); },
  };
  for (const auto& run : runs) {
    services.boxes.expect_text_containing(refusal);
    run();
    ASSERT_TRUE(services.boxes.all_expected_shown());
    EXPECT_TRUE(net.Node_Press == before->Node_Press) << "no iteration";
    EXPECT_TRUE(net.Airway_Flow == before->Airway_Flow);
    main->mnuWinSelCom_Click(1);
    process_events();
    EXPECT_EQ(panel_state(ana), at_rest);
  }
}

INSTANTIATE_TEST_SUITE_P(UndergroundFan, UndergroundFanDeadEnd, ::testing::ValuesIn(fan_dead_ends),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvak
