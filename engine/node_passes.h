// The order in which the climate calculations compute the nodes: passes over
// the nodes in number order until every node is computed, breaking
// recirculations by leaving minor inflows out for a while, then computing
// again what was computed from air left out until it no longer moves.
//
// Both temperature calculations follow the air from the intakes: a node can
// be computed once every node it receives air from is computed. Nodes are
// visited in number order, pass after pass, and a node computed in a pass
// already serves the nodes after it in the same pass. A recirculating group,
// in which every node waits for another, is broken after a pass that made no
// progress (a stall): an inflow smaller than 1 percent of its node's inflow is
// then tolerated ("minor") whatever the state of its upstream node, 2 percent
// after a further stall, and so on. A node computed with an inflow left out
// is provisional, and so is every node computed from the air of a
// provisional node: their air is not yet the model's.
//
// Once every node is computed, the provisional nodes are computed again in
// the order in which they were first computed (the order of the flow, but
// for the inflows that were left out), sweep after sweep, until none moves by
// more than the settle change the solver asks for; a sweep computes only the
// nodes whose upstream air moved by more than that. In a recirculation the
// air of each node then is the mixture of what its airways deliver, as
// everywhere else. A network without recirculation has no provisional node
// and needs no sweep.
//
// A stall that lowering the threshold cannot break (a loop whose recirculated
// share exceeds the fresh share at every node, or a node with two or more
// minor inflows from nodes not yet computed) is broken once the threshold has
// passed -1, where every inflow is minor: every waiting node whose inflows are
// all minor is then computed provisionally, leaving out its inflows from
// nodes not yet computed.
//
// Passes in which no node could be computed change nothing; the threshold
// goes straight to the first value at which a node can be computed, so that
// breaking a recirculation costs one pass and not one per percent of its
// share.
//
// Who uses it: the annual temperature solver (engine/annual_solver.h) and the
// seasonal temperature calculation (engine/seasonal_solver.h). Each computes a
// node and shows its progress in its own way; the order, the thresholds, the
// node states and the sweeps are this one piece of code.
#pragma once

#include <cstdint>
#include <string>

#include "model/network/network.h"

namespace zorvak {

// How far (deg C) a provisional node may still move in the last sweep: a
// tenth of the change at which the annual turns have settled, so that the
// sweeps leave a recirculation within a few hundredths of a degree of its
// mixture even where most of a node's air comes round again.
inline constexpr float provisional_settle_change = 0.001f;

// Node states within one call of a temperature solver.
namespace node_state {
inline constexpr std::int16_t waiting = 0;
inline constexpr std::int16_t computed = 1;
inline constexpr std::int16_t provisional = 2;  // computed from air left out, or from a provisional node's
}  // namespace node_state

// What computing a node did.
struct ComputedNode {
  bool cut = false;     // an inflow from a node still waiting was left out
  float change = 0.0f;  // how far the node's air temperature moved (deg C)
};

// What a solver does within the passes.
class NodePassSteps {
 public:
  // Computes node `node` from its inflows. `threshold` (0 or negative) is the
  // minor-inflow threshold of the pass, `episode` the number of the current
  // recirculation episode (for the solver's recirculation list). An inflow
  // from a node still waiting is left out when it is not below `threshold`
  // times the node's inflow.
  virtual ComputedNode compute_node(Index node, float threshold, std::int16_t episode) = 0;
  // After each pass and each sweep, before the threshold is updated:
  // `waiting` nodes are left for a later pass.
  virtual void pass_ended(int waiting) = 0;
  // Computes the airways whose air flows into node `node` and leaves the
  // node's own air as it is.
  virtual void compute_inflows(Index node) = 0;

 protected:
  ~NodePassSteps() = default;
};

// The seconds a call's progress label shows: the time since the call
// started, read from the platform's clock at most once a pass. Reading it
// for every node cost more than computing the nodes.
class PassSeconds {
 public:
  // At the start of the call.
  void start();
  // The seconds since the start, as read at the first asking in this pass.
  float elapsed();
  // At the end of each pass and sweep (NodePassSteps::pass_ended).
  void pass_ended() { read_ = false; }

 private:
  double t0_ = 0.0;
  float elapsed_ = 0.0f;
  bool read_ = false;
};

// Runs the passes over nodes 1..NNode, then the sweeps. `inflow`(n) is
// 0.00001 plus the absolute flows entering node n (m3/s); `state` holds every
// node's starting state (computed for intakes and nodes the solver settles
// itself, waiting for the others) and is updated as the nodes are computed. A
// node is skipped when it is not waiting or has no junctions.
//
// Readiness of a waiting node: each inflow junction (Airway_Flow < 0) with
// share r = Airway_Flow / inflow is minor when r exceeds the threshold;
// otherwise an upstream node still waiting makes the node wait. Two or more
// minor inflows make it wait too (except once the threshold has passed -1, as
// above). A computed node is provisional when an inflow was left out or an
// upstream node it took air from is provisional; otherwise computed.
//
// End of a pass: when the waiting count equals the one remembered (at first
// NNode) the pass has stalled: the episode count grows by 1 when the
// threshold is 0, and the threshold falls to the first whole percent at which
// a waiting node can be computed; otherwise the threshold returns to 0. With
// nodes waiting the count is remembered and a new pass begins; with none
// waiting the provisional nodes are swept until none moves by more than
// `settle_change` (deg C).
//
// `passes` counts the passes and sweeps made. Returns false when another
// pass would exceed `pass_limit` while nodes are still waiting; sweeps stop
// quietly at the limit, leaving the air as the last sweep computed it.
bool Run_Node_Passes(const Network& net, const NodeTable<float>& inflow, NodeTable<std::int16_t>& state,
                     std::int16_t pass_limit, float settle_change, std::int16_t& passes, NodePassSteps& steps);

// Air that leaves the mine through an intake node. The passes never compute
// an intake node: it holds the outside air from the start, so that the nodes
// it feeds can be computed at once. After the passes, with every node
// computed, each intake node into which air flows through an airway is
// visited once: one that takes no air into the mine is computed like any
// node (compute_node with threshold 0), so that it shows the mixture that
// leaves through it; one that also takes air in keeps the outside air, and
// only its inflowing airways are computed (compute_inflows). Intake nodes
// that receive no air are not visited.
void Run_Intake_Outflows(const Network& net, NodePassSteps& steps);

// A whole number right-justified in three columns, cut to its rightmost three
// characters when longer: the number columns of the recirculation lists.
std::string right_justified3(int value);

}  // namespace zorvak
