// Attaching picture files: the associate-file dialog over a folder of
// pictures the test makes, what Import Picture File stores on each page, and
// what it leaves alone when it is cancelled or cannot know its target.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "database/dlg_cmmn.h"
#include "database/picture_commands.h"
#include "database/picture_panel.h"
#include "model/init_data.h"
#include "platform/qt/file_list_boxes.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/network_diff.h"

namespace zorvak::testing {
namespace {

// ---- The shortened folder label ---------------------------------------------------------

struct ShortCase {
  const char* path;
  // The expected label is in capitals whatever the case of the path, and none in the table is
  // longer than sixteen characters.
  const char* shown;
};

class ShortPath : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortPath, CutsToSixteenCharactersAtAFolderBoundary) {
  std::string shown;
  Short_Path(GetParam().path, shown);
  EXPECT_EQ(shown, GetParam().shown);
}

// A long path keeps its first three characters, then "..." and the tail from the next '/' at index
// 8 or later, again until it fits. The first path has 26 characters and goes through 23
// ("/HO.../MINES/NORTH/PICS") and 17 ("/HO.../NORTH/PICS") to 11. With no '/' there, the tail
// starts at index 8 itself, which gives 3 + 3 + 10 = 16.
INSTANTIATE_TEST_SUITE_P(Paths, ShortPath,
                         ::testing::Values(ShortCase{"/home/ann/mines/north/pics", "/HO.../PICS"},  // three passes
                                           ShortCase{"C:/PROGRAM FILES/APP/DATA/PICS",
                                                     "C:/.../DATA/PICS"},                        // two passes
                                           ShortCase{"/home/ann/pics16", "/HOME/ANN/PICS16"},    // 16: capitals only
                                           ShortCase{"/abcdefghijklmnopq", "/AB...HIJKLMNOPQ"},  // no '/' from 8 on
                                           ShortCase{"", ""}));

TEST(FilePattern, ATypeMatchesWhateverTheCaseOfTheExtension) {
  EXPECT_TRUE(file_pattern_matches("*.BMP", "north.bmp"));
  EXPECT_TRUE(file_pattern_matches("*.jpg", "SOUTH.JPG"));
  EXPECT_FALSE(file_pattern_matches("*.BMP", "south.jpg"));
  // "*.*" also takes a name that has no dot at all.
  EXPECT_TRUE(file_pattern_matches("*.*", "README"));
  // The drive is the longest entry that ends at a folder boundary of the path. "/ho" is a prefix
  // of "/home/ann/pics" but stops inside a folder name, and for the same reason "/home" does not
  // hold "/homework", which falls back to "/".
  EXPECT_EQ(drive_of_path("/home/ann/pics", {"/", "/home", "/ho"}), "/home");
  EXPECT_EQ(drive_of_path("/homework", {"/", "/home"}), "/");
}

// ---- The dialog and the command ----------------------------------------------------------

// The sample network in the open database window, the process in a folder of
// three pictures ("north.bmp", "south.jpg", "plan.gif") and a sub-folder
// "pics" with "deep.bmp".
class PictureFiles : public DatabaseTest {
 protected:
  PictureFiles() {
    Init_Data(the_network());
    w = &open_window();
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QDir().mkpath(QString::fromStdString(folder.file("pics")));
    for (const char* name : {"north.bmp", "south.jpg", "pics/deep.bmp"})
      image.save(QString::fromStdString(folder.file(name)));
    // Just the opening bytes of a GIF, not a picture that could be shown. No test selects it; its
    // name is there for the type patterns to leave out.
    folder.write("plan.gif", "GIF89a");
    start = QString::fromStdString(folder.path().string());
    // The current folder belongs to the whole process and is where the dialog first opens, so it
    // is set once the pictures exist and before a test runs the command.
    QDir::setCurrent(start);
  }

  // Runs Import Picture File; `user` acts on the shown dialog and must close it.
  void attach(const std::function<void(DlgCmmn&)>& user) {
    // The handler is registered before the command runs, because the dialog is shown from inside
    // the command and the lines after it are reached once the dialog has closed.
    when_modal_shown([user](QWidget* modal) {
      auto* dialog = qobject_cast<DlgCmmn*>(modal);
      ASSERT_NE(dialog, nullptr);
      user(*dialog);
      // An OK that is refused leaves the dialog open, and so does a failed assertion that makes
      // `user` return early. Cancelling here lets the command come to its end in both cases.
      if (dialog->isVisible()) dialog->cmdCancel->click();
    });
    zorvak60().run_menu_command("mnuDataComAssc", kNoIndex);
    process_events();
  }

  // Selects the file of that name in the dialog's list.
  static void select_file(DlgCmmn& d, const char* name) {
    // A missing name fails the test but returns from this helper alone; the caller's next lines
    // still run.
    const QList<QListWidgetItem*> found = d.filListFile->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    d.filListFile->setCurrentItem(found.front());
  }

  // Shows the node page with row `row`'s picture cell clicked and entry
  // `entry` of the picture list selected.
  QComboBox& node_picture_list(std::int32_t row, int entry) {
    // The order follows the user: the page, then the cell, then the click. Setting the row and
    // column is no mouse click, so the click handler is called directly. `entry` counts from 0
    // while the picture slots of the network count from 1, so entry 1 stands for slot 2.
    w->tabData->setCurrentIndex(2);
    FlexGrid& grid = *w->grdNode;
    grid.SetFocus();
    grid.Set_Row(row);
    grid.Set_Col(10);
    w->grdNode_Click();
    process_events();
    QComboBox& list = *w->cboView[0];
    list.setCurrentIndex(entry);
    return list;
  }

  std::string file(const char* name) const { return folder.file(name); }

  MDIData* w = nullptr;
  // The folder the process must be back in after the dialog, whatever folder was visited in it.
  QString start;
};

TEST_F(PictureFiles, TheDialogOpensOnTheCurrentFolderWithBmpFilesWhateverTheirCase) {
  attach([this](DlgCmmn& d) {
    EXPECT_EQ(d.windowTitle(), "Associate File");
    EXPECT_EQ(d.dirListDir->Path(), start);
    EXPECT_EQ(d.cboType->currentText(), "*.BMP");
    EXPECT_EQ(d.txtFileName->text(), "*.BMP");
    // The whole pattern is selected, so that typing a name replaces it.
    EXPECT_EQ(d.txtFileName->selectedText(), "*.BMP");
    // One file, though the folder has three pictures: the type leaves out the .jpg and the .gif,
    // and "pics/deep.bmp" is not listed because sub-folders are not searched.
    ASSERT_EQ(d.filListFile->count(), 1);
    EXPECT_EQ(d.filListFile->item(0)->text(), "north.bmp");
    std::string shown;
    // The test folder's path is not known beforehand, so the expected label is worked out with the
    // function that the ShortPath cases check against fixed texts.
    Short_Path(start.toStdString(), shown);
    EXPECT_EQ(d.lblDir->text().toStdString(), shown);
    d.cboType->setCurrentIndex(1);
    // QComboBox emits activated for a choice made by the user and not for setCurrentIndex, so the
    // test emits it to have the dialog react to the new type.
    emit d.cboType->activated(1);
    ASSERT_EQ(d.filListFile->count(), 1);
    EXPECT_EQ(d.filListFile->item(0)->text(), "south.jpg");
    EXPECT_EQ(d.txtFileName->text(), "*.JPG");
    // The preview shows the selected file at its own size.
    select_file(d, "south.jpg");
    d.cmdView->click();
    ASSERT_FALSE(d.picView->pixmap().isNull());
    EXPECT_EQ(d.picView->pixmap().size(), QSize(40, 30));
    d.cmdCancel->click();
  });
}

TEST_F(PictureFiles, AFileForSlotTwoOfNodeRowFiveReachesTheListAndTheRowCopy) {
  QComboBox& list = node_picture_list(5, 1);
  attach([](DlgCmmn& d) {
    select_file(d, "north.bmp");
    EXPECT_EQ(d.txtFileName->text(), "north.bmp");
    d.cmdOK->click();
  });
  // Entry 1 of the list was selected, so the path goes to slot 2 of row 5.
  EXPECT_EQ(the_network().Node_Row_Picture(5, 2), file("north.bmp"));
  EXPECT_EQ(list.itemText(1).toStdString(), file("north.bmp"));
  EXPECT_EQ(list.currentIndex(), 1);
  // The menu item's tag carries the outcome of the dialog: the full path here, "exit" when nothing
  // was chosen.
  EXPECT_EQ(zorvak60().Tag("mnuDataComAssc"), file("north.bmp"));
  EXPECT_EQ(QDir::currentPath(), start);
  // The list's choice is the cell's text once the cell is left.
  w->grdNode->Set_Col(1);
  w->grdNode_LeaveCell();
  EXPECT_EQ(w->grdNode->TextMatrix(5, 10), file("north.bmp"));
  // View with row 5 clicked lists it second.
  QStringList viewed;
  // The names are copied out while the viewer is open and checked after it has closed. If the
  // viewer has no such list, `viewed` stays empty and the size check below reports it.
  when_modal_shown([&viewed](QWidget* modal) {
    EXPECT_EQ(modal->objectName(), "DlgShow");
    const auto* names = modal->findChild<QComboBox*>("cboView");
    for (int i = 0; names != nullptr && i < names->count(); ++i) viewed << names->itemText(i);
    modal->close();
  });
  zorvak60().run_menu_command("mnuDataComView", kNoIndex);
  process_events();
  ASSERT_EQ(viewed.size(), 3);
  EXPECT_EQ(viewed[1].toStdString(), file("north.bmp"));
}

TEST_F(PictureFiles, TheNetworkAndTheMainFanPagesWriteTheModelArrays) {
  w->tabData->setCurrentIndex(0);
  // The list gets the focus before its entry is chosen, as with a user's click, and the events are
  // processed so that the focus handlers have run when the command starts.
  w->cboView[2]->setFocus();
  process_events();
  w->cboView[2]->setCurrentIndex(2);
  // Scripted before the command, since the box comes up while attach is still running.
  services.boxes.expect_text_containing("not saved in the Data File");
  attach([](DlgCmmn& d) {
    select_file(d, "north.bmp");
    d.cmdOK->click();
  });
  EXPECT_EQ(the_network().Network_Picture(3), file("north.bmp"));
  EXPECT_EQ(w->cboView[2]->itemText(2).toStdString(), file("north.bmp"));

  w->tabData->setCurrentIndex(4);
  w->cboView[1]->setFocus();
  process_events();
  // The first tab of the fan page is in front, which makes fan 1 the target; entry 0 of the list
  // gives picture 1 of that fan.
  ASSERT_EQ(w->tabFan->currentIndex(), 0);
  w->cboView[1]->setCurrentIndex(0);
  attach([](DlgCmmn& d) {
    select_file(d, "north.bmp");
    d.cmdOK->click();
  });
  EXPECT_EQ(the_network().MFan_Picture(1, 1), file("north.bmp"));
}

// What the user does in the dialog that must store nothing.
struct NoChoice {
  const char* name;
  std::function<void(DlgCmmn&)> act;
  int beeps;
};

class PictureNoChoice : public PictureFiles, public ::testing::WithParamInterface<NoChoice> {};

TEST_P(PictureNoChoice, StoresNothing) {
  QComboBox& list = node_picture_list(5, 1);
  const QString before = list.itemText(1);
  // A copy of the whole network is compared afterwards, so a path stored in a wrong row or on
  // another page is found as well.
  const auto network = the_network().clone();
  bool still_open = false;
  attach([&still_open](DlgCmmn& d) {
    GetParam().act(d);
    // Read here, before attach cancels a dialog that is still open; after attach returns it would
    // tell nothing.
    still_open = d.isVisible();
  });
  EXPECT_EQ(services.boxes.beeps(), GetParam().beeps);
  EXPECT_EQ(zorvak60().Tag("mnuDataComAssc"), "exit");
  EXPECT_EQ(list.itemText(1), before);
  EXPECT_EQ(network_differences(*network, the_network()), std::vector<std::string>{});
  // OK without a chosen file keeps the dialog open.
  if (GetParam().beeps > 0) {
    EXPECT_TRUE(still_open);
  }
  EXPECT_EQ(QDir::currentPath(), start);
}

// The first three ways leave the dialog without OK. The others press OK with no file selected in
// the list: a plain or empty name beeps, a pattern does not.
INSTANTIATE_TEST_SUITE_P(Ways, PictureNoChoice,
                         ::testing::Values(NoChoice{"Cancel", [](DlgCmmn& d) { d.cmdCancel->click(); }, 0},
                                           NoChoice{"Esc", [](DlgCmmn& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 0},
                                           NoChoice{"Close", [](DlgCmmn& d) { d.close(); }, 0},
                                           NoChoice{"NameTypedNoFileSelected",
                                                    [](DlgCmmn& d) {
                                                      // The file exists in the folder shown, but a typed
                                                      // name is no choice; the file has to be selected in
                                                      // the list.
                                                      d.txtFileName->setText("north.bmp");
                                                      d.cmdOK->click();
                                                    },
                                                    1},
                                           NoChoice{"EmptyName",
                                                    [](DlgCmmn& d) {
                                                      d.txtFileName->clear();
                                                      d.cmdOK->click();
                                                    },
                                                    1},
                                           NoChoice{"PatternTyped",
                                                    [](DlgCmmn& d) {
                                                      d.txtFileName->setText("*.JPG");
                                                      d.cmdOK->click();
                                                      // OK does not carry the typed pattern over to the
                                                      // list, which still filters by the type in the box.
                                                      EXPECT_EQ(d.filListFile->Pattern(), "*.BMP");
                                                    },
                                                    0}),
                         [](const ::testing::TestParamInfo<NoChoice>& info) { return std::string(info.param.name); });

// A page or a state without a target: the file is chosen, nothing changes.
struct NoTarget {
  const char* name;
  std::function<void(MDIData&)> prepare;
  bool error;  // "Associate menu" is reported
};

class PictureNoTarget : public PictureFiles, public ::testing::WithParamInterface<NoTarget> {};

TEST_P(PictureNoTarget, ChangesNeitherListNorArray) {
  // The page is prepared before the list and the network are recorded, so what the preparation
  // itself changes is not counted as a change by the command.
  GetParam().prepare(*w);
  QComboBox& list = *w->cboView[0];
  QStringList before;
  for (int i = 0; i < list.count(); ++i) before << list.itemText(i);
  const auto network = the_network().clone();
  // The error box is scripted just for the cases that report it; the thermal page passes over the
  // chosen file in silence.
  if (GetParam().error) services.boxes.expect_text_containing("Error occured on Associate menu.");
  attach([](DlgCmmn& d) {
    select_file(d, "north.bmp");
    d.cmdOK->click();
  });
  EXPECT_TRUE(services.boxes.all_expected_shown());
  QStringList after;
  for (int i = 0; i < list.count(); ++i) after << list.itemText(i);
  EXPECT_EQ(after, before);
  EXPECT_EQ(network_differences(*network, the_network()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Pages, PictureNoTarget,
                         ::testing::Values(NoTarget{"Thermal",
                                                    [](MDIData& m) {
                                                      m.tabData->setCurrentIndex(6);
                                                      m.Set_tabData_Tag("thermal");
                                                      m.cboView[0]->setCurrentIndex(1);
                                                    },
                                                    false},
                                           NoTarget{"NoRowClicked",
                                                    [](MDIData& m) {
                                                      m.tabData->setCurrentIndex(2);
                                                      m.Set_tabData_Tag("node");
                                                      // The grid's tag holds the row last clicked. Empty,
                                                      // it names no row to store the picture in.
                                                      m.grdNode->Tag.clear();
                                                      m.cboView[0]->setCurrentIndex(1);
                                                    },
                                                    true},
                                           NoTarget{"RowOutOfRange",
                                                    [](MDIData& m) {
                                                      m.tabData->setCurrentIndex(5);
                                                      m.Set_tabData_Tag("assistfan");
                                                      // A row beyond those the command accepts for assist
                                                      // fans: it is reported, and no picture is written.
                                                      m.grdAFan->Tag = "21";
                                                      m.cboView[0]->setCurrentIndex(0);
                                                    },
                                                    true},
                                           NoTarget{"NoEntrySelected",
                                                    [](MDIData& m) {
                                                      m.tabData->setCurrentIndex(0);
                                                      m.Set_tabData_Tag("network");
                                                      // Index -1 is Qt's state of nothing selected.
                                                      // Counted on to a slot it would give 0, below the
                                                      // first slot, 1.
                                                      m.cboView[2]->setCurrentIndex(-1);
                                                    },
                                                    true}),
                         [](const ::testing::TestParamInfo<NoTarget>& info) { return std::string(info.param.name); });

// The data file has no place for the network's own pictures: the first one
// attached says so, once; the pictures of the tables, which it keeps, say
// nothing.
TEST_F(PictureFiles, TheFirstNetworkPictureSaysOnceThatItIsNotSavedWithTheDataFile) {
  node_picture_list(5, 1);
  attach([](DlgCmmn& d) {
    select_file(d, "north.bmp");
    d.cmdOK->click();
  });
  // A picture of the node table comes first, to show that it neither brings up the notice nor uses
  // it up for the network page.
  EXPECT_TRUE(services.boxes.shown().empty());
  w->tabData->setCurrentIndex(0);
  w->cboView[2]->setFocus();
  process_events();
  for (const int entry : {0, 1}) {
    w->cboView[2]->setCurrentIndex(entry);
    // The notice is scripted for the first round alone. The second attaches to another slot, so
    // the notice is given once for the network's pictures and not once for each slot.
    if (entry == 0)
      services.boxes.expect_text_containing("The Picture Files of the Network are not saved in the Data File.");
    attach([](DlgCmmn& d) {
      select_file(d, "north.bmp");
      d.cmdOK->click();
    });
    EXPECT_TRUE(services.boxes.all_expected_shown());
  }
  EXPECT_EQ(services.boxes.shown().size(), 1u);
  EXPECT_EQ(the_network().Network_Picture(1), file("north.bmp"));
  EXPECT_EQ(the_network().Network_Picture(2), file("north.bmp"));
}

TEST_F(PictureFiles, TheNextOpeningStartsInTheFolderOfTheLastFileClicked) {
  const QString pics = QString::fromStdString(folder.file("pics"));
  attach([&pics](DlgCmmn& d) {
    d.dirListDir->Set_Path(pics);
    ASSERT_EQ(d.filListFile->count(), 1);
    std::string shown;
    Short_Path(pics.toStdString(), shown);
    EXPECT_EQ(d.lblDir->text().toStdString(), shown);
    // Selecting the file is enough for its folder to be remembered: the dialog is cancelled right
    // after, and the next opening still starts in "pics".
    select_file(d, "deep.bmp");
    d.cmdCancel->click();
  });
  // The remembered folder is kept apart from the current folder of the process, which is back at
  // the start although the next dialog opens elsewhere.
  EXPECT_EQ(QDir::currentPath(), start);
  attach([&pics](DlgCmmn& d) {
    EXPECT_EQ(d.dirListDir->Path(), pics);
    // The drives differ from one machine to the next, so the expected one is picked from the
    // dialog's own list.
    EXPECT_EQ(d.drvListDrive->Drive(), drive_of_path(pics, d.drvListDrive->drives()));
    d.cmdCancel->click();
  });
}

// Picture names are data text like every name the files keep: a folder with
// accented letters is stored in the data's code page and the viewer finds the
// file again; a path the code page cannot spell is refused, nothing stored.
TEST_F(PictureFiles, AnAccentedFolderIsKeptAsDataTextAndAnUnspellableOneIsRefused) {
  // The literal is split after \xA4 because the 'c' that follows is a hex digit and would be read
  // as part of the escape. The bytes C3 A4 are a single letter in UTF-8.
  const QString accented = QString::fromUtf8(folder
                                                 .file("Sch\xC3\xA4"
                                                       "chte")
                                                 .c_str());
  const QString cyrillic = QString::fromUtf8(folder.file("\xD0\xA8\xD0\xB0\xD1\x85\xD1\x82\xD0\xB0").c_str());
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::blue);
  for (const QString& dir : {accented, cyrillic}) {
    ASSERT_TRUE(QDir().mkpath(dir));
    // Both folders get a picture of the same plain name, so that the folder's name alone decides
    // between kept and refused.
    ASSERT_TRUE(image.save(dir + "/nord.bmp"));
  }
  QComboBox& list = node_picture_list(5, 1);
  services.boxes.expect_text_containing("cannot keep");
  attach([&cyrillic](DlgCmmn& d) {
    d.dirListDir->Set_Path(cyrillic);
    select_file(d, "nord.bmp");
    d.cmdOK->click();
    // The refusal leaves the dialog open for another choice, so the test has to cancel it.
    EXPECT_TRUE(d.isVisible());
    d.cmdCancel->click();
  });
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(the_network().Node_Row_Picture(5, 2), "");

  attach([&accented](DlgCmmn& d) {
    d.dirListDir->Set_Path(accented);
    select_file(d, "nord.bmp");
    d.cmdOK->click();
  });
  const std::string stored = the_network().Node_Row_Picture(5, 2);
  // The letter that took two bytes in UTF-8 is the one byte E4 in the stored path, while the list
  // below shows it as Unicode text. The literal is split for the same reason as above.
  EXPECT_EQ(stored, folder.file("Sch\xE4"
                                "chte/nord.bmp"));  // Windows-1252
  EXPECT_EQ(list.itemText(1), accented + "/nord.bmp");
  QImage shown;
  when_modal_shown([&shown](QWidget* modal) {
    auto* names = modal->findChild<QComboBox*>("cboView");
    ASSERT_NE(names, nullptr);
    // Entry 1 is the slot filled above. The signal is emitted by hand because setCurrentIndex does
    // not send it, and the events are processed so that the picture is there to be copied before
    // the viewer closes.
    names->setCurrentIndex(1);
    emit names->activated(1);
    process_events();
    if (auto* view = modal->findChild<ViewerPicture*>("picView")) shown = view->picture();
    modal->close();
  });
  zorvak60().run_menu_command("mnuDataComView", kNoIndex);
  process_events();
  // A picture that could not be loaded would be null, with size 0 by 0; 40 by 30 shows that the
  // stored path led back to the file.
  EXPECT_EQ(shown.size(), QSize(40, 30));
}

}  // namespace
}  // namespace zorvak::testing
