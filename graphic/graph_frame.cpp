#include "graphic/graph_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/numeric.h"
#include "shell/app_state.h"

namespace zorvak {

std::int32_t Grid_Step = 100;
std::int32_t Frame_EW_Max = 0, Frame_EW_Min = 0, Frame_SN_Max = 0, Frame_SN_Min = 0;
std::vector<std::int32_t> Tick_EW(1), Tick_NS(1), Tick_Elev(1);
std::int16_t Tick_EW_Lo = 0, Tick_EW_Hi = 0, Tick_NS_Lo = 0, Tick_NS_Hi = 0, Tick_Elev_Lo = 0, Tick_Elev_Hi = 0;
std::int16_t Level_Low = 0, Level_High = 0;

namespace {

// 67.5 degrees in radians: the half opening of the 3D view's perspective
// taken from the vertical.
const double kFarAngle = (90.0 - 45.0 / 2.0) * 3.1415927 / 180.0;

// Halves go to the even neighbour.
double rounded(double x) { return std::nearbyint(x); }

// The next multiple of step strictly above v, and the multiple at or below.
std::int64_t upper_limit(std::int64_t v, std::int32_t step) {
  return static_cast<std::int64_t>(std::floor(static_cast<double>(v) / step + 1.0)) * step;
}
std::int64_t lower_limit(std::int64_t v, std::int32_t step) {
  return static_cast<std::int64_t>(std::floor(static_cast<double>(v) / step)) * step;
}

// The power of ten for the sum of the three extents; at least 1 m, so a
// network without airways or a few metres across still has a grid.
std::int32_t grid_step_for(std::int64_t S) {
  if (S <= 0) return 1;
  const double exponent = rounded(std::log(0.05 * static_cast<double>(S)) / 2.3052);
  return std::max(std::int32_t{1}, to_int32(static_cast<std::int64_t>(std::pow(10.0, exponent))));
}

// Ticks 0..hi, `step` apart, starting `half` below the centre.
std::vector<std::int32_t> tick_table(std::int16_t hi, std::int32_t step, std::int64_t half) {
  std::vector<std::int32_t> ticks(static_cast<std::size_t>(hi) + 1);
  for (std::int16_t k = 0; k <= hi; ++k) ticks[static_cast<std::size_t>(k)] = to_int32(std::int64_t{step} * k - half);
  return ticks;
}

// A half span for the camera: at least 100 m, with its slider step.
void camera_range(std::int32_t span, std::int32_t& range, std::int16_t& step) {
  range = std::max(std::int32_t{100}, round_to_int32(span * 0.5));
  step = Camera_Step(range);
}

}  // namespace

void Set_Graphic_Frame() {
  Network& net = the_network();
  std::int32_t elev_lo = 10000, elev_hi = -10000;
  std::int32_t ew_lo = 9000000, ew_hi = -9000000, sn_lo = 9000000, sn_hi = -9000000;
  bool any = false;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) <= 0) continue;
    any = true;
    elev_lo = std::min<std::int32_t>(elev_lo, net.Node_Elev(n));
    elev_hi = std::max<std::int32_t>(elev_hi, net.Node_Elev(n));
    ew_lo = std::min(ew_lo, net.Node_EW(n));
    ew_hi = std::max(ew_hi, net.Node_EW(n));
    sn_lo = std::min(sn_lo, net.Node_SN(n));
    sn_hi = std::max(sn_hi, net.Node_SN(n));
  }
  if (!any) elev_lo = elev_hi = ew_lo = ew_hi = sn_lo = sn_hi = 0;  // a frame round the origin

  net.Graph_Mid_3 = static_cast<float>(elev_lo + elev_hi) * 0.5f;
  const float c2 = static_cast<float>(static_cast<std::int64_t>(sn_lo) + sn_hi) * 0.5f;
  net.Graph_Mid_2 = c2;
  net.Graph_Mid_1 = static_cast<float>(static_cast<std::int64_t>(ew_lo) + ew_hi) * 0.5f;

  const std::int64_t S =
      std::int64_t{elev_hi} - elev_lo + (std::int64_t{sn_hi} - sn_lo) + (std::int64_t{ew_hi} - ew_lo);
  Grid_Step = grid_step_for(S);

  // No centre exactly at the origin: the 3D scene divides by them.
  if (c2 * net.Graph_Mid_1 * net.Graph_Mid_3 == 0.0f) {
    net.Graph_Mid_2 = c2 + 0.22f;
    net.Graph_Mid_1 = net.Graph_Mid_1 + 0.22f;
    net.Graph_Mid_3 = net.Graph_Mid_3 - 0.22f;
  }

  net.Elev_Max = to_int16(upper_limit(elev_hi, Grid_Step));
  net.Elev_Min = to_int16(lower_limit(elev_lo, Grid_Step));
  Frame_EW_Max = to_int32(upper_limit(ew_hi, Grid_Step));
  Frame_EW_Min = to_int32(lower_limit(ew_lo, Grid_Step));
  Frame_SN_Max = to_int32(upper_limit(sn_hi, Grid_Step));
  Frame_SN_Min = to_int32(lower_limit(sn_lo, Grid_Step));

  const std::int32_t dz = net.Elev_Max - net.Elev_Min;
  const std::int64_t ew_span = std::int64_t{Frame_EW_Max} - Frame_EW_Min;
  const std::int64_t sn_span = std::int64_t{Frame_SN_Max} - Frame_SN_Min;

  // The far length reaches from the larger upper limit (not the larger span)
  // through the perspective's angle, plus the depth.
  const std::int32_t M = Frame_EW_Max >= Frame_SN_Max ? Frame_EW_Max : Frame_SN_Max;
  net.Far_Length = static_cast<double>(static_cast<float>(std::abs(M * std::tan(kFarAngle))) + static_cast<float>(dz));

  Tick_EW_Lo = Tick_NS_Lo = Tick_Elev_Lo = 0;
  Tick_EW_Hi = round_to_int16(static_cast<double>(ew_span) / Grid_Step);
  if (Tick_EW_Hi < 4) Tick_EW_Hi = static_cast<std::int16_t>(Tick_EW_Hi + 2);
  Tick_NS_Hi = round_to_int16(static_cast<double>(sn_span) / Grid_Step);
  if (Tick_NS_Hi < 3) Tick_NS_Hi = static_cast<std::int16_t>(Tick_NS_Hi + 2);
  Tick_Elev_Hi = round_to_int16(static_cast<double>(dz) / Grid_Step);
  if (Tick_Elev_Hi < 3) Tick_Elev_Hi = 3;

  // The horizontal tables are centred on half their tick run, the elevation
  // table on half the elevation range.
  Tick_EW = tick_table(Tick_EW_Hi, Grid_Step, static_cast<std::int64_t>(rounded(Tick_EW_Hi * Grid_Step * 0.5)));
  Tick_NS = tick_table(Tick_NS_Hi, Grid_Step, static_cast<std::int64_t>(rounded(Tick_NS_Hi * Grid_Step * 0.5)));
  Tick_Elev = tick_table(Tick_Elev_Hi, Grid_Step, static_cast<std::int64_t>(rounded(dz * 0.5)));

  Level_Low = to_int16(std::int64_t{net.Elev_Min} - 10);
  Level_High = to_int16(std::int64_t{net.Elev_Max} + 10);
}
void Set_Camera_Default(std::int32_t& ew_range, std::int16_t& ew_step, std::int32_t& ns_range, std::int16_t& ns_step,
                        std::int32_t& elev_range, std::int16_t& elev_step, double& far_length,
                        std::int16_t& dia_times) {
  const Network& net = the_network();
  std::int32_t R_Z = std::max(std::int32_t{100}, std::abs(net.Elev_Max - net.Elev_Min));
  camera_range(to_int32(std::int64_t{Frame_SN_Max} - Frame_SN_Min), ns_range, ns_step);
  R_Z = std::max(R_Z, ns_range);
  camera_range(to_int32(std::int64_t{Frame_EW_Max} - Frame_EW_Min), ew_range, ew_step);
  R_Z = std::max(R_Z, ew_range);
  elev_range = std::min(R_Z, std::int32_t{3000});
  elev_step = Camera_Step(elev_range);
  const float far = static_cast<float>(2.5 * kFarAngle * elev_range);
  far_length = static_cast<double>(std::min(far, 6000.0f));
  dia_times = 2;
}

std::int16_t Camera_Step(std::int32_t range) {
  if (range <= 0) return 10;
  // The whole span in single precision and ln 10 taken once, as a Single.
  const float L10 = static_cast<float>(std::log(10.0));
  const float whole = 2.0f * static_cast<float>(range);
  const auto step = to_int16(static_cast<std::int64_t>(rounded(std::log(static_cast<double>(whole)) / L10)) * 10);
  return std::max(step, std::int16_t{10});
}

}  // namespace zorvak
