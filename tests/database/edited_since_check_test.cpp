// File > Save, Save As and Export recommend the data check also after one has
// passed, when a table was edited since: a changed value counts, the focus of
// a grid does not. The round trip through Insert a row, the check, Save As
// and Open shows the tables as they were.
#include "database/edited_since_check.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "database/data_pages.h"
#include "model/init_data.h"
#include "platform/core/services.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/file_commands.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/support/file_lines.h"

namespace zorvak::testing {
namespace {

const std::string kAllRight = "The data are all right !";
const std::string kCheckQuestion = "Do you want to do Check Data ?";

class EditedSinceCheck : public DatabaseTest {
 protected:
  EditedSinceCheck() {
    Init_Data(the_network());  // the chain 1 - 2 - 3 - 4 - 5, intake node 1, a surface fan at 5
    w = &open_window();
    // The data file is written with the comment template of the program folder.
    folder.write("zorvak-def.cmt", read_bytes(ZORVAK_DEFAULT_TEMPLATE));
    zorvak60().cmnDlgZORVAK.set_runner([this](CommonDialog& d, CommonDialog::Box) {
      if (chosen.empty()) {
        ADD_FAILURE() << "unexpected file box";
        return false;
      }
      d.FileName = chosen;
      return true;
    });
  }

  void check() {
    expect_messages({kAllRight});
    zorvak60().item("mnuDataComCheck")->trigger();
    ASSERT_TRUE(services.boxes.all_expected_shown());
  }

  MDIData* w = nullptr;
  std::string chosen;  // the file every file box chooses

 public:
  // Shows the page of grid `index` (editor index 0..5) with the grid focused
  // and cell (row, col) current.
  FlexGrid& focus_cell(std::int16_t index, std::int32_t row, std::int32_t col) {
    w->tabData->setCurrentIndex(index + 1);
    FlexGrid& grid = *w->edited_grid(index);
    grid.SetFocus();
    grid.Set_Row(row);
    grid.Set_Col(col);
    process_events();
    return grid;
  }

  // Types `text` over the current cell of grid `index` and commits it with Enter.
  void type_into(std::int16_t index, const QString& text) {
    FlexGrid& grid = *w->edited_grid(index);
    QLineEdit& box = *w->txtEdit[index];
    QTest::keyClick(&grid, Qt::Key_Space);  // opens the box on the cell's text
    box.setText(text);
    QTest::keyClick(&box, Qt::Key_Return);
    process_events();
  }
};

// ---- What counts as an edit ----------------------------------------------------------------

struct EditCase {
  const char* name;
  std::function<void(EditedSinceCheck&, MDIData&)> edit;
  bool edited;
};

class AnEditAfterTheCheck : public EditedSinceCheck, public ::testing::WithParamInterface<EditCase> {};

TEST_P(AnEditAfterTheCheck, IsTold) {
  check();
  ASSERT_EQ(the_network().Check_Count, 1);
  ASSERT_FALSE(tables_edited_since_check());
  GetParam().edit(*this, *w);
  EXPECT_EQ(tables_edited_since_check(), GetParam().edited);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnEditAfterTheCheck,
    ::testing::Values(EditCase{"TheFocusOfTheAirwayGrid",
                               [](EditedSinceCheck& t, MDIData&) {
                                 t.focus_cell(0, 1, 1);
                                 EXPECT_EQ(the_network().Edit_Flag_Airway, 1);  // the flag is set, but nothing changed
                               },
                               false},
                      EditCase{"ACellCommittedWithItsOwnText",
                               [](EditedSinceCheck& t, MDIData& w) {
                                 t.focus_cell(1, 2, 1);
                                 t.type_into(1, to_qstring(w.grdNode->TextMatrix(2, 1)));
                               },
                               false},
                      EditCase{"ACellCommittedWithAnotherText",
                               [](EditedSinceCheck& t, MDIData&) {
                                 t.focus_cell(1, 2, 1);
                                 t.type_into(1, "12");
                               },
                               true},
                      EditCase{"AValueLeftInItsBoxOnAnotherPage",
                               [](EditedSinceCheck& t, MDIData& w) {
                                 QTest::keyClick(&t.focus_cell(1, 2, 1), Qt::Key_7);
                                 w.tabData->setCurrentIndex(1);  // the box stays open on the node page
                                 process_events();
                                 EXPECT_FALSE(w.txtEdit[1]->isHidden());
                               },
                               true},
                      EditCase{"ABoxOpenOnItsCellsOwnText",
                               [](EditedSinceCheck& t, MDIData& w) {
                                 QTest::keyClick(&t.focus_cell(1, 2, 1), Qt::Key_Space);
                                 w.tabData->setCurrentIndex(1);
                                 process_events();
                                 EXPECT_FALSE(w.txtEdit[1]->isHidden());
                               },
                               false},
                      EditCase{"ARowInserted",
                               [](EditedSinceCheck& t, MDIData&) {
                                 t.focus_cell(0, 2, 0);
                                 zorvak60().item("mnuEditComInsert1")->trigger();
                               },
                               true},
                      EditCase{"ARowDeleted",
                               [](EditedSinceCheck& t, MDIData&) {
                                 t.focus_cell(0, 4, 1);
                                 zorvak60().item("mnuEditComDel1")->trigger();
                               },
                               true},
                      EditCase{"APaste",
                               [](EditedSinceCheck& t, MDIData&) {
                                 QGuiApplication::clipboard()->setText("7.25");
                                 t.focus_cell(0, 1, 2);
                                 zorvak60().item("mnuEditComPaste")->trigger();
                               },
                               true},
                      EditCase{"APictureChosenForARow",
                               [](EditedSinceCheck&, MDIData&) {
                                 the_network().Node_Row_Picture(2, 2) = "/pictures/shaft.bmp";
                               },
                               true},
                      EditCase{"AFieldOfTheMainFanPanel",
                               [](EditedSinceCheck&, MDIData&) {
                                 the_network().Edit_MFan_Std_Rev(1) = 1450.5f;
                                 the_network().Edit_Flag_MainFan = 1;
                               },
                               true},
                      EditCase{"AHeadFlowPointOfTheFanShown",
                               [](EditedSinceCheck&, MDIData& w) { w.grdMFan->Set_TextMatrix(2, 2, "99"); }, true},
                      EditCase{"ACellWrittenByACommand",
                               [](EditedSinceCheck&, MDIData& w) { w.grdRoot->Set_TextMatrix(1, 2, "12.5"); }, true},
                      EditCase{"AValueChangedAndPutBack",
                               [](EditedSinceCheck&, MDIData& w) {
                                 const std::string former = w.grdInlet->TextMatrix(1, 3);
                                 w.grdInlet->Set_TextMatrix(1, 3, "Adit");
                                 w.grdInlet->Set_TextMatrix(1, 3, former);
                               },
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditedSinceCheck, AFailedCheckLeavesTheEditWaiting) {
  check();
  w->grdRoot->Set_TextMatrix(1, 2, "-5");
  the_network().Edit_Flag_Airway = 1;
  expect_messages({"'Area' Column in Airway Folder", "Please input airway   1 ->   2 data on row No. 1"});
  zorvak60().item("mnuDataComCheck")->trigger();
  EXPECT_EQ(the_network().Check_Count, 1);
  EXPECT_TRUE(tables_edited_since_check());
}

TEST_F(EditedSinceCheck, NoTableIsEditedWhileTheWindowIsClosed) {
  check();
  w->grdRoot->Set_TextMatrix(1, 2, "12.5");
  ASSERT_TRUE(tables_edited_since_check());
  zorvak60().unload_child_window(ChildKind::Database);
  process_events();
  EXPECT_FALSE(tables_edited_since_check());
  // Opened again, the window shows the network: nothing waits for a check.
  w = &open_window();
  EXPECT_FALSE(tables_edited_since_check());
}

// The head-flow grid shows one fan at a time: turning to another fan is no
// edit, a point changed in the grid of the fan shown is one.
TEST_F(EditedSinceCheck, TurningToAnotherFanIsNoEdit) {
  Network& net = the_network();
  net.NMain_Fan = 2;
  net.Edit_MFan_Std_Rev(2) = 980.0f;
  for (std::int16_t i = 1; i <= 4; ++i) {
    net.Edit_MFan_Q_Text(2, i) = std::to_string(i * 1000);
    net.Edit_MFan_H_Text(2, i) = std::to_string(200 - i * 20);
  }
  Show_All_Data();
  ASSERT_EQ(w->tabFan->count(), 2);
  {
    const QSignalBlocker quiet(w->tabFan);
    w->tabFan->setCurrentIndex(1);
  }
  Show_Main_Fan(2);
  ASSERT_EQ(w->grdMFan->TextMatrix(1, 1), "1000.0");
  EXPECT_FALSE(tables_edited_since_check());
  w->grdMFan->Set_TextMatrix(1, 1, "1500");
  EXPECT_TRUE(tables_edited_since_check());
}

// The main-fan panel keeps what was typed into it when the window is filled
// again (closed and opened): that value is still waiting for a check.
TEST_F(EditedSinceCheck, AFanValueTypedBeforeTheWindowIsFilledAgainStillWaits) {
  check();
  the_network().Edit_MFan_Drv_Rev(1) = 1234.0f;  // as the panel's change handling stores it
  the_network().Edit_Flag_MainFan = 1;
  Show_All_Data();
  EXPECT_TRUE(tables_edited_since_check());
  check();
  EXPECT_FALSE(tables_edited_since_check());
  EXPECT_EQ(the_network().MFan_Drv_Rev(1), 1234.0f);
}

// ---- The File commands ------------------------------------------------------------------

class SaveAfterTheCheck : public EditedSinceCheck, public ::testing::WithParamInterface<const char*> {
 protected:
  void save() {
    const std::string command = GetParam();
    if (command == "Save") {
      current_data_file() = {folder.file("mine.azv"), 6};
      zorvak60().mnuFileComSave_Click();
    } else if (command == "Save As") {
      chosen = folder.file("mine.azv");
      zorvak60().mnuFileComSaveAs_Click();
    } else {
      chosen = folder.file("mine.zvk");
      zorvak60().mnuFileComExport_Click();
    }
    EXPECT_TRUE(services.boxes.all_expected_shown());
  }
};

TEST_P(SaveAfterTheCheck, AsksOnlyWhenATableWasEditedSince) {
  check();
  focus_cell(0, 1, 1);  // no edit
  save();
  EXPECT_EQ(the_network().Check_Count, 0);

  check();
  focus_cell(1, 2, 1);
  type_into(1, "12");
  services.boxes.expect_text_containing(kCheckQuestion, answer::Yes);
  expect_messages({kAllRight});
  save();
  EXPECT_EQ(the_network().Node_Elev(2), 12);
}

INSTANTIATE_TEST_SUITE_P(Commands, SaveAfterTheCheck, ::testing::Values("Save", "Save As", "Export"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, ' ');
                           return name;
                         });

// ---- The round trip ------------------------------------------------------------------------

// The text of every cell of the six grids, the Basic Data fields and the
// main-fan panel, as the window shows them.
std::vector<std::string> shown_texts(const MDIData& w) {
  std::vector<std::string> texts;
  for (std::int16_t g = 0; g < 6; ++g) {
    const FlexGrid& grid = *w.edited_grid(g);
    texts.push_back("grid " + std::to_string(g) + ": " + std::to_string(grid.Rows()) + " rows");
    for (std::int32_t r = 0; r < grid.Rows(); ++r)
      for (std::int32_t c = 0; c < grid.Cols(); ++c)
        texts.push_back("grid " + std::to_string(g) + " (" + std::to_string(r) + ", " + std::to_string(c) + ") " +
                        grid.TextMatrix(r, c));
  }
  for (const QLineEdit* field : {w.txtMine, w.txtTime}) texts.push_back(from_qstring(field->text()));
  for (std::size_t i = 1; i < w.txtData.size(); ++i) texts.push_back(from_qstring(w.txtData[i]->text()));
  texts.push_back(std::to_string(w.tabFan->count()) + " fans");
  return texts;
}

TEST_F(EditedSinceCheck, AnInsertedAirwayCheckedSavedAndOpenedShowsEveryTableAsBefore) {
  FlexGrid& grid = focus_cell(0, 2, 0);
  zorvak60().item("mnuEditComInsert1")->trigger();
  ASSERT_EQ(grid.TextMatrix(3, 0), "");  // the new row follows the current one
  focus_cell(0, 3, 0);
  type_into(0, "2 -> 4");
  expect_messages({"Add airway is  2 ->  4.", kAllRight});  // the defaults fill the rest of the row
  zorvak60().item("mnuDataComCheck")->trigger();
  ASSERT_EQ(the_network().Check_Count, 1);
  ASSERT_EQ(the_network().Node_NJunc(2), 3);
  const std::vector<std::string> checked = shown_texts(*w);

  chosen = folder.file("mine.azv");
  zorvak60().item("mnuFileComSaveAs")->trigger();  // checked and unchanged since: no question
  ASSERT_TRUE(folder.exists("mine.azv"));
  zorvak60().item("mnuFileComNew")->trigger();
  zorvak60().item("mnuFileComOpen")->trigger();
  w = MDIData::instance();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(shown_texts(*w), checked);

  // Checked again, then edited: Save asks.
  check();
  focus_cell(0, 1, 14);
  type_into(0, "Retyped");
  services.boxes.expect_text_containing(kCheckQuestion, answer::No);
  zorvak60().item("mnuFileComSave")->trigger();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(the_network().Check_Count, 0);
}

}  // namespace
}  // namespace zorvak::testing
