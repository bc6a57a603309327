// The main-fan panel on the "&Main Fans" page of the database window: the tab
// strip of the fans, the fields of the fan of the selected tab, the add and
// delete buttons and "Draw Graph".
//
// What is typed goes into the panel copy of the main-fan data (Edit_MFan_...);
// the data check carries it into the model set. Adding and deleting a fan
// change both sets, mark the main-fan data edited and the results invalid.
// The panel always shows the fan of the selected tab: Fan_Shown follows the
// fills, and a switch of tabs first stores the H-Q grid into the fan it
// leaves.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "database/data_pages.h"
#include "database/fan_diagram.h"
#include "database/field_text.h"
#include "database/mdi_data.h"
#include "messages/calc_file_messages.h"
#include "model/clear_data.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/conversions/number_text.h"
#include "model/derived_data.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"
#include "platform/qt/control_focus.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/dlg_about.h"
#include "shell/menu_state.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// A new fan's curve: five points of head 100 mmH2O every 2000 m3/min from 0.
constexpr std::int16_t kNewFanPoints = 5;
constexpr float kNewFanFlowStep = 2000.0f;
constexpr float kNewFanHead = 100.0f;
constexpr float kNewFanRevolution = 500.0f;
constexpr float kNewFanLimitFlow = 9000.0f;

std::string plain_point_text(float value) { return plain_text(value); }

void set_text_quietly(QLineEdit& box, const std::string& text) {
  const QSignalBlocker quiet(&box);
  box.setText(to_qstring(text));
}

// Model entry `from` of the main fans into entry `to` (the coefficients stay:
// every fit recomputes them).
void move_model_fan(Network& net, Index to, Index from) {
  net.MFan_Suction(to) = net.MFan_Suction(from);
  net.MFan_Discharge(to) = net.MFan_Discharge(from);
  net.MFan_Std_Rev(to) = net.MFan_Std_Rev(from);
  net.MFan_Drv_Rev(to) = net.MFan_Drv_Rev(from);
  net.MFan_Rev_Ratio(to) = net.MFan_Rev_Ratio(from);
  net.MFan_Limit_Flow(to) = net.MFan_Limit_Flow(from);
  net.MFan_Comm(to) = net.MFan_Comm(from);
  for (Index i = 1; i <= capacity::pictures; ++i) net.MFan_Picture(to, i) = net.MFan_Picture(from, i);
  net.MFan_NPoint(to) = net.MFan_NPoint(from);
  for (Index j = 1; j <= capacity::fan_points; ++j) {
    net.MFan_Q(to, j) = net.MFan_Q(from, j);
    net.MFan_H(to, j) = net.MFan_H(from, j);
  }
}

// Panel entry `from` into entry `to`, edits not yet checked included.
void move_panel_fan(Network& net, Index to, Index from) {
  net.Edit_MFan_Suction(to) = net.Edit_MFan_Suction(from);
  net.Edit_MFan_Discharge(to) = net.Edit_MFan_Discharge(from);
  net.Edit_MFan_Std_Rev(to) = net.Edit_MFan_Std_Rev(from);
  net.Edit_MFan_Drv_Rev(to) = net.Edit_MFan_Drv_Rev(from);
  net.Edit_MFan_Limit_Flow(to) = net.Edit_MFan_Limit_Flow(from);
  net.Edit_MFan_Comm(to) = net.Edit_MFan_Comm(from);
  net.Edit_MFan_Surface(to) = net.Edit_MFan_Surface(from);
  net.Edit_MFan_NPoint(to) = net.Edit_MFan_NPoint(from);
  for (Index j = 1; j <= capacity::fan_points; ++j) {
    net.Edit_MFan_Q_Text(to, j) = net.Edit_MFan_Q_Text(from, j);
    net.Edit_MFan_H_Text(to, j) = net.Edit_MFan_H_Text(from, j);
  }
}

// A new fan n in the model: a surface fan at node NNode - n + 1 (at least 1)
// with the standard curve.
void new_model_fan(Network& net, std::int16_t n) {
  const std::int16_t node = std::max<std::int16_t>(1, static_cast<std::int16_t>(net.NNode - n + 1));
  net.MFan_Suction(n) = node;
  net.MFan_Discharge(n) = node;
  net.MFan_Std_Rev(n) = kNewFanRevolution;
  net.MFan_Drv_Rev(n) = kNewFanRevolution;
  net.MFan_Rev_Ratio(n) = 1.0f;
  net.MFan_Limit_Flow(n) = kNewFanLimitFlow;
  net.MFan_Comm(n).clear();
  for (Index i = 1; i <= capacity::pictures; ++i) net.MFan_Picture(n, i).clear();
  net.MFan_NPoint(n) = kNewFanPoints;
  for (Index j = 1; j <= capacity::fan_points; ++j) {
    const bool used = j <= kNewFanPoints;
    net.MFan_Q(n, j) = used ? static_cast<float>(j - 1) * kNewFanFlowStep : 0.0f;
    net.MFan_H(n, j) = used ? kNewFanHead : 0.0f;
  }
}

// The text a panel field 1..5 shows in place of one it does not take: the
// fan's stored value, by the field's restore pattern.
std::string restored_text(const Network& net, std::int16_t fan, std::int16_t field) {
  switch (field) {
    case 1:
      return format_number(net.Edit_MFan_Suction(fan), "##0");
    case 2:
      return format_number(net.Edit_MFan_Discharge(fan), "##0");
    case 3:
      return format_number(net.Edit_MFan_Std_Rev(fan), "###0");
    case 4:
      return format_number(net.Edit_MFan_Drv_Rev(fan), "###0");
    case 5:
      return format_number(net.Edit_MFan_Limit_Flow(fan), "####0");
    default:
      return std::string();
  }
}

// The value a revolution or limit-flow field keeps of a numeric text, in the
// single precision of the panel's copy; Overflow beyond its range. A number
// other than 0 below its range is kept as the smallest single of its sign,
// not as 0, so that the data check refuses it as a value the data file would
// keep as 0 instead of storing 0.
float panel_single(const std::string& text) {
  const double typed = parse_strict_double(text);
  const float value = to_single(typed);
  if (value != 0.0f || typed == 0.0) return value;
  return std::copysign(std::numeric_limits<float>::denorm_min(), static_cast<float>(std::signbit(typed) ? -1 : 1));
}

// The edit flags of a change to the main fans: edited since the check, results stale.
void mark_fans_edited(Network& net) {
  net.Edit_Flag_MainFan = 1;
  net.Result_Exist = 0;
}

// The state of the Edit menu and the toolbar while a button or the tab strip
// of the page has the focus: only Print.
void focus_on_panel_button() {
  skip_failing_step([] { zorvak60().Set_Tag("mnuEditCom", "none"); });
  skip_failing_step([] { Set_Edit_Menus(true, false, false, false, false); });
  skip_failing_step([] { Set_Toolbar_Buttons(true, false, false, false, false, false, false, false); });
}

}  // namespace

std::int16_t MDIData::selected_fan() const { return static_cast<std::int16_t>(tabFan->currentIndex() + 1); }

void MDIData::Set_Fan_Fields_State(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{cmdMinus, txtData[1], txtData[2], txtData[3], txtData[4],
                                                          txtData[5], txtData[6], cboView[1], grdMFan})
    control->setEnabled(enabled);
}

void MDIData::connect_main_fan_panel() {
  // A tab strip has no event before its selection moves: the fan shown until
  // then is the one being left. A point typed for it and still in the grid's
  // text box goes into its cell first, so that it is stored with that fan;
  // when it is refused the tab goes back, with the box open over its point.
  connect(tabFan, &QTabBar::currentChanged, this, [this] {
    if (Fan_Shown >= 1 && Fan_Shown <= the_network().NMain_Fan_Edit) {
      if (!Commit_Grid_Editor(3)) {
        const QSignalBlocker quiet(tabFan);
        tabFan->setCurrentIndex(Fan_Shown - 1);
        return;
      }
      tabFan_BeforeClick(Fan_Shown);
    }
    tabFan_Click();
  });
  for (std::int16_t i = 1; i <= 6; ++i)
    connect(txtData[i], &QLineEdit::textChanged, this, [this, i] { txtData_Change(i); });
  connect(Surface_Fan, &QCheckBox::clicked, this, &MDIData::Surface_Fan_Click);
  connect(cmdPlus, &QPushButton::clicked, this, &MDIData::cmdPlus_Click);
  connect(cmdMinus, &QPushButton::clicked, this, &MDIData::cmdMinus_Click);
  connect(Com_Graph, &QPushButton::clicked, this, &MDIData::Com_Graph_Click);
  for (QWidget* w : std::initializer_list<QWidget*>{tabFan, cmdPlus, cmdMinus}) w->installEventFilter(this);
  for (std::int16_t i = 1; i <= 6; ++i) txtData[i]->installEventFilter(this);
}

bool MDIData::panel_focus_event(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
  // Opening a menu or switching windows moves the focus without the user
  // turning to another control; a field left for another control through
  // the menu bar loses it then.
  std::int16_t field = 0;
  for (std::int16_t i = 1; i <= 6; ++i)
    if (watched == txtData[i]) field = i;
  if (field == 0 && watched != tabFan && watched != cmdPlus && watched != cmdMinus) return false;
  const auto leave_field = [this, field] {
    if (field != 0) txtData_LostFocus(field);
  };
  if (!user_focus_change(*static_cast<QWidget*>(watched), *static_cast<QFocusEvent*>(event), leave_field)) return false;
  const bool in = event->type() == QEvent::FocusIn;
  if (watched == tabFan) {
    if (in) tabFan_GotFocus();
    return true;
  }
  if (watched == cmdPlus || watched == cmdMinus) {
    if (in) watched == cmdPlus ? cmdPlus_GotFocus() : cmdMinus_GotFocus();
    return true;
  }
  in ? txtData_GotFocus(field) : txtData_LostFocus(field);
  return true;
}

// ---- The tab strip ------------------------------------------------------------------

void MDIData::tabFan_BeforeClick(std::int16_t Leaving) { Store_Fan_HQ(Leaving); }

void MDIData::tabFan_Click() {
  const std::int16_t fan = selected_fan();
  if (fan < 1) return;
  skip_failing_step([fan] { Show_Main_Fan(fan); });
}

void MDIData::tabFan_GotFocus() {
  cmdPlus_GotFocus();
  skip_failing_step([] { zorvak60().item("mnuDataComGraph")->setEnabled(true); });
}

void MDIData::cmdPlus_GotFocus() {
  focus_on_panel_button();
  Set_tabData_Tag("none");
}

void MDIData::cmdMinus_GotFocus() { cmdPlus_GotFocus(); }

// ---- The fields ---------------------------------------------------------------------

void MDIData::txtData_GotFocus(std::int16_t Index) {
  skip_failing_step([] { zorvak60().item("mnuDataComAssc")->setEnabled(true); });
  skip_failing_step([Index] { zorvak60().Set_Tag("mnuEditCom", "datatext" + std::to_string(Index)); });
  Set_tabData_Tag("mainfan");
  const bool paste = Clipboard_Has_Text();
  skip_failing_step([paste] { Set_Edit_Menus(true, true, false, paste, false); });
  skip_failing_step([paste] { Set_Toolbar_Buttons(true, true, false, paste, false, false, false, false); });
}

void MDIData::txtData_LostFocus(std::int16_t) {
  skip_failing_step([] { zorvak60().item("mnuDataComAssc")->setEnabled(false); });
}

void MDIData::txtData_Change(std::int16_t Index) {
  QLineEdit& field = *txtData[Index];
  try {
    const std::int16_t fan = selected_fan();
    if (fan < 1) return;
    Network& net = the_network();
    net.Edit_Flag_MainFan = 1;
    const std::string text = from_qstring(field.text());
    const bool numeric = is_numeric(text);
    switch (Index) {
      case 1:
      case 2: {
        // The node of this field and of the other one; a surface fan has one node.
        std::int16_t& node = Index == 1 ? net.Edit_MFan_Suction(fan) : net.Edit_MFan_Discharge(fan);
        std::int16_t& other_node = Index == 1 ? net.Edit_MFan_Discharge(fan) : net.Edit_MFan_Suction(fan);
        QLineEdit& other = *txtData[Index == 1 ? 2 : 1];
        if (numeric)
          node = parse_strict_int16(text);
        else
          set_text_quietly(field, restored_text(net, fan, Index));
        if (Surface_Fan->isChecked()) {
          set_text_quietly(other, from_qstring(field.text()));
          other_node = node;
        } else {
          set_text_quietly(other, format_number(other_node, "##0"));
        }
        break;
      }
      case 3:
      case 4:
      case 5: {
        float& value = Index == 3   ? net.Edit_MFan_Std_Rev(fan)
                       : Index == 4 ? net.Edit_MFan_Drv_Rev(fan)
                                    : net.Edit_MFan_Limit_Flow(fan);
        if (numeric)
          value = panel_single(text);
        else
          set_text_quietly(field, restored_text(net, fan, Index));
        break;
      }
      case 6:
        // A character the data cannot keep is refused, not kept as "?".
        net.Edit_MFan_Comm(fan) = kept_field_text(field);
        break;
      default:
        break;
    }
    net.Result_Exist = 0;
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Main Fan Data");
    // A number the field cannot take (beyond a node number or single
    // precision) goes as any other text it does not take: the field shows the
    // value stored again, which stays.
    skip_failing_step([&] {
      const std::int16_t fan = selected_fan();
      if (fan >= 1 && Index <= 5) set_text_quietly(field, restored_text(the_network(), fan, Index));
    });
    field.setFocus();
    field.selectAll();
  }
}

void MDIData::Surface_Fan_Click() {
  const std::int16_t fan = selected_fan();
  if (fan < 1) return;
  skip_failing_step([this, fan] { the_network().Edit_MFan_Surface(fan) = Surface_Fan->isChecked() ? 1 : 0; });
}

// ---- Adding and deleting ----------------------------------------------------------------

void MDIData::cmdPlus_Click() {
  try {
    Network& net = the_network();
    // The data hold no more fans.
    if (net.NMain_Fan_Edit >= capacity::main_fans) {
      message_box().beep();
      cmdPlus->setEnabled(false);
      return;
    }
    const auto n = static_cast<std::int16_t>(net.NMain_Fan_Edit + 1);
    net.NMain_Fan_Edit = n;
    new_model_fan(net, n);
    net.NMain_Fan = n;
    copy_fan_set_to_panel(net, n);
    copy_fan_point_texts(net, n, plain_point_text);
    mark_fans_edited(net);
    {
      // The first tab is selected as it comes; no other selection moves.
      const QSignalBlocker quiet(tabFan);
      tabFan->addTab("Main Fan No." + QString::number(n));
    }
    if (n >= kMainFanButtonLimit) cmdPlus->setEnabled(false);
    if (n == 1) {
      Set_Fan_Fields_State(true);
      Show_Main_Fan(1);
    }
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Plus Total Fan Number command");
  }
}

void MDIData::cmdMinus_Click() {
  try {
    Network& net = the_network();
    const std::int16_t fan = selected_fan();
    if (fan < 1) zorvak::raise(ErrorCode::InvalidCall, "No main fan is selected.");
    const MessageBoxRequest question{"Delete Main Fan No." + std::to_string(fan),
                                     kProgramTitle,
                                     MsgButtons::YesNo,
                                     MsgIcon::None,
                                     MsgDefault::First,
                                     false,
                                     ""};
    if (message_box().show(question) == answer::No) return;

    const std::int16_t count = net.NMain_Fan;
    for (std::int16_t f = fan; f < count; ++f) {
      move_model_fan(net, f, f + 1);
      // The panel entries move with the model's, unchecked edits included.
      move_panel_fan(net, f, f + 1);
    }
    empty_main_fan(net, count);
    empty_main_fan_panel(net, count);
    net.NMain_Fan = static_cast<std::int16_t>(count - 1);
    net.NMain_Fan_Edit = net.NMain_Fan;
    mark_fans_edited(net);
    {
      // The first tab is selected before fan 1 is shown, so the fields and
      // the H-Q grid are those of the selected tab.
      const QSignalBlocker quiet(tabFan);
      tabFan->removeTab(tabFan->count() - 1);
      tabFan->setCurrentIndex(0);
    }
    Fan_Shown = 0;
    if (net.NMain_Fan >= 1) Show_Main_Fan(1);
    if (net.NMain_Fan < kMainFanButtonLimit) cmdPlus->setEnabled(true);
    if (net.NMain_Fan == 0) Set_Fan_Fields_State(false);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Minus Total Fan Number command");
  }
}

void MDIData::Com_Graph_Click() { Show_Fan_Diagram(); }

}  // namespace zorvak
