// The view-select dialog "View Select": the CAD and graphic windows open it in
// their "view" mouse mode when the place clicked carries two items (an intake
// node and its intake, a main-fan node and its fan, an airway and the assist
// fan in it); the user picks one with two option buttons, and OK opens the
// picture viewer (Show_View_File) with the chosen item's pictures or, for the
// airway, the airway viewer (Show_Airway_Viewer).
//
// The opener reaches the dialog by its name through ShellRegistry::dialog
// (dialog_name::DlgSlct), as the shell reaches every dialog of a window
// folder, without naming this class; before it shows the
// dialog modally, sets three Tags as the "Tag" property: on the dialog the
// kind ("Inlet", "mainfan" or "airway"), on its label lblDisp the node number
// as text (with or without a leading blank), and for an airway on its button
// cmdOK the junction slot (1 to 5) as text.
//
// It exists at most once: instance() creates and loads it, its unload (OK
// after the viewer closed, Cancel, Esc, closing) releases it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "database/dlg_show.h"
#include "model/network/network.h"
#include "platform/qt/form_dialog.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace zorvak {

// What OK opens: the airway viewer for (node, slot), or the picture viewer
// with names 1 to 3 (empty names when no item matches).
struct ViewChoice {
  bool airway_viewer = false;
  ViewFileNames names;
};

// The item chosen with option 0 or 1 for the kind at `node` (and, for an
// airway, the junction `slot`): the node's own pictures, the first intake on
// the node, the first main fan with the node as suction or discharge, the
// airway itself, or the first assist fan whose two nodes are the airway's two
// ends, whichever end the airway was picked from. A node or slot outside the
// tables, or an unknown kind, gives empty names.
ViewChoice View_Choice(const Network& net, const std::string& kind, int option, std::int16_t node, std::int16_t slot);

class DlgSlct : public FormDialog {
  Q_OBJECT

 public:
  // The dialog, created and loaded when it is not loaded.
  static DlgSlct& instance();
  // The loaded dialog, or null.
  static DlgSlct* loaded();

  // ---- Controls -----------------------------------------------------------
  QLabel* lblDisp;
  std::array<QRadioButton*, 2> optView{};
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  // ---- Form variables, set from the Tags as the dialog paints ---------------
  std::int16_t View_Node = 0;
  std::int16_t View_Slot = 0;
  std::int16_t View_Other_Node = 0;

  // ---- Events -------------------------------------------------------------
  void Form_Load();
  void Form_Paint();
  void cmdOK_Click();
  void cmdCancel_Click();
  void Form_Unload() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DlgSlct();
};

}  // namespace zorvak
