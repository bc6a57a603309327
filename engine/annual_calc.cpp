#include "engine/annual_calc.h"

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "engine/airway_climate.h"
#include "engine/annual_solver.h"
#include "engine/fan_law.h"
#include "engine/flow_progress.h"
#include "engine/flow_solver.h"
#include "engine/result_panels.h"
#include "messages/calc_file_messages.h"
#include "model/derived_data.h"
#include "model/network_refusals.h"
#include "platform/core/error.h"
#include "platform/core/services.h"

namespace zorvak {

namespace {

constexpr std::int16_t is_true = -1;

// How the turns of a run ended.
enum class TurnsEnd {
  Settled,   // the largest change at most the threshold, the last flow run converged
  Reported,  // a solver failed and has shown its message
  Limit,     // the turn limit reached without settling
};

// Every support kind must index the factor table; checked before anything
// changes, so that bad data end the run at once instead of inside a pass.
void check_support_kinds(const Network& net) {
  for (Index n = 1; n <= net.NNode; ++n)
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      const std::int16_t kind = net.Airway_Kind(n, k);
      if (kind < 0 || kind > 7)
        raise(ErrorCode::CalculationError,
              "support kind " + std::to_string(kind) + " of an airway of node " + std::to_string(n));
    }
}

std::int16_t whole_int16(double value) {
  if (!(value >= -32768.0 && value <= 32767.0)) raise(ErrorCode::CalculationError, "temperature range");
  return static_cast<std::int16_t>(value);
}

TurnsEnd run_turns(Network& net, AnalysisDisplay& display, const KindFactorTable& Kind_Factor, float tolerance,
                   int turn_limit) {
  std::int16_t abort = 0;
  // A flow that does not converge would otherwise show its box every turn.
  IterationLimitBox limit_box = IterationLimitBox::Show;
  for (int turn = 1; turn <= turn_limit; ++turn) {
    float dTmax = 0.0f;
    Solve_Annual_Temp(net, display, dTmax, Kind_Factor, abort);
    if (abort == 1) return TurnsEnd::Reported;
    display.set_percent(1, annual_percent(annual_settled_change, dTmax));

    std::int16_t status = 0;
    const FlowEnd end = Solve_Flow(net, display, tolerance, status, limit_box);
    if (end == FlowEnd::Divergence || end == FlowEnd::Failure) return TurnsEnd::Reported;
    if (end == FlowEnd::IterationLimit) limit_box = IterationLimitBox::Silent;
    // A run that only reached its iteration limit goes on in the next turn
    // from the pressures it reached.
    if (end == FlowEnd::Converged && !(dTmax > annual_settled_change)) return TurnsEnd::Settled;
  }
  return TurnsEnd::Limit;
}

}  // namespace

float run_tolerance(const Network& net) {
  const float user = net.Flow_Tolerance;
  return user >= 0.001f && user <= 10.0f ? user : 0.1f;
}

std::int16_t annual_percent(float threshold, float dTmax) {
  // Written so that a change of 0, or one too small to divide by, shows 100.
  if (!(dTmax > threshold)) return 100;
  const double percent = std::floor(100.0 * std::sqrt(static_cast<double>(threshold) / dTmax));
  return static_cast<std::int16_t>(percent < 0.0 ? 0.0 : percent);
}

std::int16_t wet_model_of_tag(const std::string& tag, std::int16_t current) {
  if (tag == "evaporate") return 1;
  if (tag == "area") return 2;
  return current;
}

void annual_temp_range(Network& net) {
  float highest = -50.0f;
  float lowest = 100.0f;
  for (Index n = 1; n <= net.NNode; ++n)
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      const float t = net.Airway_Temp(n, k);
      if (t > highest) highest = t;
      if (t < lowest) lowest = t;
    }
  const std::int16_t temp_max = whole_int16(std::trunc(static_cast<double>(highest)));
  const std::int16_t temp_min = whole_int16(std::floor(static_cast<double>(lowest) - 1.0));
  net.Temp_Max = temp_max;
  net.Temp_Min = temp_min;
}

void Calc_Annual(Network& net, AnalysisDisplay& display) { Calc_Annual_Within(net, display, annual_turn_limit); }

void Calc_Annual_Within(Network& net, AnalysisDisplay& display, int turn_limit) {
  try {
    if (refuse_unsolvable_network(net)) return;
    Show_Annual_Result(net, display);
    display.set_percent(0, 0);
    const float tolerance = run_tolerance(net);

    TurnsEnd end = TurnsEnd::Reported;
    {
      HourglassPointer hourglass;
      const KindFactorTable Kind_Factor = Standard_Kind_Factor();
      check_support_kinds(net);
      net.Wet_Model = wet_model_of_tag(net.Wet_Method_Tag, net.Wet_Model);
      net.Annual_Done = 0;
      net.Result_Exist = 0;
      end = run_turns(net, display, Kind_Factor, tolerance, turn_limit);
    }

    if (end == TurnsEnd::Reported) return;
    if (end == TurnsEnd::Limit) {
      Msg_Calc_Error("Annual Temp. and Flow Iteration#(> " + std::to_string(turn_limit) + ")");
      return;
    }
    // The wet bulbs of the settled air: the passes leave each node the wet
    // bulb of its air before the relaxation moved its dry bulb.
    set_node_wet_bulbs(net);
    annual_temp_range(net);
    const std::vector<FanOutsidePoints> outside = fans_outside_their_points(net, tolerance);
    Show_Fan_Operating_Points(net, display);
    net.Annual_Done = is_true;
    net.Result_Exist = is_true;
    Msg_Fan_Outside_Points(outside);
    Msg_Save_Annual();
    display.set_tag("Annual-Flow");
    display.set_enabled("mnuAnalysisComMonthly", true);
  } catch (const RuntimeError&) {
    // The hourglass has already given way to the default pointer.
    Msg_Calc_Error("Annual Temp");
  } catch (const std::bad_alloc&) {
    Msg_Calc_Error("Annual Temp");
  }
}

}  // namespace zorvak
