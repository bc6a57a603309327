// The main-fan panel of the database window as the user drives it: adding and
// deleting fans, typing into the fields with and without the surface-fan box,
// switching tabs, and the fan diagram of "Draw Graph".
#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QXYSeries>
#include <string>
#include <vector>

#include "analysis/dlg_graph.h"
#include "database/data_pages.h"
#include "database/fan_diagram.h"
#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/support/modal.h"

namespace zorvak::testing {
namespace {

// What the panel keeps of fan f, to compare before and after.
struct PanelFan {
  // The defaulted comparison goes through every member and takes the floats exactly, so a value
  // rounded by a trip through a field, such as 512.25 to 512, counts as a change.
  std::int16_t suction, discharge, surface, points;
  float std_rev, drv_rev, limit;
  std::string comment;
  std::vector<std::string> q, h;
  bool operator==(const PanelFan&) const = default;
};

// Takes a copy of the panel's side only, not of the stored fan, so later edits leave it as it was.
// The values in the braces must follow the member order of PanelFan; the two empty lists are
// filled below with all 20 rows.
PanelFan panel_fan(std::int16_t f) {
  const Network& net = the_network();
  PanelFan p{net.Edit_MFan_Suction(f),
             net.Edit_MFan_Discharge(f),
             net.Edit_MFan_Surface(f),
             net.Edit_MFan_NPoint(f),
             net.Edit_MFan_Std_Rev(f),
             net.Edit_MFan_Drv_Rev(f),
             net.Edit_MFan_Limit_Flow(f),
             net.Edit_MFan_Comm(f),
             {},
             {}};
  for (std::int16_t j = 1; j <= 20; ++j) {
    p.q.push_back(net.Edit_MFan_Q_Text(f, j));
    p.h.push_back(net.Edit_MFan_H_Text(f, j));
  }
  return p;
}

class MainFanPanel : public DatabaseTest {
 protected:
  // The sample network grown to `nodes` nodes, with no main fan unless told,
  // shown on the main-fan page.
  MDIData& open_on_fans(std::int16_t nodes = 100, bool sample_fan = false) {
    // The node and fan counts are changed after Init_Data, which would overwrite them, and before
    // the window opens, so that the window loads them. Both fan counts go to 0 together, the
    // stored one and the panel's.
    Network& net = the_network();
    Init_Data(net);
    net.NNode = nodes;
    if (!sample_fan) net.NMain_Fan = net.NMain_Fan_Edit = 0;
    MDIData& w = open_window();
    w.tabData->setCurrentIndex(4);
    return w;
  }
  // The selection makes the first key replace the old text. The field's handling runs after each
  // key, so "12" is stored as 1 and then as 12; a test that needs a text to arrive in one step
  // uses setText.
  static void type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // Goes through the real button, so clicks on it while it is disabled add nothing.
  void add(MDIData& w, int times) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(w.cmdPlus, Qt::LeftButton);
  }
  // Deletes the fan of tab `tab` (from 1), answering the question with `answer`.
  void delete_fan(MDIData& w, int tab, std::int16_t reply = answer::Yes) {
    // The tab is selected first because the button deletes the fan of the selected tab. The
    // question comes up within the click, so its answer has to be queued before.
    w.tabFan->setCurrentIndex(tab - 1);
    services.boxes.expect({"Delete Main Fan No." + std::to_string(tab), "ZORVAK for Windows", MsgButtons::YesNo,
                           MsgIcon::None, MsgDefault::First, false, ""},
                          reply);
    // Enabled by hand so that the click gets through whatever state the button was left in.
    w.cmdMinus->setEnabled(true);
    QTest::mouseClick(w.cmdMinus, Qt::LeftButton);
    EXPECT_TRUE(services.boxes.all_expected_shown());
  }
};

// ---- Adding ------------------------------------------------------------------------

struct AddCase {
  // The fans before are added through the button too, on a network opened without any. The name
  // becomes part of the test's name and may hold only letters, digits and underscores.
  const char* name;
  std::int16_t nodes;
  std::int16_t fans_before;  // sample fans already there (0 or more)
  std::int16_t node;         // where the added fan sits
};

class AddedFan : public MainFanPanel, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddedFan, SitsOneNodeBelowThePreviousOneAndAtLeastAtNode1) {
  const AddCase& c = GetParam();
  Network& net = the_network();
  MDIData& w = open_on_fans(c.nodes);
  add(w, c.fans_before);
  // Both marks are set against what adding does, after the preparing clicks, so the values tested
  // below come from the last click alone.
  net.Edit_Flag_MainFan = 0;
  net.Result_Exist = 1;
  add(w, 1);
  const std::int16_t n = static_cast<std::int16_t>(c.fans_before + 1);
  EXPECT_EQ(net.NMain_Fan, n);
  EXPECT_EQ(net.NMain_Fan_Edit, n);
  // A new fan is written to the stored data and to the panel copy alike. Its suction and discharge
  // are the same node, which goes with the surface mark of 1.
  EXPECT_EQ(net.MFan_Suction(n), c.node);
  EXPECT_EQ(net.MFan_Discharge(n), c.node);
  EXPECT_EQ(net.Edit_MFan_Suction(n), c.node);
  EXPECT_EQ(net.Edit_MFan_Discharge(n), c.node);
  EXPECT_EQ(net.Edit_MFan_Surface(n), 1);
  EXPECT_EQ(net.MFan_NPoint(n), 5);
  EXPECT_EQ(net.MFan_Std_Rev(n), 500.0f);
  EXPECT_EQ(net.MFan_Limit_Flow(n), 9000.0f);
  // The new fan has five points, flows in steps of 2000 at a head of 100; rows 6 and 7 stand for
  // the blank rest.
  const char* flows[] = {"0", "2000", "4000", "6000", "8000", "", ""};
  for (std::int16_t j = 1; j <= 7; ++j) {
    EXPECT_EQ(net.Edit_MFan_Q_Text(n, j), flows[j - 1]) << j;
    EXPECT_EQ(net.Edit_MFan_H_Text(n, j), j <= 5 ? "100" : "") << j;
  }
  EXPECT_EQ(w.tabFan->count(), n);
  EXPECT_EQ(w.tabFan->tabText(n - 1).toStdString(), "Main Fan No." + std::to_string(n));
  // Adding marks the fan data edited and the results stale by itself.
  EXPECT_EQ(net.Edit_Flag_MainFan, 1);
  EXPECT_EQ(net.Result_Exist, 0);
  // The selection stays on the first tab, whose fan the panel shows.
  EXPECT_EQ(w.tabFan->currentIndex(), 0);
  EXPECT_EQ(w.txtData[1]->text().toStdString(), std::to_string(net.Edit_MFan_Suction(1)));
  EXPECT_TRUE(w.txtData[1]->isEnabled());
  EXPECT_TRUE(w.cmdMinus->isEnabled());
}

// The node is the node count less the fans already there, but not below 1: 100 - 0 = 100, 100 - 1
// = 99, and 3 - 3 = 0 raised to 1.
INSTANTIATE_TEST_SUITE_P(Panel, AddedFan,
                         ::testing::Values(AddCase{"FirstOfAHundredNodes", 100, 0, 100},
                                           AddCase{"SecondOfAHundredNodes", 100, 1, 99},
                                           AddCase{"FourthOfThreeNodes", 3, 3, 1}),
                         [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST_F(MainFanPanel, TheAddButtonStopsAtTenFansAndTheCommandAtFifteen) {
  Network& net = the_network();
  MDIData& w = open_on_fans();
  add(w, 10);
  EXPECT_EQ(net.NMain_Fan, 10);
  EXPECT_FALSE(w.cmdPlus->isEnabled());
  // Leaves the fan page and comes back, since showing the page again must not enable the button
  // while ten fans exist.
  w.tabData->setCurrentIndex(1);
  w.tabData->setCurrentIndex(4);
  EXPECT_FALSE(w.cmdPlus->isEnabled()) << "a page switch leaves it disabled";
  delete_fan(w, 10);
  EXPECT_TRUE(w.cmdPlus->isEnabled());
  // The data hold fifteen fans: the command refuses a sixteenth.
  while (net.NMain_Fan < 15) w.cmdPlus_Click();
  // The handler is called directly because the button is disabled from ten fans on. The loop above
  // stops at 15; this one call more is refused and makes the single beep counted below.
  w.cmdPlus_Click();
  EXPECT_EQ(net.NMain_Fan, 15);
  EXPECT_EQ(net.NMain_Fan_Edit, 15);
  EXPECT_EQ(w.tabFan->count(), 15);
  EXPECT_EQ(services.boxes.beeps(), 1);
}

// ---- Typing into the fields -------------------------------------------------------------

TEST_F(MainFanPanel, TheSurfaceBoxCouplesTheShownFansNodes) {
  Network& net = the_network();
  MDIData& w = open_on_fans();
  add(w, 1);
  EXPECT_TRUE(w.Surface_Fan->isChecked()) << "the new fan is a surface fan";
  // While the box is checked, the suction typed is copied to the discharge, in the field and in
  // the panel copy.
  type(w.txtData[1], "12");
  EXPECT_EQ(w.txtData[1]->text(), "12");
  EXPECT_EQ(w.txtData[2]->text(), "12");
  EXPECT_EQ(net.Edit_MFan_Suction(1), 12);
  EXPECT_EQ(net.Edit_MFan_Discharge(1), 12);

  // A check box reacts only on its mark and label, so the click is aimed near the left edge; the
  // middle of a wide box could miss both.
  QTest::mouseClick(w.Surface_Fan, Qt::LeftButton, {}, QPoint(5, w.Surface_Fan->height() / 2));
  EXPECT_FALSE(w.Surface_Fan->isChecked());
  EXPECT_EQ(net.Edit_MFan_Surface(1), 0);
  // With the box off, the discharge keeps the 12 it was given while the two were coupled.
  type(w.txtData[1], "15");
  EXPECT_EQ(net.Edit_MFan_Suction(1), 15);
  EXPECT_EQ(net.Edit_MFan_Discharge(1), 12);
  EXPECT_EQ(w.txtData[2]->text(), "12");
}

TEST_F(MainFanPanel, ATextThatIsNoNumberShowsTheStoredValueAgain) {
  Network& net = the_network();
  MDIData& w = open_on_fans();
  add(w, 1);
  // Written to the panel copy behind the field's back: the field still shows the old node, so the
  // 42 below must have been read from the data and not from an earlier text.
  net.Edit_MFan_Discharge(1) = 42;
  type(w.txtData[2], "x");
  EXPECT_EQ(w.txtData[2]->text(), "42");
  EXPECT_EQ(net.Edit_MFan_Discharge(1), 42);
  // An emptied revolution field shows the stored revolution whole.
  w.txtData[3]->selectAll();
  // An empty text is no number either, so the key that clears the field brings the stored
  // revolution back.
  QTest::keyClick(w.txtData[3], Qt::Key_Delete);
  EXPECT_EQ(w.txtData[3]->text(), "500");
  type(w.txtData[6], "new comment");
  EXPECT_EQ(net.Edit_MFan_Comm(1), "new comment");
  EXPECT_EQ(net.Edit_Flag_MainFan, 1);
}

// The comment keeps Windows-1252 text, as the Basic Data fields do: a
// character the code page lacks, typed or pasted, is refused with the message
// and taken out of the field, not kept as "?".
TEST_F(MainFanPanel, TheCommentRefusesACharacterTheDataCannotKeep) {
  Network& net = the_network();
  MDIData& w = open_on_fans();
  add(w, 1);
  QLineEdit& comment = *w.txtData[6];
  type(&comment, "Fa");
  // The message box opens inside insert(), so it must be expected before that call.
  services.boxes.expect_text_containing("The typed text holds a character that the data cannot keep.");
  comment.insert(QString::fromUtf8("\u2713"));  // as typed: where the caret is
  EXPECT_TRUE(services.boxes.all_expected_shown());
  // The next key must land behind "Fa": the refused character is gone and the caret is still at
  // the end.
  QTest::keyClicks(&comment, "n");
  EXPECT_EQ(comment.text().toStdString(), "Fan");
  EXPECT_EQ(net.Edit_MFan_Comm(1), "Fan");
  services.boxes.expect_text_containing("The field keeps its text without it.");
  // setText replaces the whole text at once, as a paste does. Only the refused character is taken
  // out and the spaces on both sides of it stay, hence the two spaces in "Booster  2".
  comment.setText(QString::fromUtf8("Booster \u03A9 2"));
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net.Edit_MFan_Comm(1), "Booster  2");
}

TEST_F(MainFanPanel, ANodeBeyondTheIntegerRangeKeepsTheNodeStoredBefore) {
  Network& net = the_network();
  MDIData& w = open_on_fans();
  add(w, 1);
  w.Surface_Fan->setChecked(false);
  // setChecked emits no clicked signal, so the handler is called by hand to carry the unchecked
  // box to the fan.
  w.Surface_Fan_Click();
  services.boxes.expect_text_containing("Error occured on Main Fan Data.");
  // The keys store 9, 99, 999 and 9999 in turn; the fifth makes 99999, above the 32767 of a 16-bit
  // node, and is refused. That 9999 lies beyond the network's 100 nodes does not matter while
  // typing.
  type(w.txtData[1], "99999");
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net.Edit_MFan_Suction(1), 9999);
  EXPECT_EQ(w.txtData[1]->text(), "9999");
  EXPECT_EQ(w.txtData[1]->selectedText(), w.txtData[1]->text());
}

// A number the field cannot take leaves no refused text on screen: the field
// shows the value stored again, which the next check reads and the data file
// keeps.
TEST_F(MainFanPanel, ANumberTheFieldCannotTakePutsTheStoredValueBack) {
  struct Case {
    std::int16_t field;
    const char* typed;
    const char* shown;
  };
  // The nodes fail beyond -32768 to 32767, the other fields beyond the range of a float, which
  // ends near 3.4e38. Each case leaves the fan as it was, so the shown values are the sample's
  // throughout.
  const Case cases[] = {
      {1, "1e39", "5"},   {1, "99999999999", "5"}, {1, "-32769", "5"},   {2, "40000", "5"},
      {3, "1e39", "500"}, {4, "-1e39", "500"},     {5, "1e39", "10000"},
  };
  Network& net = the_network();
  MDIData& w = open_on_fans(5, true);  // the sample's surface fan at node 5
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
    const PanelFan before = panel_fan(1);
    services.boxes.expect_text_containing("Error occured on Main Fan Data.");
    // The text is set in one step: typed key by key, its first digits would be stored before the
    // number grew too large.
    w.txtData[c.field]->setText(c.typed);
    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_EQ(w.txtData[c.field]->text().toStdString(), c.shown);
    EXPECT_EQ(w.txtData[c.field]->selectedText(), w.txtData[c.field]->text());
    EXPECT_EQ(panel_fan(1), before);
  }
  // Set by hand, so the run of the data check does not hang on what the refused texts did to the
  // flag.
  net.Edit_Flag_MainFan = 1;
  expect_messages({"The data are all right !"});
  shell_registry().run("mnuDataComCheck_Click");
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net.MFan_Suction(1), 5);
  EXPECT_EQ(net.MFan_Std_Rev(1), 500.0f);
}

// ---- Focus -----------------------------------------------------------------------------------

struct FocusCase {
  const char* name;
  QWidget* (*control)(MDIData&);
  const char* edit_tag;
  const char* page_key;
  bool copy;         // copy and paste (the clipboard holds text) on
  bool graph_item;   // the fan diagram item enabled by the focus
  bool import_item;  // "&Import Picture File..." enabled
};

class PanelFocus : public MainFanPanel, public ::testing::WithParamInterface<FocusCase> {};

// The grid takes the focus first, so that moving it to the control is a real change that runs the
// focus handling. The clipboard must hold text, or paste would have nothing to offer. The diagram
// item is switched off beforehand, so finding it enabled shows the work of the new focus.
TEST_P(PanelFocus, SetsTheTagsTheMenusAndTheToolbar) {
  const FocusCase& c = GetParam();
  MDIData& w = open_on_fans(5, true);
  ZORVAK60& main = zorvak60();
  QGuiApplication::clipboard()->setText("1.5");
  w.grdMFan->SetFocus();
  process_events();
  main.item("mnuDataComGraph")->setEnabled(false);
  c.control(w)->setFocus();
  process_events();
  EXPECT_EQ(main.Tag("mnuEditCom"), c.edit_tag);
  EXPECT_EQ(w.tabData_Tag(), c.page_key);
  EXPECT_TRUE(main.item("mnuFileComPrint")->isEnabled());
  EXPECT_EQ(main.item("mnuEditComCopy")->isEnabled(), c.copy);
  EXPECT_FALSE(main.item("mnuEditComCut")->isEnabled());
  EXPECT_EQ(main.item("mnuEditComPaste")->isEnabled(), c.copy);
  EXPECT_FALSE(main.item("mnuEditComPasteIns")->isEnabled());
  EXPECT_TRUE(main.button("print")->isEnabled());
  EXPECT_EQ(main.button("copy")->isEnabled(), c.copy);
  EXPECT_FALSE(main.button("refresh")->isEnabled());
  EXPECT_EQ(main.item("mnuDataComGraph")->isEnabled(), c.graph_item);
  EXPECT_EQ(main.item("mnuDataComAssc")->isEnabled(), c.import_item);
}

// The lambdas name QWidget* as their result because a function pointer needs the exact type, while
// each would otherwise return its own kind of control.
INSTANTIATE_TEST_SUITE_P(Panel, PanelFocus,
                         ::testing::Values(FocusCase{"TabStrip", [](MDIData& w) -> QWidget* { return w.tabFan; },
                                                     "none", "none", false, true, false},
                                           FocusCase{"AddButton", [](MDIData& w) -> QWidget* { return w.cmdPlus; },
                                                     "none", "none", false, false, false},
                                           FocusCase{"DeleteButton", [](MDIData& w) -> QWidget* { return w.cmdMinus; },
                                                     "none", "none", false, false, false},
                                           FocusCase{"RevolutionField",
                                                     [](MDIData& w) -> QWidget* { return w.txtData[3]; }, "datatext3",
                                                     "mainfan", true, false, true}),
                         [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST_F(MainFanPanel, LeavingAFieldDisablesImportPicture) {
  MDIData& w = open_on_fans(5, true);
  w.txtData[6]->setFocus();
  process_events();
  ASSERT_TRUE(zorvak60().item("mnuDataComAssc")->isEnabled());
  w.cmdPlus->setFocus();
  process_events();
  EXPECT_FALSE(zorvak60().item("mnuDataComAssc")->isEnabled());
}

// ---- Switching tabs --------------------------------------------------------------------

TEST_F(MainFanPanel, SwitchingTabsChangesNoFlagAndNoValue) {
  // Showing another fan rewrites the fields and must not pass for typing. If it did, the
  // revolution 512.25 would come back rounded, and fan 1's checked box would copy fan 2's suction
  // 30 over its discharge 31. The marks are cleared last, as adding the fans sets them.
  Network& net = the_network();
  MDIData& w = open_on_fans();
  add(w, 2);
  // Fan 2 is no surface fan and its values have more decimals than the fields show.
  net.Edit_MFan_Surface(2) = 0;
  net.Edit_MFan_Suction(2) = 30;
  net.Edit_MFan_Discharge(2) = 31;
  net.Edit_MFan_Std_Rev(2) = 512.25f;
  net.Edit_MFan_Limit_Flow(2) = 9000.75f;
  net.Edit_Flag_MainFan = 0;
  net.Result_Exist = 1;
  const PanelFan fan1 = panel_fan(1);
  const PanelFan fan2 = panel_fan(2);
  ASSERT_TRUE(w.Surface_Fan->isChecked());

  w.tabFan->setCurrentIndex(1);
  EXPECT_EQ(w.txtData[1]->text(), "30");
  EXPECT_EQ(w.txtData[2]->text(), "31");
  EXPECT_FALSE(w.Surface_Fan->isChecked()) << "the box follows the shown fan";
  w.tabFan->setCurrentIndex(0);
  EXPECT_TRUE(w.Surface_Fan->isChecked());

  EXPECT_EQ(net.Edit_Flag_MainFan, 0);
  EXPECT_EQ(net.Result_Exist, 1);
  EXPECT_EQ(panel_fan(1), fan1);
  EXPECT_EQ(panel_fan(2), fan2);
}

// Row 6 is the first blank one after a new fan's five points. Text put straight into the grid
// reaches the panel copy when the tab is left, and must go to fan 2 although fan 1 is then
// selected.
TEST_F(MainFanPanel, LeavingATabStoresItsHeadFlowGridIntoItsFan) {
  Network& net = the_network();
  MDIData& w = open_on_fans();
  add(w, 2);
  w.tabFan->setCurrentIndex(1);
  w.grdMFan->Set_TextMatrix(6, 1, "9000");
  w.grdMFan->Set_TextMatrix(6, 2, "20");
  w.tabFan->setCurrentIndex(0);
  EXPECT_EQ(net.Edit_MFan_Q_Text(2, 6), "9000");
  EXPECT_EQ(net.Edit_MFan_H_Text(2, 6), "20");
  EXPECT_EQ(net.Edit_MFan_Q_Text(1, 6), "");
}

// A point typed into the grid's box and left there belongs to the fan it was
// typed for: a tab switch stores it with that fan and leaves no box over the
// next fan's points. A point the box refuses keeps the tab where it was.
TEST_F(MainFanPanel, APointLeftInTheBoxIsStoredWithItsFanWhenTheTabIsSwitched) {
  Network& net = the_network();
  MDIData& w = open_on_fans();
  add(w, 2);
  w.tabFan->setCurrentIndex(1);
  FlexGrid& grid = *w.grdMFan;
  grid.SetFocus();
  grid.Set_Row(6);
  grid.Set_Col(1);
  process_events();
  QLineEdit& box = *w.txtEdit[3];
  // The first key goes to the grid and opens the box with the 9 in it; the others are typed into
  // the box, which makes 9000. Nothing ends the entry before the tab is switched.
  QTest::keyClick(&grid, Qt::Key_9);
  QTest::keyClicks(&box, "000");
  ASSERT_EQ(box.text(), "9000");
  w.tabFan->setCurrentIndex(0);
  EXPECT_TRUE(box.isHidden());
  EXPECT_EQ(net.Edit_MFan_Q_Text(2, 6), "9000");
  EXPECT_EQ(net.Edit_MFan_Q_Text(1, 6), "");
  EXPECT_EQ(grid.TextMatrix(6, 1), "");
  // Back on fan 2 no box stands open, and turning away writes nothing more.
  w.tabFan->setCurrentIndex(1);
  // The panel copy keeps "9000" as typed; the grid shows it with one decimal once the fan is
  // loaded again.
  EXPECT_EQ(grid.TextMatrix(6, 1), "9000.0");
  w.tabFan->setCurrentIndex(0);
  EXPECT_EQ(net.Edit_MFan_Q_Text(1, 6), "");

  w.tabFan->setCurrentIndex(1);
  grid.SetFocus();
  grid.Set_Row(7);
  grid.Set_Col(1);
  process_events();
  // A character the data file cannot keep.
  QTest::keyClick(&grid, Qt::Key_1);
  // The refusal comes with the tab switch: the selection returns to fan 2 and the box stays open,
  // so the entry can be corrected.
  box.insert(QString::fromUtf8("\u0416"));
  services.boxes.expect_text_containing("a character that the data cannot keep", answer::Ok);
  w.tabFan->setCurrentIndex(0);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(w.tabFan->currentIndex(), 1);
  EXPECT_FALSE(box.isHidden());
  EXPECT_EQ(net.Edit_MFan_Q_Text(1, 7), "");
}

// ---- Deleting ------------------------------------------------------------------------------

TEST_F(MainFanPanel, DeletingMovesTheLaterFansDownWithTheirEdits) {
  Network& net = the_network();
  MDIData& w = open_on_fans();
  add(w, 3);
  const float fan3_flow = net.MFan_Q(3, 2);
  // An edit of fan 3, not yet checked.
  w.tabFan->setCurrentIndex(2);
  type(w.txtData[6], "kept");
  net.Edit_Flag_MainFan = 0;
  net.Result_Exist = 1;

  delete_fan(w, 2);
  EXPECT_EQ(net.NMain_Fan, 2);
  EXPECT_EQ(net.NMain_Fan_Edit, 2);
  EXPECT_EQ(w.tabFan->count(), 2);
  EXPECT_EQ(w.tabFan->currentIndex(), 0) << "tab 1 is selected with fan 1 shown";
  EXPECT_EQ(w.txtData[1]->text(), "100");
  EXPECT_EQ(net.MFan_Suction(2), 98);
  EXPECT_EQ(net.MFan_Q(2, 2), fan3_flow);
  EXPECT_EQ(net.Edit_MFan_Comm(2), "kept");
  EXPECT_EQ(net.Edit_MFan_Suction(2), 98);
  EXPECT_EQ(net.MFan_NPoint(3), 0);
  EXPECT_EQ(net.Edit_MFan_NPoint(3), 0);
  EXPECT_EQ(net.Edit_MFan_Comm(3), "");
  EXPECT_EQ(net.Edit_MFan_Q_Text(3, 1), "");
  EXPECT_EQ(net.Edit_Flag_MainFan, 1);
  EXPECT_EQ(net.Result_Exist, 0);

  // A later edit goes to the fan shown.
  type(w.txtData[6], "first");
  EXPECT_EQ(net.Edit_MFan_Comm(1), "first");
  EXPECT_EQ(net.Edit_MFan_Comm(2), "kept");
}

// The entry a deleted fan leaves behind holds nothing of the fan that moved
// down out of it: no comment, no picture, no surface mark.
TEST_F(MainFanPanel, DeletingEmptiesTheVacatedEntryWholly) {
  Network& net = the_network();
  MDIData& w = open_on_fans();
  add(w, 3);
  // Written to the stored data directly, since a new fan brings no comment or picture that could
  // show whether entry 3 was emptied.
  net.MFan_Comm(3) = "Adit fan";
  net.MFan_Picture(3, 1) = "fan3.bmp";

  delete_fan(w, 2);
  EXPECT_EQ(net.MFan_Comm(2), "Adit fan");
  EXPECT_EQ(net.MFan_Picture(2, 1), "fan3.bmp");
  EXPECT_EQ(net.MFan_Comm(3), "");
  EXPECT_EQ(net.MFan_Picture(3, 1), "");
  EXPECT_EQ(net.Edit_MFan_Surface(3), 0);
  EXPECT_EQ(net.MFan_Suction(3), 0);
  EXPECT_EQ(net.MFan_Q(3, 2), 0.0f);
}

TEST_F(MainFanPanel, AnsweringNoDeletesNothing) {
  Network& net = the_network();
  MDIData& w = open_on_fans();
  add(w, 2);
  // Cleared because adding the fans had set it; it must still be 0 after the question is answered
  // with No.
  net.Edit_Flag_MainFan = 0;
  const PanelFan fan2 = panel_fan(2);
  delete_fan(w, 2, answer::No);
  EXPECT_EQ(net.NMain_Fan, 2);
  EXPECT_EQ(w.tabFan->count(), 2);
  EXPECT_EQ(panel_fan(2), fan2);
  EXPECT_EQ(net.Edit_Flag_MainFan, 0);
}

TEST_F(MainFanPanel, DeletingTheOnlyFanDisablesTheFields) {
  MDIData& w = open_on_fans();
  add(w, 1);
  delete_fan(w, 1);
  EXPECT_EQ(the_network().NMain_Fan, 0);
  EXPECT_EQ(w.tabFan->count(), 0);
  // The list type is spelled out because the controls are of different classes and no common type
  // would be deduced.
  for (QWidget* control : std::initializer_list<QWidget*>{w.cmdMinus, w.txtData[1], w.txtData[6], w.grdMFan})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_TRUE(w.cmdPlus->isEnabled());
}

// ---- The fan diagram ------------------------------------------------------------------------

class FanDiagram : public MainFanPanel {
 protected:
  // Clicks "Draw Graph" and hands back the legends of the diagram shown.
  std::vector<std::string> draw_graph(MDIData& w) {
    // The diagram is modal, so the click on the button does not return until it is closed. The
    // callback must therefore be in place first; it runs inside that click, reads the dialog and
    // closes it, while the local list it fills is still alive.
    std::vector<std::string> legends;
    when_modal_shown([&](QWidget* modal) {
      auto* dialog = qobject_cast<DlgGraph*>(modal);
      ASSERT_NE(dialog, nullptr);
      caption = dialog->windowTitle().toStdString();
      for (QAbstractSeries* s : dialog->grhGraph->chart()->series()) legends.push_back(s->name().toStdString());
      QTest::mouseClick(dialog->cmdClose, Qt::LeftButton);
    });
    QTest::mouseClick(w.Com_Graph, Qt::LeftButton);
    return legends;
  }
  // Kept in the fixture because the dialog is already closed when a test compares its title.
  std::string caption;
};

TEST_F(FanDiagram, DrawGraphShowsTheSampleFan) {
  MDIData& w = open_on_fans(5, true);
  the_network().Edit_Flag_MainFan = 0;
  // Five curves in steps of 50 around the fan's driving speed of 500, from 400 to 600.
  EXPECT_EQ(draw_graph(w),
            (std::vector<std::string>{" 400 r.p.m.", " 450 r.p.m.", " 500 r.p.m.", " 550 r.p.m.", " 600 r.p.m."}));
  EXPECT_EQ(caption, "Fan Characteristic Diagram of Fan No. 1");
  EXPECT_EQ(the_network().Edit_Flag_MainFan, 0);
}

TEST_F(FanDiagram, EditedSpeedsReachTheModelBeforeTheDiagram) {
  Network& net = the_network();
  MDIData& w = open_on_fans(5, true);
  // The new driving speed moves the middle curve to 600 and makes the ratio to the standard speed
  // 600 / 500 = 1.2. Drawing brings the edit into the stored fan but leaves the edited mark at 1.
  type(w.txtData[4], "600");
  EXPECT_EQ(draw_graph(w),
            (std::vector<std::string>{" 500 r.p.m.", " 550 r.p.m.", " 600 r.p.m.", " 650 r.p.m.", " 700 r.p.m."}));
  EXPECT_FLOAT_EQ(net.MFan_Rev_Ratio(1), 1.2f);
  EXPECT_EQ(net.MFan_Drv_Rev(1), 600.0f);
  EXPECT_EQ(net.Edit_Flag_MainFan, 1) << "the data check clears it";
}

TEST_F(FanDiagram, AFailedCheckShowsNoDiagram) {
  Network& net = the_network();
  MDIData& w = open_on_fans(5, true);
  // 5 lies below the lowest standard revolution allowed, 20. The button is clicked directly, not
  // through draw_graph, because no dialog is to come up that could be closed.
  type(w.txtData[3], "5");
  services.boxes.expect_text_containing("Standard");
  QTest::mouseClick(w.Com_Graph, Qt::LeftButton);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(DlgGraph::loaded(), nullptr);
  EXPECT_EQ(net.MFan_Std_Rev(1), 500.0f) << "nothing reached the model";
}

TEST_F(FanDiagram, NoFanIsReported) {
  open_on_fans();
  services.boxes.expect_text_containing("Error occured on Fan Diagram menu.");
  // Called directly, without the button: with no fan in the network the command must answer with
  // its message and open nothing.
  Show_Fan_Diagram();
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

}  // namespace
}  // namespace zorvak::testing
