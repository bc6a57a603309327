// The 3D view object: the OpenGL picture of the graphic window. It owns the
// rendering context (a 2.1 compatibility profile with a depth buffer, for
// fixed-function lights, display lists and GLU's perspective), the light,
// the perspective and the camera with which it paints the one display list
// ListNo that holds the scene. It does not know the network's airways: the
// scene builder (c_graphic.h) compiles them into the list.
//
// The view is a native window of its own, an OpenGL surface that a window
// shows through widget(): it draws and swaps straight onto the screen, so no
// other window is ever composed through OpenGL and showing the first view
// makes no window anew. Its context is made once (Initialize, or the first
// time it shows) and lives as long as the view, whatever window shows it;
// the scene compiled into it stays.
//
// The camera and colours are the stored GL_View of the application's
// network, so a data file reads and writes them with no context at all;
// ListNo and GType are the view's own. Callers set properties and call
// update() (a paint at the next frame) or Paint() (now).
// No palette is made: the surface is always true colour.
#pragma once

#include <QImage>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QWidget;

namespace zorvak {

class COpenGL : public QWindow {
  Q_OBJECT

 public:
  COpenGL();
  ~COpenGL() override;

  // The widget through which a window shows the view. It owns the view:
  // deleting it ends the view.
  QWidget& widget() const { return *widget_; }

  std::int32_t ListNo() const { return ListNo_; }
  void ListNo(std::int32_t value) { ListNo_ = value; }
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
  void GType(const std::string& value) { GType_ = value; }

  // On the current matrix: a translation; rotations about x, then y, then z
  // (degrees); a uniform scale.
  void Translatef(float x, float y, float z);
  void Rotatef(float x, float y, float z);
  void Zoomf(float s);

  // True once a compatibility context with the fixed-function pipeline was
  // made; False before, and when none could be made.
  bool OpenGLReady() const { return ready_; }
  // Makes the context now, when the view has none yet (else it is made the
  // first time the view shows), so OpenGLReady answers at once.
  void Initialize();

  // The compile of list ListNo: run now in the view's context when it has
  // one, else when the context is made.
  void Compile_List(std::function<void()> compile);

  // The picture's size in pixels; a height below 1 counts as 1.
  void Resize(int width, int height);

  // Draws the picture and swaps it onto the screen now, while the view shows.
  void Paint();
  // A paint at the next frame.
  void update() { requestUpdate(); }
  // Draws the picture into an image of the view's size and hands it back
  // (shown or not), opaque.
  QImage grabFramebuffer();

  // The view's context, null before it is made; current on the view (or,
  // while it has no native window, on a surface of its own) between the two.
  QOpenGLContext* context() const { return context_.get(); }
  void makeCurrent();
  void doneCurrent();

 signals:
  // A frame was swapped onto the screen.
  void frameSwapped();

 protected:
  bool event(QEvent* event) override;
  void exposeEvent(QExposeEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetupLighting();
  // Clears, sets the viewport and the perspective (from the present
  // Far_Length) and the camera, and calls the list, on the current
  // framebuffer of `pixels` wide and high.
  void draw_scene(int pixel_width, int pixel_height);
  int pixel_width() const;
  int pixel_height() const;

  std::int32_t ListNo_ = 0;
  std::string GType_;
  bool ready_ = false;
  int width_ = 1, height_ = 1;
  std::function<void()> compile_;
  std::unique_ptr<QOpenGLContext> context_;
  std::unique_ptr<QOffscreenSurface> offscreen_;           // where the context is current without a window
  std::unique_ptr<QOpenGLFramebufferObject> grab_target_;  // the picture grabFramebuffer draws
  QWidget* widget_ = nullptr;
};

}  // namespace zorvak
