// Sections 8 to 13 of the version 6 data file: the main fans, their pictures,
// the coefficients of their fitted head-flow curves, their measured head-flow
// points, the assist fans and their pictures. Each section has one comment
// block; fans are written in increasing number from 1 to NMain_Fan or
// NAssist_Fan, counts that section 1 carries and these sections leave alone.
//
// Every fan number and node number read is checked against its table before
// it is used, and so is the point count of a main fan, which bounds the loops
// over its points.
#include "model/ver6/ver6_sections.h"
#include "platform/core/error.h"

namespace zorvak {
namespace {

constexpr std::int16_t max_main_fan = static_cast<std::int16_t>(capacity::main_fans);
constexpr std::int16_t max_assist_fan = static_cast<std::int16_t>(capacity::assist_fans);
constexpr std::int16_t max_node = static_cast<std::int16_t>(capacity::nodes);
constexpr std::int16_t max_points = static_cast<std::int16_t>(capacity::fan_points);

std::int16_t as_int16(Index i) { return static_cast<std::int16_t>(i); }

// How the fan values are written (the layouts below; ver6_fields.h).
constexpr FieldFormat node_format = v6_fans::node;
constexpr FieldFormat fan_value_format = v6_fans::value;  // revolutions, flows, heads
constexpr FieldFormat coef_format = v6_fans::coef;

}  // namespace

// ---- Section 8: main fans -----------------------------------------------------------
//
//   columns  1-5    fan number f, 0..15               "##0"
//            6-15   MFan_Suction(f), 0..550           "##0"
//           16-25   MFan_Discharge(f), 0..550         "##0"   (the suction node
//                                                             for a surface fan)
//           26-35   MFan_Std_Rev(f)                   "####0.0"
//           36-45   MFan_Drv_Rev(f)                   "####0.0"
//           46-55   MFan_Limit_Flow(f)                "####0.0"
//           56-63   MFan_NPoint(f), 0..20             "##0"
//           64      a blank
//           65-     MFan_Comm(f)

bool Write_V6_Main_Fans(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  for (Index f = 1; f <= net.NMain_Fan; ++f)
    write_data_line(w, fixed_field(as_int16(f), "##0", 5) + fixed_field(net.MFan_Suction(f), node_format) +
                           fixed_field(net.MFan_Discharge(f), node_format) +
                           fixed_field(net.MFan_Std_Rev(f), fan_value_format) +
                           fixed_field(net.MFan_Drv_Rev(f), fan_value_format) +
                           fixed_field(net.MFan_Limit_Flow(f), fan_value_format) +
                           fixed_field(net.MFan_NPoint(f), "##0", 8) + " " + net.MFan_Comm(f));
  write_closing_line(w);
  return true;
}

bool Read_V6_Main_Fans(V6Reading& r) {
  Network& net = r.net;
  read_section_lines(r, SectionComments::BeforeData, [&](const DataLine& line) {
    const std::int16_t f = ranged_field(line, 1, 5, 0, max_main_fan);
    net.MFan_Suction(f) = ranged_field(line, 6, 15, 0, max_node);
    net.MFan_Discharge(f) = ranged_field(line, 16, 25, 0, max_node);
    net.MFan_Std_Rev(f) = float_field(line, 26, 35, fan_value_format);
    net.MFan_Drv_Rev(f) = float_field(line, 36, 45, fan_value_format);
    net.MFan_Limit_Flow(f) = float_field(line, 46, 55, fan_value_format);
    net.MFan_NPoint(f) = ranged_field(line, 56, 63, 0, max_points);
    net.MFan_Comm(f) = text_field(line, 65);
  });
  return true;
}

// ---- Section 9: main fan pictures (picture lines, ver6_frame.h) ----------------------

bool Write_V6_Main_Fan_Pictures(V6Writing& w) {
  write_item_pictures(w, w.net.MFan_Picture, w.net.NMain_Fan);
  return true;
}

bool Read_V6_Main_Fan_Pictures(V6Reading& r) {
  read_item_pictures(r, r.net.MFan_Picture, "main fan");
  return true;
}

// ---- Section 10: curve coefficients ---------------------------------------------------
//
//   columns  1-5    fan number f, 0..15               "####0"
//            6-17   MFan_Coef(f, 3)                   "0.0000E+00"
//           18-29   MFan_Coef(f, 2)                   "0.0000E+00"
//           30-41   MFan_Coef(f, 1)                   "0.0000E+00"
//           42-53   MFan_Coef(f, 0)                   "0.0000E+00"
//
// The highest power first; the coefficients travel with five significant
// digits (123.456 is written 1.2346E+02).

bool Write_V6_Fan_Coef(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  for (Index f = 1; f <= net.NMain_Fan; ++f) {
    std::string line = fixed_field(as_int16(f), "####0", 5);
    for (Index j = 3; j >= 0; --j) line += fixed_field(net.MFan_Coef(f, j), coef_format);
    write_data_line(w, line);
  }
  write_closing_line(w);
  return true;
}

bool Read_V6_Fan_Coef(V6Reading& r) {
  Network& net = r.net;
  read_section_lines(r, SectionComments::BeforeData, [&](const DataLine& line) {
    const std::int16_t f = ranged_field(line, 1, 5, 0, max_main_fan);
    for (int j = 3; j >= 0; --j) {
      const int first = 6 + 12 * (3 - j);
      net.MFan_Coef(f, j) = float_field(line, first, first + 11, coef_format);
    }
  });
  return true;
}

// ---- Section 11: head-flow points -----------------------------------------------------
//
//   columns  1-5    fan number f, 0..15               "####0"
//            6-15   MFan_Q(f, p)                      "####0.0"
//           16-25   MFan_H(f, p)                      "####0.0"
//
// One line for every point p = 1..MFan_NPoint(f) of every fan. The point
// number is not written: the lines of one fan form a group and its points are
// numbered in line order, at most 20. A fan without points writes no line.
//
// Each group sets the point count of its fan, the last group included; a fan
// without a group keeps the count of section 8.

bool Write_V6_Fan_HQ(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  for (Index f = 1; f <= net.NMain_Fan; ++f)
    for (Index p = 1; p <= net.MFan_NPoint(f); ++p)
      write_data_line(w, fixed_field(as_int16(f), "####0", 5) + fixed_field(net.MFan_Q(f, p), fan_value_format) +
                             fixed_field(net.MFan_H(f, p), fan_value_format));
  write_closing_line(w);
  return true;
}

bool Read_V6_Fan_HQ(V6Reading& r) {
  Network& net = r.net;
  std::int16_t fan = -1;  // the fan of the current group; none yet
  std::int16_t points = 0;
  read_section_lines(r, SectionComments::BeforeData, [&](const DataLine& line) {
    const std::int16_t f = ranged_field(line, 1, 5, 0, max_main_fan);
    if (f != fan) {
      if (fan >= 0 && points > 0) net.MFan_NPoint(fan) = points;
      fan = f;
      points = 0;
    }
    if (++points > max_points)
      raise(ErrorCode::SubscriptOutOfRange, at_line(line) + "a 21st head-flow point of main fan " + std::to_string(f));
    net.MFan_Q(f, points) = float_field(line, 6, 15, fan_value_format);
    net.MFan_H(f, points) = float_field(line, 16, 25, fan_value_format);
  });
  // The last group's count: left out, its fan would keep the count of section 8
  // and use points that the file does not hold, or lose some that it does.
  if (fan >= 0 && points > 0) net.MFan_NPoint(fan) = points;
  return true;
}

// ---- Section 12: assist fans ----------------------------------------------------------
//
//   columns  1-5    assist fan number a, 0..20        "####0"
//            6-15   AFan_Suction(a), 0..550           "##0"
//           16-25   AFan_Discharge(a), 0..550         "##0"
//           26-35   AFan_Head(a)                      "####0.0"
//           36-45   AFan_Flow(a)                      "####0.0"
//           46      a blank
//           47-     AFan_Comm(a)

bool Write_V6_Assist_Fans(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  for (Index a = 1; a <= net.NAssist_Fan; ++a)
    write_data_line(w, fixed_field(as_int16(a), "####0", 5) + fixed_field(net.AFan_Suction(a), node_format) +
                           fixed_field(net.AFan_Discharge(a), node_format) +
                           fixed_field(net.AFan_Head(a), fan_value_format) +
                           fixed_field(net.AFan_Flow(a), fan_value_format) + " " + net.AFan_Comm(a));
  write_closing_line(w);
  return true;
}

bool Read_V6_Assist_Fans(V6Reading& r) {
  Network& net = r.net;
  read_section_lines(r, SectionComments::BeforeData, [&](const DataLine& line) {
    const std::int16_t a = ranged_field(line, 1, 5, 0, max_assist_fan);
    net.AFan_Suction(a) = ranged_field(line, 6, 15, 0, max_node);
    net.AFan_Discharge(a) = ranged_field(line, 16, 25, 0, max_node);
    net.AFan_Head(a) = float_field(line, 26, 35, fan_value_format);
    net.AFan_Flow(a) = float_field(line, 36, 45, fan_value_format);
    net.AFan_Comm(a) = text_field(line, 47);
  });
  return true;
}

// ---- Section 13: assist fan pictures (picture lines, ver6_frame.h) --------------------

bool Write_V6_Assist_Fan_Pictures(V6Writing& w) {
  write_item_pictures(w, w.net.AFan_Picture, w.net.NAssist_Fan);
  return true;
}

bool Read_V6_Assist_Fan_Pictures(V6Reading& r) {
  read_item_pictures(r, r.net.AFan_Picture, "assist fan");
  return true;
}

}  // namespace zorvak
