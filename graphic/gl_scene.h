// The 3D scene of the application's network: the airways of the nodes in the
// elevation band as lines or solids, coloured uniformly (assist fans green,
// with the frame's grid) or by air temperature, and while marks are attached
// the main fans and intakes as solids of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "graphic/gl_scene_sink.h"

namespace zorvak {

// The 3D style the dimension switch chose: 1 wire frame, 0 surface (solids);
// any other value draws no airways.
extern std::int16_t Graph_3D_Wire;

// The temperature colours: 0 black below the index, 1 to 15 inside, 16 white
// at or above its top.
extern const std::array<std::int32_t, 17> Temp_Colors;

// The colour index of a temperature between temp_min and temp_max in 15
// steps. Equal limits leave no steps: index 0 below them, 16 at or above.
std::int16_t Temp_Color_Index(float temp, std::int16_t temp_min, std::int16_t temp_max);

// The scene point of node n: its coordinates less the frame's centre, its
// elevation less Elev_Min (m).
ScenePoint Scene_Point(std::int16_t n);

// The whole scene for the colouring GType: "none" uniform, "display" by
// temperature, anything else nothing.
void Draw_GL_Scene(SceneSink& sink, const std::string& GType);

// The parts of the scene.
void Draw_GL_Uniform(SceneSink& sink);
void Draw_GL_Display(SceneSink& sink);
// The frame's grid lines at z = 0 in the colour.
void Draw_GL_Grid(SceneSink& sink, std::int32_t colour);

}  // namespace zorvak
