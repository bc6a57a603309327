// The Analysis commands on the result grids: refresh, find a node, switch an
// airway between stopped and open.
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "analysis/analysis_commands.h"
#include "analysis/mdi_ana.h"
#include "analysis/result_grids.h"
#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "model/conversions/number_parse.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

// The node a Find answer names: the nearest whole number (halves to even),
// kept to 1..NNode whatever its size.
std::int16_t node_of_answer(const Network& net, const std::string& answer) {
  const double n = std::nearbyint(parse_strict_double(answer));
  if (n > net.NNode) return net.NNode;
  if (n < 1.0) return 1;
  return static_cast<std::int16_t>(n);
}

// The first row of node n in grdFlow: one row for every junction of the
// nodes before it.
std::int32_t first_flow_row(const Network& net, std::int16_t n) {
  std::int32_t r = 1;
  for (Index i = 1; i < n; ++i) r += net.Node_NJunc(i);
  return r;
}

// The row of node n in grdPress, counting the nodes with junctions up to it
// (the row of the one before when n has none).
std::int32_t press_row(const Network& net, std::int16_t n) {
  std::int32_t r = 0;
  for (Index i = 1; i <= n; ++i)
    if (net.Node_NJunc(i) >= 1) ++r;
  return r;
}

// Row r current in column 1 and at the top of the view. The grid scrolls a
// new current cell into view, so the top row is set last.
void show_row(FlexGrid& grid, std::int32_t r) {
  if (r < 1 || r >= grid.Rows()) return;  // no such row: the grid stays where it was
  grid.Set_Col(1);
  grid.Set_Row(r);
  grid.Set_TopRow(r);
}

// The slot at node m of the airway that junction (n, k) holds, and its row
// in grdFlow; false when m holds none. Airways side by side between the same
// two nodes are stored in the same order at both ends, so the airway is the
// one with the same place among the slots of m that lead back to n.
bool twin_junction(const Network& net, std::int16_t n, std::int16_t k, std::int16_t& j, std::int32_t& s) {
  const std::int16_t m = net.Junc_Node(n, k);
  int place = 0;
  for (Index slot = 1; slot < k; ++slot)
    if (net.Junc_Node(n, slot) == m) ++place;
  for (Index slot = 1; slot <= net.Node_NJunc(m); ++slot) {
    if (net.Junc_Node(m, slot) != n) continue;
    if (place-- > 0) continue;
    j = static_cast<std::int16_t>(slot);
    s = first_flow_row(net, m) + slot - 1;
    return true;
  }
  return false;
}

}  // namespace

void mnuAnalysisComDisp_Click() {
  MDIAna* window = MDIAna::instance();
  if (window == nullptr) return;
  try {
    mouse_pointer().set(pointer::Hourglass);
    if (window->tabAna_Tag == "pressure") {
      window->Display_Data_Press();
    } else if (window->tabAna_Tag == "flow") {
      window->Display_Data_Flow();
    }
    mouse_pointer().set(pointer::Default);
  } catch (const std::exception&) {
    Msg_Error_On("Display Analysis menu");
    mouse_pointer().set(pointer::Default);
  }
}

void mnuAnalysisComFind_Click() {
  MDIAna* window = MDIAna::instance();
  if (window == nullptr) return;
  const std::string answer = input_box().ask("Please input nodal number.", "Find node", "");
  if (!is_numeric(answer)) {
    Msg_Numeric_Data();
    return;
  }
  try {
    const Network& net = the_network();
    const std::int16_t n = node_of_answer(net, answer);
    if (window->tabAna_Tag == "flow") {
      show_row(*window->grdFlow, first_flow_row(net, n));
    } else if (window->tabAna_Tag == "pressure") {
      show_row(*window->grdPress, press_row(net, n));
    }
  } catch (const std::exception&) {
    // A row the grid does not have (a network changed since it was laid
    // out): the grid stays where it was.
  }
}

void mnuAnalysisComSwitch_Click() {
  MDIAna* window = MDIAna::instance();
  if (window == nullptr) return;
  try {
    Network& net = the_network();
    FlexGrid& grid = *window->grdFlow;
    const std::int32_t r = grid.Row();
    if (r < 1 || grid.TextMatrix(r, 1).empty()) return;  // no airway shown there
    const FlowRowMap& map = window->Flow_Row;
    const std::int16_t n = map.Flow_Row_Node(r);
    const std::int16_t k = map.Flow_Row_Junc(r);
    std::int16_t j = 0;
    std::int32_t s = 0;
    // A data check since the grid was filled may have moved the junctions:
    // the rows would name airways other than those switched.
    const bool shown = Flow_Row_Shows_Junction(grid, net, map, r) && twin_junction(net, n, k, j, s) &&
                       map.Flow_Row_Node(s) == net.Junc_Node(n, k) && map.Flow_Row_Junc(s) == j &&
                       Flow_Row_Shows_Junction(grid, net, map, s);
    if (!shown) {
      window->Display_Data_Flow();
      return;
    }
    if (net.Airway_Resist(n, k) > 10000.0f) return;  // too tight to be switched
    const std::int16_t m = net.Junc_Node(n, k);
    net.Airway_Stop(n, k) = net.Airway_Stop(n, k) == 0 ? 1 : 0;
    net.Airway_Stop(m, j) = net.Airway_Stop(n, k);
    const std::string element = Airway_Element_Name(net, n, k);
    grid.Set_TextMatrix(r, 8, element);
    grid.Set_TextMatrix(s, 8, element);
  } catch (const std::exception&) {
    Msg_Error_On("Change Switch menu");
  }
}

}  // namespace zorvak
