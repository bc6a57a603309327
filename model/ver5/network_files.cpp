// The network itself in a version 4/5 data set: the network header (".ntw"),
// the nodes (".nod"), the airways (".arw", version 5 and version 4 layouts)
// and the CAD colours and positions (".cad").
//
// The import does not derive its data afterwards as a version 6 read does:
// the airway readers build the junctions, the airway table and the element
// kinds themselves, and the CAD reader sets node kinds, element kinds and the
// assist-fan marks once more at its end.
#include <cmath>

#include "model/conversions/date_time_text.h"
#include "model/conversions/text_pieces.h"
#include "model/derived_data.h"
#include "model/network/lookup_tables.h"
#include "model/ver5/component_files.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"

namespace zorvak {
namespace {

constexpr std::int16_t max_node = static_cast<std::int16_t>(capacity::nodes);
constexpr std::int16_t max_slot = static_cast<std::int16_t>(capacity::junction_slots);
constexpr std::int16_t is_true = -1;
constexpr std::int16_t air_duct = 7;  // the support kind "Air Duct"
constexpr std::size_t name_width = 12;
constexpr std::size_t airway_picture_width = 12;

std::int16_t as_int16(Index i) { return static_cast<std::int16_t>(i); }

// Mine_Name always holds 12 characters.
std::string mine_name_of(std::string name) {
  name.resize(name_width, ' ');
  return name;
}

// The square root of the area times `factor`, as a 32-bit float. A negative
// area is an invalid call: it has no square root.
float root_of_area_times(float area, double factor) {
  if (area < 0.0f) raise(ErrorCode::InvalidCall, "an airway area below 0 has no square root");
  return to_single(factor * std::sqrt(static_cast<double>(area)));
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// ---- Network header (".ntw") ---------------------------------------------------------
//
//   line 1  NNode "##0"/6, NMain_Fan "#0"/6, NIntake "#0"/6, NAssist_Fan "#0"/6
//   line 2  Revised_Date, quoted
//   line 3  Mine_Name, quoted
//   lines 4-6  Title_Line(1..3), each whole on its line, empty when empty
//
// The counts bound the tables they count, so each is checked against its
// table's room (NNode 0..550, NMain_Fan and NIntake 0..15, NAssist_Fan 0..20)
// before anything uses it. The date and the name are read to the end of
// their lines, a quoted one to its last quote, and each title is its whole
// line, so a comma or a quote inside them, or an empty title, reads back as
// written. A file that ends before its title lines leaves those titles empty.

void Write_Network_File(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".ntw");
  out.line(field(net.NNode, "##0", 6) + field(net.NMain_Fan, "#0", 6) + field(net.NIntake, "#0", 6) +
           field(net.NAssist_Fan, "#0", 6));
  out.line(quoted(net.Revised_Date));
  out.line(quoted(net.Mine_Name));
  for (Index i = 1; i <= capacity::title_lines; ++i) out.line(net.Title_Line(i));
  out.close();
}

bool Read_Network_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                       std::string* failure) {
  return run_reader(read_title::network, failure, [&] {
    if (ext.empty()) return;
    ComponentInput in(folder, name, ext);
    if (!in.next_record({.numbers = 4})) in.fail(ErrorCode::InputPastEndOfFile, "the file holds no counts");
    in.parse([&](FreeFormLine& r) {
      const std::int16_t nodes = ranged_field(r, 0, max_node);
      const std::int16_t main_fans = ranged_field(r, 0, static_cast<std::int16_t>(capacity::main_fans));
      const std::int16_t intakes = ranged_field(r, 0, static_cast<std::int16_t>(capacity::intakes));
      const std::int16_t assist_fans = ranged_field(r, 0, static_cast<std::int16_t>(capacity::assist_fans));
      net.NNode = nodes;
      net.NMain_Fan = main_fans;
      net.NIntake = intakes;
      net.NAssist_Fan = assist_fans;
    });
    auto text_line = [&](const char* what) {
      std::optional<std::string> line = in.next_line();
      if (!line) in.fail(ErrorCode::InputPastEndOfFile, std::string("the file ends before the ") + what);
      return FreeFormLine(*line).line_field();
    };
    // Without the blanks around it, as a version 6 file keeps it.
    net.Revised_Date = trim_blanks(text_line("revision date"));
    net.Mine_Name = mine_name_of(text_line("mine name"));
    for (Index i = 1; i <= capacity::title_lines; ++i) net.Title_Line(i) = in.next_line().value_or(std::string());

    for (Index n = 1; n <= net.NNode; ++n) net.Node_Kind(n) = node_kind::Ordinary;
    net.Max_Node_No = net.NNode;
    net.NMain_Fan_Edit = net.NMain_Fan;
  });
}

// ---- Nodes (".nod") ---------------------------------------------------------------------
//
//   field  value                        written as
//    1     node number n                "####0"/6
//    2     Node_Elev(n)                 "#####0"/8
//    3     Node_EW(n)                   "########0"/12
//    4     Node_SN(n)                   "########0"/12
//    5     Node_NJunc(n)                "##0"/6       read and dropped
//    6-10  Junc_Node(n, 1..5)           "##0"/5 each  read and dropped
//    11    one blank, Node_Comm(n) in 12 columns (padded or cut)
//    12    for each picture: one blank and Node_Picture(n, p) whole
//
// One line for every node 1..NNode with junctions. Read back, every node of
// the file is marked in the node map; a node number outside the map (0 to
// NNode) fails the reader before anything of its line is stored.

void Write_Node_File(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".nod");
  for (Index n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) <= 0) continue;
    std::string line = field(as_int16(n), "####0", 6) + field(net.Node_Elev(n), "#####0", 8) +
                       field(net.Node_EW(n), "########0", 12) + field(net.Node_SN(n), "########0", 12) +
                       field(net.Node_NJunc(n), "##0", 6);
    for (Index k = 1; k <= capacity::junction_slots; ++k) line += field(net.Junc_Node(n, k), "##0", 5);
    line += comment_field(net.Node_Comm(n));
    for (Index p = 1; p <= capacity::pictures; ++p) line += " " + net.Node_Picture(n, p);
    out.line(line);
  }
  out.close();
}

bool Read_Node_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                    NodeMap& node_map, std::string* failure) {
  return run_reader(read_title::nodes, failure, [&] {
    for (Index n = 1; n <= capacity::nodes; ++n) {
      net.Node_NJunc(n) = 0;
      net.Node_Elev(n) = 0;
      net.Node_EW(n) = 0;
      net.Node_SN(n) = 0;
      net.Node_Comm(n).clear();
      for (Index p = 1; p <= capacity::pictures; ++p) net.Node_Picture(n, p).clear();
    }
    if (ext.empty()) return;

    ComponentInput in(folder, name, ext);
    net.Elev_Max = -10000;
    net.Elev_Min = 10000;
    const std::int16_t highest = as_int16(node_map.upper());
    while (in.next_record({.numbers = 5 + max_slot})) {
      in.parse([&](FreeFormLine& r) {
        const std::int16_t n = ranged_field(r, 0, highest);
        const std::int16_t elev = r.int16_field();
        const std::int32_t ew = r.int32_field();
        const std::int32_t sn = r.int32_field();
        for (int dropped = 0; dropped < 1 + max_slot; ++dropped) r.int16_field();
        const std::string tail = r.tail();

        net.Node_Elev(n) = elev;
        net.Node_EW(n) = ew;
        net.Node_SN(n) = sn;
        store_tail(tail, net.Node_Comm(n), net.Node_Picture, n);
        if (elev > net.Elev_Max) net.Elev_Max = elev;
        if (elev < net.Elev_Min) net.Elev_Min = elev;
        node_map(n) = 1;
      });
    }
  });
}

// ---- Airways (".arw") ---------------------------------------------------------------------
//
//   field  value                        written as
//    1     node n                       "##0"/6
//    2     Junc_Node(n, k)              "##0"/6
//    3     Airway_Resist                "######0.000"/12
//    4     Airway_Area                  "##0.0"/6
//    5     Airway_Peri                  "###0.0"/6
//    6     Airway_Length                "####0.0"/8
//    7     Airway_Time                  "##0.0"/6
//    8     Airway_Heat                  "####0.0"/9
//    9     Airway_Wet                   "##0.0"/6
//    10    Airway_Kind, support 0..7    "#0"/3
//    11    Airway_Wind, winding 0..2    "#0"/3
//    12    Airway_Fric                  "#####0.000000"/14
//    13    Airway_Shape                 "#0"/3        (not in version 4)
//    14    Airway_Height                "#0.0"/6      (not in version 4)
//    15    one blank, Airway_Comm in 12 columns (padded or cut)
//    16    for each picture: one blank and the name padded to 12 columns, or
//          "Not at Ver.5" for a name longer than 12 bytes
//
// One line for every junction (n, k), so every airway twice, once from each
// end. Read back, a line is kept only when the node map holds both its nodes;
// it goes to the next free slot of n (a sixth fails the reader), and the
// airway table lists it under n when n is the lower node. The support kind
// and the winding index the tables of their names and friction factors, so
// each is checked against its range. A shape code is kept as it stands, also
// one outside 0..3 (C, H, S, R): such an airway derives no perimeter from its
// shape, and the file it is written to carries the code on. The airways
// stored before a failure keep their junctions: the junction counts are set
// whatever ends the reading.

namespace {

// The 12 columns of an airway picture name.
std::string airway_picture_field(const std::string& picture) {
  if (picture.size() > airway_picture_width) return "Not at Ver.5";
  std::string text = picture;
  text.resize(airway_picture_width, ' ');
  return text;
}

// A missing perimeter as the airway writer fills it: the circumference of a
// circle of the airway's area, 1.3 times that unless the airway is an air duct.
float written_perimeter(float area, std::int16_t support_kind) {
  if (area < 0.0f) raise(ErrorCode::InvalidCall, "an airway area below 0 has no square root");
  float perimeter = to_single(2.0 * std::sqrt(static_cast<double>(area * 3.1415927f)));
  if (support_kind != air_duct) perimeter = to_single(perimeter * 1.3);
  return perimeter;
}

enum class AirwayLayout { Ver4, Ver5 };

bool read_airway_file(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                      NodeMap& node_map, AirwayLayout layout, std::string* failure) {
  const bool ver5 = layout == AirwayLayout::Ver5;
  return run_reader(ver5 ? read_title::airways_v5 : read_title::airways_v4, failure, [&] {
    NodeTable<std::int16_t> junctions{};
    for (Index n = 0; n <= capacity::nodes; ++n) {
      net.Node_NRow(n) = 0;
      if (ver5 && n > 0) {
        net.Node_NJunc(n) = 0;
        net.Node_Used(n) = 0;
      }
    }
    // Whatever ends the reading, the nodes keep the airways stored so far.
    auto set_junction_counts = [&] {
      for (Index n = 1; n <= capacity::nodes; ++n) {
        net.Node_NJunc(n) = junctions(n);
        net.Node_Used(n) = junctions(n) > 0 ? 1 : 0;
      }
    };
    if (ext.empty()) return;

    ComponentInput in(folder, name, ext);
    const std::int16_t highest = as_int16(node_map.upper());
    try {
      while (in.next_record({.numbers = ver5 ? 14 : 12})) {
        in.parse([&](FreeFormLine& r) {
          const std::int16_t n = ranged_field(r, 0, highest);
          const std::int16_t m = ranged_field(r, 0, highest);
          const float resist = r.float_field();
          const float area = r.float_field();
          const float peri = r.float_field();
          const float length = r.float_field();
          const float time = r.float_field();
          const float heat = r.float_field();
          const float wet = r.float_field();
          const std::int16_t kind = ranged_field(r, 0, 7);
          const std::int16_t wind = ranged_field(r, 0, 2);
          const float fric = r.float_field();
          const std::int16_t shape = ver5 ? r.int16_field() : std::int16_t{0};
          const float height = ver5 ? r.float_field() : 0.0f;
          const std::string tail = r.tail();

          if (node_map(n) != 1 || node_map(m) != 1) return;
          const Index k = junctions(n) + 1;
          if (k > capacity::junction_slots)
            raise(ErrorCode::SubscriptOutOfRange, "a sixth airway at node " + std::to_string(n));
          junctions(n) = as_int16(k);

          net.Junc_Node(n, k) = m;
          net.Airway_Resist(n, k) = resist;
          net.Airway_Area(n, k) = area;
          net.Airway_Peri(n, k) = peri;
          net.Airway_Length(n, k) = length;
          net.Airway_Time(n, k) = time;
          net.Airway_Heat(n, k) = heat;
          net.Airway_Wet(n, k) = wet;
          net.Airway_Kind(n, k) = kind;
          net.Airway_Wind(n, k) = wind;
          net.Airway_Fric(n, k) = fric;
          if (ver5) {
            net.Airway_Shape(n, k) = shape;
            net.Airway_Height(n, k) = height;
          } else if (kind == air_duct) {
            // A version 4 set has no shapes: an air duct is round, anything
            // else a horse shoe, each with the height of its area.
            net.Airway_Shape(n, k) = 0;
            net.Airway_Height(n, k) = root_of_area_times(area, 1.12);
          } else {
            net.Airway_Shape(n, k) = 1;
            net.Airway_Height(n, k) = root_of_area_times(area, 0.8915);
          }
          net.Airway_Comm(n, k) = tail_comment(tail);
          PictureSlots pictures;
          tail_pictures(tail, pictures);
          for (Index p = 1; p <= capacity::pictures; ++p) net.Airway_Picture(n, k, p) = pictures(p);
          net.Airway_Type(n, k) = element_kind_by_resistance(net, resist);
          if (peri == 0.0f)
            net.Airway_Peri(n, k) =
                ver5 ? perimeter_by_shape(area, shape) : root_of_area_times(area, kind == air_duct ? 3.54 : 3.74);
          if (n < m) {
            const std::int16_t row = ++net.Node_NRow(n);
            net.Node_Row_Junc(n, row) = as_int16(k);
          }
        });
      }
    } catch (...) {
      set_junction_counts();
      throw;
    }
    set_junction_counts();
  });
}

}  // namespace

void Write_Airway_File(Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".arw");
  for (Index n = 1; n <= net.NNode; ++n) {
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      if (net.Airway_Peri(n, k) == 0.0f)
        net.Airway_Peri(n, k) = written_perimeter(net.Airway_Area(n, k), net.Airway_Kind(n, k));
      std::string line = field(as_int16(n), "##0", 6) + field(net.Junc_Node(n, k), "##0", 6) +
                         field(net.Airway_Resist(n, k), "######0.000", 12) + field(net.Airway_Area(n, k), "##0.0", 6) +
                         field(net.Airway_Peri(n, k), "###0.0", 6) + field(net.Airway_Length(n, k), "####0.0", 8) +
                         field(net.Airway_Time(n, k), "##0.0", 6) + field(net.Airway_Heat(n, k), "####0.0", 9) +
                         field(net.Airway_Wet(n, k), "##0.0", 6) + field(net.Airway_Kind(n, k), "#0", 3) +
                         field(net.Airway_Wind(n, k), "#0", 3) + field(net.Airway_Fric(n, k), "#####0.000000", 14) +
                         field(net.Airway_Shape(n, k), "#0", 3) + field(net.Airway_Height(n, k), "#0.0", 6) +
                         comment_field(net.Airway_Comm(n, k));
      for (Index p = 1; p <= capacity::pictures; ++p) line += " " + airway_picture_field(net.Airway_Picture(n, k, p));
      out.line(line);
    }
  }
  out.close();
}

bool Read_Airway_File_V5(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                         NodeMap& node_map, std::string* failure) {
  return read_airway_file(net, folder, name, ext, node_map, AirwayLayout::Ver5, failure);
}

bool Read_Airway_File_V4(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                         NodeMap& node_map, std::string* failure) {
  return read_airway_file(net, folder, name, ext, node_map, AirwayLayout::Ver4, failure);
}

// ---- CAD colours and positions (".cad") -------------------------------------------------
//
//   line 1  Mine_Name, whole
//   line 2  the date of writing (never read back)
//   line 3  NNode, NMain_Fan, NIntake, "####0"/5 each
//   line 4  CAD_Color(1..10), each plain, right-justified in 10
//   then one line for every node n = 1..NNode:
//           n, Node_NJunc(n), Node_Used(n), Node_Kind(n)   "####0"/5 each
//           CAD_X(n), CAD_Y(n)                             "###0.00000"/10 each
//           for each junction k: k, Junc_Node(n, k), Airway_Type(n, k), plain/5 each
//           15 blanks for every slot after the last junction
//
// Read back: the node number (0..550) and the junction count (0..5) are
// checked before use, and so are the counts of line 3 (as NNode, NMain_Fan
// and NIntake), which become the network's counts when Max_Node_No is 0.

namespace {

// The numbers of a CAD node line without junctions: n, Node_NJunc, Node_Used,
// Node_Kind, CAD_X, CAD_Y. Each junction adds three.
constexpr int cad_node_numbers = 6;

}  // namespace

void Write_CAD_File(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".cad");
  out.line(net.Mine_Name);
  out.line(date_text(clock().now()));
  out.line(field(net.NNode, "####0", 5) + field(net.NMain_Fan, "####0", 5) + field(net.NIntake, "####0", 5));
  std::string colours;
  for (Index c = 1; c <= capacity::colours; ++c) colours += field(net.CAD_Color(c), "", 10);
  out.line(colours);
  for (Index n = 1; n <= net.NNode; ++n) {
    std::string line = field(as_int16(n), "####0", 5) + field(net.Node_NJunc(n), "####0", 5) +
                       field(net.Node_Used(n), "####0", 5) + field(net.Node_Kind(n), "####0", 5) +
                       field(net.CAD_X(n), "###0.00000", 10) + field(net.CAD_Y(n), "###0.00000", 10);
    for (Index k = 1; k <= net.Node_NJunc(n); ++k)
      line += field(as_int16(k), "", 5) + field(net.Junc_Node(n, k), "", 5) + field(net.Airway_Type(n, k), "", 5);
    for (Index k = net.Node_NJunc(n) + 1; k <= capacity::junction_slots; ++k) line += std::string(15, ' ');
    out.line(line);
  }
  out.close();
}

bool Read_CAD_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                   std::string* failure) {
  return run_reader(read_title::cad, failure, [&] {
    for (Index n = 1; n <= capacity::nodes; ++n) {
      const bool joined = net.Node_NJunc(n) > 0;
      net.Node_Used(n) = joined ? 1 : 0;
      net.CAD_X(n) = joined ? static_cast<float>(10 * n) : 0.0f;
      net.CAD_Y(n) = 0.0f;
    }
    if (ext.empty()) return;

    ComponentInput in(folder, name, ext);
    const std::optional<std::string> mine = in.next_line();
    if (!mine || !in.next_line()) in.fail(ErrorCode::InputPastEndOfFile, "the file ends before its count line");
    std::int16_t nodes = 0, main_fans = 0, intakes = 0;
    if (!in.next_record({.numbers = 3, .following = capacity::colours}))
      in.fail(ErrorCode::InputPastEndOfFile, "the file ends before its count line");
    in.parse([&](FreeFormLine& r) {
      nodes = ranged_field(r, 0, max_node);
      main_fans = ranged_field(r, 0, static_cast<std::int16_t>(capacity::main_fans));
      intakes = ranged_field(r, 0, static_cast<std::int16_t>(capacity::intakes));
    });
    if (!in.next_record({.numbers = capacity::colours, .following = cad_node_numbers}))
      in.fail(ErrorCode::InputPastEndOfFile, "the file ends before its colour line");
    in.parse([&](FreeFormLine& r) {
      for (Index c = 1; c <= capacity::colours; ++c) net.CAD_Color(c) = r.int32_field();
    });

    if (net.Mine_Name == "Sample      ") {
      net.Mine_Name = mine_name_of(*mine);
      net.Revised_Date = date_text(clock().now());
    }
    if (net.Max_Node_No == 0) {
      net.Max_Node_No = nodes;
      net.NMain_Fan = main_fans;
      net.NIntake = intakes;
    }

    while (in.next_record({.numbers = cad_node_numbers})) {
      in.parse([&](FreeFormLine& r) {
        const std::int16_t n = ranged_field(r, 0, max_node);
        const std::int16_t j = ranged_field(r, 0, max_slot);
        r.expect_numbers(cad_node_numbers + 3 * j);
        r.int16_field();
        r.int16_field();
        const float x = r.float_field();
        const float y = r.float_field();
        for (int t = 0; t < 3 * j; ++t) r.int16_field();
        net.CAD_X(n) = x;
        net.CAD_Y(n) = y;
      });
    }
    net.CAD_Exist = is_true;

    mark_intake_nodes(net);
    for (Index f = 1; f <= net.NMain_Fan; ++f) {
      const std::int16_t suction = net.MFan_Suction(f);
      net.Node_Kind(suction) = main_fan_node_kind(net, f);
      net.Node_Used(suction) = 1;
    }
    derive_element_kinds(net);
  });
}

}  // namespace zorvak
