// The associate-file dialog "Associate File": the chooser of the picture file
// that Database > Import Picture File attaches to an item. A file-name box,
// the file list with its type list ("*.BMP", "*.JPG", "*.GIF", "*.*"), the
// folder and drive lists (platform/qt/file_list_boxes.h) and a preview of the
// selected file at its natural size.
//
// OK with a file selected in the list puts its full path into the Tag of the
// main window's menu item mnuDataComAssc and unloads the dialog; Cancel, Esc
// and closing leave the Tag as the command set it ("exit"). The dialog never
// changes the process's current folder: it remembers the folder of the last
// file clicked or chosen and opens there next time; the first time, and when
// that folder is gone, it opens in the current folder (the program's "DATA"
// folder after start-up).
//
// It exists at most once: instance() creates and loads it, its unload
// releases it.
#pragma once

#include <array>
#include <string>

#include "platform/qt/form_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvak {

class DirListBox;
class DriveListBox;
class FileListBox;

// The path in capitals, shortened for the folder label to at most 16
// characters: while it is longer, its first 3 characters, "..." and its tail
// from the first '/' at position 8 or later (or from position 8 when there
// is none). "/home/ann/mines/north/pics" gives "/HO.../PICS".
void Short_Path(const std::string& path, std::string& shown);

class DlgCmmn : public FormDialog {
  Q_OBJECT

 public:
  // The dialog, created and loaded when it is not loaded.
  static DlgCmmn& instance();
  // The loaded dialog, or null.
  static DlgCmmn* loaded();

  // The folder list's folder with a '/' after it: the folder of the file
  // list. Its case is kept, since the file system tells cases apart.
  void Current_Dir(std::string& path) const;

  // ---- Controls -----------------------------------------------------------
  // (0) "File &Name:", (1) "&Directory:", (2) "List Files of &Type:", (3) "Dri&ve:".
  std::array<QLabel*, 4> lblTitle{};
  QLineEdit* txtFileName;
  FileListBox* filListFile;
  QComboBox* cboType;
  QLabel* lblDir;
  DirListBox* dirListDir;
  DriveListBox* drvListDrive;
  QPushButton* cmdView;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QLabel* picView;

  // ---- Events -------------------------------------------------------------
  void Form_Load();
  void drvListDrive_Change();
  void dirListDir_Change();
  void dirListDir_KeyPress(int KeyAscii);
  void cboType_Click();
  void filListFile_Click();
  void filListFile_DblClick();
  void filListFile_KeyPress(int KeyAscii);
  void cmdView_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void Form_Unload() override;

 private:
  DlgCmmn();
  // Opens the folder list (and with it the file list) on the folder
  // remembered, else on the current folder.
  void open_start_folder();
};

}  // namespace zorvak
