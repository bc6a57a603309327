/*
 * Lets the user set the two ends of the temperature colour scale and switch the colouring on.
 * Texts from the boxes pass through Set_Index_Legend, which parses them, has Correct_Index_Limits
 * repair them and writes the result back to legend and boxes. The flag checked_ links edits to OK:
 * a changed box clears it, a passed check sets it, and OK repeats the check when it is clear. OK
 * then reads the corrected boxes into the network and compiles the 3D scene again.
 */
#include "graphic/dlg_index.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "graphic/c_opengl.h"
#include "graphic/gl_objects.h"
#include "graphic/gl_scene.h"
#include "graphic/graph_redraw.h"
#include "messages/data_messages.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "platform/core/services.h"
#include "platform/qt/colour.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/menu_state.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

QPointer<DlgIndex> g_dialog;

constexpr int kBand = 16;  // pixels of one colour of the bar
// Octal 260 is the degree sign in Latin-1, a single byte where UTF-8 would need two.
const std::string kDegreeC = "\260C";

// One decimal place is shown, so a limit of 25 appears as 25.0; the legend steps need it even
// though the stored limits are whole.
std::string limit_text(float value) { return format_number(value, "##0.0"); }

}  // namespace

IndexLimits Correct_Index_Limits(float Max, float Min) {
  if (Max > 100.0f) Max = 100.0f;
  // Limits entered the wrong way round are not swapped: Max 10 with Min 30 gives 31 and 30.
  if (Max < Min) Max = Min + 1.0f;
  if (Min < -50.0f) Min = -50.0f;
  // Reached when raising Min to -50 has passed a lower Max: Max -60 with Min -70 ends as -60 and
  // -61.
  if (Min > Max) Min = Max - 1.0f;
  // Stored as whole degrees: limits that round to one number would leave the
  // index without steps.
  Max = std::nearbyint(Max);
  // Rounding can make the limits meet: 20.4 and 20.1 both become 20, and the last test below then
  // lifts Max to 21.
  Min = std::nearbyint(Min);
  // A Max raised above a Min beyond the top comes back under it.
  if (Max > 100.0f) Max = 100.0f;
  // Example for the top end: 150 and 120 first become 100, then 121 for Max. Capped to 100 again,
  // Max is below 121, and since 121 exceeds 100 it is Min that moves, to 99.
  if (Max < Min + 1.0f) {
    if (Min + 1.0f <= 100.0f)
      Max = Min + 1.0f;
    else
      Min = Max - 1.0f;
  }
  return {Max, Min};
}

DlgIndex& DlgIndex::instance() {
  if (g_dialog.isNull()) {
    g_dialog = new DlgIndex;
    g_dialog->Form_Load();
  }
  return *g_dialog;
}

DlgIndex* DlgIndex::loaded() { return g_dialog.data(); }

DlgIndex::DlgIndex() : FormDialog(zorvak60_if_loaded()) {
  setObjectName(dialog_name::DlgIndex);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  fraSp = new QGroupBox("Index &Range", this);
  fraSp->setObjectName("fraSp");
  auto* range = new QGridLayout(fraSp);
  const char* titles[] = {"&Max temp.", "M&in temp."};
  for (int i = 0; i < 2; ++i) {
    auto* box = new QLineEdit(fraSp);
    box->setObjectName("txtData");
    box->setProperty("index", i);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(70);
    txtData[static_cast<std::size_t>(i)] = box;
    auto* title = new QLabel(QString::fromLatin1(titles[i]), fraSp);
    title->setObjectName("lblTitle");
    title->setBuddy(box);
    lblTitle[static_cast<std::size_t>(i)] = title;
    range->addWidget(title, i, 0);
    range->addWidget(box, i, 1);
    // Text set by the program fires this signal too, as do the writes in Form_Load and
    // Show_Limits.
    connect(box, &QLineEdit::textChanged, this, &DlgIndex::txtData_Change);
  }
  cmdIndex = new QPushButton("&Setting", fraSp);
  cmdIndex->setObjectName("cmdIndex");
  // Without this, the button would take over Enter from OK whenever it has the focus.
  cmdIndex->setAutoDefault(false);
  range->addWidget(cmdIndex, 2, 0, 1, 2);

  chkIndex = new QCheckBox("&Display temperature", this);
  chkIndex->setObjectName("chkIndex");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setAutoDefault(false);

  // The bar runs from white (at or above the highest temperature) at the top
  // down to black (below the lowest); each legend value sits at the border
  // between two colours.
  auto* bar = new QWidget(this);
  bar->setObjectName("picIndex");
  const int top = 24, left = 10, width = 36;
  // The height is 24 above, 17 bands of 16 pixels and 24 below, 320 in all; the two strips hold
  // the "Max temp." and "Min temp." labels.
  bar->setFixedSize(150, top + 17 * kBand + 24);
  lblDisp[1] = new QLabel("Max temp.", bar);
  lblDisp[1]->move(left, 4);
  lblDisp[0] = new QLabel("Min temp.", bar);
  lblDisp[0]->move(left, top + 17 * kBand + 4);
  for (QLabel* label : lblDisp) label->setObjectName("lblDisp");
  for (int i = 0; i <= 16; ++i) {
    auto* colour = new QLabel(bar);
    colour->setObjectName("lblColor");
    colour->setAutoFillBackground(true);
    // Colour 16 lands at the top (y = 24) and colour 0 at the bottom (y = 24 + 256 = 280).
    colour->setGeometry(left, top + (16 - i) * kBand, width, kBand);
    lblColor[static_cast<std::size_t>(i)] = colour;
  }
  for (int i = 0; i <= 15; ++i) {
    auto* legend = new QLabel(bar);
    legend->setObjectName("lblChr");
    // Seventeen bands have sixteen inner borders. Legend 0 starts at 24 + 16 - 8 = 32 and is 16
    // high, so its middle is at 40, where colour 16 ends and colour 15 begins.
    legend->setGeometry(left + width + 8, top + (i + 1) * kBand - 8, 90, kBand);
    lblChr[static_cast<std::size_t>(i)] = legend;
  }

  auto* controls = new QVBoxLayout;
  controls->addWidget(fraSp);
  controls->addWidget(chkIndex);
  controls->addStretch();
  controls->addWidget(cmdOK);
  controls->addWidget(cmdCancel);
  auto* whole = new QHBoxLayout(this);
  // A dialog of fixed size, as its controls need.
  whole->setSizeConstraint(QLayout::SetFixedSize);
  whole->addWidget(bar);
  whole->addLayout(controls);

  connect(cmdIndex, &QPushButton::clicked, this, &DlgIndex::cmdIndex_Click);
  connect(cmdOK, &QPushButton::clicked, this, &DlgIndex::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &DlgIndex::cmdCancel_Click);
}

void DlgIndex::Form_Load() {
  HourglassPointer hourglass;
  skip_failing_step([this] {
    setWindowTitle("Color Index Setting");
    for (std::size_t i = 0; i <= 16; ++i) {
      QPalette palette = lblColor[i]->palette();
      // The Window role shows because the constructor turned on autoFillBackground for these
      // labels.
      palette.setColor(QPalette::Window, qcolor_of(Temp_Colors[i]));
      lblColor[i]->setPalette(palette);
    }
    const Network& net = the_network();
    Show_Legend(net.Temp_Max, net.Temp_Min);
    Show_Limits(net.Temp_Max, net.Temp_Min);
  });
  // Has to follow Show_Limits, whose writes clear the flag. OK without an edit then takes the
  // limits as loaded.
  checked_ = true;
}

void DlgIndex::Show_Legend(float Max, float Min) {
  // Sixteen values enclose fifteen steps: 30 and 0 give a step of 2 and the legend 30, 28, down to
  // 0.
  const float step = (Max - Min) / 15.0f;
  for (std::size_t i = 0; i <= 15; ++i)
    lblChr[i]->setText(to_qstring(limit_text(Max - static_cast<float>(i) * step) + kDegreeC));
}

// Writing the boxes counts as an edit: the caller sets the flag afterwards.
void DlgIndex::Show_Limits(float Max, float Min) {
  txtData[0]->setText(to_qstring(limit_text(Max)));
  txtData[1]->setText(to_qstring(limit_text(Min)));
}

void DlgIndex::Set_Index_Legend(std::int16_t& Index_Error) {
  std::array<float, 2> value{};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string text = from_qstring(txtData[i]->text());
    // The first box that is not numeric ends the check; legend, boxes and checked_ stay as they
    // were.
    if (!is_numeric(text)) {
      Msg_Numeric_Data();
      txtData[i]->setFocus();
      Index_Error = 1;
      return;
    }
    // Clamped while still a double, because converting a double beyond the range of float is
    // undefined. The wide bounds leave the real limits to Correct_Index_Limits.
    value[i] = static_cast<float>(std::clamp(leading_number(text), -1.0e6, 1.0e6));
  }
  const IndexLimits limits = Correct_Index_Limits(value[0], value[1]);
  Show_Legend(limits.Max, limits.Min);
  Show_Limits(limits.Max, limits.Min);
  checked_ = true;
  Index_Error = 0;
}

void DlgIndex::cmdIndex_Click() {
  // The result is not needed here, as the message has already been shown and the box has the
  // focus.
  std::int16_t Index_Error = 0;
  Set_Index_Legend(Index_Error);
}

void DlgIndex::txtData_Change() { checked_ = false; }

void DlgIndex::cmdOK_Click() {
  HourglassPointer hourglass;
  if (!checked_) {
    std::int16_t Index_Error = 0;
    Set_Index_Legend(Index_Error);
    if (Index_Error == 1) return;
  }
  Network& net = the_network();
  skip_failing_step([&] {
    // Both texts are parsed before either limit is stored, so a failure leaves the old pair whole.
    // A typed 24.6 was rewritten as 25.0 by the check and is stored as 25.
    const std::int16_t Max = parse_strict_int16(from_qstring(txtData[0]->text()));
    const std::int16_t Min = parse_strict_int16(from_qstring(txtData[1]->text()));
    net.Temp_Max = Max;
    net.Temp_Min = Min;
  });
  // Has to precede Remake_GL_View, so that the new scene is compiled with the chosen colouring.
  // The call creates the view if there is none yet.
  GL_View().GType(chkIndex->isChecked() ? "display" : "none");
  // Kept apart from the scene step, so that a failing menu update does not prevent the scene from
  // being compiled.
  skip_failing_step([] {
    Set_Graph_Menus(false, true);
    Set_Edit_Menus(false, true, false, false, false);
    Set_Toolbar_Buttons(false, true, false, false, true, false, false, true);
  });
  skip_failing_step(Remake_GL_View);
  accept();
}

void DlgIndex::cmdCancel_Click() { reject(); }

void DlgIndex::Form_Unload() {
  // Clears the pointer only if it still names this dialog, so a successor is not forgotten.
  if (g_dialog == this) g_dialog = nullptr;
  deleteLater();
}

}  // namespace zorvak
