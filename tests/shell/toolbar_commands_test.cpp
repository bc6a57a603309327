// The toolbar: every key runs its menu command, the CAD, graphic or analysis
// one by the kind of the window activated last; "rect" sets the area mode and
// the crosshair pointer of the drawing.
#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>

#include "shell/help_window.h"
#include "shell/zorvak60.h"
#include "tests/shell/fixture_windows.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak {
namespace {

using testing::fixture_window;
using testing::FixtureWindow;
using testing::ShellTest;
using testing::use_fixture_window;

// Every menu command a toolbar key may run.
const char* const kCommands[] = {
    "mnuFileComNew",  "mnuFileComOpen",   "mnuFileComSave",     "mnuDataComCheck", "mnuFileComPrint",
    "mnuEditComCut",  "mnuEditComCopy",   "mnuEditComPaste",    "mnuCADComIn",     "mnuGraphComIn",
    "mnuCADComOut",   "mnuGraphComOut",   "mnuGraphComCamera",  "mnuCADComAttach", "mnuGraphComAttach",
    "mnuCADComClear", "mnuGraphComClear", "mnuAnalysisComDisp", "mnuHelpComZOR",
};

// Swaps the handler of every command in kCommands for one that only notes the command's name, so a
// key can be pressed without its real work being done. ShellTest puts the registry back at the
// end, so the swapped handlers don't reach other tests.
class ToolbarTest : public ShellTest {
 protected:
  ToolbarTest() {
    for (const char* name : kCommands) {
      const std::string command = name;
      // Handlers are registered under the command's name with "_Click" added, while `ran` gets the
      // bare name: mnuFileComNew_Click notes mnuFileComNew. The handler holds `this`, so it must
      // not outlive the fixture.
      shell_registry().set_command(command + "_Click", [this, command] { ran.push_back(command); });
    }
  }
  // In the order they ran, a command run twice standing twice.
  std::vector<std::string> ran;
};

// The command each key runs with each kind of window activated last; "" none.
struct KeyCase {
  const char* key;
  const char* none;
  const char* database;
  const char* analysis;
  const char* graphic;
  const char* cad;
};

std::ostream& operator<<(std::ostream& os, const KeyCase& c) { return os << c.key; }

class ToolbarKeys : public ToolbarTest, public ::testing::WithParamInterface<KeyCase> {};

// One main window serves all five kinds in turn; the kind is set through the Tag of mnuWindowCom,
// so no child window has to be loaded.
TEST_P(ToolbarKeys, RunTheMenuCommandOfTheKeyForTheWindowActivatedLast) {
  const KeyCase c = GetParam();
  ZORVAK60& w = zorvak60();
  const std::pair<const char*, const char*> kinds[] = {
      {"none", c.none}, {"database", c.database}, {"analysis", c.analysis}, {"graphic", c.graphic}, {"cad", c.cad}};
  for (const auto& [kind, expected] : kinds) {
    // Without this the command of the kind before would still be in the list and fail the
    // comparison.
    ran.clear();
    w.Set_Tag("mnuWindowCom", kind);
    // A disabled QAction ignores trigger(), which would look the same as a key that has no
    // command.
    w.button(c.key)->setEnabled(true);
    w.button(c.key)->trigger();
    // An empty name becomes an empty list, not a list holding an empty name: zoomin expects {}
    // with "none" and {"mnuCADComIn"} with "cad". Comparing whole lists also catches a key that
    // runs a second command.
    const std::vector<std::string> want =
        *expected == '\0' ? std::vector<std::string>{} : std::vector<std::string>{expected};
    EXPECT_EQ(ran, want) << "with the " << kind << " window activated last";
  }
  // A command missing from kCommands may have no handler and would not show in `ran`; it shows
  // here.
  EXPECT_TRUE(unhandled().empty());
}

// Zoom, attach and refresh depend on the kind, and of these only refresh has a command for an
// analysis window. The row of rect is empty throughout because that key sets a mode instead of
// running a command, which a later test checks.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, ToolbarKeys,
    ::testing::Values(
        KeyCase{"new", "mnuFileComNew", "mnuFileComNew", "mnuFileComNew", "mnuFileComNew", "mnuFileComNew"},
        KeyCase{"open", "mnuFileComOpen", "mnuFileComOpen", "mnuFileComOpen", "mnuFileComOpen", "mnuFileComOpen"},
        KeyCase{"save", "mnuFileComSave", "mnuFileComSave", "mnuFileComSave", "mnuFileComSave", "mnuFileComSave"},
        KeyCase{"Check Data", "mnuDataComCheck", "mnuDataComCheck", "mnuDataComCheck", "mnuDataComCheck",
                "mnuDataComCheck"},
        KeyCase{"print", "mnuFileComPrint", "mnuFileComPrint", "mnuFileComPrint", "mnuFileComPrint", "mnuFileComPrint"},
        KeyCase{"cut", "mnuEditComCut", "mnuEditComCut", "mnuEditComCut", "mnuEditComCut", "mnuEditComCut"},
        KeyCase{"copy", "mnuEditComCopy", "mnuEditComCopy", "mnuEditComCopy", "mnuEditComCopy", "mnuEditComCopy"},
        KeyCase{"paste", "mnuEditComPaste", "mnuEditComPaste", "mnuEditComPaste", "mnuEditComPaste", "mnuEditComPaste"},
        KeyCase{"zoomin", "", "", "", "mnuGraphComIn", "mnuCADComIn"},
        KeyCase{"zoomout", "", "", "", "mnuGraphComOut", "mnuCADComOut"}, KeyCase{"rect", "", "", "", "", ""},
        KeyCase{"camera", "mnuGraphComCamera", "mnuGraphComCamera", "mnuGraphComCamera", "mnuGraphComCamera",
                "mnuGraphComCamera"},
        KeyCase{"mark attach", "", "", "", "mnuGraphComAttach", "mnuCADComAttach"},
        KeyCase{"refresh", "", "", "mnuAnalysisComDisp", "mnuGraphComClear", "mnuCADComClear"},
        KeyCase{"help", "mnuHelpComZOR", "mnuHelpComZOR", "mnuHelpComZOR", "mnuHelpComZOR", "mnuHelpComZOR"}));

// Key names are matched with their case: "Help" and "ZoomIn" differ from the working keys help and
// zoomin only in their capitals.
TEST_F(ToolbarTest, UnknownKeysDoNothing) {
  ZORVAK60& w = zorvak60();
  for (const char* key : {"Help", "ZoomIn", "", "separator"}) w.tlbZORVAK_ButtonClick(key);
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(unhandled().empty());
}

TEST_F(ToolbarTest, RectSetsTheAreaModeAndTheCrosshairOfTheDrawing) {
  use_fixture_window(ChildKind::Cad);
  use_fixture_window(ChildKind::Graphic);
  ZORVAK60& w = zorvak60();
  const std::pair<ChildKind, const char*> windows[] = {{ChildKind::Cad, "mnuCADCom"},
                                                       {ChildKind::Graphic, "mnuGraphcom"}};
  for (const auto& [kind, mode_menu] : windows) {
    w.load_child_window(kind);  // loading records its kind as the Tag of mnuWindowCom
    w.Set_Tag("mnuWindowCom", kind == ChildKind::Cad ? "cad" : "graphic");
    // Starting from another mode shows that "area" comes from the click.
    w.Set_Tag(mode_menu, "zoom");
    FixtureWindow& window = *fixture_window(kind);
    // The pointer must start as an arrow, or the crosshair found below would prove nothing.
    ASSERT_EQ(window.picDraw().cursor().shape(), Qt::ArrowCursor);

    w.tlbZORVAK_ButtonClick("rect");

    EXPECT_EQ(w.Tag(mode_menu), "area") << mode_menu;
    EXPECT_EQ(window.picDraw().cursor().shape(), Qt::CrossCursor) << mode_menu;
  }
  // The key changes the Tag that holds the mode but leaves the check marks of the Area menu items
  // off.
  EXPECT_FALSE(w.item("mnuCADComArea")->isChecked());
  EXPECT_FALSE(w.item("mnuGraphComArea")->isChecked());
  EXPECT_TRUE(ran.empty());

  // With another window activated last, neither mode changes.
  w.Set_Tag("mnuCADCom", "");
  w.Set_Tag("mnuGraphcom", "");
  for (const char* kind : {"none", "database", "analysis"}) {
    w.Set_Tag("mnuWindowCom", kind);
    w.tlbZORVAK_ButtonClick("rect");
  }
  // The joined text is empty only if both Tags stayed empty.
  EXPECT_EQ(w.Tag("mnuCADCom") + w.Tag("mnuGraphcom"), "");
}

// Built on ShellTest because ToolbarTest would replace the handler of mnuHelpComZOR with its
// recorder, and no help window would open.
TEST_F(ShellTest, TheToolbarsHelpButtonOpensTheHelp) {
  ZORVAK60& w = zorvak60();
  w.button("help")->trigger();
  ASSERT_NE(help_window(), nullptr);
  EXPECT_TRUE(help_window()->isVisible());
}

}  // namespace
}  // namespace zorvak
