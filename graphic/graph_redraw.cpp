/*
 * Sends a redraw request down the 3D or the 2D path according to the dimension tag, so a caller
 * need not know which view is shown.
 */
#include "graphic/graph_redraw.h"

#include "graphic/c_graphic.h"
#include "graphic/c_opengl.h"
#include "graphic/draw_graphic.h"
#include "graphic/gl_objects.h"
#include "shell/command_names.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"

namespace zorvak {

bool Graphic_Shows_3D() { return zorvak60().Tag("mnuGraphComDim") == "3d"; }

void Remake_GL_View() {
  GL_Graphic().Make_Data_GL(GL_View());
  GL_View().update();
}

void Redraw_Graph_2D() {
  // The lists must be rebuilt before the replay that shows them.
  Draw_Graphic();
  shell_registry().run(command_name::Show_Graphic);
}

void Remake_Graphic_Picture() {
  if (Graphic_Shows_3D())
    Remake_GL_View();
  else
    Redraw_Graph_2D();
}

}  // namespace zorvak
