// Sections 15-20 of the version 6 file as a read takes them: the wet-surface
// method, the 3D colours, the data options, the temperature mode, the
// results and the CAD positions, from the rich fixture with one block changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/init_data.h"
#include "model/network/lookup_tables.h"
#include "model/ver6/ver6_file.h"
#include "tests/model/ver6/ver6_test_support.h"

namespace zorvak {
namespace {

class Ver6Settings : public testing::Ver6Test {
 protected:
  std::unique_ptr<Network> read_rich_with(const std::string& comment, const std::vector<std::string>& data) {
    return read_ok(fixture_with("rich.azv", [&](auto& lines) { testing::replace_block_data(lines, comment, data); }));
  }
};

TEST_F(Ver6Settings, WetSurfaceMethodSetsTheMenuTextAndTheWetModel) {
  // Wet_Model was once left as it was, and the analysis window, which sets
  // the menu from it, turned a file's "area" into "evaporate".
  struct Case {
    const char* line;
    const char* tag;
    std::int16_t wet_model;
  };
  const Case cases[] = {
      {"area", "area", 2}, {"evaporate", "evaporate", 1}, {"  area  ", "area", 2}, {"", "", 1}, {"other", "other", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto net = read_rich_with("* Calculation parameter 14", {c.line});
    EXPECT_EQ(net->Wet_Method_Tag, c.tag);
    EXPECT_EQ(net->Wet_Model, c.wet_model);
  }
}

TEST_F(Ver6Settings, FileNewForgetsTheWetSurfaceMethodOfTheFileReadBefore) {
  // File > New once kept the method text of the last file read: a new network
  // was saved as "area" and came back with Wet_Model 2.
  auto net = read_ok(put_fixture("rich.azv"));
  ASSERT_EQ(net->Wet_Method_Tag, "area");
  Init_Data(*net);
  EXPECT_EQ(net->Wet_Model, 1);
  const std::string path = dir.file("new.azv");
  save_ok(*net, path);
  const std::vector<std::string> parameters = testing::section_data_lines(dir.read("new.azv"), 15);
  ASSERT_FALSE(parameters.empty());
  EXPECT_EQ(parameters.back(), "evaporate");
  EXPECT_EQ(read_ok(path)->Wet_Model, 1);
}

TEST_F(Ver6Settings, ThreeDimensionalColoursReachTheView) {
  // Once only the two variables were set; the view kept its own colours and
  // the next save wrote those instead.
  auto net = read_ok(put_fixture("rich.azv"));
  EXPECT_EQ(net->GL_View.MaterialColor, rgb(200, 100, 50));
  EXPECT_EQ(net->GL_View.BackColor, rgb(0, 0, 64));
  EXPECT_EQ(net->GL_Material_Color, rgb(200, 100, 50));
  EXPECT_EQ(net->GL_Back_Color, rgb(0, 0, 64));

  // A section without the colour line gives the view the colours of a new file.
  net = read_rich_with("* Graphic parameter 11", {});
  EXPECT_EQ(net->GL_View.MaterialColor, lookup::default_gl_material_colour);
  EXPECT_EQ(net->GL_View.BackColor, lookup::default_gl_back_colour);
}

TEST_F(Ver6Settings, DataOptionsEndedEarlyKeepTheValuesOfAFile) {
  auto net = read_ok(fixture_with("rich.azv", [](auto& lines) {
    testing::replace_block_data(lines, "* Resistance thresholds", {});
    testing::replace_block_data(lines, "* Enter move", {});
  }));
  EXPECT_FLOAT_EQ(net->Res_Range(0), 40000.0f);
  EXPECT_FLOAT_EQ(net->Res_Range(3), 100.0f);
  EXPECT_EQ(net->Opt_Move_Sel, 0);

  net = read_ok(put_fixture("rich.azv"));
  EXPECT_FLOAT_EQ(net->Res_Range(3), 150.0f);
  EXPECT_EQ(net->Opt_Move_Sel, 1);
}

TEST_F(Ver6Settings, KeywordSetsTheTemperatureMode) {
  struct Case {
    const char* keyword;
    std::int16_t annual_mode, season_mode, annual_done;
  };
  const Case cases[] = {
      {"Annual_Temp", 1, 0, -1}, {"Season_Temp mid Spring", 0, 1, 0}, {"Season_Temp", 0, 1, 0},
      {"Given_Temp", 0, 0, 0},   {"anything else", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    auto net = read_rich_with("* Temperature mode", {c.keyword});
    EXPECT_EQ(net->Annual_Mode, c.annual_mode);
    EXPECT_EQ(net->Season_Mode, c.season_mode);
    EXPECT_EQ(net->Annual_Done, c.annual_done);
    EXPECT_EQ(net->Result_Exist, -1);
  }
}

TEST_F(Ver6Settings, NodeWithoutAResultLineTakesThePressureOfItsFirstNeighbour) {
  auto net = read_ok(fixture_with("rich.azv", [](auto& lines) {
    lines.erase(std::find(lines.begin(), lines.end(), "     7   -60.1250000000  19.00000   0.80000    1000.0"));
  }));
  // Node 7's first slot leads to node 2.
  EXPECT_DOUBLE_EQ(net->Node_Press(7), -12.3456789012);
  EXPECT_DOUBLE_EQ(net->Node_Press_Old(7), -12.3456789012);
  EXPECT_DOUBLE_EQ(net->Node_Press(8), -70.0625);
  EXPECT_DOUBLE_EQ(net->Node_Press_Old(8), -70.0625);
  EXPECT_FLOAT_EQ(net->Node_Temp(7), 0.0f);
}

TEST_F(Ver6Settings, AirwaysSideBySideKeepTheirOwnResults) {
  // Each line once went to every slot of its pair, so both airways between
  // nodes 3 and 4 took the values of the second.
  auto net = read_ok(put_fixture("rich.azv"));
  EXPECT_FLOAT_EQ(net->Airway_Flow(3, 2), 20.25f);
  EXPECT_FLOAT_EQ(net->Airway_Flow(3, 3), 15.25f);
  EXPECT_FLOAT_EQ(net->Airway_Temp(4, 1), 24.1f);
  EXPECT_FLOAT_EQ(net->Airway_Flow(4, 2), -15.25f);
}

TEST_F(Ver6Settings, ResultLineOfNoJunctionChangesNothingButMakesResultsValid) {
  auto net = read_ok(fixture_with("rich.azv", [](auto& lines) {
    testing::replace_block_data(lines, "* Nodal results", {});
    testing::replace_block_data(lines, "* Airway results", {"  1    5    99.00000    99.00000     0.99000"});
  }));
  EXPECT_EQ(net->Result_Exist, -1);
  EXPECT_FLOAT_EQ(net->Airway_Flow(1, 1), 0.0f);
}

TEST_F(Ver6Settings, CadPositionsAfterALineBeginningWithTwoStarsAreRead) {
  // Only "**" itself closes the last section; "** note" is a comment line.
  auto net = read_ok(fixture_with("rich.azv", [](auto& lines) {
    lines.insert(std::find(lines.begin(), lines.end(), "* CAD positions") + 1, "** note");
  }));
  EXPECT_EQ(net->CAD_Exist, -1);
  EXPECT_FLOAT_EQ(net->CAD_X(7), 0.12345f);
  EXPECT_FLOAT_EQ(net->CAD_Y(8), 0.05f);
}

}  // namespace
}  // namespace zorvak
