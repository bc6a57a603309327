/*
 * Carries out the CAD menu's commands by changing shared state (the tag of mnuCADCom, the view's
 * area, the marks, the network) and then bringing the CAD window's picture up to date. The tag
 * holds the current mouse mode and is written through set_mode, so that the pointer's shape
 * changes with it; the toggling commands read it back to tell on from off. Commands reach the
 * window through cad_window, which opens it, while the two Show functions leave a closed window
 * closed. Renumbering and deleting nodes first have the tables' edits checked, and stop when that
 * check returns false.
 */
#include "cad/cad_commands.h"

#include <QAction>
#include <QDialog>
#include <exception>
#include <string>

#include "cad/airway_labels.h"
#include "cad/cad_lists.h"
#include "cad/cad_view.h"
#include "cad/delete_node_links.h"
#include "cad/mdi_cad.h"
#include "cad/node_redraw.h"
#include "cad/symbol_size.h"
#include "database/data_check_command.h"
#include "database/data_pages.h"
#include "messages/calc_file_messages.h"
#include "model/conversions/text_pieces.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/file_commands.h"
#include "shell/shell_registry.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

const FileBox kSavePictureBox = {
    .save = true,
    .title = "Save Picture",
    .filter = "BitMap Files | *.bmp",
    .flags = CommonDialog::OverwritePrompt | CommonDialog::HideReadOnly,
    .extension = ".bmp",
    .caption = "'Save Picture...'",
};

// Looks for the instance again after asking the main window to show it; if there is still none it
// raises InvalidCall, so callers get a usable reference or an exception, never null.
MDICad& cad_window() {
  if (MDICad* window = MDICad::instance()) return *window;
  zorvak60().show_child_window(ChildKind::Cad);
  MDICad* window = MDICad::instance();
  if (window == nullptr) raise(ErrorCode::InvalidCall);
  return *window;
}

void set_mode(const std::string& tag, std::int16_t shape) {
  zorvak60().Set_Tag("mnuCADCom", tag);
  cad_window().Set_MousePointer(shape);
}

// A modal dialog of another folder, or nothing while it is unwired.
void show_dialog(const std::string& name) {
  // The cast gives null both for a name without a dialog and for an object that is no QDialog;
  // exec returns once the dialog is closed.
  if (auto* dialog = qobject_cast<QDialog*>(shell_registry().dialog(name))) dialog->exec();
}

// Whether the text is a whole number in 1..top, as the delete box takes it.
bool node_number(const std::string& text, std::int16_t top, std::int16_t& n) {
  const std::string t = trim_blanks(text);
  if (t.empty()) return false;
  try {
    std::size_t used = 0;
    const double v = std::stod(t, &used);
    // stod stops at the first character it cannot use, so "12a" is refused here for its unread
    // tail, not by an exception.
    if (used != t.size()) return false;
    // Tested on the double, so that a huge number never reaches the 16-bit conversion. With top
    // 20, 20.4 passes and becomes 20, while 20.5 and 0.4 are refused.
    if (v < 0.5 || v >= static_cast<double>(top) + 0.5) return false;
    n = round_to_int16(v);
    // Tested again after rounding, because 0.5 passes the line above and would be no node if
    // rounded to 0.
    return n >= 1 && n <= top;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void Show_CAD_Window() {
  if (MDICad* window = MDICad::instance()) {
    Show_CAD(window->canvas());
    window->picDraw().update();
  }
}

void Show_CAD_Results() {
  MDICad* window = MDICad::instance();
  if (window == nullptr) return;
  // The two steps are wrapped separately, so that trouble with the menu item does not keep the
  // picture from being redrawn.
  skip_failing_step([] {
    if (the_network().Result_Exist != 0) zorvak60().item("mnuCADComAirway_Info")->setEnabled(true);
  });
  skip_failing_step([window] { window->Redraw(); });
}

void mnuCADComArea_Click() { set_mode("area", pointer::Cross); }

void mnuCADComView_Click() { set_mode("view", pointer::UpArrow); }

void mnuCADComIn_Click() {
  ZORVAK60& main = zorvak60();
  if (main.Tag("mnuCADCom") != "zoom") {
    set_mode("zoom", pointer::SizeNWSE);
    main.item("mnuCADComIn")->setChecked(true);
  } else {
    set_mode("", pointer::Default);
    main.item("mnuCADComIn")->setChecked(false);
    // Leaving the zoom mode also zooms the picture out, after the tag is cleared.
    mnuCADComOut_Click();
  }
}

void mnuCADComMove_Click() {
  ZORVAK60& main = zorvak60();
  // Judged by the tag, not by the check mark: choosing Move during another mode switches to
  // moving, and choosing it while moving ends it.
  const bool on = main.Tag("mnuCADCom") != "move";
  set_mode(on ? "move" : "", on ? pointer::SizeAll : pointer::Default);
  main.item("mnuCADComMove")->setChecked(on);
}

void mnuCADComOut_Click() { cad_window().Zoom_Out(); }

void mnuCADComClear_Click() {
  try {
    CadView& view = the_cad_view();
    view.Area_X0 = view.Area_Y0 = 0.0f;
    view.Area_X1 = view.Area_Y1 = 1.0f;
    cad_window().Redraw();
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Redraw menu");
  }
}

void mnuCADComAttach_Click() {
  ZORVAK60& main = zorvak60();
  // Flips between 0 and 1. The size becomes base or 0, and base itself is untouched, so switching
  // on again restores the marks' size.
  CAD_Marks.on = static_cast<std::int16_t>(1 - CAD_Marks.on);
  CAD_Marks.size = static_cast<float>(CAD_Marks.on) * CAD_Marks.base;
  const bool on = CAD_Marks.on == 1;
  main.item("mnuCADComAttach")->setChecked(on);
  main.item("mnuCADComView")->setEnabled(on);
  // The View item has just been disabled, so its mode must end with it; other modes stay.
  if (!on && main.Tag("mnuCADCom") == "view") set_mode("", pointer::Default);
  skip_failing_step([] { cad_window().Redraw(); });
}

void mnuCADAirway_Info_Click(std::int16_t Index) {
  try {
    ZORVAK60& main = zorvak60();
    Network& net = the_network();
    // The old item is found through the stored kind, so it is unchecked before CAD_Airway_Info is
    // overwritten. Choosing the present kind again unchecks and rechecks the same item.
    if (QAction* old = main.item("mnuCADAirway_Info", net.CAD_Airway_Info)) old->setChecked(false);
    if (QAction* chosen = main.item("mnuCADAirway_Info", Index)) chosen->setChecked(true);
    net.CAD_Airway_Info = Index;
    MDICad& window = cad_window();
    // Erasing repaints the listed labels in the background colour, so it has to come before
    // Draw_CAD_Airway_Info makes those of the new kind.
    Show_CAD_Label(window.canvas(), "erase");
    Draw_CAD_Airway_Info();
    Show_CAD_Label(window.canvas(), "draw");
    window.picDraw().update();
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("CAD Airway_Info menu");
  }
}

void mnuCADComColor_Click() {
  try {
    show_dialog(dialog_name::DlgColor);
  } catch (const std::exception&) {
    Msg_Error_On("Color Setting menu");
  }
}

void mnuCADComRenum_Node_Click() {
  try {
    set_mode("exit", pointer::Default);
    // The question says that OK runs the data check: what the tables hold
    // unchecked is stored, so that it is renumbered with the network.
    if (Check_Data_Before_Change(true)) show_dialog(dialog_name::DlgRenum_Node);
  } catch (const std::exception&) {
    Msg_Error_On("Renumbering Nodal menu");
  }
}

void mnuCADComSave_Click() {
  CommonDialog& box = zorvak60().cmnDlgZORVAK;
  if (!show_file_box(box, kSavePictureBox, the_network())) return;
  try {
    HourglassPointer hourglass;
    // save reports failure by its return value; raising brings it to the same message as an
    // exception from opening the window.
    if (!cad_window().drawing().save(path_to_qstring(box.FileName), "BMP")) raise(ErrorCode::PathFileAccessError);
  } catch (const std::exception&) {
    Msg_Failed_Command("'Save Picture...'");
  }
}

void mnuCADComDel_Click() {
  // Declared outside the try so that the handler can reset the window's pointer; it is still null
  // if cad_window itself failed.
  MDICad* window = nullptr;
  try {
    window = &cad_window();
    set_mode("exit", pointer::Default);
    Network& net = the_network();
    const std::string s = input_box().ask("Delete Node No. ?", "Del. Node", "");
    std::int16_t n = 0;
    if (!node_number(s, net.NNode, n)) return;
    std::int16_t answer = 0;
    Msg_Delete_Node(n, answer);
    if (answer == zorvak::answer::Cancel) return;
    // The tables' unchecked edits go into the network first: the tables show
    // the network without the node afterwards.
    if (!Check_Data_Before_Change(false)) return;
    // The erasing is given the node's airway count, so it runs while the network still holds the
    // node's links.
    Redraw_CAD_Node(window->canvas(), n, net.Node_NJunc(n), "erase", true);
    window->picDraw().update();
    Delete_Node_Links(net, n);
    // The slots of the neighbours closed up: other pictures pick anew, and
    // an open database window lists the airways left.
    shell_registry().numbering_changed(ChildKind::Cad);
    Show_Network_Tables();
  } catch (const std::exception&) {
    Msg_Error_On("Delete Node menu");
    if (window != nullptr) window->Set_MousePointer(pointer::Default);
    mouse_pointer().set(pointer::Default);
  }
}

}  // namespace zorvak
