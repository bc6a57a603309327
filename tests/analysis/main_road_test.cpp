// The main road through the program, as a user takes it: a new network, an
// airway added on the database window and checked, the flow calculated on
// the analysis window and read from its airway grid, the network saved and
// opened again with its results; and a day's road through every window,
// every value and every result shown checked on the way and after the file
// is opened again.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/mdi_ana.h"
#include "analysis/result_grids.h"
#include "database/dlg_view.h"
#include "database/mdi_data.h"
#include "graphic/mdi_graph.h"
#include "model/data_defaults.h"
#include "model/init_data.h"
#include "model/ver6/ver6_file.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/unsaved_changes.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/network_generator.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

using testing::process_events;

constexpr std::int32_t kWetBulb = 5;  // the nodal grid's "WBT" column

class MainRoad : public testing::ShellTest {
 protected:
  MainRoad() : w(shown_main_window()) {
    folder.write("zorvak-def.cmt", testing::read_bytes(ZORVAK_DEFAULT_TEMPLATE));
    w.cmnDlgZORVAK.set_runner([this](CommonDialog& d, CommonDialog::Box) {
      d.FileName = path;
      return true;
    });
  }

  void click(const char* item) {
    w.item(item)->trigger();
    process_events();
  }

  // The airway rows of the grid that name both nodes, either way round.
  static std::vector<std::string> rows_between(const FlexGrid& grid, const std::string& a, const std::string& b) {
    std::vector<std::string> rows;
    for (std::int32_t r = 1; r < grid.Rows(); ++r) {
      const std::string airway = grid.TextMatrix(r, 1);
      if (airway.size() == 10 && airway.substr(0, 3) == a && airway.substr(7) == b) rows.push_back(airway);
    }
    return rows;
  }

  // The airway grid after the analysis window opens on its last page.
  MDIAna& airway_results() {
    w.mnuWinSelCom_Click(1);
    process_events();
    MDIAna* ana = MDIAna::instance();
    EXPECT_NE(ana, nullptr);
    ana->tabAna->setCurrentIndex(2);
    process_events();
    return *ana;
  }

  // Every data row of both result grids, its cells joined by tabs; the
  // nodal grid is filled by a visit to its page. The nodes' wet-bulb
  // temperatures are left out: the file does not hold them, and reading
  // derives them for saturated air at each node's temperature, while a
  // fresh flow run gives every node the intake's wet-bulb parameter.
  static std::vector<std::string> grid_texts(MDIAna& ana) {
    ana.tabAna->setCurrentIndex(1);
    ana.tabAna->setCurrentIndex(2);
    process_events();
    std::vector<std::string> rows;
    for (const FlexGrid* grid : {ana.grdFlow, ana.grdPress}) {
      for (std::int32_t r = 1; r < grid->Rows(); ++r) {
        std::string row;
        for (std::int32_t c = 1; c < grid->Cols(); ++c)
          if (grid != ana.grdPress || c != kWetBulb) row += grid->TextMatrix(r, c) + "\t";
        rows.push_back(row);
      }
    }
    return rows;
  }

  ZORVAK60& w;
  std::string path = folder.file("Sample.azv");
};

TEST_F(MainRoad, NewNetworkAnAirwayMoreTheFlowAndBackFromItsFile) {
  click("mnuFileComNew");
  MDIData* data = MDIData::instance();
  ASSERT_NE(data, nullptr);

  // An airway between nodes 2 and 4, typed into a row inserted below the
  // last one of the airway table.
  data->tabData->setCurrentIndex(1);
  FlexGrid& airways = *data->grdRoot;
  airways.SetFocus();
  airways.Set_Row(airways.Rows() - 1);
  airways.Set_Col(0);
  process_events();
  click("mnuEditComInsert1");
  const std::int32_t added = airways.Rows() - 1;
  airways.Set_Row(added);
  airways.Set_Col(0);
  QTest::keyClicks(&airways, "2");
  QTest::keyClicks(data->txtEdit[0], " -> 4");
  QTest::keyClick(data->txtEdit[0], Qt::Key_Return);
  process_events();
  ASSERT_EQ(airways.TextMatrix(added, 0), "2 -> 4");

  services.boxes.expect_text_containing("Add airway is  2 ->  4.");
  services.boxes.expect_text_containing("The data are all right !");
  click("mnuDataComCheck");
  ASSERT_TRUE(services.boxes.all_expected_shown());

  MDIAna& ana = airway_results();
  ana.tabAna->setCurrentIndex(0);
  // The airway takes the sample's fan beyond the last point of its curve:
  // the run says so before its results.
  services.boxes.expect_text_containing("beyond the last point of its curve (8000.0 m3/min)");
  services.boxes.expect_text_containing("After confirmation, push button !");
  ana.Com_Calc_Flow->click();
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(ana.Tag, "Flow-Given");
  ana.tabAna->setCurrentIndex(2);
  process_events();
  // The new airway's two copies: one under node 2, one under node 4.
  EXPECT_EQ(rows_between(*ana.grdFlow, "  2", "  4").size(), 1u);
  EXPECT_EQ(rows_between(*ana.grdFlow, "  4", "  2").size(), 1u);
  const std::vector<std::string> shown = grid_texts(ana);
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.front().find("  1 ->   2\t"), std::string::npos) << shown.front();

  click("mnuFileComSaveAs");
  click("mnuFileComOpen");
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(MDIAna::instance(), nullptr);  // reading a file closes the results of the last

  MDIAna& again = airway_results();
  EXPECT_EQ(again.Tag, "Flow-Given");
  EXPECT_EQ(grid_texts(again), shown);
  EXPECT_TRUE(unhandled().empty()) << unhandled().front();
}

// ---- A day's road through every window -------------------------------------------------

// Every data row of a grid, its cells joined by tabs, leaving out `skipped`.
std::vector<std::string> rows_of(const FlexGrid& grid, std::int32_t skipped = -1) {
  std::vector<std::string> rows;
  for (std::int32_t r = 1; r < grid.Rows(); ++r) {
    std::string row;
    for (std::int32_t c = 0; c < grid.Cols(); ++c)
      if (c != skipped) row += grid.TextMatrix(r, c) + "\t";
    rows.push_back(row);
  }
  return rows;
}

// What the result grids show now, and what they would show filled afresh
// from the network.
struct ShownResults {
  std::vector<std::string> flow, press;
};
ShownResults shown(const MDIAna& ana, std::int32_t skipped_flow = -1, std::int32_t skipped_press = -1) {
  return {rows_of(*ana.grdFlow, skipped_flow), rows_of(*ana.grdPress, skipped_press)};
}
ShownResults fresh(std::int32_t skipped_flow = -1, std::int32_t skipped_press = -1) {
  FlexGrid flow;
  FlexGrid press;
  FlowRowMap map;
  Display_Data_Flow(flow, the_network(), map);
  Display_Data_Press(press, the_network());
  return {rows_of(flow, skipped_flow), rows_of(press, skipped_press)};
}
bool operator==(const ShownResults& a, const ShownResults& b) { return a.flow == b.flow && a.press == b.press; }
std::ostream& operator<<(std::ostream& os, const ShownResults& r) {
  return os << r.flow.size() << " airway rows, " << r.press.size() << " node rows";
}

// A generated mine of two levels with its CAD positions, saved where the
// File menu's boxes choose.
class DayRoad : public MainRoad {
 protected:
  DayRoad() {
    testing::MineLayout layout;
    layout.rows = 3;
    layout.columns = 3;
    auto mine = testing::generate_network(layout);
    Network& net = *mine;
    std::int32_t low = 0, high = 1;
    for (std::int16_t n = 1; n <= net.NNode; ++n) {
      low = std::min({low, net.Node_EW(n), net.Node_SN(n)});
      high = std::max({high, net.Node_EW(n), net.Node_SN(n)});
    }
    for (std::int16_t n = 1; n <= net.NNode; ++n) {
      net.CAD_X(n) = 0.1f + 0.8f * static_cast<float>(net.Node_EW(n) - low) / static_cast<float>(high - low);
      net.CAD_Y(n) = 0.1f + 0.8f * static_cast<float>(net.Node_SN(n) - low) / static_cast<float>(high - low);
    }
    net.CAD_Exist = -1;
    // The graphic window's scales and colours as a new network has them.
    set_default_camera(net);
    set_default_graph_colours(net);
    path = folder.file("Generated.azv");
    EXPECT_TRUE(Save_Ver6_Data_File(net, path));
    // The program as it starts: the built-in network, taken as saved.
    Init_Data(the_network());
    remember_saved_network();
  }

  // Types `text` over cell (row, col) of the database window's grid `index`
  // on its page; Enter writes it, else the box is left open.
  static void type(MDIData& data, std::int16_t index, std::int32_t row, std::int32_t col, const char* text,
                   bool enter) {
    data.tabData->setCurrentIndex(index + 1);
    process_events();
    FlexGrid& grid = *data.edited_grid(index);
    grid.SetFocus();
    grid.Set_Row(row);
    grid.Set_Col(col);
    process_events();
    QTest::keyClicks(&grid, QString(text).left(1));
    QTest::keyClicks(data.txtEdit[index], QString(text).mid(1));
    if (enter) QTest::keyClick(data.txtEdit[index], Qt::Key_Return);
    process_events();
  }
};

constexpr std::int32_t kSwitchColumn = 8;  // the airway grid's "Switch Airway"

TEST_F(DayRoad, EditsTwoCalculationsARenumberingAndTheFileOpenedAgain) {
  // Open the network.
  click("mnuFileComOpen");
  ASSERT_TRUE(services.boxes.all_expected_shown());
  MDIData* data = MDIData::instance();
  ASSERT_NE(data, nullptr);

  // Edits on two pages: node 2's elevation written with Enter, the length
  // of the airway table's third row left in its box while the user turns to
  // the Basic Data page.
  type(*data, 1, 2, 1, "-35", true);
  ASSERT_EQ(data->grdNode->TextMatrix(2, 0), "2");
  const std::string third_airway = data->grdRoot->TextMatrix(3, 0);
  type(*data, 0, 3, 4, "450", false);
  data->tabData->setCurrentIndex(0);
  process_events();
  ASSERT_FALSE(data->txtEdit[0]->isHidden());
  services.boxes.expect_text_containing("The data are all right !");
  click("mnuDataComCheck");
  ASSERT_TRUE(services.boxes.all_expected_shown());
  Network& net = the_network();
  EXPECT_EQ(net.Node_Elev(2), -35);
  std::int16_t a = 0, b = 0;
  std::sscanf(third_airway.c_str(), "%hd -> %hd", &a, &b);
  std::int16_t slot = 0;
  for (std::int16_t k = 1; k <= net.Node_NJunc(a); ++k)
    if (net.Junc_Node(a, k) == b) slot = k;
  ASSERT_GT(slot, 0) << third_airway;
  EXPECT_EQ(net.Airway_Length(a, slot), 450.0f);

  // Calculate, and read both result pages.
  MDIAna& ana = airway_results();
  ana.tabAna->setCurrentIndex(0);
  services.boxes.expect_text_containing("After confirmation, push button !");
  ana.Com_Calc_Flow->click();
  ASSERT_TRUE(services.boxes.all_expected_shown());
  ana.tabAna->setCurrentIndex(1);
  ana.tabAna->setCurrentIndex(2);
  process_events();
  EXPECT_EQ(shown(ana), fresh());

  // Switch the airway of row 3 and calculate again: both grids show the
  // new results, with no visit and no refresh.
  ana.grdFlow->Set_Row(3);
  click("mnuAnalysisComSwitch");
  ASSERT_EQ(ana.grdFlow->TextMatrix(3, kSwitchColumn), "Close");
  const ShownResults before_switch = shown(ana);
  ana.tabAna->setCurrentIndex(0);
  services.boxes.expect_text_containing("Calculation results are existing!", answer::No);
  services.boxes.expect_text_containing("After confirmation, push button !");
  ana.Com_Calc_Flow->click();
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(shown(ana), fresh());
  EXPECT_NE(shown(ana).flow, before_switch.flow);

  // The graphic window, open in plan with its marks, keeps its picture
  // while the nodes are renumbered in the CAD window.
  w.mnuWinSelCom_Click(2);
  process_events();
  MDIGraph* graph = MDIGraph::instance();
  ASSERT_NE(graph, nullptr);
  click("mnuGraphComAttach");

  // Renumber the nodes in the CAD window: the panel and the grids name the
  // new numbers.
  w.mnuWinSelCom_Click(3);
  process_events();
  ASSERT_NE(w.child_window(ChildKind::Cad), nullptr);
  services.boxes.expect_text_containing("Have you done 'Check Data' command", answer::Ok);
  services.boxes.expect_text_containing("Change All Network Data?", answer::Yes);
  services.boxes.expect_text_containing("End Optimization of Nodal No.!");
  testing::when_modal_shown([](QWidget* dialog) {
    dialog->findChild<QPushButton*>("cmdStart")->click();
    dialog->findChild<QPushButton*>("cmdClose")->click();
  });
  click("mnuCADComRenum_Node");
  process_events();
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(shown(ana), fresh());

  // View in the graphic window: a click on a drift opens the viewer of the
  // airway drawn there under its new numbers, and its OK stores the length
  // typed there into that airway, in both copies, and into no other.
  w.mnuWinSelCom_Click(2);
  process_events();
  ASSERT_EQ(MDIGraph::instance(), graph);
  click("mnuGraphComView");
  std::int16_t from = 0, to = 0;
  for (std::int16_t n = 1; n <= net.NNode && from == 0; ++n)
    for (std::int16_t k = 1; k <= net.Node_NJunc(n) && from == 0; ++k) {
      const std::int16_t m = net.Junc_Node(n, k);
      if (net.Node_Elev(n) == net.Node_Elev(m) &&
          std::hypot(net.Graph_X(n) - net.Graph_X(m), net.Graph_Y(n) - net.Graph_Y(m)) > 0.1f) {
        from = n;
        to = m;
      }
    }
  ASSERT_GT(from, 0);
  // A third of the way along, clear of the nodes' marks.
  const float X = net.Graph_X(from) + (net.Graph_X(to) - net.Graph_X(from)) / 3.0f;
  const float Y = net.Graph_Y(from) + (net.Graph_Y(to) - net.Graph_Y(from)) / 3.0f;
  std::vector<float> lengths;
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) lengths.push_back(net.Airway_Length(n, k));
  std::string title;
  testing::when_modal_shown([&title](QWidget* dialog) {
    auto* viewer = qobject_cast<DlgView*>(dialog);
    ASSERT_NE(viewer, nullptr) << dialog->metaObject()->className();
    title = viewer->windowTitle().toStdString();
    viewer->txtData[3]->setText("777");  // Length
    viewer->cmdOK->click();
  });
  graph->picDraw_MouseDown(1, X, Y);
  process_events();
  std::int16_t p = 0, q = 0;
  ASSERT_EQ(std::sscanf(title.c_str(), "Airway Viewer  - Airway %hd -> %hd -", &p, &q), 2) << title;
  // The airway named is the one drawn under the click.
  const float along =
      ((X - net.Graph_X(p)) * (net.Graph_X(q) - net.Graph_X(p)) +
       (Y - net.Graph_Y(p)) * (net.Graph_Y(q) - net.Graph_Y(p))) /
      (std::pow(net.Graph_X(q) - net.Graph_X(p), 2.0f) + std::pow(net.Graph_Y(q) - net.Graph_Y(p), 2.0f));
  EXPECT_NEAR(net.Graph_X(p) + along * (net.Graph_X(q) - net.Graph_X(p)), X, 1e-4f) << title;
  EXPECT_NEAR(net.Graph_Y(p) + along * (net.Graph_Y(q) - net.Graph_Y(p)), Y, 1e-4f) << title;
  EXPECT_GT(along, 0.0f);
  EXPECT_LT(along, 1.0f);
  std::size_t i = 0;
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k, ++i) {
      const std::int16_t m = net.Junc_Node(n, k);
      const bool viewed = (n == p && m == q) || (n == q && m == p);
      EXPECT_EQ(net.Airway_Length(n, k), viewed ? 777.0f : lengths[i]) << n << " -> " << m;
    }

  // Exit, cancelled at the question whether to save: nothing changes.
  const std::string before_exit = ver6_data_text(net);
  services.boxes.expect_text_containing("Network Data have been changed since they were read or saved last!",
                                        answer::Cancel);
  click("mnuFileComExit");
  ASSERT_TRUE(services.boxes.all_expected_shown());
  ASSERT_EQ(zorvak60_if_loaded(), &w);
  EXPECT_EQ(ver6_data_text(net), before_exit);

  // Save, then open the file again: every value and every result shown is
  // the one saved; only the switch, which the file does not keep, is open.
  // The viewer's length is an edit since the data check: Save recommends the
  // check, which runs first.
  services.boxes.expect_text_containing("Do you want to do Check Data ?", answer::Yes);
  services.boxes.expect_text_containing("The data are all right !");
  click("mnuFileComSave");
  ASSERT_TRUE(services.boxes.all_expected_shown());
  const ShownResults saved_shown = shown(ana, kSwitchColumn, kWetBulb);
  click("mnuFileComOpen");  // nothing to save: no question
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(ver6_data_text(the_network()), before_exit);
  MDIAna& again = airway_results();
  again.tabAna->setCurrentIndex(1);
  again.tabAna->setCurrentIndex(2);
  process_events();
  EXPECT_EQ(shown(again, kSwitchColumn, kWetBulb), saved_shown);
  EXPECT_EQ(again.Tag, "Flow-Given");
  EXPECT_TRUE(unhandled().empty()) << unhandled().front();
}

}  // namespace
}  // namespace zorvak
