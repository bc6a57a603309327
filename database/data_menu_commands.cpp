#include "database/data_menu_commands.h"

#include <QAction>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "database/data_pages.h"
#include "database/dlg_data_option.h"
#include "database/fan_diagram.h"
#include "database/mdi_data.h"
#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/network/network.h"
#include "platform/core/error.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// Column of the airway grid each list writes into.
constexpr std::int32_t kKindCol = 8;
constexpr std::int32_t kWindCol = 9;
constexpr std::int32_t kShapeCol = 11;

// Shows `row` at the top of the grid and makes its first cell current; a
// step the grid refuses (a row it does not have) is passed over.
void go_to_row(FlexGrid& grid, std::int32_t row) {
  skip_failing_step([&] { grid.Set_TopRow(row); });
  skip_failing_step([&] { grid.Set_Col(0); });
  skip_failing_step([&] { grid.Set_Row(row); });
}

// The node number asked for, rounded and kept within 1..NNode; nothing after
// Msg_Numeric_Data for an answer that is no number (Cancel included).
std::optional<std::int16_t> asked_node(const Network& net) {
  const std::string answer = input_box().ask("Please input nodal number.", "Find node", "");
  if (!is_numeric(answer)) {
    Msg_Numeric_Data();
    return std::nullopt;
  }
  double n = std::nearbyint(parse_strict_double(answer));
  if (n < 1.0) n = 1.0;
  if (n > net.NNode) n = net.NNode;
  return static_cast<std::int16_t>(n);
}

// One list command: the text of item Index into column `col` of the current
// airway row, then the check mark on that item of menu array `menu`, which
// has `items` items.
template <class ItemText>
void write_list_item(const char* menu, std::int16_t items, std::int16_t Index, std::int32_t col, ItemText item_text,
                     const char* context) {
  try {
    if (Index < 0 || Index >= items) raise(ErrorCode::SubscriptOutOfRange);
    const std::string text = item_text();
    FlexGrid& grid = *MDIData::loaded().grdRoot;
    // The heading row is no airway.
    if (grid.Row() >= 1) grid.Set_TextMatrix(grid.Row(), col, text);
    the_network().Edit_Flag_Airway = 1;
    ZORVAK60& main = zorvak60();
    for (std::int16_t i = 0; i < items; ++i) main.item(menu, i)->setChecked(false);
    main.item(menu, Index)->setChecked(true);
  } catch (const std::exception&) {
    Msg_Error_On(context);
  }
}

}  // namespace

std::int32_t node_grid_row(const FlexGrid& grdNode, std::int16_t node) {
  std::int32_t found = 1;
  double found_node = 0.0;
  for (std::int32_t r = 1; r < grdNode.Rows(); ++r) {
    const std::string text = data_cell(grdNode, r, 0);
    if (!is_numeric(text)) continue;
    const double listed = parse_strict_double(text);
    if (listed <= node && listed > found_node) {
      found = r;
      found_node = listed;
    }
  }
  return found;
}

void mnuDataComFind_Click() {
  const Network& net = the_network();
  const std::optional<std::int16_t> n = asked_node(net);
  if (!n) return;
  MDIData& window = MDIData::loaded();
  const std::string page = window.tabData_Tag();
  if (page == "node") {
    go_to_row(*window.grdNode, node_grid_row(*window.grdNode, *n));
  } else if (page == "airway") {
    // The airway table lists the airways by the node they are listed under,
    // in ascending node order: the first one of node n follows those of the
    // nodes below it.
    std::int32_t rows_before = 0;
    for (std::int16_t k = 1; k < *n; ++k) rows_before += net.Node_NRow(k);
    go_to_row(*window.grdRoot, rows_before + 1);
  }
}

void mnuDataComGraph_Click() { Show_Fan_Diagram(); }

void mnuDataWend_Click(std::int16_t Index) {
  write_list_item(
      "mnuDataWend", 3, Index, kWindCol, [Index] { return the_network().Wind_Letter(Index); }, "Winding menu");
}

void mnuDataKind_Click(std::int16_t Index) {
  write_list_item(
      "mnuDataKind", 8, Index, kKindCol, [Index] { return format_number(Index, "0"); }, "Support Kind menu");
}

void mnuDataShape_Click(std::int16_t Index) {
  write_list_item(
      "mnuDataShape", 4, Index, kShapeCol, [Index] { return the_network().Shape_Letter(Index); }, "Shape menu");
}

void mnuDataOption_Click() { DlgData_Option::instance().exec(); }

void mnuDataReset_Click() {
  const std::string text =
      "The database will be returned to one before the last Data-Check!\r"
      "However, the main fan data will not be changed.\r"
      "Do you proceed ?";
  const MessageBoxRequest question{text, "Reset Database", MsgButtons::YesNo, MsgIcon::None, MsgDefault::First, false,
                                   ""};
  if (message_box().show(question) != answer::Yes) return;
  ZORVAK60& main = zorvak60();
  main.unload_child_window(ChildKind::Database);
  main.show_child_window(ChildKind::Database);
  main.Set_Tag("mnuWindowCom", "database");
  Show_All_Data();
}

}  // namespace zorvak
