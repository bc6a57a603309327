#include "analysis/para_checks.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/formulas/moist_air.h"
#include "engine/result_panels.h"
#include "messages/data_messages.h"
#include "messages/value_limit.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "platform/core/numeric.h"
#include "platform/qt/flex_grid.h"

namespace zorvak {

namespace {

constexpr std::int32_t kValueCol = 1;
constexpr const char* kTable = "Parameter Folder";

using Kind = ValueLimit::Kind;

// A value row: the format it is shown and restored with, and its variable
// (the datum elevation, a whole number, has none of single precision).
struct ParaValue {
  const char* format;
  float Network::*single;
};

const std::array<ParaValue, 11> kValues = {{
    {"#0.0##", &Network::Flow_Tolerance},
    {"0.0#", &Network::Accel_Coeff},
    {"##0.0#", &Network::Intake_Temp},
    {"##0.00", &Network::Temp_Diff},
    {"##0.0", &Network::Intake_Hum},
    {"##0.0", &Network::Intake_WBT},
    {"##0.0#", &Network::Rock_Temp_Datum},
    {"#0.0##", &Network::Rock_Temp_Grad},
    {"#0.0#", &Network::Rock_Conduct},
    {"0.0###", &Network::Rock_Diffus},
    {"0.0", nullptr},  // Datum_Elev
}};

// The rows OK checks, in order, with their limits.
struct ParaCheck {
  std::int32_t row;
  ValueLimit limit;
};

const ParaCheck kChecks[] = {
    {0, {Kind::Range, 0.001f, 100.0f, "'Allow Flow Tolerance' Column", kTable}},
    {1, {Kind::Range, 0.4f, 1.5f, "'Convergent Accel. Coeff' Column", kTable}},
    {para_row::Dry_Bulb, {Kind::RangeInt, -20.0f, 45.0f, "'Annual Ave. Intake Temp.' Column", kTable}},
    {para_row::Temp_Diff, {Kind::RangeInt, 0.0f, 50.0f, "'Annual Max. Temp. Diff.' Column", kTable}},
    {para_row::Humidity, {Kind::RangeInt, 0.0f, 100.0f, "'Annual Ave. Intake Hum.' Column", kTable}},
    {para_row::Rock_Temp_Datum, {Kind::RangeInt, -20.0f, 50.0f, "'Rock Temp at Datum L.' Column", kTable}},
    {para_row::Rock_Temp_Grad, {Kind::Range, 0.0f, 0.3f, "'Rock Temp Gradient' Column", kTable}},
    {8, {Kind::Range, 0.2f, 15.0f, "'Rock Heat Conductivity' Column", kTable}},
    {9, {Kind::Range, 0.0003f, 0.1f, "'Rock Temp Diffusivity' Column", kTable}},
    {para_row::Datum_Elev, {Kind::Range, -2000.0f, 2000.0f, "'Datum Elevation' Column", kTable}},
};

const ParaCheck& check_of(std::int32_t row) {
  for (const ParaCheck& check : kChecks)
    if (check.row == row) return check;
  return kChecks[0];
}

std::string cell(const FlexGrid& grid, std::int32_t row) { return grid.TextMatrix(row, kValueCol); }

void set_cell(FlexGrid& grid, std::int32_t row, const std::string& text) { grid.Set_TextMatrix(row, kValueCol, text); }

// The stored value of a row as the grid shows it.
std::string stored_text(const Network& net, std::int32_t row) {
  const ParaValue& value = kValues[static_cast<std::size_t>(row)];
  if (value.single == nullptr) return format_number(net.Datum_Elev, value.format);
  return format_number(net.*value.single, value.format);
}

// The value of a numeric text as a row takes it: a single-precision number,
// or for the datum elevation the nearest whole number (halves to the even
// one). A number beyond single precision keeps its size, so that its range
// refuses it.
double row_value(const std::string& text, std::int32_t row) {
  const double number = leading_number(text);
  if (row == para_row::Datum_Elev) return std::nearbyint(number);
  if (std::fabs(number) > std::numeric_limits<float>::max()) return number;
  return static_cast<float>(number);
}

// The value of a cell that an intake-air computation reads unchecked: its
// leading number (0 when it has none) in single precision.
float unchecked_value(const FlexGrid& grid, std::int32_t row) { return to_single(leading_number(cell(grid, row))); }

// Rows 2 and 4: the cell checked against its limit (the stored value back
// when it is outside), then the wet bulb of rows 2 and 4 into row 5.
bool commit_dry_bulb_or_humidity(FlexGrid& grid, const Network& net, std::int32_t row) {
  const std::string text = cell(grid, row);
  if (!is_numeric(text)) {
    Msg_Numeric_Data();
    return false;
  }
  bool accepted = true;
  if (!check_of(row).limit.check(row_value(text, row))) {
    set_cell(grid, row, format_number(net.*kValues[static_cast<std::size_t>(row)].single, "##0.0"));
    accepted = false;
  }
  const float t = unchecked_value(grid, para_row::Dry_Bulb);
  const float h = unchecked_value(grid, para_row::Humidity);
  set_cell(grid, para_row::Wet_Bulb, format_number(Para_Wet_Bulb(intake_pressure(net), t, h), "##0.0"));
  return accepted;
}

// Row 5: the wet bulb checked against 0 and the dry bulb of row 2 (the
// stored wet bulb back when it is outside), then the humidity of rows 2 and
// 5 into row 4.
bool commit_wet_bulb(FlexGrid& grid, const Network& net) {
  const std::string text = cell(grid, para_row::Wet_Bulb);
  if (!is_numeric(text)) {
    Msg_Numeric_Data();
    return false;
  }
  const float t = unchecked_value(grid, para_row::Dry_Bulb);
  const ValueLimit limit{Kind::RangeInt, 0.0f, t, "'Wet Bulb Temp.' Column", kTable};
  const double typed = row_value(text, para_row::Wet_Bulb);
  const bool accepted = limit.check(typed);
  float tw = accepted ? static_cast<float>(typed) : net.Intake_WBT;
  const float h = Para_Humidity(intake_pressure(net), t, tw);
  if (!accepted) set_cell(grid, para_row::Wet_Bulb, format_number(tw, "##0.0"));
  set_cell(grid, para_row::Humidity, format_number(h, "##0.0"));
  return accepted;
}

}  // namespace

float Para_Wet_Bulb(float P, float t, float hum) { return intake_air(P, t, hum).wet_bulb; }

float Para_Humidity(float P, float t, float& tw) {
  const float e = Vapor_Press_From_WBT(P, t, tw);
  return to_single(100.0 * e / Sat_Vapor_Press(t));
}

void Show_Para_Values(FlexGrid& grid, Network& net) {
  net.Intake_WBT = Para_Wet_Bulb(intake_pressure(net), net.Intake_Temp, net.Intake_Hum);
  for (std::int32_t row = 0; row < para_row::Month; ++row) set_cell(grid, row, stored_text(net, row));
  set_cell(grid, para_row::Month, net.Season_Name(net.Month_Index));
}

bool Commit_Para_Row(FlexGrid& grid, const Network& net, std::int32_t row) {
  switch (row) {
    case para_row::Dry_Bulb:
    case para_row::Humidity:
      return commit_dry_bulb_or_humidity(grid, net, row);
    case para_row::Wet_Bulb:
      return commit_wet_bulb(grid, net);
    default:
      return true;
  }
}

void Check_Para(FlexGrid& grid, Network& net, std::int16_t& flag) {
  std::array<double, 11> values{};
  for (const ParaCheck& check : kChecks) {
    const std::string text = cell(grid, check.row);
    if (!is_numeric(text)) {
      flag = 1;
      Msg_Numeric_Data();
      return;
    }
    const double value = row_value(text, check.row);
    if (!check.limit.accepts(value)) {
      flag = 1;
      check.limit.report();
      set_cell(grid, check.row, stored_text(net, check.row));
      return;
    }
    values[static_cast<std::size_t>(check.row)] = value;
  }
  // The wet bulb first: a set whose wet bulb cannot be computed is stored
  // not at all.
  const float wet_bulb = Para_Wet_Bulb(intake_pressure(net), static_cast<float>(values[para_row::Dry_Bulb]),
                                       static_cast<float>(values[para_row::Humidity]));
  for (const ParaCheck& check : kChecks) {
    const double value = values[static_cast<std::size_t>(check.row)];
    float Network::*const single = kValues[static_cast<std::size_t>(check.row)].single;
    if (single == nullptr)
      net.Datum_Elev = static_cast<std::int16_t>(value);
    else
      net.*single = static_cast<float>(value);
  }
  net.Intake_WBT = wet_bulb;
  set_cell(grid, para_row::Wet_Bulb, format_number(net.Intake_WBT, "##0.0"));
  net.Month_Index = net.Month_Select;
}

}  // namespace zorvak
