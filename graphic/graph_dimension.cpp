/*
 * Switches the graphic window between its two 3D styles and three flat views. mnuGraphDim_Click
 * first resets what the views share, such as Graph_Dim, the menu checks, the view window and the
 * square drawing area, and then hands over to start_3d or draw_2d, which set the menus and build
 * the picture. A failed 3D start leads back through the same function with the last flat index.
 */
#include "graphic/graph_dimension.h"

#include <QAction>
#include <QScrollBar>
#include <algorithm>
#include <exception>

#include "graphic/c_graphic.h"
#include "graphic/c_opengl.h"
#include "graphic/camera_start.h"
#include "graphic/draw_graphic.h"
#include "graphic/gl_objects.h"
#include "graphic/gl_scene.h"
#include "graphic/graph_projections.h"
#include "graphic/graph_symbol_size.h"
#include "graphic/graph_view.h"
#include "graphic/mdi_graph.h"
#include "messages/calc_file_messages.h"
#include "platform/core/services.h"
#include "shell/app_state.h"
#include "shell/dlg_about.h"
#include "shell/menu_state.h"
#include "shell/zorvak60.h"

namespace zorvak {
namespace {

void show_cant_opengl() {
  message_box().show(
      {"Can't OpenGL", kProgramTitle, MsgButtons::OkOnly, MsgIcon::Critical, MsgDefault::First, false, ""});
}

// The 3D start on the laid-out frame; false when no 3D view can be made.
bool start_3d(MDIGraph& window, std::int16_t Index) {
  ZORVAK60& main = zorvak60();
  main.Set_Tag("mnuGraphComDim", "3d");
  Graph_3D_Wire = Index == 0 ? 1 : 0;
  // Cleared ahead of Make_Data_GL, since Draw_GL_Scene draws fans and intakes while it is nonzero;
  // the menu check is kept in step.
  Graph_Marks.on = 0;
  main.item("mnuGraphComAttach")->setChecked(false);
  Set_Graph_Menus(false, true);
  Set_Edit_Menus(true, true, false, false, false);
  Set_Toolbar_Buttons(true, true, false, false, true, false, false, true);
  window.Place_Controls();
  // Tag, style and menus are already those of 3D here, so a caller that gets false has to switch
  // to another view to undo them.
  if (!OpenGL_Ready()) return false;
  COpenGL& view = GL_View();
  Start_3D_Camera(the_network(), view);
  view.ListNo(1);
  view.Resize(window.picDraw().width(), window.picDraw().height());
  GL_Graphic().Make_Data_GL(view);
  view.update();
  return true;
}

void draw_2d(MDIGraph& window, std::int16_t Index) {
  ZORVAK60& main = zorvak60();
  if (Index == 2) {
    main.Set_Tag("mnuGraphComDim", "2dh");
    Set_Graphic_2DH();
  } else if (Index == 3) {
    main.Set_Tag("mnuGraphComDim", "2dew");
    Set_Graphic_2DEW();
  } else {
    main.Set_Tag("mnuGraphComDim", "2dns");
    Set_Graphic_2DNS();
  }
  // Kept for the fallback after a failed 3D start; it has to stay a flat index, 2 to 4, or
  // mnuGraphDim_Click would call itself with the 3D start that just failed.
  window.Last_Flat_Dim = Index;
  Set_Graph_Menus(true, true);
  Set_Edit_Menus(true, true, true, true, false);
  Set_Toolbar_Buttons(true, true, true, true, true, false, true, true);
  window.Place_Controls();
  Draw_Graphic();
  window.canvas().Scale(0.0f, 0.0f, 1.0f, 1.0f);
  window.Show_Graphic();
}

}  // namespace

void mnuGraphDim_Click(std::int16_t Index) {
  MDIGraph* window = MDIGraph::instance();
  if (window == nullptr || Index < 0 || Index > 4) return;
  ZORVAK60& main = zorvak60();
  try {
    Graph_Dim = Index;
    main.Set_Tag("mnuGraphcom", "exit");
    window->picDraw().unsetCursor();
    for (std::int16_t i = 0; i <= 4; ++i) main.item("mnuGraphDim", i)->setChecked(i == Index);
    mouse_pointer().set(pointer::Hourglass);
    GraphView& view = the_graph_view();
    view.Area_X0 = view.Area_Y0 = 0.0f;
    view.Area_X1 = view.Area_Y1 = 1.0f;
    const std::int32_t W = window->ScaleWidth(), H = window->ScaleHeight();
    window->Clear_Picture();
    view.View_X0 = view.View_Y0 = 0.0f;
    view.View_X1 = view.View_Y1 = 1.0f;
    window->Reset_View_Window();
    // The drawing area is the largest centred square: a window of 1000 x 700 gives S = 700 with
    // the shade at left 150, top 0.
    const std::int32_t S = std::min(W, H);
    view.hsbControl.visible = view.vsbControl.visible = false;
    view.hsbControl.value = view.vsbControl.value = 0;
    view.picShade = {(W - S) / 2, (H - S) / 2, S, S};
    view.Shade_Width = view.Shade_Height = S;
    view.picDraw.left = view.picDraw.top = 0;
    view.Set_Graphic_Scale(S, S);
    if (Index <= 1) {
      if (!start_3d(*window, Index)) {
        mouse_pointer().set(pointer::Default);
        show_cant_opengl();
        // Back to the 2D view that was shown, so menus and picture agree.
        mnuGraphDim_Click(window->Last_Flat_Dim);
        return;
      }
    } else {
      draw_2d(*window, Index);
    }
    mouse_pointer().set(pointer::Default);
  } catch (const std::exception&) {
    // Standard exceptions end here with the pointer restored; Graph_Dim is not set back.
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Dimension menu");
  }
}

}  // namespace zorvak
