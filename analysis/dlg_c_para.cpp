/*
 * Lets the user edit the calculation parameters in a two-column grid, titles on the left and
 * values on the right. One text box and one month list serve as editors for the current cell: a
 * click, double click or key opens one, and Commit_Editor writes its content back when the cell is
 * left, when the grid regains the focus or when OK is pressed. The month picked is kept in the
 * network's Month_Select, apart from the stored Month_Index, so that Cancel can drop it. OK closes
 * the dialog only after Commit_Editor and then Check_Para have let the values through.
 */
#include "analysis/dlg_c_para.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "analysis/dlg_graph.h"
#include "analysis/para_checks.h"
#include "analysis/para_previews.h"
#include "messages/calc_file_messages.h"
#include "platform/core/services.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "platform/qt/twips_rect.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/dialog_grid_print.h"
#include "shell/grid_edit.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// A QPointer turns null by itself when the dialog is destroyed, so instance() then builds a new
// one and never returns a dangling pointer.
QPointer<DlgCPara> g_dialog;

// Column widths in twips. Together they take 3750 + 1750 = 5500 of the grid's 5550, so both
// columns fit without scrolling sideways.
constexpr std::int32_t kTitleWidth = 3750;
constexpr std::int32_t kValueWidth = 1750;

// Characters 176, 178 and 179 of Windows-1252.
const std::string kDegree = "\260";
const std::string kSquared = "\262";
const std::string kCubed = "\263";

// The count is the number of blanks to insert, not a total width: a 24-character title with 6
// blanks and a 28-character one with 2 both put their unit at column 30. It must not be negative,
// since the cast would turn it into a huge length.
std::string padded(const char* first, int blanks, const std::string& unit) {
  return first + std::string(static_cast<std::size_t>(blanks), ' ') + unit;
}

// The titles of column 0; the blanks line the unit brackets up in a
// fixed-width font.
std::vector<std::string> para_titles() {
  // The position in this list is the grid row: Set_Para_Titles reads one entry for each row below
  // para_row::Count, so a new row needs its title at the same place here.
  return {
      "Allowable  Flow Tolerance     (m" + kCubed + "/min)",
      padded("Convergent Accel. Coeff.", 6, "(-)"),
      padded("Annual Ave. Intake D.B.Temp.", 2, "(" + kDegree + "C)"),
      padded("Annual Max. Temp. Diff.", 7, "(" + kDegree + "C)"),
      padded("Annual Ave. Intake Hum.", 9, "(%)"),
      padded("Annual Ave. Intake W.B.Temp.", 2, "(" + kDegree + "C)"),
      padded("Rock Temp at Datum L.", 9, "(" + kDegree + "C)"),
      padded("Rock Temp Gradient", 10, "(" + kDegree + "C/m)"),
      padded("Rock Heat Conductivity", 1, "(kcal/mh" + kDegree + "C)"),
      padded("Rock Temp Diffusivity", 7, "(m" + kSquared + "/h)"),
      padded("Datum Elevation", 15, "(m)"),
      "Month for Seasoning Thermal Ana. ",
  };
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  b->setGeometry(twips_rect(left, top, width, height));
  // Enter belongs to the grid and its editors, never to a button.
  b->setAutoDefault(false);
  return b;
}

// Gives 13 names, for months 0 to 12, so an entry's position in the month list is the month number
// itself and needs no conversion.
std::vector<std::string> season_names(const Network& net) {
  std::vector<std::string> names;
  for (Index month = 0; month <= 12; ++month) names.push_back(net.Season_Name(month));
  return names;
}

}  // namespace

// Form_Load runs after g_dialog is set, so loaded() already finds the dialog while it loads.
// Form_Load reports standard exceptions itself, and the dialog is then still returned.
DlgCPara& DlgCPara::instance() {
  if (g_dialog.isNull()) {
    g_dialog = new DlgCPara;
    g_dialog->Form_Load();
  }
  return *g_dialog;
}

// Gives null when no dialog exists and, unlike instance(), creates none.
DlgCPara* DlgCPara::loaded() { return g_dialog.data(); }

DlgCPara::DlgCPara() : FormDialog(zorvak60_if_loaded()) {
  setObjectName(dialog_name::DlgCPara);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(pixels_from_twips(6990), pixels_from_twips(4335));

  grdPara = new FlexGrid(this);
  grdPara->setObjectName("grdPara");
  grdPara->setGeometry(twips_rect(90, 90, 5550, 3570));
  grdPara->Set_Cols(2);
  grdPara->Set_Rows(para_row::Count);
  grdPara->Set_FixedRows(0);
  grdPara->Set_FixedCols(1);
  grdPara->Set_ForeColor(QColor(0, 0, 255));

  cmdOK = button(this, "cmdOK", "OK/Fix", 5760, 180, 1140, 375);
  cmdPrint = button(this, "cmdPrint", "&Print", 5760, 990, 1140, 330);
  cmdCancel = button(this, "cmdCancel", "Cancel", 5760, 3870, 1140, 330);
  Com_GrdTemp = button(this, "Com_GrdTemp", "Graph for Ini. Rock Temp", 90, 3870, 2535, 330);
  Com_InAir_Temp = button(this, "Com_InAir_Temp", "Graph for Intake Air Temp ", 2880, 3870, 2535, 330);

  txtEdit = new QLineEdit(this);
  txtEdit->setObjectName("txtEdit");
  txtEdit->hide();
  lstSeason = new QComboBox(this);
  lstSeason->setObjectName("lstSeason");
  lstSeason->hide();

  connect(grdPara, &FlexGrid::Click, this, &DlgCPara::grdPara_Click);
  connect(grdPara, &FlexGrid::DblClick, this, &DlgCPara::grdPara_DblClick);
  connect(grdPara, &FlexGrid::KeyPress, this, &DlgCPara::grdPara_KeyPress);
  connect(grdPara, &FlexGrid::GotFocus, this, &DlgCPara::grdPara_GotFocus);
  connect(grdPara, &FlexGrid::LeaveCell, this, &DlgCPara::grdPara_LeaveCell);
  connect(EditorKeys::watch(*txtEdit), &EditorKeys::KeyDown, this, &DlgCPara::txtEdit_KeyDown);
  connect(EditorKeys::watch(*lstSeason), &EditorKeys::KeyDown, this, &DlgCPara::lstSeason_KeyDown);
  // The activated signal comes only from a choice by the user, so the setCurrentIndex calls in
  // this class do not run lstSeason_Click.
  connect(lstSeason, &QComboBox::activated, this, &DlgCPara::lstSeason_Click);
  connect(cmdOK, &QPushButton::clicked, this, &DlgCPara::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &DlgCPara::cmdCancel_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &DlgCPara::cmdPrint_Click);
  connect(Com_GrdTemp, &QPushButton::clicked, this, &DlgCPara::Com_GrdTemp_Click);
  connect(Com_InAir_Temp, &QPushButton::clicked, this, &DlgCPara::Com_InAir_Temp_Click);
}

// ---- Loading --------------------------------------------------------------------------------

void DlgCPara::Form_Load() {
  HourglassPointer hourglass;
  try {
    setWindowTitle("Analysis Parameter");
    lstSeason->hide();
    Set_Para_Titles();
    Show_Para();
  } catch (const std::exception&) {
    Msg_Error_On("Edit Parameter command");
  }
}

void DlgCPara::Set_Para_Titles() {
  QFont font = grdPara->font();
  font.setPointSizeF(10.0);
  grdPara->setFont(font);
  // The list needs its font before its size hint is taken below, because the height of the month
  // row follows from that hint.
  lstSeason->setFont(font);
  txtEdit->setFont(font);
  grdPara->Set_ColWidth(0, kTitleWidth);
  grdPara->Set_ColAlignment(0, FlexGrid::AlignLeftCenter);
  grdPara->Set_FixedAlignment(0, FlexGrid::AlignLeftCenter);
  const std::vector<std::string> titles = para_titles();
  for (std::int32_t row = 0; row < para_row::Count; ++row)
    grdPara->Set_TextMatrix(row, 0, titles[static_cast<std::size_t>(row)]);
  // The month list covers the month cell exactly.
  lstSeason->setFixedHeight(lstSeason->sizeHint().height());
  grdPara->Set_RowHeight(para_row::Month, twips_from_pixels(lstSeason->height()));
}

void DlgCPara::Show_Para() {
  Network& net = the_network();
  grdPara->Set_ColWidth(1, kValueWidth);
  grdPara->Set_ColAlignment(1, FlexGrid::AlignLeftCenter);
  Show_Para_Values(*grdPara, net);
  // Show_Para runs on loading and again on the first show; without the clear the names would be
  // listed twice.
  lstSeason->clear();
  for (const std::string& name : season_names(net)) lstSeason->addItem(to_qstring(name));
  // The stored month is the one chosen until the user chooses another.
  lstSeason->setCurrentIndex(net.Month_Index);
  net.Month_Select = net.Month_Index;
}

// Fills the grid again at the first show, from the network as it is then. Spontaneous events, such
// as a restore by the window system, do not count, and shown_ is set first, so a failed fill is
// reported once and not tried again.
void DlgCPara::showEvent(QShowEvent* event) {
  if (!shown_ && !event->spontaneous()) {
    shown_ = true;
    HourglassPointer hourglass;
    try {
      Show_Para();
    } catch (const std::exception&) {
      Msg_Error_On("Edit Parameter command");
    }
  }
  QDialog::showEvent(event);
}

// ---- The grid and its editors -----------------------------------------------------------------

void DlgCPara::grdPara_Click() {
  skip_failing_step([this] {
    // Hidden before the row is tested, so a click on another row closes an open month list.
    lstSeason->hide();
    if (grdPara->Row() != para_row::Month) return;
    Network& net = the_network();
    std::int16_t count = 13;
    Show_Edit_List(*grdPara, *lstSeason, season_names(net), count);
    // The month chosen and not yet stored stays chosen.
    lstSeason->setCurrentIndex(net.Month_Select);
  });
}

void DlgCPara::grdPara_DblClick() {
  // On the month row the list the click opened is the only editor.
  if (grdPara->Row() == para_row::Month) return;
  skip_failing_step([this] {
    // A double click brings no character, so a space (code 32) stands where grdPara_KeyPress
    // passes the key typed.
    std::int16_t blank = 32;
    Show_Edit_Box(*grdPara, *txtEdit, blank);
  });
}

void DlgCPara::grdPara_KeyPress(std::int16_t& KeyAscii) {
  if (grdPara->Row() == para_row::Month) {
    grdPara_Click();
    return;
  }
  skip_failing_step([&] { Show_Edit_Box(*grdPara, *txtEdit, KeyAscii); });
}

void DlgCPara::grdPara_GotFocus() {
  skip_failing_step([this] { Commit_Editor(); });
}

void DlgCPara::grdPara_LeaveCell() {
  skip_failing_step([this] { Commit_Editor(); });
}

// Returns false only when the text is refused; with no editor open there is nothing to write and
// the answer is true. Row() must still be the row being edited, as it decides both which editor is
// read and which cell is written. The month branch only writes the name into the cell; the number
// was already set by lstSeason_Click.
bool DlgCPara::Commit_Editor() {
  const std::int32_t row = grdPara->Row();
  if (row == para_row::Month) {
    if (!lstSeason->isVisible()) return true;
    const int chosen = lstSeason->currentIndex();
    if (chosen >= 0) grdPara->Set_TextMatrix(row, 1, from_qstring(lstSeason->itemText(chosen)));
    lstSeason->hide();
    return true;
  }
  if (!txtEdit->isVisible()) return true;
  const std::optional<std::string> text = Edit_Box_Text(*grdPara, *txtEdit);
  if (!text) return false;
  // The cell is written before the check because Commit_Para_Row is handed the grid, not the text.
  // With the box hidden by then, a focus change during the check finds no open editor and commits
  // nothing twice.
  grdPara->Set_TextMatrix(row, 1, *text);
  txtEdit->hide();
  return Commit_Para_Row(*grdPara, the_network(), row);
}

void DlgCPara::txtEdit_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) {
  Edit_Box_KeyDown(*grdPara, *txtEdit, KeyCode, Shift);
}

void DlgCPara::lstSeason_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) {
  Edit_Box_KeyDown(*grdPara, *lstSeason, KeyCode, Shift);
}

void DlgCPara::lstSeason_Click(int ListIndex) {
  skip_failing_step([&] {
    the_network().Month_Select = static_cast<std::int16_t>(ListIndex);
    // Giving the grid the focus raises GotFocus, and Commit_Editor then writes the chosen name
    // into the cell and hides the list.
    if (isVisible()) grdPara->SetFocus();
  });
}

// ---- The buttons ------------------------------------------------------------------------------

void DlgCPara::cmdOK_Click() {
  std::int16_t flag = 0;
  try {
    // An edit still open counts: it is written and checked as leaving its
    // cell would, and a refused one keeps the dialog open.
    if (!Commit_Editor()) return;
    Check_Para(*grdPara, the_network(), flag);
  } catch (const std::exception&) {
    // Nothing was stored; the dialog stays open.
    Msg_Error_On("Edit Parameter command");
    return;
  }
  // Check_Para answers through flag: 1 keeps the dialog open for correction.
  if (flag != 1) accept();
}

void DlgCPara::cmdCancel_Click() {
  Network& net = the_network();
  net.Month_Select = net.Month_Index;
  // The base class is named on purpose: a plain reject() would call the override below, which
  // calls this method again without end.
  QDialog::reject();
}

// Qt calls reject() for Escape and for the title bar's close button, so both drop the unstored
// month as Cancel does.
void DlgCPara::reject() { cmdCancel_Click(); }

void DlgCPara::cmdPrint_Click() { Print_Dialog_Grid(*grdPara, "Print out parameter ?", "Calcuration Parameters"); }

// The previews draw whatever the grid's values give; one that cannot be
// drawn shows nothing.
void DlgCPara::Com_GrdTemp_Click() {
  skip_failing_step([this] { Preview_Rock_Temp(the_network(), *grdPara, DlgGraph::chart()); });
  // Set outside the skipped step, so the default pointer returns even when the preview breaks off
  // halfway.
  mouse_pointer().set(pointer::Default);
}

void DlgCPara::Com_InAir_Temp_Click() {
  skip_failing_step([this] { Preview_Intake_Temp(the_network(), *grdPara, DlgGraph::chart()); });
  mouse_pointer().set(pointer::Default);
}

// ---- Closing ----------------------------------------------------------------------------------

void DlgCPara::Form_Unload() {
  // deleteLater destroys the dialog only once control is back in the event loop, so g_dialog is
  // cleared now; otherwise instance() could still hand out a dialog about to go. The comparison
  // leaves a newer dialog registered.
  if (g_dialog == this) g_dialog = nullptr;
  deleteLater();
}

}  // namespace zorvak
