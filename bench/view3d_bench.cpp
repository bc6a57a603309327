// The cost of the 3D view on the display's OpenGL (Mesa's llvmpipe under
// Xvfb): the capacity mine of 550 nodes compiled into the scene's display
// list as solids with the grid and the marks of its fans and intakes; a
// frame read back at 800 x 600 (Save, Copy), and a frame on the screen at
// 1600 x 1000 (drawn offscreen, read back, painted into its window and put
// on the X server), which must take less than 25 ms (40 frames a second)
// for the camera sliders and the auto rotation to move smoothly.
// Needs a display: run it under xvfb-run as the tests are (a screen of at
// least 1600 x 1000 for the last).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "bench/bench_support.h"
#include "bench/window_bench_support.h"
#include "graphic/c_graphic.h"
#include "graphic/c_opengl.h"
#include "graphic/gl_scene.h"
#include "graphic/graph_frame.h"
#include "graphic/graph_symbol_size.h"
#include "model/network/lookup_tables.h"
#include "shell/app_state.h"
#include "tests/support/x_server.h"

namespace zorvak {
namespace {

// The capacity mine in its frame, seen obliquely from the south at a
// distance that shows all of it.
void load_capacity_scene() {
  bench::QuietDisplay display;
  Network& net = the_network();
  net = *bench::capacity_mine_with_flows(testing::Numbering::RowByRow, display);
  for (std::size_t k = 1; k < lookup::default_colours.size(); ++k)
    net.Graph_Color(static_cast<Index>(k)) = lookup::default_colours[k];
  net.Times_EW = net.Times_NS = net.Times_Elev = 1.0f;
  Set_Graphic_Frame();
  std::int32_t ew = 0, ns = 0, elev = 0;
  std::int16_t ew_step = 0, ns_step = 0, elev_step = 0;
  Set_Camera_Default(ew, ew_step, ns, ns_step, elev, elev_step, net.Far_Length, net.Airway_Dia_Times);
  Graph_3D_Wire = 0;
  Graph_Marks.on = 1;
  GlViewProperties& view = net.GL_View;
  view.MaterialColor = 160 + 256 * 80;
  view.BackColor = 128 + 256 * 128 + 65536 * 128;
  view.Zoom = 1.0f;
  view.RotateX = -60.0f;
  view.TranslateZ =
      -1.5f * static_cast<float>(std::max({Frame_EW_Max - Frame_EW_Min, Frame_SN_Max - Frame_SN_Min, 100}));
  net.Far_Length = std::max(net.Far_Length, -3.0 * view.TranslateZ);
}

// The capacity mine's scene in a view shown as a window of its own, of the
// size asked for; quiet message boxes while it lives.
struct CapacityView {
  bench::QuietServices services;
  std::unique_ptr<COpenGL> view = std::make_unique<COpenGL>();
  CGraphic scene;
};

// The shown view, or null (the benchmark skipped) without a display or a
// fixed-function context.
std::unique_ptr<CapacityView> capacity_view(benchmark::State& state, QSize size) {
  if (bench::gui_application() == nullptr) {
    state.SkipWithError("needs a display (run under xvfb-run)");
    return nullptr;
  }
  auto shown = std::make_unique<CapacityView>();
  load_capacity_scene();
  COpenGL& view = *shown->view;
  view.resize(size);
  view.ListNo(1);
  view.GType("none");
  view.show();
  bench::wait_until([&view, size] {
    return view.windowHandle() != nullptr && view.windowHandle()->isExposed() && view.size() == size;
  });
  view.Initialize();
  if (!view.OpenGLReady()) {
    state.SkipWithError("no OpenGL context with the fixed-function pipeline");
    return nullptr;
  }
  shown->scene.Make_Data_GL(view);
  return shown;
}

void BM_View3dCompileCapacityMine(benchmark::State& state) {
  const std::unique_ptr<CapacityView> shown = capacity_view(state, QSize(800, 600));
  if (!shown) return;
  COpenGL& view = *shown->view;
  for (auto _ : state) {
    shown->scene.Make_Data_GL(view);
    view.makeCurrent();
    glFinish();
    view.doneCurrent();
  }
}

// As the auto rotation does: half a degree about the vertical a frame.
void turn(COpenGL& view) {
  const float angle = view.RotateZ();
  view.RotateZ(angle >= 359.5f ? 0.0f : angle + 0.5f);
}

// One frame drawn, finished and read back: the picture Save and Copy take,
// 800 x 600.
void BM_View3dPaintCapacityMine(benchmark::State& state) {
  const std::unique_ptr<CapacityView> shown = capacity_view(state, QSize(800, 600));
  if (!shown) return;
  COpenGL& view = *shown->view;
  for (auto _ : state) {
    turn(view);
    benchmark::DoNotOptimize(view.grabFramebuffer());
  }
  const QImage frame = view.grabFramebuffer();
  int drawn = 0;
  for (int y = 0; y < frame.height(); y += 4) {
    for (int x = 0; x < frame.width(); x += 4) drawn += frame.pixel(x, y) != frame.pixel(0, 0);
  }
  state.counters["drawn_sixteenths"] = drawn;
}

// One frame on the screen at 1600 x 1000, as the auto rotation paints them:
// drawn, read back and painted into the window, and the server done with
// it. Counter: frames a second (of the clock).
void BM_View3dFrame1600x1000(benchmark::State& state) {
  const std::unique_ptr<CapacityView> shown = capacity_view(state, QSize(1600, 1000));
  if (!shown) return;
  COpenGL& view = *shown->view;
  int frames = 0;
  const auto counted = QObject::connect(&view, &COpenGL::frameShown, [&frames] { ++frames; });
  for (auto _ : state) {
    turn(view);
    view.Paint();
    testing::wait_for_server();
  }
  QObject::disconnect(counted);
  state.counters["frames"] = frames;
  state.counters["per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_View3dCompileCapacityMine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_View3dPaintCapacityMine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_View3dFrame1600x1000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
