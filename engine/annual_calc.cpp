#include "engine/annual_calc.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/airway_climate.h"
#include "engine/annual_solver.h"
#include "engine/calculation_refusals.h"
#include "engine/fan_law.h"
#include "engine/flow_progress.h"
#include "engine/flow_solver.h"
#include "engine/result_panels.h"
#include "messages/calc_file_messages.h"
#include "model/derived_data.h"
#include "platform/core/error.h"
#include "platform/core/services.h"

namespace zorvak {

namespace {

constexpr std::int16_t is_true = -1;

// The damping of the turns.
constexpr float barely_falling = 0.9f;  // a change above this share of the last one has hardly fallen
constexpr float least_weight = 0.05f;   // the new temperatures' weight is never damped below this
constexpr int falls_to_recover = 5;     // turns in a row whose change fell before the weight doubles again
constexpr int turn_window = 20;         // turns over which a long run must keep settling
constexpr float window_gain = 0.9f;     // by this share of the smallest change of the window before

// Half the weight of the new temperatures, but no less than least_weight.
Relaxation damped(const Relaxation& relaxation) {
  if (relaxation.new_weight * 0.5f < least_weight) return {least_weight, 1.0f - least_weight};
  return relaxation.halved();
}

// Twice the weight of the new temperatures, but no more than the undamped one.
Relaxation recovered(const Relaxation& relaxation) {
  const Relaxation undamped;
  if (relaxation.new_weight * 2.0f >= undamped.new_weight) return undamped;
  return {relaxation.new_weight * 2.0f, 1.0f - relaxation.new_weight * 2.0f};
}

// How each node's temperature moved in a turn: the direction of the turn.
class NodeMoves {
 public:
  explicit NodeMoves(const Network& net)
      : net_(net), start_(static_cast<std::size_t>(net.NNode) + 1), move_(start_.size()), last_(start_.size()) {}

  // Before a turn: the temperatures it starts from.
  void start() {
    for (Index n = 1; n <= net_.NNode; ++n) start_[static_cast<std::size_t>(n)] = net_.Node_Temp_Annual(n);
  }

  // After the turn's temperature pass: whether the nodes moved against the
  // way they moved in the turn before, as temperatures that overshoot their
  // settled state do from turn to turn.
  bool turned_back() {
    last_.swap(move_);
    double along = 0.0;
    for (Index n = 1; n <= net_.NNode; ++n) {
      const auto i = static_cast<std::size_t>(n);
      move_[i] = net_.Node_Temp_Annual(n) - start_[i];
      along += static_cast<double>(move_[i]) * last_[i];
    }
    return along < 0.0;
  }

 private:
  const Network& net_;
  std::vector<float> start_, move_, last_;
};

// How the turns of a run ended.
enum class TurnsEnd {
  Settled,   // the largest change at most the threshold, the last flow run converged
  Reported,  // a solver failed and has shown its message
  Limit,     // the turns stopped without settling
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

// The direction of every airway's flow from turn to turn: an airway turns
// round when its flow changes sign.
class FlowDirections {
 public:
  explicit FlowDirections(const Network& net) : net_(net) { record(0); }

  // Records the flows of turn `turn`; returns whether an airway turned round.
  bool record(int turn) {
    bool turned = false;
    for (Index n = 1; n <= net_.NNode; ++n)
      for (Index k = 1; k <= net_.Node_NJunc(n); ++k) {
        if (net_.Junc_Node(n, k) < n) continue;  // each airway once, from its lower node
        const float q = net_.Airway_Flow(n, k);
        const std::int8_t sign = q > 0.0f ? 1 : q < 0.0f ? -1 : 0;
        std::int8_t& before = sign_(n, k);
        if (turn > 0 && sign * before < 0) {
          turned_at_(n, k) = turn;
          turned = true;
        }
        before = sign;
      }
    return turned;
  }

  // The airways that turned round after turn `since`, each by its two nodes,
  // the lower number first.
  std::vector<std::pair<std::int16_t, std::int16_t>> turned_after(int since) const {
    if (since < 0) since = 0;  // 0: never turned
    std::vector<std::pair<std::int16_t, std::int16_t>> airways;
    for (Index n = 1; n <= net_.NNode; ++n)
      for (Index k = 1; k <= net_.Node_NJunc(n); ++k)
        if (net_.Junc_Node(n, k) > n && turned_at_(n, k) > since)
          airways.emplace_back(static_cast<std::int16_t>(n), net_.Junc_Node(n, k));
    return airways;
  }

 private:
  const Network& net_;
  JunctionTable<std::int8_t> sign_{};
  JunctionTable<int> turned_at_{};
};

// What the turns of a run saw last.
struct Turns {
  int made = 0;
  float change = 0.0f;          // the largest change of a node or an airway in the last turn
  std::int16_t moved_most = 0;  // the node that moved most
  std::pair<std::int16_t, std::int16_t> airway_moved_most{};   // the airway, where one moved more than any node
  std::vector<std::pair<std::int16_t, std::int16_t>> turning;  // airways that turned round lately
};

TurnsEnd run_turns(Network& net, AnalysisDisplay& display, const KindFactorTable& Kind_Factor, float tolerance,
                   int turn_limit, Turns& turns) {
  const int soft_limit = turn_limit < annual_turn_limit ? turn_limit : annual_turn_limit;
  std::int16_t abort = 0;
  // A flow that does not converge would otherwise show its box every turn.
  IterationLimitBox limit_box = IterationLimitBox::Show;
  auto directions = std::make_unique<FlowDirections>(net);
  NodeMoves moves(net);
  Relaxation relaxation;
  float previous = 0.0f;
  int falls = 0;                              // turns in a row whose change fell
  float best_now = 0.0f, best_before = 0.0f;  // the smallest change of this window of turns and of the one before
  for (int turn = 1;; ++turn) {
    AnnualCall call;
    call.relaxation = relaxation;
    float dTmax = 0.0f;
    moves.start();
    Solve_Annual_Temp(net, display, dTmax, Kind_Factor, abort, call);
    if (abort == 1) return TurnsEnd::Reported;
    const bool turned_back = moves.turned_back();
    // The airways carry the temperatures to the flow run: the turns have not
    // settled while they still move.
    const float change = call.airway_change > dTmax ? call.airway_change : dTmax;
    display.set_percent(1, annual_percent(annual_settled_change, change));

    std::int16_t status = 0;
    const FlowEnd end = Solve_Flow(net, display, tolerance, status, limit_box);
    if (end == FlowEnd::Divergence || end == FlowEnd::Failure) return TurnsEnd::Reported;
    if (end == FlowEnd::IterationLimit) limit_box = IterationLimitBox::Silent;
    const bool turned = directions->record(turn);
    turns.made = turn;
    turns.change = change;
    turns.moved_most = call.moved_most;
    turns.airway_moved_most =
        call.airway_change > dTmax ? call.airway_moved_most : std::pair<std::int16_t, std::int16_t>{};
    // A run that only reached its iteration limit goes on in the next turn
    // from the pressures it reached.
    if (end == FlowEnd::Converged && !(change > annual_settled_change)) return TurnsEnd::Settled;

    // Temperatures and flows that drive each other round instead of settling
    // (the temperatures turned back, or flows turned round, while the change
    // hardly fell): the flow runs are given half as much of the new
    // temperatures from now on. Temperatures that move on one way, even
    // while the change grows, are on their way to another state: damping
    // would only slow them. Once the change has fallen for a few turns in a
    // row, the weight doubles again toward the undamped one.
    if (turn > 1 && (turned_back || turned) && change > barely_falling * previous) {
      relaxation = damped(relaxation);
      falls = 0;
    } else if (turn > 1 && change < previous) {
      if (++falls >= falls_to_recover) {
        relaxation = recovered(relaxation);
        falls = 0;
      }
    } else {
      falls = 0;
    }
    previous = change;

    if ((turn - 1) % turn_window == 0) {
      best_before = best_now;
      best_now = change;
    } else if (change < best_now) {
      best_now = change;
    }
    if (turn >= turn_limit) break;
    // Past the turns every run is given, the run goes on while each window of
    // turns settles a tenth further than the one before and its last flow
    // run converged.
    if (turn >= soft_limit && turn % turn_window == 0 &&
        !(end == FlowEnd::Converged && turn > turn_window && best_now <= window_gain * best_before))
      break;
  }
  turns.turning = directions->turned_after(turns.made - turn_window);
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

void Calc_Annual(Network& net, AnalysisDisplay& display) { Calc_Annual_Within(net, display, annual_turn_ceiling); }

void Calc_Annual_Within(Network& net, AnalysisDisplay& display, int turn_limit) {
  try {
    if (refuse_calculation(net)) return;
    Show_Annual_Result(net, display);
    display.set_percent(0, 0);
    const float tolerance = run_tolerance(net);

    TurnsEnd end = TurnsEnd::Reported;
    Turns turns;
    std::unique_ptr<Network> before;
    {
      HourglassPointer hourglass;
      const KindFactorTable Kind_Factor = Standard_Kind_Factor();
      check_support_kinds(net);
      before = net.clone();
      net.Wet_Model = wet_model_of_tag(net.Wet_Method_Tag, net.Wet_Model);
      net.Annual_Done = 0;
      net.Result_Exist = 0;
      end = run_turns(net, display, Kind_Factor, tolerance, turn_limit, turns);
    }

    if (end == TurnsEnd::Reported) return;
    if (end == TurnsEnd::Limit) {
      // Nothing of a run that did not settle stays: the results of before
      // it, and the fan lines of the panel with them.
      net = *before;
      if (net.Result_Exist != 0) Show_Fan_Operating_Points(net, display);
      Msg_Annual_Not_Settled(static_cast<std::int16_t>(turns.made), turns.turning, turns.moved_most,
                             turns.airway_moved_most, turns.change);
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
