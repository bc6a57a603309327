// The shapes of the 3D scene: an airway, a main fan or an intake as a prism
// of its cross-section between two scene points, and a plain line.
#pragma once

#include <cstdint>
#include <string>

#include "graphic/gl_scene_sink.h"

namespace zorvak {

// One line from p1 to p2 in a shiny material of the colour.
void Draw_GL_Line(SceneSink& sink, const ScenePoint& p1, const ScenePoint& p2, std::int32_t colour);

// One matte prism without end caps along p1 -> p2, its outline by shape (0
// circle, 1 horse shoe, 2 square, 3 rectangle; any other the circle of equal
// area) of the area (m2) and height (m), enlarged dia_times-fold; kind
// "Airway" (a tube one height past each end), "MFan" (a widening funnel at
// p1) or "Inlet" (a flat ring one height behind p1). A horse shoe or
// rectangle of height 0 is drawn as the circle of equal area, and an
// "Inlet" of zero length faces up.
void Draw_GL_Solid(SceneSink& sink, const ScenePoint& p1, const ScenePoint& p2, std::int16_t shape, float area,
                   float height, std::int32_t colour, const std::string& kind, std::int16_t dia_times);

}  // namespace zorvak
