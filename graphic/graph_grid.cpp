/*
 * Turns the line tables of the 2D views into pairs of M and L entries in the graphic list, with a
 * label for each grid line while the mark size is above 0. Grid_Line_Count and the Grid_Line
 * tables have to be filled for the present Graph_Dim first, because line_value works out a label
 * from the line's number alone.
 */
#include "graphic/graph_grid.h"

#include <cmath>
#include <string>

#include "graphic/graph_frame.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_projections.h"
#include "graphic/graph_symbol_size.h"
#include "platform/core/numeric.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

// The coordinate line i marks: the centre of its axis plus its tick value,
// floored to whole metres.
std::int32_t line_value(const Network& net, std::int16_t i) {
  auto mark = [](float centre, std::int32_t tick) {
    return to_int32(static_cast<std::int64_t>(std::floor(static_cast<double>(centre) + tick)));
  };
  auto at = [](const std::vector<std::int32_t>& ticks, int k) { return ticks.at(static_cast<std::size_t>(k)); };
  if (Graph_Dim == 2) {
    if (i <= Tick_EW_Hi + 1) return mark(net.Graph_Mid_1, at(Tick_EW, i - 1));
    return mark(net.Graph_Mid_2, at(Tick_NS, i - Tick_EW_Hi - 2));
  }
  if (i <= Tick_Elev_Hi + 1) return mark(net.Graph_Mid_3, at(Tick_Elev, i - 1));
  const int j = i - Tick_Elev_Hi - 2;
  return Graph_Dim == 3 ? mark(net.Graph_Mid_1, at(Tick_EW, j)) : mark(net.Graph_Mid_2, at(Tick_NS, j));
}

void add_segment(std::int16_t i, std::int32_t colour) {
  const auto k = static_cast<std::size_t>(i);
  Add_Graphic_Line("M", Grid_Line_X0.at(k), Grid_Line_Y0.at(k), colour, 1);
  Add_Graphic_Line("L", Grid_Line_X1.at(k), Grid_Line_Y1.at(k), colour, 1);
}

}  // namespace

void Draw_Graphic_Grid() {
  const Network& net = the_network();
  for (std::int16_t i = 1; i <= Grid_Line_Count; ++i) {
    add_segment(i, net.Graph_Color(9));
    if (Graph_Marks.size > 0.0f) {
      const auto k = static_cast<std::size_t>(i);
      Draw_Graph_Tick_Label(Grid_Line_X0.at(k), Grid_Line_X1.at(k), Grid_Line_Y0.at(k), Grid_Line_Y1.at(k),
                            line_value(net, i));
    }
  }
  // The three table entries after the grid lines are drawn in colour 3 and get no label.
  for (int i = Grid_Line_Count + 1; i <= Grid_Line_Count + 3; ++i)
    add_segment(static_cast<std::int16_t>(i), net.Graph_Color(3));
}

void Draw_Graph_Tick_Label(float X0, float X1, float Y0, float Y1, std::int32_t Value) {
  float dx = X0 - X1;
  // A vertical line would divide by zero; the tiny dx turns its angle to almost 90 degrees either
  // way.
  if (dx == 0.0f) dx = 0.000001f;
  const float dy = Y0 - Y1;
  const float angle = static_cast<float>(std::atan(static_cast<double>(-dy / dx)));
  const std::string text = std::to_string(Value);
  // The label sits a tenth of the way along the line: X0 0.2 and X1 0.8 give 0.26.
  Add_Graphic_Text(0.9f * X0 + 0.1f * X1, 0.9f * Y0 + 0.1f * Y1, the_network().Graph_Color(9),
                   static_cast<std::int16_t>(text.size()), angle, Graph_Marks.size * 0.5f, Graph_Marks.size, text);
}

}  // namespace zorvak
