/*
 * Edits four settings of the_network() through controls that hold the pending values. The
 * constructor only builds and connects the controls; instance() then calls Form_Load, which copies
 * the settings into them. Com_Default_Click changes the lists alone, and Com_OK_Click is the one
 * place here that writes to the network. threshold_entry turns a threshold into a list entry on
 * the way in; on the way out the entry's text is parsed back into a number.
 */
#include "database/dlg_data_option.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "database/cad_mark_picture.h"
#include "database/mdi_data.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/network/lookup_tables.h"
#include "model/network/network.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

QPointer<DlgData_Option> g_option;

// Entries run from 7 steps down to 1; threshold_entry and the filling loop in Form_Load both
// depend on this count and direction.
constexpr int kEntries = 7;
// One step per list, in the order of ResRange and of Res_Range 0 to 3. List 3 thus runs from 350
// down to 50.
constexpr std::array<float, 4> kStep = {10000.0f, 5000.0f, 2000.0f, 50.0f};

// The buttons of a group share one object name and are told apart by their Index property. The
// array must be filled before the call.
template <std::size_t N>
void name_array(std::array<QRadioButton*, N>& buttons, const char* name) {
  for (std::size_t i = 0; i < N; ++i) {
    buttons[i]->setObjectName(name);
    buttons[i]->setProperty("Index", static_cast<int>(i));
  }
}

// Unchecks every button of a frame: option buttons that exclude each other
// otherwise keep one checked.
template <std::size_t N>
void clear_buttons(std::array<QRadioButton*, N>& buttons) {
  for (QRadioButton* button : buttons) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

// Label and buttons arrive without a parent; adding them to the frame's layout makes the frame
// their parent. Option buttons exclude each other among siblings, so one frame per group keeps a
// click in one group from unchecking another.
QGroupBox* button_frame(QWidget* parent, const char* name, const char* caption, QLabel* label,
                        std::initializer_list<QRadioButton*> buttons) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  auto* layout = new QVBoxLayout(frame);
  if (label != nullptr) layout->addWidget(label);
  for (QRadioButton* button : buttons) layout->addWidget(button);
  layout->addStretch();
  return frame;
}

}  // namespace

// The rounded multiple n is held to 1 to 7 and the entry is 7 - n. With k = 0, 25000 gives 2.5,
// rounded to 2, so entry 5, which shows 20000; 90000 gives 9, held to 7, so entry 0. A k outside 0
// to 3 makes at() throw.
int threshold_entry(int k, float threshold) {
  double n = std::nearbyint(static_cast<double>(threshold) / kStep.at(static_cast<std::size_t>(k)));
  // Both limits apply before the cast to int below, which is undefined for NaN or a value beyond
  // the range of int.
  if (!(n >= 1.0)) n = 1.0;  // NaN too
  if (n > kEntries) n = kEntries;
  return kEntries - static_cast<int>(n);
}

DlgData_Option& DlgData_Option::instance() {
  // A call while the dialog is loaded returns it without reading the settings again, so pending
  // choices survive.
  if (g_option.isNull()) {
    g_option = new DlgData_Option;
    g_option->Form_Load();
  }
  return *g_option;
}

DlgData_Option* DlgData_Option::loaded() { return g_option.data(); }

DlgData_Option::DlgData_Option() : FormDialog(nullptr) {
  setObjectName("DlgData_Option");
  setWindowTitle("Data Range Option");
  // A fixed dialog: a title and a close box, nothing to minimise or resize.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);

  Move_sel = {new QRadioButton("Down"), new QRadioButton("Right")};
  name_array(Move_sel, "Move_sel");
  fraMove = button_frame(this, "fraMove", "Move Selection after Enter", nullptr, {Move_sel[0], Move_sel[1]});

  lblCalc = new QLabel("Calculation Airways for Length, Perimeter, Resistance, Friction Factor");
  lblCalc->setWordWrap(true);
  Op_CalRange = {new QRadioButton("One Airway"), new QRadioButton("All Airways")};
  name_array(Op_CalRange, "Op_CalRange");
  fraCalc = button_frame(this, "fraCalc", "Calculation Option", lblCalc, {Op_CalRange[0], Op_CalRange[1]});

  lblGrid = new QLabel("Selection of Airways Grid Cells");
  Op_GridSel = {new QRadioButton("Individual Cells"), new QRadioButton("Selection by Row"),
                new QRadioButton("Selection by Column")};
  name_array(Op_GridSel, "Op_GridSel");
  fraGrid = button_frame(this, "fraGrid", "Grid Selection", lblGrid, {Op_GridSel[0], Op_GridSel[1], Op_GridSel[2]});

  fraRange = new QGroupBox("Resistance Range [Murgue] VS. CAD Mark", this);
  fraRange->setObjectName("fraRange");
  auto* range = new QGridLayout(fraRange);
  const char* const kKinds[5] = {"Stopping", "Double Doors", "Single Door", "Regulator", "Ordinary Airway"};
  for (int i = 0; i < 5; ++i) {
    lblKind[static_cast<std::size_t>(i)] = new QLabel(kKinds[i], fraRange);
    range->addWidget(lblKind[static_cast<std::size_t>(i)], 2 * i, 0);
    // The ordinary airway has a label but no threshold list. Labels take grid rows 0, 2, 4, 6 and
    // 8 and lists the rows between, hence the nine rows the picture spans.
    if (i == 4) break;
    auto* list = new QComboBox(fraRange);
    list->setObjectName("ResRange");
    list->setProperty("Index", i);
    list->setMinimumWidth(110);
    ResRange[static_cast<std::size_t>(i)] = list;
    range->addWidget(list, 2 * i + 1, 0);
  }
  Picture1 = new CadMarkPicture(fraRange);
  Picture1->setFixedWidth(110);
  range->addWidget(Picture1, 0, 1, 9, 1);

  Com_OK = new QPushButton("OK", this);
  Com_OK->setObjectName("Com_OK");
  Com_OK->setDefault(true);
  Com_Cancel = new QPushButton("Cancel", this);
  Com_Cancel->setObjectName("Com_Cancel");
  Com_Default = new QPushButton("Default", this);
  Com_Default->setObjectName("Com_Default");
  // Keeps this button from becoming the default when it has the focus.
  Com_Default->setAutoDefault(false);

  auto* options = new QVBoxLayout;
  options->addWidget(fraMove);
  options->addWidget(fraCalc);
  options->addWidget(fraGrid);
  auto* frames = new QHBoxLayout;
  frames->addWidget(fraRange);
  frames->addLayout(options);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {Com_OK, Com_Cancel, Com_Default}) buttons->addWidget(button);
  auto* whole = new QVBoxLayout(this);
  whole->addLayout(frames);
  whole->addLayout(buttons);
  lblCalc->setMaximumWidth(260);
  // Comes after the layouts and the width limit of the wrapped label, since the size hint is
  // worked out from them.
  setFixedSize(sizeHint());

  connect(Com_OK, &QPushButton::clicked, this, &DlgData_Option::Com_OK_Click);
  connect(Com_Cancel, &QPushButton::clicked, this, &DlgData_Option::Com_Cancel_Click);
  connect(Com_Default, &QPushButton::clicked, this, &DlgData_Option::Com_Default_Click);
}

void DlgData_Option::Form_Load() {
  const Network& net = the_network();
  clear_buttons(Op_CalRange);
  Op_CalRange[net.Opt_Calc_Range == -1 ? 1 : 0]->setChecked(true);
  clear_buttons(Op_GridSel);
  Op_GridSel[net.Opt_Grid_Sel == 0 ? 0 : net.Opt_Grid_Sel == 1 ? 1 : 2]->setChecked(true);
  clear_buttons(Move_sel);
  if (net.Opt_Move_Sel == 0 || net.Opt_Move_Sel == 1)
    Move_sel[static_cast<std::size_t>(net.Opt_Move_Sel)]->setChecked(true);
  for (std::size_t k = 0; k < ResRange.size(); ++k) {
    // Emptied first, so that loading again does not double the entries. List 0 then receives
    // 70000, 60000 and so on down to 10000.
    ResRange[k]->clear();
    for (int i = 0; i < kEntries; ++i)
      ResRange[k]->addItem(QString::fromStdString(format_number(static_cast<float>(kEntries - i) * kStep[k], "#0")));
  }
  for (std::size_t k = 0; k < ResRange.size(); ++k)
    ResRange[k]->setCurrentIndex(threshold_entry(static_cast<int>(k), net.Res_Range(static_cast<Index>(k))));
}

void DlgData_Option::Com_OK_Click() {
  Network& net = the_network();
  net.Opt_Grid_Sel = Op_GridSel[0]->isChecked() ? 0 : Op_GridSel[1]->isChecked() ? 1 : 2;
  // Without a data window the mode is only stored.
  if (MDIData* window = MDIData::instance()) window->grdRoot->Set_SelectionMode(net.Opt_Grid_Sel);
  if (Op_CalRange[0]->isChecked())
    net.Opt_Calc_Range = 0;
  else if (Op_CalRange[1]->isChecked())
    net.Opt_Calc_Range = -1;
  net.Opt_Move_Sel = Move_sel[0]->isChecked() ? 0 : 1;
  for (std::size_t k = 0; k < ResRange.size(); ++k) {
    // Every list has a selection from the opening on; one without keeps its threshold.
    if (ResRange[k]->currentIndex() < 0) continue;
    // The entry's text is stored, not the value read at opening: a threshold of 12000 in list 0 is
    // shown as 10000 and becomes 10000 on OK, even if the list was not touched.
    net.Res_Range(static_cast<Index>(k)) = parse_strict_float(ResRange[k]->currentText().toStdString());
  }
  accept();
}

void DlgData_Option::Com_Cancel_Click() { reject(); }

void DlgData_Option::Com_Default_Click() {
  for (std::size_t k = 0; k < ResRange.size(); ++k)
    ResRange[k]->setCurrentIndex(threshold_entry(static_cast<int>(k), lookup::res_range_defaults[k]));
}

void DlgData_Option::Form_Unload() {
  // Cleared at once because deleteLater postpones the deletion to the event loop; an instance()
  // call in between must build a new dialog.
  if (g_option == this) g_option = nullptr;
  deleteLater();
}

}  // namespace zorvak
