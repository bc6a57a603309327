// The cost of the plans: the rebuild of the display lists and their replay
// on a picture of 600 x 600 pixels, for the capacity mine of 550 nodes, with
// its flows (chevrons on every open airway): the CAD plan without and with
// flow labels, and the graphic window's plan in true coordinates.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <memory>

#include "bench/bench_support.h"
#include "cad/cad_lists.h"
#include "cad/cad_view.h"
#include "cad/make_cad_lists.h"
#include "cad/symbol_size.h"
#include "graphic/draw_graphic.h"
#include "graphic/graph_frame.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_projections.h"
#include "graphic/graph_symbol_size.h"
#include "platform/qt/image_canvas.h"
#include "shell/app_state.h"

namespace zorvak {
namespace {

// Texts need a GUI application for their fonts; no window is shown.
void ensure_gui_application() {
  if (QGuiApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_cad";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

// The capacity mine with its flows, laid out on the plan: each level drawn
// obliquely below the one above it, then fitted into the square.
void load_capacity_plan() {
  Network& net = the_network();
  net = *bench::capacity_plan_with_flows();
  Fit_CAD_Nodes(net);
  CAD_Marks.on = 1;
  Get_CAD_Mark_Base(CAD_Marks.base);
}

void rebuild_and_replay(benchmark::State& state, std::int16_t label_kind) {
  ensure_gui_application();
  bench::QuietServices services;
  load_capacity_plan();
  the_network().CAD_Airway_Info = label_kind;
  QImage picture(600, 600, QImage::Format_RGB32);
  ImageCanvas canvas(picture);
  canvas.Scale(0.0f, 0.0f, 1.0f, 1.0f);
  CAD_Lists.pic_width = CAD_Lists.ref_width = 600;
  CAD_Lists.pic_height = CAD_Lists.ref_height = 600;
  for (auto _ : state) {
    Make_CAD_Lists();
    Show_CAD(canvas);
  }
  state.counters["lines"] = CAD_Lists.lines.UBound();
  state.counters["texts"] = CAD_Lists.texts.UBound();
  state.counters["labels"] = CAD_Lists.labels.UBound();
  state.counters["boxes"] = services.boxes_shown;
  Empty_CAD_Lists();
}

void BM_CadPlanRebuildAndReplay(benchmark::State& state) { rebuild_and_replay(state, 0); }
void BM_CadPlanWithFlowLabels(benchmark::State& state) { rebuild_and_replay(state, 2); }

// The graphic plan of the capacity mine with its grid, marks and elevation
// labels.
void BM_GraphicPlanRebuildAndReplay(benchmark::State& state) {
  ensure_gui_application();
  bench::QuietServices services;
  load_capacity_plan();
  Network& net = the_network();
  net.Times_EW = net.Times_NS = 1.0f;
  net.Graph_Node_Info = 1;
  Set_Graphic_Frame();
  Set_Graphic_2DH();
  Graph_Dim = 2;
  Graph_Marks.on = 1;
  Graphic_Mark_Base(Graph_Marks.base);
  QImage picture(600, 600, QImage::Format_RGB32);
  ImageCanvas canvas(picture);
  canvas.Scale(0.0f, 0.0f, 1.0f, 1.0f);
  Graph_Lists.pic_width = Graph_Lists.ref_width = 600;
  Graph_Lists.pic_height = Graph_Lists.ref_height = 600;
  for (auto _ : state) {
    Draw_Graphic();
    Show_Graphic(canvas);
  }
  state.counters["lines"] = Graph_Lists.lines.UBound();
  state.counters["texts"] = Graph_Lists.texts.UBound();
  state.counters["labels"] = Graph_Lists.labels.UBound();
  state.counters["boxes"] = services.boxes_shown;
  Empty_Graph_Lists();
}

BENCHMARK(BM_CadPlanRebuildAndReplay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadPlanWithFlowLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphicPlanRebuildAndReplay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvak
