/*
 * Walks a whole network and collects one text line for each broken invariant, so a test sees the
 * breaches together instead of stopping at the first. The counts come first, because NNode bounds
 * the node loops; then each node's slots, the pairing of the two ends of each airway, the airway
 * listing and the node kinds. Later checks pass over slots and neighbours that check_slots has
 * already reported, which keeps their table indices in range and avoids repeated messages. The
 * lines gather in one shared vector, which the test assertion prints on failure.
 */
#include "tests/support/network_invariants.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "model/network/lookup_tables.h"

namespace zorvak::testing {
namespace {

// Meant for a single run: breaches_ is never emptied, so a second run() on the same object would
// repeat the lines. It holds the network by reference, so the network must outlive it.
class Checker {
 public:
  explicit Checker(const Network& net) : net_(net) {}

  std::vector<std::string> run() {
    // With NNode out of range the node loops below would index past the tables, so only the count
    // breaches are returned.
    if (!counts_in_range()) return breaches_;
    for (Index n = 1; n <= net_.NNode; ++n) check_slots(n);
    for (Index n = 1; n <= net_.NNode; ++n) {
      // Node_NJunc bounds the inner loop, so a node with a bad value is left out here; check_slots
      // has reported it.
      if (!slots_ok(n)) continue;
      for (Index k = 1; k <= net_.Node_NJunc(n); ++k) check_twin(n, k);
    }
    check_listing();
    check_node_kinds();
    if (net_.Max_Node_No < net_.NNode || net_.Max_Node_No > capacity::nodes)
      report() << "Max_Node_No " << net_.Max_Node_No << " with NNode " << net_.NNode;
    return breaches_;
  }

 private:
  // Streams one breach; the line is stored when the stream goes.
  class Line {
   public:
    // Keeps a reference to the caller's vector, so that vector must outlive the whole streaming
    // expression.
    explicit Line(std::vector<std::string>& out) : out_(out) {}
    ~Line() { out_.push_back(text_.str()); }
    template <class T>
    Line& operator<<(const T& v) {
      text_ << v;
      return *this;
    }

   private:
    std::vector<std::string>& out_;
    std::ostringstream text_;
  };
  // The returned Line is built in place, without a copy, and dies at the end of the full
  // expression. One report() << ... statement therefore adds exactly one line, after its last <<
  // has run.
  Line report() { return Line(breaches_); }

  bool is_node(Index m) const { return m >= 1 && m <= net_.NNode; }
  // Must hold before Node_NJunc(n) is used as a loop bound. The index n itself must already be
  // within 1..NNode.
  bool slots_ok(Index n) const { return net_.Node_NJunc(n) >= 0 && net_.Node_NJunc(n) <= capacity::junction_slots; }

  bool counts_in_range() {
    struct Count {
      const char* name;
      std::int16_t value;
      Index room;
    };
    // Kept apart from the loop because this count alone decides whether run() goes on; a bad fan
    // or intake count is reported but does not change the result.
    bool nnode_ok = net_.NNode >= 0 && net_.NNode <= capacity::nodes;
    for (Count c : {Count{"NNode", net_.NNode, capacity::nodes}, Count{"NIntake", net_.NIntake, capacity::intakes},
                    Count{"NMain_Fan", net_.NMain_Fan, capacity::main_fans},
                    Count{"NAssist_Fan", net_.NAssist_Fan, capacity::assist_fans},
                    Count{"NThermal", net_.NThermal, capacity::thermal_rows}}) {
      if (c.value < 0 || c.value > c.room) report() << c.name << " " << c.value << " outside 0.." << c.room;
    }
    return nnode_ok;
  }

  // Invariant 1 for one node.
  void check_slots(Index n) {
    if (!slots_ok(n)) {
      report() << "node " << n << ": Node_NJunc " << net_.Node_NJunc(n) << " outside 0..5";
      return;
    }
    // Runs over the full capacity and not just to Node_NJunc, so leftovers above the used slots
    // are found. With Node_NJunc 2 and neighbours 4, 7, 0, 9, 0, slot 4 is reported for holding 9.
    for (Index k = 1; k <= capacity::junction_slots; ++k) {
      Index m = net_.Junc_Node(n, k);
      if (k <= net_.Node_NJunc(n)) {
        if (!is_node(m) || m == n) report() << "slot (" << n << ", " << k << ") leads to node " << m;
      } else if (m != 0) {
        report() << "slot (" << n << ", " << k << ") above Node_NJunc holds Junc_Node " << m;
      }
    }
  }

  // Invariant 2 for the airways between n and its neighbour through slot k,
  // checked once for each pair, at its lower end and its first slot there.
  void check_twin(Index n, Index k) {
    Index m = net_.Junc_Node(n, k);
    // The order matters: m must be known as a node before slots_ok(m) may index the tables with
    // it.
    if (!is_node(m) || m == n || !slots_ok(m)) return;  // reported by check_slots
    std::vector<Index> here = slots_towards(n, m);
    std::vector<Index> there = slots_towards(m, n);
    // Tested before the lower-end rule below, since an airway held at one end only is seen from
    // that end alone, which may be the higher node.
    if (there.empty()) {
      report() << "airway " << n << "-" << m << " is not held under node " << m;
      return;
    }
    // If slots 1 and 4 of node 3 lead to node 8, here is {1, 4}: the comparison goes on for node 3
    // with k = 1 and stops for k = 4 and for the calls from node 8.
    if (n > m || here.front() != k) return;
    if (here.size() != there.size()) {
      report() << "airway " << n << "-" << m << " is held " << here.size() << " times under node " << n << " but "
               << there.size() << " times under node " << m;
      return;
    }
    // Airways side by side may stand in another order at their two ends:
    // each slot at n is paired with a slot at m of the same data, each taken
    // once.
    std::vector<bool> taken(there.size(), false);
    for (Index sn : here) {
      std::string first_difference;
      bool found = false;
      for (std::size_t i = 0; i < there.size() && !found; ++i) {
        if (taken[i]) continue;
        std::string d = difference(n, sn, m, there[i]);
        if (d.empty())
          taken[i] = found = true;
        else if (first_difference.empty())
          first_difference = d;
      }
      if (!found)
        report() << "airway " << n << "-" << m << ": " << first_difference << " (slot " << sn << " of node " << n
                 << ")";
    }
  }

  // Slots come in ascending order, so front() is the lowest one, which the callers use to report a
  // pair once. Needs slots_ok(n).
  std::vector<Index> slots_towards(Index n, Index m) const {
    std::vector<Index> slots;
    for (Index s = 1; s <= net_.Node_NJunc(n); ++s)
      if (net_.Junc_Node(n, s) == m) slots.push_back(s);
    return slots;
  }

  // How slot (n, k) and slot (m, j) differ, by the first datum that does
  // ("Airway_Resist differs"); empty when they hold the same airway.
  std::string difference(Index n, Index k, Index m, Index j) const {
    std::string what;
    // Once a difference is recorded, later calls change nothing, so the order of the calls below
    // decides which datum is named. Values are compared exactly, without a tolerance.
    auto same = [&](const char* name, const auto& table) {
      if (what.empty() && !(table(n, k) == table(m, j))) what = std::string(name) + " differs";
    };
    same("Airway_Resist", net_.Airway_Resist);
    same("Airway_Length", net_.Airway_Length);
    same("Airway_Area", net_.Airway_Area);
    same("Airway_Peri", net_.Airway_Peri);
    same("Airway_Time", net_.Airway_Time);
    same("Airway_Heat", net_.Airway_Heat);
    same("Airway_Wet", net_.Airway_Wet);
    same("Airway_Kind", net_.Airway_Kind);
    same("Airway_Wind", net_.Airway_Wind);
    same("Airway_Fric", net_.Airway_Fric);
    same("Airway_Shape", net_.Airway_Shape);
    same("Airway_Height", net_.Airway_Height);
    same("Airway_Stop", net_.Airway_Stop);
    same("Airway_Comm", net_.Airway_Comm);
    if (what.empty()) {
      std::int16_t t = net_.Airway_Type(n, k);
      std::int16_t twin = net_.Airway_Type(m, j);
      // The sign of an assist fan turns with the end it is seen from: 2 here needs -2 there, and 2
      // at both ends is a breach. Other types must be equal, which also catches a fan type at one
      // end only.
      bool assist = t == element_kind::AssistFan || t == -element_kind::AssistFan;
      if (assist ? twin != -t : twin != t)
        what = "Airway_Type " + std::to_string(t) + " and " + std::to_string(twin) + " at its ends";
    }
    return what;
  }

  // Invariant 3.
  void check_listing() {
    // Counts rows by node pair, lower node first, so a row under node 8 leading to 3 and a row
    // under node 3 leading to 8 both count for {3, 8}.
    std::map<std::pair<Index, Index>, int> listed;
    long rows = 0;
    for (Index n = 1; n <= net_.NNode; ++n) {
      if (!slots_ok(n)) continue;
      std::int16_t nrow = net_.Node_NRow(n);
      if (nrow < 0 || nrow > net_.Node_NJunc(n)) {
        report() << "node " << n << ": Node_NRow " << nrow << " with Node_NJunc " << net_.Node_NJunc(n);
        continue;
      }
      // Added before the rows are looked at, so rows naming a bad slot still count towards the
      // total.
      rows += nrow;
      for (Index r = 1; r <= nrow; ++r) {
        Index s = net_.Node_Row_Junc(n, r);
        if (s < 1 || s > net_.Node_NJunc(n)) {
          report() << "node " << n << ": Node_Row_Junc(" << r << ") is slot " << s;
          continue;
        }
        // A neighbour outside 1..NNode makes a key that the second pass never looks up.
        Index m = net_.Junc_Node(n, s);
        ++listed[{std::min(n, m), std::max(n, m)}];
      }
    }
    for (Index n = 1; n <= net_.NNode; ++n) {
      if (!slots_ok(n)) continue;
      for (Index k = 1; k <= net_.Node_NJunc(n); ++k) {
        Index m = net_.Junc_Node(n, k);
        // Each pair is judged from its lower node. An airway missing there altogether is left to
        // check_twin.
        if (!is_node(m) || m < n) continue;
        auto it = listed.find({n, m});
        int times = it == listed.end() ? 0 : it->second;
        int airways = static_cast<int>(slots_towards(n, m).size());
        // Two airways side by side need two rows for their pair; the test on the first slot gives
        // one message, not two.
        if (times != airways && k == slots_towards(n, m).front())
          report() << "airway " << n << "-" << m << " is listed " << times << " times, not " << airways;
      }
    }
    if (rows > capacity::airway_rows) report() << rows << " airway rows, more than " << capacity::airway_rows;
  }

  // Invariant 4.
  // The main fan that sucks at `node` last in fan order, 0 for none: the
  // node has its kind.
  Index last_fan_at(Index node) const {
    // Later fans overwrite earlier ones: with fans 1 and 3 sucking at node 12 the result is 3.
    Index last = 0;
    for (Index f = 1; f <= net_.NMain_Fan; ++f)
      if (net_.MFan_Suction(f) == node) last = f;
    return last;
  }

  void check_node_kinds() {
    for (Index i = 1; i <= net_.NIntake; ++i) {
      Index node = net_.Intake_Node(i);
      if (node == 0) continue;  // an intake not placed yet
      if (!is_node(node))
        report() << "intake " << i << " at node " << node;
      else if (last_fan_at(node) == 0 && net_.Node_Kind(node) != node_kind::Intake)
        report() << "intake node " << node << " has Node_Kind " << net_.Node_Kind(node);
    }
    for (Index f = 1; f <= net_.NMain_Fan; ++f) {
      Index suction = net_.MFan_Suction(f);
      if (suction == 0) continue;  // a fan not placed yet, as the clearing and the file defaults leave it
      if (!is_node(suction)) {
        report() << "main fan " << f << " sucks at node " << suction;
        continue;
      }
      // An earlier fan at a shared node is skipped, since the node can hold only one kind.
      if (last_fan_at(suction) != f) continue;
      // Suction 7 with discharge 7 expects SurfaceFan; suction 7 with discharge 9 expects
      // FanSuction.
      std::int16_t expected = suction == net_.MFan_Discharge(f) ? node_kind::SurfaceFan : node_kind::FanSuction;
      if (net_.Node_Kind(suction) != expected)
        report() << "main fan " << f << ": node " << suction << " has Node_Kind " << net_.Node_Kind(suction) << ", not "
                 << expected;
    }
  }

  const Network& net_;
  std::vector<std::string> breaches_;
};

}  // namespace

std::vector<std::string> network_invariant_breaches(const Network& net) { return Checker(net).run(); }

::testing::AssertionResult network_invariants_hold(const Network& net) {
  std::vector<std::string> breaches = network_invariant_breaches(net);
  if (breaches.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult result = ::testing::AssertionFailure();
  for (const std::string& line : breaches) result << line << "\n";
  return result;
}

}  // namespace zorvak::testing
