#include "tests/support/network_invariants.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

#include "model/network/lookup_tables.h"

namespace zorvak::testing {
namespace {

class Checker {
 public:
  explicit Checker(const Network& net) : net_(net) {}

  std::vector<std::string> run() {
    if (!counts_in_range()) return breaches_;
    for (Index n = 1; n <= net_.NNode; ++n) check_slots(n);
    for (Index n = 1; n <= net_.NNode; ++n) {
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
  Line report() { return Line(breaches_); }

  bool is_node(Index m) const { return m >= 1 && m <= net_.NNode; }
  bool slots_ok(Index n) const { return net_.Node_NJunc(n) >= 0 && net_.Node_NJunc(n) <= capacity::junction_slots; }

  bool counts_in_range() {
    struct Count {
      const char* name;
      std::int16_t value;
      Index room;
    };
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
    for (Index k = 1; k <= capacity::junction_slots; ++k) {
      Index m = net_.Junc_Node(n, k);
      if (k <= net_.Node_NJunc(n)) {
        if (!is_node(m) || m == n) report() << "slot (" << n << ", " << k << ") leads to node " << m;
      } else if (m != 0) {
        report() << "slot (" << n << ", " << k << ") above Node_NJunc holds Junc_Node " << m;
      }
    }
  }

  // Invariant 2 for slot (n, k).
  void check_twin(Index n, Index k) {
    Index m = net_.Junc_Node(n, k);
    if (!is_node(m) || m == n || !slots_ok(m)) return;  // reported by check_slots
    Index j = 0;
    for (Index s = 1; s <= net_.Node_NJunc(m) && j == 0; ++s)
      if (net_.Junc_Node(m, s) == n) j = s;
    if (j == 0) {
      report() << "airway " << n << "-" << m << " is not held under node " << m;
      return;
    }
    if (n > m) return;  // each pair compared once, from its lower end
    auto differs = [&](const char* name, const auto& table) {
      if (!(table(n, k) == table(m, j)))
        report() << "airway " << n << "-" << m << ": " << name << " differs between slots (" << n << ", " << k
                 << ") and (" << m << ", " << j << ")";
    };
    differs("Airway_Resist", net_.Airway_Resist);
    differs("Airway_Length", net_.Airway_Length);
    differs("Airway_Area", net_.Airway_Area);
    differs("Airway_Peri", net_.Airway_Peri);
    differs("Airway_Time", net_.Airway_Time);
    differs("Airway_Heat", net_.Airway_Heat);
    differs("Airway_Wet", net_.Airway_Wet);
    differs("Airway_Kind", net_.Airway_Kind);
    differs("Airway_Wind", net_.Airway_Wind);
    differs("Airway_Fric", net_.Airway_Fric);
    differs("Airway_Shape", net_.Airway_Shape);
    differs("Airway_Height", net_.Airway_Height);
    differs("Airway_Stop", net_.Airway_Stop);
    differs("Airway_Comm", net_.Airway_Comm);
    for (Index p = 1; p <= capacity::pictures; ++p) {
      if (net_.Airway_Picture(n, k, p) != net_.Airway_Picture(m, j, p))
        report() << "airway " << n << "-" << m << ": Airway_Picture " << p << " differs";
    }
    std::int16_t t = net_.Airway_Type(n, k);
    std::int16_t twin = net_.Airway_Type(m, j);
    bool assist = t == element_kind::AssistFan || t == -element_kind::AssistFan;
    if (assist ? twin != -t : twin != t)
      report() << "airway " << n << "-" << m << ": Airway_Type " << t << " and " << twin << " at its ends";
  }

  // Invariant 3.
  void check_listing() {
    std::map<std::pair<Index, Index>, int> listed;
    long rows = 0;
    for (Index n = 1; n <= net_.NNode; ++n) {
      if (!slots_ok(n)) continue;
      std::int16_t nrow = net_.Node_NRow(n);
      if (nrow < 0 || nrow > net_.Node_NJunc(n)) {
        report() << "node " << n << ": Node_NRow " << nrow << " with Node_NJunc " << net_.Node_NJunc(n);
        continue;
      }
      rows += nrow;
      for (Index r = 1; r <= nrow; ++r) {
        Index s = net_.Node_Row_Junc(n, r);
        if (s < 1 || s > net_.Node_NJunc(n)) {
          report() << "node " << n << ": Node_Row_Junc(" << r << ") is slot " << s;
          continue;
        }
        Index m = net_.Junc_Node(n, s);
        ++listed[{std::min(n, m), std::max(n, m)}];
      }
    }
    for (Index n = 1; n <= net_.NNode; ++n) {
      if (!slots_ok(n)) continue;
      for (Index k = 1; k <= net_.Node_NJunc(n); ++k) {
        Index m = net_.Junc_Node(n, k);
        if (!is_node(m) || m < n) continue;
        auto it = listed.find({n, m});
        int times = it == listed.end() ? 0 : it->second;
        if (times != 1) report() << "airway " << n << "-" << m << " is listed " << times << " times";
      }
    }
    if (rows > capacity::airway_rows) report() << rows << " airway rows, more than " << capacity::airway_rows;
  }

  // Invariant 4.
  void check_node_kinds() {
    for (Index i = 1; i <= net_.NIntake; ++i) {
      Index node = net_.Intake_Node(i);
      if (!is_node(node))
        report() << "intake " << i << " at node " << node;
      else if (net_.Node_Kind(node) != node_kind::Intake)
        report() << "intake node " << node << " has Node_Kind " << net_.Node_Kind(node);
    }
    for (Index f = 1; f <= net_.NMain_Fan; ++f) {
      Index suction = net_.MFan_Suction(f);
      if (!is_node(suction)) {
        report() << "main fan " << f << " sucks at node " << suction;
        continue;
      }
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
