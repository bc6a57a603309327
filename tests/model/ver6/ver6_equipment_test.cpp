// Sections 8-14 of the version 6 file: main fans, their pictures, curve
// coefficients and head-flow points, assist fans and thermal rows, read from
// the rich fixture with one block changed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/clear_data.h"
#include "model/ver6/ver6_file.h"
#include "tests/model/ver6/ver6_test_support.h"

namespace zorvak {
namespace {

constexpr const char* head_flow_block = "* Head-flow points; fan 2 has none";
constexpr const char* thermal_block = "* Thermal rows 1, 2 and 5; 3 and 4 empty";

// A head-flow line of fan `f`: "####0"/5, then flow and head in 10 columns each.
std::string point(int f, const char* q, const char* h) {
  char line[40];
  std::snprintf(line, sizeof line, "%5d%10s%10s", f, q, h);
  return line;
}

std::vector<std::string> points(int f, int count) {
  std::vector<std::string> lines;
  for (int p = 1; p <= count; ++p) lines.push_back(point(f, (std::to_string(100 * p) + ".0").c_str(), "50.0"));
  return lines;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Ver6Equipment : public testing::Ver6Test {
 protected:
  std::unique_ptr<Network> read_rich_with(const std::string& comment, const std::vector<std::string>& data) {
    return read_ok(fixture_with("rich.azv", [&](auto& lines) { testing::replace_block_data(lines, comment, data); }));
  }
};

TEST_F(Ver6Equipment, EachHeadFlowGroupSetsThePointCountOfItsFanTheLastGroupIncluded) {
  // Section 8 of the fixture gives fans 1, 2 and 3 five, none and four points.
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::int16_t npoint[4];  // fans 1..3 from index 1
  };
  const Case cases[] = {
      {"as written", joined(points(1, 5), points(3, 4)), {0, 5, 0, 4}},
      // The last group once kept the count of section 8: fan 2 without points.
      {"fan 1 with 5 points and fan 2 with 4", joined(points(1, 5), points(2, 4)), {0, 5, 4, 4}},
      {"last group shorter than section 8 says", joined(points(1, 5), points(3, 2)), {0, 5, 0, 2}},
      {"groups in another fan order", joined(points(3, 3), points(1, 2)), {0, 2, 0, 3}},
      {"no points at all", {}, {0, 5, 0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto net = read_rich_with(head_flow_block, c.lines);
    for (Index f = 1; f <= 3; ++f) EXPECT_EQ(net->MFan_NPoint(f), c.npoint[f]) << "fan " << f;
    // The panel copy of the database window follows the count.
    for (Index f = 1; f <= 3; ++f) EXPECT_EQ(net->Edit_MFan_NPoint(f), c.npoint[f]) << "fan " << f;
  }
}

TEST_F(Ver6Equipment, HeadFlowPointsFillTheirFanInLineOrder) {
  auto net = read_rich_with(head_flow_block, joined(points(3, 2), {point(1, "1234.5", "98.7")}));
  EXPECT_FLOAT_EQ(net->MFan_Q(3, 2), 200.0f);
  EXPECT_FLOAT_EQ(net->MFan_Q(1, 1), 1234.5f);
  EXPECT_FLOAT_EQ(net->MFan_H(1, 1), 98.7f);
  EXPECT_EQ(net->MFan_NPoint(1), 1);
}

TEST_F(Ver6Equipment, AStandardRevolutionGivingNoFiniteRatioFailsTheRead) {
  // 1E-45 fits the column and once made MFan_Rev_Ratio infinite.
  const std::string path = fixture_with("rich.azv", [](auto& lines) {
    testing::replace_block_data(lines, "* Main fans: two surface fans and one underground",
                                {"    1         6         6     1E-45     580.0   12000.0       5 North shaft",
                                 "    2         8         8     750.0     750.0    8000.0       0 South shaft",
                                 "    3         4         5    1200.0    1150.5    3000.0       4 Booster"});
  });
  services.boxes.expect_text_containing(testing::read_failure_text);
  auto net = Network::create();
  Clear_All_Data(*net);
  std::string failure;
  EXPECT_FALSE(Read_Ver6_Data_File(*net, path, &failure));
  EXPECT_NE(failure.find("main fan 1"), std::string::npos) << failure;
}

TEST_F(Ver6Equipment, ThermalRowsCountUpToTheHighestRowRead) {
  const std::string row1 = "    1   2    3     2.5    2650.0       0.3      28.5 Sandstone";
  const std::string row2 = "    2   3    4     0.0    2400.0       0.2      30.0 Shale";
  const std::string row5 = "    5   4    5     4.1    2800.0       0.2      31.2 Fault zone";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::int16_t count;
  };
  const Case cases[] = {
      {"rows 1, 2 and 5", {row1, row2, row5}, 5},
      {"row 5 first", {row5, row1}, 5},
      {"row 2 alone", {row2}, 2},
      {"no row", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto net = read_rich_with(thermal_block, c.lines);
    EXPECT_EQ(net->NThermal, c.count);
  }

  // Rows 3 and 4 keep their defaults.
  auto net = read_rich_with(thermal_block, {row1, row2, row5});
  for (Index t = 3; t <= 4; ++t) {
    EXPECT_EQ(net->Thermal_Node1(t), 0);
    EXPECT_FLOAT_EQ(net->Thermal_Density(t), 0.0f);
    EXPECT_EQ(net->Thermal_Comm(t), "");
  }
  EXPECT_EQ(net->Thermal_Node2(5), 5);
  EXPECT_FLOAT_EQ(net->Thermal_Rock_Temp(5), 31.2f);
  EXPECT_EQ(net->Thermal_Comm(5), "Fault zone");
}

}  // namespace
}  // namespace zorvak
