// Settings and results in a version 4/5 data set: the data options (".opt"),
// the calculation parameters (".cpr"), the graphic parameters (".gpr",
// version 5 and version 4 layouts), and the results of the last calculation:
// nodal (".prs") and per junction (".flw").
//
// Every reader first sets the defaults of what it owns, so that a component
// missing from the set still leaves defined values. The result readers derive
// what the calculations and drawings need from the results (wet-bulb
// temperatures, densities, fan pressures, the bases of the seasonal
// calculation, the temperature colour range); a failed result reader leaves
// no result marked valid.
#include <cmath>
#include <string_view>

#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/conversions/number_text.h"
#include "model/conversions/text_pieces.h"
#include "model/data_defaults.h"
#include "model/derived_data.h"
#include "model/network/lookup_tables.h"
#include "model/ver5/component_files.h"
#include "platform/core/error.h"
#include "platform/core/failure_text.h"
#include "platform/core/numeric.h"

namespace zorvak {
namespace {

constexpr std::int16_t max_node = static_cast<std::int16_t>(capacity::nodes);
constexpr std::int16_t last_month = 12;  // Month_Index names a season 0..12
constexpr std::int16_t is_true = -1;

// ---- Temperature mode of the result files ----------------------------------------------

// A first field longer than this is a record: the file has no keyword line.
constexpr std::size_t longest_keyword = 30;

// A record of either result file: a node number and four values, or two node
// numbers and three values.
constexpr RecordShape result_record{.numbers = 5};

void clear_results(Network& net) {
  net.Annual_Mode = 0;
  net.Season_Mode = 0;
  net.Result_Exist = 0;
  net.Annual_Done = 0;
}

// Moves a result file to its first record. A version 5 file (Data_Version
// above 4) begins with the temperature-mode keyword, which `keyword`
// receives; a first line whose first field is longer than any keyword is a
// record, and the file then has no keyword line. Returns false when the file
// holds no record.
bool first_result_record(const Network& net, ComponentInput& in, std::optional<std::string>& keyword) {
  keyword.reset();
  if (!in.next_record(result_record)) return false;
  if (net.Data_Version <= 4) return true;
  const std::string first = FreeFormLine(in.record().text()).text_field();
  if (first.size() > longest_keyword) return true;
  keyword = first;
  return in.next_record(result_record);
}

// ---- Fixed columns of the calculation parameters ----------------------------------------

struct Column {
  int first;
  int width;
};

// A value that must fill exactly its columns: the file is read back by column.
template <class T>
std::string in_columns(T value, std::string_view pattern, int width) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) raise(ErrorCode::Overflow, "a value that is not a finite number cannot be written");
  }
  const std::string text = format_number(value, pattern);
  if (static_cast<int>(text.size()) > width)
    raise(ErrorCode::Overflow, "\"" + text + "\" is wider than its " + std::to_string(width) + " columns");
  return right_justify(text, width);
}

bool reads_back_as(const std::string& text, float value) {
  try {
    return parse_strict_float(text) == value;
  } catch (const RuntimeError&) {
    return false;
  }
}

// The flow tolerance in its six columns. Two decimals hold the usual
// tolerances ("0.10"), but would write any tolerance below 0.005 as "0.00",
// and a flow calculation could then never converge: a value that two
// decimals do not hold is written as its shortest text, without the 0 before
// the point when that is needed to fit ("0.001", ".00025", "1E-05"); one that
// no text of six columns holds exactly becomes the nearest that does and is
// not 0.
std::string flow_tolerance_columns(float value) {
  constexpr std::size_t width = 6;
  if (!std::isfinite(value)) raise(ErrorCode::Overflow, "a value that is not a finite number cannot be written");
  auto without_leading_zero = [](std::string text) {
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
  };
  const std::string exact[] = {format_number(value, "##0.00"), plain_text(value),
                               without_leading_zero(plain_text(value))};
  for (const std::string& text : exact)
    if (text.size() <= width && reads_back_as(text, value)) return right_justify(text, static_cast<int>(width));
  for (const char* pattern : {"0.00000", "0.0000", "0.000", "0.00", "0.0", "0", "0E-00", "0E+00"}) {
    const std::string text = without_leading_zero(format_number(value, pattern));
    if (text.size() <= width && (value == 0.0f || parse_strict_float(text) != 0.0f))
      return right_justify(text, static_cast<int>(width));
  }
  raise(ErrorCode::Overflow, "the flow tolerance " + plain_text(value) + " has no text of six columns");
}

float strict_column(const std::string& line, Column c) {
  const std::string text = mid_part(line, c.first, c.width);
  try {
    return parse_strict_float(text);
  } catch (const RuntimeError& e) {
    raise(e.code(), "columns " + std::to_string(c.first) + "-" + std::to_string(c.first + c.width - 1) + ": " +
                        bad_field_text(text, e.code()));
  }
}

std::int16_t lenient_column(const std::string& line, Column c) {
  return round_to_int16(leading_number(mid_part(line, c.first, c.width)));
}

// ---- Print zones ------------------------------------------------------------------------

// Blanks up to the start of the next print zone of 14 columns (columns 1, 15,
// 29 ...), as a comma between two printed values leaves them.
void pad_to_print_zone(std::string& line) {
  constexpr std::size_t zone = 14;
  line.resize((line.size() + zone - 1) / zone * zone, ' ');
}

}  // namespace

// ---- Data options (".opt") -------------------------------------------------------------
//
//   line 1  Opt_Grid_Sel                          free form
//   line 2  Res_Range(0), (1), (2), (3)           "######0"/7 each
//   line 3  Opt_Move_Sel                          free form
//
// A file that ends after line 1 or 2 leaves the rest at its defaults.

void Write_Option_File(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".opt");
  out.line(free_form(net.Opt_Grid_Sel));
  std::string ranges;
  for (Index i = 0; i <= 3; ++i) ranges += field(net.Res_Range(i), "######0", 7);
  out.line(ranges);
  out.line(free_form(net.Opt_Move_Sel));
  out.close();
}

bool Read_Option_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                      std::string* failure) {
  return run_reader(read_title::options, failure, [&] {
    set_file_option_defaults(net);

    ComponentInput in(folder, name, ext);
    if (!in.next_record({.numbers = 1, .following = 4})) return;
    in.parse([&](FreeFormLine& r) { net.Opt_Grid_Sel = r.int16_field(); });
    if (!in.next_record({.numbers = 4, .following = 1})) return;
    in.parse([&](FreeFormLine& r) {
      float ranges[4];
      for (float& value : ranges) value = r.float_field();
      for (Index i = 0; i <= 3; ++i) net.Res_Range(i) = ranges[i];
    });
    if (!in.next_record({.numbers = 1})) return;
    in.parse([&](FreeFormLine& r) { net.Opt_Move_Sel = r.int16_field(); });
  });
}

// ---- Calculation parameters (".cpr") --------------------------------------------------------
//
// Line 1 is read back by column:
//
//   columns  value                     written as   read as
//    1-6     Flow_Tolerance            see below    strict
//    7-12    Accel_Coeff               "##0.00"/6   strict
//   13-18    Intake_Temp               "##0.00"/6   strict
//   19-24    Temp_Diff                 "##0.00"/6   strict
//   25-30    Intake_Hum                "##0.0"/6    strict
//   31-36    Rock_Temp_Datum           "##0.00"/6   strict
//   37-42    Rock_Temp_Grad            "#0.000"/6   strict
//   43-48    Rock_Conduct              "##0.00"/6   strict
//   49-57    Rock_Diffus               "#0.00000"/9 strict
//   58-63    Intake_WBT                "##0.0"/6    strict
//   64-69    Month_Index, 0..12        "##0"/6      lenient
//   70-75    Init_Press_Coeff          "##0.00"/6   strict
//   76-83    Datum_Elev                "0.0"/8      lenient
//
// Line 2 is the wet-surface method, "evaporate" or "area": the network's
// Wet_Method_Tag (the Analysis menu's), or the word of Wet_Model when the
// menu never set it. Reading it sets both Wet_Model and Wet_Method_Tag, so
// the method survives an export and an import. A value too wide for its
// columns fails the export: the file is read back by column.

namespace {

constexpr Column flow_tolerance_column{1, 6}, accel_column{7, 6}, intake_temp_column{13, 6}, temp_diff_column{19, 6},
    intake_hum_column{25, 6}, rock_datum_column{31, 6}, rock_grad_column{37, 6}, rock_conduct_column{43, 6},
    rock_diffus_column{49, 9}, intake_wbt_column{58, 6}, month_column{64, 6}, init_press_column{70, 6},
    datum_elev_column{76, 8};

}  // namespace

void Write_Calc_Para_File(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".cpr");
  out.line(flow_tolerance_columns(net.Flow_Tolerance) + in_columns(net.Accel_Coeff, "##0.00", 6) +
           in_columns(net.Intake_Temp, "##0.00", 6) + in_columns(net.Temp_Diff, "##0.00", 6) +
           in_columns(net.Intake_Hum, "##0.0", 6) + in_columns(net.Rock_Temp_Datum, "##0.00", 6) +
           in_columns(net.Rock_Temp_Grad, "#0.000", 6) + in_columns(net.Rock_Conduct, "##0.00", 6) +
           in_columns(net.Rock_Diffus, "#0.00000", 9) + in_columns(net.Intake_WBT, "##0.0", 6) +
           in_columns(net.Month_Index, "##0", 6) + in_columns(net.Init_Press_Coeff, "##0.00", 6) +
           in_columns(net.Datum_Elev, "0.0", 8));
  out.line(wet_method_text(net));
  out.close();
}

bool Read_Calc_Para_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                         std::string* failure) {
  return run_reader(read_title::calc_para, failure, [&] {
    set_default_calc_parameters(net);
    net.Wet_Method_Tag = evaporate_word;
    if (ext.empty()) return;

    ComponentInput in(folder, name, ext);
    if (std::optional<std::string> line = in.next_line()) {
      try {
        const float tolerance = strict_column(*line, flow_tolerance_column);
        const float accel = strict_column(*line, accel_column);
        const float intake_temp = strict_column(*line, intake_temp_column);
        const float temp_diff = strict_column(*line, temp_diff_column);
        const float intake_hum = strict_column(*line, intake_hum_column);
        const float rock_datum = strict_column(*line, rock_datum_column);
        const float rock_grad = strict_column(*line, rock_grad_column);
        const float rock_conduct = strict_column(*line, rock_conduct_column);
        const float rock_diffus = strict_column(*line, rock_diffus_column);
        const float intake_wbt = strict_column(*line, intake_wbt_column);
        // The month names a season: the keyword of the result files and the
        // seasonal calculation look its name up.
        const std::int16_t month = lenient_column(*line, month_column);
        if (month < 0 || month > last_month)
          raise(ErrorCode::SubscriptOutOfRange,
                "columns 64-69: the month " + std::to_string(month) + " is outside 0.." + std::to_string(last_month));
        const float init_press = strict_column(*line, init_press_column);
        const std::int16_t datum_elev = lenient_column(*line, datum_elev_column);
        net.Flow_Tolerance = tolerance;
        net.Accel_Coeff = accel;
        net.Intake_Temp = intake_temp;
        net.Temp_Diff = temp_diff;
        net.Intake_Hum = intake_hum;
        net.Rock_Temp_Datum = rock_datum;
        net.Rock_Temp_Grad = rock_grad;
        net.Rock_Conduct = rock_conduct;
        net.Rock_Diffus = rock_diffus;
        net.Intake_WBT = intake_wbt;
        net.Month_Index = month;
        net.Init_Press_Coeff = init_press;
        net.Datum_Elev = datum_elev;
      } catch (const RuntimeError& e) {
        in.fail(e.code(), e.text());
      }
    }
    if (in.next_record({})) {
      std::string method;
      in.parse([&](FreeFormLine& r) { method = r.text_field(); });
      net.Wet_Model = wet_model_of(method);
      net.Wet_Method_Tag = wet_method_word(net.Wet_Model);
    }
  });
}

// ---- Graphic parameters (".gpr") -------------------------------------------------------------
//
// Version 5 layout, each line in free form:
//
//   line 1  Trans_EW_Range, Trans_NS_Range, Trans_Elev_Range (32 bits),
//           Rot_EW_Range, Rot_SN_Range, Rot_Ver_Range, Zoom_Range (16 bits),
//           Times_EW, then blanks up to the next print zone of 14 columns,
//           then Times_NS, Times_Elev and Far_Length (64 bits)
//   line 2  Graph_Color(1..10), each one blank and its plain text
//   line 3  Camera_TX, Camera_TY, Camera_TZ, Camera_RX, Camera_RY, Camera_RZ,
//           Camera_Zoom
//   line 4  GL_Material_Color, GL_Back_Color
//   line 5  Airway_Dia_Times
//
// A file that ends before a line leaves that line's values at their defaults.
// The camera and the 3D colours are the 3D view's (GL_View): the reader hands
// them to the view, the writer takes them from it. A view that was never
// given a camera (its zoom is still 0: it was never shown, and no file gave it
// one) holds no camera of its own, and the writer then writes the network's,
// which would otherwise be lost to zeros.
//
// Version 4 layout (read only): one text field, then the ten colours, in free
// form over as many lines as they take.

void Write_Graphic_Para_File(Network& net, const std::string& folder, const std::string& name) {
  const GlViewProperties& view = net.GL_View;
  if (view.Zoom != 0.0f) {
    net.Camera_TX = view.TranslateX;
    net.Camera_TY = view.TranslateY;
    net.Camera_TZ = view.TranslateZ;
    net.Camera_RX = view.RotateX;
    net.Camera_RY = view.RotateY;
    net.Camera_RZ = view.RotateZ;
    net.Camera_Zoom = view.Zoom;
  }
  net.GL_Material_Color = view.MaterialColor;
  net.GL_Back_Color = view.BackColor;

  ComponentOutput out(folder, name, ".gpr");
  std::string line = free_form(net.Trans_EW_Range) + free_form(net.Trans_NS_Range) + free_form(net.Trans_Elev_Range) +
                     free_form(net.Rot_EW_Range) + free_form(net.Rot_SN_Range) + free_form(net.Rot_Ver_Range) +
                     free_form(net.Zoom_Range) + free_form(net.Times_EW);
  pad_to_print_zone(line);
  line += free_form(net.Times_NS) + free_form(net.Times_Elev) + free_form(net.Far_Length);
  out.line(line);
  std::string colours;
  for (Index c = 1; c <= capacity::colours; ++c) colours += " " + plain_text(net.Graph_Color(c));
  out.line(colours);
  out.line(free_form(net.Camera_TX) + free_form(net.Camera_TY) + free_form(net.Camera_TZ) + free_form(net.Camera_RX) +
           free_form(net.Camera_RY) + free_form(net.Camera_RZ) + free_form(net.Camera_Zoom));
  out.line(free_form(net.GL_Material_Color) + free_form(net.GL_Back_Color));
  out.line(free_form(net.Airway_Dia_Times));
  out.close();
}

bool Read_Graphic_Para_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                            std::string* failure) {
  return run_reader(read_title::graphic_v5, failure, [&] {
    set_file_view_defaults(net);
    if (ext.empty()) return;

    ComponentInput in(folder, name, ext);
    net.Camera_Range_Set = 0;
    if (in.next_record({.numbers = 11, .following = capacity::colours})) {
      in.parse([&](FreeFormLine& r) {
        const std::int32_t trans_ew = r.int32_field();
        const std::int32_t trans_ns = r.int32_field();
        const std::int32_t trans_elev = r.int32_field();
        const std::int16_t rot_ew = r.int16_field();
        const std::int16_t rot_sn = r.int16_field();
        const std::int16_t rot_ver = r.int16_field();
        const std::int16_t zoom = r.int16_field();
        const float times_ew = r.float_field();
        const float times_ns = r.float_field();
        const float times_elev = r.float_field();
        const double far_length = r.double_field();
        net.Trans_EW_Range = trans_ew;
        net.Trans_NS_Range = trans_ns;
        net.Trans_Elev_Range = trans_elev;
        net.Rot_EW_Range = rot_ew;
        net.Rot_SN_Range = rot_sn;
        net.Rot_Ver_Range = rot_ver;
        net.Zoom_Range = zoom;
        net.Times_EW = times_ew;
        net.Times_NS = times_ns;
        net.Times_Elev = times_elev;
        net.Far_Length = far_length;
      });
      net.Camera_Range_Set = 1;
    }
    if (in.next_record({.numbers = capacity::colours, .following = 7})) {
      in.parse([&](FreeFormLine& r) {
        std::int32_t colours[capacity::colours];
        for (std::int32_t& c : colours) c = r.int32_field();
        for (Index c = 1; c <= capacity::colours; ++c) net.Graph_Color(c) = colours[c - 1];
      });
    }

    net.Camera_Set = 0;
    if (in.next_record({.numbers = 7, .following = 2})) {
      in.parse([&](FreeFormLine& r) {
        float camera[7];
        for (float& value : camera) value = r.float_field();
        net.Camera_TX = camera[0];
        net.Camera_TY = camera[1];
        net.Camera_TZ = camera[2];
        net.Camera_RX = camera[3];
        net.Camera_RY = camera[4];
        net.Camera_RZ = camera[5];
        net.Camera_Zoom = camera[6];
      });
      net.GL_View.TranslateX = net.Camera_TX;
      net.GL_View.TranslateY = net.Camera_TY;
      net.GL_View.TranslateZ = net.Camera_TZ;
      net.GL_View.RotateX = net.Camera_RX;
      net.GL_View.RotateY = net.Camera_RY;
      net.GL_View.RotateZ = net.Camera_RZ;
      net.GL_View.Zoom = net.Camera_Zoom;
      net.Camera_Set = 1;
    }

    if (in.next_record({.numbers = 2, .following = 1})) {
      in.parse([&](FreeFormLine& r) {
        const std::int32_t material = r.int32_field();
        const std::int32_t back = r.int32_field();
        net.GL_Material_Color = material;
        net.GL_Back_Color = back;
      });
    }
    net.GL_View.MaterialColor = net.GL_Material_Color;
    net.GL_View.BackColor = net.GL_Back_Color;

    if (in.next_record({.numbers = 1})) in.parse([&](FreeFormLine& r) { net.Airway_Dia_Times = r.int16_field(); });
  });
}

bool Read_Graphic_Para_File_V4(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                               std::string* failure) {
  return run_reader(read_title::graphic_v4, failure, [&] {
    net.Rot_EW_Range = 0;
    net.Rot_SN_Range = 0;
    net.Rot_Ver_Range = 0;
    net.Trans_EW_Range = 0;
    net.Trans_NS_Range = -50;
    net.Trans_Elev_Range = 800;
    set_default_graph_colours(net);
    if (ext.empty()) return;

    ComponentInput in(folder, name, ext);
    if (in.next_record({})) {
      in.parse([&](FreeFormLine& r) { r.text_field(); });
      std::int32_t colours[capacity::colours];
      for (std::int32_t& c : colours) {
        while (in.record().at_end())
          if (!in.next_record({.numbers = capacity::colours}))
            in.fail(ErrorCode::InputPastEndOfFile, "the file ends before its ten colours");
        in.parse([&](FreeFormLine& r) { c = r.int32_field(); });
      }
      for (Index c = 1; c <= capacity::colours; ++c) net.Graph_Color(c) = colours[c - 1];
    }
    net.GL_Material_Color = lookup::default_gl_material_colour;
    net.GL_Back_Color = lookup::default_gl_back_colour;
    net.Camera_Range_Set = 0;
    net.Camera_Set = 0;
  });
}

// ---- Pressure results (".prs") ---------------------------------------------------------------
//
//   line 1  the temperature-mode keyword (not in version 4 files):
//           "Annual_Temp", "Season_Temp " and the season's name, or "Given_Temp"
//   then one line for every node n = 1..NNode:
//           n "##0"/6, one blank, Node_Press(n) "####0.0000000000"/17,
//           Node_Temp(n) "##0.00000"/10, Node_Hum(n) "##0.00000"/10,
//           Node_TLeng(n) "######0.0"/10
//
// Read back: a node number outside 1..550 skips its line, one above NNode
// fails the reader. The keyword sets the temperature mode here already (the
// airflow file sets it again), so that the bases of the seasonal calculation,
// taken from the node temperatures after annual results, come from the file's
// mode and not from the network's before the import.

void Write_Press_Answer(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".prs");
  out.line(temperature_mode_keyword(net));
  for (Index n = 1; n <= net.NNode; ++n)
    out.line(field(static_cast<std::int16_t>(n), "##0", 6) + " " + field(net.Node_Press(n), "####0.0000000000", 17) +
             field(net.Node_Temp(n), "##0.00000", 10) + field(net.Node_Hum(n), "##0.00000", 10) +
             field(net.Node_TLeng(n), "######0.0", 10));
  out.close();
}

bool Read_Press_Answer(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                       std::string* failure) {
  const bool read = run_reader(read_title::press, failure, [&] {
    NodeTable<bool> has_record{};
    if (ext.empty()) {
      net.Result_Exist = 0;
      net.Annual_Done = 0;
      return;
    }
    ComponentInput in(folder, name, ext);
    std::optional<std::string> keyword;
    bool more = first_result_record(net, in, keyword);
    if (keyword) set_temperature_mode(net, *keyword);
    for (; more; more = in.next_record(result_record)) {
      in.parse([&](FreeFormLine& r) {
        const std::int16_t n = r.int16_field();
        const double press = r.double_field();
        const float temp = r.float_field();
        const float hum = r.float_field();
        const float tleng = r.float_field();
        if (n < 1 || n > max_node) return;
        if (n > net.NNode)
          raise(ErrorCode::SubscriptOutOfRange,
                "field 1: node " + std::to_string(n) + " is above the " + std::to_string(net.NNode) + " nodes");
        net.Node_Press(n) = press;
        net.Node_Temp(n) = temp;
        net.Node_Hum(n) = hum;
        net.Node_TLeng(n) = tleng;
        has_record(n) = true;
      });
    }

    set_node_wet_bulbs(net);
    fill_missing_pressures(net, net.NNode, has_record);
    // From the pressures the results end with: an underground fan's discharge
    // node may be one without a line.
    for (Index f = 1; f <= net.NMain_Fan; ++f) net.MFan_Press(f) = main_fan_pressure(net, f);
    for (Index n = 1; n <= net.NNode; ++n)
      net.Node_Temp_Annual(n) = net.Annual_Mode == 1 ? net.Node_Temp(n) : net.Intake_Temp;
    net.Result_Exist = is_true;
  });
  if (!read) clear_results(net);
  return read;
}

// ---- Airflow results (".flw") ---------------------------------------------------------------
//
//   line 1  the temperature-mode keyword (not in version 4 files)
//   then one line for every junction (n, k), n = 1..NNode, k = 1..Node_NJunc(n):
//           n "####0"/6, Junc_Node(n, k) "##0"/6, Airway_Flow(n, k),
//           Airway_Temp(n, k), Airway_Hum(n, k) "####0.00000"/12 each
//
// Read back: a node number outside 0..550 fails the reader. A line goes to the
// first slot of n that leads to its second node and that no earlier line has
// filled, so two airways side by side between the same two nodes keep their
// own results; a line for which no such slot is left is skipped. The slot
// it fills takes the air density of the line's temperature (airway_density,
// model/derived_data.h), which the file does not hold.

void Write_Flow_Answer(Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".flw");
  out.line(temperature_mode_keyword(net));
  for (Index n = 1; n <= net.NNode; ++n)
    for (Index k = 1; k <= net.Node_NJunc(n); ++k)
      out.line(field(static_cast<std::int16_t>(n), "####0", 6) + field(net.Junc_Node(n, k), "##0", 6) +
               field(net.Airway_Flow(n, k), "####0.00000", 12) + field(net.Airway_Temp(n, k), "####0.00000", 12) +
               field(net.Airway_Hum(n, k), "####0.00000", 12));
  out.close();
  set_temperature_range(net);
}

bool Read_Flow_Answer(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                      std::string* failure, std::string* unfit) {
  std::string disagreement;
  const bool read = run_reader(read_title::flow, failure, [&] {
    if (ext.empty()) {
      net.Result_Exist = 0;
      net.Annual_Done = 0;
      return;
    }
    ComponentInput in(folder, name, ext);
    std::optional<std::string> keyword;
    bool more = first_result_record(net, in, keyword);
    if (keyword)
      set_temperature_mode(net, *keyword);
    else if (net.Data_Version > 4)
      set_temperature_mode(net, std::string());
    JunctionTable<bool> filled{};
    for (; more; more = in.next_record(result_record)) {
      in.parse([&](FreeFormLine& r) {
        const std::int16_t n = ranged_field(r, 0, max_node);
        const std::int16_t m = r.int16_field();
        const float flow = r.float_field();
        const float temp = r.float_field();
        const float hum = r.float_field();
        const Index k = unfilled_slot_towards(net, n, m, filled);
        if (k == 0) {
          if (disagreement.empty())
            disagreement =
                in.where() + ": airway " + std::to_string(n) + "-" + std::to_string(m) + " is not in the network";
          return;
        }
        net.Airway_Flow(n, k) = flow;
        net.Airway_Temp(n, k) = temp;
        net.Airway_Hum(n, k) = hum;
        net.Airway_Density(n, k) = airway_density(net, n, k);
        filled(n, k) = true;
      });
    }
    net.Result_Exist = is_true;
    set_temperature_range(net);
    for (Index n = 1; n <= net.NNode; ++n)
      for (Index k = 1; k <= net.Node_NJunc(n); ++k)
        net.Airway_Temp_Annual(n, k) = net.Annual_Mode == 1 ? net.Airway_Temp(n, k) : net.Intake_Temp;
  });
  if (!read) clear_results(net);
  if (unfit != nullptr) *unfit = disagreement;
  return read;
}

}  // namespace zorvak
