// The main window with its program wiring, and the graphic dialogs opened as
// the Graphic and CAD menus open them, through the shell registry. The
// replays of the two picture windows are recorded: "Show_Graphic" and
// "Show_CAD" count their runs.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <string>

#include "graphic/c_graphic.h"
#include "graphic/c_opengl.h"
#include "graphic/gl_objects.h"
#include "graphic/gl_scene.h"
#include "graphic/graph_dimension.h"
#include "graphic/graph_frame.h"
#include "graphic/graph_symbol_size.h"
#include "graphic/mdi_graph.h"
#include "ring_mine.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak::testing {

class GraphicDialogTest : public ShellTest {
 protected:
  GraphicDialogTest() {
    shell_registry().set_command("Show_Graphic", [this] { ++show_graphic; });
    shell_registry().set_command("Show_CAD", [this] { ++show_cad; });
  }

  // The dialog registered under name, shown (not modal: the test clicks it)
  // and on the screen: a click at a button's middle lands only once the
  // window is mapped at its laid-out size.
  template <class Dialog>
  Dialog& open(const std::string& name) {
    shown_main_window();
    auto* dialog = qobject_cast<Dialog*>(shell_registry().dialog(name));
    EXPECT_NE(dialog, nullptr) << name;
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog)) << name;
    process_events();
    return *dialog;
  }

  // The graphic window loaded (plan view) and active.
  MDIGraph& graphic_window() {
    shown_main_window();
    auto* window = qobject_cast<MDIGraph*>(zorvak60().show_child_window(ChildKind::Graphic));
    process_events();
    return *window;
  }

  // The graphic window switched to 3D surfaces by its own 3D start; the view
  // object GL_View shows the scene.
  COpenGL& graphic_3d_view() {
    graphic_window();
    mnuGraphDim_Click(1);
    process_events();
    COpenGL& view = GL_View();
    EXPECT_EQ(zorvak60().Tag("mnuGraphComDim"), "3d");
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    return view;
  }

  // One square airway 40 m across running east through the centre, in
  // (160, 80, 0) on grey, seen from above in the graphic window's 3D view and
  // compiled: the pixel at the centre of the frame is the airway's top.
  COpenGL& one_airway_in_3d() {
    set_up_ring_mine({{-100, 0, 0}, {100, 0, 0}});
    Network& net = the_network();
    net.Airway_Shape(1, 1) = 2;
    net.Airway_Height(1, 1) = 20.0f;
    Graph_Marks.on = 0;
    net.GL_View.MaterialColor = net.GL_Material_Color = 160 + 256 * 80;
    net.GL_View.BackColor = net.GL_Back_Color = 128 + 256 * 128 + 65536 * 128;
    COpenGL& view = graphic_3d_view();
    net.Far_Length = 1500.0;
    net.Airway_Dia_Times = 2;
    view.Zoom(1.0f);
    view.RotateX(0.0f);
    view.RotateY(0.0f);
    view.RotateZ(0.0f);
    view.TranslateX(0.0f);
    view.TranslateY(0.0f);
    view.TranslateZ(-300.0f);
    view.GType("none");
    EXPECT_TRUE(view.OpenGLReady());
    GL_Graphic().Make_Data_GL(view);
    return view;
  }

  // The colour at the centre of the view's next frame.
  static QColor centre_pixel(COpenGL& view) {
    const QImage frame = view.grabFramebuffer();
    return frame.pixelColor(frame.width() / 2, frame.height() / 2);
  }

  static void click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    process_events();
  }

  int show_graphic = 0;
  int show_cad = 0;
};

}  // namespace zorvak::testing
