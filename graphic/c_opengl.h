// The 3D view object: the OpenGL picture of the graphic window. It owns the
// rendering context (a 2.1 compatibility profile with a depth buffer, for
// fixed-function lights, display lists and GLU's perspective), the light,
// the perspective and the camera with which it paints the one display list
// ListNo that holds the scene. It does not know the network's airways: the
// scene builder (c_graphic.h) compiles them into the list.
//
// The camera and colours are the stored GL_View of the application's
// network, so a data file reads and writes them with no context at all;
// ListNo and GType are the view's own.
//
// Qt calls initializeGL (SetupLighting, and the list compiled again: a
// re-parented widget gets a new context), resizeGL (Resize) and paintGL
// (Paint); Qt swaps the buffers. Callers set properties and call update().
// No palette is made: the surface is always true colour.
#pragma once

#include <QOpenGLWidget>
#include <cstdint>
#include <functional>
#include <string>

namespace zorvak {

class COpenGL : public QOpenGLWidget {
  Q_OBJECT

 public:
  explicit COpenGL(QWidget* parent = nullptr);
  ~COpenGL() override;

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
  // Makes the context now, when the widget has none yet (Qt makes it at the
  // first show or grab otherwise), so OpenGLReady answers at once.
  void Initialize();

  // The compile of list ListNo: run now when a context exists, and again in
  // every new context the view makes.
  void Compile_List(std::function<void()> compile);

  // The picture's size in pixels; a height below 1 counts as 1.
  void Resize(int width, int height);

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;

 private:
  void SetupLighting();
  // Clears, sets the perspective (from the present Far_Length) and the
  // camera, and calls the list.
  void Paint();

  std::int32_t ListNo_ = 0;
  std::string GType_;
  bool ready_ = false;
  int width_ = 1, height_ = 1;
  std::function<void()> compile_;
};

}  // namespace zorvak
