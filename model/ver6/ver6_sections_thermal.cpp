// Section 14 of the version 6 data file: the thermal rows, airways whose rock
// has properties of its own. One comment block; one line for every row
// t = 1..NThermal.
//
//   columns  1-5    row number t, 0..50               "####0"
//            6-9    Thermal_Node1(t), 0..550          "##0"
//           10-14   Thermal_Node2(t), 0..550          "##0"
//           15-22   Thermal_Conduct(t)                "###0.0"
//           23-32   Thermal_Density(t)                "###0.0"
//           33-42   Thermal_Spec_Heat(t)              "###0.0"
//           43-52   Thermal_Rock_Temp(t)              "###0.0"
//           53      a blank
//           54-     Thermal_Comm(t)
//
// The four rock values travel with one decimal. The section itself carries
// the count: NThermal becomes the highest row number read, so rows 1, 2 and 5
// give 5 rows, 3 and 4 keeping their defaults.
#include "model/ver6/ver6_sections.h"

namespace zorvak {
namespace {

constexpr std::int16_t max_row = static_cast<std::int16_t>(capacity::thermal_rows);
constexpr std::int16_t max_node = static_cast<std::int16_t>(capacity::nodes);
constexpr FieldFormat conduct_format = v6_thermal::conduct;
constexpr FieldFormat rock_value_format = v6_thermal::rock_value;  // density, specific heat, rock temperature

}  // namespace

bool Write_V6_Thermal(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  for (Index t = 1; t <= net.NThermal; ++t)
    write_data_line(w, fixed_field(static_cast<std::int16_t>(t), "####0", 5) +
                           fixed_field(net.Thermal_Node1(t), v6_thermal::node1) +
                           fixed_field(net.Thermal_Node2(t), v6_thermal::node2) +
                           fixed_field(net.Thermal_Conduct(t), conduct_format) +
                           fixed_field(net.Thermal_Density(t), rock_value_format) +
                           fixed_field(net.Thermal_Spec_Heat(t), rock_value_format) +
                           fixed_field(net.Thermal_Rock_Temp(t), rock_value_format) + " " + net.Thermal_Comm(t));
  write_closing_line(w);
  return true;
}

bool Read_V6_Thermal(V6Reading& r) {
  Network& net = r.net;
  std::int16_t highest = 0;
  read_section_lines(r, SectionComments::BeforeData, [&](const DataLine& line) {
    const std::int16_t t = ranged_field(line, 1, 5, 0, max_row);
    net.Thermal_Node1(t) = ranged_field(line, 6, 9, 0, max_node);
    net.Thermal_Node2(t) = ranged_field(line, 10, 14, 0, max_node);
    net.Thermal_Conduct(t) = float_field(line, 15, 22, conduct_format);
    net.Thermal_Density(t) = float_field(line, 23, 32, rock_value_format);
    net.Thermal_Spec_Heat(t) = float_field(line, 33, 42, rock_value_format);
    net.Thermal_Rock_Temp(t) = float_field(line, 43, 52, rock_value_format);
    net.Thermal_Comm(t) = text_field(line, 54);
    if (t > highest) highest = t;
  });
  net.NThermal = highest;
  return true;
}

}  // namespace zorvak
