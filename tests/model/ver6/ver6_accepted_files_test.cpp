// What a version 6 file brings in is a network the program can save and read
// again: every file either fails the read, naming where and why, or gives a
// sound network (tests/support/accepted_network.h). Each case is a fixture
// with one change made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "model/ver6/ver6_file.h"
#include "tests/model/ver6/ver6_test_support.h"
#include "tests/support/accepted_network.h"

namespace zorvak {
namespace {

using Lines = std::vector<std::string>;

// Writes `text` over the columns from `column` (counted from 1) of the first
// data line that begins with `start`.
std::function<void(Lines&)> overwrite(std::string start, int column, std::string text) {
  return [=](Lines& lines) {
    auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    ASSERT_NE(line, lines.end()) << "no line starting with " << start;
    line->replace(static_cast<std::size_t>(column - 1), text.size(), text);
  };
}

// Inserts `added` after the first line that begins with `start`.
std::function<void(Lines&)> insert_after(std::string start, Lines added) {
  return [=](Lines& lines) {
    auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    ASSERT_NE(line, lines.end()) << "no line starting with " << start;
    lines.insert(line + 1, added.begin(), added.end());
  };
}

std::function<void(Lines&)> both(std::function<void(Lines&)> a, std::function<void(Lines&)> b) {
  return [=](Lines& lines) {
    a(lines);
    b(lines);
  };
}

// Puts `line` as the only nodal result of small.azv: section 18 stands
// between the closing lines after the data options' last line.
std::function<void(Lines&)> node_result(std::string line) {
  return [=](Lines& lines) {
    auto options = std::find(lines.begin(), lines.end(), "         0");
    ASSERT_NE(options, lines.end());
    lines.insert(options + 2, line);
  };
}

struct Case {
  const char* what;
  const char* fixture;
  std::function<void(Lines&)> edit;
  const char* reason;  // a part of the failure's description; null: the file is accepted
};

const Case cases[] = {
    // Values the writer could not write back in their fields: refused where
    // they stand, not at the next save.
    {"an airway area wider than its field", "small.azv", overwrite("  1    2", 21, " 99999"),
     "section 4 (airways): line 13, columns 21-26: \"99999.0\" is wider than its field of 6 columns"},
    {"a humidity wider than its line's field", "small.azv", overwrite("      60.0", 1, " 123456789"),
     "section 15 (calculation parameters): line 31, columns 1-10: \"123456800.0\" is wider than its field of 10 "
     "columns"},
    {"a 32-bit range wider than its field", "small.azv", overwrite("      5000      5000      5000", 21, "-2147483648"),
     "section 16 (graphic parameters): line 42, columns 21-31: \"-2147483648\" is wider than its field of 10 "
     "columns"},
    {"a main fan's revolutions giving no finite ratio", "rich.azv", overwrite("    1         6", 26, "     1e-45"),
     "main fan 1: the revolutions"},
    // Where the rendering rounds, what fits after rounding is kept.
    {"an area that rounds up into its field", "small.azv",
     both(overwrite("  1    2", 21, "999.96"), overwrite("  2    1", 21, "999.96")), nullptr},
    // Derived data of the extremes that the fields allow stay finite.
    {"a node temperature at the top of its field", "small.azv",
     node_result("     1   -12.0000000000 999.99999  99.99999 9999999.9"), nullptr},
    {"a node temperature at the bottom of its field", "small.azv",
     node_result("     1   -12.0000000000-99.99999  -9.99999       0.0"), nullptr},
    // Intakes and fans at nodes the network does not hold.
    {"an intake beyond the highest node", "small.azv", overwrite("    1       1", 12, "26"),
     "intake 1 is at node 26, which the network of 2 nodes does not hold"},
    {"a main fan beyond the highest node", "rich.azv", overwrite("    1         6", 14, "99"),
     "the suction of main fan 1 is at node 99, which the network of 8 nodes does not hold"},
    // Airways side by side named by their two nodes only: four pictures of
    // the pair fill the first airway and then the second, and none is lost.
    {"four pictures of airways side by side", "rich.azv",
     insert_after("     2       7 fan drift 3.gif", {"     3       4 east 1.bmp", "     3       4 east 2.bmp",
                                                     "     3       4 east 3.bmp", "     3       4 west 1.bmp"}),
     nullptr},
    {"seven pictures of two airways side by side", "rich.azv",
     insert_after("     2       7 fan drift 3.gif", Lines(7, "     3       4 face.bmp")),
     "line 60: a fourth picture of airway 3-4"},
};

class AcceptedVer6Files : public testing::Ver6Test {};

TEST_F(AcceptedVer6Files, EitherFailNamingWhereOrSaveAndReadBackTheSame) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = fixture_with(c.fixture, c.edit);
    auto net = cleared_network();
    std::string failure;
    if (c.reason != nullptr) {
      services.boxes.expect_text_containing(testing::read_failure_text);
      EXPECT_FALSE(Read_Ver6_Data_File(*net, path, &failure));
      EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
      EXPECT_TRUE(services.boxes.all_expected_shown());
    } else {
      ASSERT_TRUE(Read_Ver6_Data_File(*net, path, &failure)) << failure;
      EXPECT_EQ(testing::accepted_network_faults(*net, *cleared_network(), dir.folder()), std::vector<std::string>{});
    }
  }
}

TEST_F(AcceptedVer6Files, PicturesOfAirwaysSideBySideFillThemInSlotOrder) {
  const std::string path = fixture_with(
      "rich.azv",
      insert_after("     2       7 fan drift 3.gif", {"     3       4 east 1.bmp", "     3       4 east 2.bmp",
                                                      "     3       4 east 3.bmp", "     3       4 west 1.bmp"}));
  auto net = read_ok(path);
  EXPECT_EQ(net->Airway_Picture(3, 2, 3), "east 3.bmp");  // slot 2 of node 3: "Face east"
  EXPECT_EQ(net->Airway_Picture(3, 3, 1), "west 1.bmp");  // slot 3: "Door west"
  EXPECT_EQ(net->Airway_Picture(3, 3, 2), "");
}

TEST_F(AcceptedVer6Files, NodeTemperaturesAtTheEndsOfTheirFieldGiveFiniteWetBulbTemperatures) {
  for (const char* line : {"     1   -12.0000000000 999.99999  99.99999 9999999.9",
                           "     1   -12.0000000000-99.99999  -9.99999       0.0"}) {
    SCOPED_TRACE(line);
    auto net = read_ok(fixture_with("small.azv", node_result(line)));
    EXPECT_NE(net->Result_Exist, 0);
    EXPECT_EQ(net->Node_Temp(1), std::stof(std::string(line).substr(23, 10)));
    EXPECT_TRUE(std::isfinite(net->Node_WBT(1))) << net->Node_WBT(1);
  }
}

}  // namespace
}  // namespace zorvak
