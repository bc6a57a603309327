/*
 * Runs the Graphic menu's commands against the graphic window, the main window's menu items and
 * the network. The mouse mode is one string, the Tag of mnuGraphcom: "zoom", "area" or "view"
 * while a mode is on, "exit" or empty otherwise, with the picture's cursor changed alongside it.
 * Commands that alter the picture branch on the dimension Tag, since 3D repaints the GL view while
 * 2D rebuilds or replays Graph_Lists. Settings are edited in dialogs fetched by name from the
 * shell registry.
 */
#include "graphic/graph_menu_commands.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QStackedWidget>
#include <exception>
#include <string>

#include "database/airway_node_checks.h"
#include "database/assist_fan_check.h"
#include "database/data_pages.h"
#include "database/intake_check.h"
#include "database/mdi_data.h"
#include "database/network_builder.h"
#include "graphic/c_graphic.h"
#include "graphic/c_opengl.h"
#include "graphic/draw_graphic.h"
#include "graphic/gl_objects.h"
#include "graphic/graph_dimension.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_node_labels.h"
#include "graphic/graph_projections.h"
#include "graphic/graph_symbol_size.h"
#include "graphic/graph_view.h"
#include "graphic/mdi_graph.h"
#include "messages/calc_file_messages.h"
#include "model/conversions/text_pieces.h"
#include "platform/core/error.h"
#include "platform/core/services.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/file_commands.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"

namespace zorvak {
namespace {

// The filter and extension must agree with the "BMP" format that mnuGraphComSave_Click writes.
const FileBox kSavePictureBox = {
    .save = true,
    .title = "Save Picture",
    .filter = "BitMap Data | *.bmp",
    .flags = CommonDialog::OverwritePrompt | CommonDialog::HideReadOnly,
    .extension = ".bmp",
    .caption = "'Save Picture...'",
};

bool three_d() { return zorvak60().Tag("mnuGraphComDim") == "3d"; }

// Ends any mouse mode and gives the picture the default pointer.
void end_mode(MDIGraph& window) {
  // "exit" matches none of the mode words tested in the handlers here, so it counts as no mode.
  zorvak60().Set_Tag("mnuGraphcom", "exit");
  window.picDraw().unsetCursor();
}

// A name that yields no window, or one that is not a QDialog, is passed over silently; otherwise
// exec returns only when the dialog closes.
void show_modal(const char* name) {
  if (auto* dialog = qobject_cast<QDialog*>(shell_registry().dialog(name))) dialog->exec();
}

}  // namespace

void Check_Graphic_Data() {
  try {
    HourglassPointer hourglass;
    Network& net = the_network();
    // The checks read the database window's tables: a window loaded here
    // is filled from the network first, or the builder would take its empty
    // tables for a network without airways.
    if (MDIData::instance() == nullptr) {
      static_cast<void>(MDIData::loaded());
      Show_All_Data();
    }
    // Each check reports through F, where anything but 0 stops the sequence. The order matters:
    // the network is made only from rows that passed, and inlets and assist fans are stored only
    // after their own checks.
    std::int16_t F = 0;
    Check_Node_Position(F);
    if (F != 0) return;
    Check_Airway_Rows(F);
    if (F != 0) return;
    Make_Network();
    Check_Intake(F);
    if (F != 0) return;
    Store_Inlets();
    // Main fans are numbered from 1, so with NMain_Fan at 0 the loop does nothing.
    for (std::int16_t n = 1; n <= net.NMain_Fan; ++n) Set_Main_Fan_Nodes(n);
    Check_Assist_Fan(F);
    if (F != 0) return;
    Store_Assist_Fans();
    Check_Single_Airway_Nodes(F);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Check Graphic Data");
  }
}

void mnuGraphComClear_Click() {
  if (MDIGraph::instance() == nullptr) return;
  try {
    // Check_Graphic_Data handles its own exceptions and returns nothing, so the redraw follows
    // even when a check stopped early. Selecting the current dimension again is what redraws the
    // view.
    Check_Graphic_Data();
    mnuGraphDim_Click(Graph_Dim);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Redraw menu");
  }
}

void mnuGraphComIn_Click() {
  MDIGraph* window = MDIGraph::instance();
  if (window == nullptr) return;
  ZORVAK60& main = zorvak60();
  // The item is a toggle: a click while zooming leaves the mode and also restores the full view
  // through mnuGraphComOut_Click.
  if (main.Tag("mnuGraphcom") == "zoom") {
    main.Set_Tag("mnuGraphcom", "");
    window->picDraw().unsetCursor();
    main.item("mnuGraphComIn")->setChecked(false);
    mnuGraphComOut_Click();
  } else {
    main.Set_Tag("mnuGraphcom", "zoom");
    window->picDraw().setCursor(Qt::SizeFDiagCursor);
    main.item("mnuGraphComIn")->setChecked(true);
  }
}

void mnuGraphComOut_Click() {
  MDIGraph* window = MDIGraph::instance();
  if (window == nullptr) return;
  ZORVAK60& main = zorvak60();
  the_graph_view().Zoom_Out_Graphic(window->ScaleWidth(), window->ScaleHeight());
  // Only the zoom mode ends here. An "area" or "view" mode keeps its Tag, and its cursor survives
  // because the shape is compared before it is unset.
  if (main.Tag("mnuGraphcom") == "zoom") main.Set_Tag("mnuGraphcom", "");
  main.item("mnuGraphComIn")->setChecked(false);
  if (window->picDraw().cursor().shape() == Qt::SizeFDiagCursor) window->picDraw().unsetCursor();
  window->Reset_View_Window();
  window->Place_Controls();
  // The repaint comes last, after the view window is reset and the controls are placed.
  if (three_d()) {
    GL_View().update();
  } else {
    window->picDraw_Resize();
  }
}

void mnuGraphComAttach_Click() {
  MDIGraph* window = MDIGraph::instance();
  if (window == nullptr) return;
  ZORVAK60& main = zorvak60();
  // Flips between 0 and 1: 1 - 0 gives 1 and 1 - 1 gives 0.
  Graph_Marks.on = static_cast<std::int16_t>(1 - Graph_Marks.on);
  const bool on = Graph_Marks.on == 1;
  main.item("mnuGraphComAttach")->setChecked(on);
  if (three_d()) {
    GL_Graphic().Make_Data_GL(GL_View());
    GL_View().update();
    return;
  }
  // The size becomes 0 when symbols are off and the base size when on. It has to be set before
  // Draw_Graphic, which rebuilds the picture. View_Graph_Item also uses it as its reach, and with
  // 0 no click can hit anything, so the View item is disabled and a running view mode ended.
  Graph_Marks.size = static_cast<float>(Graph_Marks.on) * Graph_Marks.base;
  Draw_Graphic();
  window->Show_Graphic();
  main.item("mnuGraphComView")->setEnabled(on);
  if (!on && main.Tag("mnuGraphcom") == "view") {
    main.Set_Tag("mnuGraphcom", "");
    window->picDraw().unsetCursor();
  }
}

void mnuGraphComArea_Click() {
  MDIGraph* window = MDIGraph::instance();
  if (window == nullptr) return;
  // Writing the Tag replaces whichever mode was on, so two modes cannot be active together.
  zorvak60().Set_Tag("mnuGraphcom", "area");
  window->picDraw().setCursor(Qt::CrossCursor);
}

void mnuGraphComView_Click() {
  MDIGraph* window = MDIGraph::instance();
  if (window == nullptr) return;
  zorvak60().Set_Tag("mnuGraphcom", "view");
  window->picDraw().setCursor(Qt::UpArrowCursor);
}

void mnuGraphComColor_Click() {
  try {
    show_modal(dialog_name::DlgColor);
  } catch (const std::exception&) {
    Msg_Error_On("Color Setting menu");
  }
}

void mnuGraphNode_Info_Click(std::int16_t Index) {
  MDIGraph* window = MDIGraph::instance();
  if (window == nullptr || Index < 0 || Index > 3) return;
  try {
    ZORVAK60& main = zorvak60();
    Network& net = the_network();
    // The old item is unchecked before the new one is checked, so picking the current choice again
    // leaves it checked.
    main.item("mnuGraphNode_Info", net.Graph_Node_Info)->setChecked(false);
    main.item("mnuGraphNode_Info", Index)->setChecked(true);
    net.Graph_Node_Info = Index;
    // Erasing must come first, while Graph_Lists still holds the old labels;
    // Draw_Graphic_Node_Info then replaces them with texts chosen by the Graph_Node_Info just
    // stored.
    Show_Graphic_Label(window->canvas(), "erase");
    Draw_Graphic_Node_Info();
    Show_Graphic_Label(window->canvas(), "draw");
    window->picDraw().update();
  } catch (const std::exception&) {
    Msg_Error_On("Graphic Node_Info menu");
  }
}

void mnuGraphComSave_Click() {
  MDIGraph* window = MDIGraph::instance();
  if (window == nullptr) return;
  CommonDialog& dialog = zorvak60().cmnDlgZORVAK;
  // A false result ends the command before the hourglass appears or a file is written.
  if (!show_file_box(dialog, kSavePictureBox, the_network())) return;
  HourglassPointer hourglass;
  // In 3D the frame the view renders; the 2D picture is stale there.
  const QImage picture = window->shown_picture();
  static_cast<void>(picture.save(path_to_qstring(dialog.FileName), "BMP"));
}

void mnuGraphComCamera_Click() {
  if (QWidget* dialog = shell_registry().dialog(dialog_name::DlgCamera)) {
    // Opened with show instead of exec, so the command returns while the window stays open; raise
    // brings it forward when it was already open behind another.
    dialog->show();
    dialog->raise();
  }
}

void mnuGraphComTemp_Click() {
  try {
    show_modal(dialog_name::DlgIndex);
  } catch (const std::exception&) {
    Msg_Error_On("Display Temp. menu");
  }
}

void mnuGraphComPara_Click() {
  MDIGraph* window = MDIGraph::instance();
  if (window == nullptr) return;
  try {
    // The mode ends before the dialog opens, so no zoom, area or view mode is left on when it
    // closes.
    end_mode(*window);
    show_modal(dialog_name::DlgGPara);
  } catch (const std::exception&) {
    Msg_Error_On("Edit Parameter menu");
  }
}

void mnuGraphComLvl_Click() {
  MDIGraph* window = MDIGraph::instance();
  if (window == nullptr) return;
  try {
    end_mode(*window);
    show_modal(dialog_name::DlgLevel);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Elevation Band menu");
  }
}

void mnuGraphComCreate_Click() {
  MDIGraph* window = MDIGraph::instance();
  if (window == nullptr) return;
  try {
    end_mode(*window);
    // The CAD window's generation of positions, reached through the shell.
    shell_registry().run(command_name::Generate_CAD_Data);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Create CAD Data menu");
  }
}

}  // namespace zorvak
