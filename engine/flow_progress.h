// The progress of a flow run: the state of each iteration for the
// "Pressure Analysis" panel of the analysis window, and the convergence
// history the "press" diagram is drawn from.
//
// Who calls it: Solve_Flow, once per iteration, after the node imbalances and
// the largest error are known and before its stop tests.
#pragma once

#include <cstdint>

#include "engine/analysis_display.h"
#include "model/network/network.h"

namespace zorvak {

// Records iteration `iteration` (0..550) of the latest flow run: its largest
// flow error `max_error` (m3/min) goes into Conv_History(iteration), which is
// never cleared. `elapsed` is in seconds since the run started, `node` is the
// node of the largest error and `fan_flows` the operating flow (m3/s) of every
// main fan 1..NMain_Fan.
//
// The panel captions and the progress bar are not written yet: the analysis
// window that shows them comes with the progress display, which fills this
// procedure in. Until then it keeps the history only.
void Show_Flow_Progress(Network& net, AnalysisDisplay& display, const std::int16_t& iteration, const float& elapsed,
                        const float& max_error, const std::int16_t& node, const MainFanTable<float>& fan_flows);

}  // namespace zorvak
