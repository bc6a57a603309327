// The main window after start-up: its caption, the whole menu tree and the
// toolbar, compared with tables typed from the program's description of them.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <sstream>

#include "platform/core/error.h"
#include "shell/app_state.h"
#include "shell/status_panels.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak {
namespace {

using testing::ShellTest;

// The menu tree as the user finds it after start-up, in display order. Two
// blanks of indent per level; then the name (with the index of an element of
// a menu array), the caption, the shortcut and the states other than visible,
// enabled and unchecked.
const char* const kExpectedMenus = R"(
mnuFileCom | &File | |
  mnuFileComNew | &New | |
  mnuFileComOpen | &Open... | |
  mnuFileComSave | &Save | Ctrl+F2 |
  mnuFileComSaveAs | Save &As... | |
  mnuSepereter1 | - | |
  mnuFileComImport | &Import Ver.4 and 5 Data .. | |
  mnuFileComExport | &Export Ver.5 Data ... | |
  Separeter11 | - | |
  mnuFileComPrint | &Print... | | disabled
  Separeter12 | - | | hidden
  mnuFileComPrefile(0) | &1 | | hidden
  mnuFileComPrefile(1) | &2 | | hidden
  mnuFileComPrefile(2) | &3 | | hidden
  mnuFileComPrefile(3) | &4 | | hidden
  mnuSepereter2 | - | |
  mnuFileComExit | E&xit | |
mnuEditCom | &Edit | |
  mnuEditComCut | Cu&t | Ctrl+X | disabled
  mnuEditComCopy | &Copy | Ctrl+C | disabled
  mnuEditComPaste | &Paste Overwrite | Ctrl+V | disabled
  mnuEditComPasteIns | Paste &Insert | Ctrl+E | disabled
  mnuSepereter3 | - | |
  mnuEditComInsert1 | Insert a row | | disabled
  mnuEditComDel1 | Delete a row | | disabled
  mnuEditComInserts | Insert rows | | disabled
  mnuEditComDels | Delete rows | | disabled
mnuDataCom | &Database | | hidden
  mnuDataComCheck | &Check and Fix Data | |
  mnuDataComFind | &Find... | Ctrl+F |
  mnuDataComGraph | Fan &Diagram | |
  mnuDataComView | &View Attached Picture File | |
  mnuDataComAssc | &Import Picture File... | |
  mnuDataComCalc | Ca&lculate | |
    mnuDataCalc(0) | Cal. &Resistance based on Friction F. | |
    mnuDataCalc(1) | Cal. &Length between 2 Nodes | |
    mnuDataCalc(2) | Cal. &Perimeter from Area | |
    mnuDataCalc(3) | Cal. &Friction Factor from Resistance | |
    mnuDataCalc(4) | Input Friction F. from &Standard Table | |
    mnuDataCalc(5) | Cal. Hight based on Area & Shape | |
  mnuDataComWend | Degree of &Winding | |
    mnuDataWend(0) | A = &Straight | |
    mnuDataWend(1) | B = &Midium Curve | |
    mnuDataWend(2) | C = Ha&rd Curve | |
  mnuDataComKind | &Kind of Support  | |
    mnuDataKind(0) | &0 = Steel Support | |
    mnuDataKind(1) | &1 = Wood Support | |
    mnuDataKind(2) | &2 = Smooth Lining | |
    mnuDataKind(3) | &3 = Rough Lining | |
    mnuDataKind(4) | &4 = Lining+St.Sup. | |
    mnuDataKind(5) | &5 = Non - Support | |
    mnuDataKind(6) | &6 = Leak | |
    mnuDataKind(7) | &7 = Air Duct | |
  mnuDataComShape | Shape of Cross Section | |
    mnuDataShape(0) | C = &Circle | |
    mnuDataShape(1) | H = &Horse Shoe | |
    mnuDataShape(2) | S = &Square | |
    mnuDataShape(3) | R = &Rectangle | |
  mnuDataOption(5) | &Option Setting... | |
  mnuSepereter4 | - | |
  mnuDataReset | Reset Database to Last Check  | |
mnuAnalysisCom | &Analysis | | hidden
  mnuAnalysisComDisp | D&ispaly/Refresh Results | |
  mnuAnalysisComFind | &Find Node/Airway... | |
  mnuSepereter5 | - | |
  mnuAnalysisComPress | Flow Analysis for &Given Con. | |
  mnuAnalysisComAnnual | &Annual Temp. and Flow | |
  mnuAnalysisComMonthly | Seasonal Temp. &Var. and Flow | |
  mnuAnalysisComSetConst_Temp | Set Constant &Temp. | |
  mnuSepereter6 | - | |
  mnuAnalysisComDiagram | Press.Convergence Diagram | |
  mnuAnalysisComGraph | Seasonal Temp. Var Graph | |
  mnuAnalysisComLeng | Length-Temp. Graph | |
  mnuSepereter7 | - | |
  mnuAnalysisComSwitch | Change &Switch Airway Stop/Open | |
  mnuAnalysisComPara | &Edit Parameter... | |
mnuGraphcom | &Graphic | | hidden
  mnuGraphComClear | &Redraw | |
  mnuGraphComIn | Zoom &In | |
  mnuGraphComOut | Zoom &Out | |
  mnuGraphComAttach | Mark Attach | |
  mnuGraphComArea | Select &Area | |
  mnuGraphComView | Show &View | |
  mnuGraphComColor | &Color Setting... | |
  mnuSepereter8 | - | |
  mnuGraphComDim | Graphic &Dimension | |
    mnuGraphDim(0) | 3D &WF | |
    mnuGraphDim(1) | 3D &Surf | |
    mnuGraphDim(2) | 2D&H | |
    mnuGraphDim(3) | 2D &E-W | |
    mnuGraphDim(4) | 2D &N-S | |
  mnuGraphComNode_Info | Node_&Info | |
    mnuGraphNode_Info(0) | &None | |
    mnuGraphNode_Info(1) | Sea &Level | |
    mnuGraphNode_Info(2) | &S-N Pos. | |
    mnuGraphNode_Info(3) | &E-W Pos. | |
  mnuGraphComSave | &Save Picture... | |
  mnuGraphComCamera | &Camera... | | disabled
  mnuGraphComRoll | A&uto Rolling | | disabled
  mnuGraphComTemp | Color Index for Temp.. | | disabled
  mnuGraphComPara | Graphic &Parameter... | |
  mnuGraphComLvl | Level &Band... | |
  mnuGraphComCreate | Cr&eate CAD Data | |
mnuCADCom | &CAD | | hidden
  mnuCADComClear | &Redraw | |
  mnuCADComIn | Zoom &In | |
  mnuCADComOut | Zoom &Out | |
  mnuCADComAttach | Mark Attach | |
  mnuCADComArea | Select &Area | |
  mnuCADComView | Show &View | |
  mnuCADComColor | &Color Setting... | |
  mnuSepereter9 | - | |
  mnuCADComAirway_Info | &Airway_Info | |
    mnuCADAirway_Info(0) | &None | |
    mnuCADAirway_Info(1) | &Resistance | |
    mnuCADAirway_Info(2) | &Flow Rate | |
    mnuCADAirway_Info(3) | &Temperature | |
    mnuCADAirway_Info(4) | F&riction F.x1000 | |
    mnuCADAirway_Info(5) | N&ote/Caption | |
  mnuCADComSave | &Save Picture... | |
  mnuCADComMove | Move &Node | |
  mnuCADComDel | &Delete Node... | |
  mnuCADComFrm | &Edit Frame...  | |
  mnuCADComRenum_Node | &Renumbering Nodes... | |
mnuOptionCom | &Option | |
  mnuOptionComTool | &ToolBar View | | checked
  mnuOptionComFont | &Font... | |
mnuWindowCom | &Window | |
  mnuWindowComCascade | &Cascade | Shift+F5 |
  mnuWindowComTile | &Tile | Shift+F4 |
  mnuWindowComIcon | &Icon | |
  mnuSepereter10 | - | |
  mnuWinSelCom(0) | &1 Database | |
  mnuWinSelCom(1) | &2 Analysis | |
  mnuWinSelCom(2) | &3 Graphic | |
  mnuWinSelCom(3) | &4 CAD | |
mnuHelpCom | &Help | |
  mnuHelpComZOR | &Help ZORVAK... | |
  mnuHelpComAbout | &About... | |
)";

// Splits at '|' and drops the one blank on each side of a field, keeping the
// blanks that belong to a caption ("&Kind of Support ").
std::vector<std::string> fields(const std::string& line) {
  // The search is for a blank and a bar together, so just the blank touching the bar is dropped
  // from the end of a field. "mnuFileComSave | &Save | Ctrl+F2 |" gives "mnuFileComSave", "&Save",
  // "Ctrl+F2" and an empty fourth field, because the text after the last bar is a field too, even
  // when nothing follows it.
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t bar = line.find(" |", start);
    std::string field = line.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    // One leading blank goes, not all of them, so a second one would count as part of the caption.
    if (!field.empty() && field.front() == ' ') field.erase(0, 1);
    out.push_back(field);
    if (bar == std::string::npos) break;
    // After a bar at the end of the line, start equals the line's length. substr accepts that
    // position and returns an empty string, which becomes the last field.
    start = bar + 2;
  }
  return out;
}

// Rewrites each table row in the one-line form that describe() builds, so the two lists can be
// compared as plain strings. "  mnuFileComSave | &Save | Ctrl+F2 |" becomes 1 mnuFileComSave
// "&Save" [Ctrl+F2] with a trailing blank, which describe() also leaves when there are no states.
// A change to either format has to be made in both.
std::vector<std::string> expected_menu_lines() {
  std::vector<std::string> lines;
  std::istringstream in(kExpectedMenus);
  std::string line;
  while (std::getline(in, line)) {
    // The raw string starts with a line break, so its first line is empty. Without this check
    // find_first_not_of would return npos and the substr below would throw.
    if (line.empty()) continue;
    // Integer division turns the indent into a level: no blanks is 0, two blanks are 1 and four
    // are 2. An odd indent would be rounded down and leave a blank in front of the name.
    const std::size_t depth = line.find_first_not_of(' ') / 2;
    std::vector<std::string> f = fields(line.substr(depth * 2));
    // at() throws when a row has fewer than four fields, so a bar forgotten in the table stops the
    // test instead of reading past the vector's end.
    lines.push_back(std::to_string(depth) + " " + f.at(0) + " \"" + f.at(1) + "\" [" + f.at(2) + "] " + f.at(3));
  }
  return lines;
}

// Whether an item is enabled as its own setting says. Qt reports a hidden
// action as disabled and gives it its own setting back when it is shown.
bool enabled_setting(QAction* action) {
  // A visible action already reports its own setting, so only hidden ones need the detour below.
  if (action->isVisible()) return action->isEnabled();
  // The order matters: show, read, then hide again. The item has to end up hidden as it was found,
  // since the helper is meant to observe the menus and not to change them.
  action->setVisible(true);
  const bool enabled = action->isEnabled();
  action->setVisible(false);
  return enabled;
}

// The same description, read from the window's menus.
void describe(QAction* action, int depth, std::vector<std::string>& lines) {
  // The elements of a menu array share one object name, and the Index property tells them apart.
  // The sixth calculation item is therefore written as mnuDataCalc(5), as in the table.
  std::string name = action->objectName().toStdString();
  if (action->property("Index").isValid()) name += "(" + std::to_string(action->property("Index").toInt()) + ")";
  std::string states;
  // Puts one blank between states and none before the first. The comparison is by text, so a table
  // row with several states has to list them in the order of the checks below: hidden, disabled,
  // checked.
  auto add = [&states](const char* s) { states += states.empty() ? s : std::string(" ") + s; };
  // This is the action's own visibility. Items below the hidden mnuDataCom are therefore not
  // marked hidden themselves.
  if (!action->isVisible()) add("hidden");
  if (!enabled_setting(action)) add("disabled");
  if (action->isChecked()) add("checked");
  // Separators are written as "-" whatever text their action carries, matching the table's
  // notation.
  const std::string caption = action->isSeparator() ? "-" : action->text().toStdString();
  // PortableText keeps shortcuts in the form "Ctrl+F2" on every platform and in every language, so
  // the table can hold fixed strings.
  lines.push_back(std::to_string(depth) + " " + name + " \"" + caption + "\" [" +
                  action->shortcut().toString(QKeySequence::PortableText).toStdString() + "] " + states);
  // The parent's line is added before its children are visited, which gives the same top-down
  // order as the table. Each submenu adds one level to the depth.
  if (QMenu* sub = action->menu())
    for (QAction* child : sub->actions()) describe(child, depth + 1, lines);
}

TEST_F(ShellTest, MenuTreeAfterStartUpIsTheDescribedOne) {
  ZORVAK60& window = zorvak60();
  std::vector<std::string> actual;
  for (QAction* top : window.menuBar()->actions()) describe(top, 0, actual);
  // Comparing the whole lists covers order, nesting and surplus items as well as the single
  // entries.
  EXPECT_EQ(actual, expected_menu_lines());
}

TEST_F(ShellTest, EveryItemIsReachableByNameAndIndexAndCarriesThemAsObjectName) {
  ZORVAK60& window = zorvak60();
  // Indexes count from 0, so 5 is the last of the six calculation items.
  EXPECT_EQ(window.item("mnuDataCalc", 5)->text().toStdString(), "Cal. Hight based on Area & Shape");
  // An array need not start at 0: this one has a single element, with index 5. The index is not
  // part of the object name.
  EXPECT_EQ(window.item("mnuDataOption", 5)->objectName().toStdString(), "mnuDataOption");
  // A submenu can be reached through its item or directly by name, and both ways have to lead to
  // the same QMenu.
  EXPECT_EQ(window.item("mnuGraphComDim")->menu(), window.menu("mnuGraphComDim"));
  EXPECT_EQ(window.menu("mnuCADCom")->objectName().toStdString(), "mnuCADCom");
  EXPECT_THROW(window.item("mnuDataCalc"), RuntimeError);  // an array needs its index
  // The array's elements run from 0 to 3, so 4 is the first index past its end.
  EXPECT_THROW(window.item("mnuFileComPrefile", 4), RuntimeError);
  EXPECT_THROW(window.item("mnuNoSuchItem"), RuntimeError);
}

struct ExpectedButton {
  const char* key;  // "" for a separator
  const char* tooltip;
  bool enabled;
};

// The table is in display order, and separators take up positions of their own. The enabled flags
// are those at start-up, before any child window is active.
TEST_F(ShellTest, ToolbarHasTwentyOnePositionsWithTheirKeysAndStartState) {
  const ExpectedButton expected[21] = {
      {"", "", true},
      {"new", "New", true},
      {"open", "Open", true},
      {"save", "Save", true},
      {"Check Data", "Check Data", true},
      {"", "", true},
      {"print", "Print", false},
      {"", "", true},
      {"cut", "Cut", false},
      {"copy", "Copy", false},
      {"paste", "Paste", false},
      {"", "", true},
      {"zoomin", "Zoom In", false},
      {"zoomout", "Zoom Out", false},
      {"rect", "Rectangle", false},
      {"camera", "Camera", false},
      {"mark attach", "Mark Attach", false},
      {"", "", true},
      {"refresh", "Refresh", false},
      {"", "", true},
      {"help", "Help", true},
  };
  ZORVAK60& window = zorvak60();
  const QList<QAction*> actions = window.tlbZORVAK()->actions();
  // ASSERT and not EXPECT, because the loop indexes the list up to 20 and must not run on a
  // shorter one.
  ASSERT_EQ(actions.size(), 21);
  for (int i = 0; i < 21; ++i) {
    SCOPED_TRACE("position " + std::to_string(i + 1));
    const QAction* a = actions[i];
    // The Position property counts from 1 while the list counts from 0, hence i + 1. The trace
    // message uses the same numbering.
    EXPECT_EQ(a->property("Position").toInt(), i + 1);
    EXPECT_EQ(a->isSeparator(), *expected[i].key == '\0');
    EXPECT_EQ(a->data().toString().toStdString(), expected[i].key);
    EXPECT_EQ(a->isEnabled(), expected[i].enabled);
    EXPECT_TRUE(a->isVisible());
    // Separators have no key, tooltip or picture, so those checks and the lookup by key apply to
    // real buttons only.
    if (!a->isSeparator()) {
      EXPECT_EQ(a->toolTip().toStdString(), expected[i].tooltip);
      EXPECT_FALSE(a->icon().isNull());
      // The lookup by key has to return the very action on the toolbar, not another one with the
      // same properties.
      EXPECT_EQ(window.button(expected[i].key), a);
    }
  }
  EXPECT_EQ(window.tlbZORVAK()->objectName().toStdString(), "tlbZORVAK");
}

TEST_F(ShellTest, StartsWithCaptionNoChildWindowAndNoneTags) {
  ZORVAK60& window = zorvak60();
  EXPECT_EQ(window.windowTitle().toStdString(), "ZORVAK(Mine Ventilation Network Analysis) for Windows Ver.6");
  // Window states are bit flags, so the test masks the one it needs and allows others to be set
  // beside it.
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(window.Tag("mnuWindowCom"), "none");
  EXPECT_EQ(window.Tag("mnuEditCom"), "none");
  for (const char* mode : {"mnuCADCom", "mnuGraphcom", "mnuGraphComDim", "mnuDataComAssc", "mnuFileComPrint"})
    EXPECT_EQ(window.Tag(mode), "") << mode;
  // The timer has its interval of 25 ms from the start but must not run yet.
  EXPECT_FALSE(window.tmrRolling()->isActive());
  EXPECT_EQ(window.tmrRolling()->interval(), 25);
}

TEST_F(ShellTest, TagsAreKeptByItemNameAndTheWetSurfaceTagTravelsWithTheNetwork) {
  ZORVAK60& window = zorvak60();
  window.Set_Tag("mnuGraphComDim", "3d");
  EXPECT_EQ(window.Tag("mnuGraphComDim"), "3d");
  // This one tag is not stored with the others: writing it changes the network's Wet_Method_Tag,
  // and reading it returns whatever the network holds now. The checks go both ways, so a copy kept
  // in the window would fail the second one.
  window.Set_Tag("mnuAnalysisComAnnual", "area");
  EXPECT_EQ(the_network().Wet_Method_Tag, "area");
  the_network().Wet_Method_Tag = "evaporate";
  EXPECT_EQ(window.Tag("mnuAnalysisComAnnual"), "evaporate");
  // A name that belongs to no item throws instead of creating a new tag, so a misspelled name
  // can't go unnoticed.
  EXPECT_THROW(window.Set_Tag("mnuGraphDimm", "3d"), RuntimeError);
}

TEST_F(ShellTest, StatusBarHasFivePanelsWithTheClocksTime) {
  ZORVAK60& window = zorvak60();
  StatusPanels& panels = window.stbZORVAK();
  EXPECT_EQ(panels.bar()->objectName().toStdString(), "stbZORVAK");
  // The panels are refreshed explicitly, so the expected time doesn't depend on when they were
  // last updated.
  panels.refresh();
  EXPECT_EQ(panels.panel(1)->text().toStdString(), "");
  EXPECT_EQ(panels.panel(2)->text().toStdString(), "14:05");  // the fixed clock reads 14:05:09
  EXPECT_EQ(panels.panel(3)->text().toStdString(), "CAPS");
  EXPECT_EQ(panels.panel(4)->text().toStdString(), "NUM");
  EXPECT_EQ(panels.panel(5)->text().toStdString(), "INS");
  // Integer division drops the remainder: 2240 / 15 is 149 and, for the fifth panel, 1866 / 15 is
  // 124. Panels are numbered from 1.
  EXPECT_EQ(panels.panel(2)->minimumWidth(), 2240 / 15);
  EXPECT_EQ(panels.panel(5)->minimumWidth(), 1866 / 15);
}

}  // namespace
}  // namespace zorvak
