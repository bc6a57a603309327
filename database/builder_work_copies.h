// The network builder's work copies: the node and airway records it gathers,
// node by node and slot by slot, from the current network or from the rows of
// the node and airway tables, and the one step that writes them into the
// network once the build is complete.
//
// Beside its record an airway carries what the network keeps per junction
// slot apart from the tables (its stop flag, flow sign and results), so that
// these stay with their airway when the slots of a node are renumbered.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/network/network.h"

namespace zorvak {

class FlexGrid;

struct NodeRecord {
  std::int16_t elev = 0;
  std::int32_t ew = 0;
  std::int32_t sn = 0;
  std::string comm;
  std::array<std::string, capacity::pictures + 1> pictures;  // 1..3
};

struct AirwayRecord {
  double resist = 0.0;  // stored in single precision
  float area = 0.0f, peri = 0.0f, length = 0.0f, time = 0.0f, heat = 0.0f, wet = 0.0f;
  std::int16_t kind = 0, wind = 0;
  float fric = 0.0f;
  std::int16_t shape = 0;
  float height = 0.0f;
  std::string comm;
  std::array<std::string, capacity::pictures + 1> pictures;  // 1..3
};

// What travels with an airway beside its record, as seen from one end: the
// stop flag, the flow sign and the results. A new airway starts open, with
// every value 0.
struct AirwayState {
  std::int16_t stop = 0, flow_sign = 0;
  float flow = 0.0f, temp = 0.0f, hum = 0.0f, density = 0.0f, temp_annual = 0.0f;
  float rock_conduct = 0.0f, rock_diffus = 0.0f;

  // The same airway seen from its other end: flow and flow sign reversed.
  AirwayState seen_from_other_end() const;
};

struct WorkSlot {
  std::int16_t junc_node = 0;
  AirwayRecord record;
  AirwayState state;
};

struct WorkNode {
  NodeRecord record;
  std::int16_t used_slots = 0;                              // slots in use, 0..5
  std::array<WorkSlot, capacity::junction_slots + 1> slot;  // 1..5
};

// Work copies by node 0..Max_Node_No.
using WorkNodes = std::vector<WorkNode>;

// The current node record of `source` into the work copy of `node`.
void Keep_Old_Node(const Network& net, std::int16_t node, std::int16_t source, WorkNodes& work);
// The node record of `row` of grdNode: elevation (column 1), E-W and S-N (2,
// 3), comment (11) and the row's pictures. A cell that holds no number of its
// field raises.
void Take_Grid_Node(const FlexGrid& grdNode, const Network& net, std::int16_t row, std::int16_t node, WorkNodes& work);
// The current airway record of (source node, source slot) into the work copy
// at (node, new slot).
void Keep_Old_Airway(const Network& net, std::int16_t node, std::int16_t new_slot, std::int16_t source_node,
                     std::int16_t source_slot, WorkNodes& work);
// The airway record of `row` of grdRoot into the work copy at (node, new
// slot): columns 1 to 12, the comment (14) and the row's pictures. A cell
// that holds no number of its field raises.
void Take_Grid_Airway(const FlexGrid& grdRoot, const Network& net, std::int16_t row, std::int16_t node,
                      std::int16_t new_slot, WorkNodes& work);

// What slot (node, slot) of the network carries beside its record.
AirwayState airway_state(const Network& net, std::int16_t node, std::int16_t slot);

// Writes the work copies of nodes 1..Max_Node_No into the network: for a node
// with slots, its slots (records, carried state and the element kind by the
// resistance), Node_Kind 0, Node_Used 1 and its node record, and NNode becomes
// the node; a node without slots keeps its record, Node_Used and Node_Kind.
// The slots above a node's count are cleared, so that no junction outlives
// its airway.
void Store_Node_Branches(Network& net, const WorkNodes& work);

}  // namespace zorvak
