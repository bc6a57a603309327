/*
 * Compares two networks member by member and describes what differs in text a test can print. The
 * member list expands into one compare call for each name, and overload resolution picks the form
 * for a plain value, a table of one to three dimensions or a view structure. All forms append to
 * the one list held by Differences, so the entries follow the order of the member list. A table
 * adds at most one entry, however many of its elements differ.
 */
#include "tests/model/ver6/network_diff.h"

#include <cstdint>
#include <sstream>
#include <type_traits>

namespace zorvak::testing {
namespace {

// Gives a value as text exact enough that two unequal numbers do not look alike in a message.
template <class T>
std::string shown(const T& value) {
  // A fresh stream for each value, so the precision set for one type never carries over to
  // another.
  std::ostringstream s;
  if constexpr (std::is_same_v<T, std::string>) {
    // The quotes make an empty string or trailing blanks visible, as in a comment padded to twelve
    // characters.
    s << '"' << value << '"';
  } else if constexpr (std::is_same_v<T, float>) {
    // Nine significant digits tell any two floats apart. With the default six, 0.1f and the next
    // float above it would both print as 0.1; here they give 0.100000001 and 0.100000009.
    s.precision(9);
    s << value;
  } else if constexpr (std::is_same_v<T, double>) {
    // Seventeen digits do the same for double.
    s.precision(17);
    s << value;
  } else if constexpr (std::is_integral_v<T>) {
    // Without the cast a one-byte integer would be written as a character instead of a number.
    s << static_cast<long long>(value);
  } else {
    s << value;
  }
  return s.str();
}

class Differences {
 public:
  template <class T>
  void compare(const std::string& name, const T& e, const T& a) {
    // Written with == alone, so T needs no !=. A NaN equals nothing, itself included, and is
    // therefore reported even when both networks hold it.
    if (!(e == a)) list_.push_back(name + ": expected " + shown(e) + ", read " + shown(a));
  }

  // The bounds are part of the type, so both tables have the same ones. Both ends are included,
  // and the index in the message is the one used to address the element.
  template <class T, Index Lo, Index Hi>
  void compare(const std::string& name, const Table1<T, Lo, Hi>& e, const Table1<T, Lo, Hi>& a) {
    Table elements;
    for (Index i = Lo; i <= Hi; ++i) elements.note(name + "(" + std::to_string(i) + ")", e(i), a(i));
    elements.report(list_);
  }

  template <class T, Index Lo1, Index Hi1, Index Lo2, Index Hi2>
  void compare(const std::string& name, const Table2<T, Lo1, Hi1, Lo2, Hi2>& e,
               const Table2<T, Lo1, Hi1, Lo2, Hi2>& a) {
    Table elements;
    // The last index runs fastest, so the element named in the message is the differing one with
    // the lowest i, and within that the lowest j.
    for (Index i = Lo1; i <= Hi1; ++i)
      for (Index j = Lo2; j <= Hi2; ++j)
        elements.note(name + "(" + std::to_string(i) + ", " + std::to_string(j) + ")", e(i, j), a(i, j));
    elements.report(list_);
  }

  template <class T, Index Lo1, Index Hi1, Index Lo2, Index Hi2, Index Lo3, Index Hi3>
  void compare(const std::string& name, const Table3<T, Lo1, Hi1, Lo2, Hi2, Lo3, Hi3>& e,
               const Table3<T, Lo1, Hi1, Lo2, Hi2, Lo3, Hi3>& a) {
    Table elements;
    for (Index i = Lo1; i <= Hi1; ++i)
      for (Index j = Lo2; j <= Hi2; ++j)
        for (Index k = Lo3; k <= Hi3; ++k)
          elements.note(name + "(" + std::to_string(i) + ", " + std::to_string(j) + ", " + std::to_string(k) + ")",
                        e(i, j, k), a(i, j, k));
    elements.report(list_);
  }

  // Fields are compared one by one, so a message names the field, such as GL_View.Zoom, and
  // several fields can each add an entry. A field added to the structure needs a line here to be
  // named.
  void compare(const std::string& name, const GlViewProperties& e, const GlViewProperties& a) {
    compare(name + ".TranslateX", e.TranslateX, a.TranslateX);
    compare(name + ".TranslateY", e.TranslateY, a.TranslateY);
    compare(name + ".TranslateZ", e.TranslateZ, a.TranslateZ);
    compare(name + ".RotateX", e.RotateX, a.RotateX);
    compare(name + ".RotateY", e.RotateY, a.RotateY);
    compare(name + ".RotateZ", e.RotateZ, a.RotateZ);
    compare(name + ".Zoom", e.Zoom, a.Zoom);
    compare(name + ".MaterialColor", e.MaterialColor, a.MaterialColor);
    compare(name + ".BackColor", e.BackColor, a.BackColor);
  }

  void compare(const std::string& name, const GlGraphicProperties& e, const GlGraphicProperties& a) {
    compare(name + ".GridColor", e.GridColor, a.GridColor);
  }

  // Handed out by reference because network_differences adds its own closing entry to it.
  std::vector<std::string>& list() { return list_; }

 private:
  // The first differing element of a table and the count of all that differ.
  class Table {
   public:
    template <class T>
    void note(const std::string& element, const T& e, const T& a) {
      if (e == a) return;
      // Only the first difference is put into words; later ones just raise the count. A large
      // table that differs throughout thus stays one readable line.
      if (count_++ == 0) first_ = element + ": expected " + shown(e) + ", read " + shown(a);
    }
    void report(std::vector<std::string>& list) const {
      if (count_ == 0) return;
      // With three differing elements the count is 3 and the entry ends in "(and 2 more)"; with
      // one, the text stands alone.
      list.push_back(count_ == 1 ? first_ : first_ + " (and " + std::to_string(count_ - 1) + " more)");
    }

   private:
    // Each table comparison creates its own Table, so the count starts from zero for every member.
    int count_ = 0;
    std::string first_;
  };

  std::vector<std::string> list_;
};

// Every member of Network, in declaration order.
// clang-format off
#define ZORVAK_NETWORK_MEMBERS(X) \
  X(NNode) X(Max_Node_No) X(NMain_Fan) X(NMain_Fan_Edit) X(NIntake) X(NAssist_Fan) X(NThermal) X(Data_Version) \
  X(Result_Exist) X(Annual_Done) X(Annual_Mode) X(Season_Mode) X(CAD_Exist) X(Thermal_Exist) X(Check_Count) \
  X(Edit_Flag_Node) X(Edit_Flag_Airway) X(Edit_Flag_Inlet) X(Edit_Flag_MainFan) X(Edit_Flag_AssistFan) \
  X(Edit_Flag_Thermal) X(Mine_Name) X(Revised_Date) X(Title_Line) X(Node_EW) X(Node_SN) X(Node_Elev) X(Node_Kind) \
  X(Node_Used) X(Node_NJunc) X(Node_NRow) X(Node_Row_Junc) X(Node_Comm) X(Node_Picture) X(Node_Row_Picture) \
  X(Junc_Node) X(Airway_Resist) X(Airway_Length) X(Airway_Area) X(Airway_Peri) X(Airway_Time) X(Airway_Heat) \
  X(Airway_Wet) X(Airway_Kind) X(Airway_Wind) X(Airway_Fric) X(Airway_Shape) X(Airway_Height) X(Airway_Stop) \
  X(Airway_Type) X(Airway_Flow_Sign) X(Airway_Comm) X(Airway_Picture) X(Airway_Row_Picture) X(Airway_Row_Flag) \
  X(Intake_Node) X(Intake_Comm) X(Intake_Picture) X(Intake_Row_Picture) X(MFan_Suction) X(MFan_Discharge) \
  X(MFan_Std_Rev) X(MFan_Drv_Rev) X(MFan_Rev_Ratio) X(MFan_Limit_Flow) X(MFan_NPoint) X(MFan_Q) X(MFan_H) \
  X(MFan_Coef) X(MFan_Comm) X(MFan_Picture) X(Edit_MFan_Suction) X(Edit_MFan_Discharge) X(Edit_MFan_Std_Rev) \
  X(Edit_MFan_Drv_Rev) X(Edit_MFan_Limit_Flow) X(Edit_MFan_Comm) X(Edit_MFan_Surface) X(Edit_MFan_NPoint) \
  X(Edit_MFan_Q_Text) X(Edit_MFan_H_Text) X(AFan_Suction) X(AFan_Discharge) X(AFan_Head) X(AFan_Flow) X(AFan_Comm) \
  X(AFan_Picture) X(AFan_Row_Picture) X(Thermal_Node1) X(Thermal_Node2) X(Thermal_Conduct) X(Thermal_Density) \
  X(Thermal_Spec_Heat) X(Thermal_Rock_Temp) X(Thermal_Comm) X(Flow_Tolerance) X(Init_Press_Coeff) X(Accel_Coeff) \
  X(Intake_Temp) X(Temp_Diff) X(Intake_Hum) X(Intake_WBT) X(Rock_Temp_Datum) X(Rock_Temp_Grad) X(Datum_Elev) \
  X(Rock_Conduct) X(Rock_Diffus) X(Month_Index) X(Month_Select) X(Wet_Model) X(Wet_Method_Tag) X(Node_Press) \
  X(Node_Press_Old) X(MFan_Press) X(Airway_Flow) X(Node_Temp) X(Node_WBT) X(Node_Hum) X(Node_TLeng) X(Airway_Temp) \
  X(Airway_Hum) X(Airway_Density) X(Node_Temp_Annual) X(Airway_Temp_Annual) X(Temp_Max) X(Temp_Min) X(Res_Range) \
  X(Opt_Move_Sel) X(Opt_Calc_Range) X(Opt_Grid_Sel) X(Print_Reverse) X(Print_Zoom) X(Graph_Opened) X(Season_Name) \
  X(Wind_Letter) X(Shape_Letter) X(Support_Name) X(Airway_Type_Name) X(Fric_Table) X(Graph_Color) X(CAD_Color) \
  X(GL_Material_Color) X(GL_Back_Color) X(CAD_X) X(CAD_Y) X(Graph_X) X(Graph_Y) X(Times_EW) X(Times_NS) X(Times_Elev) \
  X(Trans_EW_Range) X(Trans_NS_Range) X(Trans_Elev_Range) X(Rot_EW_Range) X(Rot_SN_Range) X(Rot_Ver_Range) \
  X(Zoom_Range) X(Camera_TX) X(Camera_TY) X(Camera_TZ) X(Camera_RX) X(Camera_RY) X(Camera_RZ) X(Camera_Zoom) \
  X(Camera_Set) X(Camera_Range_Set) X(Airway_Dia_Times) X(Far_Length) X(Graph_Mid_1) X(Graph_Mid_2) X(Graph_Mid_3) \
  X(Elev_Max) X(Elev_Min) X(CAD_Airway_Info) X(Graph_Node_Info) X(Iter_No) X(Conv_History) X(NTemp_Curve) \
  X(Curve_Node1) X(Curve_Node2) X(Curve_Temp) X(Rock_Temp_Node) X(Rock_Conduct_Junc) X(Rock_Diffus_Junc) \
  X(GL_View) X(GL_Graphic)
// clang-format on

}  // namespace

// An empty result means that no listed member differs and that the networks also compare equal as
// a whole. That whole comparison counts only while the list is empty: a difference in an unlisted
// member stays hidden behind any listed one. A new member of Network therefore belongs in the
// member list too.
std::vector<std::string> network_differences(const Network& expected, const Network& actual) {
  Differences d;
// One name gives both the message text and the member read from each network, so the label cannot
// drift from what is compared.
#define ZORVAK_COMPARE_MEMBER(member) d.compare(#member, expected.member, actual.member);
  ZORVAK_NETWORK_MEMBERS(ZORVAK_COMPARE_MEMBER)
#undef ZORVAK_COMPARE_MEMBER
  if (d.list().empty() && !(expected == actual))
    d.list().push_back("a member that network_differences does not list differs");
  return d.list();
}

#undef ZORVAK_NETWORK_MEMBERS

}  // namespace zorvak::testing
