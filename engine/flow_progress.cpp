#include "engine/flow_progress.h"

#include <cmath>
#include <string>

#include "engine/fan_law.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_text.h"
#include "platform/core/numeric.h"

namespace zorvak {

namespace {

constexpr char CR = '\r';

// "#", the fan number with its sign place, two blanks and the arrow: "# 1  -> ".
std::string fan_line_head(std::int16_t fan) { return "#" + signed_text(fan) + "  -> "; }

// The convergence percentage of a largest error against the tolerance (both
// m3/min): the fourth root spreads the approach to convergence over the bar.
std::int16_t flow_progress_percent(float tolerance, float max_error) {
  float r = 0.0f;
  if (max_error != 0.0f) r = tolerance / max_error;
  if (r > 1.0f) r = 1.0f;
  // A fourth root of a negative ratio has no value; neither has a ratio that
  // is not a number.
  if (!(r >= 0.0f)) raise(ErrorCode::InvalidCall, "flow progress ratio below 0 or not a number");
  return round_to_int16(std::floor(std::pow(static_cast<double>(r), 0.25) * 100.0));
}

// The panel's fan lines: each main fan's pressure (minus MFan_Press) and the
// flow (m3/s) `flow_of` gives for it, in m3/min.
template <typename FlowOf>
void show_fan_lines(const Network& net, AnalysisDisplay& display, FlowOf flow_of) {
  std::string press_text;
  std::string flow_text;
  for (std::int16_t i = 1; i <= net.NMain_Fan; ++i) {
    press_text += fan_line_head(i) + format_number(-net.MFan_Press(i), "##0.0#") + CR;
    flow_text += fan_line_head(i) + format_number(static_cast<float>(flow_of(i) * 60.0f), "####0.0") + CR;
  }
  display.show_caption(LabelArray::lblDisp, 3, press_text);
  display.show_caption(LabelArray::lblDisp, 4, flow_text);
}

}  // namespace

void Show_Flow_Progress(Network& net, AnalysisDisplay& display, const std::int16_t& iteration, const float& elapsed,
                        const float& max_error, const std::int16_t& node, const MainFanTable<float>& fan_flows,
                        const float& tolerance) {
  // The history's bounds first: an iteration it cannot hold writes nothing.
  float& history = net.Conv_History(iteration);

  display.show_caption(LabelArray::lblDisp, 1, format_number(iteration, "##0"));
  display.show_caption(LabelArray::lblDisp, 2, format_number(elapsed, "###0.0"));
  show_fan_lines(net, display, [&fan_flows](std::int16_t i) { return fan_flows(i); });
  display.show_caption(LabelArray::lblDisp, 5, format_number(max_error, "0.00E-00"));
  display.show_caption(LabelArray::lblDisp, 6, format_number(node, "##0"));

  history = max_error;

  display.set_percent(0, flow_progress_percent(tolerance, max_error));
}

void Show_Fan_Operating_Points(const Network& net, AnalysisDisplay& display) {
  show_fan_lines(net, display, [&net](std::int16_t i) { return delivered_fan_flow(net, i); });
}

}  // namespace zorvak
