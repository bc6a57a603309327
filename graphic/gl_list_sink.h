// The 3D scene's geometry sent to OpenGL, for compiling into a display list.
#pragma once

#include "graphic/gl_scene_sink.h"

namespace zorvak {

class GlListSink : public SceneSink {
 public:
  void Material(const SceneMaterial& material) override;
  void Normal(const ScenePoint& normal) override;
  void Polygon(std::span<const ScenePoint> corners) override;
  void Line(const ScenePoint& from, const ScenePoint& to) override;
};

}  // namespace zorvak
