// The progress of a flow run: the state of each iteration for the
// "Pressure Analysis" panel of the analysis window, and the convergence
// history the "press" diagram is drawn from.
//
// Who calls it: Solve_Flow, once per iteration, after the node imbalances and
// the largest error are known and before its stop tests, so the panel and the
// history also show the iteration at which a run stops.
//
// Every call writes every value of the panel, each caption followed by its
// repaint request. Nothing is skipped here: a window that limits how often it
// paints may drop intermediate paints, and still shows the run's last state,
// because the last caption written is the one it keeps.
#pragma once

#include <cstdint>

#include "engine/analysis_display.h"
#include "model/network/network.h"

namespace zorvak {

// Records iteration `iteration` (0..550) of the latest flow run: its largest
// flow error `max_error` (m3/min) goes into Conv_History(iteration), which is
// never cleared. `elapsed` is in seconds since the run started, `node` is the
// node of the largest error, `fan_flows` the operating flow (m3/s) of every
// main fan 1..NMain_Fan and `tolerance` the flow tolerance (m3/min) the run
// converges to.
//
// The panel, each caption repainted at once, in this order:
//   lblDisp(1) iteration "##0"; lblDisp(2) elapsed "###0.0";
//   lblDisp(3) a line per main fan i, "#", i with its sign place, two blanks,
//     "-> " and -MFan_Press(i) "##0.0#" (the suction node's pressure), each
//     line ended by a carriage return; empty without main fans;
//   lblDisp(4) the same lines with the fan's flow x 60 (m3/min) "####0.0";
//   lblDisp(5) max_error "0.00E-00"; lblDisp(6) node "##0".
// Then pgbPercent(0) = floor(100 r^(1/4)) with r = tolerance / max_error
// held to 1 at most (0 when max_error is 0): 16 times the tolerance shows 50,
// 81 times 33, the tolerance or less 100. A negative ratio (a negative
// tolerance) raises "Invalid procedure call" after the labels are written; an
// iteration outside the history raises "Subscript out of range" before
// anything is written.
void Show_Flow_Progress(Network& net, AnalysisDisplay& display, const std::int16_t& iteration, const float& elapsed,
                        const float& max_error, const std::int16_t& node, const MainFanTable<float>& fan_flows,
                        const float& tolerance);

// The fan lines of the panel, lblDisp(3) and lblDisp(4) as above, for the
// state a calculation ends in: each main fan's applied pressure (-MFan_Press)
// and the flow it delivers by the airway results (what arrives at its suction
// node through its other airways, engine/fan_law.h), so that the panel and
// the result pages show the same numbers. The calculations call it once their
// results are final (after the density correction of the flow calculation).
void Show_Fan_Operating_Points(const Network& net, AnalysisDisplay& display);

}  // namespace zorvak
