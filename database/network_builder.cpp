#include "database/network_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/airway_node_checks.h"
#include "database/builder_work_copies.h"
#include "database/check_conventions.h"
#include "database/data_pages.h"
#include "database/mdi_data.h"
#include "messages/data_messages.h"
#include "model/conversions/number_parse.h"
#include "model/network/network.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"

namespace zorvak {

namespace {

const std::string kNodeJunctionContext = "Node Junction Data Check";
const std::string kBuildContext = "Make Network";

constexpr std::int32_t kMaxNode = static_cast<std::int32_t>(capacity::nodes);

// The grdNode row of every node number 0..550 that has one, else 0.
using NodeRows = NodeTable<std::int16_t>;

// One pair of nodes i < j as the build sees it. Where it stands (only in the
// network, only in the table, in both) follows from which lists are empty;
// the rows and slots are kept whole, so a table of any length and airways
// side by side keep their own entries.
struct PairAirways {
  std::vector<std::int16_t> rows;        // grdRoot rows naming the pair, in table order
  std::vector<std::int16_t> row_slots;   // for each row, the slot at node i of the airway it was filled from; 0 none
  std::vector<std::int16_t> low_slots;   // its slots at node i in the network, in the table's listing order
  std::vector<std::int16_t> high_slots;  // its slots at node j, in slot order
  std::int32_t first_planned = 0;        // its airways in the build: planned[first .. first + count - 1]
  std::int32_t planned_count = 0;
};

// The pairs i < j of node numbers 1..550, found by a dense index.
class PairTable {
 public:
  PairTable() : index_(static_cast<std::size_t>((kMaxNode + 1) * (kMaxNode + 1)), 0) {}
  PairAirways& at(std::int16_t i, std::int16_t j) {
    std::int32_t& k = index_[key(i, j)];
    if (k == 0) {
      pairs_.emplace_back();
      k = static_cast<std::int32_t>(pairs_.size());
    }
    return pairs_[static_cast<std::size_t>(k - 1)];
  }
  PairAirways* find(std::int16_t i, std::int16_t j) {
    const std::int32_t k = index_[key(i, j)];
    return k == 0 ? nullptr : &pairs_[static_cast<std::size_t>(k - 1)];
  }

 private:
  // Raises for a node number outside 1..550 (a junction to no node).
  static std::size_t key(std::int16_t i, std::int16_t j) {
    if (i < 1 || j < 1 || i > kMaxNode || j > kMaxNode) raise_subscript_out_of_range();
    return static_cast<std::size_t>(std::min(i, j) * (kMaxNode + 1) + std::max(i, j));
  }
  std::vector<std::int32_t> index_;
  std::vector<PairAirways> pairs_;
};

// An airway the build is to store: its nodes low < high, the table row that
// gives its record (0: its record of the network), and its slots in the
// network at either end (0: none there).
struct PlannedAirway {
  std::int16_t low = 0, high = 0;
  std::int16_t row = 0;
  std::int16_t low_slot = 0, high_slot = 0;
  bool taken = true;  // false once a node with five airways refused it
};

// ---- Node table ------------------------------------------------------------------

void Check_Node_Junction(NodeRows& node_rows, std::int16_t& flag) {
  flag = 0;
  guarded_check(kNodeJunctionContext, flag, [&] {
    const FlexGrid& grid = *MDIData::loaded().grdNode;
    Network& net = the_network();
    std::int16_t largest = 0;
    for (std::int32_t r = 1; r < grid.Rows(); ++r) {
      const std::string text = data_cell(grid, r, 0);
      if (!is_numeric(text)) continue;
      const std::int16_t n = round_to_int16(text_value(text));
      if (net.Node_NJunc(n) > 0) net.Node_Used(n) = 1;
      node_rows(n) = to_int16(r);
      largest = std::max(largest, n);
    }
    if (largest >= 2) net.Max_Node_No = largest;
  });
}

// ---- Airway labels ---------------------------------------------------------------

// The two numbers of a label: digits collected from the first digit to the
// first other character, then again. A number with no digits is 0; one beyond
// a 16-bit node number stops growing above 550.
void label_nodes(const std::string& label, std::int32_t& i, std::int32_t& j) {
  std::int32_t numbers[2] = {0, 0};
  std::size_t at = 0;
  for (std::int32_t& number : numbers) {
    while (at < label.size() && (label[at] < '0' || label[at] > '9')) ++at;
    while (at < label.size() && label[at] >= '0' && label[at] <= '9') {
      number = std::min<std::int32_t>(number * 10 + (label[at] - '0'), 100000);
      ++at;
    }
  }
  i = numbers[0];
  j = numbers[1];
}

bool has_digit(const std::string& label) { return label.find_first_of("0123456789") != std::string::npos; }

// Asks for one end of a row's pair; false when the user gave up.
bool ask_node(const char* side, std::int32_t& node) {
  std::int16_t answer = 0;
  Input_Node_No(side, answer);
  node = answer;
  return answer != 0;
}

// The pair of a row's label after the questions that mend it, or false when
// the row takes no part in the build.
bool row_pair(const std::string& label, std::int32_t& i, std::int32_t& j) {
  label_nodes(label, i, j);
  if (i < 1) {
    Msg_Input_Node_Number();
    if (!ask_node("Left", i)) return false;
  }
  if (j < 1) {
    Msg_Input_Node_Number();
    if (!ask_node("Right", j)) return false;
  }
  if (i == j) {
    Msg_Airway_Undefined();
    Msg_Same_Node_Number();
    if (!ask_node("Left", i) || !ask_node("Right", j)) return false;
  }
  if (i > kMaxNode) {
    Msg_Max();
    if (!ask_node("Left", i)) return false;
  }
  if (j > kMaxNode) {
    Msg_Max();
    if (!ask_node("Right", j)) return false;
  }
  // Each test is made once: equal numbers given in the last box name no airway.
  return i != j;
}

// The slot at node i of the airway (i, j) that a row with this key was
// filled from; 0 when the row was filled from no airway of that pair (a row
// added since, or one whose label now names another pair).
std::int16_t filled_from(std::int32_t key, const Network& net, std::int32_t i, std::int32_t j) {
  std::int16_t n = 0;
  std::int16_t k = 0;
  if (!junction_of_row_key(key, n, k) || n != i || k > net.Node_NJunc(n)) return 0;
  return net.Junc_Node(n, k) == j ? k : std::int16_t{0};
}

void Read_Airway_Nodes(PairTable& pairs) {
  MDIData& window = MDIData::loaded();
  const FlexGrid& grid = *window.grdRoot;
  Network& net = the_network();
  for (std::int32_t r = 1; r < grid.Rows(); ++r) {
    const std::int16_t row = to_int16(r);
    const std::string label = grid.TextMatrix(r, 0);
    net.Airway_Row_Flag(row) = 1;
    if (label.empty()) {
      net.Airway_Row_Flag(row) = 0;
      continue;
    }
    // The row check passed over a label without a digit: the row is checked
    // here before its cells can be read.
    if (!has_digit(label) && Check_Airway_Row(row) == 1) {
      Msg_Input_Airway_Row(window, row);
      continue;
    }
    std::int32_t i = 0;
    std::int32_t j = 0;
    if (!row_pair(label, i, j)) continue;
    if (i > j) std::swap(i, j);
    net.Max_Node_No = std::max(net.Max_Node_No, static_cast<std::int16_t>(j));
    PairAirways& pair = pairs.at(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
    pair.rows.push_back(row);
    pair.row_slots.push_back(filled_from(grid.row_key(r), net, i, j));
  }
  net.Max_Node_No = std::max(net.Max_Node_No, net.NNode);
}

// ---- Current network -------------------------------------------------------------

void Reset_Branch_Codes(PairTable& pairs) {
  Network& net = the_network();
  for (std::int16_t i = 1; i <= net.NNode; ++i) {
    net.Node_Kind(i) = 0;
    const std::int16_t used_slots = net.Node_NJunc(i);
    for (std::int16_t k = 1; k <= used_slots; ++k) net.Airway_Type(i, k) = 0;
    // The airways listed under the node first, in the table's order, then
    // any other slot leading to a higher node.
    std::vector<bool> listed(static_cast<std::size_t>(capacity::junction_slots + 1), false);
    auto add_low = [&](std::int16_t k) {
      if (k < 1 || k > used_slots || listed[static_cast<std::size_t>(k)]) return;
      const std::int16_t j = net.Junc_Node(i, k);
      if (j <= i) return;
      listed[static_cast<std::size_t>(k)] = true;
      pairs.at(i, j).low_slots.push_back(k);
    };
    for (std::int16_t r = 1; r <= std::min<std::int16_t>(net.Node_NRow(i), capacity::junction_slots); ++r)
      add_low(net.Node_Row_Junc(i, r));
    for (std::int16_t k = 1; k <= used_slots; ++k) add_low(k);
    for (std::int16_t k = 1; k <= used_slots; ++k) {
      const std::int16_t j = net.Junc_Node(i, k);
      if (j >= 1 && j < i) pairs.at(j, i).high_slots.push_back(k);
    }
  }
}

// ---- Questions -------------------------------------------------------------------

// The row each airway of a pair takes (-1: none), by index into the pair's
// rows. A row filled from one of the airways goes back to that airway; the
// other rows go to the airways left, in listing order, and rows beyond them
// merge into the last airway one of them went to, the later row winning.
std::vector<std::int32_t> rows_of_airways(const PairAirways& pair, std::int32_t old_count) {
  const auto row_count = static_cast<std::int32_t>(pair.rows.size());
  std::vector<std::int32_t> row_of(static_cast<std::size_t>(old_count), -1);
  std::vector<bool> placed(static_cast<std::size_t>(row_count), false);
  for (std::int32_t r = 0; r < row_count; ++r) {
    const std::int16_t slot = pair.row_slots[static_cast<std::size_t>(r)];
    if (slot == 0) continue;
    const auto at = std::find(pair.low_slots.begin(), pair.low_slots.end(), slot);
    if (at == pair.low_slots.end()) continue;
    std::int32_t& taker = row_of[static_cast<std::size_t>(at - pair.low_slots.begin())];
    if (taker >= 0) continue;  // a second row from the same airway is a row like any other
    taker = r;
    placed[static_cast<std::size_t>(r)] = true;
  }
  std::int32_t t = 0;
  std::int32_t last_taken = -1;
  for (std::int32_t r = 0; r < row_count; ++r) {
    if (placed[static_cast<std::size_t>(r)]) continue;
    while (t < old_count && row_of[static_cast<std::size_t>(t)] >= 0) ++t;
    if (t < old_count) {
      row_of[static_cast<std::size_t>(t)] = r;
      last_taken = t;
    } else {
      std::int32_t& last = row_of[static_cast<std::size_t>(last_taken >= 0 ? last_taken : old_count - 1)];
      last = std::max(last, r);
    }
  }
  return row_of;
}

// The airways of one pair: each keeps the row it was filled from, and the
// other rows go to the airways left in listing order (rows_of_airways); its
// airways without a row are offered for deletion, and a pair only the table
// names is offered for adding. Sets `changed` when an airway is added or
// deleted.
void plan_pair(std::int16_t i, std::int16_t j, PairAirways& pair, std::vector<PlannedAirway>& planned, bool& changed) {
  const auto old_count = static_cast<std::int32_t>(std::max(pair.low_slots.size(), pair.high_slots.size()));
  pair.first_planned = static_cast<std::int32_t>(planned.size());
  auto slot_of = [](const std::vector<std::int16_t>& list, std::int32_t t) {
    return t < static_cast<std::int32_t>(list.size()) ? list[static_cast<std::size_t>(t)] : std::int16_t{0};
  };
  if (old_count == 0) {
    std::int16_t answer = 0;
    Msg_Add_Airway(i, j, answer);
    if (answer == answer::Cancel) return;
    planned.push_back({i, j, pair.rows.back(), 0, 0});
    changed = true;
  } else {
    const std::vector<std::int32_t> row_of = rows_of_airways(pair, old_count);
    bool delete_rowless = false;
    if (std::find(row_of.begin(), row_of.end(), -1) != row_of.end()) {
      std::int16_t answer = 0;
      Msg_Delete_Airway(i, j, answer);
      delete_rowless = answer != answer::Cancel;
      changed = changed || delete_rowless;
    }
    for (std::int32_t t = 0; t < old_count; ++t) {
      const std::int32_t r = row_of[static_cast<std::size_t>(t)];
      if (r < 0 && delete_rowless) continue;
      const std::int16_t row = r < 0 ? std::int16_t{0} : pair.rows[static_cast<std::size_t>(r)];
      planned.push_back({i, j, row, slot_of(pair.low_slots, t), slot_of(pair.high_slots, t)});
    }
  }
  pair.planned_count = static_cast<std::int32_t>(planned.size()) - pair.first_planned;
}

// ---- Junction slots --------------------------------------------------------------

// The airways each node 1..max takes, in ascending order of the node at the
// other end. A node that already holds five refuses the rest, once with
// Msg_Five_Connections, and a refused airway leaves both of its ends.
std::vector<std::vector<std::int32_t>> take_slots(PairTable& pairs, std::vector<PlannedAirway>& planned,
                                                  std::int16_t max, bool& changed) {
  std::vector<std::vector<std::int32_t>> taken(static_cast<std::size_t>(max) + 1);
  for (std::int16_t i = 1; i <= max; ++i) {
    bool warned = false;
    auto& mine = taken[static_cast<std::size_t>(i)];
    for (std::int16_t j = 1; j <= max; ++j) {
      if (j == i) continue;
      const PairAirways* pair = pairs.find(i, j);
      if (pair == nullptr) continue;
      for (std::int32_t a = pair->first_planned; a < pair->first_planned + pair->planned_count; ++a) {
        PlannedAirway& airway = planned[static_cast<std::size_t>(a)];
        if (!airway.taken) continue;
        if (mine.size() < static_cast<std::size_t>(capacity::junction_slots)) {
          mine.push_back(a);
          continue;
        }
        if (!warned) Msg_Five_Connections();
        warned = true;
        airway.taken = false;
        if (airway.low_slot != 0 || airway.high_slot != 0) changed = true;
        if (j < i) std::erase(taken[static_cast<std::size_t>(j)], a);
      }
    }
  }
  return taken;
}

// Fills the work copies: each node's record, and each airway's record and
// carried state at its new slot.
// Node_NRow and Node_Row_Junc of every node are rewritten on the way.
void fill_work_copies(Network& net, const NodeRows& node_rows, const std::vector<PlannedAirway>& planned,
                      const std::vector<std::vector<std::int32_t>>& taken, WorkNodes& work) {
  MDIData& window = MDIData::loaded();
  for (std::size_t n = 1; n < taken.size(); ++n) {
    const auto i = static_cast<std::int16_t>(n);
    net.Node_NRow(i) = 0;
    for (Index r = 1; r <= capacity::junction_slots; ++r) net.Node_Row_Junc(i, r) = 0;
    if (node_rows(i) == 0)
      Keep_Old_Node(net, i, i, work);
    else
      Take_Grid_Node(*window.grdNode, net, node_rows(i), i, work);
    WorkNode& node = work[n];
    for (const std::int32_t a : taken[n]) {
      const PlannedAirway& airway = planned[static_cast<std::size_t>(a)];
      const bool low_end = i == airway.low;
      const std::int16_t j = low_end ? airway.high : airway.low;
      const auto s = ++node.used_slots;
      node.slot[static_cast<std::size_t>(s)].junc_node = j;
      if (low_end) net.Node_Row_Junc(i, ++net.Node_NRow(i)) = s;
      // The record: the table row, else the lower end's copy, else the only
      // copy the network holds, at the higher end.
      if (airway.row != 0)
        Take_Grid_Airway(*window.grdRoot, net, airway.row, i, s, work);
      else if (airway.low_slot != 0)
        Keep_Old_Airway(net, i, s, airway.low, airway.low_slot, work);
      else
        Keep_Old_Airway(net, i, s, airway.high, airway.high_slot, work);
      // What the airway carries, from this end's copy, else the other's.
      const std::int16_t here = low_end ? airway.low_slot : airway.high_slot;
      const std::int16_t there = low_end ? airway.high_slot : airway.low_slot;
      AirwayState& state = node.slot[static_cast<std::size_t>(s)].state;
      if (here != 0)
        state = airway_state(net, i, here);
      else if (there != 0)
        state = airway_state(net, j, there).seen_from_other_end();
    }
  }
}

void build(Network& net) {
  NodeRows node_rows{};
  std::int16_t flag = 0;
  Check_Node_Junction(node_rows, flag);
  if (flag == 1) return;
  guarded_check(kBuildContext, flag, [&] {
    PairTable pairs;
    Read_Airway_Nodes(pairs);
    Reset_Branch_Codes(pairs);
    const std::int16_t max = net.Max_Node_No;
    bool changed = false;
    std::vector<PlannedAirway> planned;
    for (std::int16_t i = 1; i < max; ++i)
      for (std::int16_t j = static_cast<std::int16_t>(i + 1); j <= max; ++j)
        if (PairAirways* pair = pairs.find(i, j)) plan_pair(i, j, *pair, planned, changed);
    const auto taken = take_slots(pairs, planned, max, changed);
    WorkNodes work(static_cast<std::size_t>(max) + 1);
    fill_work_copies(net, node_rows, planned, taken, work);
    Store_Node_Branches(net, work);
    if (changed) net.Result_Exist = 0;
    // Airways came or went: the junction slots are new, and so are the pick
    // data of the pictures that show them.
    if (changed) shell_registry().numbering_changed(ChildKind::Database);
  });
}

}  // namespace

void Input_Node_No(const std::string& side, std::int16_t& node) {
  node = 0;
  for (;;) {
    const std::string text = input_box().ask("Please input " + side + " Nodal No.", "Input Box for Nodal No. ", "");
    if (text.empty()) return;
    const double value = is_numeric(text) ? std::nearbyint(text_value(text)) : 0.0;
    if (value >= 1 && value <= kMaxNode) {
      node = static_cast<std::int16_t>(value);
      return;
    }
    Msg_Value_Range_Int(1, static_cast<std::int16_t>(kMaxNode), "Nodal No.", "Node Input Box");
  }
}

void Make_Network() { build(the_network()); }

}  // namespace zorvak
