// Whether a 3D view slows the other windows: a PageDown in the airway grid
// of the database window and a redraw of the CAD plan, each until the event
// loop has painted it, on the capacity mine (550 nodes, its flows labelled
// on the plan) in the shown main window with its child windows tiled;
// measured before any 3D view was shown, then with the graphic window's 3D
// view shown beside them, then after the graphic window was closed. Between
// them, the first 3D view of the run: from the 3D command to the first frame
// on the screen.
//
// The benchmarks share one main window and must run in the order they are
// registered (a filter may leave some out; a phase never goes back).
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTabWidget>
#include <QTest>

#include "bench/bench_support.h"
#include "bench/window_bench_support.h"
#include "cad/mdi_cad.h"
#include "database/mdi_data.h"
#include "graphic/c_opengl.h"
#include "graphic/gl_objects.h"
#include "graphic/graph_dimension.h"
#include "graphic/mdi_graph.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"

namespace zorvak {
namespace {

enum class Phase { Before3D, With3DView, After3DClosed };

// The capacity mine with its flows on the CAD plan, flows labelled, in true
// scale on the graphic plan, its 3D view brown on grey.
void load_capacity_mine() {
  Network& net = the_network();
  net = *bench::capacity_plan_with_flows();
  net.CAD_Airway_Info = 2;
  net.Times_EW = net.Times_NS = net.Times_Elev = 1.0f;
  net.GL_View.MaterialColor = 160 + 256 * 80;
  net.GL_View.BackColor = 128 + 256 * 128 + 65536 * 128;
}

// The main window with the database, CAD and graphic windows tiled.
class Session {
 public:
  Session() {
    if (!windows_.valid()) return;
    load_capacity_mine();
    ZORVAK60& main = windows_.main();
    main.mnuWinSelCom_Click(0);
    main.mnuWinSelCom_Click(3);
    main.mnuWinSelCom_Click(2);
    main.mnuWindowComTile_Click();
    bench::process_events();
  }

  // Moves on to `phase`; false (the benchmark skipped) when the session has
  // gone past it.
  bool enter(benchmark::State& state, Phase phase) {
    if (phase < phase_) {
      state.SkipWithError("runs only before the later phases (keep the registered order)");
      return false;
    }
    if (phase_ == Phase::Before3D && phase != Phase::Before3D && !show_3d(state)) return false;
    if (phase == Phase::After3DClosed && phase_ != Phase::After3DClosed) {
      windows_.main().unload_child_window(ChildKind::Graphic);
      bench::process_events();
    }
    phase_ = phase;
    return true;
  }

  // The 3D command on the graphic window and the time to its first frame on
  // the screen, in seconds; negative when no frame came.
  double show_3d(benchmark::State& state) {
    ZORVAK60& main = windows_.main();
    if (MDIGraph::instance() == nullptr) main.mnuWinSelCom_Click(2);
    bench::process_events();
    bool painted = false;
    COpenGL& view = GL_View();
    const auto connection = QObject::connect(&view, &COpenGL::frameShown, [&painted] { painted = true; });
    QElapsedTimer clock;
    clock.start();
    mnuGraphDim_Click(1);
    const bool shown = bench::wait_until([&painted] { return painted; });
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    QObject::disconnect(connection);
    phase_ = Phase::With3DView;
    if (!shown || main.Tag("mnuGraphComDim") != "3d") {
      state.SkipWithError("no 3D view on the screen");
      return -1.0;
    }
    bench::process_events();
    return seconds;
  }

  bool valid() const { return windows_.valid(); }
  ZORVAK60& main() { return windows_.main(); }
  Phase phase() const { return phase_; }

 private:
  bench::ProgramWindows windows_{answer::Ok};
  Phase phase_ = Phase::Before3D;
};

void grid_page_down(benchmark::State& state, Phase phase) {
  Session* session = bench::shared_session<Session>(state);
  if (session == nullptr || !session->enter(state, phase)) return;
  session->main().mnuWinSelCom_Click(0);
  bench::process_events();
  MDIData* data = MDIData::instance();
  FlexGrid* grid = data == nullptr ? nullptr : data->findChild<FlexGrid*>("grdRoot");
  if (grid == nullptr) {
    state.SkipWithError("no airway grid");
    return;
  }
  data->tabData->setCurrentIndex(1);  // the airways
  grid->setFocus();
  bench::process_events();
  for (auto _ : state) {
    if (grid->Row() >= grid->Rows() - 40) {
      state.PauseTiming();
      QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
      bench::process_events();
      state.ResumeTiming();
    }
    QTest::keyClick(grid, Qt::Key_PageDown);
    bench::process_events();
  }
  state.counters["rows"] = grid->Rows();
}

void cad_redraw(benchmark::State& state, Phase phase) {
  Session* session = bench::shared_session<Session>(state);
  if (session == nullptr || !session->enter(state, phase)) return;
  session->main().mnuWinSelCom_Click(3);
  bench::process_events();
  MDICad* cad = MDICad::instance();
  if (cad == nullptr) {
    state.SkipWithError("no CAD window");
    return;
  }
  for (auto _ : state) {
    cad->Redraw();
    bench::process_events();
  }
}

void BM_GridPageDownBefore3D(benchmark::State& state) { grid_page_down(state, Phase::Before3D); }
void BM_CadRedrawBefore3D(benchmark::State& state) { cad_redraw(state, Phase::Before3D); }

// The first 3D view of the run, once.
void BM_First3DView(benchmark::State& state) {
  Session* session = bench::shared_session<Session>(state);
  if (session == nullptr) return;
  if (session->phase() != Phase::Before3D) {
    state.SkipWithError("a 3D view was shown before");
    return;
  }
  for (auto _ : state) {
    const double seconds = session->show_3d(state);
    if (seconds < 0.0) return;
    state.SetIterationTime(seconds);
  }
}

void BM_GridPageDownWith3DView(benchmark::State& state) { grid_page_down(state, Phase::With3DView); }
void BM_CadRedrawWith3DView(benchmark::State& state) { cad_redraw(state, Phase::With3DView); }
void BM_GridPageDownAfter3DClosed(benchmark::State& state) { grid_page_down(state, Phase::After3DClosed); }
void BM_CadRedrawAfter3DClosed(benchmark::State& state) { cad_redraw(state, Phase::After3DClosed); }

BENCHMARK(BM_GridPageDownBefore3D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadRedrawBefore3D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_First3DView)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPageDownWith3DView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadRedrawWith3DView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPageDownAfter3DClosed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadRedrawAfter3DClosed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
