/*
 * Carries the graphic parameters from the network into a grid and back. Loading fills the grid
 * through Show_Graph_Para; an edit then passes from the text box into the current cell through
 * Commit_Editor, which the grid's focus and leave events share with OK. OK alone hands the grid to
 * Store_Graph_Para and redraws afterwards. The pointer g_dialog ties instance(), loaded() and
 * Form_Unload to the same dialog.
 */
#include "graphic/dlg_g_para.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <exception>
#include <optional>
#include <string>

#include "graphic/graph_frame.h"
#include "graphic/graph_para.h"
#include "graphic/graph_projections.h"
#include "graphic/graph_redraw.h"
#include "messages/calc_file_messages.h"
#include "platform/core/services.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/twips_rect.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/dialog_grid_print.h"
#include "shell/grid_edit.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// Becomes null by itself when the dialog is destroyed, for instance together with its parent
// window, so the accessors do not hand out a dangling pointer.
QPointer<DlgGPara> g_dialog;

QPushButton* button(QWidget* parent, const char* name, const char* caption, int top) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  b->setGeometry(twips_rect(4200, top, 1140, 375));
  // Enter belongs to the grid and its editor, never to a button.
  b->setAutoDefault(false);
  return b;
}

// The frame again for the new exaggerations, and the projection of the
// dimension shown; the 3D scene compiled again for the new diameter factor.
void Redraw_After_Para() {
  // The tag decides which picture is rebuilt. A 2D projection has to be set before
  // Redraw_Graph_2D, while 3D needs neither and leaves early.
  const std::string dim = zorvak60().Tag("mnuGraphComDim");
  if (dim == "3d") {
    Remake_GL_View();
    return;
  }
  if (dim == "2dh") Set_Graphic_2DH();
  if (dim == "2dew") Set_Graphic_2DEW();
  if (dim == "2dns") Set_Graphic_2DNS();
  Redraw_Graph_2D();
}

}  // namespace

DlgGPara& DlgGPara::instance() {
  if (g_dialog.isNull()) {
    // Assigned before Form_Load runs, so a call of loaded() during the load already finds this
    // dialog.
    g_dialog = new DlgGPara;
    g_dialog->Form_Load();
  }
  return *g_dialog;
}

DlgGPara* DlgGPara::loaded() { return g_dialog.data(); }

DlgGPara::DlgGPara() : FormDialog(zorvak60_if_loaded()) {
  setObjectName(dialog_name::DlgGPara);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  grdPara = new FlexGrid(this);
  grdPara->setObjectName("grdPara");
  grdPara->Set_Cols(2);
  grdPara->Set_Rows(kGraphParaRows);
  grdPara->Set_FixedRows(0);
  // Column 0 is fixed and holds the titles; column 1 holds the values and is the column
  // Commit_Editor writes.
  grdPara->Set_FixedCols(1);

  cmdOK = button(this, "cmdOK", "OK", 120);
  cmdCancel = button(this, "cmdCancel", "Cancel", 600);
  Gpara_Default = button(this, "Gpara_Default", "Default", 1080);
  cmdPrint = button(this, "cmdPrint", "&Print", 1560);

  txtEdit = new QLineEdit(this);
  txtEdit->setObjectName("txtEdit");
  txtEdit->hide();

  connect(grdPara, &FlexGrid::DblClick, this, &DlgGPara::grdPara_DblClick);
  connect(grdPara, &FlexGrid::KeyPress, this, &DlgGPara::grdPara_KeyPress);
  connect(grdPara, &FlexGrid::GotFocus, this, &DlgGPara::grdPara_GotFocus);
  connect(grdPara, &FlexGrid::LeaveCell, this, &DlgGPara::grdPara_LeaveCell);
  connect(EditorKeys::watch(*txtEdit), &EditorKeys::KeyDown, this, &DlgGPara::txtEdit_KeyDown);
  connect(cmdOK, &QPushButton::clicked, this, &DlgGPara::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &DlgGPara::cmdCancel_Click);
  connect(Gpara_Default, &QPushButton::clicked, this, &DlgGPara::Gpara_Default_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &DlgGPara::cmdPrint_Click);
}

// ---- Loading --------------------------------------------------------------------------------

void DlgGPara::Form_Load() {
  HourglassPointer hourglass;
  try {
    setWindowTitle("Graphic  Parameters");
    // The grid's text at 8 points.
    QFont font = grdPara->font();
    font.setPointSizeF(8.0);
    grdPara->setFont(font);
    txtEdit->setFont(font);
    grdPara->Set_ColWidth(0, 3000);
    grdPara->Set_FixedAlignment(0, FlexGrid::AlignLeftCenter);
    grdPara->Set_ColWidth(1, 1000);
    grdPara->Set_ColAlignment(1, FlexGrid::AlignRightCenter);
    Show_Graph_Para_Titles(*grdPara);
    Show_Graph_Para(*grdPara, the_network());
    std::int32_t height = 0;
    for (std::int32_t row = 0; row < kGraphParaRows; ++row) height += grdPara->rowHeight(row);
    // As wide as the two columns, 3000 + 1000 = 4000 twips, plus 4 pixels; the height gets the
    // same 4 pixels over the sum of the rows. The rows are measured after the font is set and the
    // texts are in.
    grdPara->setGeometry(pixels_from_twips(90), pixels_from_twips(120), pixels_from_twips(4000) + 4, height + 4);
    // The Print button ends at 1560 + 375 = 1935 twips, so the lower bound of 2100 keeps it inside
    // the dialog when the grid is short.
    setFixedSize(pixels_from_twips(5460),
                 std::max(grdPara->geometry().bottom() + pixels_from_twips(90), pixels_from_twips(2100)));
  } catch (const std::exception&) {
    Msg_Error_On("Edit Parameter command");
  }
}

// ---- The grid and its editor ------------------------------------------------------------------

void DlgGPara::grdPara_DblClick() {
  skip_failing_step([this] {
    // A double click opens the editor by the same call as a key press, with 32, the code of a
    // space, in place of the key.
    std::int16_t blank = 32;
    Show_Edit_Box(*grdPara, *txtEdit, blank);
  });
}

void DlgGPara::grdPara_KeyPress(std::int16_t& KeyAscii) {
  skip_failing_step([&] { Show_Edit_Box(*grdPara, *txtEdit, KeyAscii); });
}

void DlgGPara::grdPara_GotFocus() {
  // Focus return and cell leaving can both follow one edit; the second then finds the editor
  // hidden and changes nothing. A refusal is ignored here, whereas OK stops on it.
  skip_failing_step([this] { Commit_Editor(); });
}

void DlgGPara::grdPara_LeaveCell() {
  skip_failing_step([this] { Commit_Editor(); });
}

bool DlgGPara::Commit_Editor() {
  if (!txtEdit->isVisible()) return true;
  const std::optional<std::string> text = Edit_Box_Text(*grdPara, *txtEdit);
  if (!text) return false;
  // Row() must still name the edited row, so this has to run before the grid's current cell moves.
  grdPara->Set_TextMatrix(grdPara->Row(), 1, *text);
  txtEdit->hide();
  return true;
}

void DlgGPara::txtEdit_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) {
  Edit_Box_KeyDown(*grdPara, *txtEdit, KeyCode, Shift);
}

// ---- The buttons ------------------------------------------------------------------------------

void DlgGPara::cmdOK_Click() {
  Network& net = the_network();
  std::int16_t Para_Error = 0;
  // An edit still open counts, as leaving its cell would write it.
  if (!Commit_Editor()) return;
  // Para_Error comes back as 1 when the grid is rejected; the dialog then stays open with its
  // entries for correction.
  Store_Graph_Para(*grdPara, net, Para_Error);
  if (Para_Error == 1) {
    grdPara->SetFocus();
    return;
  }
  // From here on the code touches the network and free functions but no member, so it does not
  // depend on the dialog, which is closing.
  accept();
  // The ranges now hold values: the camera dialog keeps them.
  net.Camera_Range_Set = 1;
  // The frame follows the network again; the far length typed stays.
  const double far_length = net.Far_Length;
  // Run as a skippable step, so that a failure in it still reaches the line that puts the far
  // length back.
  skip_failing_step(Set_Graphic_Frame);
  net.Far_Length = far_length;
  skip_failing_step(Redraw_After_Para);
}

void DlgGPara::cmdCancel_Click() { reject(); }

void DlgGPara::Gpara_Default_Click() {
  HourglassPointer hourglass;
  try {
    // Fills the grid alone: the network keeps its values until OK, and Cancel drops the defaults
    // again.
    Show_Graph_Para_Default(*grdPara);
  } catch (const std::exception&) {
    Msg_Error_On("Edit Parameter command");
  }
}

void DlgGPara::cmdPrint_Click() { Print_Dialog_Grid(*grdPara, "Print out parameter ?", "3D Graphic Parameters"); }

// ---- Closing ----------------------------------------------------------------------------------

void DlgGPara::Form_Unload() {
  // Deletion is deferred to the event loop, so the pointer is cleared at once; an instance() call
  // in between builds a fresh dialog instead of returning this one.
  if (g_dialog == this) g_dialog = nullptr;
  deleteLater();
}

}  // namespace zorvak
