/*
 * Turns nodes and the grid into records of the display lists; the screen changes only when
 * Show_CAD replays them. Draw_CAD_Node chooses the colours and the mark, and the small functions
 * after it pass the work to the shared paint_ routines with the CAD painting as their target. The
 * grid skips those routines and appends its line records directly.
 */
#include "cad/node_marks.h"

#include "cad/airway_symbols.h"
#include "cad/cad_lists.h"
#include "cad/symbol_size.h"
#include "drawing/painting.h"
#include "shell/app_state.h"

namespace zorvak {

void Draw_CAD_Node(std::int16_t node, const std::string& mode) {
  const Network& net = the_network();
  const bool draw = mode == "draw";
  const std::int32_t back = net.CAD_Color(10);
  const std::int32_t circle_colour = draw ? net.CAD_Color(1) : back;
  const std::int32_t number_colour = draw ? net.CAD_Color(3) : back;
  const std::int32_t intake_colour = draw ? net.CAD_Color(4) : back;
  const std::int32_t fan_colour = draw ? net.CAD_Color(5) : back;
  const std::int16_t w = 1;
  switch (net.Node_Kind(node)) {
    case 0:
      Draw_CAD_Node_Circle(node, w, circle_colour);
      break;
    case 1:
      Draw_CAD_Intake(node, w, intake_colour);
      break;
    case 2:
      Draw_CAD_Surface_Fan(node, w, fan_colour);
      break;
    case 3:
      for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
        // Only the first fan with its suction at this node is drawn; if there is none, the node
        // gets its number alone.
        if (net.MFan_Suction(f) == node) {
          Draw_CAD_Main_Fan(node, net.MFan_Discharge(f), w, number_colour);
          break;
        }
      }
      break;
    default:  // a kind the program does not know gets its number only
      break;
  }
  // Tested after the mark, so a size of 0 suppresses the number only.
  if (CAD_Marks.size <= 0.0f) return;
  Draw_CAD_Node_No(node, number_colour);
}

void Draw_CAD_Node_Circle(std::int16_t node, std::int16_t w, std::int32_t colour) {
  paint_node_circle(cad_painting(), node, w, colour);
}

void Draw_CAD_Node_No(std::int16_t node, std::int32_t colour) { paint_node_number(cad_painting(), node, colour); }

void Draw_CAD_Intake(std::int16_t node, std::int16_t w, std::int32_t colour) {
  paint_intake(cad_painting(), node, w, colour);
}

void Draw_CAD_Surface_Fan(std::int16_t node, std::int16_t w, std::int32_t colour) {
  paint_surface_fan(cad_painting(), node, w, colour);
}

void Draw_CAD_Main_Fan(std::int16_t suction, std::int16_t discharge, std::int16_t w, std::int32_t colour) {
  paint_main_fan(cad_painting(), suction, discharge, w, colour);
}

void Draw_CAD_Grid() {
  const std::int32_t colour = the_network().CAD_Color(9);
  for (int i = 1; i <= 11; ++i) {
    // Ten steps of 0.092: i = 1 gives 0.04, i = 6 gives 0.50 and i = 11 gives 0.96.
    const float x = 0.04f + static_cast<float>(i - 1) * 0.92f / 10.0f;
    // Each line takes two records, "M" for its start and "L" for its end, so the pair must stay
    // together and in this order.
    Add_CAD_Line("M", x, 0.05f, colour, 1);
    Add_CAD_Line("L", x, 0.95f, colour, 1);
  }
  for (int i = 1; i <= 11; ++i) {
    // Steps of 0.09 here, from 0.05 through 0.50 at i = 6 to 0.95.
    const float y = 0.05f + static_cast<float>(i - 1) * 0.9f / 10.0f;
    Add_CAD_Line("M", 0.04f, y, colour, 1);
    Add_CAD_Line("L", 0.96f, y, colour, 1);
  }
}

}  // namespace zorvak
