// Where the 3D scene builder puts its geometry: materials, normals, flat
// polygons and lines in scene coordinates (m; x east, y north, z up). The
// OpenGL view compiles them into its display list; a test
// records them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zorvak {

struct ScenePoint {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  bool operator==(const ScenePoint&) const = default;
};

// A material for front and back faces; colours are red, green, blue, alpha
// from 0 to 1.
struct SceneMaterial {
  float shininess = 0.0f;
  std::array<float, 4> specular{};
  std::array<float, 4> ambient_diffuse{};
  bool operator==(const SceneMaterial&) const = default;
};

class SceneSink {
 public:
  virtual ~SceneSink() = default;
  // The material of what follows.
  virtual void Material(const SceneMaterial& material) = 0;
  // The normal of what follows.
  virtual void Normal(const ScenePoint& normal) = 0;
  // One flat polygon, its corners in order.
  virtual void Polygon(std::span<const ScenePoint> corners) = 0;
  // One line one pixel wide.
  virtual void Line(const ScenePoint& from, const ScenePoint& to) = 0;
};

// A colour red + 256 x green + 65536 x blue as four components, alpha 1.
inline std::array<float, 4> Colour_Components(std::int32_t rgb) {
  return {static_cast<float>(rgb & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, 1.0f};
}

}  // namespace zorvak
