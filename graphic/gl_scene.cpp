/*
 * Turns the network into materials, normals, polygons and lines pushed into a SceneSink.
 * Draw_GL_Scene picks the colouring; both colourings walk the airways through
 * for_each_airway_taken, draw them in the style held by Graph_3D_Wire, and add fans and intakes
 * last if Graph_Marks.on is set. Positions rest on the frame: Set_Graphic_Frame has to have set
 * the centres, Elev_Min and the tick tables for the present network first, or airways and grid do
 * not line up.
 */
#include "graphic/gl_scene.h"

#include <cmath>

#include "graphic/draw_graphic.h"
#include "graphic/gl_solid.h"
#include "graphic/graph_frame.h"
#include "graphic/graph_symbol_size.h"
#include "shell/app_state.h"

namespace zorvak {

std::int16_t Graph_3D_Wire = 0;

// Packed as red + 256 x green + 65536 x blue, the order Colour_Components unpacks: (102, 52, 226)
// becomes 102 + 13312 + 14811136 = 14824550.
const std::array<std::int32_t, 17> Temp_Colors = [] {
  constexpr int rgb[17][3] = {{0, 0, 0},       {102, 52, 226}, {37, 41, 185},  {23, 127, 208},  {43, 205, 202},
                              {48, 244, 132},  {51, 244, 37},  {159, 245, 54}, {218, 232, 70},  {218, 218, 63},
                              {255, 205, 54},  {246, 144, 46}, {224, 27, 45},  {254, 101, 102}, {247, 151, 146},
                              {254, 204, 193}, {255, 255, 255}};
  std::array<std::int32_t, 17> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = rgb[i][0] + 256 * rgb[i][1] + 65536 * rgb[i][2];
  return colours;
}();

namespace {

constexpr std::int32_t kAssistFanColour = 128 * 256;           // (0, 128, 0)
constexpr std::int32_t kMarkColour = 128 * 256 + 128 * 65536;  // (0, 128, 128)

// Each airway listed under a node with airways inside the band, once.
template <class Visit>
void for_each_airway_taken(const Network& net, Visit&& visit) {
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    // Only the listing node n is held against the band, so an airway whose far node lies outside
    // it is still drawn to its full length.
    if (net.Node_NJunc(n) <= 0 || !In_Level_Band(net.Node_Elev(n))) continue;
    for (std::int16_t r = 1; r <= net.Node_NRow(n); ++r) {
      const std::int16_t j = net.Node_Row_Junc(n, r);
      visit(n, j, net.Junc_Node(n, j));
    }
  }
}

void draw_airway(SceneSink& sink, const Network& net, std::int16_t n, std::int16_t j, std::int16_t m,
                 std::int32_t colour) {
  if (Graph_3D_Wire == 1) {
    Draw_GL_Line(sink, Scene_Point(n), Scene_Point(m), colour);
  } else if (Graph_3D_Wire == 0) {
    Draw_GL_Solid(sink, Scene_Point(n), Scene_Point(m), net.Airway_Shape(n, j), net.Airway_Area(n, j),
                  net.Airway_Height(n, j), colour, "Airway", net.Airway_Dia_Times);
  }
}

// A mark is the solid of its airway, in wire frame a tenth of the area and
// 0.31 of the height.
void draw_mark(SceneSink& sink, const Network& net, std::int16_t from, std::int16_t to, std::int16_t k,
               std::int16_t shape, const std::string& kind) {
  // 0.31 is close to the square root of 0.1, so height and width shrink alike: a rectangle of 10
  // m2 and 3 m, 3.33 m wide, becomes 1 m2 and 0.93 m, about 1.08 m wide.
  const bool wire = Graph_3D_Wire == 1;
  Draw_GL_Solid(sink, Scene_Point(from), Scene_Point(to), shape, net.Airway_Area(from, k) * (wire ? 0.1f : 1.0f),
                net.Airway_Height(from, k) * (wire ? 0.31f : 1.0f), kMarkColour, kind, net.Airway_Dia_Times);
}

// Each main fan along its airway: a surface fan along its node's first, any
// other along the first airway joining its suction to its discharge node. A
// fan without such an airway has no size to draw and is left out.
void draw_main_fans(SceneSink& sink, const Network& net) {
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
    const std::int16_t s = net.MFan_Suction(f);
    const std::int16_t discharge = net.MFan_Discharge(f);
    std::int16_t k = 0;
    // A match sets k and so ends the loop, which makes the lowest matching slot win; for a surface
    // fan, suction equal to discharge, that is slot 1.
    for (std::int16_t slot = 1; slot <= net.Node_NJunc(s) && k == 0; ++slot) {
      if (s == discharge || net.Junc_Node(s, slot) == discharge) k = slot;
    }
    if (k == 0) continue;
    draw_mark(sink, net, s, net.Junc_Node(s, k), k, 0, "MFan");
  }
}

void draw_intakes(SceneSink& sink, const Network& net, bool open_only) {
  for (std::int16_t i = 1; i <= net.NIntake; ++i) {
    const std::int16_t v = net.Intake_Node(i);
    // Written as a negated less-than so that a resistance that is not a number is skipped like one
    // of 2000 or more.
    if (open_only && !(net.Airway_Resist(v, 1) < 2000.0f)) continue;
    draw_mark(sink, net, v, net.Junc_Node(v, 1), 1, net.Airway_Shape(v, 1), "Inlet");
  }
}

}  // namespace

std::int16_t Temp_Color_Index(float temp, std::int16_t temp_min, std::int16_t temp_max) {
  const float step = static_cast<float>(temp_max - temp_min) / 15.0f;
  if (step == 0.0f) return temp < static_cast<float>(temp_min) ? 0 : 16;
  // Limits 10 and 40 give steps of 2 degrees: 25 lies 7.5 steps up and gets index 8, while 40
  // itself gets 16. The value stays a double until both range tests are passed, since casting one
  // beyond int16 is undefined.
  const double i = std::floor(static_cast<double>((temp - static_cast<float>(temp_min)) / step)) + 1.0;
  if (!(i >= 1.0)) return 0;  // below the index, or no number at all
  if (i > 15.0) return 16;
  return static_cast<std::int16_t>(i);
}

ScenePoint Scene_Point(std::int16_t n) {
  const Network& net = the_network();
  // Subtracted in double and narrowed last: a float holds only whole metres from 8388608 up, while
  // the small differences keep their fractions.
  return {static_cast<float>(net.Node_EW(n) - double{net.Graph_Mid_1}),
          static_cast<float>(net.Node_SN(n) - double{net.Graph_Mid_2}),
          static_cast<float>(net.Node_Elev(n) - net.Elev_Min)};
}

void Draw_GL_Scene(SceneSink& sink, const std::string& GType) {
  if (GType == "none") Draw_GL_Uniform(sink);
  if (GType == "display") Draw_GL_Display(sink);
}

void Draw_GL_Uniform(SceneSink& sink) {
  const Network& net = the_network();
  Draw_GL_Grid(sink, net.Graph_Color(9));
  // The airways' colour is the 3D view's own (GL_View); GL_Material_Color is
  // only its copy for the data files.
  const std::int32_t material = net.GL_View.MaterialColor;
  sink.Material({100.0f, {0.8f, 0.8f, 0.8f, 1.0f}, Colour_Components(material)});
  for_each_airway_taken(net, [&](std::int16_t n, std::int16_t j, std::int16_t m) {
    const std::int32_t colour = std::abs(net.Airway_Type(n, j)) == 2 ? kAssistFanColour : material;
    draw_airway(sink, net, n, j, m, colour);
  });
  if (Graph_Marks.on != 0) {
    draw_main_fans(sink, net);
    draw_intakes(sink, net, true);
  }
}

void Draw_GL_Display(SceneSink& sink) {
  const Network& net = the_network();
  for_each_airway_taken(net, [&](std::int16_t n, std::int16_t j, std::int16_t m) {
    const auto i = static_cast<std::size_t>(Temp_Color_Index(net.Airway_Temp(n, j), net.Temp_Min, net.Temp_Max));
    draw_airway(sink, net, n, j, m, Temp_Colors[i]);
  });
  if (Graph_Marks.on != 0) {
    draw_main_fans(sink, net);
    draw_intakes(sink, net, false);
  }
}

void Draw_GL_Grid(SceneSink& sink, std::int32_t colour) {
  sink.Material({100.0f, {0.8f, 0.8f, 0.8f, 1.0f}, Colour_Components(colour)});
  // Draw_GL_Line sets no normal, so in the uniform scene wire-frame airways, drawn after the grid,
  // keep this upward one.
  sink.Normal({0.0f, 0.0f, 1.0f});
  const auto ew = [](std::int16_t k) { return static_cast<float>(Tick_EW.at(static_cast<std::size_t>(k))); };
  const auto ns = [](std::int16_t k) { return static_cast<float>(Tick_NS.at(static_cast<std::size_t>(k))); };
  // The ticks are already relative to the centre, like Scene_Point: with a step of 100 and
  // Tick_EW_Hi 4 the lines stand at -200 to 200. A bound past its table makes at() throw.
  for (std::int16_t k = Tick_EW_Lo; k <= Tick_EW_Hi; ++k) {
    sink.Line({ew(k), ns(Tick_NS_Lo), 0.0f}, {ew(k), ns(Tick_NS_Hi), 0.0f});
  }
  for (std::int16_t k = Tick_NS_Lo; k <= Tick_NS_Hi; ++k) {
    sink.Line({ew(Tick_EW_Lo), ns(k), 0.0f}, {ew(Tick_EW_Hi), ns(k), 0.0f});
  }
}

}  // namespace zorvak
