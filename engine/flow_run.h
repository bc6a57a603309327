// Working state of one flow run, shared by the phases of the solver:
// the per-run constants and data checks (flow_solver_prepare.cpp), the main-fan
// update (flow_main_fans.cpp), the iteration (flow_solver.cpp) and Newton's
// continuation after it (flow_newton.cpp). Internal to the engine; Solve_Flow
// (engine/flow_solver.h) is the only entry.
//
// Everything is sized once per run. The hot loops index the junction tables
// raw, as node x 6 + slot, after the data checks have confirmed every count and
// node number lies inside the tables.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/analysis_display.h"
#include "engine/envelope_matrix.h"
#include "engine/envelope_order.h"
#include "engine/fan_law.h"
#include "model/network/network.h"

namespace zorvak::flow {

// Index of junction slot (n, k) in a JunctionTable's data().
inline constexpr Index slot_stride = capacity::junction_slots + 1;
inline Index slot_index(Index n, Index k) { return n * slot_stride + k; }

struct FlowWork {
  // The envelope is factored in the order of engine/envelope_order.h: node n
  // is row row_of[n] of the profile and the store (Diag_Copy, Node_Rhs,
  // Press_Correction by row); positions are those of the rows.
  EnvelopeOrder order = EnvelopeOrder::Smaller;
  EnvelopeProfile profile;
  EnvelopeStore store;
  std::vector<std::int32_t> row_of;

  JunctionTable<float> Junc_NV;        // natural ventilation of the slot, plus an assist fan's head
  JunctionTable<float> Junc_Source;    // pressure source of the flow law: Junc_NV, plus a main fan's pressure
  JunctionTable<float> Junc_Resist;    // working resistance
  JunctionTable<float> Junc_Conduct;   // flow / |pressure difference|: the slot's matrix coefficient
  JunctionTable<float> density;        // slot densities, written to Airway_Density once the data passed
  JunctionTable<Index> pair_position;  // position of the entry of the slot's pair of nodes
  // pair_position for a slot toward m < n, else -1: the one slot of each
  // airway that writes its entry, the slot at the node numbered higher by the
  // user, whatever the order of the rows
  JunctionTable<Index> matrix_position;

  NodeTable<float> Node_Imbalance;                // flows leaving the node (m3/s), 0 where excluded
  MainFanTable<float> Fan_Flow_Now;               // operating flow of each main fan (m3/s)
  MainFanTable<std::int16_t> fan_suction_slot;    // slot of the suction node toward the discharge node
  MainFanTable<std::int16_t> fan_discharge_slot;  // and back; 0 for a surface fan
  AssistFanTable<std::int16_t> afan_suction_slot;
  AssistFanTable<std::int16_t> afan_discharge_slot;
  std::vector<MainFanLaw> fan_law;  // each main fan's law (engine/fan_law.h), by fan; element 0 unused
};

// The first slot of node `from` whose airway leads to `to`, 0 when none does.
std::int16_t slot_toward(const Network& net, std::int16_t from, std::int16_t to);

// Checks that the solver can run on `net` and computes the per-run constants
// into `work` without writing to the network: raises RuntimeError for data it
// cannot run (see Solve_Flow).
void check_and_prepare(const Network& net, FlowWork& work);

// Writes the per-run constants that belong to the network (Airway_Density).
void commit_densities(Network& net, const FlowWork& work);

// The main-fan update at the start of iteration `pass` + 1 of the run: the
// operating flow and damped pressure of every main fan, the suction pressures,
// the sources of underground fans' airways and, with one fan, the rescale of
// every other node.
void Update_Main_Fans(Network& net, FlowWork& work, int pass);

// The bounds within which the iteration reads fan f's curve, to damp its
// steps: its operating flow held between q_min (a tenth of the limit flow)
// and q_lim (the limit flow MFan_Limit_Flow, m3/s), the head read there at
// least h_min (15 % of the shut-off head N^2 a0, mmAq).
struct CurveBounds {
  float q_min = 0.0f, q_lim = 0.0f, h_min = 0.0f;
};
CurveBounds curve_bounds(const Network& net, std::int16_t f);

// True when a bound holds main fan f away from its law (engine/fan_law.h) in
// the present flows: the head the iteration reads for it at the flow it
// delivers (its curve at that flow held within the bounds, at least h_min)
// differs from its law's head there by more than a flow change of
// `tolerance` (m3/min) would make along the law. A fan the iteration leaves
// so has come to rest on a bound, not on its law.
bool held_by_bound(const Network& net, const FlowWork& work, std::int16_t f, float tolerance);

// True when main fan f does not apply its law's head at the flow it
// delivers in the present flows, or delivers no air. The stop test balances
// the nodes and leaves a fan's suction node out: a fan at the end of a single
// airway, or behind intakes whose flows happen to balance, passes it with any
// pressure, and elsewhere a fan's pressure, which moves a half to a quarter
// of the way to its curve each iteration, still lags its law by a few
// hundredths of a percent of its flow when the nodes balance. The fan's
// pressure must therefore be within what a flow change of the tolerance
// (m3/min), or of fan_lag_share of the fan's flow where that is more, makes
// along the steeper of its law and the mine's parabola through its point
// (the pressure over the flow squared).
inline constexpr double fan_lag_share = 0.002;
bool off_its_law(const Network& net, const FlowWork& work, std::int16_t f, float tolerance);

// Raises unless every main fan's suction node receives air from the network
// through its airways other than the fan's own.
void check_fans_receive_air(const Network& net);

// Raises unless the flows (Airway_Flow) at the suction node of every main fan
// whose discharge node is another balance to within `tolerance` (m3/min).
void check_suction_balance(const Network& net, float tolerance);

// sign(dP) x q, the sign of 0 being 0; a dP that is not a number gives a flow
// that is not one (q is then not a number either), so that no failure hides
// behind a flow of 0.
inline float signed_flow(double dP, float q) { return dP > 0.0 ? q : (dP < 0.0 ? -q : (dP == 0.0 ? 0.0f : q)); }

}  // namespace zorvak::flow
