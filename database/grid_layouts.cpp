// The shapes of the database window's six grids: rows, columns, the fixed row
// of titles and the fixed column of row labels, every column's title, width
// and alignment. Titles of several lines are one text with a carriage return
// between the lines; the superscripts and the degree sign are Windows-1252
// bytes, as every grid text.
#include <string>
#include <vector>

#include "database/mdi_data.h"
#include "platform/qt/flex_grid.h"

namespace zorvak {

namespace {

struct Column {
  const char* title;
  std::int32_t width;  // twips
};

// A grid's shape. rows 0: the fills set the rows. fixed_label: the label of
// fixed row r is prefix followed by r ("" for no fixed column).
struct GridShape {
  std::int32_t rows;
  std::int32_t fixed_cols;
  std::int32_t min_row_height;  // twips; 0 for none
  std::vector<Column> columns;
  const char* row_label_prefix;
};

constexpr std::int32_t kTitleRowHeight = 600;

void lay_out(FlexGrid& grid, const GridShape& shape) {
  const auto cols = static_cast<std::int32_t>(shape.columns.size());
  grid.Set_Cols(cols);
  if (shape.rows > 0) grid.Set_Rows(shape.rows);
  grid.Set_FixedRows(1);
  grid.Set_FixedCols(shape.fixed_cols);
  if (shape.min_row_height > 0) grid.Set_RowHeightMin(shape.min_row_height);
  grid.Set_RowHeight(0, kTitleRowHeight);
  for (std::int32_t c = 0; c < cols; ++c) {
    grid.Set_ColWidth(c, shape.columns[c].width);
    if (c < shape.fixed_cols)
      grid.Set_FixedAlignment(c, FlexGrid::AlignLeftCenter);
    else
      grid.Set_ColAlignment(c, FlexGrid::AlignLeftCenter);
  }
  for (std::int32_t c = 0; c < cols; ++c) grid.Set_TextMatrix(0, c, shape.columns[c].title);
  if (shape.fixed_cols > 0)
    for (std::int32_t r = 1; r < grid.Rows(); ++r)
      grid.Set_TextMatrix(r, 0, shape.row_label_prefix + std::to_string(r));
}

}  // namespace

void MDIData::Init_Grid_Root() {
  lay_out(*grdRoot, {0,
                     0,
                     315,
                     {{"Airway\r i -> j", 1200},
                      {"Resist.\r(murgue)", 1200},
                      {"Area\r(m\xB2)", 750},
                      {"Peri.\r(m)", 750},
                      {"Length\r(m)", 750},
                      {"Time\r(year)", 800},
                      {"Heat\r(kcal/h)", 950},
                      {"Wet\r(%)", 900},
                      {"Kind", 600},
                      {"Wind.", 600},
                      {"Fric. F.\r(-)", 1000},
                      {"Shape", 750},
                      {"Height\r(m)", 750},
                      {"Picture\rFile Name", 1000},
                      {"Comm.", 1000}},
                     ""});
}

void MDIData::Init_Grid_Node() {
  // The node numbers of the fixed column are written by the fill.
  lay_out(*grdNode, {0,
                     1,
                     315,
                     {{"Nodal\r No.", 750},
                      {"Elevation\r(m)", 950},
                      {"  E-W\r   (m)", 800},
                      {"  S-N\r   (m)", 800},
                      {"Total No.\rJunctions", 1150},
                      {"Junc.\r  1", 650},
                      {"Junc.\r  2", 650},
                      {"Junc.\r  3", 650},
                      {"Junc.\r  4", 650},
                      {"Junc.\r  5", 650},
                      {"Picture\rFile Name", 1000},
                      {"Comm.", 1000}},
                     ""});
  for (std::int32_t r = 1; r < grdNode->Rows(); ++r) grdNode->Set_TextMatrix(r, 0, std::string());
}

void MDIData::Init_Grid_Inlet() {
  lay_out(*grdInlet,
          {16, 1, 315, {{"", 850}, {"Set Node No.", 1100}, {"Picure\rFile Name", 1000}, {"Comm.", 1000}}, "No. "});
}

void MDIData::Init_Grid_MFan() {
  lay_out(*grdMFan, {21, 1, 0, {{"", 300}, {"Flow\r(m\xB3/min)", 950}, {"Head\r(mmH2O)", 1050}}, ""});
}

void MDIData::Init_Grid_AFan() {
  lay_out(*grdAFan, {21,
                     1,
                     315,
                     {{"Assist\rFan", 850},
                      {"Suction\rNode", 1050},
                      {"Discharge\rNode", 1250},
                      {"Head\r(mmH2O)", 1050},
                      {"Flow\r(m\xB3/min)", 1050},
                      {"Picture\rFile Name", 1050},
                      {"Comm.", 1050}},
                     "# "});
}

void MDIData::Init_Grid_Thermo() {
  lay_out(*grdThermo, {51,
                       1,
                       0,
                       {{"Special\rAirway", 850},
                        {"Airway\rNode#1", 900},
                        {"Airway \rNode#2", 900},
                        {"Thermal\rConductivity\r(kcal/mh\xB0"
                         "C)",
                         1500},
                        {"Rock\rDensity\r(kg/m\xB3)", 1500},
                        {"Specific\rHeat\r(kcal/kg\xB0"
                         "C)",
                         1500},
                        {"Ini. Rock\rTemp.\r(\xB0"
                         "C)",
                         1500},
                        {"Comment", 1200}},
                       "# "});
}

}  // namespace zorvak
