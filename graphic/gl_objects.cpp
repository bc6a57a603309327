/*
 * Holds the 3D view and its scene builder, both made on first use. Callers that must not create
 * the view go through GL_View_If_Made.
 */
#include "graphic/gl_objects.h"

#include <QPointer>
#include <QWidget>
#include <utility>

#include "graphic/c_graphic.h"
#include "graphic/c_opengl.h"
#include "shell/zorvak60.h"

namespace zorvak {
namespace {

QPointer<COpenGL>& view_object() {
  static QPointer<COpenGL> view;
  return view;
}

std::function<bool()>& probe() {
  static std::function<bool()> p;
  return p;
}

}  // namespace

COpenGL& GL_View() {
  QPointer<COpenGL>& view = view_object();
  if (view.isNull()) {
    view = new COpenGL;
    view->setObjectName("GL_View");
    // It goes with the main window.
    QObject::connect(&zorvak60(), &QObject::destroyed, view.data(), &QObject::deleteLater);
  }
  return *view;
}

COpenGL* GL_View_If_Made() { return view_object().data(); }

void Paint_GL_View() {
  if (COpenGL* view = GL_View_If_Made()) view->update();
}

CGraphic& GL_Graphic() {
  static CGraphic builder;
  return builder;
}

void Park_GL_View() {
  QPointer<COpenGL>& view = view_object();
  if (view.isNull()) return;
  view->hide();
  // Without a parent, the view survives the window that showed it.
  view->setParent(nullptr);
}

bool OpenGL_Ready() {
  // A set probe answers alone, without creating or initialising the view.
  if (probe()) return probe()();
  COpenGL& view = GL_View();
  view.Initialize();
  return view.OpenGLReady();
}

void set_opengl_probe(std::function<bool()> p) { probe() = std::move(p); }

}  // namespace zorvak
