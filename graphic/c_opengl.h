// The 3D view object: the OpenGL picture of the graphic window. It owns the
// rendering context (a 2.1 compatibility profile with a depth buffer, for
// fixed-function lights, display lists and GLU's perspective), the light,
// the perspective and the camera with which it paints the one display list
// ListNo that holds the scene. It does not know the network's airways: the
// scene builder (c_graphic.h) compiles them into the list.
//
// The view is an ordinary widget. It draws the scene offscreen, with its
// context current on a surface of its own, into a framebuffer of the view's
// size, reads the finished frame back and paints it as an image. No window
// is made native for it and none is composed through OpenGL: the view
// stacks, clips, takes clicks and prints like any other picture of its
// window. Its context is made once (Initialize, or the first paint) and
// lives as long as the view, whatever window shows it; the scene compiled
// into it stays.
//
// A frame is drawn anew when asked (update, Paint, a new size, a new list or
// a property set here); any other repaint (a window moved off the view)
// shows the last frame again.
//
// The camera and colours are the stored GL_View of the application's
// network, so a data file reads and writes them with no context at all;
// ListNo and GType are the view's own. Callers set properties and call
// update() (a frame at the next paint) or Paint() (now).
// No palette is made: the frame is always true colour.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace zorvak {

struct GlViewProperties;

class COpenGL : public QWidget {
  Q_OBJECT

 public:
  COpenGL();
  ~COpenGL() override;

  std::int32_t ListNo() const { return ListNo_; }
  void ListNo(std::int32_t value);
  float Zoom() const;
  void Zoom(float value);
  float TranslateX() const;
  void TranslateX(float value);
  float TranslateY() const;
  void TranslateY(float value);
  float TranslateZ() const;
  void TranslateZ(float value);
  float RotateX() const;
  void RotateX(float value);
  float RotateY() const;
  void RotateY(float value);
  float RotateZ() const;
  void RotateZ(float value);
  std::int32_t MaterialColor() const;
  void MaterialColor(std::int32_t value);
  std::int32_t BackColor() const;
  void BackColor(std::int32_t value);
  // "none" (uniform MaterialColor) or "display" (by temperature).
  const std::string& GType() const { return GType_; }
  void GType(const std::string& value);

  // On the current matrix: a translation; rotations about x, then y, then z
  // (degrees); a uniform scale.
  void Translatef(float x, float y, float z);
  void Rotatef(float x, float y, float z);
  void Zoomf(float s);

  // True once a compatibility context with the fixed-function pipeline was
  // made; False before, and when none could be made.
  bool OpenGLReady() const { return ready_; }
  // Makes the context now, when the view has none yet (else it is made at
  // the first paint or grab), so OpenGLReady answers at once.
  void Initialize();

  // The compile of list ListNo: run now in the view's context when it has
  // one, else when the context is made.
  void Compile_List(std::function<void()> compile);

  // The picture's size in pixels; a height below 1 counts as 1.
  void Resize(int width, int height);

  // Draws a new frame and shows it now, while the view is shown.
  void Paint();
  // A new frame at the next paint.
  void update();
  // Draws the picture into an image of the view's size and hands it back
  // (shown or not), opaque; what the view shows is left as it is.
  QImage grabFramebuffer();

  // The view's context, null before it is made; current on the view's own
  // surface between the two.
  QOpenGLContext* context() const { return context_.get(); }
  void makeCurrent();
  void doneCurrent();

 signals:
  // A new frame was painted onto the view.
  void frameShown();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetupLighting();
  // The stored camera and colours, about to be changed: the next paint
  // draws a new frame.
  GlViewProperties& changed();
  // Draws the scene into `image`, made of the picture's size; false without
  // a context.
  bool render(QImage& image);
  // Clears, sets the viewport and the perspective (from the present
  // Far_Length) and the camera, and calls the list, on the current
  // framebuffer of `pixels` wide and high, the picture's top in its first
  // row.
  void draw_scene(QSize pixels);
  QSize pixel_size() const;

  std::int32_t ListNo_ = 0;
  std::string GType_;
  bool ready_ = false;
  bool stale_ = true;  // the next paint draws a new frame
  int width_ = 1, height_ = 1;
  std::function<void()> compile_;
  std::unique_ptr<QOpenGLContext> context_;
  std::unique_ptr<QOffscreenSurface> surface_;        // where the context is current
  std::unique_ptr<QOpenGLFramebufferObject> target_;  // what a frame is drawn into
  QImage frame_;                                      // the frame on the screen
};

}  // namespace zorvak
