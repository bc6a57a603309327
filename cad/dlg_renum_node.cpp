/*
 * Computes new node numbers in stages, shows each stage in a table, and applies them to the
 * network only when the dialog closes. Start fills Node_Value with levels, smooths them, and sorts
 * the result into New_Node_No; row_nodes_ ties each grid row to its node throughout. The text of
 * lblFlag links the two halves: Start sets it to "Do" after full success, and the closing handler
 * acts only then. Applying rewrites the network first, then passes the old-to-new mapping to the
 * other windows, and finally refreshes the tables and the CAD picture.
 */
#include "cad/dlg_renum_node.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <exception>
#include <string>

#include "cad/make_cad_lists.h"
#include "database/control_layout.h"
#include "database/data_pages.h"
#include "database/mdi_data.h"
#include "engine/renumber_network.h"
#include "messages/calc_file_messages.h"
#include "model/conversions/number_format.h"
#include "platform/core/program_title.h"
#include "platform/core/services.h"
#include "platform/qt/event_loop_work.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/dialog_grid_print.h"
#include "shell/menu_state.h"
#include "shell/shell_registry.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

QPointer<DlgRenum_Node> g_dialog;

// Column widths of the table (twips): row number, node, level, smoothed
// value, new number.
constexpr std::array<std::int32_t, 5> kColumnWidths{550, 650, 900, 900, 900};
constexpr std::array<const char*, 5> kHeaders{"", "Node", "1 Times", "2 Times", "3 Times"};

MessageBoxRequest question(std::string text, MsgDefault default_button) {
  return {std::move(text), std::string(kProgramTitle), MsgButtons::YesNo, MsgIcon::Question, default_button, false, ""};
}

}  // namespace

DlgRenum_Node& DlgRenum_Node::instance() {
  if (g_dialog.isNull()) {
    g_dialog = new DlgRenum_Node;
    g_dialog->Form_Load();
  }
  return *g_dialog;
}

DlgRenum_Node* DlgRenum_Node::loaded() { return g_dialog.data(); }

DlgRenum_Node::DlgRenum_Node() : FormDialog(zorvak60_if_loaded()) {
  setObjectName(dialog_name::DlgRenum_Node);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(pixels_from_twips(7680), pixels_from_twips(5400));

  grdRenum_Node = named(new FlexGrid(this), "grdRenum_Node");
  grdRenum_Node->setGeometry(twips_rect(120, 120, 4380, 5160));
  lblFlag = named(new QLabel(this), "lblFlag");
  lblFlag->hide();
  for (int i = 0; i < 2; ++i) {
    // The second pair sits 1080 twips lower: its title at 1200 and its value at 1680.
    const int top = 120 + i * 1080;
    lblTitle[i] = named(new QLabel(this), "lblTitle", i);
    lblTitle[i]->setGeometry(twips_rect(4620, top, 2940, 480));
    lblTitle[i]->setWordWrap(true);
    lblDisp[i] = named(new QLabel(this), "lblDisp", i);
    lblDisp[i]->setGeometry(twips_rect(4620, top + 480, 2940, 330));
    lblDisp[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblDisp[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  cmdStart = named(new QPushButton("Start", this), "cmdStart");
  cmdStart->setGeometry(twips_rect(5310, 3120, 1560, 420));
  cmdStart->setDefault(true);
  cmdPrint = named(new QPushButton("&Print", this), "cmdPrint");
  cmdPrint->setGeometry(twips_rect(5310, 3660, 1560, 420));
  cmdClose = named(new QPushButton("Close", this), "cmdClose");
  cmdClose->setGeometry(twips_rect(5310, 4200, 1560, 420));
  connect(cmdStart, &QPushButton::clicked, this, &DlgRenum_Node::cmdStart_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &DlgRenum_Node::cmdPrint_Click);
  connect(cmdClose, &QPushButton::clicked, this, &DlgRenum_Node::cmdClose_Click);
}

// ---- Loading ------------------------------------------------------------------------------

void DlgRenum_Node::Form_Load() {
  HourglassPointer hourglass;
  try {
    // Until Start succeeds this text makes closing apply nothing, so the zeroed numbers below
    // never reach the network.
    lblFlag->setText("exit");
    cmdStart->setEnabled(true);
    cmdPrint->setEnabled(false);
    New_Node_No.fill(0);
    setWindowTitle("The number of Band-Matrix factor");
    lblTitle[0]->setText("Nodal Num. of Road  Dist. =");
    lblTitle[0]->repaint();
    lblTitle[1]->setText("Nodal Num. of Intake Road. =");
    lblTitle[1]->repaint();
    Init_Renum_Grid();
    Show_Renum_Progress(1.0f, 1);
  } catch (const std::exception&) {
    Msg_Error_On("Organaze Node command");
  }
}

// One row for each node with airways, in increasing number: the rows the
// computation fills, so the table neither ends in empty rows nor runs out of
// them when a defined node has no airway.
void DlgRenum_Node::Init_Renum_Grid() {
  const Network& net = the_network();
  row_nodes_.clear();
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    if (net.Node_NJunc(n) > 0) row_nodes_.push_back(n);
  FlexGrid& grid = *grdRenum_Node;
  grid.Set_Cols(5);
  // One extra row for the headers. If nodes 1, 2 and 4 have airways and 3 has none, the grid gets
  // 4 rows, and rows 1 to 3 name nodes 1, 2 and 4.
  grid.Set_Rows(static_cast<std::int32_t>(row_nodes_.size()) + 1);
  grid.Set_FixedRows(1);
  grid.Set_FixedCols(1);
  for (std::int32_t c = 0; c < 5; ++c) {
    grid.Set_ColWidth(c, kColumnWidths[static_cast<std::size_t>(c)]);
    grid.Set_TextMatrix(0, c, kHeaders[static_cast<std::size_t>(c)]);
  }
  for (std::size_t r = 0; r < row_nodes_.size(); ++r) {
    const auto row = static_cast<std::int32_t>(r + 1);
    grid.Set_TextMatrix(row, 0, std::to_string(row));
    grid.Set_TextMatrix(row, 1, std::to_string(row_nodes_[r]));
  }
}

void DlgRenum_Node::Show_Renum_Progress(float largest_change, std::int16_t passes) {
  lblDisp[0]->setText(QString::fromStdString(format_number(largest_change, " ##0.00##")));
  // Painted immediately, since the calculation reporting here runs inside a click handler and an
  // ordinary update would wait for the event loop.
  lblDisp[0]->repaint();
  lblDisp[1]->setText(QString::fromStdString(format_number(passes, " ##0")));
  lblDisp[1]->repaint();
}

template <class Text>
void DlgRenum_Node::fill_column(std::int32_t col, Text text) {
  // The callback receives the node number, not the row: where row 3 holds node 4, it gets 4. The
  // grid must have been laid out from the current row_nodes_.
  for (std::size_t r = 0; r < row_nodes_.size(); ++r)
    grdRenum_Node->Set_TextMatrix(static_cast<std::int32_t>(r + 1), col, text(row_nodes_[r]));
  grdRenum_Node->Refresh();
}

// ---- Start ----------------------------------------------------------------------------------

void DlgRenum_Node::cmdStart_Click() {
  HourglassPointer hourglass;
  try {
    // The rows again from the network numbered now: a dialog loaded earlier
    // (Option > Font loads it hidden) may have been laid out for another.
    Init_Renum_Grid();
    const Network& net = the_network();
    // Both are handed to the level calculation and then on to the smoothing, so the two calls must
    // stay in this order.
    std::int16_t far_node = 0;
    float far_level = 0.0f;
    Calc_Node_Level(net, Node_Value, far_node, far_level);
    // Written before the smoothing, which works on the same Node_Value; any later and the column
    // would show smoothed values instead of levels.
    fill_column(2, [this](std::int16_t n) { return "-> " + format_number(Node_Value(n), "###0.00"); });

    lblTitle[0]->setText(" Maximum  Corrections =");
    lblTitle[0]->repaint();
    lblTitle[1]->setText(" Number of Iterations =");
    lblTitle[1]->repaint();
    // The callback refreshes the two value labels during the iterations, under the captions set
    // just above.
    Relax_Node_Value(net, Node_Value, far_node, far_level,
                     [this](float change, std::int16_t passes) { Show_Renum_Progress(change, passes); });
    fill_column(3, [this](std::int16_t n) { return "-> " + format_number(Node_Value(n), "##0.00"); });

    // Needs the smoothed values, so it comes last; the numbers stay in New_Node_No until the
    // dialog closes.
    Sort_New_Node_No(net, Node_Value, New_Node_No);
    fill_column(4, [this](std::int16_t n) { return format_number(New_Node_No(n), "###"); });
  } catch (const std::exception&) {
    Msg_Error_On("Start command");
    // Leaves before the state changes: the flag stays "exit", Start stays enabled, and closing
    // applies nothing.
    return;
  }
  // Set only once all three stages are complete, because closing from now on offers to apply
  // New_Node_No.
  lblFlag->setText("Do");
  cmdPrint->setEnabled(true);
  // Start cannot run again while the dialog is open, so the printed table and the numbers applied
  // on closing come from the same run.
  cmdStart->setEnabled(false);
}

// ---- Print ----------------------------------------------------------------------------------

void DlgRenum_Node::cmdPrint_Click() {
  Print_Dialog_Grid(*grdRenum_Node, "Print out solutions ?", "Renumbering Nodes");
  EventLoopWork::yield();
}

// ---- Closing --------------------------------------------------------------------------------

void DlgRenum_Node::cmdClose_Click() { reject(); }

void DlgRenum_Node::Form_QueryUnload() {
  if (lblFlag->text() == "exit") return;
  // Asked once: a second close of the same dialog applies nothing again.
  lblFlag->setText("exit");
  // Whatever the answer, the close goes on; declining only leaves the network as it is.
  Change_Node_No();
}

void DlgRenum_Node::Change_Node_No() {
  // The second button, No, is the default, so pressing Enter by habit does not rewrite the
  // network.
  const MessageBoxRequest ask =
      question("Change All Network Data?\rPresent Network Data will be clear.  Are you Sure ?", MsgDefault::Second);
  if (message_box().show(ask) != answer::Yes) return;
  HourglassPointer hourglass;
  try {
    Network& net = the_network();
    // Taken before the rewrite, since the mapping below is defined over the old numbers 1 to this
    // count. Other values, such as 0 for no node, pass through unchanged.
    const std::int16_t renumbered = net.NNode;
    renumber_network(net, New_Node_No);
    // The other windows that name nodes follow: old node n is New_Node_No(n).
    shell_registry().nodes_renumbered(
        [this, renumbered](std::int16_t n) { return n >= 1 && n <= renumbered ? New_Node_No(n) : n; });
    // The database window shows the renumbered network, opened for it when
    // it is not open.
    static_cast<void>(MDIData::loaded());
    // Runs after the rewrite, so the tables are filled from the renumbered data.
    Show_Network_Tables();
    message_box().show({"End Optimization of Nodal No.!", std::string(kProgramTitle), MsgButtons::OkOnly,
                        MsgIcon::Exclamation, MsgDefault::First, true, ""});
    net.CAD_Exist = -1;
    // Built from the renumbered network and ahead of the redraw, which would otherwise show the
    // old numbers.
    Make_CAD_Lists();
    Redraw_Active_Window();
    shell_registry().numbering_changed(ChildKind::Cad);
  } catch (const std::exception&) {
    Msg_Error_On("Renumbering Nodal menu");
  }
}

void DlgRenum_Node::Form_Unload() {
  // Released at once, while the object itself lives until the event loop deletes it; the
  // comparison keeps a newer dialog's pointer untouched.
  if (g_dialog == this) g_dialog = nullptr;
  deleteLater();
}

}  // namespace zorvak
