/*
 * Reads two elevations, checks them against the network's range and turns them into the band
 * Level_Low to Level_High, which In_Level_Band consults when the 2D lists are rebuilt. The boxes
 * start from Elev_Max and Elev_Min, not from the band in force. cmdOK_Click works in passes,
 * numeric test, range test, ordering, and assigns the band only after both boxes have passed. The
 * picture is remade last, since it depends on the new band.
 */
#include "graphic/dlg_level.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "graphic/graph_frame.h"
#include "graphic/graph_redraw.h"
#include "messages/data_messages.h"
#include "model/conversions/number_parse.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

QPointer<DlgLevel> g_dialog;

constexpr const char* kTable = "Elevation Band Input";

// The whole metres of a numeric text (halves to the even number); none when
// they do not fit 16 bits.
std::optional<std::int16_t> elevation_of(const std::string& text) {
  // Turns the parser's exception into an empty result, so the caller can treat an oversized number
  // like any other value out of range.
  try {
    return parse_strict_int16(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Takes 32 bits so that a sum just past the 16-bit range arrives intact: 32767 + 1 comes back as
// 32767 instead of wrapping to a negative elevation.
std::int16_t saturated(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

DlgLevel& DlgLevel::instance() {
  if (g_dialog.isNull()) {
    g_dialog = new DlgLevel;
    g_dialog->Form_Load();
  }
  return *g_dialog;
}

DlgLevel* DlgLevel::loaded() { return g_dialog.data(); }

DlgLevel::DlgLevel() : FormDialog(zorvak60_if_loaded()) {
  setObjectName(dialog_name::DlgLevel);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* boxes = new QGridLayout;
  const char* titles[] = {"1 . & Level high", "2 .  &Level   low"};
  for (int i = 0; i < 2; ++i) {
    QLineEdit* box = new QLineEdit(this);
    box->setObjectName("txtLevel");
    box->setProperty("index", i);
    box->setStyleSheet("QLineEdit { color: red; background: white; }");
    box->setFixedWidth(90);
    box->setAlignment(Qt::AlignRight);
    txtLevel[static_cast<std::size_t>(i)] = box;
    auto* title = new QLabel(QString::fromLatin1(titles[i]), this);
    title->setBuddy(box);
    auto* unit = new QLabel("m", this);
    // Titles take the even places and units the odd ones: box 1 fills places 2 and 3.
    lblTitle[static_cast<std::size_t>(2 * i)] = title;
    lblTitle[static_cast<std::size_t>(2 * i + 1)] = unit;
    boxes->addWidget(title, i, 0);
    boxes->addWidget(box, i, 1);
    boxes->addWidget(unit, i, 2);
  }
  for (QLabel* label : lblTitle) label->setObjectName("lblTitle");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addStretch();
  auto* whole = new QHBoxLayout(this);
  // A dialog of fixed size, as its controls need.
  whole->setSizeConstraint(QLayout::SetFixedSize);
  whole->addLayout(boxes);
  whole->addSpacing(12);
  whole->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &DlgLevel::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &DlgLevel::cmdCancel_Click);
}

// The band itself changes only on OK: a dialog left by Cancel leaves the
// picture as it was.
void DlgLevel::Form_Load() {
  setWindowTitle("Level Band");
  const Network& net = the_network();
  // The network's limits are shown as whole numbers, and unedited they pass the range test, which
  // includes both ends.
  txtLevel[0]->setText(to_qstring(std::to_string(net.Elev_Max)));
  txtLevel[1]->setText(to_qstring(std::to_string(net.Elev_Min)));
}

void DlgLevel::cmdOK_Click() {
  const Network& net = the_network();
  const std::array<std::string, 2> texts = {from_qstring(txtLevel[0]->text()), from_qstring(txtLevel[1]->text())};
  // Both numeric tests before either range test.
  for (std::size_t i = 0; i < 2; ++i) {
    // With 9999 in the high box and letters in the low one, the message is therefore about the
    // letters, whatever the range.
    if (!is_numeric(texts[i])) {
      Msg_Numeric_Data();
      txtLevel[i]->setFocus();
      return;
    }
  }
  const char* items[] = {"'High Elevation' Box", "'Low Elevation' Box"};
  std::array<std::int16_t, 2> level{};
  for (std::size_t i = 0; i < 2; ++i) {
    // A number beyond 16 bits lies outside every frame, and is refused so.
    const std::optional<std::int16_t> value = elevation_of(texts[i]);
    // The empty result is tested first, as reading it would be undefined. With a range of -200 to
    // 350, 350 is accepted and 351 refused.
    if (!value || *value > net.Elev_Max || *value < net.Elev_Min) {
      Msg_Value_Range_Int(net.Elev_Min, net.Elev_Max, items[i], kTable);
      txtLevel[i]->setFocus();
      txtLevel[i]->setSelection(0, 2);
      return;
    }
    level[i] = *value;
  }
  const std::int16_t H = level[0], L = level[1];
  // The boxes may be filled in either order: 100 as high and 300 as low still give Level_High 300
  // and Level_Low 100.
  if (H > L) {
    Level_High = H;
    Level_Low = L;
  } else if (H == L) {
    // Equal entries are widened by a metre each way, so 250 twice gives a band from 249 to 251.
    Level_High = saturated(H + 1);
    Level_Low = saturated(L - 1);
  } else {
    Level_High = L;
    Level_Low = H;
  }
  accept();
  // The band is already stored and the dialog accepted, so a failing redraw undoes neither.
  skip_failing_step(Remake_Graphic_Picture);
}

void DlgLevel::cmdCancel_Click() { reject(); }

void DlgLevel::Form_Unload() {
  // The object lives on until the event loop deletes it; clearing the pointer now makes the next
  // opening load anew.
  if (g_dialog == this) g_dialog = nullptr;
  deleteLater();
}

}  // namespace zorvak
