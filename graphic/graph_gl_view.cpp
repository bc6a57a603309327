/*
 * Looks the 3D view up afresh on each call, so no pointer outlives the graphic window here.
 */
#include "graphic/graph_gl_view.h"

#include "graphic/c_opengl.h"
#include "graphic/mdi_graph.h"

namespace zorvak {

COpenGL* Graph_GL_View() {
  MDIGraph* window = MDIGraph::instance();
  return window == nullptr ? nullptr : window->findChild<COpenGL*>();
}

void Paint_GL_View() {
  if (COpenGL* view = Graph_GL_View()) view->update();
}

}  // namespace zorvak
