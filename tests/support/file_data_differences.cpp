/*
 * Works out what a network should look like after being written in one of two formats and read
 * again, and lists each field that differs. The collector knows the format; the helpers walk the
 * expected network e and the actual network a side by side, from the counts to the CAD data. Most
 * decimal numbers of e are first formatted and parsed again, so rounding by the field itself is no
 * difference. Loops over table rows run to the counts of e, so a surplus row in a shows up as a
 * differing count and not by its contents.
 */
#include "tests/support/file_data_differences.h"

#include "model/conversions/text_pieces.h"
#include "tests/support/field_differences.h"

namespace zorvak::testing {
namespace {

// Adds the rules that depend on the format to the plain collector, so that most helpers can state
// a field once and leave the choice between exact, rounded and padded comparison to this class.
class Differences : public FieldDifferences {
 public:
  explicit Differences(DataFileKind kind) : ver5_(kind == DataFileKind::Ver5Set) {}

  bool ver5() const { return ver5_; }

  // A comment as the file holds it: a version 4/5 set keeps 12 columns.
  void comment(const std::string& what, const std::string& expected, const std::string& actual) {
    if (!ver5_) {
      same(what, expected, actual);
      return;
    }
    std::string text = left_part(expected, 12);
    // A shorter text is filled with blanks: "Shaft" is expected back as "Shaft" and seven blanks.
    // The quotes added below make such blanks visible in the message.
    text.resize(12, ' ');
    same(what, "\"" + text + "\"", "\"" + actual + "\"");
  }
  // A value a version 6 file writes with `pattern` and a version 4/5 set whole.
  template <class Number>
  void written_in_ver6(const std::string& what, Number expected, const char* pattern, Number actual) {
    if (ver5_)
      same(what, expected, actual);
    else
      written(what, expected, pattern, actual);
  }

 private:
  bool ver5_;
};

// The counts are compared before any table, because the loops of the other helpers rely on those
// of e. A wrong count at the head of the list often explains the differences after it.
void header(Differences& d, const Network& e, const Network& a) {
  d.same("NNode", e.NNode, a.NNode);
  d.same("NMain_Fan", e.NMain_Fan, a.NMain_Fan);
  d.same("NIntake", e.NIntake, a.NIntake);
  d.same("NAssist_Fan", e.NAssist_Fan, a.NAssist_Fan);
  d.same("NThermal", e.NThermal, a.NThermal);
  // The expected value is the node count, not the Max_Node_No of e, which the read need not
  // reproduce.
  if (d.ver5()) d.same("Max_Node_No", e.NNode, a.Max_Node_No);
  d.same("Revised_Date", e.Revised_Date, a.Revised_Date);
  d.same("Mine_Name", e.Mine_Name, a.Mine_Name);
  for (Index i = 1; i <= capacity::title_lines; ++i) d.same(at("Title_Line", i), e.Title_Line(i), a.Title_Line(i));
}

void nodes_and_airways(Differences& d, const Network& e, const Network& a) {
  for (Index n = 1; n <= e.NNode; ++n) {
    // Compared before the skip below, so a node without airways in e that has some in a is still
    // reported.
    d.same(at("Node_NJunc", n), e.Node_NJunc(n), a.Node_NJunc(n));
    if (e.Node_NJunc(n) <= 0) continue;  // a node without airways is not written
    d.same(at("Node_Elev", n), e.Node_Elev(n), a.Node_Elev(n));
    d.same(at("Node_EW", n), e.Node_EW(n), a.Node_EW(n));
    d.same(at("Node_SN", n), e.Node_SN(n), a.Node_SN(n));
    d.comment(at("Node_Comm", n), e.Node_Comm(n), a.Node_Comm(n));
    d.same(at("Node_Used", n), e.Node_Used(n), a.Node_Used(n));
    // For version 6 the kinds are compared only at the intakes and at the suction nodes of the
    // main fans, in the next helper.
    if (d.ver5()) d.same(at("Node_Kind", n), e.Node_Kind(n), a.Node_Kind(n));
    d.same(at("Node_NRow", n), e.Node_NRow(n), a.Node_NRow(n));
    for (Index p = 1; p <= capacity::pictures; ++p)
      d.same(at("Node_Picture", n, p), e.Node_Picture(n, p), a.Node_Picture(n, p));
    // All slots are compared, also those past Node_NJunc, so an entry left over in an unused slot
    // is found. The airway values below stop at Node_NJunc.
    for (Index k = 1; k <= capacity::junction_slots; ++k) {
      d.same(at("Junc_Node", n, k), e.Junc_Node(n, k), a.Junc_Node(n, k));
      d.same(at("Node_Row_Junc", n, k), e.Node_Row_Junc(n, k), a.Node_Row_Junc(n, k));
    }
    for (Index k = 1; k <= e.Node_NJunc(n); ++k) {
      // The pattern sets the precision that must survive: with three decimals 0.1234 is expected
      // back as 0.123. A pattern with fewer decimals than the field has would report differences
      // that are none.
      d.written(at("Airway_Resist", n, k), e.Airway_Resist(n, k), "######0.000", a.Airway_Resist(n, k));
      d.written(at("Airway_Area", n, k), e.Airway_Area(n, k), "##0.0", a.Airway_Area(n, k));
      d.written(at("Airway_Peri", n, k), e.Airway_Peri(n, k), "###0.0", a.Airway_Peri(n, k));
      d.written(at("Airway_Length", n, k), e.Airway_Length(n, k), "####0.0", a.Airway_Length(n, k));
      d.written(at("Airway_Time", n, k), e.Airway_Time(n, k), "##0.0", a.Airway_Time(n, k));
      d.written(at("Airway_Heat", n, k), e.Airway_Heat(n, k), "####0.0", a.Airway_Heat(n, k));
      d.written(at("Airway_Wet", n, k), e.Airway_Wet(n, k), "##0.0", a.Airway_Wet(n, k));
      d.same(at("Airway_Kind", n, k), e.Airway_Kind(n, k), a.Airway_Kind(n, k));
      d.same(at("Airway_Wind", n, k), e.Airway_Wind(n, k), a.Airway_Wind(n, k));
      // Six decimals, where most fields around it have one: 0.0123 would shrink to 0.0 under their
      // pattern.
      d.written(at("Airway_Fric", n, k), e.Airway_Fric(n, k), "#####0.000000", a.Airway_Fric(n, k));
      d.same(at("Airway_Shape", n, k), e.Airway_Shape(n, k), a.Airway_Shape(n, k));
      d.written(at("Airway_Height", n, k), e.Airway_Height(n, k), "#0.0", a.Airway_Height(n, k));
      d.comment(at("Airway_Comm", n, k), e.Airway_Comm(n, k), a.Airway_Comm(n, k));
      d.same(at("Airway_Type", n, k), e.Airway_Type(n, k), a.Airway_Type(n, k));
      // The name is put together by hand because at() takes no more than two indices.
      for (Index p = 1; p <= capacity::pictures; ++p)
        d.same("Airway_Picture(" + std::to_string(n) + ", " + std::to_string(k) + ", " + std::to_string(p) + ")",
               e.Airway_Picture(n, k, p), a.Airway_Picture(n, k, p));
    }
  }
}

// Compares the tables that refer to nodes by number. Each row is matched by its position, so the
// same fans in another order count as differences.
void intakes_fans_and_thermal_rows(Differences& d, const Network& e, const Network& a) {
  for (Index i = 1; i <= e.NIntake; ++i) {
    d.same(at("Intake_Node", i), e.Intake_Node(i), a.Intake_Node(i));
    d.comment(at("Intake_Comm", i), e.Intake_Comm(i), a.Intake_Comm(i));
    for (Index p = 1; p <= capacity::pictures; ++p)
      d.same(at("Intake_Picture", i, p), e.Intake_Picture(i, p), a.Intake_Picture(i, p));
    // Each side looks up the kind through its own Intake_Node, so a wrong node number can cause a
    // second difference here.
    if (!d.ver5()) d.same(at("Node_Kind of intake", i), e.Node_Kind(e.Intake_Node(i)), a.Node_Kind(a.Intake_Node(i)));
  }
  // A version 4/5 set writes heads with one digit fewer.
  const char* head_pattern = d.ver5() ? "###0.0" : "####0.0";
  for (Index f = 1; f <= e.NMain_Fan; ++f) {
    d.same(at("MFan_Suction", f), e.MFan_Suction(f), a.MFan_Suction(f));
    d.same(at("MFan_Discharge", f), e.MFan_Discharge(f), a.MFan_Discharge(f));
    d.written(at("MFan_Std_Rev", f), e.MFan_Std_Rev(f), "####0.0", a.MFan_Std_Rev(f));
    d.written(at("MFan_Drv_Rev", f), e.MFan_Drv_Rev(f), "####0.0", a.MFan_Drv_Rev(f));
    d.written(at("MFan_Limit_Flow", f), e.MFan_Limit_Flow(f), "####0.0", a.MFan_Limit_Flow(f));
    if (d.ver5()) d.same(at("MFan_Rev_Ratio", f), e.MFan_Rev_Ratio(f), a.MFan_Rev_Ratio(f));
    d.same(at("MFan_NPoint", f), e.MFan_NPoint(f), a.MFan_NPoint(f));
    d.comment(at("MFan_Comm", f), e.MFan_Comm(f), a.MFan_Comm(f));
    for (Index p = 1; p <= capacity::pictures; ++p)
      d.same(at("MFan_Picture", f, p), e.MFan_Picture(f, p), a.MFan_Picture(f, p));
    // The coefficients count from 0, unlike the points below. The exponent form keeps five digits
    // at any size: 0.00123456 is expected back as 1.2346E-03, where a fixed pattern of few
    // decimals would lose it.
    for (Index j = 0; j <= 3; ++j) d.written(at("MFan_Coef", f, j), e.MFan_Coef(f, j), "0.0000E+00", a.MFan_Coef(f, j));
    // Only the points in use are compared; a differing number of points has been reported above.
    for (Index p = 1; p <= e.MFan_NPoint(f); ++p) {
      d.written(at("MFan_Q", f, p), e.MFan_Q(f, p), "####0.0", a.MFan_Q(f, p));
      d.written(at("MFan_H", f, p), e.MFan_H(f, p), head_pattern, a.MFan_H(f, p));
    }
    if (d.ver5()) {
      // The Edit_ fields of a are held against the plain fan fields of e: the read must fill both
      // from the same values, whatever the Edit_ fields of e contain.
      d.same(at("Edit_MFan_Suction", f), e.MFan_Suction(f), a.Edit_MFan_Suction(f));
      d.same(at("Edit_MFan_NPoint", f), e.MFan_NPoint(f), a.Edit_MFan_NPoint(f));
    } else {
      // As for the intakes, the kind is looked up through each network's own suction node.
      d.same(at("Node_Kind of main fan", f), e.Node_Kind(e.MFan_Suction(f)), a.Node_Kind(a.MFan_Suction(f)));
    }
  }
  for (Index f = 1; f <= e.NAssist_Fan; ++f) {
    d.same(at("AFan_Suction", f), e.AFan_Suction(f), a.AFan_Suction(f));
    d.same(at("AFan_Discharge", f), e.AFan_Discharge(f), a.AFan_Discharge(f));
    d.written(at("AFan_Head", f), e.AFan_Head(f), head_pattern, a.AFan_Head(f));
    d.written(at("AFan_Flow", f), e.AFan_Flow(f), "####0.0", a.AFan_Flow(f));
    d.comment(at("AFan_Comm", f), e.AFan_Comm(f), a.AFan_Comm(f));
    for (Index p = 1; p <= capacity::pictures; ++p)
      d.same(at("AFan_Picture", f, p), e.AFan_Picture(f, p), a.AFan_Picture(f, p));
  }
  for (Index t = 1; t <= e.NThermal; ++t) {
    d.same(at("Thermal_Node1", t), e.Thermal_Node1(t), a.Thermal_Node1(t));
    d.same(at("Thermal_Node2", t), e.Thermal_Node2(t), a.Thermal_Node2(t));
    d.written(at("Thermal_Conduct", t), e.Thermal_Conduct(t), "###0.0", a.Thermal_Conduct(t));
    d.written(at("Thermal_Density", t), e.Thermal_Density(t), "###0.0", a.Thermal_Density(t));
    d.written(at("Thermal_Spec_Heat", t), e.Thermal_Spec_Heat(t), "###0.0", a.Thermal_Spec_Heat(t));
    d.written(at("Thermal_Rock_Temp", t), e.Thermal_Rock_Temp(t), "###0.0", a.Thermal_Rock_Temp(t));
    // A version 4/5 set keeps the last 12 columns, without blanks at the ends.
    const std::string comment = d.ver5() ? trim_blanks(right_part(e.Thermal_Comm(t), 12)) : e.Thermal_Comm(t);
    d.same(at("Thermal_Comm", t), comment, a.Thermal_Comm(t));
  }
}

// Compares the single values that belong to no table. Several expected values are derived from
// other fields of e, because the read fills in what e may have left unset.
void parameters_and_view(Differences& d, const Network& e, const Network& a) {
  // Calculation parameters; an unset wet-surface method is written as the
  // word of Wet_Model. A version 4/5 set keeps the flow tolerance whole.
  if (d.ver5())
    d.same("Flow_Tolerance", e.Flow_Tolerance, a.Flow_Tolerance);
  else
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
  // A tag that is set wins, even when Wet_Model says otherwise. Without one, model 2 gives "area"
  // and any other value, 0 included, gives "evaporate".
  const std::string method = !e.Wet_Method_Tag.empty() ? e.Wet_Method_Tag : (e.Wet_Model == 2 ? "area" : "evaporate");
  d.same("Wet_Method_Tag", method, a.Wet_Method_Tag);
  // Only the first letter decides: "area" gives 2, a word not starting with a small a gives 1. An
  // e with an empty tag and model 0 is therefore expected back with model 1. The cast is needed
  // because same() takes both values as one type.
  d.same("Wet_Model", static_cast<std::int16_t>(method.rfind('a', 0) == 0 ? 2 : 1), a.Wet_Model);

  // Graphic parameters, camera and colours; the 3D colours are the view's.
  d.same("Trans_EW_Range", e.Trans_EW_Range, a.Trans_EW_Range);
  d.same("Trans_NS_Range", e.Trans_NS_Range, a.Trans_NS_Range);
  d.same("Trans_Elev_Range", e.Trans_Elev_Range, a.Trans_Elev_Range);
  d.same("Rot_EW_Range", e.Rot_EW_Range, a.Rot_EW_Range);
  d.same("Rot_SN_Range", e.Rot_SN_Range, a.Rot_SN_Range);
  d.same("Rot_Ver_Range", e.Rot_Ver_Range, a.Rot_Ver_Range);
  d.same("Zoom_Range", e.Zoom_Range, a.Zoom_Range);
  d.written_in_ver6("Times_EW", e.Times_EW, "0.0", a.Times_EW);
  d.written_in_ver6("Times_NS", e.Times_NS, "0.0", a.Times_NS);
  d.written_in_ver6("Times_Elev", e.Times_Elev, "0.0", a.Times_Elev);
  // Version 6 keeps no decimals here: 1500.4 is expected back as 1500, while a version 4/5 set
  // must return 1500.4 itself.
  d.written_in_ver6("Far_Length", e.Far_Length, "0", a.Far_Length);
  d.same("Airway_Dia_Times", e.Airway_Dia_Times, a.Airway_Dia_Times);
  for (Index c = 1; c <= capacity::colours; ++c) d.same(at("Graph_Color", c), e.Graph_Color(c), a.Graph_Color(c));
  if (d.ver5()) {
    // A view that was never given a camera leaves the network's.
    const bool view_camera = e.GL_View.Zoom != 0.0f;
    // The zoom alone decides for all seven values, so the camera is taken whole from one source
    // and never mixed. A view with a rotation but zoom 0 still counts as having no camera.
    d.same("Camera_TX", view_camera ? e.GL_View.TranslateX : e.Camera_TX, a.Camera_TX);
    d.same("Camera_TY", view_camera ? e.GL_View.TranslateY : e.Camera_TY, a.Camera_TY);
    d.same("Camera_TZ", view_camera ? e.GL_View.TranslateZ : e.Camera_TZ, a.Camera_TZ);
    d.same("Camera_RX", view_camera ? e.GL_View.RotateX : e.Camera_RX, a.Camera_RX);
    d.same("Camera_RY", view_camera ? e.GL_View.RotateY : e.Camera_RY, a.Camera_RY);
    d.same("Camera_RZ", view_camera ? e.GL_View.RotateZ : e.Camera_RZ, a.Camera_RZ);
    d.same("Camera_Zoom", view_camera ? e.GL_View.Zoom : e.Camera_Zoom, a.Camera_Zoom);
    // The zoom must arrive in the view as well as in the network's own camera.
    d.same("GL_View.Zoom", view_camera ? e.GL_View.Zoom : e.Camera_Zoom, a.GL_View.Zoom);
    // Both flags are expected to be 1 after the read, whatever e holds in them.
    d.same("Camera_Set", std::int16_t{1}, a.Camera_Set);
    d.same("Camera_Range_Set", std::int16_t{1}, a.Camera_Range_Set);
  } else {
    // Here the network's own camera is the source even when the view has one, and one decimal
    // survives: 12.34 is expected back as 12.3.
    d.written("Camera_TX", e.Camera_TX, "0.0", a.Camera_TX);
    d.written("Camera_TY", e.Camera_TY, "0.0", a.Camera_TY);
    d.written("Camera_TZ", e.Camera_TZ, "0.0", a.Camera_TZ);
    d.written("Camera_RX", e.Camera_RX, "0.0", a.Camera_RX);
    d.written("Camera_RY", e.Camera_RY, "0.0", a.Camera_RY);
    d.written("Camera_RZ", e.Camera_RZ, "0.0", a.Camera_RZ);
    d.written("Camera_Zoom", e.Camera_Zoom, "0.0", a.Camera_Zoom);
  }
  // The view's colours in e are the source for both copies in a; the GL_ colours that e holds
  // outside its view play no part.
  d.same("GL_Material_Color", e.GL_View.MaterialColor, a.GL_Material_Color);
  d.same("GL_Back_Color", e.GL_View.BackColor, a.GL_Back_Color);
  d.same("GL_View.MaterialColor", e.GL_View.MaterialColor, a.GL_View.MaterialColor);
  d.same("GL_View.BackColor", e.GL_View.BackColor, a.GL_View.BackColor);

  // Data options.
  if (d.ver5()) d.same("Opt_Grid_Sel", e.Opt_Grid_Sel, a.Opt_Grid_Sel);
  // Whole numbers only: 250.4 is expected back as 250.
  for (Index i = 0; i <= 3; ++i) d.written(at("Res_Range", i), e.Res_Range(i), "######0", a.Res_Range(i));
  d.same("Opt_Move_Sel", e.Opt_Move_Sel, a.Opt_Move_Sel);
}

// Results and CAD positions are optional. Their flags are compared in either case, the values
// behind them only when e has them, since otherwise there is nothing to expect.
void results_and_cad(Differences& d, const Network& e, const Network& a) {
  // Compared as yes or no, so flags of 1 and -1 agree.
  d.same("Result_Exist", e.Result_Exist != 0, a.Result_Exist != 0);
  d.same("Annual_Mode", e.Annual_Mode == 1 ? 1 : 0, static_cast<int>(a.Annual_Mode));
  // The annual mode takes precedence: when both modes are 1 in e, the read must give Annual_Mode 1
  // and Season_Mode 0.
  d.same("Season_Mode", e.Annual_Mode != 1 && e.Season_Mode == 1 ? 1 : 0, static_cast<int>(a.Season_Mode));
  // Annual_Done is expected to follow from the mode, not from the Annual_Done of e.
  d.same("Annual_Done", e.Annual_Mode == 1, a.Annual_Done != 0);
  if (e.Result_Exist != 0) {
    if (d.ver5()) {
      d.same("Temp_Max", e.Temp_Max, a.Temp_Max);
      d.same("Temp_Min", e.Temp_Min, a.Temp_Min);
    }
    // Results are compared for nodes without airways too, unlike the node data; for those the
    // inner loop does not run.
    for (Index n = 1; n <= e.NNode; ++n) {
      d.written(at("Node_Press", n), e.Node_Press(n), "####0.0000000000", a.Node_Press(n));
      d.written(at("Node_Temp", n), e.Node_Temp(n), "##0.00000", a.Node_Temp(n));
      d.written(at("Node_Hum", n), e.Node_Hum(n), "##0.00000", a.Node_Hum(n));
      d.written(at("Node_TLeng", n), e.Node_TLeng(n), "######0.0", a.Node_TLeng(n));
      if (d.ver5()) d.written(at("Node_Temp_Annual", n), e.Node_Temp_Annual(n), "##0.00000", a.Node_Temp_Annual(n));
      for (Index k = 1; k <= e.Node_NJunc(n); ++k) {
        d.written(at("Airway_Flow", n, k), e.Airway_Flow(n, k), "####0.00000", a.Airway_Flow(n, k));
        d.written(at("Airway_Temp", n, k), e.Airway_Temp(n, k), "####0.00000", a.Airway_Temp(n, k));
        d.written(at("Airway_Hum", n, k), e.Airway_Hum(n, k), "####0.00000", a.Airway_Hum(n, k));
        if (d.ver5())
          d.written(at("Airway_Temp_Annual", n, k), e.Airway_Temp_Annual(n, k), "####0.00000",
                    a.Airway_Temp_Annual(n, k));
      }
    }
  }

  // CAD colours and positions: a version 4/5 set carries the colours only
  // with the positions.
  const bool colours = !d.ver5() || e.CAD_Exist != 0;
  if (colours)
    for (Index c = 1; c <= capacity::colours; ++c) d.same(at("CAD_Color", c), e.CAD_Color(c), a.CAD_Color(c));
  d.same("CAD_Exist", e.CAD_Exist != 0, a.CAD_Exist != 0);
  if (e.CAD_Exist != 0) {
    for (Index n = 1; n <= e.NNode; ++n) {
      d.written(at("CAD_X", n), e.CAD_X(n), "###0.00000", a.CAD_X(n));
      d.written(at("CAD_Y", n), e.CAD_Y(n), "###0.00000", a.CAD_Y(n));
    }
  }
}

}  // namespace

// The differences come in the order of these calls, so the first entry is the one to look at
// first. Swapping e and a would change the outcome, because only e is rounded, padded and used for
// the counts.
std::vector<std::string> file_data_differences(const Network& e, const Network& a, DataFileKind kind) {
  Differences d(kind);
  header(d, e, a);
  nodes_and_airways(d, e, a);
  intakes_fans_and_thermal_rows(d, e, a);
  parameters_and_view(d, e, a);
  results_and_cad(d, e, a);
  return d.list();
}

}  // namespace zorvak::testing
