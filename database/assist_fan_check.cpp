#include "database/assist_fan_check.h"

#include <QLineEdit>
#include <array>
#include <cmath>
#include <optional>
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
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

const std::string kReadTable = "Assist Fan";
const std::string kCheckTable = "Assist. Fan";

// One accepted row of the table. The head and flow are the numbers typed
// (their minus dropped): the limits compare them in single precision, and
// what the data file keeps is judged on them, which a single may not hold
// (1e-310 would be 0 there).
struct AssistFanEntry {
  std::int16_t suction = 0;
  std::int16_t discharge = 0;
  double head = 0.0;
  double flow = 0.0;
  bool has_head = false;
  bool sign_dropped = false;  // a negative head or flow taken as positive
  std::string comment;
  std::array<std::string, capacity::pictures + 1> pictures;  // 1..3
};

// The values read so far; each stays until a non-empty cell replaces it.
struct RowValues {
  std::int16_t suction = 0;
  std::int16_t discharge = 0;
  double head = 0.0;
  double flow = 0.0;
};

// The presence marks of one row.
struct RowMarks {
  bool suction = false;
  bool discharge = false;
  bool head = false;
  bool flow = false;
  bool sign_dropped = false;
  int count() const { return int{suction} + int{discharge} + int{head} + int{flow}; }
};

// The items of columns 1..4, as the messages naming a cell give them.
constexpr const char* kColumnItems[5] = {"", "'Suction Node' Column", "'Discharge Node' Column", "'Head' Column",
                                         "'Flow' Column"};
constexpr const char* kFolder = "Assist Fan Folder";

// Reads cell (row, col): false after the numeric-data message naming the
// cell for a text that is no number; `present` false for an empty cell, whose
// value is left alone.
bool read_number(const FlexGrid& grid, std::int16_t row, std::int32_t col, double& value, bool& present) {
  const std::string text = data_cell(grid, row, col);
  present = !text.empty();
  if (!present) return true;
  if (!is_numeric(text)) {
    Msg_Numeric_Data_In(kColumnItems[col], kFolder, row);
    return false;
  }
  value = text_value(text);
  return true;
}

// Reads one row into `values` and `marks`; false after Msg_Numeric_Data.
bool read_row(const FlexGrid& grid, std::int16_t row, RowValues& values, RowMarks& marks) {
  double number = 0.0;
  bool present = false;
  if (!read_number(grid, row, 1, number, present)) return false;
  if (present) {
    values.suction = node_number(number);
    marks.suction = values.suction > 0;
  }
  if (!read_number(grid, row, 2, number, present)) return false;
  if (present) {
    values.discharge = node_number(number);
    marks.discharge = values.discharge > 0;
  }
  if (!read_number(grid, row, 3, number, present)) return false;
  if (present) {
    values.head = std::fabs(number);
    marks.head = true;
    marks.sign_dropped = number < 0.0;
  }
  if (!read_number(grid, row, 4, number, present)) return false;
  if (present) {
    values.flow = std::fabs(number);
    marks.flow = values.flow > 0.0;
    marks.sign_dropped = marks.sign_dropped || number < 0.0;
  }
  return true;
}

// The first pass: the accepted rows in order and the last row with a mark;
// false after a message or a Cancel to the delete question.
bool read_table(const FlexGrid& grid, const Network& net, std::vector<AssistFanEntry>& fans, std::int16_t& last_row) {
  RowValues values;
  for (std::int16_t r = 1; r <= capacity::assist_fans; ++r) {
    RowMarks marks;
    if (!read_row(grid, r, values, marks)) return false;
    const int count = marks.count();
    if (count == 0) continue;
    last_row = r;
    if (count <= 2) {
      std::int16_t answer = 0;
      Msg_Delete_Line(r, kFolder, answer);
      if (answer == answer::Cancel) return false;
      continue;
    }
    const std::string in_row = Table_Row(kReadTable, r);
    if (!marks.suction) {
      Msg_Not_Input("Suction Node", in_row);
      return false;
    }
    if (!marks.discharge) {
      Msg_Not_Input("Discharge Node", in_row);
      return false;
    }
    if (!marks.flow) {
      Msg_Not_Input("Air Flow(>0)", in_row);
      return false;
    }
    if (!text_cell_kept(grid, r, 6, {"'Comm.' Column", kFolder, r})) return false;
    AssistFanEntry fan{values.suction, values.discharge,   values.head,           values.flow,
                       marks.head,     marks.sign_dropped, data_cell(grid, r, 6), {}};
    for (Index i = 1; i <= capacity::pictures; ++i) fan.pictures[i] = net.AFan_Row_Picture(r, i);
    fans.push_back(fan);
  }
  return true;
}

// Row r of the table and its pictures from `fan`. The head and flow are
// shown rounded and kept exactly with their cells, so the store reads the
// values checked (a packed head 20.25 is shown "20.3" and stored 20.25).
void write_row(FlexGrid& grid, Network& net, std::int16_t r, const AssistFanEntry& fan) {
  grid.Set_TextMatrix(r, 1, format_number(fan.suction, "###"));
  grid.Set_TextMatrix(r, 2, format_number(fan.discharge, "###"));
  put_number(grid, r, 3, single_or_infinite(fan.head), "##0.0");
  put_number(grid, r, 4, single_or_infinite(fan.flow), "###0.0");
  grid.Set_TextMatrix(r, 5, fan.pictures[1]);
  grid.Set_TextMatrix(r, 6, fan.comment);
  for (Index i = 1; i <= capacity::pictures; ++i) net.AFan_Row_Picture(r, i) = fan.pictures[i];
}

// Rows 1..fans from the accepted fans when rows stand among them (`packing`);
// otherwise only the rows whose minus was dropped, so that the table, which
// the store reads, holds the value checked.
void rewrite_rows(FlexGrid& grid, Network& net, const std::vector<AssistFanEntry>& fans, bool packing) {
  std::int16_t r = 0;
  for (const AssistFanEntry& fan : fans) {
    ++r;
    if (packing || fan.sign_dropped) write_row(grid, net, r, fan);
  }
}

// Rows from `first` on emptied, their pictures too.
void empty_rows_from(FlexGrid& grid, Network& net, std::int16_t first) {
  for (std::int16_t r = first; r <= capacity::assist_fans; ++r) {
    for (std::int32_t c = 1; c <= 6; ++c) grid.Set_TextMatrix(r, c, "");
    for (Index i = 1; i <= capacity::pictures; ++i) net.AFan_Row_Picture(r, i).clear();
  }
}

bool joined(const Network& net, std::int16_t suction, std::int16_t discharge) {
  for (std::int16_t k = 1; k <= net.Node_NJunc(discharge); ++k)
    if (net.Junc_Node(discharge, k) == suction) return true;
  return false;
}

// The head and flow of the fan in table row r as the data file keeps them,
// written into the row where they differ; false after the message naming
// the cell.
bool kept_in_file(FlexGrid& grid, std::int16_t r, AssistFanEntry& fan) {
  const std::optional<float> head =
      file_kept_value(fan.head, v6_fans::value, 0.0f, {"'Head' Column", kCheckTable.c_str(), r});
  if (!head) return false;
  const std::optional<float> flow =
      file_kept_value(fan.flow, v6_fans::value, 1.0f, {"'Flow' Column", kCheckTable.c_str(), r});
  if (!flow) return false;
  if (!same_bits(*head, static_cast<float>(fan.head)) || !same_bits(*flow, static_cast<float>(fan.flow))) {
    fan.head = *head;
    fan.flow = *flow;
    put_number(grid, r, 3, *head, "##0.0");
    put_number(grid, r, 4, *flow, "###0.0");
  }
  return true;
}

// The second pass for the assist fan of table row r; false after its
// message, which names the row with the table. A head or flow beyond single
// precision is refused by its range, naming its column.
bool fan_accepted(const Network& net, const AssistFanEntry& fan, std::int16_t r) {
  const std::string read_table = Table_Row(kReadTable, r);
  const std::string check_table = Table_Row(kCheckTable, r);
  if (fan.suction < 1 || fan.suction > net.NNode) {
    Msg_Node_Range(net, "Suction Node", read_table);
    return false;
  }
  if (net.Node_NJunc(fan.suction) < 1) {
    Msg_Node_Not_Existing(fan.suction, read_table);
    return false;
  }
  if (fan.discharge < 1 || fan.discharge > net.NNode) {
    Msg_Node_Range(net, "Discharge Node", check_table);
    return false;
  }
  if (fan.suction == fan.discharge) {
    Msg_Airway_Undefined();
    return false;
  }
  if (!joined(net, fan.suction, fan.discharge)) {
    Msg_Airway_Not_Existing(fan.suction, fan.discharge, check_table);
    return false;
  }
  const float head = single_or_infinite(fan.head);
  const float flow = single_or_infinite(fan.flow);
  if (!(head >= 0.0f && head <= 700.0f)) {
    Msg_Value_Range_Int(0, 700, "'Head' Column", check_table);
    return false;
  }
  if (!fan.has_head) {
    Msg_Not_Input("'Head' Column", check_table);
    return false;
  }
  if (!(flow >= 1.0f && flow <= 10000.0f)) {
    Msg_Value_Range_Int(1, 10000, "'Flow' Column", check_table);
    return false;
  }
  return true;
}

}  // namespace

void Check_Assist_Fan(std::int16_t& flag) {
  guarded_check("Assist Fan Data Check", flag, [&] {
    MDIData& window = MDIData::loaded();
    FlexGrid& grid = *window.grdAFan;
    Network& net = the_network();
    std::vector<AssistFanEntry> fans;
    std::int16_t last_row = 0;
    if (!read_table(grid, net, fans, last_row)) {
      flag = 1;
      return;
    }
    const auto count = static_cast<std::int16_t>(fans.size());
    rewrite_rows(grid, net, fans, last_row > count);
    net.NAssist_Fan = count;
    empty_rows_from(grid, net, static_cast<std::int16_t>(count + 1));
    std::int16_t r = 0;
    for (AssistFanEntry& fan : fans) {
      ++r;
      if (fan_accepted(net, fan, r) && kept_in_file(grid, r, fan)) continue;
      flag = 1;
      return;
    }
    window.txtEdit.at(4)->hide();
  });
}

}  // namespace zorvak
