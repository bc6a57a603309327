/*
 * Turns the network's node and airway tables into text rows of two grids, and translates between
 * grid rows and junctions. Both displays work alike: switch redrawing off, lay the grid out for
 * the present row count, write the rows, then select the first value. The airway grid also depends
 * on a row map, which is rebuilt before its rows are written and later tells which junction a row
 * stands for. Row numbering follows the nested node and slot loops, so the map, the filling and
 * the sequence search must keep the same order.
 */
#include "analysis/result_grids.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "model/conversions/number_format.h"
#include "model/conversions/number_text.h"
#include "model/conversions/text_pieces.h"
#include "platform/qt/flex_grid.h"

namespace zorvak {

namespace {

constexpr char CR = '\r';
const std::string kDegree = "\xB0";  // Windows-1252 degree sign
const std::string kCubed = "\xB3";   // Windows-1252 superscript three

struct Column {
  std::int32_t width;  // twips
  std::string title;
};

const Column kFlowColumns[10] = {
    {550, ""},
    {1350, std::string("Airway") + CR + "i -> j"},
    {1250, std::string("Flow Rate") + CR + "(m" + kCubed + "/min)"},
    {1050, std::string("Velo.") + CR + "(m/sec)"},
    {1050, std::string("Temp.") + CR + "(" + kDegree + "C)"},
    {1050, std::string("Hum.") + CR + "(%)"},
    {1050, std::string("Lev. Diff.") + CR + "(m)"},
    {1050, std::string("NVP") + CR + "(mmAq)"},
    {1050, std::string("Switch") + CR + " Airway"},
    {1050, "Comm."},
};

const Column kPressColumns[10] = {
    {550, ""},
    {750, std::string("Nodal") + CR + "No."},
    {1050, std::string("Pressure") + CR + "(mmAq)"},
    {900, std::string("DBT") + CR + "(" + kDegree + "C)"},
    {900, std::string("Hum.") + CR + "(%)"},
    {900, std::string("WBT") + CR + "(" + kDegree + "C)"},
    {900, std::string("T.Leng.") + CR + "(m)"},
    {1150, std::string("Elevation") + CR + "(m)"},
    {850, std::string("E-W") + CR + "(m)"},
    {850, std::string("S-N") + CR + "(m)"},
};

// Switches a grid's redrawing off for a filling and on again however the
// filling ends.
class RedrawOff {
 public:
  explicit RedrawOff(FlexGrid& grid) : grid_(grid) { grid_.Set_Redraw(false); }
  ~RedrawOff() { grid_.Set_Redraw(true); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  FlexGrid& grid_;
};

// Data rows 1..count, each numbered in column 0.
void size_rows(FlexGrid& grid, std::int32_t count) {
  // The extra row holds the titles, so a count of 0 leaves a grid with titles only.
  grid.Set_Rows(count + 1);
  for (std::int32_t r = 1; r <= count; ++r) grid.Set_TextMatrix(r, 0, plain_text(r));
}

// Ten columns with their widths, titles and alignment; one title row and the
// row-number column fixed.
void lay_out(FlexGrid& grid, const Column (&columns)[10], std::int32_t first_aligned, std::int32_t count) {
  grid.Set_Cols(10);
  size_rows(grid, count);
  grid.Set_FixedRows(1);
  grid.Set_FixedCols(1);
  grid.Set_RowHeight(0, 600);
  for (std::int32_t c = 0; c < 10; ++c) {
    grid.Set_ColWidth(c, columns[c].width);
    // Columns before first_aligned keep the alignment they had: the nodal grid passes 1 and so
    // leaves its row-number column alone, the airway grid passes 0.
    if (c >= first_aligned) grid.Set_ColAlignment(c, FlexGrid::AlignLeftCenter);
    grid.Set_TextMatrix(0, c, columns[c].title);
  }
  grid.Set_FixedAlignment(0, FlexGrid::AlignLeftCenter);
}

// The number of nodes with at least one junction: the rows of the nodal grid.
std::int32_t nodes_with_junctions(const Network& net) {
  std::int32_t count = 0;
  for (Index n = 1; n <= net.NNode; ++n)
    if (net.Node_NJunc(n) > 0) ++count;
  return count;
}

// The current cell on the first value of the first row, when there is one.
void go_to_first_value(FlexGrid& grid) {
  if (grid.Rows() < 2) return;
  grid.Set_Row(1);
  grid.Set_Col(1);
}

// A node number right-aligned in three characters.
std::string node_field(std::int16_t node) { return right_part("   " + signed_text(node), 3); }

}  // namespace

std::string Airway_Element_Name(const Network& net, Index n, Index k) {
  // A stop value of 1 overrides the airway's own type. Otherwise the sign of the type is dropped,
  // so -3 and 3 give the same name.
  return net.Airway_Stop(n, k) == 1 ? net.Airway_Type_Name(6) : net.Airway_Type_Name(std::abs(net.Airway_Type(n, k)));
}

bool Flow_Row_Shows_Junction(const FlexGrid& grdFlow, const Network& net, const FlowRowMap& map, std::int32_t r) {
  // The row is checked against both the map's capacity and the grid before either is read.
  if (r < 1 || r > capacity::airway_rows || r >= grdFlow.Rows()) return false;
  const std::int16_t n = map.Flow_Row_Node(r);
  const std::int16_t k = map.Flow_Row_Junc(r);
  // The order matters: n must be known to lie in 1..NNode before its junction count is looked up.
  if (n < 1 || n > net.NNode || k < 1 || k > net.Node_NJunc(n)) return false;
  const std::string shown = grdFlow.TextMatrix(r, 1);
  // The text is rebuilt with the same helper and arrows that Display_Data_Flow writes, so a change
  // of format there has to be made here too, or no row would match.
  const std::string from = node_field(n);
  const std::string to = node_field(net.Junc_Node(n, k));
  return shown == from + " -> " + to || shown == from + " <- " + to;
}

// With 2 junctions at node 1 and 3 at node 2, rows 1 and 2 belong to node 1 and rows 3 to 5 to
// node 2, so row 4 maps to (2, 2). Entries beyond count are not cleared and may hold an earlier
// filling.
void Make_Node_Junction_List(const Network& net, FlowRowMap& map, std::int16_t& count) {
  count = 0;
  for (Index n = 1; n <= net.NNode; ++n) {
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      ++count;
      map.Flow_Row_Node(count) = static_cast<std::int16_t>(n);
      map.Flow_Row_Junc(count) = static_cast<std::int16_t>(k);
    }
  }
}

std::int16_t Count_Nodes(const Network& net) {
  std::int16_t count = 0;
  for (Index n = 1; n <= net.NNode; ++n)
    if (net.Node_Used(n) > 0) ++count;
  return count;
}

void Init_Grid_Press(FlexGrid& grdPress, const Network& net) { lay_out(grdPress, kPressColumns, 1, Count_Nodes(net)); }

void Init_Grid_Flow(FlexGrid& grdFlow, const Network& net, FlowRowMap& map) {
  std::int16_t count = 0;
  Make_Node_Junction_List(net, map, count);
  lay_out(grdFlow, kFlowColumns, 0, count);
}

void Display_Data_Flow(FlexGrid& grdFlow, const Network& net, FlowRowMap& map) {
  // An intake temperature of 20 gives 1.293 / 1.074, about 1.204.
  const double rho_in = 1.293 / (1.0 + 0.0037 * net.Intake_Temp);
  RedrawOff redraw(grdFlow);
  std::int16_t count = 0;
  Make_Node_Junction_List(net, map, count);
  lay_out(grdFlow, kFlowColumns, 0, count);
  // These alignments replace those set by lay_out and therefore have to follow it.
  grdFlow.Set_ColAlignment(1, FlexGrid::AlignLeftBottom);
  for (std::int32_t c = 2; c <= 7; ++c) grdFlow.Set_ColAlignment(c, FlexGrid::AlignLeftCenter);
  grdFlow.Set_ColAlignment(8, FlexGrid::AlignLeftBottom);
  grdFlow.Set_ColAlignment(9, FlexGrid::AlignLeftBottom);

  for (std::int32_t r = 1; r <= count; ++r) {
    const std::int16_t n = map.Flow_Row_Node(r);
    const std::int16_t k = map.Flow_Row_Junc(r);
    const std::int16_t m = net.Junc_Node(n, k);
    const float flow = net.Airway_Flow(n, k);
    const float q = flow * 60.0f;
    float area = net.Airway_Area(n, k);
    // Avoids a division by zero; the velocity shown is then the size of the flow itself.
    if (area == 0.0f) area = 1.0f;
    const float velocity = std::fabs(flow) / area;
    // Far end minus own end, so the airway's two rows show opposite signs here and in the NVP
    // column.
    const std::int16_t dz = static_cast<std::int16_t>(net.Node_Elev(m) - net.Node_Elev(n));
    // The mean elevation is rounded down before use: ends at 100 and 201 give 150 and a factor of
    // about 0.983.
    const double f = std::exp(-std::floor((net.Node_Elev(m) + net.Node_Elev(n)) * 0.5) / 8620.0);
    const double rho_b = 1.293 / (1.0 + 0.0037 * net.Airway_Temp(n, k));
    // With ends at -50 and 50, intake at 0 and the airway at 20, this is 100 * (1.293 - 1.204) *
    // 1, shown as 8.91.
    const float nvp = static_cast<float>(dz * ((rho_in - rho_b) * f));

    // A flow of exactly zero gets the left arrow.
    grdFlow.Set_TextMatrix(r, 1, node_field(n) + (flow > 0.0f ? " -> " : " <- ") + node_field(m));
    grdFlow.Set_TextMatrix(r, 2, format_number(q, "######0.0"));
    grdFlow.Set_TextMatrix(r, 3, format_number(velocity, "##0.00"));
    grdFlow.Set_TextMatrix(r, 4, format_number(net.Airway_Temp(n, k), "###0.00"));
    grdFlow.Set_TextMatrix(r, 5, format_number(net.Airway_Hum(n, k) * 100.0f, "##0.00"));
    grdFlow.Set_TextMatrix(r, 6, format_number(dz, "###0.00"));
    grdFlow.Set_TextMatrix(r, 7, format_number(nvp, "##0.00"));
    grdFlow.Set_TextMatrix(r, 8, Airway_Element_Name(net, n, k));
    grdFlow.Set_TextMatrix(r, 9, net.Airway_Comm(n, k));
  }
  go_to_first_value(grdFlow);
}

void Display_Data_Press(FlexGrid& grdPress, const Network& net) {
  RedrawOff redraw(grdPress);
  // Counts nodes by their junctions, whereas Init_Grid_Press counts used nodes, so the number of
  // rows may change at the first filling.
  lay_out(grdPress, kPressColumns, 1, nodes_with_junctions(net));

  std::int32_t r = 0;
  for (Index i = 1; i <= net.NNode; ++i) {
    // Must skip the same nodes that nodes_with_junctions leaves out, or r would not end at the
    // last row. If node 2 has no junctions, node 3 stands in row 2.
    if (net.Node_NJunc(i) <= 0) continue;
    const auto n = static_cast<std::int16_t>(i);
    ++r;
    grdPress.Set_TextMatrix(r, 1, format_number(n, "##0"));
    grdPress.Set_TextMatrix(r, 2, format_number(net.Node_Press(n), "###0.00"));
    grdPress.Set_TextMatrix(r, 3, format_number(net.Node_Temp(n), "##0.00"));
    grdPress.Set_TextMatrix(r, 4, format_number(net.Node_Hum(n) * 100.0f, "##0.00"));
    grdPress.Set_TextMatrix(r, 5, format_number(net.Node_WBT(n), "##0.00"));
    grdPress.Set_TextMatrix(r, 6, format_number(net.Node_TLeng(n), "####0.0"));
    grdPress.Set_TextMatrix(r, 7, format_number(net.Node_Elev(n), "####0"));
    grdPress.Set_TextMatrix(r, 8, format_number(net.Node_EW(n), "########0"));
    grdPress.Set_TextMatrix(r, 9, format_number(net.Node_SN(n), "########0"));
  }
  go_to_first_value(grdPress);
}

// Counts junction rows up to the first slot of b that leads to a, so of several parallel airways
// the first is reported. With 2 junctions at node 1 and a match in slot 2 of node 2, j is 2 and s
// is 4.
void Get_Airway_Seq(const Network& net, const std::int16_t& a, const std::int16_t& b, std::int16_t& j,
                    std::int16_t& s) {
  s = 0;
  try {
    for (std::int16_t i = 1; i <= b; ++i) {
      for (std::int16_t slot = 1; slot <= net.Node_NJunc(i); ++slot) {
        ++s;
        if (i == b && net.Junc_Node(b, slot) == a) {
          j = slot;
          return;
        }
      }
    }
  } catch (const std::exception&) {
    // A node or slot beyond the tables: the search ends where it failed.
  }
}

}  // namespace zorvak
