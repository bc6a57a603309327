// The 3D view on a real context (xcb under Xvfb, Mesa's llvmpipe): the clear
// colour, the zoom, the lit colour at two zooms, the picture's way up, wire
// frame against solids, the far length at the next paint, a picture without
// height, the scene and the context kept when the view moves to another
// window, and the frame on the screen as the X server shows it.
#include "graphic/c_opengl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "graphic/c_graphic.h"
#include "graphic/gl_scene.h"
#include "graphic/graph_frame.h"
#include "graphic/graph_symbol_size.h"
#include "ring_mine.h"
#include "tests/support/fake_services.h"
#include "tests/support/shots.h"
#include "tests/support/x_server.h"

namespace zorvak {
namespace {

constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// The view in a window of its own, 400 x 300, on list 1 of the ring mine
// (airways 20 m high), seen from above.
class GlViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::set_up_ring_mine();
    Network& net = the_network();
    for (std::int16_t n = 1; n <= 4; ++n) {
      for (std::int16_t k = 1; k <= 2; ++k) net.Airway_Height(n, k) = 20.0f;
    }
    Set_Graphic_Frame();
    net.Far_Length = 1500.0;
    net.Airway_Dia_Times = 2;
    Graph_Marks.on = 0;
    Graph_3D_Wire = 0;
    window_ = std::make_unique<QWidget>();
    window_->resize(400, 300);
    view_ = new COpenGL;
    view_->setParent(window_.get());
    view_->resize(400, 300);
    view_->ListNo(1);
    view_->GType("none");
    view_->BackColor(rgb(128, 128, 128));
    view_->MaterialColor(rgb(160, 80, 0));
  }

  void show() {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view_));
    ASSERT_TRUE(view_->OpenGLReady());
  }

  void look_from_above(float zoom, float distance) {
    view_->Zoom(zoom);
    view_->TranslateX(0.0f);
    view_->TranslateY(0.0f);
    view_->TranslateZ(-distance);
  }

  void compile() { scene_.Make_Data_GL(*view_); }

  QImage frame() { return view_->grabFramebuffer(); }

  // Pixels of any colour but the background's.
  static int drawn(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) != QColor(128, 128, 128);
    }
    return count;
  }

  testing::TestServices services_;
  std::unique_ptr<QWidget> window_;
  COpenGL* view_ = nullptr;
  CGraphic scene_;
};

TEST_F(GlViewTest, NoContextBeforeItIsShown) { EXPECT_FALSE(view_->OpenGLReady()); }

TEST_F(GlViewTest, ClearsToTheBackColourAndAZeroZoomShowsNothingElse) {
  compile();
  show();
  // A fresh view's zoom of 0 scales the scene to nothing.
  const QImage image = frame();
  EXPECT_EQ(image.pixelColor(200, 150), QColor(128, 128, 128));
  EXPECT_EQ(drawn(image), 0);
  testing::save_shot(image, "view3d-zoom0");
  // Every paint keeps the stored colours.
  EXPECT_EQ(the_network().GL_Back_Color, rgb(128, 128, 128));
  EXPECT_EQ(the_network().GL_Material_Color, rgb(160, 80, 0));
}

// The zoom scales the normals with the scene; the lit colour must not follow.
TEST_F(GlViewTest, ALitAirwayHasOneColourAtEveryZoom) {
  Network& net = the_network();
  // One square airway 40 m across running east through the centre, its top
  // facing the light.
  net.NNode = 2;
  net.Node_EW(1) = -100;
  net.Node_SN(1) = 0;
  net.Node_EW(2) = 100;
  net.Node_SN(2) = 0;
  net.Node_Elev(1) = net.Node_Elev(2) = 0;
  net.Graph_Mid_1 = net.Graph_Mid_2 = 0.0f;
  net.Elev_Min = 0;
  net.Node_NJunc(1) = 1;
  net.Junc_Node(1, 1) = 2;
  net.Node_NRow(1) = 1;
  net.Node_Row_Junc(1, 1) = 1;
  net.Node_NJunc(2) = 0;
  net.Airway_Shape(1, 1) = 2;
  net.Airway_Height(1, 1) = 20.0f;
  Level_Low = -10;
  Level_High = 10;
  show();
  look_from_above(1.0f, 300.0f);
  compile();
  const QColor at_one = frame().pixelColor(200, 150);
  look_from_above(0.3f, 90.0f);
  const QImage small = frame();
  testing::save_shot(small, "view3d-lit");
  const QColor at_small = small.pixelColor(200, 150);
  EXPECT_NE(at_one, QColor(128, 128, 128));
  EXPECT_LE(std::abs(at_one.red() - at_small.red()), 1);
  EXPECT_LE(std::abs(at_one.green() - at_small.green()), 1);
  EXPECT_LE(std::abs(at_one.blue() - at_small.blue()), 1);
  // (160, 80, 0) under the ambient light and the diffuse light from almost
  // straight above.
  EXPECT_NEAR(at_one.red(), 95, 2);
  EXPECT_NEAR(at_one.green(), 48, 2);
  EXPECT_EQ(at_one.blue(), 0);
}

// The picture is the right way up: seen from above, east is to the right
// and north at the top. Of a triangle of airways at the south-west,
// south-east and north-east corners, the south and east sides lie along the
// bottom and the right of the picture; only the diagonal crosses the top
// and the left halves.
TEST_F(GlViewTest, FromAboveEastIsRightAndNorthIsUp) {
  testing::set_up_ring_mine({{0, 0, 0}, {400, 0, 0}, {400, 400, 0}});
  Network& net = the_network();
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) net.Airway_Height(n, k) = 20.0f;
  }
  Set_Graphic_Frame();
  net.Far_Length = 1500.0;
  net.Airway_Dia_Times = 2;
  view_->BackColor(rgb(128, 128, 128));
  view_->MaterialColor(rgb(160, 80, 0));
  show();
  look_from_above(1.0f, 1000.0f);
  compile();
  const QImage image = frame();
  testing::save_shot(image, "view3d-triangle");
  const int w = image.width(), h = image.height();
  const auto drawn_in = [&image](QRect part) { return drawn(image.copy(part)); };
  const int top = drawn_in(QRect(0, 0, w, h / 2)), bottom = drawn_in(QRect(0, h / 2, w, h - h / 2));
  const int left = drawn_in(QRect(0, 0, w / 2, h)), right = drawn_in(QRect(w / 2, 0, w - w / 2, h));
  EXPECT_GT(bottom, 3 * top / 2) << "top " << top << ", bottom " << bottom;
  EXPECT_GT(right, 3 * left / 2) << "left " << left << ", right " << right;
}

TEST_F(GlViewTest, AWireFrameCoversFewerPixelsThanTheSolids) {
  show();
  look_from_above(0.3f, 500.0f);
  compile();
  const QImage solids = frame();
  testing::save_shot(solids, "view3d-solids");
  Graph_3D_Wire = 1;
  compile();
  const QImage wire = frame();
  testing::save_shot(wire, "view3d-wire");
  EXPECT_GT(drawn(wire), 0);
  EXPECT_LT(drawn(wire), drawn(solids));
}

TEST_F(GlViewTest, ANewFarLengthShowsAtTheNextPaint) {
  show();
  look_from_above(0.3f, 500.0f);
  compile();
  EXPECT_GT(drawn(frame()), 0);
  the_network().Far_Length = 100.0;  // the scene lies beyond
  EXPECT_EQ(drawn(frame()), 0);
}

TEST_F(GlViewTest, APictureWithoutHeightKeepsAFiniteProjection) {
  show();
  look_from_above(0.3f, 500.0f);
  compile();
  view_->Resize(400, 0);
  frame();
  view_->makeCurrent();
  GLfloat projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  view_->doneCurrent();
  for (const GLfloat v : projection) EXPECT_TRUE(std::isfinite(v));
}

// The view moves to another window (the graphic window closed and opened
// anew) with its context and the scene compiled into it.
TEST_F(GlViewTest, MovedToAnotherWindowItKeepsItsContextAndTheScene) {
  show();
  look_from_above(0.3f, 500.0f);
  compile();
  const int before = drawn(frame());
  ASSERT_GT(before, 0);
  QSignalSpy lost(view_->context(), &QOpenGLContext::aboutToBeDestroyed);
  QWidget other;
  other.resize(400, 300);
  view_->hide();
  view_->setParent(nullptr);
  view_->setParent(&other);
  view_->show();
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view_));
  const QImage again = frame();
  EXPECT_EQ(lost.count(), 0);
  EXPECT_TRUE(view_->OpenGLReady());
  EXPECT_EQ(drawn(again), before);
  view_->setParent(window_.get());
}

// The frame on the screen, as the X server shows it, is the frame grabbed.
TEST_F(GlViewTest, PaintsOnTheScreenWhatItGrabs) {
  show();
  look_from_above(0.3f, 500.0f);
  compile();
  QSignalSpy shown(view_, &COpenGL::frameShown);
  view_->update();
  ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown.count() > 0; }));
  const QImage grabbed = frame();
  QImage screen;
  const bool same = QTest::qWaitFor([&] {
    screen = testing::screen_shows(QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size()));
    return screen == grabbed;
  });
  testing::save_shot(screen, "view3d-screen");
  testing::save_shot(grabbed, "view3d-grabbed");
  EXPECT_GT(drawn(grabbed), 100);
  EXPECT_TRUE(same);
}

}  // namespace
}  // namespace zorvak
