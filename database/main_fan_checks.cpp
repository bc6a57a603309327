#include "database/main_fan_checks.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "database/check_conventions.h"
#include "database/mdi_data.h"
#include "messages/data_messages.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/conversions/number_text.h"
#include "model/network/network.h"
#include "model/ver6/ver6_fields.h"
#include "platform/core/numeric.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

// Whether the main-fan panel shows `fan`: its fields hold that fan's copy.
// The fields of any other fan are filled from its copy when its tab is chosen.
bool shown(std::int16_t fan) { return MDIData::loaded().Fan_Shown == fan; }

// Selects the whole text of panel field txtData(field) of `fan` without
// moving the focus; nothing while another fan is shown.
void select_field(std::int16_t fan, std::int16_t field) {
  if (!shown(fan)) return;
  QLineEdit* box = MDIData::loaded().txtData.at(field);
  box->setSelection(0, static_cast<int>(box->text().size()));
}

// Shows `text` in txtData(field) without running its change handling, which
// would store the shown, rounded number over the whole value put back.
void show_field(std::int16_t field, const std::string& text) {
  QLineEdit* box = MDIData::loaded().txtData.at(field);
  const QSignalBlocker blocker(box);
  box->setText(QString::fromStdString(text));
}

// Puts the stored `stored` back into `fan`'s panel copy `edited` and, while
// the panel shows that fan, into field `field` (shown with `pattern`) with
// its text selected.
void put_back(std::int16_t fan, float& edited, float stored, std::int16_t field, const char* pattern) {
  edited = stored;
  if (!shown(fan)) return;
  show_field(field, format_number(stored, pattern));
  select_field(fan, field);
}

void fail(std::int16_t& flag) { flag = 1; }

}  // namespace

void Check_Main_Fan_Suction(std::int16_t fan, std::int16_t& flag) {
  const Network& net = the_network();
  const std::int16_t s = net.Edit_MFan_Suction(fan);
  if (s < 1) {
    Msg_Enter("Suction Node");
  } else if (s > net.NNode) {
    Msg_Node_Range(net, "Suction Node", "Main Fan");
  } else if (net.Node_NJunc(s) < 1) {
    Msg_Node_Not_Existing(s, "Main Fan");
  } else {
    for (std::int16_t i = 1; i <= net.NMain_Fan; ++i) {
      if (i != fan && net.Edit_MFan_Suction(i) == s) {
        Msg_Node_Double_Booked("Fan");
        fail(flag);
        select_field(fan, 1);
        return;
      }
    }
    for (std::int16_t m = 1; m <= net.NIntake; ++m) {
      if (net.Intake_Node(m) == s) {
        Msg_Node_Double_Booked("Inlet");
        fail(flag);
        return;
      }
    }
    return;
  }
  fail(flag);
  select_field(fan, 1);
}

void Check_Main_Fan_Discharge(std::int16_t fan, std::int16_t& flag) {
  const Network& net = the_network();
  const std::int16_t d = net.Edit_MFan_Discharge(fan);
  const std::int16_t s = net.Edit_MFan_Suction(fan);
  if (d < 1) {
    Msg_Enter("Discharge Node");
  } else if (d > net.NNode) {
    Msg_Node_Range(net, "Discharge Node", "Main Fan");
  } else {
    if (s < 1 || d == s) return;
    for (std::int16_t k = 1; k <= net.Node_NJunc(d); ++k)
      if (net.Junc_Node(d, k) == s) return;
    Msg_Flow_Direction_Node();
  }
  fail(flag);
  select_field(fan, 2);
}

namespace {

// A revolution of 20..1500 r.p.m. passes; any other shows
// Msg_Change_Revolution(which) and is put back from `stored`.
void check_revolution(std::int16_t fan, float& edited, float stored, const char* which, std::int16_t field,
                      std::int16_t& flag) {
  if (edited >= 20.0f && edited <= 1500.0f) {
    // As the data file keeps it, with one decimal (any revolution in range fits).
    edited = kept_value(edited, v6_fans::value).value_or(edited);
    return;
  }
  Msg_Change_Revolution(which);
  fail(flag);
  put_back(fan, edited, stored, field, "##0");
}

}  // namespace

void Check_Standard_Rev(std::int16_t fan, std::int16_t& flag) {
  Network& net = the_network();
  check_revolution(fan, net.Edit_MFan_Std_Rev(fan), net.MFan_Std_Rev(fan), " Standard ", 3, flag);
}

void Check_Driving_Rev(std::int16_t fan, std::int16_t& flag) {
  Network& net = the_network();
  check_revolution(fan, net.Edit_MFan_Drv_Rev(fan), net.MFan_Drv_Rev(fan), " Driving ", 4, flag);
}

void Check_Fan_Limit(std::int16_t fan, std::int16_t& flag) {
  Network& net = the_network();
  const float limit = net.Edit_MFan_Limit_Flow(fan);
  if (limit >= 0.0f && limit <= 20000.0f) {
    // As the data file keeps it, with one decimal; one it would keep as 0 is refused.
    const std::string table = "Main Fan No." + std::to_string(fan);
    const std::optional<float> kept =
        file_kept_value(limit, v6_fans::value, 0.0f, {"'Limit Flow Rate' Column", table.c_str(), 0});
    if (kept) {
      net.Edit_MFan_Limit_Flow(fan) = *kept;
      return;
    }
  } else {
    Msg_Value_Range_Int(0, 20000, "'Limit Flow Rate' Column", "Main Fan Flow-Limit");
  }
  fail(flag);
  put_back(fan, net.Edit_MFan_Limit_Flow(fan), net.MFan_Limit_Flow(fan), 5, "#####0");
}

namespace {

// One head-flow point as typed; -1 marks an absent value. The limits compare
// the values in single precision; what the data file keeps is judged on the
// value typed, which a single may not hold (1e-310 would be 0 there).
struct FanPoint {
  double flow = -1.0;
  double head = -1.0;
  bool lacks_flow = false;
  bool lacks_head = false;
};

using FanPoints = std::array<FanPoint, capacity::fan_points + 1>;  // 1..20

// The table of fan `fan`'s points as the messages name it, with the row:
// "Fan H-Q No.2, row 3".
std::string point_table(const char* table, std::int16_t fan, std::int16_t row) {
  return Table_Row(std::string(table) + " No." + std::to_string(fan), row);
}

// Reads a point text: true with `value` for a numeric text, `present` false
// for an empty one; false after the numeric-data message naming the point for
// any other.
bool read_point_text(const std::string& text, double& value, bool& present, const char* item, std::int16_t fan,
                     std::int16_t row) {
  present = !text.empty();
  if (!present) return true;
  if (!is_numeric(text)) {
    Msg_Numeric_Data_In(item, point_table("Fan H-Q", fan, 0), row);
    return false;
  }
  value = leading_number(text);
  return true;
}

// Forms the points from the texts of rows 1..20 by two running counts, so a
// value without its partner makes a point of its own marked as lacking the
// other. Hands back false after Msg_Numeric_Data; `count` the points and
// `last_row` the last row with any text.
bool form_points(const Network& net, std::int16_t fan, FanPoints& points, std::int16_t& count, std::int16_t& last_row) {
  std::int16_t flows = 0;
  std::int16_t heads = 0;
  double last_flow = -1.0;
  double last_head = -1.0;
  for (std::int16_t i = 1; i <= capacity::fan_points; ++i) {
    bool has_flow = false;
    bool has_head = false;
    if (!read_point_text(net.Edit_MFan_Q_Text(fan, i), last_flow, has_flow, "'Flow' Column", fan, i)) return false;
    if (has_flow) ++flows;
    if (!read_point_text(net.Edit_MFan_H_Text(fan, i), last_head, has_head, "'Head' Column", fan, i)) return false;
    if (has_head) ++heads;
    if (has_flow || has_head) last_row = i;
    if (flows == heads) {
      if (flows < 1) continue;
      points.at(flows).flow = last_flow;
      points.at(flows).head = last_head;
    } else if (flows > heads) {
      points.at(flows).flow = last_flow;
      points.at(flows).lacks_head = true;
      heads = flows;
    } else {
      points.at(heads).head = last_head;
      points.at(heads).lacks_flow = true;
      flows = heads;
    }
  }
  count = flows;
  return true;
}

// The first failing test of point values, after its message naming the
// fan and the point; true when all pass. A value beyond single precision is
// refused by its range.
bool points_accepted(const FanPoints& points, std::int16_t fan, std::int16_t count) {
  for (std::int16_t i = 1; i <= count; ++i) {
    const FanPoint& p = points.at(i);
    const float flow = single_or_infinite(p.flow);
    const float head = single_or_infinite(p.head);
    if (!(flow >= 0.0f && flow <= 20000.0f)) {
      Msg_Value_Range_Int(0, 20000, "'Flow' Column", point_table("Fan H-Q", fan, i));
      return false;
    }
    if (p.lacks_flow) {
      Msg_Not_Input("'Flow' Column", point_table("Fan H-Q", fan, i));
      return false;
    }
    if (!(head >= 0.0f && head <= 500.0f)) {
      Msg_Value_Range_Int(0, 500, "'Head' Column", point_table("Main Fan H-Q", fan, i));
      return false;
    }
    if (p.lacks_head) {
      Msg_Not_Input("'Head' Column", point_table("Main Fan H-Q", fan, i));
      return false;
    }
  }
  return true;
}

// The points as the data file keeps them, with one decimal: a point text that
// it keeps otherwise is rewritten with the value kept. False after the
// message naming the point of a value that it would keep as 0.
bool points_kept(Network& net, std::int16_t fan, const FanPoints& points, std::int16_t count) {
  const std::string table = point_table("Fan H-Q", fan, 0);
  for (std::int16_t i = 1; i <= count; ++i) {
    const std::optional<float> flow =
        file_kept_value(points.at(i).flow, v6_fans::value, 0.0f, {"'Flow' Column", table.c_str(), i});
    if (!flow) return false;
    const std::optional<float> head =
        file_kept_value(points.at(i).head, v6_fans::value, 0.0f, {"'Head' Column", table.c_str(), i});
    if (!head) return false;
    if (!same_bits(*flow, static_cast<float>(points.at(i).flow))) net.Edit_MFan_Q_Text(fan, i) = plain_text(*flow);
    if (!same_bits(*head, static_cast<float>(points.at(i).head))) net.Edit_MFan_H_Text(fan, i) = plain_text(*head);
  }
  return true;
}

}  // namespace

void Check_Fan_HQ(std::int16_t fan, std::int16_t& flag) {
  guarded_check("Fan H-Q Data Check", flag, [&] {
    Network& net = the_network();
    FanPoints points;
    std::int16_t count = 0;
    std::int16_t last_row = 0;
    if (!form_points(net, fan, points, count, last_row)) {
      fail(flag);
      return;
    }
    if (last_row > count) {
      for (std::int16_t i = 1; i <= capacity::fan_points; ++i) {
        const bool used = i <= count;
        net.Edit_MFan_Q_Text(fan, i) = used ? plain_text(points.at(i).flow) : std::string();
        net.Edit_MFan_H_Text(fan, i) = used ? plain_text(points.at(i).head) : std::string();
      }
    }
    if (count < 4) {
      Msg_Fan_Data_Short(fan);
      fail(flag);
      return;
    }
    net.Edit_MFan_NPoint(fan) = count;
    if (!points_accepted(points, fan, count) || !points_kept(net, fan, points, count)) fail(flag);
  });
}

}  // namespace zorvak
