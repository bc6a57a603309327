// File > New, Open, Save, Save As, the recent files, Print and Exit, and what
// the File commands share (file_commands.h).
#include "shell/file_commands.h"

#include <unistd.h>

#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "messages/calc_file_messages.h"
#include "model/clear_data.h"
#include "model/conversions/text_pieces.h"
#include "model/init_data.h"
#include "model/network_refusals.h"
#include "model/ver5/file_path.h"
#include "model/ver5/import.h"
#include "model/ver6/ver6_file.h"
#include "platform/core/cp1252.h"
#include "platform/core/error.h"
#include "platform/core/services.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/event_loop_work.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/child_windows.h"
#include "shell/command_names.h"
#include "shell/data_printing.h"
#include "shell/mdi_child.h"
#include "shell/picture_printing.h"
#include "shell/unsaved_changes.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

const FileBox kOpenBox = {
    .save = false,
    .title = "Open File  - Select '*.azv' -  ",
    .filter = "ZORVAK Data | *.azv",
    .flags = CommonDialog::FileMustExist,
    .extension = nullptr,
    .caption = "'Open...'",
};
const FileBox kSaveAsBox = {
    .save = true,
    .title = "",
    .filter = "ZORVAK Data | *.azv",
    .flags = CommonDialog::OverwritePrompt | CommonDialog::HideReadOnly,
    .extension = ".azv",
    .caption = "'Save As...'",
};

}  // namespace

// ---- What the File commands share ---------------------------------------------------

CurrentDataFile& current_data_file() {
  static CurrentDataFile current;
  return current;
}

std::string& last_data_folder() {
  static std::string folder;
  return folder;
}

void remember_data_folder(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty()) last_data_folder() = folder.back() == '/' ? folder : folder + '/';
}

bool File_Exist(const std::string& Name) {
  // A regular file that may be read: asking is never an open, so a named pipe
  // in the list cannot hang the program.
  std::error_code error;
  return !Name.empty() && std::filesystem::is_regular_file(Name, error) && ::access(Name.c_str(), R_OK) == 0;
}

bool is_index_file(const std::string& path) {
  if (path.size() < 4) return false;
  std::string extension = path.substr(path.size() - 4);
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension == ".zvk";
}

std::string preset_file_name(const Network& net, const char* extension) {
  std::string name = cp1252_to_utf8(trim_blanks(left_part(net.Mine_Name, 8)));
  // A name, never a path: a '/' of the mine name would lead into a folder.
  std::replace(name.begin(), name.end(), '/', '_');
  std::replace(name.begin(), name.end(), '\0', '_');
  return name + extension;
}

bool show_file_box(CommonDialog& dialog, const FileBox& box, const Network& net) {
  try {
    dialog.CancelError = true;
    dialog.DialogTitle = box.title;
    dialog.Filter = box.filter;
    dialog.FilterIndex = 1;
    dialog.Flags = box.flags;
    dialog.InitDir = box.save ? last_data_folder() : std::string();
    if (box.extension != nullptr) dialog.FileName = preset_file_name(net, box.extension);
    if (box.save) {
      dialog.ShowSave();
    } else {
      dialog.ShowOpen();
    }
    return true;
  } catch (const RuntimeError& e) {
    if (e.code() != ErrorCode::CancelError) Msg_Failed_Command(box.caption);
  } catch (const std::exception&) {
    Msg_Failed_Command(box.caption);
  }
  return false;
}

bool recommend_data_check(Network& net, const char* command) {
  if (!shell_registry().commit_open_edit()) return false;
  if (net.Check_Count != 0 && !shell_registry().has_unchecked_edits()) return true;
  std::int16_t answer = 0;
  Msg_Check_Recommended(answer);
  if (answer != 1) return true;  // 1: Yes
  // A check that passes counts itself. One that refused a value has left it
  // in its table and the network without it: a file written now would hold
  // the old value while the table shows the new one.
  const std::int16_t checks = net.Check_Count;
  shell_registry().run(command_name::mnuDataComCheck_Click);
  if (net.Check_Count != checks) return true;
  zorvak60().show_child_window(ChildKind::Database);
  Msg_Not_Written_After_Check(command);
  return false;
}

bool read_into_network(const std::function<bool(Network&)>& read) {
  // The readers rely on what the clearing keeps (the parameters, options,
  // view settings and lookup tables), so the copy starts from the network the
  // program starts with, never from the one in memory: a file read after any
  // number of others gives what it gives in a program just started.
  std::unique_ptr<Network> staged = new_network();
  Clear_All_Data(*staged);
  if (!read(*staged)) return false;
  // Results stored with a network that no balance fixes (saved before the
  // rules refused it, or written elsewhere) are not taken as valid; the
  // message says why.
  refuse_stored_results(*staged);
  unload_child_windows();
  Network& net = the_network();
  net = *staged;
  net.Check_Count = 0;
  return true;
}

bool open_ver6_file(const std::string& path) {
  if (!read_into_network([&path](Network& net) { return Read_Ver6_Data_File(net, path); })) return false;
  current_data_file() = {path, 6};
  remember_saved_network();
  remember_data_folder(path);
  return true;
}

bool import_data_set(const std::string& path) {
  const bool imported = read_into_network([&path](Network& net) {
    std::string folder, name;
    Split_File_Path(path, folder, name);
    return Read_Data_Files(net, path, folder);
  });
  if (!imported) return false;
  current_data_file() = {path, the_network().Data_Version};
  remember_saved_network();
  remember_data_folder(path);
  return true;
}

void show_all_data() {
  zorvak60().load_child_window(ChildKind::Database);
  shell_registry().run(command_name::Show_All_Data);
}

// ---- New, Open, Save, Save As, the recent files ------------------------------------

void ZORVAK60::mnuFileComNew_Click() {
  if (!save_changes_first()) return;
  HourglassPointer hourglass;
  try {
    ShellRegistry& registry = shell_registry();
    registry.run(command_name::Empty_Graph_Lists);
    registry.run(command_name::Empty_CAD_Lists);
    for (ChildKind kind : {ChildKind::Analysis, ChildKind::Cad, ChildKind::Database, ChildKind::Graphic})
      unload_child_window(kind);
    // The data belong to no file from here on, even if the start-up state
    // below cannot be set up completely.
    current_data_file() = {};
    the_network() = *new_network();
    remember_saved_network();
    show_child_window(ChildKind::Database);
    registry.run(command_name::Show_All_Data);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("New menu");
  }
}

void ZORVAK60::mnuFileComOpen_Click() {
  if (!save_changes_first()) return;
  if (!show_file_box(cmnDlgZORVAK, kOpenBox, the_network())) return;
  HourglassPointer hourglass;
  try {
    const std::string path = cmnDlgZORVAK.FileName;
    if (!open_ver6_file(path)) return;  // the reader has reported why
    Add_Recent_File(path);
    show_all_data();
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Open menu");
  }
}

void ZORVAK60::mnuFileComSave_Click() {
  const CurrentDataFile current = current_data_file();
  if (current.version != 6 || current.path.empty()) {
    // The data came from no version 6 file: from none at all (start-up,
    // New), or from an imported data set, whose index file is no place for
    // a version 6 file.
    mnuFileComSaveAs_Click();
    return;
  }
  try {
    Network& net = the_network();
    if (!recommend_data_check(net, "'Save'")) return;
    bool saved = false;
    {
      HourglassPointer hourglass;
      saved = Save_Ver6_Data_File(net, current.path);
    }
    if (!saved) {
      Msg_Failed_Command("'Save'");
      return;
    }
    net.Check_Count = 0;
    remember_saved_network();
    remember_data_folder(current.path);
    Add_Recent_File(current.path);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Save menu");
  }
}

void ZORVAK60::mnuFileComSaveAs_Click() {
  try {
    Network& net = the_network();
    if (!recommend_data_check(net, kSaveAsBox.caption)) return;
    if (!show_file_box(cmnDlgZORVAK, kSaveAsBox, net)) return;
    const std::string path = cmnDlgZORVAK.FileName;
    bool saved = false;
    {
      HourglassPointer hourglass;
      saved = Save_Ver6_Data_File(net, path);  // a failure reports itself
    }
    if (!saved) return;
    net.Check_Count = 0;
    current_data_file() = {path, 6};
    remember_saved_network();
    remember_data_folder(path);
    Add_Recent_File(path);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Save As menu");
  }
}

void ZORVAK60::mnuFileComPrefile_Click(std::int16_t Index) {
  if (!save_changes_first()) return;
  HourglassPointer hourglass;
  try {
    const std::string path = Recent_File(Index);
    if (!File_Exist(path)) {
      mouse_pointer().set(pointer::Default);
      Msg_File_Not_Found(path);
      return;
    }
    // An index file in the list was put there by Import: it is imported again.
    const bool read = is_index_file(path) ? import_data_set(path) : open_ver6_file(path);
    if (!read) return;
    Move_Recent_File(Index);
    show_all_data();
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Recent File menu");
  }
}

// ---- Print ----------------------------------------------------------------------------

namespace {

// The page shown on a tab control of a window, counted from 0; 0 when the
// window has no such control.
int current_page(ChildKind window, const char* name) {
  QWidget* control = shell_registry().control(window, name);
  if (auto* tabs = qobject_cast<QTabWidget*>(control)) return tabs->currentIndex();
  if (auto* bar = qobject_cast<QTabBar*>(control)) return bar->currentIndex();
  return 0;
}

// Prints a grid of a window under a title, then lets pending window events
// (no user input) run once and repaints the grid, unless its window went
// meanwhile. A window without the grid prints nothing.
void print_grid(DataPrinting& printing, ChildKind window, const char* grid_name, const char* title) {
  const QPointer<FlexGrid> grid = qobject_cast<FlexGrid*>(shell_registry().control(window, grid_name));
  if (grid.isNull()) return;
  printing.Print_Grid(*grid, title);
  EventLoopWork::yield();
  if (!grid.isNull()) grid->Refresh();
}

// The grids of the database window's pages.
struct GridPage {
  int page;
  const char* grid;
  const char* title;
};

const GridPage kDataGridPages[] = {
    {1, "grdRoot", "Airway"},
    {2, "grdNode", "Node"},
    {3, "grdInlet", "Inlet"},
    {5, "grdAFan", "Assist Fans"},
    {6, "grdThermo", "Thermal Propeerties"},
};

void print_database_page(DataPrinting& printing) {
  const int page = current_page(ChildKind::Database, "tabData");
  for (const GridPage& p : kDataGridPages) {
    if (p.page != page) continue;
    if (page == 1) printing.Set_Printer_FontSize(8.0f);
    print_grid(printing, ChildKind::Database, p.grid, p.title);
    return;
  }
  if (page == 4) {
    printing.Print_Main_Fan();
    EventLoopWork::yield();
    return;
  }
  printing.Print_Network();
  EventLoopWork::yield();
  if (QWidget* frame = shell_registry().control(ChildKind::Database, "Frm_Mine")) frame->repaint();
}

void print_analysis_tab(DataPrinting& printing) {
  if (current_page(ChildKind::Analysis, "tabAna") == 1) {
    print_grid(printing, ChildKind::Analysis, "grdPress", "Nodal Flow Properties");
  } else {
    print_grid(printing, ChildKind::Analysis, "grdFlow", "Airway Flow Properties");
  }
  if (MdiChildWindow* window = zorvak60().child_window(ChildKind::Analysis)) window->repaint();
}

}  // namespace

void ZORVAK60::mnuFileComPrint_Click() {
  try {
    // The print-or-copy dialog reads these two Tags to know that it prints.
    Set_Tag("mnuFileComPrint", "print");
    Set_Tag("mnuEditComCopy", "");
    const std::string kind = Tag("mnuWindowCom");
    if (kind == "database" || kind == "analysis") {
      DataPrinting* printing = shell_registry().data_printing();
      if (printing == nullptr) {
        shell_registry().report("Set_Printer");
      } else if (printing->Set_Printer()) {
        if (kind == "database") {
          print_database_page(*printing);
        } else {
          print_analysis_tab(*printing);
        }
      }
    } else if (kind == "cad" || kind == "graphic") {
      if (PicturePrinting* pictures = shell_registry().picture_printing()) {
        pictures->DlgPrint_Option_Show();
      } else {
        shell_registry().report("DlgPrint_Option");
      }
    }
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Print menu");
    return;
  }
  mouse_pointer().set(pointer::Default);
}

// ---- Exit -------------------------------------------------------------------------------

void ZORVAK60::mnuFileComExit_Click() {
  // The close question and the settings write; when the user confirms, the
  // window closes as through its close box: the child windows unload, then
  // the main window.
  std::int16_t Cancel = 0;
  MDIForm_QueryUnload(Cancel, 0);
  if (Cancel == 0) close_confirmed();
}

}  // namespace zorvak
