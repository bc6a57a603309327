#include "shell/dialog_grid_print.h"

#include "platform/core/program_title.h"
#include "platform/core/services.h"
#include "platform/qt/event_loop_work.h"
#include "platform/qt/flex_grid.h"
#include "shell/data_printing.h"
#include "shell/shell_registry.h"
#include "shell/skip_failing_step.h"

namespace zorvak {

void Print_Dialog_Grid(FlexGrid& grid, const std::string& question, const std::string& title) {
  // The dialog stays until its print has ended: a close asked while the
  // question waits for its answer or while the rows print comes after.
  const EventLoopWork work;
  const MessageBoxRequest ask{
      question, std::string(kProgramTitle), MsgButtons::YesNo, MsgIcon::Question, MsgDefault::First, false, ""};
  if (message_box().show(ask) != answer::Yes) return;
  DataPrinting* printing = shell_registry().data_printing();
  if (printing == nullptr) {
    shell_registry().report("Prepare_Printer");
    return;
  }
  HourglassPointer hourglass;
  skip_failing_step([&] {
    if (!printing->Prepare_Printer()) return;
    printing->Print_Grid(grid, title);
    grid.Refresh();
  });
}

}  // namespace zorvak
