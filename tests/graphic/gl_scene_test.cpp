// The 3D scene's geometry recorded without OpenGL: the solids' outlines,
// axes, overhangs and normals, the temperature colour index, and what the
// scene takes of the four-node ring.
#include "graphic/gl_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "graphic/gl_solid.h"
#include "graphic/graph_frame.h"
#include "graphic/graph_symbol_size.h"
#include "ring_mine.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

// Every polygon and line with the normal and material in force.
struct RecordingSceneSink : SceneSink {
  struct Face {
    ScenePoint normal;
    std::vector<ScenePoint> corners;
  };
  std::vector<Face> faces;
  std::vector<std::pair<ScenePoint, ScenePoint>> lines;
  std::vector<SceneMaterial> materials;
  ScenePoint normal;

  void Material(const SceneMaterial& m) override { materials.push_back(m); }
  void Normal(const ScenePoint& n) override { normal = n; }
  void Polygon(std::span<const ScenePoint> c) override { faces.push_back({normal, {c.begin(), c.end()}}); }
  void Line(const ScenePoint& a, const ScenePoint& b) override { lines.emplace_back(a, b); }
};

constexpr float kTol = 1e-3f;

void expect_point(const ScenePoint& p, float x, float y, float z) {
  EXPECT_NEAR(p.x, x, kTol);
  EXPECT_NEAR(p.y, y, kTol);
  EXPECT_NEAR(p.z, z, kTol);
}

// The start ring Q1 of a solid: the first corner of each face.
std::vector<ScenePoint> start_ring(const RecordingSceneSink& sink) {
  std::vector<ScenePoint> ring;
  for (const auto& f : sink.faces) ring.push_back(f.corners[0]);
  return ring;
}

RecordingSceneSink solid_east(std::int16_t shape, float area, float height, std::int16_t dia_times,
                              const std::string& kind = "Airway") {
  RecordingSceneSink sink;
  Draw_GL_Solid(sink, {0, 0, 0}, {100, 0, 0}, shape, area, height, 0xA050, kind, dia_times);
  return sink;
}

TEST(GlSolid, EastRunningCircularTubeHasRadiusFourAndReachesFourMetresPastEachEnd) {
  const RecordingSceneSink sink = solid_east(0, 12.0f, 4.0f, 2);
  ASSERT_EQ(sink.faces.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    const auto& c = sink.faces[k].corners;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_NEAR(c[0].x, -4.0f, kTol);   // Q1 one height west of the start
    EXPECT_NEAR(c[1].x, 104.0f, kTol);  // Q2 one height east of the end
    // Across the airway u points south, v up: corner k at (k - 0.5) x 45 degrees.
    const double angle = (static_cast<double>(k) - 0.5) * std::numbers::pi / 4.0;
    EXPECT_NEAR(-c[0].y, 4.0 * std::cos(angle), kTol);
    EXPECT_NEAR(c[0].z, 4.0 * std::sin(angle), kTol);
    // Each face's normal points out through its middle.
    const double mid = static_cast<double>(k) * std::numbers::pi / 4.0;
    expect_point(sink.faces[k].normal, 0.0f, static_cast<float>(-std::cos(mid)), static_cast<float>(std::sin(mid)));
  }
  // Matte: no shine, no specular colour.
  ASSERT_EQ(sink.materials.size(), 1u);
  EXPECT_EQ(sink.materials[0].shininess, 0.0f);
  EXPECT_EQ(sink.materials[0].specular, (std::array<float, 4>{0, 0, 0, 0}));
}

TEST(GlSolid, ARisingShaftTakesUSouthAndVWest) {
  RecordingSceneSink sink;
  Draw_GL_Solid(sink, {0, 0, 0}, {0, 0, 50}, 2, 4.0f, 2.0f, 0, "Airway", 1);
  ASSERT_EQ(sink.faces.size(), 4u);
  expect_point(sink.faces[0].normal, 0.0f, -1.0f, 0.0f);  // the face at u = +a
  expect_point(sink.faces[1].normal, -1.0f, 0.0f, 0.0f);  // the face at v = +b
  // Corner (u, v) = (1, -1) of the 2 m square, one height below the bottom.
  expect_point(sink.faces[0].corners[0], 1.0f, -1.0f, -2.0f);
}

TEST(GlSolid, OutlinesOfTheShapes) {
  {
    // Horse shoe A 10, H 3: S = (80 - 9 pi) / 12, r = S / 2, o = 2 |r - 1.5|.
    const RecordingSceneSink sink = solid_east(1, 10.0f, 3.0f, 1);
    ASSERT_EQ(sink.faces.size(), 8u);
    const auto ring = start_ring(sink);
    const float s = 4.3105f, r = s / 2.0f, o = 2.0f * (r - 1.5f);
    expect_point(ring[0], -3.0f, -s / 2.0f, -(3.0f - s / 2.0f) - o);  // right floor corner
    expect_point(ring[1], -3.0f, -r, -o);                             // spring of the arch
    expect_point(ring[6], -3.0f, r, -o);
    expect_point(ring[7], -3.0f, s / 2.0f, -(3.0f - s / 2.0f) - o);
    expect_point(sink.faces[7].normal, 0.0f, 0.0f, -1.0f);  // the floor faces down
  }
  {
    // Rectangle 12 m2, 3 m high, factor 2: 8 m wide and 6 m high.
    const auto ring = start_ring(solid_east(3, 12.0f, 3.0f, 2));
    ASSERT_EQ(ring.size(), 4u);
    expect_point(ring[0], -3.0f, -4.0f, -3.0f);
    expect_point(ring[2], -3.0f, 4.0f, 3.0f);
  }
  {
    // Shape 7 of area pi and height 5, factor 2: radius 2 m and a 2 m
    // overhang, the equal-area circle's diameter standing for the height.
    const RecordingSceneSink sink = solid_east(7, static_cast<float>(std::numbers::pi), 5.0f, 2);
    ASSERT_EQ(sink.faces.size(), 8u);
    for (const auto& f : sink.faces) {
      EXPECT_NEAR(f.corners[0].x, -2.0f, kTol);
      EXPECT_NEAR(f.corners[1].x, 102.0f, kTol);
      EXPECT_NEAR(std::hypot(f.corners[0].y, f.corners[0].z), 2.0f, kTol);
    }
  }
}

// A horse shoe or rectangle of height 0 once divided by zero; it is the
// circle of equal area.
TEST(GlSolid, ZeroHeightHorseShoeAndRectangleAreTheEqualAreaCircle) {
  const float area = static_cast<float>(std::numbers::pi);
  const RecordingSceneSink circle = solid_east(7, area, 0.0f, 2);
  for (const std::int16_t shape : {1, 3}) {
    const RecordingSceneSink sink = solid_east(shape, area, 0.0f, 2);
    ASSERT_EQ(sink.faces.size(), 8u) << shape;
    for (std::size_t k = 0; k < 8; ++k) {
      for (std::size_t c = 0; c < 4; ++c) {
        const ScenePoint& p = sink.faces[k].corners[c];
        expect_point(p, circle.faces[k].corners[c].x, circle.faces[k].corners[c].y, circle.faces[k].corners[c].z);
      }
    }
  }
}

TEST(GlSolid, InletFacesBackAlongItsAirwayAndUpWhenItHasNoLength) {
  RecordingSceneSink sink;
  Draw_GL_Solid(sink, {0, 0, 0}, {100, 0, 0}, 0, 12.0f, 4.0f, 0, "Inlet", 2);
  for (const auto& f : sink.faces) expect_point(f.normal, -1.0f, 0.0f, 0.0f);
  RecordingSceneSink still;
  Draw_GL_Solid(still, {5, 5, 5}, {5, 5, 5}, 0, 12.0f, 4.0f, 0, "Inlet", 2);
  ASSERT_EQ(still.faces.size(), 8u);
  for (const auto& f : still.faces) {
    expect_point(f.normal, 0.0f, 0.0f, 1.0f);
    for (const auto& p : f.corners) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
}

TEST(GlScene, TemperatureColourIndex) {
  struct Case {
    float temp;
    std::int16_t min, max, index;
  };
  for (const Case& c : std::vector<Case>{{10.0f, 10, 40, 1},
                                         {11.99f, 10, 40, 1},
                                         {12.0f, 10, 40, 2},
                                         {39.9f, 10, 40, 15},
                                         {40.0f, 10, 40, 16},
                                         {9.9f, 10, 40, 0},
                                         {1.0e30f, 10, 40, 16},
                                         {-1.0e30f, 10, 40, 0},
                                         // Equal limits leave no steps.
                                         {19.9f, 20, 20, 0},
                                         {20.0f, 20, 20, 16},
                                         {25.0f, 20, 20, 16}}) {
    EXPECT_EQ(Temp_Color_Index(c.temp, c.min, c.max), c.index) << c.temp << " in " << c.min << ".." << c.max;
  }
  EXPECT_EQ(Temp_Colors[0], 0);
  EXPECT_EQ(Temp_Colors[16], 0xFFFFFF);
  EXPECT_EQ(Temp_Colors[1], 102 + 256 * 52 + 65536 * 226);
}

// The ring's nodes lie at 0, -100, -200 and -300 m; node 1 lists airways 1-2
// and 1-4, nodes 2 and 3 one each, node 4 none.
TEST(GlScene, AirwaysTakenByTheBandOfTheNodeTheyAreListedUnder) {
  testing::TestServices services;
  struct Case {
    std::int16_t low, high;
    std::size_t airways;
  };
  for (const Case& c : std::vector<Case>{{-300, 0, 4}, {-200, 0, 4}, {-199, -1, 1}, {-300, -101, 1}, {-50, -10, 0}}) {
    testing::set_up_ring_mine();
    Set_Graphic_Frame();
    Level_Low = c.low;
    Level_High = c.high;
    Graph_3D_Wire = 1;
    Graph_Marks.on = 0;
    RecordingSceneSink sink;
    Draw_GL_Scene(sink, "display");
    EXPECT_EQ(sink.lines.size(), c.airways) << c.low << ".." << c.high;
  }
}

TEST(GlScene, UniformSceneDrawsTheGridAndAssistFansGreen) {
  testing::TestServices services;
  testing::set_up_ring_mine();
  Network& net = the_network();
  Set_Graphic_Frame();
  net.Airway_Type(2, 1) = -2;
  // The view owns the airways' colour; the data files' copy may be stale (at
  // start-up it is 0 until the view first paints) and is not drawn with.
  net.GL_View.MaterialColor = 0x0050A0;
  net.GL_Material_Color = 0;
  Graph_3D_Wire = 1;
  Graph_Marks.on = 0;
  RecordingSceneSink sink;
  Draw_GL_Scene(sink, "none");
  const std::size_t grid = static_cast<std::size_t>(Tick_EW_Hi - Tick_EW_Lo + 1 + Tick_NS_Hi - Tick_NS_Lo + 1);
  ASSERT_EQ(sink.lines.size(), grid + 4);
  for (std::size_t k = 0; k < grid; ++k) {
    EXPECT_EQ(sink.lines[k].first.z, 0.0f);
    EXPECT_EQ(sink.lines[k].second.z, 0.0f);
  }
  // Materials: the grid's, the scene's, then one per airway line; the airway
  // 2-3 is the third line drawn (under node 1: 1-2 and 1-4, then node 2).
  ASSERT_EQ(sink.materials.size(), 6u);
  EXPECT_EQ(sink.materials[0].ambient_diffuse, Colour_Components(net.Graph_Color(9)));
  EXPECT_EQ(sink.materials[2].ambient_diffuse, Colour_Components(0x0050A0));
  EXPECT_EQ(sink.materials[4].ambient_diffuse, Colour_Components(128 * 256));
  // Nothing in an unknown colouring.
  RecordingSceneSink none;
  Draw_GL_Scene(none, "");
  EXPECT_TRUE(none.lines.empty() && none.faces.empty() && none.materials.empty());
}

TEST(GlScene, MarksOfMainFansAndIntakes) {
  testing::TestServices services;
  testing::set_up_ring_mine();
  Network& net = the_network();
  Set_Graphic_Frame();
  Level_Low = -300;
  Level_High = 0;
  Graph_3D_Wire = 1;
  Graph_Marks.on = 1;
  net.NMain_Fan = 2;
  net.MFan_Suction(1) = 2;  // joined to node 3 by its slot 1
  net.MFan_Discharge(1) = 3;
  net.MFan_Suction(2) = 1;  // nodes 1 and 3 share no airway: no fan solid
  net.MFan_Discharge(2) = 3;
  net.NIntake = 1;
  net.Intake_Node(1) = 4;
  net.Airway_Resist(4, 1) = 2500.0f;
  for (const auto& [gtype, solids] : std::vector<std::pair<std::string, std::size_t>>{{"none", 1}, {"display", 2}}) {
    RecordingSceneSink sink;
    Draw_GL_Scene(sink, gtype);
    // Eight faces each: the fan, and the closed intake only by temperature.
    EXPECT_EQ(sink.faces.size(), 8 * solids) << gtype;
  }
}

}  // namespace
}  // namespace zorvak
