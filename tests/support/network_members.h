// Every member of Network, in declaration order, as an X-macro: X(member)
// for each. For tests that treat every member alike: to give each an old
// value, to name those that differ. A member added to Network is added here
// too.
#pragma once

// clang-format off
#define ZORVAK_NETWORK_MEMBERS(X)                                                                                  \
  X(NNode) X(Max_Node_No) X(NMain_Fan) X(NMain_Fan_Edit) X(NIntake) X(NAssist_Fan) X(NThermal) X(Data_Version)     \
  X(Result_Exist) X(Annual_Done) X(Annual_Mode) X(Season_Mode) X(CAD_Exist) X(Thermal_Exist) X(Check_Count)        \
  X(Edit_Flag_Node) X(Edit_Flag_Airway) X(Edit_Flag_Inlet) X(Edit_Flag_MainFan) X(Edit_Flag_AssistFan)             \
  X(Edit_Flag_Thermal) X(Mine_Name) X(Revised_Date) X(Title_Line) X(Network_Picture) X(Node_EW) X(Node_SN)         \
  X(Node_Elev) X(Node_Kind)                                                                                        \
  X(Node_Used) X(Node_NJunc) X(Node_NRow) X(Node_Row_Junc) X(Node_Comm) X(Node_Picture) X(Node_Row_Picture)        \
  X(Junc_Node) X(Airway_Resist) X(Airway_Length) X(Airway_Area) X(Airway_Peri) X(Airway_Time) X(Airway_Heat)       \
  X(Airway_Wet) X(Airway_Kind) X(Airway_Wind) X(Airway_Fric) X(Airway_Shape) X(Airway_Height) X(Airway_Stop)       \
  X(Airway_Type) X(Airway_Flow_Sign) X(Airway_Comm) X(Airway_Picture) X(Airway_Row_Picture) X(Airway_Row_Flag)     \
  X(Intake_Node) X(Intake_Comm) X(Intake_Picture) X(Intake_Row_Picture) X(MFan_Suction) X(MFan_Discharge)          \
  X(MFan_Std_Rev) X(MFan_Drv_Rev) X(MFan_Rev_Ratio) X(MFan_Limit_Flow) X(MFan_NPoint) X(MFan_Q) X(MFan_H)          \
  X(MFan_Coef) X(MFan_Comm) X(MFan_Picture) X(Edit_MFan_Suction) X(Edit_MFan_Discharge) X(Edit_MFan_Std_Rev)       \
  X(Edit_MFan_Drv_Rev) X(Edit_MFan_Limit_Flow) X(Edit_MFan_Comm) X(Edit_MFan_Surface) X(Edit_MFan_NPoint)          \
  X(Edit_MFan_Q_Text) X(Edit_MFan_H_Text) X(AFan_Suction) X(AFan_Discharge) X(AFan_Head) X(AFan_Flow) X(AFan_Comm) \
  X(AFan_Picture) X(AFan_Row_Picture) X(Thermal_Node1) X(Thermal_Node2) X(Thermal_Conduct) X(Thermal_Density)      \
  X(Thermal_Spec_Heat) X(Thermal_Rock_Temp) X(Thermal_Comm) X(Flow_Tolerance) X(Init_Press_Coeff) X(Accel_Coeff)   \
  X(Intake_Temp) X(Temp_Diff) X(Intake_Hum) X(Intake_WBT) X(Rock_Temp_Datum) X(Rock_Temp_Grad) X(Datum_Elev)       \
  X(Rock_Conduct) X(Rock_Diffus) X(Month_Index) X(Month_Select) X(Wet_Model) X(Wet_Method_Tag) X(Node_Press)       \
  X(Node_Press_Old) X(MFan_Press) X(Airway_Flow) X(Node_Temp) X(Node_WBT) X(Node_Hum) X(Node_TLeng) X(Airway_Temp) \
  X(Airway_Hum) X(Airway_Density) X(Node_Temp_Annual) X(Airway_Temp_Annual) X(Temp_Max) X(Temp_Min) X(Res_Range)   \
  X(Opt_Move_Sel) X(Opt_Calc_Range) X(Opt_Grid_Sel) X(Print_Reverse) X(Print_Zoom) X(Graph_Opened) X(Season_Name)  \
  X(Wind_Letter) X(Shape_Letter) X(Support_Name) X(Airway_Type_Name) X(Fric_Table) X(Graph_Color) X(CAD_Color)     \
  X(GL_Material_Color) X(GL_Back_Color) X(CAD_X) X(CAD_Y) X(Graph_X) X(Graph_Y) X(Times_EW) X(Times_NS)            \
  X(Times_Elev) X(Trans_EW_Range) X(Trans_NS_Range) X(Trans_Elev_Range) X(Rot_EW_Range) X(Rot_SN_Range)            \
  X(Rot_Ver_Range) X(Zoom_Range) X(Camera_TX) X(Camera_TY) X(Camera_TZ) X(Camera_RX) X(Camera_RY) X(Camera_RZ)     \
  X(Camera_Zoom) X(Camera_Set) X(Camera_Range_Set) X(Airway_Dia_Times) X(Far_Length) X(Graph_Mid_1) X(Graph_Mid_2) \
  X(Graph_Mid_3) X(Elev_Max) X(Elev_Min) X(CAD_Airway_Info) X(Graph_Node_Info) X(GL_View) X(GL_Graphic) X(Iter_No) \
  X(Conv_History) X(NTemp_Curve) X(Curve_Node1) X(Curve_Node2) X(Curve_Temp) X(Rock_Temp_Node)                     \
  X(Rock_Conduct_Junc) X(Rock_Diffus_Junc)
// clang-format on
