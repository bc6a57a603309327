// The per-run constants of the flow solver and the checks of the data it runs
// on. Nothing here writes to the network except commit_densities: a run the
// data do not allow ends before it has changed anything.
#include <cmath>
#include <string>

#include "engine/flow_run.h"
#include "platform/core/numeric.h"

namespace zorvak::flow {

namespace {

[[noreturn]] void refuse(const std::string& why) { raise(ErrorCode::CalculationError, why); }

bool is_node(const Network& net, Index n) { return n >= 1 && n <= net.NNode; }

void check_node(const Network& net, Index n) {
  if (!is_node(net, n)) raise(ErrorCode::SubscriptOutOfRange);
}

// Counts and node numbers that the raw loops rely on.
void check_tables(const Network& net) {
  NodeTable<std::int16_t>::check_range(1, net.NNode);
  for (Index n = 1; n <= net.NNode; ++n) {
    const std::int16_t slots = net.Node_NJunc(n);
    if (slots < 0 || slots > capacity::junction_slots) raise(ErrorCode::SubscriptOutOfRange);
    for (Index k = 1; k <= slots; ++k) check_node(net, net.Junc_Node(n, k));
  }
  IntakeTable<std::int16_t>::check_range(1, net.NIntake);
  MainFanTable<std::int16_t>::check_range(1, net.NMain_Fan);
  AssistFanTable<std::int16_t>::check_range(1, net.NAssist_Fan);
}

bool is_intake(const Network& net, Index n) {
  for (Index j = 1; j <= net.NIntake; ++j)
    if (net.Intake_Node(j) == n) return true;
  return false;
}

void check_intakes(const Network& net) {
  if (net.NIntake < 1) refuse("no intake");
  for (Index j = 1; j <= net.NIntake; ++j) check_node(net, net.Intake_Node(j));
}

void check_main_fans(const Network& net, FlowWork& work) {
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
    const std::int16_t s = net.MFan_Suction(f);
    const std::int16_t d = net.MFan_Discharge(f);
    check_node(net, s);
    check_node(net, d);
    const std::string fan = "main fan " + std::to_string(f);
    if (is_intake(net, s)) refuse(fan + ": its suction node is an intake");
    if (!(net.MFan_Limit_Flow(f) > 0.0f)) refuse(fan + ": limit flow of 0 or less");
    if (net.MFan_Rev_Ratio(f) == 0.0f) refuse(fan + ": revolution ratio 0");
    work.fan_suction_slot(f) = 0;
    work.fan_discharge_slot(f) = 0;
    if (s != d) {
      work.fan_suction_slot(f) = slot_toward(net, s, d);
      work.fan_discharge_slot(f) = slot_toward(net, d, s);
      if (work.fan_suction_slot(f) == 0 || work.fan_discharge_slot(f) == 0)
        refuse(fan + ": no airway joins its suction and discharge nodes");
    }
  }
}

void check_assist_fans(const Network& net, FlowWork& work) {
  for (std::int16_t a = 1; a <= net.NAssist_Fan; ++a) {
    const std::int16_t s = net.AFan_Suction(a);
    const std::int16_t d = net.AFan_Discharge(a);
    check_node(net, s);
    check_node(net, d);
    const std::string fan = "assist fan " + std::to_string(a);
    work.afan_suction_slot(a) = slot_toward(net, s, d);
    work.afan_discharge_slot(a) = slot_toward(net, d, s);
    if (s == d || work.afan_suction_slot(a) == 0 || work.afan_discharge_slot(a) == 0)
      refuse(fan + ": no airway joins its nodes");
    if (net.AFan_Flow(a) == 0.0f) refuse(fan + ": flow 0");
  }
}

// Densities, natural ventilation and working resistances of every slot. The
// reference is the intake air at the first intake, at the airway's own mean
// elevation (floored to whole metres) so that the atmosphere itself adds
// nothing; both densities are 32-bit, so equal temperatures give exactly no
// natural ventilation.
void slot_constants(const Network& net, FlowWork& work) {
  const double t_in = net.Node_Temp(net.Intake_Node(1));
  for (Index n = 1; n <= net.NNode; ++n) {
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      const Index m = net.Junc_Node(n, k);
      const int dz = net.Node_Elev(m) - net.Node_Elev(n);
      const auto zb = static_cast<std::int16_t>(std::floor((net.Node_Elev(m) + net.Node_Elev(n)) * 0.5));
      const float f = static_cast<float>(std::exp(-zb / 8620.0));
      const float rho_in = static_cast<float>(1.293 / (0.00366 * t_in + 1.0) * f);
      const float rho = static_cast<float>(1.293 / (0.00366 * net.Airway_Temp(n, k) + 1.0) * f);
      work.density(n, k) = rho;
      work.Junc_NV(n, k) = static_cast<float>((static_cast<double>(rho_in) - rho) * dz);
      work.Junc_Source(n, k) = work.Junc_NV(n, k);
      const std::int16_t closed = to_int16(10 * net.Airway_Stop(n, k));
      work.Junc_Resist(n, k) = static_cast<float>(0.001 * net.Airway_Resist(n, k) + closed);
    }
  }
}

// An assist fan pushing from s toward d adds its head h as a source and h / q^2
// to the resistance, so that it adds h (1 - Q|Q| / q^2) to its airway at flow Q.
void assist_fan_terms(const Network& net, FlowWork& work) {
  for (std::int16_t a = 1; a <= net.NAssist_Fan; ++a) {
    const std::int16_t s = net.AFan_Suction(a);
    const std::int16_t d = net.AFan_Discharge(a);
    const std::int16_t ks = work.afan_suction_slot(a);
    const std::int16_t kd = work.afan_discharge_slot(a);
    const float h = net.AFan_Head(a);
    const float q = static_cast<float>(net.AFan_Flow(a) / 60.0);
    const double r = h / (static_cast<double>(q) * q);
    work.Junc_NV(s, ks) = static_cast<float>(work.Junc_NV(s, ks) + static_cast<double>(h));
    work.Junc_NV(d, kd) = static_cast<float>(work.Junc_NV(d, kd) - static_cast<double>(h));
    work.Junc_Resist(s, ks) = static_cast<float>(work.Junc_Resist(s, ks) + r);
    work.Junc_Resist(d, kd) = work.Junc_Resist(s, ks);
    work.Junc_Source(s, ks) = work.Junc_NV(s, ks);
    work.Junc_Source(d, kd) = work.Junc_NV(d, kd);
  }
}

// Every slot needs a positive finite working resistance: the flow law divides
// by it.
void check_resistances(const Network& net, const FlowWork& work) {
  for (Index n = 1; n <= net.NNode; ++n) {
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      const float r = work.Junc_Resist(n, k);
      if (!(r > 0.0f) || !std::isfinite(r))
        refuse("airway " + std::to_string(n) + "-" + std::to_string(net.Junc_Node(n, k)) + ": working resistance " +
               std::to_string(r));
    }
  }
}

void matrix_positions(const Network& net, FlowWork& work) {
  for (Index n = 1; n <= net.NNode; ++n) {
    const Index row = work.row_of[static_cast<std::size_t>(n)];
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      const Index m = net.Junc_Node(n, k);
      const Index column = work.row_of[static_cast<std::size_t>(m)];
      work.pair_position(n, k) = row > column ? work.profile.position(row, column) : work.profile.position(column, row);
      work.matrix_position(n, k) = m < n ? work.pair_position(n, k) : -1;
    }
  }
}

}  // namespace

std::int16_t slot_toward(const Network& net, std::int16_t from, std::int16_t to) {
  for (std::int16_t k = 1; k <= net.Node_NJunc(from); ++k)
    if (net.Junc_Node(from, k) == to) return k;
  return 0;
}

void check_and_prepare(const Network& net, FlowWork& work) {
  check_tables(net);
  check_intakes(net);
  check_main_fans(net, work);
  work.fan_law.assign(1, MainFanLaw());
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) work.fan_law.emplace_back(net, f);
  check_assist_fans(net, work);
  slot_constants(net, work);
  assist_fan_terms(net, work);
  check_resistances(net, work);
  choose_envelope_order(net, work.order, work.profile, work.row_of);
  matrix_positions(net, work);
}

void commit_densities(Network& net, const FlowWork& work) {
  for (Index n = 1; n <= net.NNode; ++n)
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) net.Airway_Density(n, k) = work.density(n, k);
}

}  // namespace zorvak::flow
