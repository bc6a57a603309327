// The switch of the graphic window's dimension, which is also its redraw:
// 0 "3D &WF" and 1 "3D &Surf" start the 3D view, 2 the plan, 3 the east-west
// and 4 the north-south section. Every switch returns to the whole network
// with no mouse mode pending.
#pragma once

#include <cstdint>

namespace zorvak {

// Nothing while the graphic window is not loaded. When no 3D view can be
// made, "Can't OpenGL" is shown and the 2D view shown before comes back.
void mnuGraphDim_Click(std::int16_t Index);

}  // namespace zorvak
