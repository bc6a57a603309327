// The database window itself: what its load does to the main window, the
// page switch, deactivation, Paste following the clipboard, the add button of
// the main-fan page, and the fills leaving the fields' change handlers quiet.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "database/data_pages.h"
#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/shell/asked_during_work.h"
#include "tests/support/focus.h"
#include "tests/support/temp_dir.h"

namespace zorvak::testing {
namespace {

const char* const kAirwayCommands[] = {"mnuDataComFind", "mnuDataComCalc", "mnuDataComKind", "mnuDataComWend",
                                       "mnuDataComShape"};

std::vector<FlexGrid*> grids(MDIData& w) {
  return {w.grdRoot, w.grdNode, w.grdInlet, w.grdMFan, w.grdAFan, w.grdThermo};
}

class DatabaseWindow : public DatabaseTest {
 protected:
  DatabaseWindow() { Init_Data(the_network()); }
};

TEST_F(DatabaseWindow, LoadShowsTheAirwayPageWithOnlyTheDatabaseMenuEnabled) {
  MDIData& w = open_window();
  ZORVAK60& main = zorvak60();
  EXPECT_EQ(w.windowTitle().toStdString(), "DataBase Window");
  EXPECT_EQ(w.tabData->currentIndex(), 1);
  EXPECT_EQ(w.tabData_Tag(), "airway");
  EXPECT_EQ(w.Grids_Active, 1);
  EXPECT_TRUE(main.item("mnuDataCom")->isVisible());
  EXPECT_TRUE(main.item("mnuDataCom")->isEnabled());
  for (const char* other : {"mnuAnalysisCom", "mnuGraphcom", "mnuCADCom"})
    EXPECT_FALSE(main.item(other)->isEnabled()) << other;
  EXPECT_EQ(main.Tag("mnuWindowCom"), "database");
  EXPECT_EQ(main.Tag("mnuEditCom"), "airway");
  for (const char* name : kAirwayCommands) EXPECT_TRUE(main.item(name)->isEnabled()) << name;
  EXPECT_TRUE(w.grdRoot->isVisible());
  EXPECT_EQ(w.lblTitle[0]->text().toStdString(), "Change\nTotal# of\n Main Fans");
  // The Edit and Print commands find the controls by name and index.
  EXPECT_EQ(shell_registry().control(ChildKind::Database, "txtEdit", 5), w.txtEdit[5]);
  EXPECT_EQ(shell_registry().control(ChildKind::Database, "txtData", 3), w.txtData[3]);
  EXPECT_EQ(shell_registry().control(ChildKind::Database, "tabData"), w.tabData);
  EXPECT_TRUE(unhandled().empty());
}

struct PageCase {
  int page;
  const char* key;
  std::vector<std::string> enabled_commands;  // of the five airway commands and Fan Diagram
  const char* grid;                           // shown and focused; null for none
};

class PageSwitch : public DatabaseWindow, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageSwitch, ShowsThePagesControlsAndSetsKeyAndCommands) {
  const PageCase& c = GetParam();
  MDIData& w = open_window();
  ZORVAK60& main = zorvak60();
  main.item("mnuDataComGraph")->setEnabled(false);
  main.item("mnuDataComAssc")->setEnabled(true);
  w.tabData->setCurrentIndex(c.page == 1 ? 2 : 1);
  w.tabData->setCurrentIndex(c.page);
  process_events();
  EXPECT_EQ(w.tabData_Tag(), c.key);
  std::vector<std::string> enabled;
  for (const char* name :
       {"mnuDataComFind", "mnuDataComCalc", "mnuDataComKind", "mnuDataComWend", "mnuDataComShape", "mnuDataComGraph"})
    if (main.item(name)->isEnabled()) enabled.push_back(name);
  EXPECT_EQ(enabled, c.enabled_commands);
  EXPECT_FALSE(main.item("mnuDataComAssc")->isEnabled());
  for (FlexGrid* grid : grids(w)) {
    if (grid == w.grdMFan) continue;  // inside the main-fan panel
    const bool mine = c.grid != nullptr && grid->objectName() == c.grid;
    EXPECT_EQ(grid->isVisible(), mine) << grid->objectName().toStdString();
    EXPECT_EQ(grid->isEnabled(), mine) << grid->objectName().toStdString();
  }
  const bool fans = c.page == 4;
  for (QPushButton* button : {w.cmdPlus, w.cmdMinus, w.Com_Graph}) {
    EXPECT_EQ(button->isVisible(), fans);
    EXPECT_EQ(button->isEnabled(), fans);
  }
  if (fans) {
    EXPECT_EQ(w.cmdPlus->text().toStdString(), "+");
    EXPECT_EQ(w.cmdMinus->text().toStdString(), "-");
    EXPECT_EQ(w.Com_Graph->text().toStdString(), "Draw Graph");
    EXPECT_TRUE(w.tabFan->isVisible());
    EXPECT_TRUE(has_window_focus(w.grdMFan));
  } else if (c.grid != nullptr) {
    EXPECT_TRUE(has_window_focus(w.findChild<FlexGrid*>(c.grid)));
  }
}

const std::vector<std::string> kAllAirwayCommands(std::begin(kAirwayCommands), std::end(kAirwayCommands));

INSTANTIATE_TEST_SUITE_P(
    Pages, PageSwitch,
    ::testing::Values(PageCase{0, "network", {}, nullptr}, PageCase{1, "airway", kAllAirwayCommands, "grdRoot"},
                      PageCase{2, "node", {"mnuDataComFind"}, "grdNode"}, PageCase{3, "Inlet", {}, "grdInlet"},
                      PageCase{4, "mainfan", {"mnuDataComGraph"}, nullptr}, PageCase{5, "assistfan", {}, "grdAFan"},
                      PageCase{6, "thermal", {}, "grdThermo"}),
    [](const auto& info) { return std::string(info.param.key); });

TEST_F(DatabaseWindow, DeactivationDisablesAllSixGridsAndStopsThePageSwitch) {
  MDIData& w = open_window();
  w.tabData->setCurrentIndex(6);  // the thermal grid in use
  ASSERT_TRUE(w.grdThermo->isEnabled());
  zorvak60().mnuWinSelCom_Click(1);  // the analysis window becomes the active one
  process_events();
  EXPECT_EQ(w.Grids_Active, 0);
  for (FlexGrid* grid : grids(w))
    EXPECT_FALSE(grid->isEnabledTo(grid->parentWidget())) << grid->objectName().toStdString();
  w.tabData->setCurrentIndex(3);
  EXPECT_EQ(w.tabData_Tag(), "thermal");  // the key stays while the window is inactive
  zorvak60().mnuWinSelCom_Click(0);
  process_events();
  EXPECT_EQ(w.Grids_Active, 1);
  // Each grid's own state: the main-fan grid's panel is off while its page is not shown.
  for (FlexGrid* grid : grids(w))
    EXPECT_TRUE(grid->isEnabledTo(grid->parentWidget())) << grid->objectName().toStdString();
}

TEST_F(DatabaseWindow, ActivationWithThePageKeyNoneFocusesTheMineName) {
  MDIData& w = open_window();
  w.Set_tabData_Tag("none");
  zorvak60().mnuWinSelCom_Click(1);
  process_events();
  zorvak60().mdiArea()->setActiveSubWindow(&w);  // a click on the window
  process_events();
  EXPECT_TRUE(has_window_focus(w.txtMine));
  EXPECT_EQ(w.txtMine->selectedText(), w.txtMine->text());
}

TEST_F(DatabaseWindow, AResizeMakesTheGridsActiveUnlessTheWindowIsMinimized) {
  MDIData& w = open_window();
  w.Grids_Active = 0;
  w.showMinimized();
  process_events();
  EXPECT_EQ(w.Grids_Active, 0);
  w.showNormal();
  w.resize(w.width() + 40, w.height() + 30);
  process_events();
  EXPECT_EQ(w.Grids_Active, 1);
}

TEST_F(DatabaseWindow, TheRightButtonOnTheTabsPopsUpTheDatabaseMenuWhileTheGridsAreActive) {
  MDIData& w = open_window();
  QMenu* menu = zorvak60().menu("mnuDataCom");
  ASSERT_NE(menu, nullptr);
  w.Grids_Active = 0;
  QTest::mouseClick(w.tabData->tabBar(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(menu->isVisible());
  w.Grids_Active = 1;
  QTest::mouseClick(w.tabData->tabBar(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
  EXPECT_EQ(w.tabData->currentIndex(), 1);  // the click turned no page
}

TEST_F(DatabaseWindow, PasteFollowsTheClipboardText) {
  open_window();
  ZORVAK60& main = zorvak60();
  QGuiApplication::clipboard()->setText("12\t3\r");
  process_events();
  EXPECT_TRUE(main.item("mnuEditComPaste")->isEnabled());
  EXPECT_TRUE(main.button("paste")->isEnabled());
  QGuiApplication::clipboard()->setText("");
  process_events();
  EXPECT_FALSE(main.item("mnuEditComPaste")->isEnabled());
  EXPECT_FALSE(main.button("paste")->isEnabled());
}

TEST_F(DatabaseWindow, TheAddButtonIsEnabledExactlyWhileThereAreFewerThanTenMainFans) {
  MDIData& w = open_window();
  Network& net = the_network();
  for (std::int16_t fans : {10, 9, 12, 1}) {
    net.NMain_Fan = fans;
    Show_All_Data();
    EXPECT_EQ(w.cmdPlus->isEnabled(), fans < 10) << fans << " fans, after the refresh";
    w.tabData->setCurrentIndex(4);
    EXPECT_EQ(w.cmdPlus->isEnabled(), fans < 10) << fans << " fans, on the main-fan page";
    w.tabData->setCurrentIndex(1);
  }
}

TEST_F(DatabaseWindow, TheFillsLeaveTheFieldsChangeHandlersQuiet) {
  MDIData& w = open_window();
  int changes = 0;
  for (QLineEdit* box : {w.txtMine, w.txtTime, w.txtData[1], w.txtData[3], w.txtData[6]})
    QObject::connect(box, &QLineEdit::textChanged, [&changes] { ++changes; });
  the_network().Mine_Name = "Other mine  ";
  the_network().Edit_MFan_Suction(1) = 4;
  Show_All_Data();
  EXPECT_EQ(w.txtMine->text().toStdString(), "Other mine  ");
  EXPECT_EQ(w.txtData[1]->text().toStdString(), "4");
  EXPECT_EQ(changes, 0);
}

TEST_F(DatabaseWindow, AnEmptyNetworkShowsTablesWithoutDataRows) {
  the_network() = *Network::create();
  MDIData& w = open_window();
  EXPECT_EQ(w.grdRoot->Rows(), 1);
  EXPECT_EQ(w.grdNode->Rows(), 1);
  EXPECT_EQ(w.grdRoot->Row(), 0);
  EXPECT_EQ(w.airway_row_label(1), "");
  EXPECT_EQ(w.tabFan->count(), 0);
  EXPECT_FALSE(w.txtData[1]->isEnabled());
  EXPECT_TRUE(unhandled().empty());
}

// What is asked of the program while the database window loads: the load
// lets pending events run (its page shows, the menus switch), and a close of
// the main window or a File command started meanwhile would free the window
// inside its own load. Each waits for the end of the load, which completes,
// and then happens.
class AskedDuringTheLoad : public DatabaseWindow, public ::testing::WithParamInterface<Asked> {};

TEST_P(AskedDuringTheLoad, WaitsForTheEndOfTheLoad) {
  folder.write("zorvak-def.cmt", read_bytes(ZORVAK_DEFAULT_TEMPLATE));
  ZORVAK60& main = shown_main_window();
  AskedDuringWork asked(GetParam(), services, folder);
  asked.queue();
  main.mnuWinSelCom_Click(0);  // Window > Database: the window loads and shows the network
  ASSERT_TRUE(asked.asked()) << "the load let no event run";
  EXPECT_TRUE(asked.as_before());
  MDIData* window = MDIData::instance();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->grdRoot->Rows(), 5);  // the load went to its end
  EXPECT_EQ(window->txtMine->text(), "Sample      ");
  asked.expect_it_happens();
}

INSTANTIATE_TEST_SUITE_P(Load, AskedDuringTheLoad, ::testing::Values(Asked::Close, Asked::New, Asked::Open),
                         [](const auto& info) { return asked_name(info.param); });

}  // namespace
}  // namespace zorvak::testing
