// Sections 15 to 17 of the version 6 data file: the calculation parameters
// with the wet-surface method, the graphic parameters with the camera and the
// colours, and the data options. Sections 15 and 16 have one comment block
// before each of their data lines; section 17 has two.
//
// "whole line" below: the value stands alone on its line and is read without
// the blanks around it; "to the end": the field runs from its first column to
// the end of the line.
#include "model/conversions/text_pieces.h"
#include "model/derived_data.h"
#include "model/ver6/ver6_sections.h"
#include "platform/core/error.h"

namespace zorvak {
namespace {

constexpr std::int16_t last_month = 12;  // Month_Index names a season 0..12

// Values that stand alone on their line.
std::int16_t whole_line_int16(const DataLine& line, FieldFormat saved_as) {
  return int16_field(line, 1, end_column(line, 1), saved_as);
}
float whole_line_float(const DataLine& line, FieldFormat saved_as) {
  return float_field(line, 1, end_column(line, 1), saved_as);
}

// How the values of sections 15 to 17 are written (the layouts below).
constexpr FieldFormat plain_format{"", 10};
constexpr FieldFormat view_value_format = v6_graphic::view_value;  // the scales and the camera
constexpr FieldFormat far_format{"0", 10};
constexpr FieldFormat graph_colour_format{"", 12};
constexpr FieldFormat range_format{"######0", 10};

// Reads a section of `blocks` comment blocks, each followed by one data line,
// and hands data line c (1..blocks) to `store`. Comment lines go to the
// comment file wherever they stand: those before data line c form block c,
// those after the last data line join the last block. The closing line or
// the end of the file ends the section; what it lacks keeps its value.
//
// A data line beyond the last block fails the read with the read message: the
// section's lines no longer match its values, and reading on would take them
// for the lines of the next section.
void read_block_lines(V6Reading& r, int blocks, const std::function<void(int, const DataLine&)>& store) {
  int count = 0;
  r.comments.start_block();
  read_section_lines(r, SectionComments::Always, [&](const DataLine& line) {
    if (++count > blocks)
      raise(ErrorCode::SubscriptOutOfRange,
            at_line(line) + "a data line beyond the " + std::to_string(blocks) + " values of the section");
    if (count < blocks) r.comments.start_block();
    store(count, line);
  });
}

}  // namespace

// ---- Section 15: calculation parameters -------------------------------------------
//
//   block  value                                      written as     read as
//    1     Flow_Tolerance                             "##0.00#####"  whole line
//    2     Accel_Coeff                                "##0.00"       whole line
//    3     Intake_Temp                                "##0.00"       whole line
//    4     Temp_Diff                                  "##0.00"       whole line
//    5     Intake_Hum                                 "##0.0"        whole line
//    6     Rock_Temp_Datum                            "##0.00"       whole line
//    7     Rock_Temp_Grad                             "#0.000"       whole line
//    8     Rock_Conduct                               "##0.00"       whole line
//    9     Rock_Diffus                                "#0.00000"     whole line
//   10     Intake_WBT                                 "##0.0"        whole line
//   11     Month_Index, 0..12                         "##0"          whole line
//   12     Init_Press_Coeff                           "##0.00"       whole line
//   13     Datum_Elev (16 bits)                       "0.0"          whole line
//   14     the wet-surface method, "evaporate" or "area"           the text
//
// Each number right-justified in 10 columns (v6_calc_para, ver6_fields.h);
// the flow tolerance keeps up to seven decimals.
//
// The method is the network's Wet_Method_Tag (the Analysis menu's), or, when
// that was never set, the word of Wet_Model; reading it sets both, so the
// analysis window, which sets the menu from Wet_Model, keeps the file's
// method. Month_Select and Wet_Model are not written.

bool Write_V6_Calc_Para(V6Writing& w) {
  const Network& net = w.net;
  auto value = [&](const std::string& field) {
    copy_block(w);
    write_data_line(w, field);
  };
  value(fixed_field(net.Flow_Tolerance, v6_calc_para::tolerance));
  value(fixed_field(net.Accel_Coeff, v6_calc_para::accel_coeff));
  value(fixed_field(net.Intake_Temp, v6_calc_para::intake_temp));
  value(fixed_field(net.Temp_Diff, v6_calc_para::temp_diff));
  value(fixed_field(net.Intake_Hum, v6_calc_para::intake_hum));
  value(fixed_field(net.Rock_Temp_Datum, v6_calc_para::rock_temp_datum));
  value(fixed_field(net.Rock_Temp_Grad, v6_calc_para::rock_temp_grad));
  value(fixed_field(net.Rock_Conduct, v6_calc_para::rock_conduct));
  value(fixed_field(net.Rock_Diffus, v6_calc_para::rock_diffus));
  value(fixed_field(net.Intake_WBT, v6_calc_para::intake_wbt));
  value(fixed_field(net.Month_Index, v6_calc_para::month));
  value(fixed_field(net.Init_Press_Coeff, v6_calc_para::init_press_coeff));
  value(fixed_field(net.Datum_Elev, v6_calc_para::datum_elev));
  copy_block(w);
  write_text_line(w, wet_method_text(net));
  write_closing_line(w);
  return true;
}

bool Read_V6_Calc_Para(V6Reading& r) {
  Network& net = r.net;
  read_block_lines(r, 14, [&](int block, const DataLine& line) {
    switch (block) {
      case 1:
        net.Flow_Tolerance = whole_line_float(line, v6_calc_para::tolerance);
        break;
      case 2:
        net.Accel_Coeff = whole_line_float(line, v6_calc_para::accel_coeff);
        break;
      case 3:
        net.Intake_Temp = whole_line_float(line, v6_calc_para::intake_temp);
        break;
      case 4:
        net.Temp_Diff = whole_line_float(line, v6_calc_para::temp_diff);
        break;
      case 5:
        net.Intake_Hum = whole_line_float(line, v6_calc_para::intake_hum);
        break;
      case 6:
        net.Rock_Temp_Datum = whole_line_float(line, v6_calc_para::rock_temp_datum);
        break;
      case 7:
        net.Rock_Temp_Grad = whole_line_float(line, v6_calc_para::rock_temp_grad);
        break;
      case 8:
        net.Rock_Conduct = whole_line_float(line, v6_calc_para::rock_conduct);
        break;
      case 9:
        net.Rock_Diffus = whole_line_float(line, v6_calc_para::rock_diffus);
        break;
      case 10:
        net.Intake_WBT = whole_line_float(line, v6_calc_para::intake_wbt);
        break;
      case 11: {
        // The month names a season: the keyword of section 19 and the
        // seasonal calculation look its name up.
        const std::int16_t month = whole_line_int16(line, v6_calc_para::month);
        check_field_range(line, 1, end_column(line, 1), month, 0, last_month);
        net.Month_Index = month;
        break;
      }
      case 12:
        net.Init_Press_Coeff = whole_line_float(line, v6_calc_para::init_press_coeff);
        break;
      case 13:
        net.Datum_Elev = whole_line_int16(line, v6_calc_para::datum_elev);
        break;
      default:
        net.Wet_Method_Tag = trim_blanks(line.text);
        net.Wet_Model = wet_model_of(net.Wet_Method_Tag);
        break;
    }
  });
  return true;
}

// ---- Section 16: graphic parameters, camera and 3D colours --------------------------
//
//   block  values                                     written as        read from
//    1     Trans_EW_Range, Trans_NS_Range,            plain/10 each     1-10, 11-20,
//          Trans_Elev_Range (32 bits)                                   21 to the end
//    2     Rot_EW_Range, Rot_SN_Range, Rot_Ver_Range  plain/10 each     the same
//    3     Times_EW, Times_NS, Times_Elev             "0.0"/10 each     1-10, 11-20, 21-30
//    4     Zoom_Range                                 plain/10          whole line
//    5     Far_Length (64 bits)                       "0"/10            whole line
//    6     Airway_Dia_Times                           plain/10          whole line
//    7     Graph_Color(1..10) (32 bits)               plain/12 each     12(c-1)+1 to 12c
//    8     Camera_TX, Camera_TY, Camera_TZ            "0.0"/10 each     1-10, 11-20,
//                                                                       21 to the end
//    9     Camera_RX, Camera_RY, Camera_RZ            "0.0"/10 each     the same
//   10     Camera_Zoom                                "0.0"/10          whole line
//   11     GL_Material_Color, GL_Back_Color           plain/10 each     1-10, 11 to the end
//
// The 3D colours are the 3D view's: the writer takes them from the view
// (GL_View) first, and the reader hands them to it, as a version 5 data set
// does; otherwise the view would keep its own colours and the file's would be
// lost at the next save. Far_Length is read as the 64-bit value it is: a far
// distance above 32767 m is no error.

bool Write_V6_Graphic_Para(V6Writing& w) {
  Network& net = w.net;
  net.GL_Material_Color = net.GL_View.MaterialColor;
  net.GL_Back_Color = net.GL_View.BackColor;

  copy_block(w);
  write_data_line(w, fixed_field(net.Trans_EW_Range, plain_format) + fixed_field(net.Trans_NS_Range, plain_format) +
                         fixed_field(net.Trans_Elev_Range, plain_format));
  copy_block(w);
  write_data_line(w, fixed_field(net.Rot_EW_Range, plain_format) + fixed_field(net.Rot_SN_Range, plain_format) +
                         fixed_field(net.Rot_Ver_Range, plain_format));
  copy_block(w);
  write_data_line(w, fixed_field(net.Times_EW, view_value_format) + fixed_field(net.Times_NS, view_value_format) +
                         fixed_field(net.Times_Elev, view_value_format));
  copy_block(w);
  write_data_line(w, fixed_field(net.Zoom_Range, plain_format));
  copy_block(w);
  write_data_line(w, fixed_field(net.Far_Length, far_format));
  copy_block(w);
  write_data_line(w, fixed_field(net.Airway_Dia_Times, plain_format));
  copy_block(w);
  std::string colours;
  for (Index c = 1; c <= capacity::colours; ++c) colours += fixed_field(net.Graph_Color(c), graph_colour_format);
  write_data_line(w, colours);
  copy_block(w);
  write_data_line(w, fixed_field(net.Camera_TX, view_value_format) + fixed_field(net.Camera_TY, view_value_format) +
                         fixed_field(net.Camera_TZ, view_value_format));
  copy_block(w);
  write_data_line(w, fixed_field(net.Camera_RX, view_value_format) + fixed_field(net.Camera_RY, view_value_format) +
                         fixed_field(net.Camera_RZ, view_value_format));
  copy_block(w);
  write_data_line(w, fixed_field(net.Camera_Zoom, view_value_format));
  copy_block(w);
  write_data_line(w, fixed_field(net.GL_Material_Color, plain_format) + fixed_field(net.GL_Back_Color, plain_format));
  write_closing_line(w);
  return true;
}

bool Read_V6_Graphic_Para(V6Reading& r) {
  Network& net = r.net;
  read_block_lines(r, 11, [&](int block, const DataLine& line) {
    switch (block) {
      case 1:
        net.Trans_EW_Range = int32_field(line, 1, 10, plain_format);
        net.Trans_NS_Range = int32_field(line, 11, 20, plain_format);
        net.Trans_Elev_Range = int32_field(line, 21, end_column(line, 21), plain_format);
        break;
      case 2:
        net.Rot_EW_Range = int16_field(line, 1, 10, plain_format);
        net.Rot_SN_Range = int16_field(line, 11, 20, plain_format);
        net.Rot_Ver_Range = int16_field(line, 21, end_column(line, 21), plain_format);
        break;
      case 3:
        net.Times_EW = float_field(line, 1, 10, view_value_format);
        net.Times_NS = float_field(line, 11, 20, view_value_format);
        net.Times_Elev = float_field(line, 21, 30, view_value_format);
        break;
      case 4:
        net.Zoom_Range = whole_line_int16(line, plain_format);
        break;
      case 5:
        net.Far_Length = double_field(line, 1, end_column(line, 1), far_format);
        break;
      case 6:
        net.Airway_Dia_Times = whole_line_int16(line, plain_format);
        break;
      case 7:
        for (int c = 1; c <= static_cast<int>(capacity::colours); ++c)
          net.Graph_Color(c) = int32_field(line, 12 * (c - 1) + 1, 12 * c, graph_colour_format);
        break;
      case 8:
        net.Camera_TX = float_field(line, 1, 10, view_value_format);
        net.Camera_TY = float_field(line, 11, 20, view_value_format);
        net.Camera_TZ = float_field(line, 21, end_column(line, 21), view_value_format);
        break;
      case 9:
        net.Camera_RX = float_field(line, 1, 10, view_value_format);
        net.Camera_RY = float_field(line, 11, 20, view_value_format);
        net.Camera_RZ = float_field(line, 21, end_column(line, 21), view_value_format);
        break;
      case 10:
        net.Camera_Zoom = whole_line_float(line, view_value_format);
        break;
      default:
        net.GL_Material_Color = int32_field(line, 1, 10, plain_format);
        net.GL_Back_Color = int32_field(line, 11, end_column(line, 11), plain_format);
        break;
    }
  });
  net.GL_View.MaterialColor = net.GL_Material_Color;
  net.GL_View.BackColor = net.GL_Back_Color;
  return true;
}

// ---- Section 17: data options ----------------------------------------------------------
//
//   block 1  one line  columns  1-10  Res_Range(0)    "######0"   (thresholds of
//                               11-20  Res_Range(1)    "######0"    "Stop", "2Doors",
//                               21-30  Res_Range(2)    "######0"    "Door", "Regu.")
//                               31-40  Res_Range(3)    "######0"
//   block 2  one line  Opt_Move_Sel, plain/10, whole line
//
// A closing line in place of a data line ends the section at once; what it
// lacks keeps its value.

bool Write_V6_Data_Option(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  std::string ranges;
  for (Index i = 0; i <= 3; ++i) ranges += fixed_field(net.Res_Range(i), range_format);
  write_data_line(w, ranges);
  copy_block(w);
  write_data_line(w, fixed_field(net.Opt_Move_Sel, plain_format));
  write_closing_line(w);
  return true;
}

bool Read_V6_Data_Option(V6Reading& r) {
  Network& net = r.net;
  auto next_line = [&]() {
    DataLine line = Read_Comment_Block(r.data, r.comments);
    if (line.past_end) raise(ErrorCode::InputPastEndOfFile, "the file ends before its data lines are complete");
    return line;
  };

  r.comments.start_block();
  DataLine line = next_line();
  if (is_closing_line(line.text)) return true;
  for (int i = 0; i <= 3; ++i) net.Res_Range(i) = float_field(line, 10 * i + 1, 10 * i + 10, range_format);

  r.comments.start_block();
  line = next_line();
  if (is_closing_line(line.text)) return true;
  net.Opt_Move_Sel = whole_line_int16(line, plain_format);

  read_closing_line(r, 17);
  return true;
}

}  // namespace zorvak
