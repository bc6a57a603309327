// The analysis window shows a run's figures only beside valid results.
//
// After a converged flow run, each way the results stop being valid (a data
// check that rebuilds or refuses the network, an edit of the main-fan panel,
// CAD's Delete Node) leaves the calculation page as a window made anew on the
// same network shows it; results stored with a network the rules refuse are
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
#include <functional>
#include <memory>
#include <string>

#include "analysis/mdi_ana.h"
#include "database/mdi_data.h"
#include "model/ver6/ver6_file.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/analysis/analysis_window_fixture.h"
#include "tests/analysis/panel_state.h"
#include "tests/engine/flow_fixtures.h"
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
  // Saves `net` as the file `name` of the test's folder and opens it with
  // File > Open; every airway given a volume, as a file of a mine has.
  void open_as_file(Network& net, const std::string& name) {
    for (std::int16_t n = 1; n <= net.NNode; ++n)
      for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
        net.Airway_Length(n, k) = 100.0f;
        net.Airway_Area(n, k) = 10.0f;
      }
    folder.write("zorvak-def.cmt", testing::read_bytes(ZORVAK_DEFAULT_TEMPLATE));
    const std::string path = folder.file(name);
    ASSERT_TRUE(Save_Ver6_Data_File(net, path));
    main = &shown_main_window();
    main->cmnDlgZORVAK.set_runner([path](CommonDialog& box, CommonDialog::Box) {
      box.FileName = path;
      return true;
    });
    menu("mnuFileComOpen");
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

class ResultsStopBeingValid : public ResultValidity, public ::testing::WithParamInterface<EndOfValidity> {};

TEST_P(ResultsStopBeingValid, LeaveThePanelAsAWindowMadeAnewShowsIt) {
  MDIAna& ana = converged_flow();
  const PanelState converged = panel_state(ana);
  testing::save_shot(main->grab().toImage(), std::string("converged_before_") + GetParam().name);
  GetParam().act(*this, services);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(the_network().Result_Exist, 0);
  ASSERT_EQ(MDIAna::instance(), &ana);
  const PanelState after = panel_state(ana);
  testing::save_shot(main->grab().toImage(), std::string("results_no_longer_valid_") + GetParam().name);
  EXPECT_NE(after, converged);
  EXPECT_EQ(after, fresh_panel());
}

INSTANTIATE_TEST_SUITE_P(AfterAConvergedFlow, ResultsStopBeingValid, ::testing::ValuesIn(ends_of_validity),
                         [](const auto& info) { return std::string(info.param.name); });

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

    QLineEdit& driving = *database(4).txtData[4];
    driving.selectAll();
    QTest::keyClicks(&driving, page == 1 ? "1450" : "1460");
    ASSERT_EQ(the_network().Result_Exist, 0);
    main->mnuWinSelCom_Click(1);
    process_events();
    ASSERT_EQ(ana.tabAna->currentIndex(), page);
    const PageState after = page_state(ana, page);

    main->unload_child_window(ChildKind::Analysis);
    process_events();
    MDIAna& fresh = open();
    fresh.tabAna->setCurrentIndex(page);
    process_events();
    EXPECT_EQ(after, page_state(fresh, page));
    EXPECT_EQ(after, (PageState{false, false, true, true, page == 2}));
    fresh.tabAna->setCurrentIndex(0);
    process_events();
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
