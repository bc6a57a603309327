// The four child windows in the main window: loading, activating and closing
// them in turn, with the menus, Tags and toolbar after each step; the Window
// menu; the unloading that data clearing asks for.
#include "shell/child_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <utility>

#include "shell/app_state.h"
#include "shell/mdi_child.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak {
namespace {

using testing::process_events;
using testing::ShellTest;

// What the user sees of the menus, Tags and toolbar, in one comparable text.
struct Shown {
  std::string active;     // class of the active child window
  std::string top_menus;  // each child top menu: its name, "-" hidden, "off" shown and disabled, "on"
  std::string window_tag, edit_tag;
  std::set<std::string> enabled;  // File > Print, the Edit items and the toolbar's context buttons that are enabled

  // Compares every field, so a single EXPECT_EQ covers menus, Tags and buttons together.
  bool operator==(const Shown&) const = default;
};

// Lets gtest print both states in words when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  os << "active " << s.active << "; menus " << s.top_menus << "; Tags " << s.window_tag << "/" << s.edit_tag
     << "; enabled {";
  for (const std::string& e : s.enabled) os << " " << e;
  return os << " }";
}

// Reads only the main window and changes nothing. Items that are not named in the lists below go
// unchecked, so a new context item has to be added here and to the expected sets.
Shown shown(ZORVAK60& w) {
  Shown s;
  s.active = w.active_child() == nullptr ? "none" : w.active_child()->objectName().toStdString();
  for (const char* name : {"mnuDataCom", "mnuAnalysisCom", "mnuGraphcom", "mnuCADCom"}) {
    const QAction* top = w.item(name);
    // Hidden is tested before disabled, so a hidden menu reads "-" whatever its enabled state.
    // Each entry ends in a blank, and the expected texts must end in one too.
    s.top_menus += std::string(name) + (!top->isVisible() ? ":- " : top->isEnabled() ? ":on " : ":off ");
  }
  s.window_tag = w.Tag("mnuWindowCom");
  s.edit_tag = w.Tag("mnuEditCom");
  for (const char* name :
       {"mnuFileComPrint", "mnuEditComCut", "mnuEditComCopy", "mnuEditComPaste", "mnuEditComPasteIns",
        "mnuEditComInsert1", "mnuEditComDel1", "mnuEditComInserts", "mnuEditComDels"})
    if (w.item(name)->isEnabled()) s.enabled.insert(name);
  for (const char* key :
       {"print", "cut", "copy", "paste", "zoomin", "zoomout", "rect", "camera", "mark attach", "refresh"})
    if (w.button(key)->isEnabled()) s.enabled.insert(key);
  return s;
}

const std::string kNoMenus = "mnuDataCom:- mnuAnalysisCom:- mnuGraphcom:- mnuCADCom:- ";
const std::set<std::string> kNothing;
// Paste is left out because it depends on the clipboard, which has a test of its own further down.
const std::set<std::string> kCadSet = {"mnuFileComPrint", "mnuEditComCopy", "print",       "copy",   "zoomin",
                                       "zoomout",         "rect",           "mark attach", "refresh"};
// Copied when the file's constants are initialised, in the order of their definition, so it must
// stay below kCadSet.
const std::set<std::string> kPlanSet = kCadSet;  // the graphic window in plan offers the same
// The airway grid, focused when the database window is loaded or activated.
const std::set<std::string> kAirwaySet = {"mnuFileComPrint",
                                          "mnuEditComCopy",
                                          "mnuEditComCut",
                                          "mnuEditComPasteIns",
                                          "mnuEditComInsert1",
                                          "mnuEditComDel1",
                                          "mnuEditComInserts",
                                          "mnuEditComDels",
                                          "print",
                                          "copy",
                                          "cut"};

// The events that follow the close let the window be released and its neighbour be activated. The
// pointer passed in must not be used afterwards.
void close_and_settle(MdiChildWindow* window) {
  window->close();
  process_events();
}

// The numbers given to mnuWinSelCom_Click are 0 for the database, 1 for analysis, 2 for graphic
// and 3 for CAD. Each step builds on the windows left open by the one before, so the steps cannot
// be reordered without changing the expected texts.
TEST_F(ShellTest, OpeningActivatingAndClosingTheChildWindowsInTurnSwitchesMenusTagsAndToolbar) {
  int show_all_data = 0;
  // A counter takes the place of the real command, which shows below that loading the database
  // window calls it exactly once.
  shell_registry().set_command("Show_All_Data", [&] { ++show_all_data; });
  ZORVAK60& w = shown_main_window();
  EXPECT_EQ(shown(w), (Shown{"none", kNoMenus, "none", "none", kNothing}));

  w.mnuWinSelCom_Click(0);
  EXPECT_EQ(shown(w), (Shown{"MDIData", "mnuDataCom:on mnuAnalysisCom:- mnuGraphcom:- mnuCADCom:- ", "database",
                             "airway", kAirwaySet}));
  EXPECT_EQ(show_all_data, 1);
  for (const char* name : {"mnuDataComFind", "mnuDataComCalc", "mnuDataComKind", "mnuDataComWend", "mnuDataComShape"})
    EXPECT_TRUE(w.item(name)->isEnabled()) << name;

  w.mnuWinSelCom_Click(1);
  // The database menu now reads "off" instead of "-": a window that is open but not active keeps
  // its top menu visible and disabled.
  EXPECT_EQ(shown(w), (Shown{"MDIAna", "mnuDataCom:off mnuAnalysisCom:on mnuGraphcom:- mnuCADCom:- ", "analysis",
                             "none", kNothing}));

  w.mnuWinSelCom_Click(3);
  EXPECT_EQ(shown(w),
            (Shown{"MDICad", "mnuDataCom:off mnuAnalysisCom:off mnuGraphcom:- mnuCADCom:on ", "cad", "cad", kCadSet}));

  w.mnuWinSelCom_Click(2);
  EXPECT_EQ(shown(w), (Shown{"MDIGraph", "mnuDataCom:off mnuAnalysisCom:off mnuGraphcom:on mnuCADCom:off ", "graphic",
                             "graphic", kPlanSet}));
  EXPECT_EQ(w.Tag("mnuGraphComDim"), "2dh");

  // Selecting an open window only activates it.
  w.mnuWinSelCom_Click(3);
  EXPECT_EQ(shown(w), (Shown{"MDICad", "mnuDataCom:off mnuAnalysisCom:off mnuGraphcom:off mnuCADCom:on ", "cad", "cad",
                             kCadSet}));
  EXPECT_EQ(w.mdiArea()->subWindowList().size(), 4);

  // Closing the active window activates the one active before it.
  close_and_settle(w.child_window(ChildKind::Cad));
  // The CAD menu goes from "on" to "-" since its window is gone, while the menus of the windows
  // still open stay visible. The closed window's own Tag becomes "exit", as it does after each
  // close below.
  EXPECT_EQ(shown(w), (Shown{"MDIGraph", "mnuDataCom:off mnuAnalysisCom:off mnuGraphcom:on mnuCADCom:- ", "graphic",
                             "graphic", kPlanSet}));
  EXPECT_EQ(w.Tag("mnuCADCom"), "exit");

  close_and_settle(w.child_window(ChildKind::Graphic));
  EXPECT_EQ(shown(w), (Shown{"MDIAna", "mnuDataCom:off mnuAnalysisCom:on mnuGraphcom:- mnuCADCom:- ", "analysis",
                             "none", kNothing}));
  EXPECT_EQ(w.Tag("mnuGraphcom"), "exit");

  close_and_settle(w.child_window(ChildKind::Analysis));
  EXPECT_EQ(shown(w), (Shown{"MDIData", "mnuDataCom:on mnuAnalysisCom:- mnuGraphcom:- mnuCADCom:- ", "database",
                             "airway", kAirwaySet}));
  EXPECT_EQ(w.Tag("mnuAnalysisCom"), "exit");

  close_and_settle(w.child_window(ChildKind::Database));
  // With no window left, the Edit Tag falls back to "none" but the Window Tag keeps the last kind,
  // unlike at the start, where both are "none".
  EXPECT_EQ(shown(w), (Shown{"none", kNoMenus, "database", "none", kNothing}));
  EXPECT_EQ(w.Tag("mnuDataCom"), "exit");
  EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(unhandled().empty()) << unhandled().front();
}

TEST_F(ShellTest, AfterClosingTheCadWindowZoomInStaysDisabledThoughTheKindStaysCad) {
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(3);
  EXPECT_TRUE(w.button("zoomin")->isEnabled());
  close_and_settle(w.child_window(ChildKind::Cad));
  // The Tag still says "cad" here, so the button cannot be following the Tag alone; it has to take
  // into account that no window is active.
  EXPECT_FALSE(w.button("zoomin")->isEnabled());
  EXPECT_EQ(w.Tag("mnuWindowCom"), "cad");
  EXPECT_EQ(w.child_window(ChildKind::Cad), nullptr);
}

TEST_F(ShellTest, CadAndGraphicWindowsOfferPasteWhenTheClipboardHoldsAPicture) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The picture is put on the clipboard before either window is loaded, so that their first
  // activation already finds it.
  QGuiApplication::clipboard()->setImage(picture);
  ZORVAK60& w = shown_main_window();
  for (std::int16_t window : {3, 2}) {
    w.mnuWinSelCom_Click(window);
    EXPECT_TRUE(w.item("mnuEditComPaste")->isEnabled()) << window;
    EXPECT_TRUE(w.button("paste")->isEnabled()) << window;
  }
}

TEST_F(ShellTest, GraphicWindowIn3DOffersCopyOnlyWhileTheViewIsNotTurning) {
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(2);
  w.mnuWinSelCom_Click(3);  // leave it, change its view to 3D, come back
  // The view is changed while the CAD window is active, so the graphic window meets the new value
  // only when it is activated again.
  w.Set_Tag("mnuGraphComDim", "3d");
  w.mnuWinSelCom_Click(2);
  Shown s = shown(w);
  // Compared with the plan view, printing, zooming and the rectangle are gone and the camera is
  // added.
  EXPECT_EQ(s.enabled, (std::set<std::string>{"mnuEditComCopy", "copy", "camera", "mark attach", "refresh"}));
  EXPECT_TRUE(w.item("mnuGraphComCamera")->isEnabled());

  w.mnuWinSelCom_Click(3);
  // The check mark is what the activation goes by to treat the view as turning; the timer itself
  // has not been started at this point.
  w.item("mnuGraphComRoll")->setChecked(true);  // the auto rotation runs
  w.mnuWinSelCom_Click(2);
  EXPECT_EQ(shown(w).enabled, kNothing);
  // The rotation item stays enabled although everything else compared is off, which leaves the
  // user a way to stop the rotation.
  EXPECT_TRUE(w.item("mnuGraphComRoll")->isEnabled());
  EXPECT_FALSE(w.item("mnuGraphComCamera")->isEnabled());

  // Closing it stops the rotation and gives the Graphic items back.
  w.tmrRolling()->start();
  close_and_settle(w.child_window(ChildKind::Graphic));
  EXPECT_FALSE(w.tmrRolling()->isActive());
  EXPECT_FALSE(w.item("mnuGraphComRoll")->isChecked());
  EXPECT_TRUE(w.item("mnuGraphComClear")->isEnabled());
}

TEST_F(ShellTest, GraphicWindowStartsInPlanWhateverViewItWasClosedIn) {
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(2);
  // The view is held twice, in the check marks and in the Tag, and both are moved away from plan
  // here. Reopening must reset both: item 2 alone checked, and the Tag "2dh".
  w.item("mnuGraphDim", 2)->setChecked(false);
  w.item("mnuGraphDim", 4)->setChecked(true);
  w.Set_Tag("mnuGraphComDim", "2dns");
  close_and_settle(w.child_window(ChildKind::Graphic));
  w.mnuWinSelCom_Click(2);
  EXPECT_EQ(w.Tag("mnuGraphComDim"), "2dh");
  for (std::int16_t i = 0; i <= 4; ++i) EXPECT_EQ(w.item("mnuGraphDim", i)->isChecked(), i == 2) << i;
}

TEST_F(ShellTest, AnalysisWindowSetsItsItemsByTheResultsAndTheWetSurfaceMethod) {
  ZORVAK60& w = shown_main_window();
  Network& net = the_network();
  const char* const result_items[] = {"mnuAnalysisComDisp",    "mnuAnalysisComFind",    "mnuAnalysisComAnnual",
                                      "mnuAnalysisComMonthly", "mnuAnalysisComDiagram", "mnuAnalysisComGraph",
                                      "mnuAnalysisComLeng"};
  // Each round closes the window at its end, so the next click loads it anew and the items are set
  // from the changed network.
  for (bool results : {false, true}) {
    SCOPED_TRACE(results ? "with results" : "without results");
    net.Result_Exist = results ? -1 : 0;
    net.Season_Mode = results ? 1 : 0;  // results of a seasonal run offer every item
    net.Wet_Model = results ? 2 : 1;
    w.mnuWinSelCom_Click(1);
    for (const char* name : result_items) EXPECT_EQ(w.item(name)->isEnabled(), results) << name;
    EXPECT_TRUE(w.item("mnuAnalysisComPress")->isEnabled());
    EXPECT_FALSE(w.item("mnuAnalysisComSwitch")->isEnabled());
    // Wet_Model 2 gives "area" and 1 gives "evaporate". It is changed together with the results
    // only to save a round.
    EXPECT_EQ(w.Tag("mnuAnalysisComAnnual"), results ? "area" : "evaporate");
    close_and_settle(w.child_window(ChildKind::Analysis));
  }
}

TEST_F(ShellTest, AnalysisWindowOffersNoFlowAnalysisForAnAirwayWithoutVolume) {
  Network& net = the_network();
  net.NNode = 2;
  net.Node_NJunc(1) = 1;
  net.Node_NJunc(2) = 1;
  // From node 1 the airway has 100 x 10 = 1000 of volume, from node 2 it has 0 x 10 = 0. One side
  // without volume is enough to disable the item, so both directions have to be looked at.
  net.Airway_Length(1, 1) = 100.0f;
  net.Airway_Area(1, 1) = 10.0f;
  net.Airway_Length(2, 1) = 0.0f;  // the same airway seen from node 2, without length
  net.Airway_Area(2, 1) = 10.0f;
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(1);
  EXPECT_FALSE(w.item("mnuAnalysisComPress")->isEnabled());
}

TEST_F(ShellTest, CadWindowOffersAirwayLabelsWhenResultsExist) {
  ZORVAK60& w = shown_main_window();
  // Both items start disabled, so the one found enabled after loading was enabled by the window,
  // and the other was left off for lack of results.
  w.item("mnuCADComAirway_Info")->setEnabled(false);
  w.item("mnuCADComView")->setEnabled(false);
  w.mnuWinSelCom_Click(3);
  EXPECT_FALSE(w.item("mnuCADComAirway_Info")->isEnabled());
  EXPECT_TRUE(w.item("mnuCADComView")->isEnabled());
  // Closed first, because the results are set between the two loads and the second click should
  // load a new window.
  close_and_settle(w.child_window(ChildKind::Cad));
  the_network().Result_Exist = -1;
  w.mnuWinSelCom_Click(3);
  EXPECT_TRUE(w.item("mnuCADComAirway_Info")->isEnabled());
}

TEST_F(ShellTest, WindowSelectOfAnOpenGraphicWindowStillMarksItOpened) {
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(2);
  MdiChildWindow* first = w.child_window(ChildKind::Graphic);
  // Reset by hand, so that the 1 found below can only come from the second selection, which
  // creates no new window.
  the_network().Graph_Opened = 0;
  w.mnuWinSelCom_Click(2);
  EXPECT_EQ(w.child_window(ChildKind::Graphic), first);
  EXPECT_EQ(the_network().Graph_Opened, 1);
  // The hourglass is the first pointer ever set in this test, and the default one is back at the
  // end.
  EXPECT_EQ(services.pointer.history().front(), pointer::Hourglass);
  EXPECT_EQ(services.pointer.get(), pointer::Default);
}

TEST_F(ShellTest, WindowSelectOfTheAnalysisWindowHidesItsResultGrids) {
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(1);
  MdiChildWindow* analysis = w.child_window(ChildKind::Analysis);
  std::vector<QWidget*> grids;
  for (const char* name : {"grdPress", "grdFlow"}) {
    grids.push_back(new QWidget(analysis->widget()));
    grids.back()->setObjectName(name);
    grids.back()->show();
  }
  w.mnuWinSelCom_Click(1);
  // isHidden() is true only for a widget that is itself hidden; isVisible() would also be false
  // because of a hidden parent.
  for (QWidget* grid : grids) EXPECT_TRUE(grid->isHidden()) << grid->objectName().toStdString();
}

TEST_F(ShellTest, WindowMenuListsTheOpenChildWindowsAndSwitchesToOne) {
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(0);
  w.mnuWinSelCom_Click(3);
  QMenu* menu = w.menu("mnuWindowCom");
  // The signal is sent directly, so the list is brought up to date without opening the menu, which
  // would wait for the user.
  emit menu->aboutToShow();
  std::vector<std::string> listed;
  QAction* database_entry = nullptr;
  for (QAction* a : menu->actions()) {
    // The Window menu also holds fixed items, and the separator can share the list's object name;
    // both are passed over.
    if (a->objectName() != "mnuWindowList" || a->isSeparator()) continue;
    listed.push_back(a->text().toStdString() + (a->isChecked() ? " (active)" : ""));
    if (a->text().contains("DataBase")) database_entry = a;
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"&1 DataBase Window", "&2 CAD Window (active)"}));
  ASSERT_NE(database_entry, nullptr);
  database_entry->trigger();
  EXPECT_EQ(w.Tag("mnuWindowCom"), "database");
  EXPECT_EQ(w.active_child(), w.child_window(ChildKind::Database));
}

TEST_F(ShellTest, TileSetsTheOpenWindowsSideBySideAndIconLinesUpTheMinimisedOnes) {
  ZORVAK60& w = shown_main_window();
  for (std::int16_t i : {0, 1, 2, 3}) w.mnuWinSelCom_Click(i);
  MdiChildWindow* minimised = w.child_window(ChildKind::Analysis);
  // One window is minimised and one maximised, so tiling has to leave the first alone and bring
  // the second back to a normal size. Four open windows then make three columns.
  minimised->showMinimized();
  w.child_window(ChildKind::Database)->showMaximized();
  w.mnuWindowComTile_Click();
  const QRect area = w.mdiArea()->viewport()->rect();
  std::vector<QRect> columns;
  for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
    if (!s->isMinimized()) columns.push_back(s->geometry());
  // Stops the test here if the number is wrong, as the indexes used below would reach past the
  // end.
  ASSERT_EQ(columns.size(), 3u);
  // The area's list is not in order from left to right, so the columns are sorted before
  // neighbours are compared.
  std::sort(columns.begin(), columns.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
  EXPECT_EQ(columns[0].left(), 0);
  EXPECT_EQ(columns[2].right(), area.right());
  for (const QRect& c : columns) {
    EXPECT_EQ(c.top(), 0);
    // The columns end above the row of the minimised window, so that its icon stays visible.
    EXPECT_EQ(c.height(), area.height() - minimised->height());
    // Whole pixels do not always divide by three: an area 1000 wide gives 333, 333 and 334. The
    // tolerance of 2 covers that rest.
    EXPECT_NEAR(c.width(), area.width() / 3, 2);
  }
  // QRect::right() is the last pixel inside the rectangle, so the next column starts one further
  // and no gap is left.
  EXPECT_EQ(columns[0].right() + 1, columns[1].left());

  minimised->move(200, 100);  // an icon moved away by hand
  w.mnuWindowComIcon_Click();
  EXPECT_EQ(minimised->pos(), QPoint(0, area.height() - minimised->height()));
}

TEST_F(ShellTest, CascadeGivesEveryOpenWindowAUsefulSizeWithTheActiveOneInFront) {
  // Qt's own cascade once left the windows as title-bar stubs.
  ZORVAK60& w = shown_main_window();
  for (std::int16_t i : {0, 1, 2, 3}) w.mnuWinSelCom_Click(i);
  MdiChildWindow* minimised = w.child_window(ChildKind::Analysis);
  minimised->showMinimized();
  w.child_window(ChildKind::Graphic)->showMaximized();
  // Noted before cascading, because handling the windows one after another could change which one
  // is active.
  QMdiSubWindow* active = w.mdiArea()->activeSubWindow();
  w.mnuWindowComCascade_Click();
  const QRect area = w.mdiArea()->viewport()->rect();
  std::vector<QRect> places;
  for (QMdiSubWindow* s : w.mdiArea()->subWindowList()) {
    if (s->isMinimized()) continue;
    EXPECT_FALSE(s->isMaximized());
    // At least two thirds of the area, less a pixel for rounding, but no less than 300 x 200. An
    // area 900 wide asks for 599, and one 200 wide for 300.
    EXPECT_GE(s->width(), std::max(300, area.width() * 2 / 3 - 1));
    EXPECT_GE(s->height(), std::max(200, area.height() * 2 / 3 - 1));
    places.push_back(s->geometry());
  }
  ASSERT_EQ(places.size(), 3u);
  std::sort(places.begin(), places.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  EXPECT_EQ(places[0].topLeft(), QPoint(0, 0));
  EXPECT_GT(places[1].top(), places[0].top());
  EXPECT_TRUE(minimised->isMinimized());
  // Stacking order runs from the bottom to the top, so the last entry is the window in front.
  EXPECT_EQ(w.mdiArea()->subWindowList(QMdiArea::StackingOrder).back(), active);
}

TEST_F(ShellTest, EachKindExistsOnceAndReturnsNewAfterItsUnload) {
  ZORVAK60& w = shown_main_window();
  MdiChildWindow* first = w.load_child_window(ChildKind::Cad);
  EXPECT_EQ(w.load_child_window(ChildKind::Cad), first);
  EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
  // Becomes null by itself when the window is deleted, where the plain pointer `first` would be
  // left dangling.
  QPointer<MdiChildWindow> gone = first;
  close_and_settle(first);
  EXPECT_TRUE(gone.isNull());  // released by its own unload
  EXPECT_EQ(w.child_window(ChildKind::Cad), nullptr);
  EXPECT_NE(w.load_child_window(ChildKind::Cad), nullptr);
}

// A child window that records its events, to see the order the shell keeps.
class RecordingChild : public MdiChildWindow {
 public:
  // The title carries the number of the kind, as in "W3" for CAD, and note() adds it to each
  // event. The log belongs to the test and is only referred to, so all windows write into one
  // sequence.
  RecordingChild(ChildKind kind, std::vector<std::string>& log) : MdiChildWindow(kind), log_(log) {
    setWindowTitle(QString("W%1").arg(static_cast<int>(kind)));
  }
  void Form_Load() override { note("Load"); }
  void Form_Activate() override {
    note("Activate");
    // The function is taken out of the member before it runs. An activation of the same window
    // from within it then finds nothing to run, and cannot start an endless loop.
    if (on_activate) std::exchange(on_activate, {})();
  }
  void Form_Deactivate() override { note("Deactivate"); }
  void Form_Unload() override { note("Unload"); }

  // Run once, inside the next Form_Activate.
  std::function<void()> on_activate;

 private:
  void note(const char* what) { log_.push_back(std::string(what) + " " + windowTitle().toStdString()); }
  std::vector<std::string>& log_;
};

class ChildEventsTest : public ShellTest {
 protected:
  ChildEventsTest() {
    // The kind is captured by value because the loop variable is gone when the factory is called.
    // The log is reached through `this` and shared by all four kinds.
    for (ChildKind kind : {ChildKind::Database, ChildKind::Analysis, ChildKind::Graphic, ChildKind::Cad})
      shell_registry().set_factory(kind, [this, kind] { return new RecordingChild(kind, log); });
  }
  // Hands over the events so far and leaves the log empty, so each check sees only what happened
  // since the last call.
  std::vector<std::string> take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

TEST_F(ChildEventsTest, LoadActivateDeactivateAndUnloadComeInTheOrderOfAChangeOfWindow) {
  ZORVAK60& w = shown_main_window();
  w.load_child_window(ChildKind::Database);
  EXPECT_EQ(take(), (std::vector<std::string>{"Load W0", "Activate W0"}));
  w.load_child_window(ChildKind::Analysis);
  // The new window is loaded while the old one is still active; only then does the change of
  // activation follow.
  EXPECT_EQ(take(), (std::vector<std::string>{"Load W1", "Deactivate W0", "Activate W1"}));
  w.show_child_window(ChildKind::Database);
  EXPECT_EQ(take(), (std::vector<std::string>{"Deactivate W1", "Activate W0"}));
  w.show_child_window(ChildKind::Database);
  // Showing the window that is already active raises no event at all.
  EXPECT_EQ(take(), std::vector<std::string>{});
  close_and_settle(w.child_window(ChildKind::Analysis));  // not the active one
  // Closing a window in the background leaves the active one untouched, so nothing but the unload
  // is recorded.
  EXPECT_EQ(take(), (std::vector<std::string>{"Unload W1"}));
  close_and_settle(w.child_window(ChildKind::Database));
  // The last window gets no Deactivate before its Unload, so clean-up that must happen on closing
  // belongs in Form_Unload.
  EXPECT_EQ(take(), (std::vector<std::string>{"Unload W0"}));
}

TEST_F(ChildEventsTest, AChildActivatedWhileAnotherActivatesHasTheLastWord) {
  // A window's activation can let events run (the clipboard query waits for
  // the X server), and another child may be activated meanwhile: the menus
  // must end as that child sets them, not as the interrupted one does.
  ZORVAK60& w = shown_main_window();
  w.load_child_window(ChildKind::Graphic);
  w.load_child_window(ChildKind::Cad);
  // Both windows are open and Graphic is active at this point, so the change to CAD below is a
  // real one.
  w.show_child_window(ChildKind::Graphic);
  take();
  auto* cad = static_cast<RecordingChild*>(w.child_window(ChildKind::Cad));
  // Plays the event that arrives in the middle: CAD's activation, while still running, makes
  // Graphic active again.
  cad->on_activate = [&w] { w.mdiArea()->setActiveSubWindow(w.child_window(ChildKind::Graphic)); };
  w.mdiArea()->setActiveSubWindow(cad);
  // The first four events are the change to CAD and, nested in it, the change back to Graphic.
  // Once CAD's interrupted activation has returned, Graphic is activated a second time, so that
  // its settings are the last to be applied.
  EXPECT_EQ(take(),
            (std::vector<std::string>{"Deactivate W2", "Activate W3", "Deactivate W3", "Activate W2", "Activate W2"}));
  EXPECT_EQ(w.active_child(), w.child_window(ChildKind::Graphic));
}

TEST_F(ChildEventsTest, DataClearingUnloadsDatabaseCadGraphicAndAnalysisInThisOrder) {
  ZORVAK60& w = shown_main_window();
  for (ChildKind kind : {ChildKind::Analysis, ChildKind::Graphic, ChildKind::Cad, ChildKind::Database})
    w.load_child_window(kind);
  take();
  unload_child_windows();
  process_events();
  std::vector<std::string> unloads;
  for (const std::string& event : take())
    if (event.rfind("Unload", 0) == 0) unloads.push_back(event);
  EXPECT_EQ(unloads, (std::vector<std::string>{"Unload W0", "Unload W3", "Unload W2", "Unload W1"}));
  EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
  unload_child_windows();  // nothing open: nothing happens
  EXPECT_TRUE(take().empty());
}

TEST_F(ChildEventsTest, ClosingTheMainWindowUnloadsEveryChildWindowFirst) {
  // The answer has to be in place before the close, which asks the question on the spot.
  services.boxes.expect_text_containing("Do you really want to exit the application?", answer::Yes);
  ZORVAK60& w = shown_main_window();
  w.load_child_window(ChildKind::Cad);
  w.load_child_window(ChildKind::Database);
  take();
  EXPECT_TRUE(w.close());
  // The list has no Activate between the two unloads, so closing the program does not wake the
  // remaining child in passing.
  EXPECT_EQ(take(), (std::vector<std::string>{"Unload W3", "Unload W0"}));
  // The main window is already unregistered when close() returns, before any event is processed,
  // so `w` must not be used from here on.
  EXPECT_EQ(zorvak60_if_loaded(), nullptr);
  process_events();
}

TEST_F(ShellTest, AKindWithoutAFactoryIsReportedAndNotLoaded) {
  // An empty function stands for a kind that nobody has registered. Selecting it must leave the
  // shell as it was and record the class name of the window it could not create.
  shell_registry().set_factory(ChildKind::Cad, {});
  ZORVAK60& w = shown_main_window();
  w.mnuWinSelCom_Click(3);
  EXPECT_EQ(w.child_window(ChildKind::Cad), nullptr);
  EXPECT_EQ(w.Tag("mnuWindowCom"), "none");
  EXPECT_EQ(unhandled(), std::vector<std::string>{"MDICad"});
}

}  // namespace
}  // namespace zorvak
