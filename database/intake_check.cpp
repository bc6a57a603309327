#include "database/intake_check.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/check_conventions.h"
#include "database/data_pages.h"
#include "database/mdi_data.h"
#include "messages/data_messages.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/network/network.h"
#include "platform/core/numeric.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

const std::string kContext = "Intake Data Check";
const std::string kTable = "Intake Data";

// One row of the table that holds anything, as it is packed.
struct IntakeEntry {
  double node = 0.0;  // the typed number rounded to a whole one; 0 when the row names none
  std::array<std::string, capacity::pictures + 1> pictures;  // 1..3
  std::string comment;
};

// The rows of the table that hold anything, in order; false after
// Msg_Numeric_Data for a set node that is no number.
bool read_entries(const FlexGrid& grid, const Network& net, std::vector<IntakeEntry>& entries, std::int16_t& last_row) {
  for (std::int16_t r = 1; r <= capacity::intakes; ++r) {
    IntakeEntry entry;
    const std::string node = data_cell(grid, r, 1);
    if (!node.empty()) {
      if (!is_numeric(node)) {
        Msg_Numeric_Data_In("'Set Node No.' Column", "Intakes Folder", r);
        return false;
      }
      entry.node = std::nearbyint(text_value(node));
    }
    entry.comment = data_cell(grid, r, 3);
    if (!text_kept_on_line(entry.comment)) {
      Msg_Text_Not_Kept("'Comm.' Column", "Intakes Folder", r);
      return false;
    }
    bool picture = false;
    for (Index i = 1; i <= capacity::pictures; ++i) {
      entry.pictures[i] = net.Intake_Row_Picture(r, i);
      if (!entry.pictures[i].empty()) picture = true;
    }
    if (node.empty() && entry.comment.empty() && !picture) continue;
    entries.push_back(entry);
    last_row = r;
  }
  return true;
}

// Rows 1..entries of the table from the entries, the rows below emptied.
void rewrite_table(FlexGrid& grid, Network& net, const std::vector<IntakeEntry>& entries) {
  for (std::int16_t r = 1; r <= capacity::intakes; ++r) {
    const IntakeEntry blank;
    const IntakeEntry& entry = r <= static_cast<std::int16_t>(entries.size()) ? entries[r - 1] : blank;
    grid.Set_TextMatrix(r, 1, format_number(entry.node, "###"));
    for (Index i = 1; i <= capacity::pictures; ++i) net.Intake_Row_Picture(r, i) = entry.pictures[i];
    grid.Set_TextMatrix(r, 2, entry.pictures[1]);
    grid.Set_TextMatrix(r, 3, entry.comment);
  }
}

// Writes node `n` into the set-node cell of `row` when the cell shows it
// otherwise ("1.2" or "0.6" for node 1).
void show_node_taken(FlexGrid& grid, std::int16_t row, std::int16_t n) {
  const std::string text = format_number(n, "##0");
  if (data_cell(grid, row, 1) != text) grid.Set_TextMatrix(row, 1, text);
}

}  // namespace

void Check_Intake(std::int16_t& flag) {
  flag = 0;
  guarded_check(kContext, flag, [&] {
    FlexGrid& grid = *MDIData::loaded().grdInlet;
    Network& net = the_network();
    std::vector<IntakeEntry> entries;
    std::int16_t last_row = 0;
    if (!read_entries(grid, net, entries, last_row)) {
      flag = 1;
      return;
    }
    const auto count = static_cast<std::int16_t>(entries.size());
    net.NIntake = count;
    if (last_row > count) rewrite_table(grid, net, entries);

    for (std::int16_t k = 1; k <= count; ++k) {
      // The range is tested on the whole number as typed, so that a number
      // beyond a 16-bit field is refused by its range and never wraps round
      // to another node.
      const double node = entries[k - 1].node;
      bool wrong = false;
      if (node < 1 || node > net.NNode) {
        const std::int16_t lowest = 1;
        Msg_Value_Range_Int(lowest, net.NNode, "Intake Set Node", "Intakes Folder");
        wrong = true;
      } else {
        // Entry k stands in row k. A node typed with decimals shows as the
        // node taken, which the store and the messages below use.
        show_node_taken(grid, k, round_to_int16(node));
      }
      // A node beyond the node numbers has no data to compare with.
      if (node >= 0 && node <= capacity::nodes) {
        const std::int16_t n = round_to_int16(node);
        // The panel's suction nodes: a fan moved in the same edit has given
        // up its old node.
        for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
          if (n != net.Edit_MFan_Suction(f)) continue;
          Msg_Node_Double_Booked("Fan");
          wrong = true;
        }
        for (std::int16_t m = 1; m <= count; ++m) {
          if (m == k || n != entries[m - 1].node) continue;
          Msg_Node_Double_Booked("Inlet");
          wrong = true;
        }
        if (net.Node_NJunc(n) < 1) {
          Msg_Node_Not_Existing(n, kTable);
          wrong = true;
        }
      }
      if (!wrong) continue;
      Msg_Input_Wrong(k, kTable);
      flag = 1;
    }
  });
}

}  // namespace zorvak
