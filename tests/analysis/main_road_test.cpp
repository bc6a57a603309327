// The main road through the program, as a user takes it: a new network, an
// airway added on the database window and checked, the flow calculated on
// the analysis window and read from its airway grid, the network saved and
// opened again with its results.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "analysis/mdi_ana.h"
#include "database/mdi_data.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"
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

}  // namespace
}  // namespace zorvak
