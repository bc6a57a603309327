// CAD generation on the four-node ring: where the positions come from, how
// they are fitted into the picture, the question and the backup before
// anything changes, and the node and element kinds it sets.
#include "cad/cad_generation.h"

#include <gtest/gtest.h>

#include "cad/cad_view.h"
#include "model/network/lookup_tables.h"
#include "model/ver5/component_files.h"
#include "shell/app_state.h"
#include "shell/file_commands.h"
#include "tests/cad/ring_plan.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

constexpr char CR = '\r';

MessageBoxRequest generated_box() {
  return {"Generate CAD Data !",
          "ZORVAK for Windows",
          MsgButtons::OkOnly,
          MsgIcon::Exclamation,
          MsgDefault::First,
          true,
          ""};
}

MessageBoxRequest replace_question() {
  return {std::string("Clear Present CAD Data. Are you sure ?") + CR + "  If you select 'Yes' button," + CR +
              "bleak your pre CAD data file, " + CR + "and create new CAD data from graphic data.",
          "ZORVAK for Windows",
          MsgButtons::YesNo,
          MsgIcon::Question,
          MsgDefault::First,
          true,
          ""};
}

class CadGeneration : public ::testing::Test {
 protected:
  CadGeneration() : saved_data_folder_(last_data_folder()) {
    testing::set_up_ring_plan();
    Network& net = the_network();
    // The ring in metres: node 1 at the south-west corner, node 3 north-east.
    const std::int32_t ew[] = {0, 0, 100, 100, 0};
    const std::int32_t sn[] = {0, 0, 0, 50, 50};
    for (Index n = 1; n <= 4; ++n) {
      net.Node_EW(n) = ew[n];
      net.Node_SN(n) = sn[n];
    }
    for (Index i = 0; i <= 3; ++i) net.Res_Range(i) = ranges[i];
    last_data_folder() = data.folder();
    services.folder.set_writable(own.folder());
  }
  ~CadGeneration() override {
    last_data_folder() = saved_data_folder_;
    Empty_CAD_Lists();
  }

  // The positions in the backup file, read as the import reads a CAD file.
  std::unique_ptr<Network> backup_in(const testing::TempDir& folder) {
    auto read = Network::create();
    *read = the_network();
    EXPECT_TRUE(Read_CAD_File(*read, folder.folder(), "bakfile", ".cad"));
    return read;
  }

  static constexpr float ranges[4] = {50000.0f, 20000.0f, 5000.0f, 100.0f};
  testing::TestServices services;
  testing::TempDir data;  // the last data folder
  testing::TempDir own;   // the program's writable folder

 private:
  std::string saved_data_folder_;
};

// The generation fits its plan into the picture's square at once, also from
// metres beyond the positions a data file keeps (-999.9999 to 9999.999), so
// the new plan saves whole whether or not the CAD window opens on it.
TEST_F(CadGeneration, FromCoordinatesNorthIsUpFittedIntoThePicture) {
  const std::int32_t offsets[][2] = {{0, 0}, {25000, -60000}};
  for (const auto& offset : offsets) {
    SCOPED_TRACE(::testing::Message() << "E-W + " << offset[0] << ", S-N + " << offset[1]);
    testing::set_up_ring_plan();
    Network& net = the_network();
    const std::int32_t ew[] = {0, 0, 100, 100, 0};
    const std::int32_t sn[] = {0, 0, 0, 50, 50};
    for (Index n = 1; n <= 4; ++n) {
      net.Node_EW(n) = ew[n] + offset[0];
      net.Node_SN(n) = sn[n] + offset[1];
    }
    net.CAD_Exist = 0;
    services.boxes.expect(generated_box());  // no question without positions
    ASSERT_TRUE(Generate_CAD_Data());
    EXPECT_NE(net.CAD_Exist, 0);
    const float expected[5][2] = {{0, 0}, {0.1f, 0.7f}, {0.9f, 0.7f}, {0.9f, 0.3f}, {0.1f, 0.3f}};
    for (Index n = 1; n <= 4; ++n) {
      EXPECT_NEAR(net.CAD_X(n), expected[n][0], 1e-5) << "node " << n;
      EXPECT_NEAR(net.CAD_Y(n), expected[n][1], 1e-5) << "node " << n;
    }
    EXPECT_TRUE(Fit_CAD_Nodes(net).far.empty()) << "the file keeps every generated position";
  }
  // The backup is written even without positions, in the last data folder.
  EXPECT_TRUE(data.exists("bakfile.cad"));
  EXPECT_FALSE(own.exists("bakfile.cad"));
}

TEST_F(CadGeneration, FromTheGraphicWindowTheProjectedPositionsAreTaken) {
  Network& net = the_network();
  net.CAD_Exist = 0;
  net.Graph_Opened = 1;
  for (Index n = 1; n <= 4; ++n) {
    net.Graph_X(n) = 0.25f * static_cast<float>(n);
    net.Graph_Y(n) = 0.5f - 0.1f * static_cast<float>(n);
  }
  services.boxes.expect(generated_box());
  ASSERT_TRUE(Generate_CAD_Data());
  // A box 0.75 wide and 0.3 high, fitted 0.8 wide about the middle.
  for (Index n = 1; n <= 4; ++n) {
    EXPECT_NEAR(net.CAD_X(n), 0.5f + (net.Graph_X(n) - 0.625f) * 0.8f / 0.75f, 1e-5) << n;
    EXPECT_NEAR(net.CAD_Y(n), 0.5f + (net.Graph_Y(n) - 0.25f) * 0.8f / 0.75f, 1e-5) << n;
  }
}

TEST_F(CadGeneration, AnsweringNoChangesNothingAndWritesNoBackup) {
  const auto before = Network::create();
  *before = the_network();
  services.boxes.expect(replace_question(), answer::No);
  EXPECT_FALSE(Generate_CAD_Data());
  EXPECT_FALSE(data.exists("bakfile.cad"));
  for (Index n = 1; n <= 4; ++n) {
    EXPECT_EQ(the_network().CAD_X(n), before->CAD_X(n));
    EXPECT_EQ(the_network().CAD_Y(n), before->CAD_Y(n));
  }
}

TEST_F(CadGeneration, AnsweringYesBacksUpThePresentPositionsFirst) {
  services.boxes.expect(replace_question(), answer::Yes);
  services.boxes.expect(generated_box());
  ASSERT_TRUE(Generate_CAD_Data());
  EXPECT_NEAR(the_network().CAD_X(2), 0.9f, 1e-5);
  EXPECT_NEAR(the_network().CAD_Y(2), 0.7f, 1e-5);
  const auto backup = backup_in(data);
  EXPECT_NEAR(backup->CAD_X(2), 0.9f, 1e-5);
  EXPECT_NEAR(backup->CAD_Y(2), 0.3f, 1e-5);
}

TEST_F(CadGeneration, WithoutADataFolderTheBackupGoesToTheProgramsWritableFolder) {
  last_data_folder().clear();
  the_network().CAD_Exist = 0;
  services.boxes.expect(generated_box());
  ASSERT_TRUE(Generate_CAD_Data());
  EXPECT_TRUE(own.exists("bakfile.cad"));
}

TEST_F(CadGeneration, AFailedBackupIsReportedAndChangesNothing) {
  last_data_folder() = data.folder() + "gone/";
  Network& net = the_network();
  net.Airway_Type(1, 1) = element_kind::Close;
  const auto before = Network::create();
  *before = net;
  services.boxes.expect(replace_question(), answer::Yes);
  services.boxes.expect_text_containing("Sorry, failed Create CAD Data command.");
  EXPECT_FALSE(Generate_CAD_Data());
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net.CAD_X(2), before->CAD_X(2));
  EXPECT_EQ(net.CAD_Y(2), before->CAD_Y(2));
  EXPECT_EQ(net.Airway_Type(1, 1), element_kind::Close);
  EXPECT_EQ(net.CAD_Exist, before->CAD_Exist);
}

TEST_F(CadGeneration, ANodeWithoutAirwaysIsUnusedAndKeepsItsPosition) {
  Network& net = the_network();
  net.CAD_Exist = 0;
  net.NNode = 5;
  net.Node_Used(5) = 1;
  net.Node_NJunc(5) = 0;
  net.Node_EW(5) = 400;
  net.CAD_X(5) = 0.42f;
  net.CAD_Y(5) = 0.24f;
  services.boxes.expect(generated_box());
  ASSERT_TRUE(Generate_CAD_Data());
  EXPECT_EQ(net.Node_Used(5), 0);
  EXPECT_EQ(net.CAD_X(5), 0.42f);
  EXPECT_EQ(net.CAD_Y(5), 0.24f);
  EXPECT_EQ(net.Node_Used(1), 1);
}

TEST_F(CadGeneration, NodeKindsAndElementKindsAreSet) {
  Network& net = the_network();
  net.CAD_Exist = 0;
  net.NIntake = 1;
  net.Intake_Node(1) = 1;
  net.NMain_Fan = 2;
  net.MFan_Suction(1) = 2;  // a surface fan
  net.MFan_Discharge(1) = 2;
  net.MFan_Suction(2) = 3;  // an underground fan
  net.MFan_Discharge(2) = 4;
  net.NAssist_Fan = 1;
  net.AFan_Suction(1) = 4;
  net.AFan_Discharge(1) = 1;
  // Slot 1 of nodes 1..3 leads round the ring; a resistance at each threshold
  // and one below the lowest.
  net.Airway_Resist(1, 1) = ranges[0];
  net.Airway_Resist(2, 1) = ranges[1];
  net.Airway_Resist(3, 1) = ranges[2];
  net.Airway_Resist(1, 2) = ranges[3];
  net.Airway_Resist(2, 2) = ranges[3] - 1.0f;
  services.boxes.expect(generated_box());
  ASSERT_TRUE(Generate_CAD_Data());

  EXPECT_EQ(net.Node_Kind(1), node_kind::Intake);
  EXPECT_EQ(net.Node_Kind(2), node_kind::SurfaceFan);
  EXPECT_EQ(net.Node_Kind(3), node_kind::FanSuction);
  EXPECT_EQ(net.Node_Kind(4), node_kind::Ordinary);  // a discharge node keeps its kind

  EXPECT_EQ(net.Airway_Type(1, 1), element_kind::Stop);
  EXPECT_EQ(net.Airway_Type(2, 1), element_kind::TwoDoors);
  EXPECT_EQ(net.Airway_Type(3, 1), element_kind::Door);
  EXPECT_EQ(net.Airway_Type(2, 2), element_kind::Open);
  // Slot 2 of node 1 leads to node 4: the assist fan's discharge end, over
  // the regulator its resistance gives.
  EXPECT_EQ(net.Airway_Type(1, 2), -element_kind::AssistFan);
  EXPECT_EQ(net.Airway_Type(4, 1), element_kind::AssistFan);  // 4 -> 1, the suction end
}

}  // namespace
}  // namespace zorvak
