#include "tests/model/ver6/ver6_test_support.h"

#include <algorithm>
#include <stdexcept>

#include "model/ver6/ver6_file.h"

namespace zorvak::testing {

std::string ver6_fixture(const std::string& name) {
  return read_bytes(std::string(ZORVAK_FIXTURES_DIR) + "/ver6/" + name);
}

std::string default_template_bytes() { return read_bytes(ZORVAK_DEFAULT_TEMPLATE); }

std::vector<std::string> non_comment_lines(const std::string& bytes) {
  std::vector<std::string> kept;
  for (const std::string& line : lines_of(bytes))
    if (line.empty() || line[0] != '*' || line.rfind("**", 0) == 0) kept.push_back(line);
  return kept;
}

std::vector<std::string> section_data_lines(const std::string& bytes, int section) {
  std::vector<std::string> data;
  int current = 1;
  const std::vector<std::string> lines = lines_of(bytes);
  for (std::size_t i = 1; i < lines.size() && current <= section; ++i) {
    const std::string& line = lines[i];
    if (line.rfind("**", 0) == 0) {
      ++current;
    } else if ((line.empty() || line[0] != '*') && current == section) {
      data.push_back(line);
    }
  }
  return data;
}

void replace_block_data(std::vector<std::string>& lines, const std::string& comment,
                        const std::vector<std::string>& data) {
  auto at = std::find(lines.begin(), lines.end(), comment);
  if (at == lines.end()) throw std::invalid_argument("no comment line \"" + comment + "\"");
  auto first = at + 1;
  auto last = first;
  while (last != lines.end() && (last->empty() || (*last)[0] != '*')) ++last;
  first = lines.erase(first, last);
  lines.insert(first, data.begin(), data.end());
}

std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

Ver6Test::Ver6Test() { dir.write("zorvak-def.cmt", default_template_bytes()); }

std::string Ver6Test::put_fixture(const std::string& name) { return put_file(name, ver6_fixture(name)); }

std::string Ver6Test::fixture_with(const std::string& name,
                                   const std::function<void(std::vector<std::string>&)>& edit) {
  std::vector<std::string> lines = lines_of(ver6_fixture(name));
  edit(lines);
  return put_file("edited.azv", joined(lines));
}

std::string Ver6Test::put_file(const std::string& name, const std::string& bytes) {
  dir.write(name, bytes);
  return dir.file(name);
}

std::unique_ptr<Network> Ver6Test::read_ok(const std::string& path) {
  auto net = cleared_network();
  std::string failure;
  EXPECT_TRUE(Read_Ver6_Data_File(*net, path, &failure)) << failure;
  return net;
}

void Ver6Test::save_ok(Network& net, const std::string& path) {
  std::string failure;
  EXPECT_TRUE(Save_Ver6_Data_File(net, path, &failure)) << failure;
}

std::vector<std::string> file_data_differences(const Network& e, const Network& a) {
  FieldDifferences d;
  d.same("NNode", e.NNode, a.NNode);
  d.same("NMain_Fan", e.NMain_Fan, a.NMain_Fan);
  d.same("NIntake", e.NIntake, a.NIntake);
  d.same("NAssist_Fan", e.NAssist_Fan, a.NAssist_Fan);
  d.same("Revised_Date", e.Revised_Date, a.Revised_Date);
  d.same("Mine_Name", e.Mine_Name, a.Mine_Name);
  for (Index i = 1; i <= capacity::title_lines; ++i) d.same(at("Title_Line", i), e.Title_Line(i), a.Title_Line(i));

  for (Index n = 1; n <= e.NNode; ++n) {
    d.same(at("Node_NJunc", n), e.Node_NJunc(n), a.Node_NJunc(n));
    if (e.Node_NJunc(n) <= 0) continue;  // a node without airways is not written
    d.same(at("Node_Elev", n), e.Node_Elev(n), a.Node_Elev(n));
    d.same(at("Node_EW", n), e.Node_EW(n), a.Node_EW(n));
    d.same(at("Node_SN", n), e.Node_SN(n), a.Node_SN(n));
    d.same(at("Node_Comm", n), e.Node_Comm(n), a.Node_Comm(n));
    d.same(at("Node_Used", n), e.Node_Used(n), a.Node_Used(n));
    d.same(at("Node_NRow", n), e.Node_NRow(n), a.Node_NRow(n));
    for (Index p = 1; p <= capacity::pictures; ++p)
      d.same(at("Node_Picture", n, p), e.Node_Picture(n, p), a.Node_Picture(n, p));
    for (Index k = 1; k <= capacity::junction_slots; ++k) {
      d.same(at("Junc_Node", n, k), e.Junc_Node(n, k), a.Junc_Node(n, k));
      d.same(at("Node_Row_Junc", n, k), e.Node_Row_Junc(n, k), a.Node_Row_Junc(n, k));
    }
    for (Index k = 1; k <= e.Node_NJunc(n); ++k) {
      d.written(at("Airway_Resist", n, k), e.Airway_Resist(n, k), "######0.000", a.Airway_Resist(n, k));
      d.written(at("Airway_Area", n, k), e.Airway_Area(n, k), "##0.0", a.Airway_Area(n, k));
      d.written(at("Airway_Peri", n, k), e.Airway_Peri(n, k), "###0.0", a.Airway_Peri(n, k));
      d.written(at("Airway_Length", n, k), e.Airway_Length(n, k), "####0.0", a.Airway_Length(n, k));
      d.written(at("Airway_Time", n, k), e.Airway_Time(n, k), "##0.0", a.Airway_Time(n, k));
      d.written(at("Airway_Heat", n, k), e.Airway_Heat(n, k), "####0.0", a.Airway_Heat(n, k));
      d.written(at("Airway_Wet", n, k), e.Airway_Wet(n, k), "##0.0", a.Airway_Wet(n, k));
      d.same(at("Airway_Kind", n, k), e.Airway_Kind(n, k), a.Airway_Kind(n, k));
      d.same(at("Airway_Wind", n, k), e.Airway_Wind(n, k), a.Airway_Wind(n, k));
      d.written(at("Airway_Fric", n, k), e.Airway_Fric(n, k), "#####0.000000", a.Airway_Fric(n, k));
      d.same(at("Airway_Shape", n, k), e.Airway_Shape(n, k), a.Airway_Shape(n, k));
      d.written(at("Airway_Height", n, k), e.Airway_Height(n, k), "#0.0", a.Airway_Height(n, k));
      d.same(at("Airway_Comm", n, k), e.Airway_Comm(n, k), a.Airway_Comm(n, k));
      d.same(at("Airway_Type", n, k), e.Airway_Type(n, k), a.Airway_Type(n, k));
      for (Index p = 1; p <= capacity::pictures; ++p)
        d.same("Airway_Picture(" + std::to_string(n) + ", " + std::to_string(k) + ", " + std::to_string(p) + ")",
               e.Airway_Picture(n, k, p), a.Airway_Picture(n, k, p));
    }
  }

  for (Index i = 1; i <= e.NIntake; ++i) {
    d.same(at("Intake_Node", i), e.Intake_Node(i), a.Intake_Node(i));
    d.same(at("Intake_Comm", i), e.Intake_Comm(i), a.Intake_Comm(i));
    for (Index p = 1; p <= capacity::pictures; ++p)
      d.same(at("Intake_Picture", i, p), e.Intake_Picture(i, p), a.Intake_Picture(i, p));
    d.same(at("Node_Kind of intake", i), e.Node_Kind(e.Intake_Node(i)), a.Node_Kind(a.Intake_Node(i)));
  }

  // Sections 8-14: fans and thermal rows.
  for (Index f = 1; f <= e.NMain_Fan; ++f) {
    d.same(at("MFan_Suction", f), e.MFan_Suction(f), a.MFan_Suction(f));
    d.same(at("MFan_Discharge", f), e.MFan_Discharge(f), a.MFan_Discharge(f));
    d.written(at("MFan_Std_Rev", f), e.MFan_Std_Rev(f), "####0.0", a.MFan_Std_Rev(f));
    d.written(at("MFan_Drv_Rev", f), e.MFan_Drv_Rev(f), "####0.0", a.MFan_Drv_Rev(f));
    d.written(at("MFan_Limit_Flow", f), e.MFan_Limit_Flow(f), "####0.0", a.MFan_Limit_Flow(f));
    d.same(at("MFan_NPoint", f), e.MFan_NPoint(f), a.MFan_NPoint(f));
    d.same(at("MFan_Comm", f), e.MFan_Comm(f), a.MFan_Comm(f));
    for (Index p = 1; p <= capacity::pictures; ++p)
      d.same(at("MFan_Picture", f, p), e.MFan_Picture(f, p), a.MFan_Picture(f, p));
    for (Index j = 0; j <= 3; ++j)
      d.written(at("MFan_Coef", f, j), e.MFan_Coef(f, j), "0.0000E+00", a.MFan_Coef(f, j));
    for (Index p = 1; p <= e.MFan_NPoint(f); ++p) {
      d.written(at("MFan_Q", f, p), e.MFan_Q(f, p), "####0.0", a.MFan_Q(f, p));
      d.written(at("MFan_H", f, p), e.MFan_H(f, p), "####0.0", a.MFan_H(f, p));
    }
    d.same(at("Node_Kind of main fan", f), e.Node_Kind(e.MFan_Suction(f)), a.Node_Kind(a.MFan_Suction(f)));
  }
  for (Index f = 1; f <= e.NAssist_Fan; ++f) {
    d.same(at("AFan_Suction", f), e.AFan_Suction(f), a.AFan_Suction(f));
    d.same(at("AFan_Discharge", f), e.AFan_Discharge(f), a.AFan_Discharge(f));
    d.written(at("AFan_Head", f), e.AFan_Head(f), "####0.0", a.AFan_Head(f));
    d.written(at("AFan_Flow", f), e.AFan_Flow(f), "####0.0", a.AFan_Flow(f));
    d.same(at("AFan_Comm", f), e.AFan_Comm(f), a.AFan_Comm(f));
    for (Index p = 1; p <= capacity::pictures; ++p)
      d.same(at("AFan_Picture", f, p), e.AFan_Picture(f, p), a.AFan_Picture(f, p));
  }
  d.same("NThermal", e.NThermal, a.NThermal);
  for (Index t = 1; t <= e.NThermal; ++t) {
    d.same(at("Thermal_Node1", t), e.Thermal_Node1(t), a.Thermal_Node1(t));
    d.same(at("Thermal_Node2", t), e.Thermal_Node2(t), a.Thermal_Node2(t));
    d.written(at("Thermal_Conduct", t), e.Thermal_Conduct(t), "###0.0", a.Thermal_Conduct(t));
    d.written(at("Thermal_Density", t), e.Thermal_Density(t), "###0.0", a.Thermal_Density(t));
    d.written(at("Thermal_Spec_Heat", t), e.Thermal_Spec_Heat(t), "###0.0", a.Thermal_Spec_Heat(t));
    d.written(at("Thermal_Rock_Temp", t), e.Thermal_Rock_Temp(t), "###0.0", a.Thermal_Rock_Temp(t));
    d.same(at("Thermal_Comm", t), e.Thermal_Comm(t), a.Thermal_Comm(t));
  }

  // Section 15: calculation parameters; an unset wet-surface method is
  // written as the word of Wet_Model.
  d.written("Flow_Tolerance", e.Flow_Tolerance, "##0.00#####", a.Flow_Tolerance);
  d.written("Accel_Coeff", e.Accel_Coeff, "##0.00", a.Accel_Coeff);
  d.written("Intake_Temp", e.Intake_Temp, "##0.00", a.Intake_Temp);
  d.written("Temp_Diff", e.Temp_Diff, "##0.00", a.Temp_Diff);
  d.written("Intake_Hum", e.Intake_Hum, "##0.0", a.Intake_Hum);
  d.written("Rock_Temp_Datum", e.Rock_Temp_Datum, "##0.00", a.Rock_Temp_Datum);
  d.written("Rock_Temp_Grad", e.Rock_Temp_Grad, "#0.000", a.Rock_Temp_Grad);
  d.written("Rock_Conduct", e.Rock_Conduct, "##0.00", a.Rock_Conduct);
  d.written("Rock_Diffus", e.Rock_Diffus, "#0.00000", a.Rock_Diffus);
  d.written("Intake_WBT", e.Intake_WBT, "##0.0", a.Intake_WBT);
  d.same("Month_Index", e.Month_Index, a.Month_Index);
  d.written("Init_Press_Coeff", e.Init_Press_Coeff, "##0.00", a.Init_Press_Coeff);
  d.same("Datum_Elev", e.Datum_Elev, a.Datum_Elev);
  const std::string method =
      !e.Wet_Method_Tag.empty() ? e.Wet_Method_Tag : (e.Wet_Model == 2 ? "area" : "evaporate");
  d.same("Wet_Method_Tag", method, a.Wet_Method_Tag);
  d.same("Wet_Model", static_cast<std::int16_t>(method.rfind('a', 0) == 0 ? 2 : 1), a.Wet_Model);

  // Section 16: graphic parameters, camera, colours; the 3D colours are the view's.
  d.same("Trans_EW_Range", e.Trans_EW_Range, a.Trans_EW_Range);
  d.same("Trans_NS_Range", e.Trans_NS_Range, a.Trans_NS_Range);
  d.same("Trans_Elev_Range", e.Trans_Elev_Range, a.Trans_Elev_Range);
  d.same("Rot_EW_Range", e.Rot_EW_Range, a.Rot_EW_Range);
  d.same("Rot_SN_Range", e.Rot_SN_Range, a.Rot_SN_Range);
  d.same("Rot_Ver_Range", e.Rot_Ver_Range, a.Rot_Ver_Range);
  d.written("Times_EW", e.Times_EW, "0.0", a.Times_EW);
  d.written("Times_NS", e.Times_NS, "0.0", a.Times_NS);
  d.written("Times_Elev", e.Times_Elev, "0.0", a.Times_Elev);
  d.same("Zoom_Range", e.Zoom_Range, a.Zoom_Range);
  d.written("Far_Length", e.Far_Length, "0", a.Far_Length);
  d.same("Airway_Dia_Times", e.Airway_Dia_Times, a.Airway_Dia_Times);
  for (Index c = 1; c <= capacity::colours; ++c) d.same(at("Graph_Color", c), e.Graph_Color(c), a.Graph_Color(c));
  d.written("Camera_TX", e.Camera_TX, "0.0", a.Camera_TX);
  d.written("Camera_TY", e.Camera_TY, "0.0", a.Camera_TY);
  d.written("Camera_TZ", e.Camera_TZ, "0.0", a.Camera_TZ);
  d.written("Camera_RX", e.Camera_RX, "0.0", a.Camera_RX);
  d.written("Camera_RY", e.Camera_RY, "0.0", a.Camera_RY);
  d.written("Camera_RZ", e.Camera_RZ, "0.0", a.Camera_RZ);
  d.written("Camera_Zoom", e.Camera_Zoom, "0.0", a.Camera_Zoom);
  d.same("GL_Material_Color", e.GL_View.MaterialColor, a.GL_Material_Color);
  d.same("GL_Back_Color", e.GL_View.BackColor, a.GL_Back_Color);
  d.same("GL_View.MaterialColor", e.GL_View.MaterialColor, a.GL_View.MaterialColor);
  d.same("GL_View.BackColor", e.GL_View.BackColor, a.GL_View.BackColor);

  // Section 17: data options.
  for (Index i = 0; i <= 3; ++i) d.written(at("Res_Range", i), e.Res_Range(i), "######0", a.Res_Range(i));
  d.same("Opt_Move_Sel", e.Opt_Move_Sel, a.Opt_Move_Sel);

  // Sections 18 and 19: results and the temperature mode.
  d.same("Result_Exist", e.Result_Exist != 0, a.Result_Exist != 0);
  d.same("Annual_Mode", e.Annual_Mode == 1 ? 1 : 0, static_cast<int>(a.Annual_Mode));
  d.same("Season_Mode", e.Annual_Mode != 1 && e.Season_Mode == 1 ? 1 : 0, static_cast<int>(a.Season_Mode));
  d.same("Annual_Done", e.Annual_Mode == 1, a.Annual_Done != 0);
  if (e.Result_Exist != 0) {
    for (Index n = 1; n <= e.NNode; ++n) {
      d.written(at("Node_Press", n), e.Node_Press(n), "####0.0000000000", a.Node_Press(n));
      d.written(at("Node_Temp", n), e.Node_Temp(n), "##0.00000", a.Node_Temp(n));
      d.written(at("Node_Hum", n), e.Node_Hum(n), "##0.00000", a.Node_Hum(n));
      d.written(at("Node_TLeng", n), e.Node_TLeng(n), "######0.0", a.Node_TLeng(n));
      for (Index k = 1; k <= e.Node_NJunc(n); ++k) {
        d.written(at("Airway_Flow", n, k), e.Airway_Flow(n, k), "####0.00000", a.Airway_Flow(n, k));
        d.written(at("Airway_Temp", n, k), e.Airway_Temp(n, k), "####0.00000", a.Airway_Temp(n, k));
        d.written(at("Airway_Hum", n, k), e.Airway_Hum(n, k), "####0.00000", a.Airway_Hum(n, k));
      }
    }
  }

  // Section 20: CAD colours and positions.
  for (Index c = 1; c <= capacity::colours; ++c) d.same(at("CAD_Color", c), e.CAD_Color(c), a.CAD_Color(c));
  d.same("CAD_Exist", e.CAD_Exist != 0, a.CAD_Exist != 0);
  if (e.CAD_Exist != 0) {
    for (Index n = 1; n <= e.NNode; ++n) {
      d.written(at("CAD_X", n), e.CAD_X(n), "###0.00000", a.CAD_X(n));
      d.written(at("CAD_Y", n), e.CAD_Y(n), "###0.00000", a.CAD_Y(n));
    }
  }
  return d.list();
}

}  // namespace zorvak::testing
