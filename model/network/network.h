// The network data: one struct that holds everything the program knows about
// the ventilation network in memory.
//
// Who uses it: every model and engine procedure takes a Network& (Init_Data,
// the file readers and writers, the flow and climate calculations); the
// application owns one instance for its whole run and the windows reach it
// through one accessor.
//
// Layout rules:
// - Member names are the program's own data names (NNode, Junc_Node,
//   Airway_Resist ...), so a procedure reads like its description.
// - Widths decide rounding and what the files contain: counts, node numbers,
//   codes and flags are int16_t (a flag holds 0 or -1), coordinates and colours
//   int32_t, airway and most physical values float, pressures and a few
//   lengths double. Text is std::string of Windows-1252 bytes.
// - Every table starts at index 0, which exists but holds no data: nodes are
//   1..550, junction slots 1..5, pictures 1..3, airway-table rows 1..2750.
//   Every table is as large as its room, not as its use (MFan_Coef has room
//   for the coefficients 0..20 though a cubic uses 0..3). Each access is
//   checked; an index outside the range raises "Subscript out of range".
// - The network is large (about two megabytes): it is only ever created on the
//   heap, through Network::create() or clone(). A whole network is copied by
//   assignment between two such instances, so a file can be read into a staged
//   copy and made current only when the read succeeded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/table.h"

namespace zorvak {

// Capacities: the highest index of each kind of table. Every table runs from
// index 0 to its capacity.
namespace capacity {
inline constexpr Index nodes = 550;         // node numbers 1..550
inline constexpr Index junction_slots = 5;  // airways meeting at one node
inline constexpr Index airway_rows = 2750;  // rows of the airway table (550 x 5)
inline constexpr Index pictures = 3;        // pictures of a node, airway, intake or fan
inline constexpr Index title_lines = 3;
inline constexpr Index main_fans = 15;
inline constexpr Index fan_points = 20;        // head-flow points of a main-fan curve
inline constexpr Index fan_coefficients = 20;  // room of the curve coefficients; a cubic uses 0..3
inline constexpr Index intakes = 15;
inline constexpr Index assist_fans = 20;
inline constexpr Index thermal_rows = 50;
inline constexpr Index res_ranges = 5;           // room of the resistance thresholds; 0..3 are used
inline constexpr Index colours = 10;             // drawing items of the CAD and graphic windows
inline constexpr Index seasons = 12;             // the 13 season names of months 0..12
inline constexpr Index wind_letters = 5;         // room; windings 0..2 are used
inline constexpr Index shape_letters = 5;        // room; shapes 0..3 are used
inline constexpr Index support_kinds = 10;       // room; support kinds 0..7 are used
inline constexpr Index element_kinds = 10;       // room; element kinds 0..6 are named
inline constexpr Index friction_windings = 10;   // room of the standard friction table's first index (0..2 used)
inline constexpr Index friction_supports = 10;   // room of its second index (0..7 used)
inline constexpr Index iterations = 550;         // flow iterations recorded for the convergence diagram
inline constexpr Index temperature_curves = 10;  // airway temperature curves of the seasonal calculation
inline constexpr Index curve_points = 100;       // points of one such curve
}  // namespace capacity

// Table shapes of the network.
template <class T>
using NodeTable = Table1<T, 0, capacity::nodes>;
template <class T>
using JunctionTable = Table2<T, 0, capacity::nodes, 0, capacity::junction_slots>;
template <class T>
using NodePictureTable = Table2<T, 0, capacity::nodes, 0, capacity::pictures>;
using AirwayPictureTable = Table3<std::string, 0, capacity::nodes, 0, capacity::junction_slots, 0, capacity::pictures>;
template <class T>
using IntakeTable = Table1<T, 0, capacity::intakes>;
template <class T>
using MainFanTable = Table1<T, 0, capacity::main_fans>;
template <class T>
using MainFanPointTable = Table2<T, 0, capacity::main_fans, 0, capacity::fan_points>;
template <class T>
using AssistFanTable = Table1<T, 0, capacity::assist_fans>;
template <class T>
using ThermalTable = Table1<T, 0, capacity::thermal_rows>;
template <class T, Index Items>
using PictureTable = Table2<T, 0, Items, 0, capacity::pictures>;
using ColourTable = Table1<std::int32_t, 0, capacity::colours>;

// The stored properties of the 3D view: camera and colours. The 3D window
// copies them into its OpenGL view and back; the data files read and write
// them. Numbers start at 0, as the view had before anything set them.
struct GlViewProperties {
  float TranslateX = 0.0f;         // camera translation east-west (m)
  float TranslateY = 0.0f;         // north-south (m)
  float TranslateZ = 0.0f;         // vertical (m)
  float RotateX = 0.0f;            // degrees about the east-west axis
  float RotateY = 0.0f;            // about the south-north axis
  float RotateZ = 0.0f;            // about the vertical axis
  float Zoom = 0.0f;               // uniform scale of the scene
  std::int32_t MaterialColor = 0;  // uniform airway colour, red + 256 x green + 65536 x blue
  std::int32_t BackColor = 0;      // clear colour of the 3D picture

  bool operator==(const GlViewProperties&) const = default;
};

// The stored property of the 3D scene builder: the "Grid Line (3D)" colour.
// It is kept and saved; no drawing reads it.
struct GlGraphicProperties {
  std::int32_t GridColor = 0;

  bool operator==(const GlGraphicProperties&) const = default;
};

struct Network {
  // A new network, every number 0 and every text empty (Init_Data then gives
  // it the defaults and the sample network).
  static std::unique_ptr<Network> create();
  // A copy of this network on the heap.
  std::unique_ptr<Network> clone() const;

  Network& operator=(const Network&) = default;
  bool operator==(const Network&) const = default;

  // ---- Counts and status -------------------------------------------------
  std::int16_t NNode = 0;           // highest node number in use, 0..550
  std::int16_t Max_Node_No = 0;     // highest node number of the database grids, never below NNode while editing
  std::int16_t NMain_Fan = 0;       // 0..15
  std::int16_t NMain_Fan_Edit = 0;  // main fans of the database window's panel
  std::int16_t NIntake = 0;         // 0..15
  std::int16_t NAssist_Fan = 0;     // 0..20
  std::int16_t NThermal = 0;        // 0..50
  std::int16_t Data_Version = 0;    // 0 none, 4 or 5 imported data set, 6 version 6 file
  std::int16_t Result_Exist = 0;    // flag: the result tables are valid
  std::int16_t Annual_Done = 0;     // flag: the annual temperature calculation has run
  std::int16_t Annual_Mode = 0;     // 1 when the temperatures come from the annual calculation
  std::int16_t Season_Mode = 0;     // 1 when they come from the seasonal calculation of Month_Index
  std::int16_t CAD_Exist = 0;       // flag: schematic positions CAD_X, CAD_Y exist
  std::int16_t Thermal_Exist = 0;   // flag: thermal rows written or checked (nothing reads it)
  std::int16_t Check_Count = 0;     // successful data checks since the last New, Open, Save ...
  std::int16_t Edit_Flag_Node = 0;  // 1 when that table of the database window was edited since stored
  std::int16_t Edit_Flag_Airway = 0;
  std::int16_t Edit_Flag_Inlet = 0;
  std::int16_t Edit_Flag_MainFan = 0;
  std::int16_t Edit_Flag_AssistFan = 0;
  std::int16_t Edit_Flag_Thermal = 0;

  // ---- Mine header -------------------------------------------------------
  std::string Mine_Name;     // always 12 characters, padded with blanks
  std::string Revised_Date;  // date of the last revision, as text
  Table1<std::string, 0, capacity::title_lines> Title_Line;
  // The pictures of the network as a whole, 1..3: full paths, empty for none.
  // No data file holds them yet.
  Table1<std::string, 0, capacity::pictures> Network_Picture;

  // ---- Nodes (1..NNode) ----------------------------------------------------
  NodeTable<std::int32_t> Node_EW;            // east-west coordinate (m)
  NodeTable<std::int32_t> Node_SN;            // south-north coordinate (m)
  NodeTable<std::int16_t> Node_Elev;          // elevation (m)
  NodeTable<std::int16_t> Node_Kind;          // 0 ordinary, 1 intake, 2 surface-fan node, 3 fan suction node
  NodeTable<std::int16_t> Node_Used;          // 1 when the node is defined
  NodeTable<std::int16_t> Node_NJunc;         // junction slots in use, 0..5
  NodeTable<std::int16_t> Node_NRow;          // airways listed under the node in the airway table, 0..5
  JunctionTable<std::int16_t> Node_Row_Junc;  // (node, r): slot of the r-th listed airway
  NodeTable<std::string> Node_Comm;
  NodePictureTable<std::string> Node_Picture;      // (node, picture)
  NodePictureTable<std::string> Node_Row_Picture;  // (node-grid row, picture): working copy of the grid

  // ---- Junctions and airways, by (node, slot) ----------------------------
  JunctionTable<std::int16_t> Junc_Node;         // node at the other end; 0 in an unused slot
  JunctionTable<float> Airway_Resist;            // murgue
  JunctionTable<float> Airway_Length;            // m
  JunctionTable<float> Airway_Area;              // m2
  JunctionTable<float> Airway_Peri;              // m; 0 = derive from area and shape
  JunctionTable<float> Airway_Time;              // age in years
  JunctionTable<float> Airway_Heat;              // heat source (kcal/h)
  JunctionTable<float> Airway_Wet;               // wetness of the wall
  JunctionTable<std::int16_t> Airway_Kind;       // support kind 0..7
  JunctionTable<std::int16_t> Airway_Wind;       // winding 0..2 (A, B, C)
  JunctionTable<float> Airway_Fric;              // friction factor
  JunctionTable<std::int16_t> Airway_Shape;      // cross-section shape 0..3 (C, H, S, R)
  JunctionTable<float> Airway_Height;            // m
  JunctionTable<std::int16_t> Airway_Stop;       // 0 open, 1 closed for the analysis
  JunctionTable<std::int16_t> Airway_Type;       // element kind; +2/-2 at the ends of an assist fan
  JunctionTable<std::int16_t> Airway_Flow_Sign;  // -1, 0, 1: sign of Airway_Flow
  JunctionTable<std::string> Airway_Comm;
  AirwayPictureTable Airway_Picture;                                    // (node, slot, picture)
  PictureTable<std::string, capacity::airway_rows> Airway_Row_Picture;  // (airway-table row, picture)
  Table1<std::int16_t, 0, capacity::airway_rows> Airway_Row_Flag;       // 1 when the row is to be checked

  // ---- Intakes (1..NIntake) ----------------------------------------------
  IntakeTable<std::int16_t> Intake_Node;
  IntakeTable<std::string> Intake_Comm;
  PictureTable<std::string, capacity::intakes> Intake_Picture;
  PictureTable<std::string, capacity::intakes> Intake_Row_Picture;  // by intake-grid row

  // ---- Main fans, model set (1..NMain_Fan) -------------------------------
  MainFanTable<std::int16_t> MFan_Suction;
  MainFanTable<std::int16_t> MFan_Discharge;  // equal to the suction node for a surface fan
  MainFanTable<float> MFan_Std_Rev;           // r.p.m.
  MainFanTable<float> MFan_Drv_Rev;           // r.p.m.
  MainFanTable<float> MFan_Rev_Ratio;         // driving / standard revolution
  MainFanTable<float> MFan_Limit_Flow;        // m3/min
  MainFanTable<std::int16_t> MFan_NPoint;     // head-flow points, 0..20
  MainFanPointTable<float> MFan_Q;            // (fan, point): flow (m3/min)
  MainFanPointTable<float> MFan_H;            // (fan, point): head (mmAq)
  Table2<float, 0, capacity::main_fans, 0, capacity::fan_coefficients> MFan_Coef;  // (fan, j): a0..a3 of the cubic
  MainFanTable<std::string> MFan_Comm;
  PictureTable<std::string, capacity::main_fans> MFan_Picture;

  // ---- Main fans, the database panel's working copy -----------------------
  MainFanTable<std::int16_t> Edit_MFan_Suction;
  MainFanTable<std::int16_t> Edit_MFan_Discharge;
  MainFanTable<float> Edit_MFan_Std_Rev;
  MainFanTable<float> Edit_MFan_Drv_Rev;
  MainFanTable<float> Edit_MFan_Limit_Flow;
  MainFanTable<std::string> Edit_MFan_Comm;
  MainFanTable<std::int16_t> Edit_MFan_Surface;  // 1 for a surface fan
  MainFanTable<std::int16_t> Edit_MFan_NPoint;
  MainFanPointTable<std::string> Edit_MFan_Q_Text;  // the points as plain text; empty above NPoint
  MainFanPointTable<std::string> Edit_MFan_H_Text;

  // ---- Assist fans (1..NAssist_Fan) --------------------------------------
  AssistFanTable<std::int16_t> AFan_Suction;
  AssistFanTable<std::int16_t> AFan_Discharge;
  AssistFanTable<float> AFan_Head;  // mmAq
  AssistFanTable<float> AFan_Flow;  // m3/min
  AssistFanTable<std::string> AFan_Comm;
  PictureTable<std::string, capacity::assist_fans> AFan_Picture;
  PictureTable<std::string, capacity::assist_fans> AFan_Row_Picture;  // by assist-fan-grid row

  // ---- Thermal rows (1..NThermal) ----------------------------------------
  ThermalTable<std::int16_t> Thermal_Node1;
  ThermalTable<std::int16_t> Thermal_Node2;
  ThermalTable<float> Thermal_Conduct;    // kcal/mh deg C; 0 = use Rock_Conduct
  ThermalTable<float> Thermal_Density;    // kg/m3
  ThermalTable<float> Thermal_Spec_Heat;  // kcal/kg deg C
  ThermalTable<float> Thermal_Rock_Temp;  // deg C
  ThermalTable<std::string> Thermal_Comm;

  // ---- Calculation parameters --------------------------------------------
  float Flow_Tolerance = 0.0f;    // allowable flow error (m3/min)
  float Init_Press_Coeff = 0.0f;  // coefficient of the starting values of the flow iteration
  float Accel_Coeff = 0.0f;       // relaxation coefficient of the nodal-pressure iteration
  float Intake_Temp = 0.0f;       // annual mean dry-bulb temperature of the intake air (deg C)
  float Temp_Diff = 0.0f;         // annual maximum temperature difference (deg C)
  float Intake_Hum = 0.0f;        // annual mean humidity of the intake air (%)
  float Intake_WBT = 0.0f;        // annual mean wet-bulb temperature (deg C)
  float Rock_Temp_Datum = 0.0f;   // virgin rock temperature at Datum_Elev (deg C)
  float Rock_Temp_Grad = 0.0f;    // geothermal gradient (deg C per m)
  std::int16_t Datum_Elev = 0;    // m
  float Rock_Conduct = 0.0f;      // kcal/mh deg C
  float Rock_Diffus = 0.0f;       // m2/h
  std::int16_t Month_Index = 0;   // month of the seasonal calculation, 0..12
  std::int16_t Month_Select = 0;  // month chosen in the dialog before it is confirmed
  std::int16_t Wet_Model = 0;     // 1 evaporative ratio, 2 area ratio
  // The wet-surface method of the annual calculation as the Analysis menu
  // keeps it, "evaporate" or "area"; empty until the analysis window first
  // sets it. It travels with the data files, so it lives here.
  std::string Wet_Method_Tag;

  // ---- Results (valid while Result_Exist) --------------------------------
  NodeTable<double> Node_Press;      // mmAq
  NodeTable<double> Node_Press_Old;  // previous iteration
  MainFanTable<double> MFan_Press;   // magnitude of the pressure at the fan's suction node
  JunctionTable<float> Airway_Flow;  // m3/s, positive from the slot's node toward Junc_Node
  NodeTable<float> Node_Temp;        // dry-bulb (deg C)
  NodeTable<float> Node_WBT;         // wet-bulb (deg C)
  NodeTable<float> Node_Hum;
  NodeTable<float> Node_TLeng;       // m
  JunctionTable<float> Airway_Temp;  // deg C
  JunctionTable<float> Airway_Hum;
  JunctionTable<float> Airway_Density;  // kg/m3
  NodeTable<float> Node_Temp_Annual;    // base of the seasonal calculation
  JunctionTable<float> Airway_Temp_Annual;
  std::int16_t Temp_Max = 0;  // temperature colour index of the drawings (deg C)
  std::int16_t Temp_Min = 0;

  // ---- Data options ------------------------------------------------------
  Table1<float, 0, capacity::res_ranges> Res_Range;  // thresholds of "Stop", "2Doors", "Door", "Regu."
  std::int16_t Opt_Move_Sel = 0;                     // after Enter: 0 next row, 1 next column
  std::int16_t Opt_Calc_Range = 0;                   // 0 or -1: all airways or one airway
  std::int16_t Opt_Grid_Sel = 0;                     // 0 free cells, 1 by row, 2 by column
  std::int16_t Print_Reverse = 0;                    // flag: print or copy a picture with inverted colours
  std::int16_t Print_Zoom = 0;                       // flag: print or copy only the zoom rectangle
  std::int16_t Graph_Opened = 0;                     // 1 once the graphic window showed these data (Window menu)

  // ---- Lookup tables (filled by Init_Data, never changed) ----------------
  Table1<std::string, 0, capacity::seasons> Season_Name;
  Table1<std::string, 0, capacity::wind_letters> Wind_Letter;
  Table1<std::string, 0, capacity::shape_letters> Shape_Letter;
  Table1<std::string, 0, capacity::support_kinds> Support_Name;
  Table1<std::string, 0, capacity::element_kinds> Airway_Type_Name;
  Table2<float, 0, capacity::friction_windings, 0, capacity::friction_supports> Fric_Table;  // (winding, support)

  // ---- Graphic, camera and colour settings --------------------------------
  ColourTable Graph_Color;  // items 1..10 of the graphic window's 2D drawing
  ColourTable CAD_Color;    // items 1..10 of the CAD window
  // The 3D view's airway and background colours as the data files carry
  // them: copies of GL_View.MaterialColor and GL_View.BackColor, which own
  // them; taken from the view when a file is written or the view paints, and
  // handed to it when a file is read. Nothing draws with these copies.
  std::int32_t GL_Material_Color = 0;
  std::int32_t GL_Back_Color = 0;
  NodeTable<float> CAD_X;  // position on the schematic plan, 0..1
  NodeTable<float> CAD_Y;
  NodeTable<float> Graph_X;  // projected position in the graphic window
  NodeTable<float> Graph_Y;
  float Times_EW = 0.0f;  // exaggeration factors of the graphic window
  float Times_NS = 0.0f;
  float Times_Elev = 0.0f;
  std::int32_t Trans_EW_Range = 0;  // half range (m) of the camera's translation sliders
  std::int32_t Trans_NS_Range = 0;
  std::int32_t Trans_Elev_Range = 0;
  std::int16_t Rot_EW_Range = 0;  // half range (degrees) of the rotation sliders
  std::int16_t Rot_SN_Range = 0;
  std::int16_t Rot_Ver_Range = 0;
  std::int16_t Zoom_Range = 0;  // range of the zoom slider (tenths)
  float Camera_TX = 0.0f;       // camera translation (m)
  float Camera_TY = 0.0f;
  float Camera_TZ = 0.0f;
  float Camera_RX = 0.0f;  // camera rotation (degrees)
  float Camera_RY = 0.0f;
  float Camera_RZ = 0.0f;
  float Camera_Zoom = 0.0f;
  std::int16_t Camera_Set = 0;        // 1 once the camera values were set
  std::int16_t Camera_Range_Set = 0;  // 1 once the slider ranges were set
  std::int16_t Airway_Dia_Times = 0;  // factor of the airway diameter in 3D
  double Far_Length = 0.0;            // far clipping distance of the 3D perspective (m)
  float Graph_Mid_1 = 0.0f;           // origin of the 3D scene
  float Graph_Mid_2 = 0.0f;
  float Graph_Mid_3 = 0.0f;
  std::int16_t Elev_Max = 0;  // vertical frame of the graphic window (m)
  std::int16_t Elev_Min = 0;
  std::int16_t CAD_Airway_Info = 0;  // airway label of the CAD window, 0..5
  std::int16_t Graph_Node_Info = 0;  // node label of the graphic window, 0..3
  GlViewProperties GL_View;          // camera and colours of the 3D view
  GlGraphicProperties GL_Graphic;    // grid colour of the 3D scene

  // ---- Working data of the calculations ----------------------------------
  // Kept between runs for the result diagrams; no file holds them.
  std::int16_t Iter_No = 0;                             // current or last flow iteration
  Table1<float, 0, capacity::iterations> Conv_History;  // largest flow error (m3/min) of each iteration
  std::int16_t NTemp_Curve = 0;                         // airway temperature curves recorded
  Table1<std::int16_t, 0, capacity::temperature_curves> Curve_Node1;
  Table1<std::int16_t, 0, capacity::temperature_curves> Curve_Node2;
  Table2<float, 0, capacity::temperature_curves, 0, capacity::curve_points> Curve_Temp;
  NodeTable<float> Rock_Temp_Node;         // virgin rock temperature at each node (deg C)
  JunctionTable<float> Rock_Conduct_Junc;  // rock properties per airway after the thermal rows
  JunctionTable<float> Rock_Diffus_Junc;

 private:
  Network() = default;
  Network(const Network&) = default;
};

}  // namespace zorvak
