/*
 * Draws the airways of the CAD plan by handing the shared painters one description of its
 * positions, sizes, lists and rules. Draw_CAD_Airway chooses the colours, draws the line, which
 * also yields the airway's length, and then picks the symbol by element kind. The other functions
 * pass their arguments on together with a fresh cad_painting(), so the plan's own rules stand in
 * one place.
 */
#include "cad/airway_symbols.h"

#include <cmath>
#include <cstdlib>

#include "cad/cad_lists.h"
#include "cad/cad_view.h"
#include "cad/symbol_size.h"
#include "drawing/painting.h"
#include "platform/core/numeric.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

JunctionTable<float> CAD_Airway_Mark1;
JunctionTable<float> CAD_Airway_Mark2;
JunctionTable<float> CAD_Airway_Mark3;

// Built anew for each painter call, so a changed symbol size reaches the next drawing without any
// reset.
Painting cad_painting() {
  const Network& net = the_network();
  // The inset and the minimum lengths count in symbol sizes: with s = 10 an airway 100 long gets a
  // line of 100 - 2 x 10.5 = 79, and a flow arrow needs a length of at least 40.
  return {.X = net.CAD_X,
          .Y = net.CAD_Y,
          .s = CAD_Marks.size,
          .lists = CAD_Lists,
          .mark1 = CAD_Airway_Mark1,
          .mark2 = CAD_Airway_Mark2,
          .mark3 = CAD_Airway_Mark3,
          .line_inset = 1.05f,
          .line_length_test = true,
          .width_add = 0.0f,
          .arrow_min = 4.0f,
          .arrow_back = 0.7f,
          .arrow_needs_results = true,
          .fan_min = 2.0f,
          .fan_nudges_dx = true,
          .regulator_spread = 0.3f,
          .stopping_spread = 0.25f,
          .door_view = &the_cad_view(),
          .door_flow_length_test = true};
}

// The labels measure their airways through this too, so they agree with the painters on length and
// direction.
void Get_CAD_Vector(std::int16_t a, std::int16_t b, float& dx, float& dy, float& L) {
  paint_airway_vector(cad_painting(), a, b, dx, dy, L);
}

void Draw_CAD_Airway(std::int16_t node, std::int16_t to, std::int16_t slot, const std::string& mode) {
  const Network& net = the_network();
  if (net.Node_Used(node) == 0) return;
  const bool draw = mode == "draw";
  // Erasing draws the same shapes again in this colour, so it must run before the nodes, type or
  // flow of the airway change; otherwise the new shapes miss the old ones.
  const std::int32_t back = net.CAD_Color(10);
  const std::int32_t line_colour = draw ? net.CAD_Color(2) : back;
  const std::int32_t fan_colour = draw ? net.CAD_Color(6) : back;
  const std::int32_t arrow_colour = draw ? net.CAD_Color(3) : back;
  const std::int32_t door_colour = draw ? net.CAD_Color(7) : back;
  const std::int16_t w = 1;

  float L = 0.0f;
  // Comes first because it sets L, which the next test reads.
  Draw_CAD_Airway_Line(node, to, slot, L, line_colour, fan_colour);
  // An airway under two symbol sizes, or one switched off, gets no symbol; with a size of 10, a
  // length of 15 stops here.
  if (L < 2.0f * CAD_Marks.size || net.Airway_Stop(node, slot) == 1) return;

  const bool results = net.Result_Exist != 0;
  switch (std::abs(net.Airway_Type(node, slot))) {
    case 0:
      if (results) {
        // The main window may not be loaded, in which case only the menu item is passed over and
        // the arrow is still drawn.
        if (ZORVAK60* main = zorvak60_if_loaded()) main->item("mnuCADComAirway_Info")->setEnabled(true);
        Draw_CAD_Flow_Arrow(node, slot, arrow_colour);
      }
      break;
    case 1:
    case 4: {
      // Types 1 and 4 differ only in the number of bars: -4 and 4 both give 2, 1 gives 1.
      const std::int16_t count = std::abs(net.Airway_Type(node, slot)) == 4 ? 2 : 1;
      if (results)
        Draw_CAD_Door_Flow(node, to, w, door_colour, net.Airway_Flow_Sign(node, slot), count);
      else
        Draw_CAD_Door(node, to, w, door_colour, count);
      break;
    }
    case 2:
      Draw_CAD_AFan(node, to, slot, w, line_colour, fan_colour);
      break;
    case 3:
      Draw_CAD_Regulator(node, to, w, door_colour);
      // Called without testing for results, unlike case 0, because arrow_needs_results leaves that
      // test to the painter.
      Draw_CAD_Flow_Arrow(node, slot, arrow_colour);
      break;
    case 5:
      Draw_CAD_Stopping(node, to, w, door_colour);
      break;
    default:  // closed airways have no symbol
      break;
  }
}

void Draw_CAD_Airway_Line(std::int16_t node, std::int16_t to, std::int16_t slot, float& L, std::int32_t line_colour,
                          std::int32_t overlay_colour) {
  paint_airway_line(cad_painting(), node, to, slot, L, line_colour, overlay_colour);
}

void Draw_CAD_Flow_Arrow(std::int16_t node, std::int16_t slot, std::int32_t colour) {
  paint_flow_arrow(cad_painting(), node, slot, colour);
}

void Draw_CAD_Fan_Sub(std::int16_t a, std::int16_t b, std::array<float, 5>& XA, std::array<float, 5>& YA,
                      std::array<float, 5>& XB, std::array<float, 5>& YB, float& L) {
  paint_fan_box(cad_painting(), a, b, XA, YA, XB, YB, L);
}

void Draw_CAD_AFan(std::int16_t node, std::int16_t to, std::int16_t slot, std::int16_t w, std::int32_t line_colour,
                   std::int32_t fan_colour) {
  paint_assist_fan(cad_painting(), node, to, slot, w, line_colour, fan_colour);
}

void Draw_CAD_Regulator(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour) {
  paint_regulator(cad_painting(), node, to, w, colour);
}

void Draw_CAD_Stopping(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour) {
  paint_stopping(cad_painting(), node, to, w, colour);
}

void Draw_CAD_Door_Flow(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour, std::int16_t sign,
                        std::int16_t count) {
  paint_door_flow(cad_painting(), node, to, w, colour, sign, count);
}

// The bar is measured in pixels of the present view, so the same call can draw at one zoom and
// append nothing at another.
void Draw_CAD_Door(std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour, std::int16_t count) {
  paint_door(cad_painting(), node, to, w, colour, count);
}

}  // namespace zorvak
