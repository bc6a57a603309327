// The shared common dialog: its settings stay from one use to the next, a
// cancel is told from a confirmation, and the Qt boxes get the settings.
#include "platform/qt/common_dialog.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>

#include "platform/core/error.h"
#include "tests/support/modal.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

TEST(CommonDialog, ScriptedBoxWritesItsResultAndTheSettingsStayForTheNextUse) {
  CommonDialog d;
  std::vector<CommonDialog::Box> boxes;
  d.set_runner([&boxes](CommonDialog& dialog, CommonDialog::Box box) {
    boxes.push_back(box);
    if (box == CommonDialog::Box::Open) dialog.FileName = "/mines/north.azv";
    return true;
  });
  d.Filter = "ZORVAK Data | *.azv";
  d.Flags = CommonDialog::FileMustExist;
  d.ShowOpen();
  EXPECT_EQ(d.FileName, "/mines/north.azv");
  d.ShowSave();
  d.ShowFont();
  d.ShowPrinter();
  EXPECT_EQ(d.FileName, "/mines/north.azv");
  EXPECT_EQ(d.Filter, "ZORVAK Data | *.azv");
  EXPECT_EQ(boxes, (std::vector<CommonDialog::Box>{CommonDialog::Box::Open, CommonDialog::Box::Save,
                                                   CommonDialog::Box::Font, CommonDialog::Box::Printer}));
}

TEST(CommonDialog, ACancelRaisesTheCancelErrorOnlyWhenAskedTo) {
  CommonDialog d;
  d.FileName = "/mines/kept.azv";
  d.set_runner([](CommonDialog& dialog, CommonDialog::Box) {
    dialog.FileName = "/changed/by/a/cancelled/box";  // a cancelled box is not read
    return false;
  });
  d.CancelError = false;
  EXPECT_NO_THROW(d.ShowOpen());
  d.CancelError = true;
  try {
    d.ShowSave();
    ADD_FAILURE() << "no cancel error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 32755);
  }
}

TEST(CommonDialog, FiltersBecomeQtNameFilters) {
  EXPECT_EQ(CommonDialog::qt_name_filters("ZORVAK Data | *.azv"), "ZORVAK Data (*.azv)");
  EXPECT_EQ(CommonDialog::qt_name_filters("Pictures|*.BMP;*.JPG;*.GIF|All Files|*.*"),
            "Pictures (*.BMP *.JPG *.GIF);;All Files (*.*)");
  EXPECT_EQ(CommonDialog::qt_name_filters(""), "");
}

TEST(CommonDialog, QtOpenBoxShowsTitleFilterAndFolderAndItsCancelIsTheCancelError) {
  testing::TempDir folder;
  CommonDialog d;
  d.DialogTitle = "Open File  - Select '*.azv' -  ";
  d.Filter = "ZORVAK Data | *.azv";
  d.Flags = CommonDialog::FileMustExist;
  d.CancelError = true;
  d.InitDir = folder.path().string();
  QString title, filter, directory;
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
  testing::when_modal_shown([&](QWidget* box) {
    auto* dialog = qobject_cast<QFileDialog*>(box);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    filter = dialog->selectedNameFilter();
    directory = dialog->directory().absolutePath();
    mode = dialog->fileMode();
    dialog->reject();
  });
  EXPECT_THROW(d.ShowOpen(), RuntimeError);
  EXPECT_EQ(title.toStdString(), "Open File  - Select '*.azv' -  ");
  EXPECT_EQ(filter.toStdString(), "ZORVAK Data (*.azv)");
  EXPECT_EQ(directory.toStdString(), folder.path().string());
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
}

TEST(CommonDialog, QtSaveBoxGivesTheChosenPath) {
  testing::TempDir folder;
  CommonDialog d;
  d.Filter = "ZORVAK Data | *.azv";
  d.Flags = CommonDialog::OverwritePrompt | CommonDialog::HideReadOnly;
  d.FileName = folder.file("Sample.azv");
  testing::when_modal_shown([](QWidget* box) {
    auto* dialog = qobject_cast<QFileDialog*>(box);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    static_cast<QDialog*>(dialog)->accept();  // the box's own accept, as its Save button
  });
  d.ShowSave();
  EXPECT_EQ(d.FileName, folder.file("Sample.azv"));
  EXPECT_EQ(d.FileTitle, "Sample.azv");
}

// A folder and a file named outside ASCII: the box starts in the folder given
// as the file system's bytes and hands the chosen path back as those bytes.
TEST(CommonDialog, QtBoxesTakeAndGiveFolderAndFileNamesAsTheFileSystemsBytes) {
  testing::TempDir folder;
  const std::string cyrillic = folder.file("\xD1\x88\xD0\xB0\xD1\x85\xD1\x82\xD0\xB0");  // "шахта"
  const std::string latin = folder.file(
      "donn\xC3\xA9"
      "es");  // "données"
  const std::string file =
      "S\xC3\xBC"
      "d mine.azv";  // "Süd mine.azv"
  std::filesystem::create_directories(cyrillic);
  std::filesystem::create_directories(latin);
  testing::write_bytes(std::filesystem::path(latin) / file, "ZORVAK Data File Version 6\r\n");
  CommonDialog d;
  d.Filter = "ZORVAK Data | *.azv";
  QString directory;
  const auto choose = [&directory](const QString& chosen) {
    testing::when_modal_shown([&directory, chosen](QWidget* box) {
      auto* dialog = qobject_cast<QFileDialog*>(box);
      ASSERT_NE(dialog, nullptr);
      directory = dialog->directory().absolutePath();
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");  // typed as the user types it
      ASSERT_NE(name, nullptr);
      name->setText(chosen);
      static_cast<QDialog*>(dialog)->accept();
    });
  };

  // The open box: a folder given as InitDir, an existing file chosen in another one.
  d.Flags = CommonDialog::FileMustExist;
  d.InitDir = cyrillic;
  choose(QString::fromUtf8(latin + "/" + file));
  d.ShowOpen();
  EXPECT_EQ(directory, QString::fromUtf8(cyrillic));
  EXPECT_EQ(d.FileName, latin + "/" + file);
  EXPECT_EQ(d.FileTitle, file);

  // The save box: the folder of the last name, a new name typed there.
  d.Flags = CommonDialog::OverwritePrompt | CommonDialog::HideReadOnly;
  d.InitDir.clear();
  d.FileName = cyrillic + "/" + file;
  choose(QString::fromUtf8("\xD0\x96.azv"));  // "Ж.azv", typed as the name
  d.ShowSave();
  EXPECT_EQ(directory, QString::fromUtf8(cyrillic));
  EXPECT_EQ(d.FileName, cyrillic + "/\xD0\x96.azv");
  EXPECT_EQ(d.FileTitle, "\xD0\x96.azv");
}

}  // namespace
}  // namespace zorvak
