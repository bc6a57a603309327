// Reading version 6 files: the values of sections 1-7, the comment file a
// read leaves, and files that go through a read and a save unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "model/network/lookup_tables.h"
#include "model/ver6/ver6_file.h"
#include "tests/model/ver6/ver6_test_support.h"
#include "tests/support/network_invariants.h"

namespace zorvak {
namespace {

using testing::ver6_fixture;

class ReadVer6 : public testing::Ver6Test {};

TEST_F(ReadVer6, TakesEveryFieldOfSectionsOneToSeven) {
  auto net = read_ok(put_fixture("three_nodes.azv"));

  EXPECT_EQ(net->Data_Version, 6);
  EXPECT_EQ(net->NNode, 3);
  EXPECT_EQ(net->NMain_Fan, 0);
  EXPECT_EQ(net->NIntake, 1);
  EXPECT_EQ(net->NAssist_Fan, 0);
  EXPECT_EQ(net->Revised_Date, "01-15-2024");
  EXPECT_EQ(net->Mine_Name, "Test mine   ");
  EXPECT_EQ(net->Title_Line(1), "Test network");
  EXPECT_EQ(net->Title_Line(2), "");
  EXPECT_EQ(net->Title_Line(3), "third title");

  struct NodeCase {
    Index n;
    std::int16_t elev;
    std::int32_t ew, sn;
    std::int16_t njunc, junc1, junc2;
    const char* comment;
  };
  const NodeCase nodes[] = {{1, 120, 1000, -2000, 1, 2, 0, "Portal"},
                            {2, -35, 1250, -2000, 2, 1, 3, ""},
                            {3, -80, 1250, -2300, 1, 2, 0, "Face"}};
  for (const NodeCase& c : nodes) {
    SCOPED_TRACE("node " + std::to_string(c.n));
    EXPECT_EQ(net->Node_Elev(c.n), c.elev);
    EXPECT_EQ(net->Node_EW(c.n), c.ew);
    EXPECT_EQ(net->Node_SN(c.n), c.sn);
    EXPECT_EQ(net->Node_NJunc(c.n), c.njunc);
    EXPECT_EQ(net->Junc_Node(c.n, 1), c.junc1);
    EXPECT_EQ(net->Junc_Node(c.n, 2), c.junc2);
    EXPECT_EQ(net->Node_Comm(c.n), c.comment);
    EXPECT_EQ(net->Node_Used(c.n), 1);
  }
  EXPECT_EQ(net->Elev_Max, 120);
  EXPECT_EQ(net->Elev_Min, -80);

  // Airway 2-3 as held under node 3 (slot 1), every column of its line.
  EXPECT_FLOAT_EQ(net->Airway_Resist(3, 1), 12.345f);
  EXPECT_FLOAT_EQ(net->Airway_Area(3, 1), 8.0f);
  EXPECT_FLOAT_EQ(net->Airway_Peri(3, 1), 11.3f);
  EXPECT_FLOAT_EQ(net->Airway_Length(3, 1), 300.0f);
  EXPECT_FLOAT_EQ(net->Airway_Time(3, 1), 0.3f);
  EXPECT_FLOAT_EQ(net->Airway_Heat(3, 1), 1500.0f);
  EXPECT_FLOAT_EQ(net->Airway_Wet(3, 1), 10.0f);
  EXPECT_EQ(net->Airway_Kind(3, 1), 2);
  EXPECT_EQ(net->Airway_Wind(3, 1), 0);
  EXPECT_FLOAT_EQ(net->Airway_Fric(3, 1), 0.0003f);
  EXPECT_EQ(net->Airway_Shape(3, 1), 2);
  EXPECT_FLOAT_EQ(net->Airway_Height(3, 1), 2.8f);
  EXPECT_EQ(net->Airway_Comm(3, 1), "");
  EXPECT_EQ(net->Airway_Comm(1, 1), "Main drift");
  EXPECT_EQ(net->Airway_Comm(2, 1), "Main drift");

  // Pictures fill their slots in line order; an airway's picture is held under both ends.
  EXPECT_EQ(net->Node_Picture(2, 1), "shaft.bmp");
  EXPECT_EQ(net->Node_Picture(2, 2), "pump.jpg");
  EXPECT_EQ(net->Airway_Picture(1, 1, 1), "drift.gif");
  EXPECT_EQ(net->Airway_Picture(2, 1, 1), "drift.gif");
  EXPECT_EQ(net->Airway_Picture(2, 2, 1), "");
  EXPECT_EQ(net->Intake_Node(1), 1);
  EXPECT_EQ(net->Intake_Comm(1), "Adit");
  EXPECT_EQ(net->Intake_Picture(1, 1), "portal.bmp");

  // The airway table lists each airway under its lower node.
  EXPECT_EQ(net->Node_NRow(1), 1);
  EXPECT_EQ(net->Node_Row_Junc(1, 1), 1);
  EXPECT_EQ(net->Node_NRow(2), 1);
  EXPECT_EQ(net->Node_Row_Junc(2, 1), 2);
  EXPECT_EQ(net->Node_NRow(3), 0);

  EXPECT_EQ(net->Node_Kind(1), node_kind::Intake);
  EXPECT_TRUE(testing::network_invariants_hold(*net));
}

TEST_F(ReadVer6, LeavesTheFilesFortyNineCommentBlocksInUserDef) {
  read_ok(put_fixture("three_nodes.azv"));
  EXPECT_EQ(user_comments(), ver6_fixture("three_nodes.cmt"));
}

TEST_F(ReadVer6, FileThatIsReadAndSavedComesOutByteIdentical) {
  // Each fixture is laid out as the writer lays out a file; "small.azv" has
  // no comment line at all, "empty_comment_blocks.azv" leaves some blocks
  // without comments (section 1 blocks 2 and 4 among them).
  for (const char* name : {"three_nodes.azv", "small.azv", "empty_comment_blocks.azv"}) {
    SCOPED_TRACE(name);
    auto net = read_ok(put_fixture(name));
    save_ok(*net, dir.file("saved.azv"));
    EXPECT_EQ(dir.read("saved.azv"), ver6_fixture(name));
  }
}

TEST_F(ReadVer6, ClosesEveryCommentBlockOnceWhetherItHasCommentsOrNot) {
  read_ok(put_fixture("empty_comment_blocks.azv"));
  const std::vector<std::string> lines = testing::lines_of(user_comments());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "**"), 49);
  // Section 1: block 1 "* counts", block 2 none, block 3 "* mine", block 4 none.
  const std::vector<std::string> header(lines.begin(), lines.begin() + 6);
  EXPECT_EQ(header, (std::vector<std::string>{"* counts", "**", "**", "* mine", "**", "**"}));

  read_ok(put_fixture("small.azv"));
  std::string only_closings;
  for (int i = 0; i < 49; ++i) only_closings += "**\r\n";
  EXPECT_EQ(user_comments(), only_closings);
}

TEST_F(ReadVer6, PlacesAirwayLinesByTheirSecondNodeWhateverTheirOrder) {
  // Node 2 lists the airway to node 1 first in section 2, but its airway
  // lines come the other way round.
  auto in_order = read_ok(put_fixture("three_nodes.azv"));
  auto swapped = read_ok(put_fixture("airways_out_of_order.azv"));
  EXPECT_TRUE(*swapped == *in_order);
  EXPECT_EQ(swapped->Airway_Comm(2, 1), "Main drift");
  EXPECT_FLOAT_EQ(swapped->Airway_Resist(2, 2), 12.345f);
}

TEST_F(ReadVer6, KeepsUserDefWhereTheProgramMayWriteAndSavesFromThere) {
  // The program folder holds the shipped template; the comments of the file
  // read go to the folder of the files the program writes.
  testing::TempDir writable;
  services.folder.set_writable(writable.folder());
  auto net = read_ok(put_fixture("three_nodes.azv"));
  EXPECT_FALSE(dir.exists("UserDef.cmt"));
  EXPECT_EQ(writable.read("UserDef.cmt"), ver6_fixture("three_nodes.cmt"));

  save_ok(*net, dir.file("saved.azv"));
  EXPECT_EQ(dir.read("saved.azv"), ver6_fixture("three_nodes.azv"));
}

}  // namespace
}  // namespace zorvak
