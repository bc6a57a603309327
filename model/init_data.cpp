#include "model/init_data.h"

#include "model/clear_data.h"
#include "model/conversions/date_time_text.h"
#include "model/conversions/number_text.h"
#include "model/data_defaults.h"
#include "model/derived_data.h"
#include "model/network/lookup_tables.h"
#include "model/node_defaults.h"
#include "platform/core/services.h"

namespace zorvak {
namespace {

constexpr std::int16_t sample_nodes = 5;

// The sample's main-fan curve: flat at head 100 from 0 to 8000 m3/min.
constexpr std::int16_t sample_fan_points = 5;
constexpr float sample_fan_q[sample_fan_points + 1] = {0.0f, 0.0f, 2000.0f, 4000.0f, 6000.0f, 8000.0f};
constexpr float sample_fan_head = 100.0f;

// Status, header, the junctions of every node, counts.
void init_counts_and_junctions(Network& net) {
  net.Check_Count = 0;
  net.Graph_Opened = 0;
  net.Data_Version = 0;

  net.Mine_Name = "Sample      ";
  net.Revised_Date = date_text(clock().now());
  for (Index i = 1; i <= capacity::title_lines; ++i) net.Title_Line(i).clear();
  for (Index i = 1; i <= capacity::pictures; ++i) net.Network_Picture(i).clear();

  for (Index n = 1; n <= capacity::nodes; ++n) {
    for (Index k = 1; k <= capacity::junction_slots; ++k) {
      net.Junc_Node(n, k) = 0;
      net.Node_Row_Junc(n, k) = 0;
      net.Airway_Type(n, k) = element_kind::Open;
    }
    net.Node_NJunc(n) = 0;
    net.Node_NRow(n) = 0;
    net.Node_Kind(n) = node_kind::Ordinary;
    net.Node_Used(n) = 0;
  }

  net.NNode = sample_nodes;
  net.Max_Node_No = sample_nodes;
  net.NMain_Fan = 1;
  net.NMain_Fan_Edit = 1;
  net.NIntake = 1;
  net.NAssist_Fan = 0;
  net.NThermal = 0;
}

// Intake 1 at node 1, a surface main fan at node 5 with its panel copy, no
// assist fans (each emptied as a file read empties it).
void init_intake_and_fans(Network& net) {
  net.Intake_Node(1) = 1;
  net.Node_Kind(1) = node_kind::Intake;
  net.Intake_Comm(1).clear();
  clear_pictures(net.Intake_Picture, 1);

  net.MFan_Suction(1) = sample_nodes;
  net.MFan_Discharge(1) = sample_nodes;
  net.Node_Kind(sample_nodes) = node_kind::SurfaceFan;
  net.MFan_Std_Rev(1) = 500.0f;
  net.MFan_Drv_Rev(1) = 500.0f;
  net.MFan_Rev_Ratio(1) = 1.0f;
  net.MFan_Limit_Flow(1) = 10000.0f;
  net.MFan_Comm(1).clear();
  clear_pictures(net.MFan_Picture, 1);
  net.MFan_NPoint(1) = sample_fan_points;
  for (Index j = 1; j <= capacity::fan_points; ++j) {
    bool used = j <= sample_fan_points;
    net.MFan_Q(1, j) = used ? sample_fan_q[j] : 0.0f;
    net.MFan_H(1, j) = used ? sample_fan_head : 0.0f;
  }
  net.MFan_Coef(1, 0) = sample_fan_head;
  net.MFan_Coef(1, 1) = 0.0f;
  net.MFan_Coef(1, 2) = 0.0f;
  net.MFan_Coef(1, 3) = 0.0f;

  // The panel copy: a surface fan, so Edit_MFan_Surface(1) becomes 1.
  copy_fan_set_to_panel(net, 1);
  copy_fan_point_texts(net, 1, plain_text);

  for (Index a = 1; a <= capacity::assist_fans; ++a) empty_assist_fan(net, a);
}

// Flags and options, positions, colours, view and camera. Wet_Model came
// with the calculation parameters. The method text
// is emptied, so that the files carry the word of Wet_Model and a new network
// never keeps the method of the file read before.
void init_options_and_view(Network& net) {
  net.Wet_Method_Tag.clear();
  net.CAD_Exist = 0;
  net.Result_Exist = 0;
  net.Annual_Done = 0;
  net.Annual_Mode = 0;
  net.Season_Mode = 0;
  net.Thermal_Exist = 0;
  net.Opt_Calc_Range = 0;
  net.Opt_Grid_Sel = 0;
  net.Opt_Move_Sel = 0;
  net.Camera_Set = 0;
  net.Camera_Range_Set = 0;
  net.Print_Reverse = 0;
  net.Print_Zoom = 0;

  for (Index n = 1; n <= capacity::nodes; ++n) {
    net.Graph_X(n) = 0.0f;
    net.Graph_Y(n) = 0.0f;
    net.CAD_X(n) = 0.0f;
    net.CAD_Y(n) = 0.0f;
  }

  set_default_graph_colours(net);
  net.GL_View.MaterialColor = lookup::default_gl_material_colour;
  net.GL_Graphic.GridColor = lookup::default_gl_grid_colour;
  net.GL_View.BackColor = lookup::default_gl_back_colour;
  for (Index i = 1; i <= capacity::colours; ++i) net.CAD_Color(i) = net.Graph_Color(i);

  net.Trans_EW_Range = 1000;
  net.Trans_NS_Range = 100;
  net.Trans_Elev_Range = 1000;
  net.Far_Length = 1500.0;
  set_default_camera(net);
  net.Graph_Mid_1 = 0.22f;
  net.Graph_Mid_2 = 0.22f;
  net.Graph_Mid_3 = 0.22f;
  net.Elev_Max = 200;
  net.Elev_Min = -500;
  net.CAD_Airway_Info = 0;
  net.Graph_Node_Info = 0;
}

// The lookup tables.
void init_lookup_tables(Network& net) {
  for (std::size_t i = 0; i < lookup::wind_letters.size(); ++i)
    net.Wind_Letter(static_cast<Index>(i)) = lookup::wind_letters[i];
  for (std::size_t i = 0; i < lookup::shape_letters.size(); ++i)
    net.Shape_Letter(static_cast<Index>(i)) = lookup::shape_letters[i];
  for (std::size_t i = 0; i < lookup::season_names.size(); ++i)
    net.Season_Name(static_cast<Index>(i)) = lookup::season_names[i];

  for (std::size_t s = 0; s < lookup::support_names.size(); ++s) {
    net.Support_Name(static_cast<Index>(s)) = lookup::support_names[s];
    for (std::size_t w = 0; w < lookup::standard_friction.size(); ++w)
      net.Fric_Table(static_cast<Index>(w), static_cast<Index>(s)) = lookup::standard_friction[w][s];
  }

  for (std::size_t i = 0; i < lookup::res_range_defaults.size(); ++i)
    net.Res_Range(static_cast<Index>(i)) = lookup::res_range_defaults[i];
  for (std::size_t i = 0; i < lookup::element_kind_names.size(); ++i)
    net.Airway_Type_Name(static_cast<Index>(i)) = lookup::element_kind_names[i];
}

// The sample network: the chain 1-2-3-4-5, each airway listed under its
// lower node, with the default node records and airways.
void build_sample_network(Network& net) {
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    net.Node_Used(n) = 1;
    std::int16_t slots = 0;
    if (n > 1) net.Junc_Node(n, ++slots) = static_cast<std::int16_t>(n - 1);
    if (n < net.NNode) {
      net.Junc_Node(n, ++slots) = static_cast<std::int16_t>(n + 1);
      net.Node_NRow(n) = 1;
      net.Node_Row_Junc(n, 1) = slots;
    }
    net.Node_NJunc(n) = slots;
  }
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    Clear_Node(net, n);
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) {
      Set_Airway_Default(net, n, k);
      // A switch left closed by the previous network would shut a sample airway.
      net.Airway_Stop(n, k) = 0;
    }
  }
}

}  // namespace

void Init_Data(Network& net) {
  init_counts_and_junctions(net);
  set_default_calc_parameters(net);
  init_intake_and_fans(net);
  init_options_and_view(net);
  init_lookup_tables(net);
  build_sample_network(net);
}

std::unique_ptr<Network> new_network() {
  std::unique_ptr<Network> net = Network::create();
  Init_Data(*net);
  return net;
}

}  // namespace zorvak
