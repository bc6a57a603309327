// The two objects of the 3D view, one of each for the run: the view object
// GL_View, which the graphic window shows in its picture's place while the
// dimension is 3D, and the scene builder GL_Graphic. GL_View is created on
// first use, without a parent while no graphic window holds it, so it
// outlives the graphic window (which lends it its picture's place at a 3D
// start) and goes with the main window.
#pragma once

#include <functional>

namespace zorvak {

class COpenGL;
class CGraphic;

COpenGL& GL_View();
CGraphic& GL_Graphic();

// Takes GL_View back from the window that showed it, hidden.
void Park_GL_View();

// Whether GL_View has a context with the fixed-function pipeline, making it
// first when needed. A test may replace the probe (an empty one restores it).
bool OpenGL_Ready();
void set_opengl_probe(std::function<bool()> probe);

}  // namespace zorvak
