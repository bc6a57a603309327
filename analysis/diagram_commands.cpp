// The result diagrams of the Analysis menu: each draws its diagram into the
// chart window and shows it.
#include <exception>
#include <string>

#include "analysis/analysis_commands.h"
#include "analysis/dlg_graph.h"
#include "engine/result_diagrams.h"
#include "messages/calc_file_messages.h"
#include "platform/core/services.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

// What a failure shows, and whether the default pointer comes back before
// the message or after it.
enum class PointerOnFailure { AfterMessage, BeforeMessage };

// Draw_Ana_Graph sets the default pointer before it shows the window; the
// command sets it again when the window is closed.
void draw_diagram(const std::string& kind, const std::string& context, PointerOnFailure order) {
  try {
    mouse_pointer().set(pointer::Hourglass);
    Draw_Ana_Graph(the_network(), DlgGraph::chart(), kind, 0);
    mouse_pointer().set(pointer::Default);
  } catch (const std::exception&) {
    if (order == PointerOnFailure::BeforeMessage) mouse_pointer().set(pointer::Default);
    Msg_Error_On(context);
    if (order == PointerOnFailure::AfterMessage) mouse_pointer().set(pointer::Default);
  }
}

}  // namespace

void mnuAnalysisComDiagram_Click() { draw_diagram("press", "Press. Diagram menu", PointerOnFailure::AfterMessage); }

void mnuAnalysisComGraph_Click() { draw_diagram("month", "Month Temp. Graph menu", PointerOnFailure::BeforeMessage); }

void mnuAnalysisComLeng_Click() { draw_diagram("temp", "Length-Temp. Graph menu", PointerOnFailure::BeforeMessage); }

}  // namespace zorvak
