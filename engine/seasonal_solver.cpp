#include "engine/seasonal_solver.h"

#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "engine/formulas/calc_value.h"
#include "engine/formulas/moist_air.h"
#include "engine/node_passes.h"
#include "messages/calc_file_messages.h"
#include "model/conversions/number_format.h"
#include "model/derived_data.h"
#include "platform/core/error.h"

namespace zorvak {

namespace {

using node_state::computed;
using node_state::waiting;

constexpr double pi = 3.1415927f;             // a 32-bit pi, as the wave's phase is reckoned throughout
constexpr double wave_frequency = 0.000717f;  // per hour: 2 pi / 8760 h, the annual wave
constexpr double air_specific_heat = 0.24f;   // kcal/kg deg C
constexpr double no_area_velocity = 5.0f;     // m/s, an airway without area
constexpr double curve_spacing = 500.0;       // m between the curves' target distances
constexpr double curve_step = 0.2;            // months between the points of a curve
constexpr float flow_seed = 0.00001f;         // seeds of the inflow and flow sums
constexpr double biot_low = 0.0001f;
constexpr double biot_high = 10000.0f;

// The deviation of the annual wave, of amplitude half of Temp_Diff, at phase
// theta after damping D1 and lag D2 over the thermal parameter Phi.
double wave_deviation(float Temp_Diff, const SeasonalWave& wave, float Phi, double theta) {
  return 0.5 * Temp_Diff * std::exp(-static_cast<double>(wave.D1) * Phi) *
         std::sin(theta - static_cast<double>(wave.D2) * Phi);
}

// The working data of one call, indexed by node 0..capacity.
struct SeasonalWork {
  NodeTable<float> Phi;           // accumulated thermal parameter of the air arriving at the node
  NodeTable<float> inflow;        // 0.00001 + the absolute flows entering the node (m3/s)
  NodeTable<std::int16_t> state;  // waiting, computed or provisional
  // An airway's densities as the call found them: its Airway_Density, and
  // that of its temperature at its upstream node's elevation, which the call
  // writes to Airway_Density. Taken when the airway is first computed, so that
  // computing it again in a sweep gives the same airway for the same air.
  JunctionTable<float> density_before;
  JunctionTable<float> density_after;
  JunctionTable<bool> densities_taken;
};

class SeasonalRun final : public NodePassSteps {
 public:
  SeasonalRun(Network& net, AnalysisDisplay& display, std::int16_t month, const KindFactorTable& factors,
              SeasonalWork& work, std::int16_t pass_limit)
      : net_(net), display_(display), month_(month), factors_(factors), w_(work), pass_limit_(pass_limit) {}

  // Runs the call; false when the passes exceeded the limit.
  bool run() {
    initialise();
    if (!Run_Node_Passes(net_, w_.inflow, w_.state, pass_limit_, provisional_settle_change, pass_, *this)) return false;
    Run_Intake_Outflows(net_, *this);
    // The month's dry bulbs beside the humidities the annual calculation left.
    set_node_wet_bulbs(net_);
    net_.Annual_Mode = 0;
    net_.Season_Mode = 1;
    return true;
  }

  std::int16_t pass_count() const { return pass_; }

  void pass_ended(int waiting_count) override {
    show(9, format_number(static_cast<std::int16_t>(waiting_count), " ##0"));
    if (net_.NNode == 0) raise(ErrorCode::CalculationError, "no nodes for the progress share");
    const double share = static_cast<double>(net_.NNode - waiting_count) / net_.NNode;
    display_.set_percent(1, static_cast<std::int16_t>(std::floor(share * 100.0)));
    seconds_.pass_ended();
  }

  // Computes node n from its inflows.
  ComputedNode compute_node(Index n, float thr, std::int16_t episode) override {
    show(11, format_number(static_cast<std::int16_t>(n), " ##0"));
    const float before = net_.Node_Temp(n);
    const Inflows in = step_inflows(n, thr, episode);

    // A node whose inflows were all left out, or that has none, keeps its
    // annual mean at 0 m from the intakes.
    net_.Node_TLeng(n) = calc_single(in.length / in.G);
    w_.Phi(n) = calc_single(in.Phi / in.G);
    net_.Node_Temp(n) = calc_single(net_.Node_Temp_Annual(n) + in.amplitude / in.G);

    show(8, format_number(seconds_.elapsed(), "##0.0"));
    show(12, format_number(net_.Node_TLeng(n), " #####0"));
    show(13, format_number(net_.Node_Temp(n), " ##0.0#"));
    show(14, format_number(calc_single(100.0 * net_.Node_Hum(n)), " ##0.0#"));
    return {in.cut, std::fabs(net_.Node_Temp(n) - before)};
  }

  void compute_inflows(Index n) override { step_inflows(n, 0.0f, 0); }

 private:
  // What a node's inflows bring it, flow-weighted.
  struct Inflows {
    bool cut = false;  // an inflow from a waiting node was left out
    double G = flow_seed;
    double length = 0.0, Phi = 0.0, amplitude = 0.0;
  };

  // Computes every inflowing airway of node n, leaving out (and listing) the
  // small inflows from waiting nodes that the threshold allows.
  Inflows step_inflows(Index n, float thr, std::int16_t episode) {
    const auto node = static_cast<std::int16_t>(n);
    Inflows in;
    const float q_cut = calc_single(static_cast<double>(thr) * w_.inflow(n));
    for (Index k = 1; k <= net_.Node_NJunc(n); ++k) {
      const float q = net_.Airway_Flow(n, k);
      if (!(q < 0.0f)) continue;
      const Index m = net_.Junc_Node(n, k);
      if (w_.state(m) == waiting && !(q < q_cut)) {
        // A small inflow from a node not yet computed: left out for now.
        in.cut = true;
        show(11, format_number(node, " ##0"));
        log_ += right_justified3(episode);
        log_ += "   ";
        log_ += right_justified3(node);
        log_ += "    ";
        log_ += format_number(std::fabs(thr), "0.0#");
        log_ += '\r';
        show(7, log_);
        continue;
      }
      const float rho = densities(n, k).first;
      const double G = calc_single(std::fabs(static_cast<double>(q)) * rho / rho_in_);
      in.G += G;
      const Junction j = airway(n, k, G);
      in.length += G * (j.L + net_.Node_TLeng(m));
      in.Phi += G * j.Phi_through;
      in.amplitude += G * j.end_deviation;
    }
    return in;
  }

  // What one inflowing airway adds to its downstream node.
  struct Junction {
    float L = 0.0f;              // length (m)
    double Phi_through = 0.0;    // Phi of the air at the outlet, with the density before the update
    double end_deviation = 0.0;  // the month's deviation at the outlet
  };

  void show(int index, const std::string& text) { display_.show_caption(LabelArray::lblDisp, index, text); }

  void initialise() {
    show(7, "No Recirculate");
    net_.Season_Mode = 0;
    Init_Rock_Props(net_);
    seconds_.start();
    rho_in_ = Air_Density(net_.Intake_Temp, 0);
    log_.clear();
    next_curve_ = 1;
    net_.NTemp_Curve = 0;

    for (Index n = 1; n <= net_.NNode; ++n) {
      net_.Node_TLeng(n) = 0.0f;
      w_.Phi(n) = 0.0f;
      if (net_.Node_NJunc(n) > 0) {
        w_.state(n) = waiting;
        double inflow = flow_seed;
        for (Index k = 1; k <= net_.Node_NJunc(n); ++k) {
          const float q = net_.Airway_Flow(n, k);
          if (q < 0.0f) inflow += std::fabs(static_cast<double>(q));
        }
        w_.inflow(n) = calc_single(inflow);
      } else {
        w_.state(n) = computed;
        w_.inflow(n) = 0.0f;
      }
    }

    theta_ = Season_Phase(month_);
    const float Tm = Seasonal_Intake_Temp(net_.Intake_Temp, net_.Temp_Diff, month_);
    for (Index i = 1; i <= net_.NIntake; ++i) {
      const Index s = net_.Intake_Node(i);
      net_.Node_Temp(s) = Tm;
      net_.Node_TLeng(s) = 0.0f;
      w_.Phi(s) = 0.0f;
      w_.state(s) = computed;
    }
  }

  // The densities of the airway of slot (n, k), before and after the call
  // (SeasonalWork), taken when it is first computed.
  std::pair<float, float> densities(Index n, Index k) {
    if (!w_.densities_taken(n, k)) {
      const float rho = net_.Airway_Density(n, k);
      if (!(rho > 0.0f)) raise(ErrorCode::CalculationError, "airway without an air density");
      const float rho_new = Air_Density(net_.Airway_Temp(n, k), net_.Node_Elev(net_.Junc_Node(n, k)));
      if (!(rho_new > 0.0f)) raise(ErrorCode::CalculationError, "no air density below absolute zero");
      w_.density_before(n, k) = rho;
      w_.density_after(n, k) = rho_new;
      w_.densities_taken(n, k) = true;
    }
    return {w_.density_before(n, k), w_.density_after(n, k)};
  }

  // The airway of slot (n, k), carrying G m3/s of intake-density air into n
  // from m: its month's temperature, its density, its curve.
  Junction airway(Index n, Index k, double G) {
    const Index m = net_.Junc_Node(n, k);
    Junction j;
    j.L = net_.Airway_Length(n, k);
    const double L = j.L;
    const double A = net_.Airway_Area(n, k);
    const double lambda = net_.Rock_Conduct_Junc(n, k);
    const auto [rho_before, rho_after] = densities(n, k);
    const double rho = rho_before;
    const double Gh = calc_single(3600.0 * G);
    const double Phi_m = w_.Phi(m);
    j.Phi_through = calc_single(Phi_m + 2.0 * pi * lambda * L / (Gh * rho * air_specific_heat));

    const double R = calc_single(0.5 * std::sqrt(1.27 * A));
    const double v = A > 0.0 ? calc_single(G / A) : no_area_velocity;
    const double alpha = calc_single((5.4f + 3.6f * v) * factors_(net_.Airway_Kind(n, k)));
    double Bi = calc_single(R * alpha / lambda);
    if (Bi < biot_low) Bi = biot_low;
    if (Bi > biot_high) Bi = biot_high;

    const double rho_new = rho_after;
    net_.Airway_Density(n, k) = rho_after;
    const float Phi_mid = calc_single(Phi_m + 2.0 * pi * lambda * (0.5 * L) / (rho_new * air_specific_heat * Gh));
    const double d_mid = calc_single(0.5 * L + net_.Node_TLeng(m));
    const float X = calc_single(R * wave_frequency * R / net_.Rock_Diffus);
    const SeasonalWave wave = Seasonal_Wave_Fit(static_cast<float>(Bi), X);

    // The airway's age takes no part in the seasonal wave: Airway_Time is
    // left as it is.
    const float annual = net_.Airway_Temp_Annual(n, k);
    const float temp = calc_single(annual + wave_deviation(net_.Temp_Diff, wave, Phi_mid, theta_));
    net_.Airway_Temp(n, k) = temp;

    const float Phi_end = calc_single(Phi_m + 2.0 * pi * lambda * L / (rho_new * air_specific_heat * Gh));
    j.end_deviation = calc_single(wave_deviation(net_.Temp_Diff, wave, Phi_end, theta_));

    for (Index s = 1; s <= net_.Node_NJunc(m); ++s)
      if (net_.Junc_Node(m, s) == n) {
        net_.Airway_Temp(m, s) = temp;
        break;
      }

    record_curve(n, k, m, annual, wave, Phi_end, d_mid);
    return j;
  }

  // The curve of airway m -> n (slot k of n), when it is the first beyond the
  // next target distance from the intakes; an airway computed again in a
  // sweep renews the curve it has.
  void record_curve(Index n, Index k, Index m, float annual, const SeasonalWave& wave, float Phi_end, double d_mid) {
    std::int16_t c = 0;
    for (std::int16_t e = 1; e < next_curve_; ++e)
      if (curve_slot_[static_cast<std::size_t>(e)] == std::pair<Index, Index>{n, k}) c = e;
    if (c == 0) {
      if (next_curve_ > seasonal_curve_count) return;
      if (!(d_mid > (next_curve_ - 1) * curve_spacing)) return;
      c = next_curve_++;
      curve_slot_[static_cast<std::size_t>(c)] = {n, k};
      net_.Curve_Node1(c) = static_cast<std::int16_t>(n);
      net_.Curve_Node2(c) = static_cast<std::int16_t>(m);
      net_.NTemp_Curve = c;
    }
    for (Index p = 1; p <= seasonal_curve_points; ++p) {
      const double theta = Season_Phase(curve_step * static_cast<double>(p) + month_);
      net_.Curve_Temp(c, p) = calc_single(annual + wave_deviation(net_.Temp_Diff, wave, Phi_end, theta));
    }
  }

  Network& net_;
  AnalysisDisplay& display_;
  const std::int16_t month_;
  const KindFactorTable& factors_;
  SeasonalWork& w_;
  const std::int16_t pass_limit_;
  double theta_ = 0.0;
  float rho_in_ = 0.0f;
  PassSeconds seconds_;
  std::int16_t pass_ = 0;
  std::int16_t next_curve_ = 1;
  std::array<std::pair<Index, Index>, seasonal_curve_count + 1> curve_slot_{};  // node and slot of each curve
  std::string log_;
};

}  // namespace

double Season_Phase(double months) { return 2.0 * pi * ((months - static_cast<double>(4.05f)) / 12.0f + 1.0f); }

float Seasonal_Intake_Temp(float Intake_Temp, float Temp_Diff, double month) {
  return calc_single(Intake_Temp + 0.5f * Temp_Diff * std::sin(Season_Phase(month)));
}

SeasonalWave Seasonal_Wave_Fit(float Bi, float X) {
  double B = std::log(static_cast<double>(Bi)) / std::log(10.0);
  if (B < 0.000001f) B = 0.000001f;
  const double A1 = 0.571f + 0.515f * std::pow(B, 0.2416f);
  const double B1 = 0.167f + 0.118f * std::pow(B, 0.2115f);
  const double A2 = 0.122f + 0.388f * std::pow(B, 0.6476f);
  const double B2 = 0.111f + 0.247f * std::pow(B, 0.4255f);
  SeasonalWave wave;
  wave.D1 = calc_single(A1 * std::pow(static_cast<double>(X), B1));
  wave.D2 = calc_single(A2 * std::pow(static_cast<double>(X), B2));
  return wave;
}

std::int16_t Solve_Seasonal_Temp(Network& net, AnalysisDisplay& display, const std::int16_t& month,
                                 const KindFactorTable& factors, std::int16_t& abort, std::int16_t pass_limit) {
  std::int16_t passes = 0;
  try {
    auto work = std::make_unique<SeasonalWork>();
    SeasonalRun run(net, display, month, factors, *work, pass_limit);
    const bool done = run.run();
    passes = run.pass_count();
    if (!done) {
      net.Season_Mode = 0;
      abort = 1;
      Msg_Calc_Error("Seasonal Temp. Calc.Iteration#(> " + std::to_string(pass_limit) + ")");
    }
  } catch (const RuntimeError&) {
    net.Season_Mode = 0;
    abort = 1;
    Msg_Calc_Error("Seasonal Temp. Var.");
  } catch (const std::bad_alloc&) {
    net.Season_Mode = 0;
    abort = 1;
    Msg_Calc_Error("Seasonal Temp. Var.");
  }
  return passes;
}

}  // namespace zorvak
