// The analysis window on the main window: what opening shows, the kind of
// calculation and the Analysis items it enables, the page switch, the
// wetness selection and the pop-up menu.
#include "analysis/mdi_ana.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/analysis/analysis_window_fixture.h"
#include "tests/support/closed_while_box_stands.h"
#include "tests/support/sample_turned_round.h"

namespace zorvak {
namespace {

using testing::process_events;

const std::vector<std::string> kSwitchedItems = {
    "mnuAnalysisComDisp",   "mnuAnalysisComFind",    "mnuAnalysisComPress",
    "mnuAnalysisComAnnual", "mnuAnalysisComMonthly", "mnuAnalysisComDiagram",
    "mnuAnalysisComGraph",  "mnuAnalysisComLeng",    "mnuAnalysisComSwitch"};

class AnalysisWindowTest : public testing::AnalysisWindowFixture {
 protected:
  // The Analysis items enabled now, of those the window switches.
  std::vector<std::string> enabled_items() const {
    std::vector<std::string> on;
    for (const std::string& name : kSwitchedItems)
      if (main->item(name)->isEnabled()) on.push_back(name);
    return on;
  }

  void right_click(QWidget* target) {
    QTest::mouseClick(target, Qt::RightButton, {}, QPoint(3, 3));
    process_events();
  }

  // A click on the option's indicator.
  void click_option(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
  }

  // CAD > Renumbering Nodes: Start, then Close with Yes to applying the new
  // numbers.
  void renumber() {
    QWidget* dialog = shell_registry().dialog("DlgRenum_Node");
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    process_events();
    dialog->findChild<QPushButton*>("cmdStart")->click();
    services.boxes.expect_text_containing("Change All Network Data?", answer::Yes);
    services.boxes.expect_text_containing("End Optimization of Nodal No.!");
    dialog->findChild<QPushButton*>("cmdClose")->click();
    process_events();
    ASSERT_TRUE(services.boxes.all_expected_shown());
  }

  // Whether the Analysis menu popped up; closes it.
  bool menu_popped() {
    QMenu* menu = main->menu("mnuAnalysisCom");
    const bool shown = menu->isVisible();
    menu->hide();
    process_events();
    return shown;
  }
};

TEST_F(AnalysisWindowTest, OpeningOnTheSampleShowsTheShutOffHeadsAndTheStoredFanPanel) {
  the_network().MFan_Press(1) = 0.001;  // shown negated: a minus that rounds away
  MDIAna& ana = open();
  EXPECT_EQ(ana.windowTitle(), "Analysis Window");
  EXPECT_EQ(ana.tabAna->currentIndex(), 0);
  EXPECT_EQ(ana.caption(LabelArray::lblTitle, 1), "100.0mmH2O");
  EXPECT_EQ(ana.caption(LabelArray::lblTitle, 3), "-30.0mmH2O");
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 3), "# 1  -> 0.00\r");
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 4), "# 1  -> 0.0\r");
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 5), "0.00E00");
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 1), "0");
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 2), "0");
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 6), "0");
  EXPECT_EQ(ana.caption(LabelArray::lblTitle, 11), "m\xB3/min");
  // The screen breaks the line at the carriage return and shows the code
  // page's superscript three.
  EXPECT_EQ(ana.lblDisp[3]->text(), QString("# 1  -> 0.00\n"));
  EXPECT_EQ(ana.lblTitle[13]->text(), QString::fromUtf8("m\u00B3/min"));
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 0), "Skyline Choleski's method");
  EXPECT_EQ(ana.lblTitle[4], nullptr);
  EXPECT_EQ(ana.lblTitle[7], nullptr);
  EXPECT_EQ(ana.Ana_Ready, 1);
}

TEST_F(AnalysisWindowTest, TheEmptyTemperaturePanelShowsItsUnitsInDegreesCelsius) {
  MDIAna& ana = open();
  for (const int unit : {21, 23, 25, 27}) {
    EXPECT_EQ(ana.caption(LabelArray::lblTitle, unit),
              "\xB0"
              "C")
        << unit;
    EXPECT_EQ(ana.lblTitle[static_cast<std::size_t>(unit)]->text(), QString::fromUtf8("\u00B0C")) << unit;
  }
}

// A fan pressure is a result: it is shown beside valid results only.
TEST_F(AnalysisWindowTest, OpeningWithTwoFansListsEachStoredPressureOnItsOwnLineBesideValidResults) {
  Network& net = the_network();
  net.NMain_Fan = 2;
  net.MFan_Press(1) = -123.4;
  net.MFan_Press(2) = -56.78;
  for (const auto& [results, pressures] :
       {std::pair{-1, "# 1  -> 123.40\r# 2  -> 56.78\r"}, std::pair{0, "# 1  -> 0.00\r# 2  -> 0.00\r"}}) {
    net.Result_Exist = static_cast<std::int16_t>(results);
    MDIAna& ana = open();
    EXPECT_EQ(ana.caption(LabelArray::lblDisp, 3), pressures) << "results " << results;
    EXPECT_EQ(ana.caption(LabelArray::lblDisp, 4), "# 1  -> 0.0\r# 2  -> 0.0\r");
    main->unload_child_window(ChildKind::Analysis);
    process_events();
  }
}

TEST_F(AnalysisWindowTest, OpeningWithoutFansKeepsTheDesignedHeadsAndEmptyFanLines) {
  the_network().NMain_Fan = 0;
  MDIAna& ana = open();
  EXPECT_EQ(ana.caption(LabelArray::lblTitle, 1), "mmH2O");
  EXPECT_EQ(ana.caption(LabelArray::lblTitle, 3), "mmH2O");
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 3), "");
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 4), "");
}

TEST_F(AnalysisWindowTest, WetSurfaceMethodFollowsTheModelAndTheOptions) {
  Network& net = the_network();
  net.Wet_Model = 2;
  net.Result_Exist = -1;  // the options are enabled only with results
  MDIAna& ana = open();
  EXPECT_TRUE(ana.optWetR[0]->isChecked());
  EXPECT_EQ(ana.optWetR[0]->text(), "&Area Ratio");
  EXPECT_EQ(main->Tag("mnuAnalysisComAnnual"), "area");
  click_option(ana.optWetR[1]);
  EXPECT_EQ(main->Tag("mnuAnalysisComAnnual"), "evaporate");
  EXPECT_EQ(the_network().Wet_Method_Tag, "evaporate");  // travels with the data file
  click_option(ana.optWetR[0]);
  EXPECT_EQ(main->Tag("mnuAnalysisComAnnual"), "area");
}

// The kind of calculation the stored results come from, and what opening and
// the calculation page offer after it.
struct KindCase {
  const char* name;
  std::int16_t result_exist, annual_done, season_mode;
  std::string kind;
  std::vector<std::string> on_opening;
  std::vector<std::string> on_page_zero;
};

class KindOfResults : public AnalysisWindowTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindOfResults, SetTheKindAndTheItemsOfItsRow) {
  const KindCase& c = GetParam();
  Network& net = the_network();
  net.Result_Exist = c.result_exist;
  net.Annual_Done = c.annual_done;
  net.Season_Mode = c.season_mode;
  MDIAna& ana = open();
  EXPECT_EQ(ana.Tag, c.kind);
  EXPECT_EQ(enabled_items(), c.on_opening);
  const bool results = c.kind != "none";
  EXPECT_EQ(ana.fraBase[1]->isVisibleTo(&ana), results);
  EXPECT_EQ(ana.fraSprtr->isEnabled(), results);

  ana.tabAna->setCurrentIndex(1);
  EXPECT_EQ(enabled_items(), (std::vector<std::string>{"mnuAnalysisComDisp", "mnuAnalysisComFind"}));
  ana.tabAna->setCurrentIndex(0);
  EXPECT_EQ(enabled_items(), c.on_page_zero);
  EXPECT_EQ(ana.fraBase[1]->isVisibleTo(&ana), results);
  EXPECT_TRUE(ana.fraBase[0]->isVisibleTo(&ana));
  EXPECT_EQ(ana.tabAna_Tag, "none");
}

INSTANTIATE_TEST_SUITE_P(
    AnalysisWindow, KindOfResults,
    ::testing::Values(
        KindCase{"NoResults", 0, 0, 0, "none", {"mnuAnalysisComPress"}, {"mnuAnalysisComPress"}},
        KindCase{"FlowRunOnly",
                 -1,
                 0,
                 0,
                 "Flow-Given",
                 {"mnuAnalysisComDisp", "mnuAnalysisComFind", "mnuAnalysisComPress", "mnuAnalysisComAnnual",
                  "mnuAnalysisComDiagram"},
                 {"mnuAnalysisComPress", "mnuAnalysisComAnnual", "mnuAnalysisComDiagram"}},
        KindCase{"AnnualRun",
                 -1,
                 -1,
                 0,
                 "Annual-Flow",
                 {"mnuAnalysisComDisp", "mnuAnalysisComFind", "mnuAnalysisComPress", "mnuAnalysisComAnnual",
                  "mnuAnalysisComMonthly", "mnuAnalysisComDiagram"},
                 {"mnuAnalysisComPress", "mnuAnalysisComAnnual", "mnuAnalysisComMonthly", "mnuAnalysisComDiagram"}},
        KindCase{"SeasonalRun",
                 -1,
                 -1,
                 1,
                 "Seasonal-Flow",
                 {"mnuAnalysisComDisp", "mnuAnalysisComFind", "mnuAnalysisComPress", "mnuAnalysisComAnnual",
                  "mnuAnalysisComMonthly", "mnuAnalysisComDiagram", "mnuAnalysisComGraph", "mnuAnalysisComLeng"},
                 {"mnuAnalysisComPress", "mnuAnalysisComAnnual", "mnuAnalysisComMonthly", "mnuAnalysisComDiagram",
                  "mnuAnalysisComGraph", "mnuAnalysisComLeng"}},
        // Flags left over from a calculation whose results were discarded.
        KindCase{"StaleSeasonFlags", 0, -1, 1, "none", {"mnuAnalysisComPress"}, {"mnuAnalysisComPress"}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(AnalysisWindowTest, AnAirwayWithoutLengthKeepsFlowAnalysisOffOnEveryVisitOfTheCalculationPage) {
  Network& net = the_network();
  net.Airway_Length(3, 2) = 0.0f;  // one end of the airway 3-4
  MDIAna& ana = open();
  EXPECT_FALSE(main->item("mnuAnalysisComPress")->isEnabled());
  ana.tabAna->setCurrentIndex(2);
  ana.tabAna->setCurrentIndex(0);
  EXPECT_FALSE(main->item("mnuAnalysisComPress")->isEnabled());
  net.Airway_Length(3, 2) = 100.0f;
  ana.tabAna->setCurrentIndex(1);
  ana.tabAna->setCurrentIndex(0);
  EXPECT_TRUE(main->item("mnuAnalysisComPress")->isEnabled());
}

TEST_F(AnalysisWindowTest, AResultPageIsFilledOnItsFirstVisitAfterResultsExist) {
  Network& net = the_network();
  MDIAna& ana = open();
  ana.tabAna->setCurrentIndex(1);
  EXPECT_TRUE(ana.grdPress->isHidden());
  EXPECT_EQ(ana.grdPress->TextMatrix(1, 1), "");

  net.Result_Exist = -1;
  net.Airway_Flow(1, 1) = 2.0f;
  ana.tabAna->setCurrentIndex(2);
  EXPECT_FALSE(ana.grdFlow->isHidden());
  EXPECT_EQ(ana.grdFlow->TextMatrix(1, 2), "120.0");
  EXPECT_EQ(ana.tabAna_Tag, "flow");
  EXPECT_EQ(main->Tag("mnuEditCom"), "flow");
  EXPECT_TRUE(main->item("mnuAnalysisComSwitch")->isEnabled());

  // A second visit shows what the first one wrote.
  net.Airway_Flow(1, 1) = 3.0f;
  ana.tabAna->setCurrentIndex(0);
  ana.tabAna->setCurrentIndex(2);
  EXPECT_EQ(ana.grdFlow->TextMatrix(1, 2), "120.0");
}

// CAD > Renumbering Nodes on the sample turned round (its intake at node 5,
// its fan at node 1): every node n becomes 6 - n. The panels and the filled
// result grids of the open analysis window name the new numbers.
TEST_F(AnalysisWindowTest, ARenumberingGivesThePanelsAndTheGridsTheNewNodeNumbers) {
  Network& net = the_network();
  testing::turn_the_sample_round(the_network());
  net.Result_Exist = -1;
  for (std::int16_t n = 1; n <= 5; ++n) net.Node_Press(n) = -10.0f * n;
  MDIAna& ana = open();
  ana.tabAna->setCurrentIndex(1);
  ana.tabAna->setCurrentIndex(2);
  process_events();
  // What a flow run, an annual run and a seasonal run leave in the panels.
  ana.set_caption(LabelArray::lblDisp, 6, "2");
  ana.set_caption(LabelArray::lblDisp, 7, "  1     2   0.50\r  2     4   0.25\r");
  ana.set_caption(LabelArray::lblTitle, 22, "Unknown Number");
  ana.set_caption(LabelArray::lblDisp, 11, " 1");

  renumber();
  ASSERT_EQ(net.Intake_Node(1), 1);

  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 6), "4");
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 7), "  1     4   0.50\r  2     2   0.25\r");
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 11), " 5");
  // The nodal grid lists the old node 5, with its pressure, first.
  EXPECT_EQ(ana.grdPress->TextMatrix(1, 1), "1");
  EXPECT_EQ(ana.grdPress->TextMatrix(1, 2), "-50.00");
  EXPECT_EQ(ana.grdFlow->TextMatrix(1, 1), "  1 <-   2");
}

// A flow run leaves the first intake in the line "Calculate Node" of the
// temperature panel; after a renumbering it names the intake's new number,
// before any other calculation.
TEST_F(AnalysisWindowTest, ARenumberingAfterAFlowRunGivesTheCalculateNodeLineTheIntakesNewNumber) {
  testing::turn_the_sample_round(the_network());
  MDIAna& ana = open();
  services.boxes.expect_text_containing("After confirmation, push button !");
  ana.Com_Calc_Flow->click();
  ASSERT_TRUE(services.boxes.all_expected_shown());
  ASSERT_EQ(ana.caption(LabelArray::lblTitle, 19), "Calculate Node");
  ASSERT_EQ(ana.caption(LabelArray::lblDisp, 9), "5");

  renumber();
  ASSERT_EQ(the_network().Intake_Node(1), 1);
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 9), "1");
  EXPECT_EQ(ana.lblDisp[9]->text().toStdString(), "1");
}

// The analysis window closed by code (a timer, the session's logout) while
// the flow calculation's last box stands: the calculation ends on the window
// it shows its results in, and the window closes after it.
TEST_F(AnalysisWindowTest, ACloseAskedWhileTheCalculationsBoxStandsWaitsForItsEnd) {
  testing::turn_the_sample_round(the_network());
  MDIAna& ana = open();
  const QPointer<MDIAna> window(&ana);
  testing::CloseWhileBoxStands box(services.boxes, "After confirmation, push button !", &ana, answer::Ok);
  const ScopedServices boxes({&box});
  QTest::mouseClick(ana.Com_Calc_Flow, Qt::LeftButton);
  ASSERT_TRUE(box.asked());
  ASSERT_TRUE(!window.isNull() && window->isVisible()) << "closed before the calculation had ended";
  EXPECT_EQ(ana.caption(LabelArray::lblTitle, 19), "Calculate Node");
  EXPECT_EQ(ana.Tag, "Flow-Given");
  EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); })) << "the close after the calculation";
}

// Counts of nodes in the panels stay as they are through a renumbering: the
// number of nodes the seasonal display starts with, and the nodes its run
// left waiting.
TEST_F(AnalysisWindowTest, ARenumberingLeavesTheCountsOfNodesInThePanels) {
  testing::turn_the_sample_round(the_network());
  the_network().Result_Exist = -1;  // the panels show a run's figures beside its results
  MDIAna& ana = open();
  ana.set_caption(LabelArray::lblTitle, 22, "Unknown Number");
  ana.set_caption(LabelArray::lblDisp, 11, "5");
  ana.set_caption(LabelArray::lblDisp, 9, " 5");
  renumber();
  ASSERT_EQ(the_network().Intake_Node(1), 1);
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 11), "5");
  EXPECT_EQ(ana.caption(LabelArray::lblDisp, 9), " 5");
}

TEST_F(AnalysisWindowTest, DeactivationDisablesThePanelsAndActivationReturnsToTheGridLastFocused) {
  the_network().Result_Exist = -1;
  MDIAna& ana = open();
  ana.tabAna->setCurrentIndex(1);
  EXPECT_EQ(main->Tag("mnuEditCom"), "pressure");
  main->mnuWinSelCom_Click(3);  // the CAD window
  process_events();
  EXPECT_EQ(ana.Ana_Ready, 0);
  EXPECT_FALSE(ana.grdPress->isEnabled());
  EXPECT_FALSE(ana.fraBase[0]->isEnabled());
  EXPECT_FALSE(ana.pgbPercent[1]->isEnabled());
  main->mnuWinSelCom_Click(1);
  process_events();
  EXPECT_EQ(ana.Ana_Ready, 1);
  EXPECT_TRUE(ana.grdPress->isEnabled());
  EXPECT_EQ(main->Tag("mnuEditCom"), "pressure");
}

TEST_F(AnalysisWindowTest, TheTabStripPopsTheAnalysisMenuUpOnlyWhileTheWindowIsReady) {
  MDIAna& ana = open();
  right_click(ana.tabAna->tabBar());
  EXPECT_TRUE(menu_popped());
  right_click(ana.tabAna);  // the strip beside the tabs
  EXPECT_TRUE(menu_popped());
  right_click(ana.lblTitle[0]);
  EXPECT_TRUE(menu_popped());

  main->mnuWinSelCom_Click(3);  // the analysis window becomes inactive
  process_events();
  ASSERT_EQ(ana.Ana_Ready, 0);
  right_click(ana.tabAna->tabBar());
  EXPECT_FALSE(menu_popped());
  right_click(ana.lblDisp[5]);
  EXPECT_TRUE(menu_popped());
}

TEST_F(AnalysisWindowTest, TheShellFindsTheTabsAndGridsByName) {
  MDIAna& ana = open();
  EXPECT_EQ(shell_registry().control(ChildKind::Analysis, "tabAna"), ana.tabAna);
  EXPECT_EQ(shell_registry().control(ChildKind::Analysis, "grdFlow"), ana.grdFlow);
  EXPECT_EQ(shell_registry().control(ChildKind::Analysis, "grdPress"), ana.grdPress);
  const QStringList pages = {ana.tabAna->tabText(0), ana.tabAna->tabText(1), ana.tabAna->tabText(2)};
  EXPECT_EQ(pages, (QStringList{"&Analyze", "&Nodal Results", " Airways &Results"}));
}

}  // namespace
}  // namespace zorvak
