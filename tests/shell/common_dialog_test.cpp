// The shared common dialog: its settings stay from one use to the next, a
// cancel is told from a confirmation, and the Qt boxes get the settings.
#include "platform/qt/common_dialog.h"

#include <gtest/gtest.h>

#include <QFileDialog>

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

}  // namespace
}  // namespace zorvak
