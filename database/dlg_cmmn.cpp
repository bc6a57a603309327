/*
 * Lets the user pick a picture file through linked drive, folder, type and file lists, with a
 * preview on request. A drive change moves the folder list, whose change refills the file list and
 * the shortened path label. OK and Cancel both leave their result in the main window's
 * "mnuDataComAssc" tag, a full path or "exit", before the dialog closes. One dialog object is kept
 * between calls, and the last folder outlives it.
 */
#include "database/dlg_cmmn.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <exception>

#include "database/control_layout.h"
#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "platform/core/error.h"
#include "platform/core/services.h"
#include "platform/qt/file_list_boxes.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/dlg_about.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// A QPointer turns null by itself when the dialog is destroyed, for instance along with its parent
// window, so instance() can then build a new one.
QPointer<DlgCmmn> g_dialog;

// The folder of the last file clicked or chosen; empty before the first.
QString g_last_folder;

// Changes only the ASCII letters a to z, byte by byte, so the length stays the same and Short_Path
// can use positions in the result for the original path.
std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The dialog's own box for a failure: the platform's text, OK, no icon.
void show_failure(const std::string& text) {
  message_box().show({text, kProgramTitle, MsgButtons::OkOnly, MsgIcon::None, MsgDefault::First, false, ""});
}

// A RuntimeError carries its own text for the user; other exceptions have only what().
std::string failure_text(const std::exception& e) {
  if (const auto* error = dynamic_cast<const RuntimeError*>(&e)) return error->text();
  return e.what();
}

}  // namespace

// Keeps the first three characters, puts "..." after them and drops folders from the left until at
// most 16 bytes remain. "/home/user/data/pictures" (24) becomes "/HO.../DATA/PICTURES" (20) and
// then "/HO.../PICTURES" (15). A path of 16 or fewer is only put in capitals.
void Short_Path(const std::string& path, std::string& shown) {
  std::string s = upper(path);
  std::size_t n = s.size();
  // The new length is 6 + (n - p + 1), and p is at least 8, so each pass removes one byte or more
  // and the loop ends. Searching from index 6 would find the slash right after the dots again and
  // never get shorter.
  while (n > 16) {
    // 1-based position of the first '/' at 8 or later, else 8.
    const std::size_t found = s.find('/', 7);
    const std::size_t p = found == std::string::npos ? 8 : found + 1;
    // The tail is cut from the original path, counted from its end. This works because the
    // shortened text always ends with the same characters as the path.
    s = upper(path.substr(0, 3) + "..." + path.substr(path.size() - (n - p + 1)));
    n = s.size();
  }
  shown = s;
}

// Form_Load runs only when the dialog is created. Later calls return the same object with its
// lists and name box as they were left.
DlgCmmn& DlgCmmn::instance() {
  if (g_dialog.isNull()) {
    g_dialog = new DlgCmmn;
    g_dialog->Form_Load();
  }
  return *g_dialog;
}

// Null when no dialog exists; unlike instance(), it does not create one.
DlgCmmn* DlgCmmn::loaded() { return g_dialog.data(); }

DlgCmmn::DlgCmmn() : FormDialog(zorvak60_if_loaded()) {
  setObjectName("DlgCmmn");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // Sizes and places are given in twips, 1440 to the inch, and converted to pixels. The window is
  // fixed because the controls have absolute places and would not follow a resize.
  setFixedSize(pixels_from_twips(7470), pixels_from_twips(4305));

  const char* const titles[] = {"File &Name:", "&Directory:", "List Files of &Type:", "Dri&ve:"};
  const QPoint title_places[] = {{90, 90}, {2025, 90}, {90, 3555}, {2025, 3555}};
  for (int i = 0; i < 4; ++i) {
    QLabel* label = named(new QLabel(titles[i], this), "lblTitle", i);
    label->move(pixels_from_twips(title_places[i].x()), pixels_from_twips(title_places[i].y()));
    label->adjustSize();
    lblTitle[static_cast<std::size_t>(i)] = label;
  }
  txtFileName = named(new QLineEdit(this), "txtFileName");
  txtFileName->setGeometry(twips_rect(90, 360, 1815, 360));
  filListFile = named(new FileListBox(this), "filListFile");
  filListFile->setGeometry(twips_rect(90, 810, 1815, 2250));
  cboType = named(new QComboBox(this), "cboType");
  cboType->setGeometry(twips_rect(90, 3825, 1680, 330));
  lblDir = named(new QLabel(this), "lblDir");
  lblDir->setGeometry(twips_rect(2025, 405, 1860, 240));
  dirListDir = named(new DirListBox(this), "dirListDir");
  dirListDir->setGeometry(twips_rect(2025, 765, 1860, 2730));
  drvListDrive = named(new DriveListBox(this), "drvListDrive");
  drvListDrive->setGeometry(twips_rect(2025, 3825, 1860, 330));
  cmdView = named(new QPushButton("Vie&w", this), "cmdView");
  cmdView->setGeometry(twips_rect(4050, 135, 1050, 330));
  cmdOK = named(new QPushButton("OK", this), "cmdOK");
  cmdOK->setGeometry(twips_rect(5175, 135, 1050, 330));
  cmdOK->setDefault(true);
  cmdCancel = named(new QPushButton("Cancel", this), "cmdCancel");
  cmdCancel->setGeometry(twips_rect(6300, 135, 1050, 330));
  picView = named(new QLabel(this), "picView");
  picView->setGeometry(twips_rect(4005, 540, 3390, 3705));
  picView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picView->setFrameShape(QFrame::Panel);
  picView->setFrameShadow(QFrame::Sunken);
  // The buddy receives the focus when the underlined letter of its title is pressed with Alt.
  lblTitle[0]->setBuddy(txtFileName);
  lblTitle[1]->setBuddy(dirListDir);
  lblTitle[2]->setBuddy(cboType);
  lblTitle[3]->setBuddy(drvListDrive);

  connect(drvListDrive, &DriveListBox::Change, this, &DlgCmmn::drvListDrive_Change);
  connect(dirListDir, &DirListBox::Change, this, &DlgCmmn::dirListDir_Change);
  connect(dirListDir, &DirListBox::KeyPress, this, &DlgCmmn::dirListDir_KeyPress);
  // activated is emitted only for a choice by the user, not for setCurrentIndex, so Form_Load has
  // to call the handler itself.
  connect(cboType, &QComboBox::activated, this, &DlgCmmn::cboType_Click);
  connect(filListFile, &QListWidget::itemSelectionChanged, this, &DlgCmmn::filListFile_Click);
  connect(filListFile, &QListWidget::itemDoubleClicked, this, &DlgCmmn::filListFile_DblClick);
  connect(filListFile, &FileListBox::KeyPress, this, &DlgCmmn::filListFile_KeyPress);
  connect(cmdView, &QPushButton::clicked, this, &DlgCmmn::cmdView_Click);
  connect(cmdOK, &QPushButton::clicked, this, &DlgCmmn::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &DlgCmmn::cmdCancel_Click);
}

void DlgCmmn::Form_Load() {
  try {
    setWindowTitle("Associate File");
    cboType->addItems({"*.BMP", "*.JPG", "*.GIF", "*.*"});
    cboType->setCurrentIndex(0);
    // Sets the file pattern before the start folder is opened, so the first listing is already
    // filtered.
    cboType_Click();
    // Also shows the folder, shortened, in lblDir.
    open_start_folder();
    // Shows the pattern and selects it all, so the first key typed replaces it.
    txtFileName->setText(filListFile->Pattern());
    txtFileName->setSelection(0, static_cast<int>(txtFileName->text().size()));
    picView->clear();
  } catch (const std::exception&) {
    Msg_Error_On("Associate command");
  }
}

// Tries the last used folder, the working folder, the home folder and the root, and stops at the
// first that opens. A folder that has since been removed is passed over without a message.
void DlgCmmn::open_start_folder() {
  for (const QString& folder : {g_last_folder, QDir::currentPath(), QDir::homePath(), QDir::rootPath()}) {
    if (folder.isEmpty()) continue;
    try {
      dirListDir->Set_Path(folder);
      // The list reports no change when it showed that folder already.
      dirListDir_Change();
      drvListDrive->Set_Drive_Of(dirListDir->Path());
      return;
    } catch (const RuntimeError&) {
    }
  }
}

// The result ends in exactly one '/', ready for a file name: "/data" becomes "/data/", while the
// root "/" is not doubled.
void DlgCmmn::Current_Dir(std::string& path) const {
  path = path_from_qstring(dirListDir->Path());
  if (path.empty() || path.back() != '/') path += '/';
}

// ---- The lists ---------------------------------------------------------------------------

void DlgCmmn::drvListDrive_Change() {
  try {
    dirListDir->Set_Path(drvListDrive->Drive());
  } catch (const std::exception& e) {
    show_failure(failure_text(e));
    // The folder list still has its old path after a refused drive, so the drive box is set back
    // to match it.
    drvListDrive->Set_Drive_Of(dirListDir->Path());
  }
}

void DlgCmmn::dirListDir_Change() {
  // The two steps are guarded separately, so the label still follows the folder when the file list
  // cannot be read.
  skip_failing_step([this] { filListFile->Set_Path(dirListDir->Path()); });
  skip_failing_step([this] {
    std::string shown;
    Short_Path(path_from_qstring(dirListDir->Path()), shown);
    lblDir->setText(path_to_qstring(shown));
  });
}

void DlgCmmn::dirListDir_KeyPress(int KeyAscii) {
  // 13 is the Enter key. It opens the highlighted folder, and the list's Change signal then
  // updates the rest.
  if (KeyAscii != 13) return;
  skip_failing_step([this] { dirListDir->Set_Path(dirListDir->highlighted_path()); });
}

void DlgCmmn::cboType_Click() {
  skip_failing_step([this] { filListFile->Set_Pattern(cboType->currentText()); });
  // Replaces whatever name was in the box, since that file may not match the new type.
  skip_failing_step([this] { txtFileName->setText(cboType->currentText()); });
}

void DlgCmmn::filListFile_Click() {
  const QString name = filListFile->FileName();
  // The selection signal also comes when the selection is cleared, as a refill can do. The name
  // box then keeps its text.
  if (name.isEmpty()) return;
  txtFileName->setText(name);
  g_last_folder = filListFile->Path();
}

// Goes through the button, so the double click follows the same path as Vie&w and does nothing
// while that button is disabled.
void DlgCmmn::filListFile_DblClick() { cmdView->click(); }

void DlgCmmn::filListFile_KeyPress(int KeyAscii) {
  if (KeyAscii == 13) cmdView->click();
}

// ---- The buttons -------------------------------------------------------------------------

void DlgCmmn::cmdView_Click() {
  HourglassPointer hourglass;
  try {
    // Cleared before loading, so a failure leaves an empty preview and not the previous picture.
    picView->clear();
    const QString name = filListFile->FileName();
    if (name.isEmpty()) zorvak::raise(ErrorCode::InvalidCall, "No file is selected.");
    std::string folder;
    Current_Dir(folder);
    QImageReader reader(path_to_qstring(folder) + name);
    const QImage image = reader.read();
    // QImageReader reports failure by a null image and does not throw. Raising here sends it
    // through the same message as the other failures.
    if (image.isNull()) zorvak::raise(ErrorCode::FileNotFound, from_qstring(reader.errorString()));
    // The picture is not scaled: it starts at the top left corner, and what exceeds the label is
    // cut off.
    picView->setPixmap(QPixmap::fromImage(image));
  } catch (const std::exception& e) {
    show_failure(failure_text(e));
  }
}

// Only accept() closes the dialog. Each early return leaves it open for another choice, with a
// beep when no name is given or no file is selected, and silently for a pattern.
void DlgCmmn::cmdOK_Click() {
  try {
    if (txtFileName->text().isEmpty()) {
      message_box().beep();
      return;
    }
    // Remembered before the remaining checks, so the folder is kept even when no file is accepted.
    g_last_folder = filListFile->Path();
    // A pattern typed into the box is not a file.
    if (txtFileName->text().startsWith('*')) return;
    // The result is the file selected in the list; without one there is
    // nothing to attach.
    const QString name = filListFile->FileName();
    if (name.isEmpty()) {
      message_box().beep();
      return;
    }
    QString path = dirListDir->Path();
    if (!path.endsWith('/')) path += '/';
    // Picture names are data text, kept in the data's code page like every
    // other name the files hold; a path that code page cannot spell could
    // never be opened again, so it is refused here.
    const QString chosen = path + name;
    const QString outside = first_character_outside_code_page(chosen);
    if (!outside.isEmpty()) {
      // toUcs4 yields one code point even for a character that takes two UTF-16 units, so the
      // number reported is that of the whole character.
      Msg_Path_Character_Not_Stored(outside.toStdString(), static_cast<std::int32_t>(outside.toUcs4().value(0)));
      return;
    }
    // The tag must be set before accept(), because the caller continues as soon as the dialog
    // closes.
    zorvak60().Set_Tag("mnuDataComAssc", from_qstring(chosen));
    accept();
  } catch (const std::exception& e) {
    show_failure(failure_text(e));
  }
}

void DlgCmmn::cmdCancel_Click() {
  // "exit" tells the caller that nothing was chosen. The step is guarded so that the dialog closes
  // even if the tag cannot be set.
  skip_failing_step([] { zorvak60().Set_Tag("mnuDataComAssc", "exit"); });
  reject();
}

void DlgCmmn::Form_Unload() {
  // deleteLater destroys the object only when control returns to the event loop. Clearing the
  // pointer now keeps instance() from handing out the closing dialog in the meantime; the
  // comparison protects a newer one.
  if (g_dialog == this) g_dialog = nullptr;
  deleteLater();
}

}  // namespace zorvak
