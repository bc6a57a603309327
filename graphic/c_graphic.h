// The 3D scene builder: compiles the application's network (gl_scene.h) into
// the 3D view's display list.
#pragma once

#include <cstdint>

namespace zorvak {

class COpenGL;

class CGraphic {
 public:
  // Compiles list GL_View.ListNo() in the colouring GL_View.GType(): now when
  // the view has its context, and again in each new context it makes.
  void Make_Data_GL(COpenGL& GL_View);

  // The "Grid Line (3D)" colour, stored with the network; the grid itself is
  // drawn in the 2D grid colour.
  std::int32_t GridColor() const;
  void GridColor(std::int32_t value);
};

}  // namespace zorvak
