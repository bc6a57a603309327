#include "graphic/gl_solid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zorvak {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// The cross-section: points (u, v) 0..N, the last equal to the first, and
// the normal angle (radians) of each face k from point k to point k + 1.
struct Outline {
  std::vector<float> u, v;
  std::vector<double> face_angle;
  float height = 0.0f;  // the working height: the equal-area circle's diameter for other shapes
};

// N = 8 faces of a circle of radius r around the axis.
Outline circle(float r, float dt, float height) {
  Outline o;
  o.height = height;
  for (int i = 0; i <= 8; ++i) {
    const double a = (i - 0.5) * 45.0 * kDegree;
    o.u.push_back(dt * r * static_cast<float>(std::cos(a)));
    o.v.push_back(dt * r * static_cast<float>(std::sin(a)));
    if (i < 8) o.face_angle.push_back(i * 45.0 * kDegree);
  }
  return o;
}

// The circle of the same area; its diameter is the working height.
Outline equal_area_circle(float area, float dt) {
  const auto r = static_cast<float>(std::sqrt(area / std::numbers::pi));
  return circle(std::max(r, 0.2f), dt, 2.0f * r);
}

Outline box(float a, float b, float height) {
  Outline o;
  o.height = height;
  o.u = {a, a, -a, -a, a};
  o.v = {-b, b, b, -b, -b};
  for (int k = 0; k < 4; ++k) o.face_angle.push_back(k * 90.0 * kDegree);
  return o;
}

// A semicircular arch of span S over straight walls, the floor one height
// below the crown.
Outline horse_shoe(float area, float h, float dt) {
  float s = (8.0f * area - static_cast<float>(std::numbers::pi) * h * h) / (4.0f * h);
  if (1.9f * h < s) {
    s = 1.9f * h;
  } else if (0.2f * h > s) {
    s = 0.2f * h;
  }
  const float r = s / 2.0f;
  const float offset = 2.0f * std::abs(r - h / 2.0f);
  Outline o;
  o.height = h;
  const float floor_v = -dt * (h - s / 2.0f) - offset;
  o.u.push_back(dt * s / 2.0f);
  o.v.push_back(floor_v);
  o.face_angle.push_back(0.0);
  for (int i = 1; i <= 6; ++i) {
    const double a = (i - 1) * 36.0 * kDegree;
    o.u.push_back(dt * r * static_cast<float>(std::cos(a)));
    o.v.push_back(dt * r * static_cast<float>(std::sin(a)) - offset);
    if (i <= 5) o.face_angle.push_back((i - 0.5) * 36.0 * kDegree);
  }
  o.face_angle.push_back(180.0 * kDegree);
  o.face_angle.push_back(270.0 * kDegree);
  o.u.push_back(-dt * s / 2.0f);
  o.v.push_back(floor_v);
  o.u.push_back(o.u.front());
  o.v.push_back(o.v.front());
  return o;
}

Outline outline_of(std::int16_t shape, float area, float h, float dt) {
  switch (shape) {
    case 0:
      return circle(std::max(h / 2.0f, 0.2f), dt, h);
    case 1:
      if (h == 0.0f) return equal_area_circle(area, dt);
      return horse_shoe(area, h, dt);
    case 2:
      return box(dt * h / 2.0f, dt * h / 2.0f, h);
    case 3: {
      if (h == 0.0f) return equal_area_circle(area, dt);
      const float w = std::max(area / h, 0.2f);
      return box(dt * w / 2.0f, dt * h / 2.0f, h);
    }
    default:
      return equal_area_circle(area, dt);
  }
}

ScenePoint operator+(const ScenePoint& a, const ScenePoint& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
ScenePoint operator-(const ScenePoint& a, const ScenePoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
ScenePoint operator*(float s, const ScenePoint& a) { return {s * a.x, s * a.y, s * a.z}; }

SceneMaterial shiny(std::int32_t colour) { return {100.0f, {0.8f, 0.8f, 0.8f, 1.0f}, Colour_Components(colour)}; }

}  // namespace

void Draw_GL_Line(SceneSink& sink, const ScenePoint& p1, const ScenePoint& p2, std::int32_t colour) {
  sink.Material(shiny(colour));
  sink.Line(p1, p2);
}

void Draw_GL_Solid(SceneSink& sink, const ScenePoint& p1, const ScenePoint& p2, std::int16_t shape, float area,
                   float height, std::int32_t colour, const std::string& kind, std::int16_t dia_times) {
  const Outline o = outline_of(shape, area, height, static_cast<float>(dia_times));
  const float h = o.height;

  // The airway's direction: A its bearing in plan, B its slope.
  const ScenePoint d = p2 - p1;
  const float lh = std::sqrt(d.x * d.x + d.y * d.y);
  const float sin_a = lh == 0.0f ? 0.0f : d.y / lh;
  const float cos_a = lh == 0.0f ? 1.0f : d.x / lh;
  const float l = std::sqrt(d.z * d.z + lh * lh);
  const float sin_b = l == 0.0f ? 1.0f : d.z / l;
  const float cos_b = l == 0.0f ? 0.0f : lh / l;
  const ScenePoint e = l == 0.0f ? ScenePoint{} : (h / l) * d;

  // u runs level across the airway, v upward in the plane of its axis.
  const auto across = [&](float u, float v) {
    return ScenePoint{sin_a * u - sin_b * cos_a * v, -cos_a * u - sin_a * sin_b * v, cos_b * v};
  };

  const std::size_t n = o.face_angle.size();
  std::vector<ScenePoint> q1(n + 1), q2(n + 1);
  for (std::size_t i = 0; i <= n; ++i) {
    const ScenePoint t = across(o.u[i], o.v[i]);
    if (kind == "MFan") {
      q1[i] = p1 + 0.75f * t;
      q2[i] = p1 + 2.0f * t - 7.0f * e;
      q2[i].z += 0.3f * h;
    } else if (kind == "Inlet") {
      q1[i] = p1 + t - e;
      q2[i] = p1 + 1.5f * t - e;
    } else {
      q1[i] = p1 + t - e;
      q2[i] = p2 + t + e;
    }
  }

  sink.Material({0.0f, {0.0f, 0.0f, 0.0f, 0.0f}, Colour_Components(colour)});
  const ScenePoint inlet_normal = l == 0.0f ? ScenePoint{0.0f, 0.0f, 1.0f} : (-1.0f / l) * d;
  for (std::size_t k = 0; k < n; ++k) {
    if (kind == "Inlet") {
      sink.Normal(inlet_normal);
    } else {
      const auto c = static_cast<float>(std::cos(o.face_angle[k]));
      const auto s = static_cast<float>(std::sin(o.face_angle[k]));
      sink.Normal(across(c, s));
    }
    const ScenePoint face[4] = {q1[k], q2[k], q2[k + 1], q1[k + 1]};
    sink.Polygon(face);
  }
}

}  // namespace zorvak
