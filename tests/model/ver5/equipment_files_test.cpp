// The intake, main-fan, head-flow, curve-coefficient, assist-fan and
// thermal-row files.
#include <gtest/gtest.h>

#include "model/network/lookup_tables.h"
#include "model/ver5/component_files.h"
#include "model/ver5/import.h"
#include "tests/model/ver5/ver5_test_support.h"

namespace zorvak {
namespace {

// Every set is built from scratch in the test's folder under the project name "m": set_with writes
// the index and the network header, the test adds the component files it is about, and the import
// then reads them together. A component that is listed must also be put, and one that is put but
// not listed plays no part.
class EquipmentFiles : public testing::Ver5Test {
 protected:
  // A set "m" of three nodes with the counts given, listing `components`.
  void set_with(int main_fans, int intakes, int assist_fans, const std::string& components) {
    // The lines of `components` go between .ntw and the version line, so each extension must bring
    // its own line end; without it the last extension and "Ver5" would share a line.
    put("m.zvk", "m\r\n.ntw\r\n" + components + "Ver5\r\n");
    // The header counts stand in the order nodes, main fans, intakes, assist fans, the same order
    // as the parameters. The node count is fixed at three, so the tests keep their node numbers
    // from 1 to 3.
    put("m.ntw", "     3" + count(main_fans) + count(intakes) + count(assist_fans) +
                     "\r\n\"01-02-2003\"\r\n\"m\"\r\n\r\n\r\n\r\n");
  }
  // Right-aligns a count in six columns: 3 gives five blanks and "3", 12 gives four blanks and
  // "12". This holds for 0 to 99 only; 100 would take seven columns and shift the fields after it.
  static std::string count(int n) { return std::string(n > 9 ? 4 : 5, ' ') + std::to_string(n); }
  // A main-fan set line with `points` points and no comment.
  static std::string fan_set_line(int f, int suction, int discharge, float std_rev, int points) {
    char line[80];
    // Three numbers of 6 columns, three of 8 and one of 6 make 48 characters, well within the
    // buffer. The constant 500.0 is the revolution that the ratio is taken from, and 9000.0 comes
    // back as the limit flow.
    std::snprintf(line, sizeof line, "%6d%6d%6d%8.1f%8.1f%8.1f%6d", f, suction, discharge, static_cast<double>(std_rev),
                  500.0, 9000.0, points);
    // The comment is twelve blanks, not left out, with three more blanks before the line end, so
    // the record has its full width even without text.
    return std::string(line) + " " + std::string(12, ' ') + "   \r\n";
  }
};

TEST_F(EquipmentFiles, HeadFlowLinesAreGroupedByTheirChangingFirstField) {
  set_with(1, 0, 0, ".qpf\r\n");
  put("m.qpf",
      "     1   100.0   50.0\r\n     1   200.0   45.0\r\n     1   300.0   40.0\r\n"
      "     2   400.0   35.0\r\n     2   500.0   30.0\r\n     1   600.0   25.0\r\n");
  auto net = import_ok("m.zvk");
  // The header counts one fan, but the first field changes twice, from 1 to 2 and back to 1, which
  // makes three groups. The last line therefore becomes fan 3 with one point of its own and does
  // not add a fourth point to fan 1.
  EXPECT_EQ(net->NMain_Fan, 3);
  EXPECT_EQ(net->MFan_NPoint(1), 3);
  EXPECT_EQ(net->MFan_NPoint(2), 2);
  EXPECT_EQ(net->MFan_NPoint(3), 1);
  EXPECT_EQ(net->MFan_Q(2, 2), 500.0f);
  EXPECT_EQ(net->MFan_H(3, 1), 25.0f);
  EXPECT_EQ(net->Edit_MFan_NPoint(3), 1);
  // The edit texts carry a leading blank before a positive number, and the row after a fan's last
  // point is an empty text: fan 1 has three points, so its row 4 is "".
  EXPECT_EQ(net->Edit_MFan_Q_Text(3, 1), " 600");
  EXPECT_EQ(net->Edit_MFan_H_Text(1, 3), " 40");
  EXPECT_EQ(net->Edit_MFan_H_Text(1, 4), "");
}

TEST_F(EquipmentFiles, AFanWithoutPointsKeepsNoneAndTheNextFanKeepsItsOwn) {
  // Once the points of fan 3 went to fan 2, whose set gave it no points, and
  // fan 3 took the default curve.
  set_with(3, 0, 0, ".fst\r\n.qpf\r\n");
  // The point counts 2, 0 and 1 come from the fan set. The head-flow file then goes straight from
  // field 1 to field 3, so the second group must be given to fan 3 and not simply to the next fan
  // in order.
  put("m.fst", fan_set_line(1, 1, 1, 500, 2) + fan_set_line(2, 2, 2, 500, 0) + fan_set_line(3, 3, 3, 500, 1));
  put("m.qpf", "     1   100.0   50.0\r\n     1   200.0   45.0\r\n     3   700.0   20.0\r\n");
  auto net = import_ok("m.zvk");
  EXPECT_EQ(net->MFan_NPoint(1), 2);
  EXPECT_EQ(net->MFan_NPoint(2), 0);
  EXPECT_EQ(net->MFan_NPoint(3), 1);
  EXPECT_EQ(net->MFan_Q(3, 1), 700.0f);
  EXPECT_EQ(net->Edit_MFan_Q_Text(2, 1), "");
}

TEST_F(EquipmentFiles, CountedFansWithoutLinesKeepTheFiveDefaultPoints) {
  set_with(2, 0, 0, ".fst\r\n.qpf\r\n");
  put("m.fst", fan_set_line(1, 1, 1, 500, 4) + fan_set_line(2, 2, 2, 500, 4));
  // The head-flow file exists and is listed but holds only an empty line. The counts of 4 from the
  // fan set do not survive: both fans get five points, with flows of 1000, 2000, 3000, 4000 and
  // 5000, each at a head of 100.
  put("m.qpf", "\r\n");
  auto net = import_ok("m.zvk");
  for (Index f = 1; f <= 2; ++f) {
    EXPECT_EQ(net->MFan_NPoint(f), 5);
    for (Index j = 1; j <= 5; ++j) {
      EXPECT_EQ(net->MFan_Q(f, j), 1000.0f * static_cast<float>(j));
      EXPECT_EQ(net->MFan_H(f, j), 100.0f);
    }
  }
}

TEST_F(EquipmentFiles, AFanSetOfMoreRecordsRaisesTheCountAndTheLaterReadersDefaultEveryFan) {
  set_with(2, 0, 0, ".fst\r\n.feq\r\n");
  // Three records stand against a header count of two, and the coefficient file has lines for two
  // fans only. Fan 3 thus shows both that the count was raised before the coefficients were read
  // and that a fan without a line gets defaults.
  put("m.fst", fan_set_line(1, 1, 1, 600, 0) + fan_set_line(2, 2, 3, 0, 0) + fan_set_line(3, 3, 3, 500, 0));
  put("m.feq",
      "     1  1.0000E+00  2.0000E+00  3.0000E+00  4.0000E+00\r\n"
      "     2 -1.5000E-03  0.0000E+00  0.0000E+00  9.0000E+01\r\n");
  auto net = import_ok("m.zvk");
  EXPECT_EQ(net->NMain_Fan, 3);
  // A record lists the coefficients from the highest power down: the first number, 1.0, lands at
  // index 3 and the last, 4.0, at index 0. Fan 3 has the default, 100 at index 0 and 0 at index 1.
  EXPECT_EQ(net->MFan_Coef(1, 3), 1.0f);
  EXPECT_EQ(net->MFan_Coef(1, 0), 4.0f);
  EXPECT_EQ(net->MFan_Coef(2, 3), -1.5e-3f);
  EXPECT_EQ(net->MFan_Coef(3, 0), 100.0f);
  EXPECT_EQ(net->MFan_Coef(3, 1), 0.0f);
  EXPECT_EQ(net->MFan_Rev_Ratio(1), 500.0f / 600.0f);
  EXPECT_EQ(net->MFan_Rev_Ratio(2), 1.0f);  // a standard revolution of 0
  // Fan 1 has node 1 for both suction and discharge, which makes it a surface fan. Fan 2 runs from
  // node 2 to node 3, so node 2 is marked as its suction side.
  EXPECT_EQ(net->Node_Kind(1), node_kind::SurfaceFan);
  EXPECT_EQ(net->Node_Kind(2), node_kind::FanSuction);
  EXPECT_EQ(net->Edit_MFan_Surface(1), 1);
  EXPECT_EQ(net->Edit_MFan_Limit_Flow(3), 9000.0f);
}

TEST_F(EquipmentFiles, BlankAndShortFanCommentsReadBack) {
  // Once an all-blank comment was skipped over to the next line's record.
  set_with(2, 0, 0, ".fst\r\n");
  // The second record ends right after "Short", seven characters before the comment's full width,
  // and comes back padded to twelve. Its suction node is checked as well, since that is only right
  // if the blank comment before it ended with its own line.
  put("m.fst", fan_set_line(1, 1, 1, 500, 0) + "     2     2     2   500.0   500.0  9000.0     0 Short\r\n");
  auto net = import_ok("m.zvk");
  EXPECT_EQ(net->MFan_Comm(1), std::string(12, ' '));
  EXPECT_EQ(net->MFan_Comm(2), "Short       ");
  EXPECT_EQ(net->MFan_Suction(2), 2);
}

TEST_F(EquipmentFiles, IntakesTakeTheirNodesAndPaddedComments) {
  set_with(0, 3, 0, ".ilt\r\n");
  // After the number and the node come nine blanks, a comment area of 13 columns and then the
  // picture name. Record 2 stops after its node, and record 3 leaves the comment area blank but
  // still fills it, which keeps the picture in its own column.
  put("m.ilt", "     1" + std::string(8, ' ') + "     3" + std::string(9, ' ') + "East" + std::string(9, ' ') +
                   "east_adit.bmp  \r\n" + "     2             2\r\n" + "     3             1" + std::string(9, ' ') +
                   std::string(13, ' ') + "west_adit.bmp  \r\n");
  auto net = import_ok("m.zvk");
  EXPECT_EQ(net->Intake_Node(1), 3);
  EXPECT_EQ(net->Intake_Comm(1), "East        ");
  EXPECT_EQ(net->Intake_Picture(1, 1), "east_adit.bmp");
  EXPECT_EQ(net->Intake_Node(2), 2);
  EXPECT_EQ(net->Intake_Comm(2), std::string(12, ' '));
  EXPECT_EQ(net->Intake_Comm(3), std::string(12, ' '));  // an empty comment keeps the picture out of it
  EXPECT_EQ(net->Intake_Picture(3, 1), "west_adit.bmp");
  EXPECT_EQ(net->Node_Kind(3), node_kind::Intake);
}

TEST_F(EquipmentFiles, AnAssistFanOnNodesThatAreNotJoinedMarksNothing) {
  put_fixture_set("rich");
  edit("rich.afn", [](std::vector<std::string>& lines) {
    // Nodes 3 and 5 exist in the fixture, but no airway joins them. The fan is still read and
    // counted, with its head of 10.0; what is left out is only the mark on an airway.
    lines.push_back("     2     3     5   10.0   100.0 Unjoined                  ");
  });
  auto net = import_ok("rich.zvk");
  EXPECT_EQ(net->NAssist_Fan, 2);
  EXPECT_EQ(net->AFan_Head(2), 10.0f);
  // The fixture's own assist fan keeps its marks: the airway type is positive at one entry and
  // negative at the other, so code that looks for assist fans has to allow for the sign.
  EXPECT_EQ(net->Airway_Type(2, 3), element_kind::AssistFan);
  EXPECT_EQ(net->Airway_Type(7, 1), -element_kind::AssistFan);
  for (Index k = 1; k <= net->Node_NJunc(3); ++k) EXPECT_NE(net->Airway_Type(3, k), element_kind::AssistFan);
}

TEST_F(EquipmentFiles, ThermalCommentsAreTheRestOfTheirLine) {
  // Once an empty comment took the next record's line, and a comma cut the
  // comment and started a record of its own.
  set_with(0, 0, 0, ".tch\r\n");
  put("m.tch",
      "     1     2     3    2.5 2650.0    0.3   28.5             \r\n"
      "     2     3     4    0.0 2400.0    0.2   30.0 Shale, faulted\r\n"
      "     3     1     2    1.0 2000.0    0.3   20.0 ve sandstone\r\n");
  auto net = import_ok("m.zvk");
  EXPECT_EQ(net->NThermal, 3);
  // Thirteen blanks after the numbers read back as an empty text, unlike the fan and intake
  // comments, which come back as twelve blanks.
  EXPECT_EQ(net->Thermal_Comm(1), "");
  EXPECT_EQ(net->Thermal_Node1(2), 3);
  EXPECT_EQ(net->Thermal_Comm(2), "Shale, faulted");
  EXPECT_EQ(net->Thermal_Comm(3), "ve sandstone");
  EXPECT_EQ(net->Thermal_Spec_Heat(3), 0.3f);
}

TEST_F(EquipmentFiles, AThermalCommentIsWrittenAsItsLastTwelveCharacters) {
  auto net = testing::sample_network();
  net->NThermal = 2;
  net->Thermal_Comm(1) = "Coarse sandstone";
  net->Thermal_Spec_Heat(1) = 0.27f;
  net->Thermal_Comm(2) = "";
  Write_Thermal_File(*net, dir.folder(), "m");
  // "Coarse sandstone" has 16 characters, so its first four are cut and "se sandstone" is left,
  // while the empty comment is filled with twelve blanks. The specific heat of 0.27 is rounded to
  // the one decimal of its field, 0.3.
  EXPECT_EQ(dir.read("m.tch"),
            "     1     0     0    0.0    0.0    0.3    0.0 se sandstone\r\n"
            "     2     0     0    0.0    0.0    0.0    0.0             \r\n");
  // Writing the file also marks the network as having thermal data, so the call changes the
  // network passed in.
  EXPECT_NE(net->Thermal_Exist, 0);
}

}  // namespace
}  // namespace zorvak
