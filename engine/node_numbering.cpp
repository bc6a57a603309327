#include "engine/node_numbering.h"

#include <cmath>
#include <limits>

#include "platform/core/error.h"

namespace zorvak {

namespace {

// A node that has no level yet.
constexpr float kNoLevel = 999.0f;
// The smoothing stops when no value changes by more than this.
constexpr float kSettled = 0.01f;

}  // namespace

void Calc_Node_Level(const Network& net, NodeValues& Node_Value, std::int16_t& far_node, float& far_level) {
  for (Index n = 1; n <= net.NNode; ++n) Node_Value(n) = kNoLevel;
  Node_Value(net.Intake_Node(1)) = 0.0f;
  Index counted = 1;
  // In sweep L a node takes a level only when a neighbour holds level L - 1,
  // so the levels are the least numbers of airways from the first intake,
  // whatever the order of the visit, and each sweep gives levels to the next
  // ring of nodes. A sweep that gives none ends the search: later sweeps
  // would find nothing either.
  for (std::int32_t sweep = 1; counted < net.NNode; ++sweep) {
    Index given = 0;
    for (Index n = 1; n <= net.NNode; ++n) {
      if (Node_Value(n) != kNoLevel) continue;
      const std::int16_t junctions = net.Node_NJunc(n);
      if (junctions == 0) {
        Node_Value(n) = kLevelWithoutAirways;
        ++given;
        continue;
      }
      float least = kNoLevel;
      for (Index k = 1; k <= junctions; ++k) {
        const float v = Node_Value(net.Junc_Node(n, k));
        if (v != kNoLevel && v < least) least = v;
      }
      if (least < kNoLevel && least + 1.0f <= static_cast<float>(sweep)) {
        Node_Value(n) = least + 1.0f;
        ++given;
      }
    }
    if (given == 0) raise(ErrorCode::CalculationError, "a node with airways cannot be reached from the first intake");
    counted += given;
  }

  far_node = 0;
  far_level = 0.0f;
  float highest = -1.0f;
  for (Index n = 1; n <= net.NNode; ++n) {
    const float v = Node_Value(n);
    if (v == kLevelWithoutAirways || v <= highest) continue;
    highest = v;
    far_node = static_cast<std::int16_t>(n);
    far_level = v;
  }
}

std::int16_t Relax_Node_Value(const Network& net, NodeValues& Node_Value, std::int16_t far_node, float far_level,
                              const RenumProgress& progress) {
  NodeValues before;  // allocated once; each pass copies into it
  std::int16_t passes = 0;
  float largest = 0.0f;
  do {
    if (progress) progress(largest, passes);
    for (Index n = 1; n <= net.NNode; ++n) before(n) = Node_Value(n);
    for (Index n = 1; n <= net.NNode; ++n) {
      const std::int16_t junctions = net.Node_NJunc(n);
      if (junctions == 0) continue;
      float sum = 0.0f;
      for (Index k = 1; k <= junctions; ++k) sum += before(net.Junc_Node(n, k));
      Node_Value(n) = sum / static_cast<float>(junctions);
    }
    Node_Value(net.Intake_Node(1)) = 0.0f;
    if (far_node < 100) Node_Value(far_node) = far_level;
    largest = 0.0f;
    for (Index n = 1; n <= net.NNode; ++n) {
      const float change = std::fabs(before(n) - Node_Value(n));
      if (change > largest) largest = change;
    }
    if (passes == std::numeric_limits<std::int16_t>::max()) raise(ErrorCode::Overflow);
    ++passes;
  } while (largest > kSettled);
  return passes;
}

void Sort_New_Node_No(const Network& net, const NodeValues& Node_Value, NodeNumbers& New_Node_No) {
  constexpr std::int16_t unnumbered = 9999;
  for (Index n = 1; n <= net.NNode; ++n) New_Node_No(n) = unnumbered;
  for (std::int16_t number = 1; number <= net.NNode; ++number) {
    Index chosen = 0;
    for (Index n = 1; n <= net.NNode; ++n) {
      if (New_Node_No(n) != unnumbered) continue;
      if (chosen == 0 || Node_Value(n) < Node_Value(chosen)) chosen = n;
    }
    New_Node_No(chosen) = number;
  }
  for (Index n = net.NNode + 1; n <= capacity::nodes; ++n) New_Node_No(n) = static_cast<std::int16_t>(n);
}

}  // namespace zorvak
