// File > Import of a version 4/5 data set and File > Export as a version 5
// data set.
#include <exception>

#include "messages/calc_file_messages.h"
#include "model/ver5/export.h"
#include "model/ver5/file_path.h"
#include "platform/core/services.h"
#include "platform/qt/common_dialog.h"
#include "shell/app_state.h"
#include "shell/file_commands.h"
#include "shell/unsaved_changes.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

const FileBox kImportBox = {
    .save = false,
    .title = "Import File  - Select '*.zvk' -  ",
    .filter = "ZORVAK Data | *.zvk",
    .flags = CommonDialog::FileMustExist,
    .extension = nullptr,
    .caption = "'Import...'",
};
const FileBox kExportBox = {
    .save = true,
    .title = "",
    .filter = "ZORVAK Data | *.zvk",
    .flags = CommonDialog::OverwritePrompt | CommonDialog::HideReadOnly,
    .extension = ".zvk",
    .caption = "'Export...'",
};

}  // namespace

void ZORVAK60::mnuFileComImport_Click() {
  if (!save_changes_first()) return;
  if (!show_file_box(cmnDlgZORVAK, kImportBox, the_network())) return;
  HourglassPointer hourglass;
  try {
    const std::string path = cmnDlgZORVAK.FileName;
    // A set that could not be imported whole is not imported at all: the
    // component readers have reported what failed.
    if (!import_data_set(path)) return;
    Add_Recent_File(path);
    show_all_data();
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Import menu");
  }
}

void ZORVAK60::mnuFileComExport_Click() {
  try {
    Network& net = the_network();
    if (!recommend_data_check(net, kExportBox.caption)) return;
    if (!show_file_box(cmnDlgZORVAK, kExportBox, net)) return;
    std::string folder, name;
    Split_File_Path(cmnDlgZORVAK.FileName, folder, name);
    bool saved = false;
    {
      HourglassPointer hourglass;
      saved = Save_Data_Files(net, folder, name);  // a failure reports itself
    }
    // The export is a copy: the current data file and the recent files stay.
    // Only a set written whole counts as the data stored.
    if (!saved) return;
    net.Check_Count = 0;
    remember_data_folder(cmnDlgZORVAK.FileName);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Export menu");
  }
}

}  // namespace zorvak
