// A network is its own whatever was open before it: a file opened, a set
// imported or a new network made after a mine with a month's results shows,
// calculates, saves and exports exactly what the same command gives in a
// program just started. Through the windows, as a user works: the earlier
// mine is opened, its flow (of many iterations), annual and month
// calculated; then the next network arrives and is calculated, and every
// member of the network, every cell of both result grids, the calculation
// page, the saved file and the exported set are compared with those of the
// same steps taken first, on the program as it started.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analysis/mdi_ana.h"
#include "model/init_data.h"
#include "model/ver5/export.h"
#include "model/ver6/ver6_file.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/analysis/panel_state.h"
#include "tests/engine/annual_fixtures.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/network_diff.h"
#include "tests/support/network_generator.h"

namespace zorvak {
namespace {

namespace fs = std::filesystem;

using testing::network_differences;
using testing::process_events;

const char* const kPushButton = "After confirmation, push button !";
const char* const kChanged = "Network Data have been changed since they were read or saved last!";
const char* const kNotChecked = "You have not checked Network Data.";

// What a user can see of a network and its calculation, and what a save
// and an export write of it.
struct Seen {
  std::unique_ptr<Network> arrived;     // the network as the command made it
  std::unique_ptr<Network> calculated;  // after its flow and annual
  std::vector<std::string> grids;       // every cell of the nodal and the airway grid
  testing::PanelState panel;
  std::string saved;                       // the version 6 file Save As writes
  std::map<std::string, std::string> set;  // the version 5 set Export writes, by extension
};

// How the earlier mine and the next network arrive: "open", "import" or "new".
struct Arrivals {
  const char* earlier;
  const char* next;
};

class FileAfterFile : public testing::ShellTest, public ::testing::WithParamInterface<Arrivals> {
 protected:
  FileAfterFile() : w(shown_main_window()) {
    // As at start-up: a network just created, given its starting state.
    the_network() = *Network::create();
    Init_Data(the_network());
    folder.write("zorvak-def.cmt", testing::read_bytes(ZORVAK_DEFAULT_TEMPLATE));
    w.cmnDlgZORVAK.set_runner([this](CommonDialog& d, CommonDialog::Box) {
      if (next_path.empty()) {
        ADD_FAILURE() << "unexpected file box \"" << d.DialogTitle << "\"";
        return false;
      }
      d.FileName = next_path;
      next_path.clear();
      return true;
    });
  }

  void menu(const char* item) {
    w.item(item)->trigger();
    process_events();
  }
  void menu_with_file(const char* item, const std::string& path) {
    next_path = path;
    menu(item);
    EXPECT_TRUE(next_path.empty()) << item << " showed no file box";
  }

  MDIAna& analysis_window() {
    w.mnuWinSelCom_Click(1);
    process_events();
    MDIAna* ana = MDIAna::instance();
    EXPECT_NE(ana, nullptr);
    ana->tabAna->setCurrentIndex(0);
    process_events();
    return *ana;
  }
  static void click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    process_events();
  }

  void flow() {
    MDIAna& ana = analysis_window();
    if (the_network().Result_Exist != 0)
      services.boxes.expect_text_containing("Calculation results are existing!", answer::No);
    services.boxes.expect_text_containing(kPushButton);
    click(ana.Com_Calc_Flow);
    ASSERT_TRUE(services.boxes.all_expected_shown());
    ASSERT_NE(the_network().Result_Exist, 0) << "the flow converges";
  }
  void annual() {
    MDIAna& ana = analysis_window();
    services.boxes.expect_text_containing("Recommendation: Save Annual calculation results");
    click(ana.Com_Calc_Annu);
    ASSERT_TRUE(services.boxes.all_expected_shown());
    ASSERT_NE(the_network().Annual_Done, 0) << "the annual settles";
  }
  void month() {
    MDIAna& ana = analysis_window();
    services.boxes.expect_text_containing("Annual Temp. Data will be replaced", answer::Yes);
    services.boxes.expect_text_containing("Calculate Press. & Flow for Monthly Temp. ?", answer::Yes);
    services.boxes.expect_text_containing("calculation are complete");
    click(ana.Com_Calc_Season[0]);
    ASSERT_TRUE(services.boxes.all_expected_shown());
    ASSERT_EQ(the_network().Season_Mode, 1) << "the month is calculated";
  }

  // File > Open, Import or New, as `how` names it, answering No to the
  // question about changed data when there are any.
  void arrive(const std::string& how, bool after_changes, const std::string& file, const std::string& set) {
    if (after_changes) services.boxes.expect_text_containing(kChanged, answer::No);
    if (how == "open") menu_with_file("mnuFileComOpen", file);
    if (how == "import") menu_with_file("mnuFileComImport", set);
    if (how == "new") menu("mnuFileComNew");
    ASSERT_TRUE(services.boxes.all_expected_shown()) << how;
  }

  // The next network arrives, is calculated, saved and exported.
  Seen take_next_network(const std::string& how, bool after_changes, const std::string& out) {
    Seen seen;
    arrive(how, after_changes, next_file, next_set);
    seen.arrived = the_network().clone();
    flow();
    annual();
    seen.calculated = the_network().clone();
    MDIAna& ana = analysis_window();
    seen.panel = testing::panel_state(ana);
    for (int page : {1, 2}) {
      ana.tabAna->setCurrentIndex(page);
      process_events();
      const FlexGrid& grid = page == 1 ? *ana.grdPress : *ana.grdFlow;
      for (std::int32_t r = 0; r < grid.Rows(); ++r)
        for (std::int32_t c = 0; c < grid.Cols(); ++c)
          seen.grids.push_back(std::to_string(page) + ":" + std::to_string(r) + "," + std::to_string(c) + " " +
                               grid.TextMatrix(r, c));
    }
    fs::create_directories(folder.file(out));
    services.boxes.expect_text_containing(kNotChecked, answer::No);
    menu_with_file("mnuFileComSaveAs", folder.file(out + "/next.azv"));
    seen.saved = testing::read_bytes(folder.file(out + "/next.azv"));
    services.boxes.expect_text_containing(kNotChecked, answer::No);
    menu_with_file("mnuFileComExport", folder.file(out + "/next.zvk"));
    for (const auto& entry : fs::directory_iterator(folder.file(out)))
      if (entry.path().stem() == "next" && entry.path().extension() != ".azv")
        seen.set[entry.path().extension().string()] = testing::read_bytes(entry.path());
    EXPECT_TRUE(services.boxes.all_expected_shown());
    return seen;
  }

  ZORVAK60& w;
  std::string next_path;
  std::string next_file;  // the file Open and the recent file read
  std::string next_set;   // the set Import reads
};

// The earlier mine: an underground fan in a loop with air returning
// through a door, 500 m down; its flow takes many iterations and its month
// has distances and curves of its own.
std::unique_ptr<Network> earlier_mine() { return testing::fan_loop_mine(500); }

// The next one: two levels of another size, stored without results.
std::unique_ptr<Network> next_mine() {
  testing::MineLayout m;
  m.levels = 2;
  m.rows = 2;
  m.columns = 3;
  m.level_depth = 150;
  m.elevation_jitter = 10;
  m.temp_gradient = 0.02f;
  m.seed = 3;
  return testing::generate_network(m);
}

TEST_P(FileAfterFile, ShowsCalculatesSavesAndExportsWhatAProgramJustStartedDoes) {
  const std::string how = GetParam().next;
  next_file = folder.file("next.azv");
  ASSERT_TRUE(Save_Ver6_Data_File(*next_mine(), next_file));
  fs::create_directories(folder.file("set"));
  ASSERT_TRUE(Save_Data_Files(*next_mine(), folder.file("set/"), "next"));
  next_set = folder.file("set/next.zvk");
  const std::string earlier = folder.file("earlier.azv");
  ASSERT_TRUE(Save_Ver6_Data_File(*earlier_mine(), earlier));
  fs::create_directories(folder.file("earlier"));
  ASSERT_TRUE(Save_Data_Files(*earlier_mine(), folder.file("earlier/"), "earlier"));

  const Seen fresh = take_next_network(how, false, "fresh");

  arrive(GetParam().earlier, false, earlier, folder.file("earlier/earlier.zvk"));
  flow();
  ASSERT_GT(the_network().Iter_No, 50) << "the earlier mine's flow takes many iterations";
  annual();
  month();
  ASSERT_GT(the_network().NTemp_Curve, 0);

  const Seen after = take_next_network(how, true, "after");

  EXPECT_EQ(network_differences(*fresh.arrived, *after.arrived), std::vector<std::string>{}) << "as it arrived";
  EXPECT_EQ(network_differences(*fresh.calculated, *after.calculated), std::vector<std::string>{})
      << "after its flow and annual";
  EXPECT_EQ(fresh.grids, after.grids);
  EXPECT_EQ(fresh.panel, after.panel);
  EXPECT_EQ(fresh.saved, after.saved) << "the file Save As writes";
  EXPECT_EQ(fresh.set, after.set) << "the set Export writes";
}

INSTANTIATE_TEST_SUITE_P(EveryWayANetworkArrives, FileAfterFile,
                         ::testing::Values(Arrivals{"open", "open"}, Arrivals{"open", "import"},
                                           Arrivals{"open", "new"}, Arrivals{"import", "open"}),
                         [](const ::testing::TestParamInfo<Arrivals>& info) {
                           return std::string(info.param.next) + "AfterAnEarlierMine" +
                                  (std::string(info.param.earlier) == "open" ? "Opened" : "Imported");
                         });

}  // namespace
}  // namespace zorvak
