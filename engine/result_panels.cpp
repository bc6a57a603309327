/*
 * Computes the condition of the intake air and writes it, with row titles and units, into the
 * analysis window's temperature panel. Both panels use the same labels, so each has to undo what
 * the other left: captions, and whether the last two rows are visible. In the annual case,
 * pressure feeds the moist-air formulas, whose result is painted and partly stored in the network.
 * The seasonal case only reads the network and derives its temperature from a yearly sine wave.
 */
#include "engine/result_panels.h"

#include <cmath>

#include "engine/formulas/moist_air.h"
#include "model/conversions/number_format.h"

namespace zorvak {

namespace {

// The degree sign (176 in Windows-1252) and C.
const std::string degree_c = "\260C";  // octal 260 = 176

void show_disp(AnalysisDisplay& display, int index, const std::string& text) {
  display.show_caption(LabelArray::lblDisp, index, text);
}

void show_title(AnalysisDisplay& display, int index, const std::string& text) {
  display.show_caption(LabelArray::lblTitle, index, text);
}

// Intake air temperature of the month Month_Index of the seasonal cycle.
float month_intake_temp(const Network& net) {
  constexpr double pi = 3.1415927f;
  // The same wave as Seasonal_Intake_Temp in the solver, so change both together or the panel
  // disagrees with the run. With a mean of 15 and Temp_Diff 20, month 1 gives a sine near -1 and
  // about 5 deg C, month 7 about 25.
  const double phase = 2.0 * pi * ((net.Month_Index - 4.05) / 12.0 + 1.0);
  return static_cast<float>(net.Intake_Temp + 0.5 * net.Temp_Diff * std::sin(phase));
}

}  // namespace

float intake_pressure(const Network& net) {
  const std::int16_t elevation = net.Node_Elev(net.Intake_Node(1));
  // Clamping at 0 keeps the pressure from exceeding 1 atm for nodes below the datum.
  const std::int16_t z = elevation > 0 ? elevation : std::int16_t{0};
  return Elevation_Pressure(z);
}

IntakeAir intake_air(const Network& net) { return intake_air(intake_pressure(net), net.Intake_Temp, net.Intake_Hum); }

IntakeAir intake_air(float P, float T, float hum) {
  // Percent to fraction: 60 becomes 0.6.
  const float h = static_cast<float>(hum * 0.01);
  const float es = Sat_Vapor_Press(T);

  IntakeAir air;
  // The vapour the air holds is h es; its humidity ratio is what the panel
  // calls absolute humidity and what the enthalpy counts.
  air.humidity_ratio = Humid_Ratio(P, h * es);
  // The wet bulb by the rule of every node's wet bulb, so that the intake air
  // shows the wet bulb a node of the same air shows.
  air.wet_bulb = Wet_Bulb_Of_Relative(P, T, h);
  // At T = 20 and a humidity ratio of 0.01 this is 4.8 + 606.32 x 0.01, about 10.86 kcal/kg.
  air.enthalpy = static_cast<float>(0.24f * T + (597.5 + 0.441f * T) * air.humidity_ratio);
  return air;
}

void Show_Annual_Result(Network& net, AnalysisDisplay& display) {
  // Computed before any caption is painted, so a failure here leaves the panel and Intake_WBT as
  // they were.
  const IntakeAir air = intake_air(net);
  Show_Annual_Result(net, display, air, annual_subtitle);
}

void Show_Annual_Result(Network& net, AnalysisDisplay& display, const IntakeAir& air, const std::string& subtitle) {
  show_disp(display, 0, subtitle);

  // For value rows 10 to 16, row k has its title at index 2k and its unit at 2k + 1.
  show_title(display, 20, "Vir. Rock Temp.");
  show_title(display, 22, "Rock Surf. Temp.");
  show_title(display, 24, "Node D.B.Temp.");
  show_title(display, 26, "Node W.B.Temp.");
  show_title(display, 28, "Nodal Hum.");
  show_title(display, 30, "Nodal Enthalpy");
  show_title(display, 32, "Absolute Hum.");
  for (int unit : {21, 23, 25, 27}) show_title(display, unit, degree_c);
  show_title(display, 31, "kcal/kg");
  show_title(display, 33, "kgWater / kgdAir");

  // Must precede row 13 below, which reads the wet bulb back from the network.
  net.Intake_WBT = air.wet_bulb;

  const std::string intake_temp = format_number(net.Intake_Temp, "##0.00");
  show_disp(display, 8, "0");
  show_disp(display, 9, format_number(net.Intake_Node(1), "##0"));
  show_disp(display, 10, intake_temp);
  show_disp(display, 11, intake_temp);
  show_disp(display, 12, intake_temp);
  show_disp(display, 13, format_number(net.Intake_WBT, "##0.00"));
  show_disp(display, 14, format_number(net.Intake_Hum, "##0.00"));

  // The seasonal panel hides these two rows, so they have to be shown again here.
  display.set_label_visible(LabelArray::lblDisp, 15, true);
  display.set_label_visible(LabelArray::lblDisp, 16, true);
  show_disp(display, 15, format_number(air.enthalpy, "##0.00"));
  show_disp(display, 16, format_number(air.humidity_ratio, "0.0000"));

  display.set_percent(0, 0);
}

void Show_Seasonal_Result(const Network& net, AnalysisDisplay& display) {
  // Season_Name can raise on a bad month, so both texts are built before the first label changes.
  const std::string subtitle = "for " + net.Season_Name(net.Month_Index);
  const std::string month_temp = format_number(month_intake_temp(net), "##0.00");

  display.set_label_visible(LabelArray::lblDisp, 15, false);
  display.set_label_visible(LabelArray::lblDisp, 16, false);
  show_disp(display, 0, subtitle);

  show_title(display, 20, "Intake Air Temp.");
  show_title(display, 22, "Unknown Number");
  show_title(display, 24, "Dist. from Node.");
  show_title(display, 26, "Nodal Temp.");
  show_title(display, 28, "Relative Hum.");
  // Empty captions wipe the annual titles and units that no longer apply; row 11 now holds a
  // count, so its degree unit goes too.
  show_title(display, 30, "");
  show_title(display, 32, "");
  show_title(display, 23, "");
  show_title(display, 25, "m");
  show_title(display, 31, "");
  show_title(display, 33, "");

  show_disp(display, 8, "0");
  show_disp(display, 9, format_number(net.Intake_Node(1), "##0"));
  show_disp(display, 10, month_temp);
  show_disp(display, 11, format_number(net.NNode, "##0"));
  show_disp(display, 12, format_number(std::int16_t{0}, "#####0"));
  show_disp(display, 13, month_temp);
  show_disp(display, 14, format_number(net.Intake_Hum, "##0.00"));
}

}  // namespace zorvak
