#include "graphic/c_opengl.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPaintEvent>
#include <QPainter>
#include <QSurfaceFormat>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "graphic/gl_scene_sink.h"
#include "platform/qt/colour.h"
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
  // Every pixel comes from the frame: nothing to clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

COpenGL::~COpenGL() {
  if (ready_ && context_ != nullptr) {
    makeCurrent();
    glDeleteLists(static_cast<GLuint>(ListNo_), 1);
    target_.reset();
    doneCurrent();
  }
  // The context goes after this destructor has run: its signal must no
  // longer reach this object.
  if (context_ != nullptr) disconnect(context_.get(), nullptr, this, nullptr);
}

GlViewProperties& COpenGL::changed() {
  stale_ = true;
  return stored();
}

void COpenGL::ListNo(std::int32_t value) {
  ListNo_ = value;
  stale_ = true;
}
float COpenGL::Zoom() const { return stored().Zoom; }
void COpenGL::Zoom(float value) { changed().Zoom = value; }
float COpenGL::TranslateX() const { return stored().TranslateX; }
void COpenGL::TranslateX(float value) { changed().TranslateX = value; }
float COpenGL::TranslateY() const { return stored().TranslateY; }
void COpenGL::TranslateY(float value) { changed().TranslateY = value; }
float COpenGL::TranslateZ() const { return stored().TranslateZ; }
void COpenGL::TranslateZ(float value) { changed().TranslateZ = value; }
float COpenGL::RotateX() const { return stored().RotateX; }
void COpenGL::RotateX(float value) { changed().RotateX = value; }
float COpenGL::RotateY() const { return stored().RotateY; }
void COpenGL::RotateY(float value) { changed().RotateY = value; }
float COpenGL::RotateZ() const { return stored().RotateZ; }
void COpenGL::RotateZ(float value) { changed().RotateZ = value; }
std::int32_t COpenGL::MaterialColor() const { return stored().MaterialColor; }
void COpenGL::MaterialColor(std::int32_t value) { changed().MaterialColor = value; }
std::int32_t COpenGL::BackColor() const { return stored().BackColor; }
void COpenGL::BackColor(std::int32_t value) { changed().BackColor = value; }
void COpenGL::GType(const std::string& value) {
  GType_ = value;
  stale_ = true;
}

void COpenGL::Translatef(float x, float y, float z) { glTranslatef(x, y, z); }

void COpenGL::Rotatef(float x, float y, float z) {
  glRotatef(x, 1.0f, 0.0f, 0.0f);
  glRotatef(y, 0.0f, 1.0f, 0.0f);
  glRotatef(z, 0.0f, 0.0f, 1.0f);
}

void COpenGL::Zoomf(float s) { glScalef(s, s, s); }

void COpenGL::Compile_List(std::function<void()> compile) {
  compile_ = std::move(compile);
  stale_ = true;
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
  surface_ = std::make_unique<QOffscreenSurface>();
  surface_->setFormat(context_->format());
  surface_->create();
  ready_ = surface_->isValid() && has_fixed_function(context_.get()) && context_->makeCurrent(surface_.get());
  if (!ready_) return;
  connect(context_.get(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { ready_ = false; });
  SetupLighting();
  if (compile_) compile_();
  doneCurrent();
}

void COpenGL::makeCurrent() {
  if (context_ != nullptr && surface_ != nullptr) context_->makeCurrent(surface_.get());
}

void COpenGL::doneCurrent() {
  if (context_ != nullptr) context_->doneCurrent();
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
  stale_ = true;
}

void COpenGL::resizeEvent(QResizeEvent*) { Resize(width(), height()); }

QSize COpenGL::pixel_size() const {
  const qreal ratio = devicePixelRatioF();
  return {std::max(static_cast<int>(std::lround(width_ * ratio)), 1),
          std::max(static_cast<int>(std::lround(height_ * ratio)), 1)};
}

void COpenGL::Paint() {
  stale_ = true;
  if (isVisible()) repaint();
}

void COpenGL::update() {
  stale_ = true;
  QWidget::update();
}

QImage COpenGL::grabFramebuffer() {
  QImage image;
  if (!render(image)) return {};
  return image;
}

void COpenGL::paintEvent(QPaintEvent* event) {
  const bool drawn = stale_ && render(frame_);
  if (drawn) stale_ = false;
  QPainter painter(this);
  if (frame_.isNull()) {
    painter.fillRect(event->rect(), qcolor_of(BackColor()));
    return;
  }
  painter.drawImage(QPoint(0, 0), frame_);
  if (drawn) emit frameShown();
}

bool COpenGL::render(QImage& image) {
  Initialize();
  if (!ready_) return false;
  makeCurrent();
  const QSize size = pixel_size();
  if (target_ == nullptr || target_->size() != size)
    target_ = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::Depth);
  if (!target_->isValid() || !target_->bind()) {
    doneCurrent();
    return false;
  }
  draw_scene(size);
  // The frame's rows as the image keeps them (the picture's top first, see
  // draw_scene), each pixel 0xffRRGGBB: the read needs no conversion.
  if (image.size() != size || image.format() != QImage::Format_RGB32) image = QImage(size, QImage::Format_RGB32);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.bits());
  target_->release();
  doneCurrent();
  image.setDevicePixelRatio(devicePixelRatioF());
  return true;
}

void COpenGL::draw_scene(QSize pixels) {
  Network& net = the_network();
  net.GL_Material_Color = MaterialColor();
  net.GL_Back_Color = BackColor();

  // The perspective at every paint, so a new far length shows at once. The
  // picture is drawn upside down in the framebuffer (y turned over in clip
  // space), so its top comes first in memory, where the image wants it;
  // the lighting is in eye space and does not see the turn, and no face is
  // culled.
  glViewport(0, 0, static_cast<GLsizei>(pixels.width()), static_cast<GLsizei>(pixels.height()));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glScalef(1.0f, -1.0f, 1.0f);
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
