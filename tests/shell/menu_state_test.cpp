// The menu-state procedures: which items and toolbar buttons each argument
// switches.
#include "shell/menu_state.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>
#include <utility>
#include <vector>

#include "shell/app_state.h"
#include "shell/mdi_child.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak {
namespace {

using testing::ShellTest;

// The first line holds the arguments that describe the window and view, the second the expected
// state of the buttons derived from them.
struct ToolbarCase {
  bool graph, cad, flat;
  bool camera, zoom, mark;  // "camera"; "zoomin", "zoomout" and "rect"; "mark attach"
};

class SetToolbarButtons : public ShellTest, public ::testing::WithParamInterface<ToolbarCase> {};

TEST_P(SetToolbarButtons, EnablesThePictureButtonsForTheWindowAndView) {
  const ToolbarCase c = GetParam();
  ZORVAK60& w = zorvak60();
  // Both passes expect the same camera, zoom and mark states, which shows that these depend on
  // graph, cad and flat alone and not on the other arguments.
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "pass-through arguments true" : "pass-through arguments false");
    // The arguments are, in order: print, copy, cut, paste, graph, cad, flat, refresh. Copy comes
    // before cut, unlike on the toolbar.
    Set_Toolbar_Buttons(on, on, on, on, c.graph, c.cad, c.flat, on);
    for (const char* key : {"print", "cut", "copy", "paste", "refresh"})
      EXPECT_EQ(w.button(key)->isEnabled(), on) << key;
    EXPECT_EQ(w.button("camera")->isEnabled(), c.camera);
    for (const char* key : {"zoomin", "zoomout", "rect"}) EXPECT_EQ(w.button(key)->isEnabled(), c.zoom) << key;
    EXPECT_EQ(w.button("mark attach")->isEnabled(), c.mark);
    // No argument controls these buttons, so they have to stay enabled in both passes.
    for (const char* key : {"new", "open", "save", "Check Data", "help"})
      EXPECT_TRUE(w.button(key)->isEnabled()) << key;
  }
}

// The eight rows are all combinations of the three flags. Camera needs graph without flat; zoom
// needs cad, or graph together with flat; mark needs graph or cad. With graph and cad both true
// and flat false, all three are on.
INSTANTIATE_TEST_SUITE_P(
    AllViews, SetToolbarButtons,
    ::testing::Values(
        // graph, cad, flat -> camera, zoom, mark
        ToolbarCase{false, false, false, false, false, false}, ToolbarCase{false, false, true, false, false, false},
        ToolbarCase{false, true, false, false, true, true}, ToolbarCase{false, true, true, false, true, true},
        ToolbarCase{true, false, false, true, false, true}, ToolbarCase{true, false, true, false, true, true},
        ToolbarCase{true, true, false, true, true, true}, ToolbarCase{true, true, true, false, true, true}));

// Sets one argument at a time. The parameterized test moves these arguments together, so it could
// not notice two of them being swapped.
TEST_F(ShellTest, SetToolbarButtonsSetsEachContextButtonFromItsOwnArgument) {
  ZORVAK60& w = zorvak60();
  Set_Toolbar_Buttons(true, false, false, false, false, false, false, false);
  EXPECT_TRUE(w.button("print")->isEnabled());
  EXPECT_FALSE(w.button("copy")->isEnabled());
  Set_Toolbar_Buttons(false, true, false, false, false, false, false, false);
  EXPECT_TRUE(w.button("copy")->isEnabled());
  EXPECT_FALSE(w.button("cut")->isEnabled());
  Set_Toolbar_Buttons(false, false, true, false, false, false, false, false);
  EXPECT_TRUE(w.button("cut")->isEnabled());
  Set_Toolbar_Buttons(false, false, false, true, false, false, false, false);
  EXPECT_TRUE(w.button("paste")->isEnabled());
  EXPECT_FALSE(w.button("refresh")->isEnabled());
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, true);
  EXPECT_TRUE(w.button("refresh")->isEnabled());
  EXPECT_FALSE(w.button("paste")->isEnabled());
}

// Holds the inputs on the first line of flags and the expected item states on the second. The text
// in what becomes the end of the test's name, so it has to be unique and made of letters, digits
// or underscores.
struct GraphCase {
  const char* what;
  bool flat, ready, attach_checked, results;
  bool flat_items, roll, common, camera, attach, view, temp;
};

class SetGraphMenus : public ShellTest, public ::testing::WithParamInterface<GraphCase> {};

TEST_P(SetGraphMenus, EnablesTheGraphicItemsForTheView) {
  const GraphCase c = GetParam();
  ZORVAK60& w = zorvak60();
  // The check mark and the result flag are not arguments: Set_Graph_Menus finds them in the window
  // and the network, so both have to be in place before the call.
  w.item("mnuGraphComAttach")->setChecked(c.attach_checked);
  // Result_Exist is a number used as a flag, with -1 for true.
  the_network().Result_Exist = c.results ? -1 : 0;
  Set_Graph_Menus(c.flat, c.ready);
  for (const char* name :
       {"mnuGraphComCreate", "mnuGraphComIn", "mnuGraphComNode_Info", "mnuGraphComOut", "mnuGraphComArea"})
    EXPECT_EQ(w.item(name)->isEnabled(), c.flat_items) << name;
  EXPECT_EQ(w.item("mnuGraphComRoll")->isEnabled(), c.roll);
  for (const char* name : {"mnuGraphComClear", "mnuGraphComColor", "mnuGraphComDim", "mnuGraphComLvl",
                           "mnuGraphComPara", "mnuGraphComSave"})
    EXPECT_EQ(w.item(name)->isEnabled(), c.common) << name;
  EXPECT_EQ(w.item("mnuGraphComCamera")->isEnabled(), c.camera);
  EXPECT_EQ(w.item("mnuGraphComAttach")->isEnabled(), c.attach);
  EXPECT_EQ(w.item("mnuGraphComView")->isEnabled(), c.view);
  EXPECT_EQ(w.item("mnuGraphComTemp")->isEnabled(), c.temp);
}

// In these rows the 2D items follow flat, roll is its opposite and the common items follow ready.
// Camera needs ready without flat, attach needs either of the two, view needs flat and a checked
// attach item, and temp needs ready and results without flat. ThreeDTurning has results but is not
// ready, so temp stays off.
INSTANTIATE_TEST_SUITE_P(
    AllViews, SetGraphMenus,
    ::testing::Values(
        // flat, ready, attach checked, results -> 2D items, roll, common, camera, attach, view, temp
        GraphCase{"Plan", true, true, false, false, true, false, true, false, true, false, false},
        GraphCase{"PlanWithMarks", true, true, true, true, true, false, true, false, true, true, false},
        GraphCase{"ThreeD", false, true, true, false, false, true, true, true, true, false, false},
        GraphCase{"ThreeDWithResults", false, true, false, true, false, true, true, true, true, false, true},
        GraphCase{"ThreeDTurning", false, false, true, true, false, true, false, false, false, false, false},
        GraphCase{"PlanNotReady", true, false, true, false, true, false, false, false, true, true, false}),
    [](const ::testing::TestParamInfo<GraphCase>& info) { return std::string(info.param.what); });

TEST_F(ShellTest, SetGraphMenusHasTheGraphicWindowShowThePictureOfTheFlag) {
  std::vector<std::int16_t> shown;
  // The handler receives the flat flag as 0 or 1. The two calls below give ready the opposite
  // value each time, so passing on the wrong flag would show as {1, 0}.
  shell_registry().set_indexed_command("Show_Graph_Picture", [&shown](std::int16_t flat) { shown.push_back(flat); });
  Set_Graph_Menus(false, true);
  Set_Graph_Menus(true, false);
  EXPECT_EQ(shown, (std::vector<std::int16_t>{0, 1}));
}

TEST_F(ShellTest, SetGraphMenusWithoutAGraphicWindowReportsNothingUnwired) {
  ZORVAK60& w = shown_main_window();
  static_cast<void>(w);
  // An empty registry takes the place of the fixture's, so no handler for showing the picture
  // exists during the call. The window is built before the swap, with the usual registry in place.
  ShellRegistry bare;
  std::swap(bare, shell_registry());
  Set_Graph_Menus(false, true);
  // The answer is saved before the registries are swapped back, because afterwards
  // shell_registry() is the fixture's again. The check itself comes last, once the usual registry
  // is restored.
  const bool quiet = shell_registry().unhandled().empty();
  std::swap(bare, shell_registry());
  EXPECT_TRUE(quiet);
}

TEST_F(ShellTest, SetEditMenusSwitchesPrintTheEditItemsAndTheRowGroup) {
  ZORVAK60& w = zorvak60();
  const char* const rows[] = {"mnuEditComPasteIns", "mnuEditComInsert1", "mnuEditComDel1", "mnuEditComInserts",
                              "mnuEditComDels"};
  // The arguments are, in order: print, copy, cut, paste and the row group. The second call
  // inverts all five, so each item is seen both on and off. Paste Insert belongs to the row group:
  // here it is enabled while Paste is not.
  Set_Edit_Menus(true, false, true, false, true);
  EXPECT_TRUE(w.item("mnuFileComPrint")->isEnabled());
  EXPECT_FALSE(w.item("mnuEditComCopy")->isEnabled());
  EXPECT_TRUE(w.item("mnuEditComCut")->isEnabled());
  EXPECT_FALSE(w.item("mnuEditComPaste")->isEnabled());
  for (const char* name : rows) EXPECT_TRUE(w.item(name)->isEnabled()) << name;
  Set_Edit_Menus(false, true, false, true, false);
  EXPECT_FALSE(w.item("mnuFileComPrint")->isEnabled());
  EXPECT_TRUE(w.item("mnuEditComCopy")->isEnabled());
  EXPECT_FALSE(w.item("mnuEditComCut")->isEnabled());
  EXPECT_TRUE(w.item("mnuEditComPaste")->isEnabled());
  for (const char* name : rows) EXPECT_FALSE(w.item(name)->isEnabled()) << name;
}

TEST_F(ShellTest, SetMainMenusEnablesTheFourChildTopMenusWithoutShowingThem) {
  ZORVAK60& w = zorvak60();
  Set_Main_Menus(true, false, true, false);
  // Listed in the order of the arguments above, which alternate so that neighbours swapped by
  // mistake would be noticed.
  const char* const tops[] = {"mnuDataCom", "mnuAnalysisCom", "mnuGraphcom", "mnuCADCom"};
  for (const char* name : tops) EXPECT_FALSE(w.item(name)->isVisible()) << name;
  // A hidden top menu keeps its setting for when its window shows it.
  for (const char* name : tops) w.item(name)->setVisible(true);
  EXPECT_TRUE(w.item("mnuDataCom")->isEnabled());
  EXPECT_FALSE(w.item("mnuAnalysisCom")->isEnabled());
  EXPECT_TRUE(w.item("mnuGraphcom")->isEnabled());
  EXPECT_FALSE(w.item("mnuCADCom")->isEnabled());
}

TEST_F(ShellTest, RedrawActiveWindowRedrawsThePictureOfTheLastActivatedKind) {
  std::vector<std::string> ran;
  // Each handler only records its name. The name is captured by value because the loop variable
  // changes with every round.
  for (const char* name : {"Show_CAD", "Show_Graphic", "GL_View.Paint"})
    shell_registry().set_command(name, [&ran, name] { ran.push_back(name); });
  ZORVAK60& w = zorvak60();
  struct Case {
    const char* kind;
    const char* dimension;
    std::vector<std::string> expected;
  };
  // The dimension matters for the graphic window only: "3d" paints the GL view and both 2D values
  // run Show_Graphic. The CAD row has "3d" as well and still redraws the CAD picture, and the last
  // two kinds redraw nothing.
  const Case cases[] = {
      {"cad", "3d", {"Show_CAD"}},
      {"graphic", "2dh", {"Show_Graphic"}},
      {"graphic", "2dns", {"Show_Graphic"}},
      {"graphic", "3d", {"GL_View.Paint"}},
      {"analysis", "3d", {}},
      {"none", "2dh", {}},
  };
  for (const Case& c : cases) {
    // The handlers append to one shared list, so it is emptied before each case.
    ran.clear();
    w.Set_Tag("mnuWindowCom", c.kind);
    w.Set_Tag("mnuGraphComDim", c.dimension);
    Redraw_Active_Window();
    EXPECT_EQ(ran, c.expected) << c.kind << " " << c.dimension;
  }
  // Kinds without a picture must not even ask for a command, since one without a handler would be
  // listed here.
  EXPECT_TRUE(unhandled().empty());
}

}  // namespace
}  // namespace zorvak
