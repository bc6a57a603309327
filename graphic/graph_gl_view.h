// The 3D view object of the graphic window, for the dialogs and the timer
// that move its camera. The camera itself is the network's stored GL_View
// (c_opengl.h), so it can be read and written whether or not the window is
// open; only painting needs the view.
#pragma once

namespace zorvak {

class COpenGL;

// The view of the loaded graphic window, or null.
COpenGL* Graph_GL_View();

// Repaints the 3D view from its display list with the present camera, when
// the graphic window is open. The paint runs on the next pass of the event
// loop; nothing is rebuilt.
void Paint_GL_View();

}  // namespace zorvak
