// The 3D view as the X server shows it among the other child windows. In
// every arrangement of the windows the screen shows each window as it
// paints itself, in the workspace's stacking order: the 3D frame wherever
// the graphic window is in front, and nothing of it, nor a stale or blank
// rectangle of another window, anywhere else. A click through the server
// into the 3D view of the graphic window lying behind another window brings
// the graphic window forward and reaches the view's mouse handling.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "cad/mdi_cad.h"
#include "graphic/c_opengl.h"
#include "graphic/gl_objects.h"
#include "graphic/graph_dimension.h"
#include "graphic/mdi_graph.h"
#include "model/data_defaults.h"
#include "ring_mine.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/shots.h"
#include "tests/support/x_server.h"

namespace zorvak::testing {
namespace {

constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class ViewOnScreenTest : public ShellTest {
 protected:
  // The ring mine in the program's default colours, its airways 20 m high
  // and 4 m wide, so both plans and the 3D scene show them plainly.
  void SetUp() override {
    set_up_ring_mine();
    Network& net = the_network();
    set_default_graph_colours(net);
    for (Index c = 1; c <= capacity::colours; ++c) net.CAD_Color(c) = net.Graph_Color(c);
    for (std::int16_t n = 1; n <= net.NNode; ++n)
      for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
        net.Airway_Area(n, k) = 80.0f;
        net.Airway_Height(n, k) = 20.0f;
      }
    net.GL_View.BackColor = rgb(40, 90, 140);
    net.GL_View.MaterialColor = rgb(160, 80, 0);
    main = &shown_main_window();
    main->resize(1000, 800);
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->mdiArea()->viewport()->width() > 600; }));
  }

  QMdiArea& area() const { return *main->mdiArea(); }
  QWidget& viewport() const { return *main->mdiArea()->viewport(); }

  // The part of the 3D view that no window in front of the graphic window
  // covers, in the workspace's coordinates; empty while no 3D view shows.
  QRegion view_in_front() const {
    COpenGL* view = GL_View_If_Made();
    MDIGraph* graph = MDIGraph::instance();
    if (view == nullptr || graph == nullptr || !view->isVisible() || main->Tag("mnuGraphComDim") != "3d") return {};
    QRect shown(view->mapTo(&viewport(), QPoint(0, 0)), view->size());
    for (QWidget* w = view->parentWidget(); w != nullptr && w != &viewport(); w = w->parentWidget())
      shown &= QRect(w->mapTo(&viewport(), QPoint(0, 0)), w->size());
    QRegion region(shown);
    bool above = false;
    for (QMdiSubWindow* window : area().subWindowList(QMdiArea::StackingOrder)) {
      if (above && window->isVisible()) region -= window->geometry();
      above = above || window == graph;
    }
    return region;
  }

  // The workspace as it must look: every window as it paints itself, in
  // stacking order, and the frame of the 3D view where no window in front
  // covers it (a view on a native window of its own is not in the windows'
  // own pictures, but must be on the screen).
  QImage expected() const {
    QImage picture = viewport().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRegion front = view_in_front();
    if (!front.isEmpty()) {
      COpenGL& view = GL_View();
      QPainter painter(&picture);
      painter.setClipRegion(front);
      painter.drawImage(view.mapTo(&viewport(), QPoint(0, 0)), view.grabFramebuffer());
    }
    return picture;
  }

  // Pixels of `screen` apart from `want` (of the same size) by more than the
  // rounding of a gradient drawn into a pixmap and into the window, and the
  // rectangle that holds them; those in `frame` are counted apart.
  struct Apart {
    int outside = 0, in_frame = 0;
    QRect where;
  };
  static Apart pixels_apart(const QImage& screen, const QImage& want, const QRegion& frame) {
    Apart apart;
    if (screen.size() != want.size()) {
      apart.outside = want.width() * want.height();
      apart.where = QRect(QPoint(0, 0), want.size());
      return apart;
    }
    for (int y = 0; y < want.height(); ++y) {
      const auto* s = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
      const auto* w = reinterpret_cast<const QRgb*>(want.constScanLine(y));
      for (int x = 0; x < want.width(); ++x) {
        const int d = std::max({std::abs(qRed(s[x]) - qRed(w[x])), std::abs(qGreen(s[x]) - qGreen(w[x])),
                                std::abs(qBlue(s[x]) - qBlue(w[x]))});
        if (d <= 2) continue;
        ++(frame.contains(QPoint(x, y)) ? apart.in_frame : apart.outside);
        apart.where |= QRect(x, y, 1, 1);
      }
    }
    return apart;
  }

  // Waits until the screen shows the workspace as it must look; on a
  // timeout the test fails with the step's name and the pixels apart. The
  // frame of the 3D view is drawn a second time for the comparison, which
  // may round a few edge pixels apart from the frame shown (a view drawn
  // straight into a window of its own does); a stale or blank window over
  // the view is thousands.
  void expect_screen_shows_the_windows(const std::string& step) {
    constexpr int kEdgePixels = 32;
    QImage screen, want;
    Apart apart;
    const bool same = QTest::qWaitFor(
        [&] {
          process_events();
          want = expected();
          screen = screen_shows(QRect(viewport().mapToGlobal(QPoint(0, 0)), viewport().size()));
          apart = pixels_apart(screen, want, view_in_front());
          return apart.outside == 0 && apart.in_frame <= kEdgePixels;
        },
        5000);
    save_shot(screen, "screen-" + step);
    if (same) return;
    save_shot(want, "expected-" + step);
    ADD_FAILURE() << step << ": the screen shows " << apart.outside + apart.in_frame
                  << " pixels of the workspace otherwise than its windows paint them (" << apart.in_frame
                  << " in the 3D view's part in front), within (" << apart.where.x() << ", " << apart.where.y() << ") "
                  << apart.where.width() << " x " << apart.where.height();
  }

  MdiChildWindow* child(ChildKind kind) const { return main->child_window(kind); }

  // Window > 4 CAD on a network without CAD positions: Yes, generate them
  // from the true positions, and OK.
  void open_cad() {
    services.boxes.expect_text_containing("Gnerate rough CAD data", answer::Yes);
    services.boxes.expect_text_containing("Generate CAD Data");
    main->mnuWinSelCom_Click(3);
    process_events();
    ASSERT_NE(child(ChildKind::Cad), nullptr);
  }

  ZORVAK60* main = nullptr;
};

// The arrangements a user makes with the CAD, analysis and graphic windows
// open and the graphic window in 3D, one after the other.
TEST_F(ViewOnScreenTest, TheScreenShowsEveryWindowInItsStackingOrder) {
  open_cad();
  child(ChildKind::Cad)->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return child(ChildKind::Cad)->geometry() == viewport().rect(); }));
  expect_screen_shows_the_windows("cad-maximised");
  main->mnuWinSelCom_Click(2);
  process_events();
  expect_screen_shows_the_windows("graphic-2d-over-maximised-cad");
  mnuGraphDim_Click(1);
  ASSERT_EQ(main->Tag("mnuGraphComDim"), "3d");
  expect_screen_shows_the_windows("graphic-3d-over-maximised-cad");

  main->mnuWinSelCom_Click(1);
  process_events();
  expect_screen_shows_the_windows("analysis-over-graphic-3d");

  main->mnuWinSelCom_Click(2);
  process_events();
  expect_screen_shows_the_windows("graphic-3d-back-in-front");

  child(ChildKind::Graphic)->showNormal();
  main->mnuWindowComCascade_Click();
  process_events();
  expect_screen_shows_the_windows("cascaded");

  main->mnuWindowComTile_Click();
  process_events();
  expect_screen_shows_the_windows("tiled");

  // The CAD window moved over part of the 3D view and brought in front.
  MdiChildWindow* cad = child(ChildKind::Cad);
  const QRect graph = child(ChildKind::Graphic)->geometry();
  cad->resize(graph.width() / 2, graph.height() / 2);
  cad->move(graph.center());
  main->mnuWinSelCom_Click(3);
  process_events();
  ASSERT_EQ(area().activeSubWindow(), cad);
  expect_screen_shows_the_windows("cad-moved-over-graphic-3d");

  cad->showMinimized();
  process_events();
  expect_screen_shows_the_windows("cad-minimised");

  main->mnuWinSelCom_Click(2);
  mnuGraphDim_Click(2);
  process_events();
  expect_screen_shows_the_windows("graphic-back-in-2d");
  mnuGraphDim_Click(1);
  process_events();
  expect_screen_shows_the_windows("graphic-in-3d-again");
}

// The graphic window in 3D behind the CAD window, which covers part of the
// view: a click through the server on the rest of the view brings the
// graphic window forward, and a right click there pops up the Graphic menu.
TEST_F(ViewOnScreenTest, AClickIntoThe3DViewBehindAnotherWindowBringsTheGraphicWindowForward) {
  ASSERT_TRUE(server_takes_clicks()) << "the X server has no XTEST extension";
  open_cad();
  main->mnuWinSelCom_Click(2);
  process_events();
  mnuGraphDim_Click(1);
  ASSERT_EQ(main->Tag("mnuGraphComDim"), "3d");
  main->mnuWindowComTile_Click();
  process_events();
  MdiChildWindow* cad = child(ChildKind::Cad);
  MdiChildWindow* graph = child(ChildKind::Graphic);
  const QRect g = graph->geometry();
  cad->move(g.topLeft() + QPoint(g.width() / 3, g.height() / 3));
  main->mnuWinSelCom_Click(3);
  process_events();
  ASSERT_EQ(area().activeSubWindow(), cad);
  ASSERT_EQ(main->Tag("mnuWindowCom"), "cad");
  expect_screen_shows_the_windows("cad-in-front-of-graphic-3d");

  // A point of the view that the CAD window leaves free, well inside.
  const QRegion free = view_in_front();
  ASSERT_FALSE(free.isEmpty());
  QRect largest;
  for (const QRect& r : free)
    if (r.width() * r.height() > largest.width() * largest.height()) largest = r;
  const QPoint at = viewport().mapToGlobal(largest.center());

  click_through_server(at, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return area().activeSubWindow() == graph; }, 5000));
  EXPECT_EQ(main->Tag("mnuWindowCom"), "graphic");
  EXPECT_EQ(area().subWindowList(QMdiArea::StackingOrder).back(), graph);
  expect_screen_shows_the_windows("graphic-3d-clicked-forward");

  QMenu* menu = main->menu("mnuGraphcom");
  click_through_server(at, Qt::RightButton);
  EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
  menu->hide();
}

}  // namespace
}  // namespace zorvak::testing
