#include "analysis/mdi_ana.h"

#include <QAction>

#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// The Analysis items that need valid results.
const char* const kResultItems[] = {"mnuAnalysisComDisp",    "mnuAnalysisComFind",    "mnuAnalysisComAnnual",
                                    "mnuAnalysisComMonthly", "mnuAnalysisComDiagram", "mnuAnalysisComGraph",
                                    "mnuAnalysisComLeng"};

// Whether some airway of the network has no volume (length or area 0): the
// flow analysis cannot run on it.
bool has_empty_airway(const Network& net) {
  for (Index n = 1; n <= net.NNode; ++n)
    for (Index k = 1; k <= net.Node_NJunc(n); ++k)
      if (net.Airway_Length(n, k) * net.Airway_Area(n, k) == 0.0f) return true;
  return false;
}

}  // namespace

MDIAna::MDIAna() : MdiChildWindow(ChildKind::Analysis) {
  setObjectName("MDIAna");
  resize(640, 440);
}

MDIAna* MDIAna::instance() {
  ZORVAK60* main = zorvak60_if_loaded();
  return main == nullptr ? nullptr : qobject_cast<MDIAna*>(main->child_window(ChildKind::Analysis));
}

void MDIAna::Form_Load() {
  ZORVAK60& main = zorvak60();
  const Network& net = the_network();
  setWindowTitle("Analysis Window");
  Set_Main_Menus(false, true, false, false);
  main.Set_Tag("mnuWindowCom", "analysis");
  main.item("mnuAnalysisCom")->setVisible(true);
  if (net.Wet_Model == 1) main.Set_Tag("mnuAnalysisComAnnual", "evaporate");
  if (net.Wet_Model == 2) main.Set_Tag("mnuAnalysisComAnnual", "area");
  main.item("mnuAnalysisComSwitch")->setEnabled(false);
  const bool results = net.Result_Exist != 0;
  Tag = results ? "Seasonal-Flow" : "none";
  for (const char* name : kResultItems) main.item(name)->setEnabled(results);
  main.item("mnuAnalysisComPress")->setEnabled(true);
}

void MDIAna::Form_Activate() {
  Set_Main_Menus(false, true, false, false);
  zorvak60().Set_Tag("mnuWindowCom", "analysis");
  try {
    if (has_empty_airway(the_network())) zorvak60().item("mnuAnalysisComPress")->setEnabled(false);
  } catch (const std::exception&) {
    // A junction count beyond the table: the check is skipped, as a failing step is.
  }
}

void MDIAna::Form_Deactivate() {
  zorvak60().Set_Tag("mnuEditCom", "none");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

void MDIAna::Form_Unload() {
  ZORVAK60& main = zorvak60();
  main.item("mnuAnalysisCom")->setVisible(false);
  main.Set_Tag("mnuEditCom", "none");
  main.Set_Tag("mnuAnalysisCom", "exit");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

}  // namespace zorvak
