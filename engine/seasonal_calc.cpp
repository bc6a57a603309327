#include "engine/seasonal_calc.h"

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "engine/airway_climate.h"
#include "engine/annual_calc.h"
#include "engine/calculation_refusals.h"
#include "engine/fan_law.h"
#include "engine/flow_progress.h"
#include "engine/flow_solver.h"
#include "engine/result_panels.h"
#include "engine/seasonal_solver.h"
#include "messages/calc_file_messages.h"
#include "platform/core/error.h"
#include "platform/core/services.h"

namespace zorvak {

namespace {

constexpr std::int16_t is_true = -1;

}  // namespace

void Calc_Seasonal(Network& net, AnalysisDisplay& display) {
  // The network as it was before the month: the solvers write as they go, so
  // a month that fails is undone whole, and the annual results stay valid.
  std::unique_ptr<Network> before;
  const auto undo_month = [&] {
    if (before) net = *before;
  };
  try {
    if (refuse_calculation(net)) return;
    if (net.Annual_Done == 0) {
      Msg_Seasonal_Needs_Annual();
      return;
    }
    Show_Seasonal_Result(net, display);
    std::int16_t answer = answer::No;
    Msg_Replace_Annual(answer);
    if (answer != answer::Yes) return;

    std::optional<HourglassPointer> hourglass(std::in_place);
    before = net.clone();
    const KindFactorTable Kind_Factor = Standard_Kind_Factor();
    std::int16_t abort = 0;
    Solve_Seasonal_Temp(net, display, net.Month_Index, Kind_Factor, abort);
    if (abort == 1) {
      undo_month();
      return;
    }

    answer = answer::No;
    Msg_Temp_Complete(answer);
    if (answer != answer::Yes) {
      hourglass.reset();
      display.set_enabled("mnuAnalysisComGraph", true);
      return;
    }

    // The flows are valid again only once the run has converged.
    net.Result_Exist = 0;
    std::int16_t status = 0;
    const float tolerance = run_tolerance(net);
    Solve_Flow(net, display, tolerance, status);
    hourglass.reset();
    if (status != 1) {
      undo_month();
      return;
    }
    const std::vector<FanOutsidePoints> outside = fans_outside_their_points(net, tolerance);
    Show_Fan_Operating_Points(net, display);
    net.Result_Exist = is_true;

    annual_temp_range(net);
    Msg_Fan_Outside_Points(outside);
    Msg_Calc_Complete(net);
    display.set_tag("Seasonal-Flow");
    display.set_enabled("mnuAnalysisComGraph", true);
  } catch (const RuntimeError&) {
    // The hourglass, when it was set, has already given way to the default
    // pointer.
    undo_month();
    Msg_Calc_Error(" Seasonal Temp. Var.");
  } catch (const std::bad_alloc&) {
    undo_month();
    Msg_Calc_Error(" Seasonal Temp. Var.");
  }
}

}  // namespace zorvak
