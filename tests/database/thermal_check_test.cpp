// The thermal check: defaults of properties given as 0, rows packed to the
// top, a row holding one value deleted only when the user agrees, the airway
// between the two nodes, and an initial rock temperature of 0 degrees C.
#include "database/thermal_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/data_pages.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "tests/database/database_fixture.h"

namespace zorvak::testing {
namespace {

// The seven-node chain, rock conductivity 3.0 and diffusivity 0.006, and an
// empty thermal table.
class ThermalCheck : public DatabaseTest {
 protected:
  ThermalCheck() {
    Network& net = the_network();
    seven_node_chain(net);
    net.Rock_Conduct = 3.0f;
    net.Rock_Diffus = 0.006f;
    grid = open_window().grdThermo;
  }
  void put_row(std::int32_t row, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c)
      grid->Set_TextMatrix(row, static_cast<std::int32_t>(c + 1), cells[c]);
  }
  std::vector<std::string> row_texts(std::int32_t row) const {
    std::vector<std::string> texts;
    for (std::int32_t c = 1; c <= 7; ++c) texts.push_back(grid->TextMatrix(row, c));
    return texts;
  }
  std::int16_t check() { return run_check(Check_Thermal); }
  const std::vector<std::string> empty_row = std::vector<std::string>(7, "");
  FlexGrid* grid = nullptr;
};

// The specific heat 3.0 / (0.006 x 2600) = 0.1923 is stored, and shown, as
// the data file keeps it, with one decimal.
TEST_F(ThermalCheck, PropertiesGivenAsZeroReceiveTheirDefaults) {
  put_row(1, {"1", "2", "0", "0", "0", "25", "main"});
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(row_texts(1), (std::vector<std::string>{"1", "2", "3.0", "2600.0", "0.2", "25", "main"}));
  Network& net = the_network();
  EXPECT_EQ(net.NThermal, 1);
  EXPECT_NE(net.Thermal_Exist, 0);
  EXPECT_EQ(net.Edit_Flag_Thermal, 1);
  Store_Thermal();
  EXPECT_EQ(net.Thermal_Spec_Heat(1), 0.2f);
}

TEST_F(ThermalCheck, RowsArePackedToTheTop) {
  put_row(1, {"1", "2", "2.5", "2700", "0.24", "30", ""});
  put_row(3, {"2", "3", "2.5", "2700", "0.24", "0", "west"});
  put_row(5, {"", "", "", "", "", "", "only a comment"});
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(row_texts(1), (std::vector<std::string>{"1", "2", "2.5", "2700.0", "0.2", "30.0", ""}));
  EXPECT_EQ(row_texts(2), (std::vector<std::string>{"2", "3", "2.5", "2700.0", "0.2", "0.0", "west"}));
  EXPECT_EQ(row_texts(3), empty_row);
  EXPECT_EQ(row_texts(5), empty_row);
  EXPECT_EQ(the_network().NThermal, 2);
  // The values behind the cells are those the data file keeps.
  EXPECT_EQ(data_cell(*grid, 2, 5), "0.2");
}

TEST_F(ThermalCheck, ARowOfOneValueIsDeletedOnlyWhenTheUserAgrees) {
  Network& net = the_network();
  net.NThermal = 7;
  put_row(1, {"1", "2", "0", "0", "0", "25", ""});
  put_row(4, {"", "", "", "", "", "18", ""});
  services.boxes.expect_text_containing("Delete line #4 in Thermo Cond. Folder!", zorvak::answer::Cancel);
  EXPECT_EQ(check(), 1);
  EXPECT_EQ(net.NThermal, 7);
  EXPECT_EQ(grid->TextMatrix(4, 6), "18");
  EXPECT_EQ(grid->TextMatrix(1, 3), "0");

  services.boxes.expect_text_containing("Delete line #4 in Thermo Cond. Folder!", zorvak::answer::Ok);
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(net.NThermal, 1);
  EXPECT_EQ(row_texts(4), empty_row);
}

TEST_F(ThermalCheck, NodesNotJoinedByAnAirwayAreRefused) {
  put_row(1, {"5", "7", "0", "0", "0", "25", ""});
  expect_messages({"The airway  5- 7 in Thermo Condition, row 1 is Not Existing!"});
  EXPECT_EQ(check(), 1);
}

TEST_F(ThermalCheck, ZeroDegreesIsATemperatureAndOnlyAnEmptyCellIsNotInput) {
  put_row(1, {"1", "2", "0", "0", "0", "0", ""});
  EXPECT_EQ(check(), 0);

  // Moved up by the packing, the empty cell stays empty.
  put_row(1, empty_row);
  put_row(2, {"2", "3", "0", "0", "0", "", ""});
  expect_messages(
      {"'Ini. Rock Temp.' Column has not inputed.\rPlease input 'Ini. Rock Temp.' Column in Thermo "
       "Condition, row 1."});
  EXPECT_EQ(check(), 1);
  EXPECT_EQ(grid->TextMatrix(1, 1), "2");
  EXPECT_EQ(grid->TextMatrix(1, 6), "");
}

TEST_F(ThermalCheck, TheReadingPassNamesWhatIsMissing) {
  struct Case {
    std::vector<std::string> row;
    const char* message;
  };
  const Case cases[] = {
      {{"0", "2", "0", "0", "0", "25", ""}, "1st Node has not inputed.\rPlease input 1st Node in Thermal Cond."},
      {{"1", "", "0", "0", "0", "25", ""}, "2nd Node has not inputed."},
      {{"1", "2", "0", "", "0", "25", ""}, "Rock Density(>0. or 0: Default Value) has not inputed."},
      {{"1", "x", "0", "0", "0", "25", ""}, "Please input numeric data."},
      // A node number beyond 16 bits is out of the node range, named with its row.
      {{"40000", "2", "0", "0", "0", "25", ""}, "in Thermo Condition, row 1\r'1st Node' data is out of range."},
      {{"1", "2", "-1", "0", "0", "25", ""}, "The value should be from  .2  to   15 ."},
      {{"1", "2", "0", "500", "0", "25", ""}, "'Rock Density' Column in Thermal Folder"},
      {{"1", "2", "0", "0", "5", "25", ""}, "'Specific Heat' Column in Thermal Folder"},
      {{"1", "2", "0", "0", "0", "101", ""}, "'Ini. Rock Temp.' Column in Thermal Folder"},
      {{"1", "9", "0", "0", "0", "25", ""}, "'2nd Node' data is out of range."},
      {{"3", "3", "0", "0", "0", "25", ""}, "The airway No. can't define!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    put_row(1, c.row);
    expect_messages({c.message});
    EXPECT_EQ(check(), 1);
  }
}

}  // namespace
}  // namespace zorvak::testing
