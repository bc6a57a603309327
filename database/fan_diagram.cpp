/*
 * Draws one main fan's characteristic diagram, first passing edited panel data through the
 * revolution and H-Q checks, which can end the command before the chart is touched.
 */
#include "database/fan_diagram.h"

#include <cstdint>
#include <exception>

#include "database/data_pages.h"
#include "database/main_fan_checks.h"
#include "database/mdi_data.h"
#include "engine/chart_display.h"
#include "engine/fan_curve.h"
#include "engine/result_diagrams.h"
#include "messages/calc_file_messages.h"
#include "platform/core/error.h"
#include "platform/core/services.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/shell_registry.h"

namespace zorvak {

void Show_Fan_Diagram() {
  try {
    MDIData& w = MDIData::loaded();
    Network& net = the_network();
    const std::int16_t fan = w.selected_fan();
    if (fan < 1) raise(ErrorCode::InvalidCall, "No main fan is selected.");
    if (net.Edit_Flag_MainFan == 1) {
      mouse_pointer().set(pointer::Hourglass);
      // Must precede Check_Fan_HQ, which reads the panel's point texts and not the grid.
      Store_Fan_HQ(fan);
      // The checks only raise this flag, never clear it, so all three run and one test afterwards
      // catches a failure in whichever came first.
      std::int16_t flag = 0;
      Check_Standard_Rev(fan, flag);
      Check_Driving_Rev(fan, flag);
      Check_Fan_HQ(fan, flag);
      if (flag == 1) {
        mouse_pointer().set(pointer::Default);
        return;
      }
      Calc_Rev_Ratio(net, fan);
    }
    // The cast gives null for a missing dialog and for one of another type alike.
    auto* chart = dynamic_cast<ChartDisplay*>(shell_registry().dialog(dialog_name::DlgGraph));
    if (chart == nullptr) raise(ErrorCode::InvalidCall, "No chart window.");
    Draw_Ana_Graph(net, *chart, "fan", fan);
    mouse_pointer().set(pointer::Default);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Fan Diagram menu");
  }
}

}  // namespace zorvak
