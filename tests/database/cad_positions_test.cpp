// The CAD plan's positions in Database > Check and Fix Data: a position the
// data file cannot keep (it keeps -999.9999 to 9999.999) is named with its
// node before the check says "The data are all right !", since every save
// would fail on it; and a file that holds one, written by another program,
// opens and is mended in the CAD window.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/init_data.h"
#include "model/ver6/ver6_file.h"
#include "platform/qt/common_dialog.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"
#include "shell/unsaved_changes.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/support/temp_dir.h"

namespace zorvak::testing {
namespace {

const std::string kAllRight = "The data are all right !";
const std::string kKept = " The data file keeps CAD positions from -999.9999  to  9999.999 .";

class CadPositions : public DatabaseTest {
 protected:
  void check() {
    shell_registry().run("mnuDataComCheck_Click");
    EXPECT_TRUE(services.boxes.all_expected_shown());
  }

  // Writes the sample network with CAD positions `plan` (nodes 1 to 5) as
  // "far.azv", each line of `replaced` then replaced by its far line as a
  // program that writes the field wider than this one would.
  void write_far_file(const std::vector<std::pair<float, float>>& plan,
                      const std::vector<std::pair<std::string, std::string>>& replaced) {
    folder.write("zorvak-def.cmt", read_bytes(ZORVAK_DEFAULT_TEMPLATE));
    const std::unique_ptr<Network> sample = Network::create();
    Init_Data(*sample);
    sample->CAD_Exist = -1;
    for (std::int16_t n = 1; n <= 5; ++n) std::tie(sample->CAD_X(n), sample->CAD_Y(n)) = plan[n - 1];
    ASSERT_TRUE(Save_Ver6_Data_File(*sample, folder.file("far.azv")));
    std::string bytes = folder.read("far.azv");
    for (const auto& [line, far_line] : replaced) {
      ASSERT_NE(bytes.find(line), std::string::npos) << line;
      bytes.replace(bytes.find(line), line.size(), far_line);
    }
    folder.write("far.azv", bytes);
  }

  // Runs the main window's menu item as the user does.
  void menu(const char* item, std::int16_t index = kNoIndex) {
    zorvak60().item(item, index)->trigger();
    process_events();
  }

  // File > Open and Save As choose this file.
  void choose_files(ZORVAK60& w) {
    w.cmnDlgZORVAK.set_runner([this](CommonDialog& d, CommonDialog::Box) {
      d.FileName = chosen;
      return !chosen.empty();
    });
  }

  // Opens "far.azv" through File > Open in the shown main window, whose file
  // boxes choose `chosen` from then on.
  Network& open_far_file() {
    ZORVAK60& w = shown_main_window();
    Init_Data(the_network());
    choose_files(w);
    chosen = folder.file("far.azv");
    menu("mnuFileComOpen");
    return the_network();
  }

  // In the database window the data check finds the data all right, and
  // File > Save As writes `name` in the test's folder, which File > Open
  // then chooses.
  void check_and_save_as(const char* name) {
    menu("mnuWinSelCom", 0);
    expect_messages({kAllRight});
    menu("mnuDataComCheck");
    chosen = folder.file(name);
    menu("mnuFileComSaveAs");
    EXPECT_TRUE(services.boxes.all_expected_shown());
    ASSERT_TRUE(folder.exists(name));
  }

  std::string chosen;
};

TEST_F(CadPositions, TheCheckNamesTheFirstNodeWhosePositionTheFileCannotKeep) {
  struct Case {
    const char* what;
    float x3, y3, x4;
    std::int16_t cad_exist;
    std::string named;  // empty: all right
  };
  const Case cases[] = {
      {"far to the left", -2320.4f, 0.5f, 0.5f, -1, "CAD position of Node 3:  -2320.4,  0.5\r"},
      {"far down", 0.5f, 10000.0f, 0.5f, -1, "CAD position of Node 3:  0.5,  10000\r"},
      {"two nodes: the first is named", 0.5f, -1000.0f, 1e30f, -1, "CAD position of Node 3:  0.5,  -1000\r"},
      {"at the bounds", -999.9999f, 9999.999f, 0.5f, -1, ""},
      {"no CAD positions: a save writes none", -2320.4f, 0.5f, 0.5f, 0, ""},
  };
  Init_Data(the_network());
  open_window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Network& net = the_network();
    Init_Data(net);
    net.CAD_Exist = c.cad_exist;
    for (std::int16_t n = 1; n <= 5; ++n) net.CAD_X(n) = net.CAD_Y(n) = 0.5f;
    net.CAD_X(3) = c.x3;
    net.CAD_Y(3) = c.y3;
    net.CAD_X(4) = c.x4;
    net.Check_Count = 0;
    if (c.named.empty()) {
      expect_messages({kAllRight});
    } else {
      expect_messages({c.named + "\r" + kKept});
    }
    check();
    EXPECT_EQ(net.Check_Count, c.named.empty() ? 1 : 0);
  }
}

// The sample network with CAD positions and node 3 at -2320.4 across, as a
// program that writes the field wider than this one would: File > Open takes
// it; the check names the node; a save fails naming it; the CAD window fits
// the plan when it opens, and then the check passes and the file saves and
// opens again.
TEST_F(CadPositions, AFileWithAPositionBeyondOpensAndTheCadWindowMendsIt) {
  const std::vector<std::pair<float, float>> at_middle(5, {0.5f, 0.5f});
  write_far_file(at_middle, {{"    3   0.50000   0.50000", "    3-2320.4000   0.50000"}});
  Network& net = open_far_file();
  ASSERT_EQ(net.Data_Version, 6);
  EXPECT_EQ(net.CAD_X(3), -2320.4f);

  expect_messages({"CAD position of Node 3:  -2320.4,  0.5\r\r" + kKept});
  menu("mnuDataComCheck");  // the database window is active after the open
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net.Check_Count, 0);

  // Saved without the check the File menu recommends: the save fails, and
  // says which node.
  services.boxes.expect_text_containing("You have not checked Network Data.", zorvak::answer::No);
  services.boxes.expect_text_containing("Sorry, failed Save Ver.6 Data File command.");
  chosen = folder.file("mended.azv");
  menu("mnuFileComSaveAs");
  ASSERT_TRUE(services.boxes.all_expected_shown());
  EXPECT_NE(services.boxes.shown().back().detail.find("node 3: its CAD position -2320.4, 0.5 lies beyond"),
            std::string::npos)
      << services.boxes.shown().back().detail;
  EXPECT_FALSE(folder.exists("mended.azv"));

  // The CAD window fits the plan into its picture and names the node it put
  // at the plan's edge.
  expect_messages({"Node 3:  CAD positions beyond the data file.\r\r" + kKept});
  menu("mnuWinSelCom", 3);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    EXPECT_GE(net.CAD_X(n), 0.0f) << n;
    EXPECT_LE(net.CAD_X(n), 1.0f) << n;
  }
  const std::unique_ptr<Network> mended = net.clone();
  ASSERT_NO_FATAL_FAILURE(check_and_save_as("mended.azv"));

  menu("mnuFileComOpen");
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    EXPECT_NEAR(net.CAD_X(n), mended->CAD_X(n), 1e-5) << n;
    EXPECT_NEAR(net.CAD_Y(n), mended->CAD_Y(n), 1e-5) << n;
  }
}

// A laid-out sample network whose node 3 stands at -2320.4 across: the open
// leaves the data as read, so New asks nothing; the CAD window keeps the
// other nodes' layout, puts node 3 at the plan's left edge and names it; the
// moved plan then counts as changed, and New asks before dropping it.
TEST_F(CadPositions, AFarNodeCostsTheOthersNoLayoutAndTheOpenChangesNothing) {
  const std::vector<std::pair<float, float>> plan = {
      {0.1f, 0.2f}, {0.3f, 0.8f}, {0.5f, 0.4f}, {0.7f, 0.6f}, {0.9f, 0.4f}};
  write_far_file(plan, {{"    3   0.50000   0.40000", "    3-2320.4000   0.40000"}});
  Network& net = open_far_file();
  ASSERT_EQ(net.CAD_X(3), -2320.4f);
  EXPECT_FALSE(network_changed_since_saved());
  menu("mnuFileComNew");  // drops the data as read, asking nothing
  EXPECT_EQ(net.CAD_Exist, 0);

  menu("mnuFileComOpen");
  expect_messages({"Node 3:  CAD positions beyond the data file.\r\r" + kKept});
  menu("mnuWinSelCom", 3);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  for (std::int16_t n = 1; n <= 5; ++n) {
    const std::pair<float, float> expected = n == 3 ? std::pair{0.1f, 0.4f} : plan[n - 1];
    EXPECT_NEAR(net.CAD_X(n), expected.first, 1e-4) << "node " << n;
    EXPECT_NEAR(net.CAD_Y(n), expected.second, 1e-4) << "node " << n;
  }

  EXPECT_TRUE(network_changed_since_saved());
  services.boxes.expect_text_containing("Network Data have been changed since they were read or saved last!",
                                        zorvak::answer::Cancel);
  menu("mnuFileComNew");
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_NEAR(net.CAD_X(3), 0.1f, 1e-4) << "Cancel keeps the plan";
}

// The five nodes of the sample network stand apart, spread over the plan
// (the larger side of their box 0.8, inside 0.1 .. 0.9).
void expect_spread_over_the_plan(const Network& net) {
  float min_x = 1.0f, max_x = 0.0f, min_y = 1.0f, max_y = 0.0f;
  for (std::int16_t n = 1; n <= 5; ++n) {
    min_x = std::min(min_x, net.CAD_X(n));
    max_x = std::max(max_x, net.CAD_X(n));
    min_y = std::min(min_y, net.CAD_Y(n));
    max_y = std::max(max_y, net.CAD_Y(n));
    for (std::int16_t m = 1; m < n; ++m)
      EXPECT_GE(std::hypot(net.CAD_X(n) - net.CAD_X(m), net.CAD_Y(n) - net.CAD_Y(m)), 0.1f)
          << "nodes " << m << " and " << n;
  }
  EXPECT_GE(min_x, 0.1f - 1e-4f);
  EXPECT_LE(max_x, 0.9f + 1e-4f);
  EXPECT_GE(min_y, 0.1f - 1e-4f);
  EXPECT_LE(max_y, 0.9f + 1e-4f);
  EXPECT_NEAR(std::max(max_x - min_x, max_y - min_y), 0.8f, 1e-4f);
}

// The sample network saved with its plan, every position then between 1e30
// and 8e30: the file keeps none, so the CAD window fits the plan over them as
// they are and says so; the nodes stand apart, and stay apart through a save
// and a new open.
TEST_F(CadPositions, AFileWithEveryPositionBeyondOpensWithThePlanFittedOverThem) {
  const std::vector<std::pair<float, float>> line = {
      {0.1f, 0.5f}, {0.3f, 0.5f}, {0.5f, 0.5f}, {0.7f, 0.5f}, {0.9f, 0.5f}};
  write_far_file(line, {{"    1   0.10000   0.50000", "    1  1.00E+30  8.00E+30"},
                        {"    2   0.30000   0.50000", "    2  2.00E+30  7.00E+30"},
                        {"    3   0.50000   0.50000", "    3  3.00E+30  6.00E+30"},
                        {"    4   0.70000   0.50000", "    4  4.00E+30  5.00E+30"},
                        {"    5   0.90000   0.50000", "    5  5.00E+30  4.00E+30"}});
  Network& net = open_far_file();
  ASSERT_EQ(net.CAD_X(1), 1e30f);
  ASSERT_EQ(net.CAD_Y(5), 4e30f);

  expect_messages({"Nodes 1, 2, 3, 4, 5:  CAD positions beyond the data file.\r\r" + kKept +
                   "\rThe file keeps none of the plan's positions, so the plan is fitted over them as they are."});
  menu("mnuWinSelCom", 3);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  expect_spread_over_the_plan(net);

  ASSERT_NO_FATAL_FAILURE(check_and_save_as("fitted.azv"));

  menu("mnuFileComOpen");
  SCOPED_TRACE("opened again");
  expect_spread_over_the_plan(net);
}

}  // namespace
}  // namespace zorvak::testing
