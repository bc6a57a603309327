#include "graphic/c_opengl.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPlatformSurfaceEvent>
#include <QSurfaceFormat>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "graphic/gl_scene_sink.h"
#include "shell/app_state.h"

namespace zorvak {
namespace {

GlViewProperties& stored() { return the_network().GL_View; }

QSurfaceFormat view_format() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(2, 1);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  return format;
}

// Whether the context offers lights, materials and display lists: desktop
// OpenGL that is either older than profiles or of the compatibility profile.
bool has_fixed_function(const QOpenGLContext* context) {
  if (context == nullptr || !context->isValid() || context->isOpenGLES()) return false;
  const QSurfaceFormat f = context->format();
  const bool before_profiles = f.majorVersion() < 3 || (f.majorVersion() == 3 && f.minorVersion() < 2);
  return before_profiles || f.profile() == QSurfaceFormat::CompatibilityProfile;
}

}  // namespace

COpenGL::COpenGL() {
  setSurfaceType(QSurface::OpenGLSurface);
  setFormat(view_format());
  widget_ = QWidget::createWindowContainer(this);
}

COpenGL::~COpenGL() {
  if (ready_ && context_ != nullptr) {
    makeCurrent();
    glDeleteLists(static_cast<GLuint>(ListNo_), 1);
    grab_target_.reset();
    doneCurrent();
  }
  // The context goes after this destructor has run: its signal must no
  // longer reach this object.
  if (context() != nullptr) disconnect(context(), nullptr, this, nullptr);
}

float COpenGL::Zoom() const { return stored().Zoom; }
void COpenGL::Zoom(float value) { stored().Zoom = value; }
float COpenGL::TranslateX() const { return stored().TranslateX; }
void COpenGL::TranslateX(float value) { stored().TranslateX = value; }
float COpenGL::TranslateY() const { return stored().TranslateY; }
void COpenGL::TranslateY(float value) { stored().TranslateY = value; }
float COpenGL::TranslateZ() const { return stored().TranslateZ; }
void COpenGL::TranslateZ(float value) { stored().TranslateZ = value; }
float COpenGL::RotateX() const { return stored().RotateX; }
void COpenGL::RotateX(float value) { stored().RotateX = value; }
float COpenGL::RotateY() const { return stored().RotateY; }
void COpenGL::RotateY(float value) { stored().RotateY = value; }
float COpenGL::RotateZ() const { return stored().RotateZ; }
void COpenGL::RotateZ(float value) { stored().RotateZ = value; }
std::int32_t COpenGL::MaterialColor() const { return stored().MaterialColor; }
void COpenGL::MaterialColor(std::int32_t value) { stored().MaterialColor = value; }
std::int32_t COpenGL::BackColor() const { return stored().BackColor; }
void COpenGL::BackColor(std::int32_t value) { stored().BackColor = value; }

void COpenGL::Translatef(float x, float y, float z) { glTranslatef(x, y, z); }

void COpenGL::Rotatef(float x, float y, float z) {
  glRotatef(x, 1.0f, 0.0f, 0.0f);
  glRotatef(y, 0.0f, 1.0f, 0.0f);
  glRotatef(z, 0.0f, 0.0f, 1.0f);
}

void COpenGL::Zoomf(float s) { glScalef(s, s, s); }

void COpenGL::Compile_List(std::function<void()> compile) {
  compile_ = std::move(compile);
  if (!ready_ || !compile_) return;
  makeCurrent();
  compile_();
  doneCurrent();
}

void COpenGL::Initialize() {
  if (context_ != nullptr) return;
  context_ = std::make_unique<QOpenGLContext>();
  context_->setFormat(view_format());
  if (!context_->create()) return;
  ready_ = has_fixed_function(context_.get());
  if (!ready_) return;
  connect(context_.get(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { ready_ = false; });
  makeCurrent();
  SetupLighting();
  if (compile_) compile_();
  doneCurrent();
}

void COpenGL::makeCurrent() {
  if (context_ == nullptr) return;
  if (handle() != nullptr) {
    context_->makeCurrent(this);
    return;
  }
  // No native window yet (or no more): a surface of the context's own.
  if (offscreen_ == nullptr) {
    offscreen_ = std::make_unique<QOffscreenSurface>();
    offscreen_->setFormat(context_->format());
    offscreen_->create();
  }
  context_->makeCurrent(offscreen_.get());
}

void COpenGL::doneCurrent() {
  if (context_ != nullptr) context_->doneCurrent();
}

bool COpenGL::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) {
    Paint();
    return true;
  }
  // The native window goes (the view leaves its window): the context is
  // kept, current on nothing.
  if (event->type() == QEvent::PlatformSurface && context_ != nullptr &&
      static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
          QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed &&
      QOpenGLContext::currentContext() == context_.get() && context_->surface() == this)
    context_->doneCurrent();
  return QWindow::event(event);
}

void COpenGL::exposeEvent(QExposeEvent*) {
  if (isExposed()) Paint();
}

void COpenGL::resizeEvent(QResizeEvent*) {
  Resize(width(), height());
  if (isExposed()) requestUpdate();
}

// A directional light from above and slightly south, fixed in eye space: it
// is set while the model-view matrix is the identity and never again, so it
// keeps its direction to the viewer as the camera moves. The zoom scales the
// normals with the scene; GL_NORMALIZE keeps the lit colours independent of
// it.
void COpenGL::SetupLighting() {
  const std::array<GLfloat, 4> position{0.0f, -600.0f, 4000.0f, 0.0f};
  const std::array<GLfloat, 4> diffuse{0.5f, 0.5f, 0.5f, 1.0f};
  const std::array<GLfloat, 4> specular{0.0f, 0.0f, 0.0f, 1.0f};
  const std::array<GLfloat, 4> ambient{0.1f, 0.1f, 0.1f, 1.0f};
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glLightfv(GL_LIGHT0, GL_POSITION, position.data());
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse.data());
  glLightfv(GL_LIGHT0, GL_SPECULAR, specular.data());
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_AUTO_NORMAL);
  glEnable(GL_NORMALIZE);
}

void COpenGL::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

int COpenGL::pixel_width() const { return std::max(static_cast<int>(std::lround(width_ * devicePixelRatio())), 1); }
int COpenGL::pixel_height() const { return std::max(static_cast<int>(std::lround(height_ * devicePixelRatio())), 1); }

void COpenGL::Paint() {
  if (!isExposed()) return;
  Initialize();
  if (!ready_ || !context_->makeCurrent(this)) return;
  draw_scene(pixel_width(), pixel_height());
  context_->swapBuffers(this);
  emit frameSwapped();
}

QImage COpenGL::grabFramebuffer() {
  Initialize();
  if (!ready_) return {};
  makeCurrent();
  const QSize size(pixel_width(), pixel_height());
  if (grab_target_ == nullptr || grab_target_->size() != size)
    grab_target_ = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::Depth);
  grab_target_->bind();
  draw_scene(size.width(), size.height());
  const QImage image = grab_target_->toImage();
  grab_target_->release();
  return image.convertToFormat(QImage::Format_RGB32);
}

void COpenGL::draw_scene(int pixel_width, int pixel_height) {
  Network& net = the_network();
  net.GL_Material_Color = MaterialColor();
  net.GL_Back_Color = BackColor();

  // The perspective at every paint, so a new far length shows at once.
  glViewport(0, 0, static_cast<GLsizei>(pixel_width), static_cast<GLsizei>(pixel_height));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, static_cast<double>(width_) / height_, 1.0, net.Far_Length);

  if (GType_ == "none") {
    const std::array<GLfloat, 4> specular{0.8f, 0.8f, 0.8f, 1.0f};
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 100.0f);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, Colour_Components(MaterialColor()).data());
  }
  const std::array<float, 4> back = Colour_Components(BackColor());
  glClearColor(back[0], back[1], back[2], back[3]);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  Translatef(TranslateX(), TranslateY(), TranslateZ());
  Rotatef(RotateX(), RotateY(), RotateZ());
  Zoomf(Zoom());
  glCallList(static_cast<GLuint>(ListNo_));
}

}  // namespace zorvak
