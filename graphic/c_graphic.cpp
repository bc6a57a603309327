/*
 * Gives the view a callback that records the network's scene into its OpenGL display list.
 */
#include "graphic/c_graphic.h"

#include <GL/gl.h>

#include "graphic/c_opengl.h"
#include "graphic/gl_list_sink.h"
#include "graphic/gl_scene.h"
#include "shell/app_state.h"

namespace zorvak {

void CGraphic::Make_Data_GL(COpenGL& GL_View) {
  // The list number and colouring are read when the callback runs, so a later rerun uses current
  // values.
  GL_View.Compile_List([&GL_View] {
    GlListSink sink;
    glNewList(static_cast<GLuint>(GL_View.ListNo()), GL_COMPILE);
    Draw_GL_Scene(sink, GL_View.GType());
    glEndList();
  });
}

std::int32_t CGraphic::GridColor() const { return the_network().GL_Graphic.GridColor; }
void CGraphic::GridColor(std::int32_t value) { the_network().GL_Graphic.GridColor = value; }

}  // namespace zorvak
