/*
 * Lets the user edit the picture colours in a working copy, colours_, indexed by item number with
 * entry 0 unused. Form_Load fills the copy from the network and notes in kind_ which window the
 * dialog serves. The list selects an item, and its sample is redrawn by Show_Selected after each
 * change, whether by Setting, Default or Mono. The network is written only in cmdOK_Click, which
 * then has the picture of that window made again.
 */
#include "graphic/dlg_color.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "graphic/graph_redraw.h"
#include "messages/calc_file_messages.h"
#include "model/network/network.h"
#include "platform/qt/colour.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/shell_registry.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

QPointer<DlgColor> g_dialog;

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

// Red goes in the lowest byte and blue in the third: red 255, green 128, blue 0 gives 255 + 32768
// = 33023.
std::int32_t colour_value(const QColor& colour) { return colour.red() + 256 * colour.green() + 65536 * colour.blue(); }

}  // namespace

DlgColor& DlgColor::instance() {
  if (g_dialog.isNull()) {
    // Stored before Form_Load, so loaded() finds the dialog even while it loads.
    g_dialog = new DlgColor;
    g_dialog->Form_Load();
  }
  return *g_dialog;
}

DlgColor* DlgColor::loaded() { return g_dialog.data(); }

DlgColor::DlgColor() : FormDialog(zorvak60_if_loaded()) {
  setObjectName(dialog_name::DlgColor);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* list_label = new QLabel("&Setting List", this);
  cboColor = new QComboBox(this);
  cboColor->setObjectName("cboColor");
  cboColor->setMinimumWidth(190);
  list_label->setBuddy(cboColor);

  fraSp = new QGroupBox("&Actual Color", this);
  fraSp->setObjectName("fraSp");
  lblColor = new QLabel(fraSp);
  lblColor->setObjectName("lblColor");
  lblColor->setFixedSize(60, 30);
  lblColor->setFrameShape(QFrame::Box);
  lblColor->setAutoFillBackground(true);
  // QLabel has no double-click signal, so the dialog watches the label's events itself.
  lblColor->installEventFilter(this);
  cmdColor = button(fraSp, "cmdColor", "Setting...");
  auto* sample = new QHBoxLayout(fraSp);
  sample->addWidget(lblColor);
  sample->addWidget(cmdColor);

  cmdDefault = button(this, "cmdDefault", "&Default");
  cmdMono = button(this, "cmdMono", "&Mono");
  cmdOK = button(this, "cmdOK", "OK");
  // The one default button: Enter presses OK, since button() turns auto-default off for all of
  // them.
  cmdOK->setDefault(true);
  cmdCancel = button(this, "cmdCancel", "Cancel");

  auto* left = new QVBoxLayout;
  left->addWidget(list_label);
  left->addWidget(cboColor);
  left->addWidget(fraSp);
  left->addStretch();
  auto* right = new QVBoxLayout;
  for (QPushButton* b : {cmdOK, cmdCancel, cmdDefault, cmdMono}) right->addWidget(b);
  right->addStretch();
  auto* whole = new QHBoxLayout(this);
  // A dialog of fixed size, as its controls need.
  whole->setSizeConstraint(QLayout::SetFixedSize);
  whole->addLayout(left);
  whole->addLayout(right);

  connect(cboColor, &QComboBox::currentIndexChanged, this, &DlgColor::cboColor_Click);
  connect(cmdColor, &QPushButton::clicked, this, &DlgColor::cmdColor_Click);
  connect(cmdDefault, &QPushButton::clicked, this, &DlgColor::cmdDefault_Click);
  connect(cmdMono, &QPushButton::clicked, this, &DlgColor::cmdMono_Click);
  connect(cmdOK, &QPushButton::clicked, this, &DlgColor::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &DlgColor::cmdCancel_Click);
}

void DlgColor::Form_Load() {
  try {
    setWindowTitle("Graphic Color Setting");
    const Network& net = the_network();
    // Read once, so OK stores to the window the dialog was loaded for even if another has become
    // active since.
    kind_ = zorvak60().Tag("mnuWindowCom");
    const bool cad = kind_ == "cad";
    const int items = cad ? kPictureColourItems : kColourItems;
    for (int k = 1; k <= kPictureColourItems; ++k) colours_[k] = cad ? net.CAD_Color(k) : net.Graph_Color(k);
    // Loaded for the CAD window as well, though its list stops at item 10 and OK then leaves these
    // three unstored.
    colours_[11] = net.GL_View.MaterialColor;
    colours_[12] = net.GL_Graphic.GridColor;
    colours_[13] = net.GL_View.BackColor;
    // Clearing and filling the list changes its current index, which would run cboColor_Click on a
    // half-filled list. The signals stay blocked to the end of this block, hence the direct call
    // of Show_Selected.
    QSignalBlocker quiet(cboColor);
    cboColor->clear();
    for (int k = 1; k <= items; ++k) {
      const ColourItem& item = kColourItemCaptions[static_cast<std::size_t>(k)];
      cboColor->addItem(to_qstring(std::string(cad ? item.cad_caption : item.graphic_caption)));
    }
    cboColor->setCurrentIndex(0);
    Show_Selected();
  } catch (const std::exception&) {
    Msg_Error_On("Color Setting command");
  }
}

void DlgColor::Show_Selected() {
  const int k = cboColor->currentIndex() + 1;
  // Without a selection the index is -1 and k is 0, which is no item.
  if (k < 1) return;
  QPalette palette = lblColor->palette();
  // The label fills its background from the Window colour of its palette, as setAutoFillBackground
  // was turned on.
  palette.setColor(QPalette::Window, qcolor_of(colours_.at(static_cast<std::size_t>(k))));
  lblColor->setPalette(palette);
  lblColor->repaint();
}

void DlgColor::cboColor_Click() {
  skip_failing_step([this] { Show_Selected(); });
}

void DlgColor::cmdColor_Click() {
  try {
    // Not preset with the item's colour; a cancel gives an invalid colour.
    const QColor chosen = QColorDialog::getColor(Qt::white, this);
    if (!chosen.isValid()) return;
    const int k = cboColor->currentIndex() + 1;
    colours_.at(static_cast<std::size_t>(k)) = colour_value(chosen);
    Show_Selected();
  } catch (const std::exception&) {
    Msg_Error_On("Setting Command");
  }
}

void DlgColor::lblColor_DblClick() { cmdColor_Click(); }

bool DlgColor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblColor && event->type() == QEvent::MouseButtonDblClick) {
    lblColor_DblClick();
    // True ends the handling here, so the label itself does not get the double click.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void DlgColor::cmdDefault_Click() {
  skip_failing_step([this] {
    // Replaces all thirteen working colours, not just the selected one; Cancel still drops them,
    // as nothing is stored before OK.
    for (int k = 1; k <= kColourItems; ++k) colours_[static_cast<std::size_t>(k)] = Default_Colour(k);
    Show_Selected();
  });
}

void DlgColor::cmdMono_Click() {
  skip_failing_step([this] {
    for (int k = 1; k <= kColourItems; ++k) colours_[static_cast<std::size_t>(k)] = Mono_Colour(k);
    Show_Selected();
  });
}

void DlgColor::cmdOK_Click() {
  Network& net = the_network();
  if (kind_ == "cad") {
    // The colours are stored before the two commands run, so both find the new ones.
    for (int k = 1; k <= kPictureColourItems; ++k) net.CAD_Color(k) = colours_[static_cast<std::size_t>(k)];
    skip_failing_step([] { shell_registry().run(command_name::Make_CAD_Lists); });
    skip_failing_step([] { shell_registry().run(command_name::Show_CAD); });
  } else if (kind_ == "graphic") {
    for (int k = 1; k <= kPictureColourItems; ++k) net.Graph_Color(k) = colours_[static_cast<std::size_t>(k)];
    // The 3D colours are kept whichever view is shown, so those edited from
    // a 2D view are there at the next 3D start.
    net.GL_View.MaterialColor = colours_[11];
    // The grid colour has no separate copy to update below, unlike the material and back colours.
    net.GL_Graphic.GridColor = colours_[12];
    net.GL_View.BackColor = colours_[13];
    // The scene compiles its airways in the network's copies, which the view
    // otherwise brings up to date only when it paints, after the compile.
    net.GL_Material_Color = colours_[11];
    net.GL_Back_Color = colours_[13];
    // The airway colour is compiled into the scene: a repaint alone would
    // keep the old one.
    skip_failing_step(Remake_Graphic_Picture);
  }
  // Closes the dialog whatever kind_ holds; for a kind other than the two above nothing has been
  // stored.
  accept();
}

void DlgColor::cmdCancel_Click() { reject(); }

void DlgColor::Form_Unload() {
  // Cleared at once, because deleteLater acts only later; an opening in between builds a new
  // dialog and reads the stored colours afresh.
  if (g_dialog == this) g_dialog = nullptr;
  deleteLater();
}

}  // namespace zorvak
