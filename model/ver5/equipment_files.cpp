// The ventilation equipment and the rock in a version 4/5 data set: the
// intakes (".ilt"), the main-fan set (".fst"), the main-fan head-flow points
// (".qpf") and curve coefficients (".feq"), the assist fans (".afn") and the
// thermal rows (".tch").
//
// Each record but a head-flow point begins with a sequence number that the
// readers read and drop: items are numbered by their order in the file. The
// intake, main-fan and assist-fan readers run on the counts of the network
// header; all readers but the curve-coefficient one raise their count when
// the file holds more records. The main-fan readers fill the main-fan panel's
// copies, since the import derives no data afterwards.
#include "model/conversions/number_text.h"
#include "model/conversions/text_pieces.h"
#include "model/data_defaults.h"
#include "model/derived_data.h"
#include "model/network/lookup_tables.h"
#include "model/ver5/component_files.h"
#include "platform/core/error.h"

namespace zorvak {
namespace {

constexpr std::int16_t max_node = static_cast<std::int16_t>(capacity::nodes);
constexpr std::int16_t max_points = static_cast<std::int16_t>(capacity::fan_points);
constexpr std::int16_t is_true = -1;
constexpr std::size_t picture_width = 12;

std::int16_t as_int16(Index i) { return static_cast<std::int16_t>(i); }

// The number of the next record of a table of `capacity` items: one past
// `count`, failing when the table has no room for it.
Index next_item(Index count, Index room, const char* item) {
  if (count + 1 > room)
    raise(ErrorCode::SubscriptOutOfRange, "more than " + std::to_string(room) + " " + item + " in the file");
  return count + 1;
}

// Reads the records of a file whose records begin with a sequence number and
// hold `numbers` number fields with it: record i = 1, 2 ... (one beyond
// `room` fails, naming `items`) is handed to `store` with its sequence number
// read and dropped. Returns how many records the file held.
template <class Store>
Index read_numbered_records(ComponentInput& in, int numbers, Index room, const char* items, Store store) {
  Index count = 0;
  while (in.next_record({.numbers = numbers})) {
    in.parse([&](FreeFormLine& r) {
      const Index i = next_item(count, room, items);
      r.int16_field();
      store(i, r);
      count = i;
    });
  }
  return count;
}

// A count rises to the number of records a file held; it never falls.
void raise_count(std::int16_t& count, Index records) {
  if (records > count) count = as_int16(records);
}

// A line padded with blanks so that the next field starts at `column`.
void pad_to_column(std::string& line, std::size_t column) {
  if (line.size() + 1 < column) line.resize(column - 1, ' ');
}

}  // namespace

// ---- Intakes (".ilt") ---------------------------------------------------------------------
//
//   columns  1-6    i                            "##0"/6, blanks up to column 14
//           15-20   Intake_Node(i), 0..550       "##0"/6, blanks up to column 28
//           29-     one blank, Intake_Comm(i) in 12 columns, then for each
//                   picture one blank and Intake_Picture(i, p) whole
//
// Read back, the tail is the text from column 30 when the columns before it
// are blanks, as written; a line of another layout, or a record that ran onto
// a further line, gives the tail from the first character after the node
// number that is not a blank.

namespace {

std::string intake_tail(FreeFormLine& record) {
  constexpr std::size_t comment_start = 29;  // column 30, after the blank of column 29
  constexpr std::size_t node_end = 20;       // the node number ends in column 20
  const std::string& text = record.text();
  if (record.continuation_lines() == 0 && text.size() >= comment_start &&
      text.find_first_not_of(' ', node_end) >= comment_start) {
    record.tail();
    return text.substr(comment_start);
  }
  const std::string tail = record.tail();
  const std::size_t first = tail.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : tail.substr(first);
}

}  // namespace

void Write_Intake_File(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".ilt");
  for (Index i = 1; i <= net.NIntake; ++i) {
    std::string line = field(as_int16(i), "##0", 6);
    pad_to_column(line, 15);
    line += field(net.Intake_Node(i), "##0", 6);
    pad_to_column(line, 29);
    line += comment_field(net.Intake_Comm(i));
    for (Index p = 1; p <= capacity::pictures; ++p) line += " " + net.Intake_Picture(i, p);
    out.line(line);
  }
  out.close();
}

bool Read_Intake_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                      std::string* failure) {
  return run_reader(read_title::intakes, failure, [&] {
    if (ext.empty()) return;
    for (Index i = 1; i <= net.NIntake; ++i) set_file_intake_defaults(net, i);
    ComponentInput in(folder, name, ext);
    const Index count = read_numbered_records(in, 2, capacity::intakes, "intakes", [&](Index i, FreeFormLine& r) {
      const std::int16_t node = ranged_field(r, 0, max_node);
      const std::string tail = intake_tail(r);
      net.Intake_Node(i) = node;
      store_tail(tail, net.Intake_Comm(i), net.Intake_Picture, i);
    });
    raise_count(net.NIntake, count);
    for (Index i = 1; i <= net.NIntake; ++i) net.Node_Kind(net.Intake_Node(i)) = node_kind::Intake;
  });
}

// ---- Main-fan set (".fst") -------------------------------------------------------------------
//
//   field  value                        written as
//    1     f                            "##0"/6
//    2     MFan_Suction(f), 0..550      "##0"/6
//    3     MFan_Discharge(f), 0..550    "##0"/6
//    4     MFan_Std_Rev(f)              "####0.0"/8
//    5     MFan_Drv_Rev(f)              "####0.0"/8
//    6     MFan_Limit_Flow(f)           "####0.0"/8
//    7     MFan_NPoint(f), 0..20        "##0"/6
//    8     one blank, MFan_Comm(f) in 12 columns, then for each picture one
//          blank and MFan_Picture(f, p) whole
//
// A fan comment that is all blanks, or a line that ends before its comment,
// reads back as 12 blanks.

void Write_Fan_Set_File(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".fst");
  for (Index f = 1; f <= net.NMain_Fan; ++f) {
    std::string line = field(as_int16(f), "##0", 6) + field(net.MFan_Suction(f), "##0", 6) +
                       field(net.MFan_Discharge(f), "##0", 6) + field(net.MFan_Std_Rev(f), "####0.0", 8) +
                       field(net.MFan_Drv_Rev(f), "####0.0", 8) + field(net.MFan_Limit_Flow(f), "####0.0", 8) +
                       field(net.MFan_NPoint(f), "##0", 6) + comment_field(net.MFan_Comm(f));
    for (Index p = 1; p <= capacity::pictures; ++p) line += " " + net.MFan_Picture(f, p);
    out.line(line);
  }
  out.close();
}

bool Read_Fan_Set_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                       std::string* failure) {
  return run_reader(read_title::fan_set, failure, [&] {
    for (Index f = 1; f <= net.NMain_Fan; ++f) set_file_fan_set_defaults(net, f);
    if (ext.empty()) return;

    ComponentInput in(folder, name, ext);
    const Index count = read_numbered_records(in, 7, capacity::main_fans, "main fans", [&](Index f, FreeFormLine& r) {
      const std::int16_t suction = ranged_field(r, 0, max_node);
      const std::int16_t discharge = ranged_field(r, 0, max_node);
      const float std_rev = r.float_field();
      const float drv_rev = r.float_field();
      const float limit_flow = r.float_field();
      const std::int16_t points = ranged_field(r, 0, max_points);
      const std::string tail = r.tail();
      net.MFan_Suction(f) = suction;
      net.MFan_Discharge(f) = discharge;
      net.MFan_Std_Rev(f) = std_rev;
      net.MFan_Drv_Rev(f) = drv_rev;
      net.MFan_Limit_Flow(f) = limit_flow;
      net.MFan_NPoint(f) = points;
      store_tail(tail, net.MFan_Comm(f), net.MFan_Picture, f);
      net.MFan_Rev_Ratio(f) = revolution_ratio(net, f);
    });
    raise_count(net.NMain_Fan, count);

    for (Index f = 1; f <= net.NMain_Fan; ++f) {
      net.Node_Kind(net.MFan_Suction(f)) = main_fan_node_kind(net, f);
      copy_fan_set_to_panel(net, f);
      copy_fan_point_texts(net, f, signed_text);
    }
  });
}

// ---- Main-fan head-flow points (".qpf") -------------------------------------------------
//
//   f "####0"/6, MFan_Q(f, j) "####0.0"/8, MFan_H(f, j) "###0.0"/7
//
// One line for every point j = 1..MFan_NPoint(f) of every fan f. Read back,
// consecutive lines with the same first field are the points of one fan: a
// first field that changes starts the next fan, and one that returns after
// another starts a new fan too (1, 1, 1, 2, 2, 1 are fans of 3, 2 and 1
// points). A fan without points writes no line, so a first field that skips
// ahead (1 then 3) starts that fan, not the next one: fan 3's points stay
// fan 3's, and fan 2, which the fan set gave no points, keeps none. Every
// other fan without a line in the file keeps the five default points.

void Write_Fan_HQ_File(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".qpf");
  for (Index f = 1; f <= net.NMain_Fan; ++f)
    for (Index j = 1; j <= net.MFan_NPoint(f); ++j)
      out.line(field(as_int16(f), "####0", 6) + field(net.MFan_Q(f, j), "####0.0", 8) +
               field(net.MFan_H(f, j), "###0.0", 7));
  out.close();
}

bool Read_Fan_HQ_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                      std::string* failure) {
  return run_reader(read_title::fan_hq, failure, [&] {
    MainFanTable<std::int16_t> set_points{};  // the counts the fan set gave
    MainFanTable<bool> has_points{};
    for (Index f = 1; f <= net.NMain_Fan; ++f) {
      set_points(f) = net.MFan_NPoint(f);
      set_file_fan_point_defaults(net, f);
    }
    if (ext.empty()) return;

    ComponentInput in(folder, name, ext);
    Index f = 0;
    Index j = 0;
    std::int16_t previous = 0;
    while (in.next_record({.numbers = 3})) {
      in.parse([&](FreeFormLine& r) {
        const std::int16_t g = r.int16_field();
        const float q = r.float_field();
        const float h = r.float_field();
        if (g != previous) {
          if (f > 0 && j > 0) net.MFan_NPoint(f) = as_int16(j);
          previous = g;
          f = g > f && g <= capacity::main_fans ? g : f + 1;
          j = 0;
        }
        ++j;
        if (f > capacity::main_fans)
          raise(ErrorCode::SubscriptOutOfRange, "more than " + std::to_string(capacity::main_fans) + " main fans");
        if (j > capacity::fan_points)
          raise(ErrorCode::SubscriptOutOfRange,
                "more than " + std::to_string(capacity::fan_points) + " points of main fan " + std::to_string(f));
        net.MFan_Q(f, j) = q;
        net.MFan_H(f, j) = h;
        has_points(f) = true;
      });
    }
    if (f > 0) net.MFan_NPoint(f) = as_int16(j);
    raise_count(net.NMain_Fan, f);

    for (Index fan = 1; fan <= net.NMain_Fan; ++fan) {
      if (!has_points(fan) && set_points(fan) == 0) net.MFan_NPoint(fan) = 0;
      net.Edit_MFan_NPoint(fan) = net.MFan_NPoint(fan);
      copy_fan_point_texts(net, fan, signed_text);
    }
  });
}

// ---- Main-fan curve coefficients (".feq") -----------------------------------------------
//
//   f "####0"/6, then MFan_Coef(f, 3), (f, 2), (f, 1), (f, 0), each
//   "0.0000E+00"/12: highest power first, five significant digits.

void Write_Fan_Analysis_File(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".feq");
  for (Index f = 1; f <= net.NMain_Fan; ++f) {
    std::string line = field(as_int16(f), "####0", 6);
    for (Index c = 3; c >= 0; --c) line += field(net.MFan_Coef(f, c), "0.0000E+00", 12);
    out.line(line);
  }
  out.close();
}

bool Read_Fan_Analysis_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                            std::string* failure) {
  return run_reader(read_title::fan_analysis, failure, [&] {
    for (Index f = 1; f <= net.NMain_Fan; ++f) set_file_fan_curve_defaults(net, f);
    if (ext.empty()) return;

    ComponentInput in(folder, name, ext);
    read_numbered_records(in, 5, capacity::main_fans, "main fans", [&](Index f, FreeFormLine& r) {
      float coef[4];
      for (float& c : coef) c = r.float_field();
      for (Index c = 3; c >= 0; --c) net.MFan_Coef(f, c) = coef[3 - c];
    });
  });
}

// ---- Assist fans (".afn") ----------------------------------------------------------------------
//
//   field  value                        written as
//    1     a                            "####0"/6
//    2     AFan_Suction(a), 0..550      "##0"/6
//    3     AFan_Discharge(a), 0..550    "##0"/6
//    4     AFan_Head(a)                 "###0.0"/7
//    5     AFan_Flow(a)                 "####0.0"/8
//    6     one blank, AFan_Comm(a) in 12 columns, then for each picture one
//          blank and the name whole, or "Not at Ver.5" for a name longer
//          than 12 bytes
//
// Read back after the airways: the airway of each assist fan is marked +2 at
// its suction end and -2 at its discharge end.

void Write_Assist_Fan_File(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".afn");
  for (Index a = 1; a <= net.NAssist_Fan; ++a) {
    std::string line = field(as_int16(a), "####0", 6) + field(net.AFan_Suction(a), "##0", 6) +
                       field(net.AFan_Discharge(a), "##0", 6) + field(net.AFan_Head(a), "###0.0", 7) +
                       field(net.AFan_Flow(a), "####0.0", 8) + comment_field(net.AFan_Comm(a));
    for (Index p = 1; p <= capacity::pictures; ++p) {
      const std::string& picture = net.AFan_Picture(a, p);
      line += " " + (picture.size() > picture_width ? std::string("Not at Ver.5") : picture);
    }
    out.line(line);
  }
  out.close();
}

bool Read_Assist_Fan_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                          std::string* failure) {
  return run_reader(read_title::assist_fans, failure, [&] {
    if (ext.empty()) return;
    ComponentInput in(folder, name, ext);
    const Index count =
        read_numbered_records(in, 5, capacity::assist_fans, "assist fans", [&](Index a, FreeFormLine& r) {
          const std::int16_t suction = ranged_field(r, 0, max_node);
          const std::int16_t discharge = ranged_field(r, 0, max_node);
          const float head = r.float_field();
          const float flow = r.float_field();
          const std::string tail = r.tail();
          net.AFan_Suction(a) = suction;
          net.AFan_Discharge(a) = discharge;
          net.AFan_Head(a) = head;
          net.AFan_Flow(a) = flow;
          store_tail(tail, net.AFan_Comm(a), net.AFan_Picture, a);
        });
    raise_count(net.NAssist_Fan, count);
    mark_assist_fan_airways(net);
  });
}

// ---- Thermal rows (".tch") ---------------------------------------------------------------------
//
//   field  value                        written as
//    1     i                            "####0"/6
//    2     Thermal_Node1(i), 0..550     "##0"/6
//    3     Thermal_Node2(i), 0..550     "##0"/6
//    4     Thermal_Conduct(i)           "###0.0"/7
//    5     Thermal_Density(i)           "###0.0"/7
//    6     Thermal_Spec_Heat(i)         "###0.0"/7
//    7     Thermal_Rock_Temp(i)         "###0.0"/7
//    8     one blank, Thermal_Comm(i) right-justified in 12 columns (cut to
//          its last 12 characters)
//
// Read back, the comment is the rest of the line from its first character
// that is not a blank: empty when the line holds only blanks there.

void Write_Thermal_File(Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".tch");
  for (Index i = 1; i <= net.NThermal; ++i)
    out.line(field(as_int16(i), "####0", 6) + field(net.Thermal_Node1(i), "##0", 6) +
             field(net.Thermal_Node2(i), "##0", 6) + field(net.Thermal_Conduct(i), "###0.0", 7) +
             field(net.Thermal_Density(i), "###0.0", 7) + field(net.Thermal_Spec_Heat(i), "###0.0", 7) +
             field(net.Thermal_Rock_Temp(i), "###0.0", 7) + " " + right_justify(net.Thermal_Comm(i), 12));
  out.close();
  net.Thermal_Exist = is_true;
}

bool Read_Thermal_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                       std::string* failure) {
  return run_reader(read_title::thermal, failure, [&] {
    if (ext.empty()) return;
    ComponentInput in(folder, name, ext);
    const Index count =
        read_numbered_records(in, 7, capacity::thermal_rows, "thermal rows", [&](Index i, FreeFormLine& r) {
          const std::int16_t node1 = ranged_field(r, 0, max_node);
          const std::int16_t node2 = ranged_field(r, 0, max_node);
          const float conduct = r.float_field();
          const float density = r.float_field();
          const float spec_heat = r.float_field();
          const float rock_temp = r.float_field();
          const std::string tail = r.tail();
          net.Thermal_Node1(i) = node1;
          net.Thermal_Node2(i) = node2;
          net.Thermal_Conduct(i) = conduct;
          net.Thermal_Density(i) = density;
          net.Thermal_Spec_Heat(i) = spec_heat;
          net.Thermal_Rock_Temp(i) = rock_temp;
          const std::size_t first = tail.find_first_not_of(' ');
          net.Thermal_Comm(i) = first == std::string::npos ? std::string() : tail.substr(first);
        });
    raise_count(net.NThermal, count);
  });
}

}  // namespace zorvak
