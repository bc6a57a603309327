// The checks of the airway and node tables: defaults written into blank
// airway cells, each column's limits and message, every wrong row reported,
// node positions stored with their comments whole, and the first node with a
// single airway that no intake or main fan serves.
#include "database/airway_node_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "tests/database/database_fixture.h"

namespace zorvak::testing {
namespace {

const char* const kAreaRange = " The value should be from  .001  to   1000 .";

class AirwayRows : public DatabaseTest {
 protected:
  AirwayRows() {
    Init_Data(the_network());
    grid = open_window().grdRoot;
    // Four labelled rows, their cells 1..12 blank.
    for (std::int32_t r = 1; r < grid->Rows(); ++r)
      for (std::int32_t c = 1; c <= 12; ++c) grid->Set_TextMatrix(r, c, "");
    Reset_Row_Flags();
  }
  std::vector<std::string> cells(std::int32_t row) const {
    std::vector<std::string> texts;
    for (std::int32_t c = 1; c <= 12; ++c) texts.push_back(grid->TextMatrix(row, c));
    return texts;
  }
  FlexGrid* grid = nullptr;
};

TEST_F(AirwayRows, ABlankRowPassesAndReceivesTheDefaults) {
  std::int16_t row = 2;
  EXPECT_EQ(Check_Airway_Row(row), 0);
  EXPECT_EQ(cells(2), (std::vector<std::string>{"1.43", "10.", "11.8", "100.", "0.3", "0.", "1.0", "1", "A", "0.001213",
                                                "H", "2.8"}));
  EXPECT_EQ(cells(3), std::vector<std::string>(12, ""));  // other rows untouched
}

TEST_F(AirwayRows, EachColumnKeepsItsLimits) {
  struct Case {
    std::int32_t col;
    const char* text;
    const char* message;  // empty: the row passes
  };
  const Case cases[] = {
      // The data file keeps the area with one decimal: 0.001 would be kept
      // as 0, 0.05 as 0.1.
      {2, "0.001", "'Area' Column in Airway Folder, row 1\r\r The data file keeps 1 decimal here"},
      {2, "0.05", ""},
      {2, "1000", ""},
      {2, "0.0005", kAreaRange},
      {2, "1000.5", kAreaRange},
      {3, "0", "'Perimeter' Column\r\rPlease Input Positive Value."},
      {1, "0", "'Resistance' Column\r\rPlease Input Positive Value."},
      {4, "1", ""},
      {4, "9999", ""},
      {4, "0.5", " The value should be from  1  to   9999 ."},
      {5, "0", ""},
      {5, "100", ""},
      {7, "100", ""},
      {6, "-0.1", "'Heat' Column\r\rPlease Input Positive Value."},
      {10, "0", ""},
      {12, "-0.1", "'Airway Hight' Column"},
      {8, "7", ""},
      {8, "8", "Please select data in Support Kind List"},
      {8, "12", "Please select data in Support Kind List"},
      {9, "b", ""},
      {11, "r", ""},
      {11, "X", "Please select data in Shape List"},
      {4, "abc", "Please input numeric data."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + " \"" + c.text + "\"");
    grid->Set_TextMatrix(1, c.col, c.text);
    const bool fails = *c.message != '\0';
    if (fails) expect_messages({c.message});
    std::int16_t row = 1;
    EXPECT_EQ(Check_Airway_Row(row), fails ? 1 : 0);
    EXPECT_TRUE(services.boxes.all_expected_shown());
    for (std::int32_t col = 1; col <= 12; ++col) grid->Set_TextMatrix(1, col, "");
  }
}

TEST_F(AirwayRows, EveryWrongRowGivesItsPairOfMessagesAndOneFlag) {
  grid->Set_TextMatrix(1, 4, "abc");
  grid->Set_TextMatrix(3, 2, "0.0005");
  expect_messages({"Please input numeric data.", "Please input airway   1 ->   2 data on row No. 1", kAreaRange,
                   "Please input airway   3 ->   4 data on row No. 3"});
  EXPECT_EQ(run_check(Check_Airway_Rows), 1);
  EXPECT_EQ(grid->TextMatrix(4, 1), "1.43");  // the good row after them checked too
}

TEST_F(AirwayRows, ARowWhoseLabelHoldsNoDigitIsPassedOver) {
  grid->Set_TextMatrix(2, 0, "new");
  grid->Set_TextMatrix(2, 2, "0.0005");
  Reset_Row_Flags();
  EXPECT_EQ(the_network().Airway_Row_Flag(2), 0);
  EXPECT_EQ(run_check(Check_Airway_Rows), 0);
  EXPECT_EQ(grid->TextMatrix(2, 1), "");
}

TEST_F(AirwayRows, AValueBeyondASinglesRangeIsRefusedByWhatTheDataFileKeeps) {
  grid->Set_TextMatrix(1, 1, "1e39");
  expect_messages({"'Resistance' Column in Airway Folder, row 1\r\r The data file keeps values from 0.0000001  to",
                   "data on row No. 1"});
  EXPECT_EQ(run_check(Check_Airway_Rows), 1);
}

TEST_F(AirwayRows, ARowBeyondTheTableIsAFailureOfTheCheckNotACrash) {
  expect_messages({"Sorry !\rError occured on Airway Data Check."});
  std::int16_t row = 2751;
  EXPECT_EQ(Check_Airway_Row(row), 1);
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

class NodeRows : public DatabaseTest {
 protected:
  NodeRows() {
    Init_Data(the_network());
    grid = open_window().grdNode;  // nodes 1..5 in rows 1..5
  }
  FlexGrid* grid = nullptr;
};

TEST_F(NodeRows, ElevationAndCoordinatesKeepTheirRanges) {
  struct Case {
    std::int32_t col;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {1, "-2000", ""},
      {1, "2000", ""},
      {1, "2001", " The value should be from -2000  to   2000 ."},
      {1, "2000.4", ""},
      {1, "40000", " The value should be from -2000  to   2000 ."},  // beyond a 16-bit field
      {2, "1e12", "'E-W' Column in Node Folder"},
      {2, "100000", ""},
      {2, "100001", "'E-W' Column in Node Folder"},
      {3, "-100001", "'S-N' Column in Node Folder"},
      {1, "", "Please input numeric data."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + " \"" + c.text + "\"");
    const std::string kept = grid->TextMatrix(3, c.col);
    grid->Set_TextMatrix(3, c.col, c.text);
    const bool fails = *c.message != '\0';
    if (fails) expect_messages({c.message, "Please input nodal data on row No. 3"});
    EXPECT_EQ(run_check(Check_Node_Position), fails ? 1 : 0);
    grid->Set_TextMatrix(3, c.col, kept);
  }
}

TEST_F(NodeRows, StoresEachRowUnderItsNodeWithTheCommentWhole) {
  Network& net = the_network();
  grid->Set_TextMatrix(2, 1, "-120.4");
  grid->Set_TextMatrix(2, 2, "1500");
  grid->Set_TextMatrix(2, 11, "a comment of thirty characters");
  grid->Set_TextMatrix(3, 11, "");
  grid->Set_TextMatrix(4, 3, "999999");  // fails: rows before it stay stored
  expect_messages({"'S-N' Column", "row No. 4"});
  EXPECT_EQ(run_check(Check_Node_Position), 1);
  EXPECT_EQ(net.Node_Elev(2), -120);
  EXPECT_EQ(net.Node_EW(2), 1500);
  EXPECT_EQ(net.Node_Comm(2), "a comment of thirty characters");
  EXPECT_EQ(net.Node_Comm(3), "");
}

TEST_F(NodeRows, ARowWithoutANodeNumberIsRefused) {
  grid->Set_TextMatrix(2, 0, "");
  expect_messages({"Input Node Number.", "Please input nodal data on row No. 2"});
  EXPECT_EQ(run_check(Check_Node_Position), 1);
}

// Only an intake or a surface main fan joins a node to the atmosphere: the
// first other node with a single airway is reported, with what it lacks, and
// leaves no result valid.
TEST_F(NodeRows, OnlyTheFirstSingleAirwayNodeNoIntakeOrSurfaceFanServesIsReported) {
  struct Case {
    const char* what;
    std::int16_t intakes, suction, discharge;
    std::string message;  // a part of the one box shown; empty: accepted
  };
  // The sample: 1 - 2 - 3 - 4 - 5, node 1 its intake, its surface fan at 5.
  const Case cases[] = {
      {"the sample", 1, 5, 5, ""},
      {"the fan underground from 5 to 3", 1, 5, 3,
       "at Node No. 5 is only one: Main Fan No. 1 is underground.\rJoin another airway to the node"},
      {"the fan underground from 3 to 5", 1, 3, 5, "at Node No. 5 is only one: Main Fan No. 1 is underground."},
      {"the surface fan moved to 3", 1, 3, 3, "at Node No. 5 is only one.\rSet Intake node or Fan Set node"},
      {"no intake either: the first only", 0, 3, 3, "at Node No. 1 is only one."},
  };
  Network& net = the_network();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    net.NIntake = c.intakes;
    net.Edit_MFan_Suction(1) = c.suction;
    net.Edit_MFan_Discharge(1) = c.discharge;
    net.Result_Exist = -1;
    if (!c.message.empty()) expect_messages({c.message});
    EXPECT_EQ(run_check(Check_Single_Airway_Nodes), c.message.empty() ? 0 : 1);
    EXPECT_EQ(net.Result_Exist, c.message.empty() ? -1 : 0);
  }
}

}  // namespace
}  // namespace zorvak::testing
