// The cost of the 3D view on the display's OpenGL (Mesa's llvmpipe under
// Xvfb): the capacity mine of 550 nodes compiled into the scene's display
// list as solids with the grid and the marks of its fans and intakes, and
// painted at 800 x 600 pixels. A paint must take less than 33 ms (30 frames
// a second) for the camera sliders and the auto rotation to move smoothly.
// Needs a display: run it under xvfb-run as the tests are.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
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
  Graph_Mark_On = 1;
  GlViewProperties& view = net.GL_View;
  view.MaterialColor = 160 + 256 * 80;
  view.BackColor = 128 + 256 * 128 + 65536 * 128;
  view.Zoom = 1.0f;
  view.RotateX = -60.0f;
  view.TranslateZ =
      -1.5f * static_cast<float>(std::max({Frame_EW_Max - Frame_EW_Min, Frame_SN_Max - Frame_SN_Min, 100}));
  net.Far_Length = std::max(net.Far_Length, -3.0 * view.TranslateZ);
}

// The capacity mine's scene in a view of its own window, 800 x 600, ready to
// paint; quiet message boxes while it lives.
struct CapacityView {
  bench::QuietServices services;
  COpenGL view;
  CGraphic scene;
};

// The shown view, or null (the benchmark skipped) without a display or a
// fixed-function context.
std::unique_ptr<CapacityView> capacity_view(benchmark::State& state) {
  if (bench::gui_application() == nullptr) {
    state.SkipWithError("needs a display (run under xvfb-run)");
    return nullptr;
  }
  auto shown = std::make_unique<CapacityView>();
  load_capacity_scene();
  COpenGL& view = shown->view;
  view.resize(800, 600);
  view.ListNo(1);
  view.GType("none");
  view.show();
  QElapsedTimer waited;
  waited.start();
  const auto exposed = [&view] { return view.windowHandle() != nullptr && view.windowHandle()->isExposed(); };
  while (!(view.OpenGLReady() && exposed()) && waited.elapsed() < 5000) QApplication::processEvents();
  if (!view.OpenGLReady()) {
    state.SkipWithError("no OpenGL context with the fixed-function pipeline");
    return nullptr;
  }
  return shown;
}

// One frame drawn, finished and read back: the paint of the widget, with the
// copy of its 800 x 600 pixels on top.
QImage paint(COpenGL& view) { return view.grabFramebuffer(); }

void BM_View3dCompileCapacityMine(benchmark::State& state) {
  const std::unique_ptr<CapacityView> shown = capacity_view(state);
  if (!shown) return;
  COpenGL& view = shown->view;
  for (auto _ : state) {
    shown->scene.Make_Data_GL(view);
    view.makeCurrent();
    glFinish();
    view.doneCurrent();
  }
}

void BM_View3dPaintCapacityMine(benchmark::State& state) {
  const std::unique_ptr<CapacityView> shown = capacity_view(state);
  if (!shown) return;
  COpenGL& view = shown->view;
  shown->scene.Make_Data_GL(view);
  float angle = 0.0f;
  for (auto _ : state) {
    // As the auto rotation does: half a degree about the vertical a frame.
    angle = angle >= 359.5f ? 0.0f : angle + 0.5f;
    view.RotateZ(angle);
    benchmark::DoNotOptimize(paint(view));
  }
  const QImage frame = paint(view);
  int drawn = 0;
  for (int y = 0; y < frame.height(); y += 4) {
    for (int x = 0; x < frame.width(); x += 4) drawn += frame.pixel(x, y) != frame.pixel(0, 0);
  }
  state.counters["drawn_sixteenths"] = drawn;
}

BENCHMARK(BM_View3dCompileCapacityMine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_View3dPaintCapacityMine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
