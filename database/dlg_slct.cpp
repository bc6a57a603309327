/*
 * Asks which of two pictures or viewers to open for a picked node or airway, then opens it. The
 * input arrives as Tag properties that must be set before the dialog is shown: the kind on the
 * dialog, the node on lblDisp and, for an airway, the slot on cmdOK. Form_Paint turns them into
 * View_Node, View_Slot and the captions; cmdOK_Click hands these values to View_Choice and opens
 * what it returns.
 */
#include "database/dlg_slct.h"

#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>
#include <exception>

#include "database/control_layout.h"
#include "database/dlg_view.h"
#include "model/conversions/number_parse.h"
#include "model/conversions/number_text.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

QPointer<DlgSlct> g_dialog;

// A Tag that was never set reads as an empty string, which matches none of the kinds.
std::string tag_of(const QObject& object) { return object.property("Tag").toString().toStdString(); }

}  // namespace

// Option 0 means the node's own pictures or the airway viewer, option 1 the device there. The
// tables are searched from 1 and the first match wins. With no match or an unknown kind, the names
// stay empty.
ViewChoice View_Choice(const Network& net, const std::string& kind, int option, std::int16_t node, std::int16_t slot) {
  ViewChoice choice;
  try {
    if (kind == "Inlet" || kind == "mainfan") {
      if (option == 0) {
        choice.names = view_file_names(net.Node_Picture, node);
      } else if (kind == "Inlet") {
        for (Index k = 1; k <= net.NIntake; ++k) {
          if (net.Intake_Node(k) != node) continue;
          choice.names = view_file_names(net.Intake_Picture, k);
          break;
        }
      } else {
        for (Index k = 1; k <= net.NMain_Fan; ++k) {
          // A main fan belongs to a node at either of its ends, suction or discharge.
          if (net.MFan_Suction(k) != node && net.MFan_Discharge(k) != node) continue;
          choice.names = view_file_names(net.MFan_Picture, k);
          break;
        }
      }
    } else if (kind == "airway") {
      if (option == 0) {
        choice.airway_viewer = true;
      } else {
        // The fan sits in the airway whichever of its ends was picked.
        const std::int16_t other = net.Junc_Node(node, slot);
        for (Index k = 1; k <= net.NAssist_Fan; ++k) {
          // With node 12 and other end 7, a fan with suction 7 and discharge 12 matches through
          // the second pair. Only the ends are compared, so of several fans between the same two
          // nodes the first is taken.
          const std::int16_t s = net.AFan_Suction(k), d = net.AFan_Discharge(k);
          if (!((s == node && d == other) || (s == other && d == node))) continue;
          choice.names = view_file_names(net.AFan_Picture, k);
          break;
        }
      }
    }
  } catch (const std::exception&) {
    // Drops whatever was found before the exception, so the caller gets empty names instead of an
    // error.
    choice.names = ViewFileNames();
  }
  return choice;
}

DlgSlct& DlgSlct::instance() {
  if (g_dialog.isNull()) {
    g_dialog = new DlgSlct;
    g_dialog->Form_Load();
  }
  return *g_dialog;
}

DlgSlct* DlgSlct::loaded() { return g_dialog.data(); }

DlgSlct::DlgSlct() : FormDialog(zorvak60_if_loaded()) {
  setObjectName(dialog_name::DlgSlct);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(pixels_from_twips(3435), pixels_from_twips(1530));
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);
  setAutoFillBackground(true);

  lblDisp = named(new QLabel(this), "lblDisp");
  lblDisp->setGeometry(twips_rect(90, 135, 1950, 240));
  QPalette red = lblDisp->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  lblDisp->setPalette(red);
  optView[0] = named(new QRadioButton(this), "optView", 0);
  optView[0]->setGeometry(twips_rect(360, 585, 1410, 240));
  optView[1] = named(new QRadioButton(this), "optView", 1);
  optView[1]->setGeometry(twips_rect(360, 1035, 1410, 240));
  // One option is checked from the start and the two exclude each other, so cmdOK_Click can take
  // "first not checked" as the second.
  optView[0]->setChecked(true);
  cmdOK = named(new QPushButton("OK", this), "cmdOK");
  cmdOK->setGeometry(twips_rect(2205, 90, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = named(new QPushButton("Cancel", this), "cmdCancel");
  cmdCancel->setGeometry(twips_rect(2205, 540, 1095, 375));
  connect(cmdOK, &QPushButton::clicked, this, &DlgSlct::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &DlgSlct::cmdCancel_Click);
}

void DlgSlct::Form_Load() { setWindowTitle("View Select"); }

void DlgSlct::paintEvent(QPaintEvent* event) {
  Form_Paint();
  QDialog::paintEvent(event);
}

// Runs at each paint and again on OK, so a Tag changed while the dialog is open is picked up. An
// unknown kind leaves the captions as they were.
void DlgSlct::Form_Paint() {
  // A Tag that cannot be parsed leaves View_Node at its former value.
  skip_failing_step([this] { View_Node = parse_strict_int16(tag_of(*lblDisp)); });
  const std::string kind = tag_of(*this);
  const char* first = nullptr;
  const char* second = nullptr;
  std::string caption;
  if (kind == "Inlet" || kind == "mainfan") {
    caption = "Nodal No." + signed_text(View_Node);
    first = "&Node";
    second = kind == "Inlet" ? "&Intake" : "&Main Fan";
  } else if (kind == "airway") {
    // The slot must be read before the next step, which uses it with View_Node to find the
    // airway's other end.
    skip_failing_step([this] { View_Slot = parse_strict_int16(tag_of(*cmdOK)); });
    skip_failing_step([this] { View_Other_Node = the_network().Junc_Node(View_Node, View_Slot); });
    caption = "Airway" + signed_text(View_Node) + "->" + signed_text(View_Other_Node);
    first = "&Airway";
    second = "Assist &Fan";
  } else {
    return;
  }
  lblDisp->setText(QString::fromStdString(caption));
  optView[0]->setText(first);
  optView[1]->setText(second);
}

void DlgSlct::cmdOK_Click() {
  const std::string kind = tag_of(*this);
  if (kind == "Inlet" || kind == "mainfan" || kind == "airway") {
    // The captions read the Tags; a dialog never painted has not.
    Form_Paint();
    const ViewChoice choice = View_Choice(the_network(), kind, optView[0]->isChecked() ? 0 : 1, View_Node, View_Slot);
    skip_failing_step([&] {
      if (choice.airway_viewer) {
        // Copies are passed, so View_Node and View_Slot keep their values whatever the viewer does
        // with its arguments.
        std::int16_t node = View_Node, slot = View_Slot;
        Show_Airway_Viewer(node, slot);
      } else {
        Show_View_File(choice.names);
      }
    });
  }
  // Reached once the picture viewer has been closed, since Show_View_File waits for that; an
  // unknown kind comes straight here and opens nothing.
  accept();
}

void DlgSlct::cmdCancel_Click() { reject(); }

void DlgSlct::Form_Unload() {
  // The shared pointer is given up before the delayed deletion, so that instance() cannot return a
  // dialog about to go.
  if (g_dialog == this) g_dialog = nullptr;
  deleteLater();
}

}  // namespace zorvak
