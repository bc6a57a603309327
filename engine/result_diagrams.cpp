/*
 * Turns the network's results and input data into chart tables and shows one of them as a modal
 * chart. Draw_Ana_Graph picks a builder by the text in kind; the builder returns a Diagram holding
 * the cells, the titles and the choice of a logarithmic y axis. Cells are filled in column pairs,
 * x then y, and a value that cannot be drawn leaves its cell empty. The chart is touched only
 * after the whole Diagram and the fan legends are ready, so an error raised while building them
 * leaves it as it was.
 */
#include "engine/result_diagrams.h"

#include <cmath>
#include <cstdint>

#include "engine/fan_curve.h"
#include "engine/seasonal_solver.h"
#include "model/conversions/number_text.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"

namespace zorvak {

namespace {

const std::string cubed = "\xB3";  // superscript three in Windows-1252

constexpr int line_width = 15;
constexpr int temp_marker_style = 2;
constexpr int temp_marker_size = 10;
constexpr ChartColour black{0, 0, 0};
constexpr ChartColour red{255, 0, 0};
constexpr int fan_curves = 5;
// Series are numbered by column, so curve c is series 2c - 1: curve 3 gives 2 * 3 - 1 = 5.
constexpr int fan_own_speed_series = 5;  // curve 3, the fan at its own speed ratio

// What a kind of diagram hands to the chart.
struct Diagram {
  // The table and blank titles that are shown when the kind matches no builder.
  ChartMatrix data{2, 1};
  std::string title;
  std::string x_title;
  std::string y_title;
  bool log_y = false;
};

// A value the chart can draw; anything else stays an empty cell.
void put(ChartMatrix& m, int row, int column, double value) {
  if (std::isfinite(value)) m.set(row, column, value);
}

// A value on a logarithmic axis: only a positive finite value can be drawn.
void put_log(ChartMatrix& m, int row, int column, double value) {
  if (std::isfinite(value) && value > 0.0) m.set(row, column, value);
}

// Rows count from 0, so a table whose last index is 8 needs 9 rows; a negative count is refused
// before it can size a table.
int rows_up_to(int last) {
  if (last < 0) raise(ErrorCode::SubscriptOutOfRange);
  return last + 1;
}

Diagram press_diagram(const Network& net) {
  Diagram d;
  d.title = "Calculation Result";
  d.x_title = "Iteration No.";
  d.y_title = "Max. Flow Torelance (m" + cubed + "/min)";
  d.log_y = true;
  d.data = ChartMatrix(rows_up_to(net.Iter_No), 2);
  // Row 0 stays empty because iterations count from 1.
  for (int i = 1; i <= net.Iter_No; ++i) {
    put(d.data, i, 0, i);
    put_log(d.data, i, 1, net.Conv_History(i));
  }
  return d;
}

Diagram temp_diagram(const Network& net) {
  Diagram d;
  d.title = "Calculation Result";
  d.x_title = "Length (m)";
  d.y_title = "Temp. (deg. C)";
  d.log_y = true;
  d.data = ChartMatrix(rows_up_to(net.NNode), 2);
  for (int n = 1; n <= net.NNode; ++n) {
    put(d.data, n, 0, net.Node_TLeng(n));
    put_log(d.data, n, 1, net.Node_Temp(n));
  }
  return d;
}

Diagram month_diagram(const Network& net) {
  Diagram d;
  d.title = "Temp. Fluctuation Diagram";
  d.x_title = "Months from the Specific Month";
  d.y_title = "Temp. (deg. C)";
  const int curves = net.NTemp_Curve;
  if (curves < 0) raise(ErrorCode::SubscriptOutOfRange);
  // The extra column keeps the table at least one column wide when there are no curves.
  d.data = ChartMatrix(seasonal_curve_points + 1, 2 * curves + 1);
  for (int c = 1; c <= curves; ++c)
    for (int j = 1; j <= seasonal_curve_points; ++j) {
      // Curve 1 fills columns 0 and 1, curve 2 columns 2 and 3; points lie 0.2 month apart.
      put(d.data, j, 2 * c - 2, 0.2 * j);
      put(d.data, j, 2 * c - 1, net.Curve_Temp(c, j));
    }
  return d;
}

// The speed ratio of curve c (1..5) of a fan: 0.1 apart around its own.
double fan_speed_ratio(const Network& net, std::int16_t fan, int c) { return net.MFan_Rev_Ratio(fan) + 0.1 * (c - 3); }

Diagram fan_diagram(Network& net, std::int16_t fan, std::string& equation) {
  if (fan < 1 || fan > capacity::main_fans) raise(ErrorCode::SubscriptOutOfRange);
  Diagram d;
  d.title = "Fan Characteristic Diagram of Fan No." + signed_text(fan);
  d.x_title = "Flow Rate [m" + cubed + "/min]";
  d.y_title = "Head [mmH2O]";
  Fit_Fan_Curve(net, fan, equation);
  FanCurvePoints Q;
  FanCurvePoints H;
  FanCurveCounts N;
  Calc_Fan_Curve(net, fan, Q, H, N);
  // Sized by the point count of curve 5, the fastest, so no slower curve may hold more points. A
  // skipped curve leaves its two columns empty, which keeps the series numbers of the others.
  d.data = ChartMatrix(rows_up_to(N(fan_curves)), 2 * fan_curves);
  for (int c = 1; c <= fan_curves; ++c) {
    // No such speed: Calc_Fan_Curve leaves the curve out (by the same test).
    if (!(static_cast<float>(fan_speed_ratio(net, fan, c)) > 0.0f)) continue;
    for (int j = 1; j <= N(c); ++j) {
      put(d.data, j, 2 * c - 2, Q(c, j));
      put(d.data, j, 2 * c - 1, H(c, j));
    }
  }
  return d;
}

Diagram gtemp_diagram(const Network& net) {
  Diagram d;
  d.title = "Ground/Rock Virgine Temperature Distribution";
  d.x_title = "Initial Ground/Rock Temp. [deg.C]";
  d.y_title = "Elevation[m]";
  // In 32 bits: a band wider than 16 bits can hold is still a band.
  const std::int32_t band = static_cast<std::int32_t>(net.Elev_Max) - net.Elev_Min;
  // With Elev_Max 500 and Elev_Min 100 the step is 40 and z runs from 460 down to 60. A narrow or
  // negative band gets steps of 20.
  std::int32_t step = static_cast<std::int32_t>(std::floor(band / 10.0));
  if (step < 20) step = 20;
  d.data = ChartMatrix(42, 2);
  for (int i = 0; i <= 10; ++i) {
    const std::int32_t z = net.Elev_Max - (i + 1) * step;
    // With a positive gradient the rock gets warmer below Datum_Elev and cooler above it.
    const double T = net.Rock_Temp_Datum - static_cast<double>(z - net.Datum_Elev) * net.Rock_Temp_Grad;
    put(d.data, i, 0, T);
    put(d.data, i, 1, z);
  }
  return d;
}

Diagram intemp_diagram(const Network& net) {
  Diagram d;
  d.title = "Intake Air Temp.";
  d.x_title = "Days from The " + net.Season_Name(net.Month_Select);
  d.y_title = "Intake Air Temp.(deg. C)";
  d.data = ChartMatrix(101, 2);
  constexpr double pi = 3.1415927f;
  for (int i = 0; i <= 100; ++i) {
    // The 0.01 * i term carries the sine through one full year, 0 to 365 days on the x axis. Month
    // 7 starts at 2.95 / 12, about 0.246 of a turn, so close to the yearly peak of Intake_Temp
    // plus half of Temp_Diff.
    const double phase = 2.0 * pi * ((net.Month_Select - static_cast<double>(4.05f)) / 12.0f + 1.0f + 0.01 * i);
    put(d.data, i, 0, 3.65 * i);
    put(d.data, i, 1, net.Intake_Temp + 0.5 * net.Temp_Diff * std::sin(phase));
  }
  return d;
}

}  // namespace

void Draw_Ana_Graph(Network& net, ChartDisplay& chart, const std::string& kind, std::int16_t fan) {
  const bool is_fan = kind == "fan";
  const bool is_month = kind == "month";
  std::string equation;
  Diagram d;
  if (kind == "press") {
    d = press_diagram(net);
  } else if (kind == "temp") {
    d = temp_diagram(net);
  } else if (is_month) {
    d = month_diagram(net);
  } else if (is_fan) {
    d = fan_diagram(net, fan, equation);
  } else if (kind == "gtemp") {
    d = gtemp_diagram(net);
  } else if (kind == "intemp") {
    d = intemp_diagram(net);
  }
  // The fan legends, ready before the chart is touched (a speed may not fit
  // 16 bits).
  std::string fan_legends[fan_curves + 1];
  // A fan with own ratio 1.0 and standard speed 600 gets legends from 480 (curve 1, ratio 0.8) to
  // 720 (curve 5, ratio 1.2).
  if (is_fan)
    for (int c = 1; c <= fan_curves; ++c)
      fan_legends[c] = signed_text(round_to_int16(fan_speed_ratio(net, fan, c) * net.MFan_Std_Rev(fan))) + " r.p.m.";

  chart.set_data(d.data);
  if (is_fan) chart.set_text_line("Pf = " + equation);
  if (is_fan || is_month) chart.show_legend();
  chart.set_axis_title(ChartAxis::X, d.x_title);
  chart.set_axis_title(ChartAxis::Y, d.y_title);
  const int series = chart.series_count();
  // Odd series only, since the even ones belong to the second column of each pair.
  for (int s = 1; s <= series; s += 2) chart.set_series_line_width(s, line_width);

  if (d.log_y) chart.set_log_scale(ChartAxis::Y, 10);
  if (kind == "temp") {
    // Rows follow node numbers, not lengths, so a joining line would run back and forth; markers
    // alone show the points.
    chart.set_series_no_line(1);
    chart.set_series_markers(1, temp_marker_style, temp_marker_size);
  } else if (is_month) {
    for (int c = 1; c <= net.NTemp_Curve; ++c)
      chart.set_series_legend(2 * c - 1,
                              "Airway " + plain_text(net.Curve_Node1(c)) + "-" + plain_text(net.Curve_Node2(c)));
  } else if (is_fan) {
    for (int s = 1; s <= series; s += 2) chart.set_series_colour(s, black);
    // Must follow the loop above, which paints this series black too.
    chart.set_series_colour(fan_own_speed_series, red);
    for (int c = 1; c <= fan_curves; ++c) chart.set_series_legend(2 * c - 1, fan_legends[c]);
  }

  chart.set_caption(d.title);
  mouse_pointer().set(pointer::Default);
  // Comes last, since the titles, scale and legends have to be in place before the dialog opens.
  chart.show_modal();
}

}  // namespace zorvak
