// The painters of the airway symbols and node marks, shared by the CAD plan
// and the graphic window's 2D views. Both draw the same shapes with the same
// steps; a Painting names the picture's node positions, symbol size, lists
// and pick data, and the few rules in which the graphic symbols differ.
//
// Notation: a is the node whose junction is drawn, k its slot, b the node at
// the other end; dx, dy, L from a toward b (L at least 0.001); s the symbol
// size. Widths are pen widths in pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "drawing/picture_lists.h"
#include "model/network/network.h"

namespace zorvak {

class PictureView;

struct Painting {
  const NodeTable<float>& X;
  const NodeTable<float>& Y;
  float s;
  PictureLists& lists;  // the lines, circles and texts are appended here
  // Pick data per (node, slot): dx, dy and L of the airway last drawn there.
  JunctionTable<float>& mark1;
  JunctionTable<float>& mark2;
  JunctionTable<float>& mark3;

  float line_inset;              // the line's ends moved in by this many s
  bool line_length_test;         // the line painter leaves out an airway shorter than 2s
  float width_add;               // added to the area term of the line width
  float arrow_min;               // the chevron needs L of this many s
  float arrow_back;              // and sits this many s from the middle, against the flow
  bool arrow_needs_results;      // the chevron only with results
  float fan_min;                 // the assist fan box needs L of this many s
  bool fan_nudges_dx;            // a tiny dx is made 0.00001 before the box
  float regulator_spread;        // half spread of the regulator, in s / r
  float stopping_spread;         // half spread of the stopping, in s / r
  const PictureView* door_view;  // plain doors only while 6 twips long on this view's screen
  bool door_flow_length_test;    // the flow door leaves out an airway shorter than 2s
};

// The pen width of an airway line from the area term: rounded half to even,
// then kept within 1 to 100 pixels (a broad airway of a small network stays
// drawn at the widest pen).
std::int16_t CAD_Line_Width(double term);

void paint_airway_vector(const Painting& p, std::int16_t a, std::int16_t b, float& dx, float& dy, float& L);
void paint_airway_line(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t slot, float& L,
                       std::int32_t line_colour, std::int32_t overlay_colour);
void paint_flow_arrow(const Painting& p, std::int16_t node, std::int16_t slot, std::int32_t colour);
void paint_fan_box(const Painting& p, std::int16_t a, std::int16_t b, std::array<float, 5>& XA,
                   std::array<float, 5>& YA, std::array<float, 5>& XB, std::array<float, 5>& YB, float& L);
void paint_assist_fan(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t slot, std::int16_t w,
                      std::int32_t line_colour, std::int32_t fan_colour);
void paint_regulator(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour);
void paint_stopping(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour);
void paint_door_flow(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour,
                     std::int16_t sign, std::int16_t count);
void paint_door(const Painting& p, std::int16_t node, std::int16_t to, std::int16_t w, std::int32_t colour,
                std::int16_t count);

void paint_node_circle(const Painting& p, std::int16_t node, std::int16_t w, std::int32_t colour);
void paint_node_number(const Painting& p, std::int16_t node, std::int32_t colour);
void paint_intake(const Painting& p, std::int16_t node, std::int16_t w, std::int32_t colour);
void paint_surface_fan(const Painting& p, std::int16_t node, std::int16_t w, std::int32_t colour);
void paint_main_fan(const Painting& p, std::int16_t suction, std::int16_t discharge, std::int16_t w,
                    std::int32_t colour);

}  // namespace zorvak
