#include "engine/flow_progress.h"

namespace zorvak {

void Show_Flow_Progress(Network& net, AnalysisDisplay& /*display*/, const std::int16_t& iteration,
                        const float& /*elapsed*/, const float& max_error, const std::int16_t& /*node*/,
                        const MainFanTable<float>& /*fan_flows*/) {
  net.Conv_History(iteration) = max_error;
}

}  // namespace zorvak
