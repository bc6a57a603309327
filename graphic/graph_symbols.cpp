/*
 * Paints airways and node marks of the 2D views by handing the shared painters this window's
 * settings. Two dispatchers lead: one draws an airway's line and then the symbol of its type, the
 * other a node's mark and then its number. The functions they call add only colours and a fresh
 * Painting, so positions, mark size and colours are looked up at each call. A projection must have
 * run before, because it sets the positions and the Node_Used flags read here.
 */
#include "graphic/graph_symbols.h"

#include <cstdlib>

#include "graphic/graph_lists.h"
#include "graphic/graph_symbol_size.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

JunctionTable<float> Graph_Airway_Mark1;
JunctionTable<float> Graph_Airway_Mark2;
JunctionTable<float> Graph_Airway_Mark3;

namespace {

std::int32_t colour(int item) { return the_network().Graph_Color(item); }

}  // namespace

// Built anew for each painter call, so a change of Graph_Marks.size applies to the next symbol
// drawn.
Painting graph_painting() {
  const Network& net = the_network();
  return {.X = net.Graph_X,
          .Y = net.Graph_Y,
          .s = Graph_Marks.size,
          .lists = Graph_Lists,
          .mark1 = Graph_Airway_Mark1,
          .mark2 = Graph_Airway_Mark2,
          .mark3 = Graph_Airway_Mark3,
          .line_inset = 1.0f,
          .line_length_test = false,
          .width_add = 1.0f,
          .arrow_min = 3.0f,
          .arrow_back = 0.8f,
          .arrow_needs_results = false,
          .fan_min = 3.0f,
          .fan_nudges_dx = false,
          .regulator_spread = 0.4f,
          .stopping_spread = 0.3f,
          .door_view = nullptr,
          .door_flow_length_test = false};
}

void Draw_Graphic_Airway(std::int16_t node, std::int16_t to, std::int16_t slot) {
  const Network& net = the_network();
  // The projections clear this flag for nodes without airways, which get no new position of their
  // own from the network.
  if (net.Node_Used(node) == 0) return;
  const Painting p = graph_painting();
  float dx = 0.0f, dy = 0.0f, L = 0.0f;
  paint_airway_vector(p, node, to, dx, dy, L);
  // With s = 0.01 an airway shorter than 0.02 is dropped. With s = 0 (marks off) no length is
  // below the limit, so the line is still drawn and the test after it leaves out the symbol.
  if (L < 2.0f * p.s) return;
  Draw_Graph_Airway_Line(node, to, slot);
  if (net.Airway_Stop(node, slot) == 1 || p.s == 0.0f) return;

  const std::int16_t w = 1;
  const bool results = net.Result_Exist != 0;
  // The sign of the type plays no part in the choice: -4 and 4 both give the double door.
  switch (std::abs(net.Airway_Type(node, slot))) {
    case 0:
      if (results) {
        // Drawing the first arrow with results also unlocks this menu item. The main window may be
        // absent, and the arrow is drawn then as well.
        if (ZORVAK60* main = zorvak60_if_loaded()) main->item("mnuGraphComNode_Info")->setEnabled(true);
        Draw_Graph_Flow_Arrow(node, slot, w);
      }
      break;
    case 1:
    case 4: {
      // Type 4 is drawn as two doors, type 1 as one; with results the flow sign goes along.
      const std::int16_t count = std::abs(net.Airway_Type(node, slot)) == 4 ? 2 : 1;
      if (results)
        Draw_Graph_Door_Flow(node, to, w, net.Airway_Flow_Sign(node, slot), count);
      else
        Draw_Graph_Door(node, to, w, count);
      break;
    }
    case 2:
      Draw_Graph_AFan(node, to, slot, w);
      break;
    case 3:
      Draw_Graph_Regulator(node, to, w);
      // Unlike the plain airway of case 0, a regulator asks for its arrow without testing for
      // results.
      Draw_Graph_Flow_Arrow(node, slot, w);
      break;
    case 5:
      Draw_Graph_Stopping(node, to, w);
      break;
    default:  // closed airways have no symbol
      break;
  }
}

void Draw_Graph_Airway_Line(std::int16_t node, std::int16_t to, std::int16_t slot) {
  float L = 0.0f;
  paint_airway_line(graph_painting(), node, to, slot, L, colour(2), colour(6));
}

// The dispatcher's width is 1, the CAD chevron's pen.
void Draw_Graph_Flow_Arrow(std::int16_t node, std::int16_t slot, std::int16_t) {
  paint_flow_arrow(graph_painting(), node, slot, colour(3));
}

void Draw_Graph_AFan(std::int16_t node, std::int16_t to, std::int16_t slot, std::int16_t w) {
  paint_assist_fan(graph_painting(), node, to, slot, w, colour(2), colour(6));
}

void Draw_Graph_Fan_Sub(std::int16_t a, std::int16_t b, std::array<float, 5>& XA, std::array<float, 5>& YA,
                        std::array<float, 5>& XB, std::array<float, 5>& YB, float& L) {
  paint_fan_box(graph_painting(), a, b, XA, YA, XB, YB, L);
}

void Draw_Graph_Regulator(std::int16_t node, std::int16_t to, std::int16_t w) {
  paint_regulator(graph_painting(), node, to, w, colour(7));
}

void Draw_Graph_Stopping(std::int16_t node, std::int16_t to, std::int16_t w) {
  paint_stopping(graph_painting(), node, to, w, colour(7));
}

void Draw_Graph_Door(std::int16_t node, std::int16_t to, std::int16_t w, std::int16_t count) {
  paint_door(graph_painting(), node, to, w, colour(7), count);
}

void Draw_Graph_Door_Flow(std::int16_t node, std::int16_t to, std::int16_t w, std::int16_t sign, std::int16_t count) {
  paint_door_flow(graph_painting(), node, to, w, colour(7), sign, count);
}

void Draw_Graphic_Node_Mark(std::int16_t node) {
  // Leaves before the number too, so switching the marks off also hides the node numbers.
  if (Graph_Marks.size <= 0.0f) return;
  const Network& net = the_network();
  const std::int16_t w = 1;
  switch (net.Node_Kind(node)) {
    case 0:
      Draw_Graph_Node_Circle(node, w);
      break;
    case 1:
      Draw_Graph_Intake(node, w);
      break;
    case 2:
      Draw_Graph_Surface_Fan(node, w);
      break;
    case 3:
      // The node knows only its own kind, so the discharge end is looked up among the main fans.
      // The first fan whose suction node matches is drawn; without a match only the number
      // appears.
      for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
        if (net.MFan_Suction(f) == node) {
          Draw_Graph_Main_Fan(node, net.MFan_Discharge(f), w);
          break;
        }
      }
      break;
    default:  // a kind the program does not know gets its number only
      break;
  }
  Draw_Graph_Node_No(node);
}

void Draw_Graph_Node_Circle(std::int16_t node, std::int16_t w) {
  paint_node_circle(graph_painting(), node, w, colour(1));
}

void Draw_Graph_Intake(std::int16_t node, std::int16_t w) { paint_intake(graph_painting(), node, w, colour(4)); }

void Draw_Graph_Surface_Fan(std::int16_t node, std::int16_t w) {
  paint_surface_fan(graph_painting(), node, w, colour(5));
}

void Draw_Graph_Main_Fan(std::int16_t suction, std::int16_t discharge, std::int16_t w) {
  paint_main_fan(graph_painting(), suction, discharge, w, colour(5));
}

void Draw_Graph_Node_No(std::int16_t node) { paint_node_number(graph_painting(), node, colour(3)); }

}  // namespace zorvak
