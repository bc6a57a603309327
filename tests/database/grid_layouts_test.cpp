// The six grids of the database window as they are laid out at load: every
// column's title (lines joined by a carriage return) and width in twips, the
// fixed row and column, the rows the layout fixes and the row labels of the
// fixed column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/flex_grid.h"
#include "tests/database/database_fixture.h"

namespace zorvak::testing {
namespace {

// Compares each grid of a freshly opened window with a row of expected values, so a change to a
// title, width, alignment or fixed row count must be made in both places. Each LayoutCase at the
// end of the file becomes one run of the GridLayouts test, which opens the window, finds the grid
// by its object name and reads it back through FlexGrid's getters. No data is entered and nothing
// is clicked, so what is compared is the state right after opening. A row count of 0 switches off
// the checks that depend on a fixed number of rows.
struct LayoutCase {
  const char* grid;
  // Counts the title row too: 16 stands for one title row and 15 data rows, so the last label is
  // "No. 15".
  std::int32_t rows;  // 0: set by the fills
  std::int32_t fixed_cols;
  std::vector<std::string> titles;
  // Needs one entry per title, because only the number of titles is compared with Cols() before
  // both lists are indexed by column.
  std::vector<std::int32_t> widths;
  std::string first_label, last_label;  // of the fixed column, rows 1 and the last
};

class GridLayouts : public DatabaseTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GridLayouts, TitlesWidthsAndFixedCellsAreThoseOfTheTable) {
  const LayoutCase& c = GetParam();
  MDIData& window = open_window();
  // findChild matches the object name and the type together and gives null when either differs,
  // hence the fatal check before the first use.
  auto* grid = window.findChild<FlexGrid*>(c.grid);
  ASSERT_NE(grid, nullptr);
  // Fatal, since the loop below indexes the titles by the grid's own column count and would run
  // past their end if the grid had more.
  ASSERT_EQ(grid->Cols(), static_cast<std::int32_t>(c.titles.size()));
  EXPECT_EQ(grid->FixedRows(), 1);
  EXPECT_EQ(grid->FixedCols(), c.fixed_cols);
  // One height serves all six grids, including the thermal grid, whose titles run to three lines.
  EXPECT_EQ(grid->RowHeight(0), 600);
  if (c.rows > 0) {
    EXPECT_EQ(grid->Rows(), c.rows);
  }
  for (std::int32_t col = 0; col < grid->Cols(); ++col) {
    EXPECT_EQ(grid->TextMatrix(0, col), c.titles[col]) << "column " << col;
    EXPECT_EQ(grid->ColWidth(col), c.widths[col]) << "column " << col;
    // Fixed columns are read through a separate alignment getter. With fixed_cols 1 only column 0
    // takes this branch; grdRoot has 0, so all its columns take the other.
    if (col < c.fixed_cols)
      EXPECT_EQ(grid->FixedAlignment(col), FlexGrid::AlignLeftCenter) << "column " << col;
    else
      EXPECT_EQ(grid->ColAlignment(col), FlexGrid::AlignLeftCenter) << "column " << col;
  }
  // Passes over grdRoot and grdNode, whose rows are 0 and whose labels are left empty. For
  // grdMFan, with 21 rows, it reads rows 1 and 20 and expects "1" and "20"; the labels between are
  // not compared.
  if (c.rows > 0 && c.fixed_cols > 0) {
    EXPECT_EQ(grid->TextMatrix(1, 0), c.first_label);
    EXPECT_EQ(grid->TextMatrix(c.rows - 1, 0), c.last_label);
  }
}

// The degree sign's literal is split before "C)" because a hex escape takes in every hex digit
// that follows, and C is one. The grid name becomes the test name, so it must be unique here.
INSTANTIATE_TEST_SUITE_P(
    Database, GridLayouts,
    ::testing::Values(LayoutCase{"grdRoot",
                                 0,
                                 0,
                                 {"Airway\r i -> j", "Resist.\r(murgue)", "Area\r(m\xB2)", "Peri.\r(m)", "Length\r(m)",
                                  "Time\r(year)", "Heat\r(kcal/h)", "Wet\r(%)", "Kind", "Wind.", "Fric. F.\r(-)",
                                  "Shape", "Height\r(m)", "Picture\rFile Name", "Comm."},
                                 {1200, 1200, 750, 750, 750, 800, 950, 900, 600, 600, 1000, 750, 750, 1000, 1000},
                                 "",
                                 ""},
                      LayoutCase{"grdNode",
                                 0,
                                 1,
                                 {"Nodal\r No.", "Elevation\r(m)", "  E-W\r   (m)", "  S-N\r   (m)",
                                  "Total No.\rJunctions", "Junc.\r  1", "Junc.\r  2", "Junc.\r  3", "Junc.\r  4",
                                  "Junc.\r  5", "Picture\rFile Name", "Comm."},
                                 {750, 950, 800, 800, 1150, 650, 650, 650, 650, 650, 1000, 1000},
                                 "",
                                 ""},
                      LayoutCase{"grdInlet",
                                 16,
                                 1,
                                 {"", "Set Node No.", "Picure\rFile Name", "Comm."},
                                 {850, 1100, 1000, 1000},
                                 "No. 1",
                                 "No. 15"},
                      LayoutCase{
                          "grdMFan", 21, 1, {"", "Flow\r(m\xB3/min)", "Head\r(mmH2O)"}, {300, 950, 1050}, "1", "20"},
                      LayoutCase{"grdAFan",
                                 21,
                                 1,
                                 {"Assist\rFan", "Suction\rNode", "Discharge\rNode", "Head\r(mmH2O)",
                                  "Flow\r(m\xB3/min)", "Picture\rFile Name", "Comm."},
                                 {850, 1050, 1250, 1050, 1050, 1050, 1050},
                                 "# 1",
                                 "# 20"},
                      LayoutCase{"grdThermo",
                                 51,
                                 1,
                                 {"Special\rAirway", "Airway\rNode#1", "Airway \rNode#2",
                                  "Thermal\rConductivity\r(kcal/mh\xB0"
                                  "C)",
                                  "Rock\rDensity\r(kg/m\xB3)",
                                  "Specific\rHeat\r(kcal/kg\xB0"
                                  "C)",
                                  "Ini. Rock\rTemp.\r(\xB0"
                                  "C)",
                                  "Comment"},
                                 {850, 900, 900, 1500, 1500, 1500, 1500, 1200},
                                 "# 1",
                                 "# 50"}),
    [](const auto& info) { return std::string(info.param.grid); });

}  // namespace
}  // namespace zorvak::testing
