// Choosing the pictures to view: the View Select dialog that the CAD and
// graphic windows open for a place carrying two items, and the Database
// menu's View command, each over the picture viewers they open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "database/dlg_slct.h"
#include "database/picture_commands.h"
#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/support/modal.h"

namespace zorvak::testing {
namespace {

using Names = std::vector<std::string>;

// What a viewer showed: its class name and, for the picture viewer, its
// three entries.
struct Viewed {
  // Taken from the window's objectName, such as DlgShow or DlgView; it stays empty if no viewer
  // opened.
  std::string dialog;
  Names names;
};

// Closes the next viewer that opens and reports what it showed into `seen`.
void close_viewer(Viewed& seen) {
  // Call this before the step that opens the viewer. The callback keeps a reference, so seen must
  // live until the viewer has closed.
  when_modal_shown([&seen](QWidget* modal) {
    seen.dialog = modal->objectName().toStdString();
    // The names are appended, so seen has to start empty; a window without a cboView adds none.
    if (auto* list = modal->findChild<QComboBox*>("cboView"))
      for (int i = 0; i < list->count(); ++i) seen.names.push_back(list->itemText(i).toStdString());
    modal->close();
  });
}

// The sample network with node 12 joined to node 15 by the airway in slot 1
// of node 12 (slot 2 of node 15), an intake on node 12, main fan 1 with
// discharge node 12 and assist fan 1 from node 12 to node 15, each with its
// own pictures.
class ViewSelect : public DatabaseTest {
 protected:
  ViewSelect() {
    Network& net = the_network();
    Init_Data(net);
    // Junc_Node(n, s) is the node that slot s of node n leads to, and Node_NJunc(n) the number of
    // slots in use. The airway is entered at both ends, so it can be looked up from either.
    net.Junc_Node(12, 1) = 15;
    net.Node_NJunc(12) = 1;
    // Slot 1 of node 15 leads to node 3, an airway without a fan, which lets the tests tell a
    // wrong slot from a right one.
    net.Junc_Node(15, 1) = 3;
    net.Junc_Node(15, 2) = 12;
    net.Node_NJunc(15) = 2;
    for (Index i = 1; i <= 3; ++i) {
      // The names carry their owner and number, so a picture taken from the wrong table or index
      // shows up in the comparison.
      net.Node_Picture(12, i) = "node12-" + std::to_string(i) + ".bmp";
      net.Intake_Picture(2, i) = "intake2-" + std::to_string(i) + ".bmp";
      net.MFan_Picture(1, i) = "fan1-" + std::to_string(i) + ".bmp";
      net.AFan_Picture(1, i) = "assist1-" + std::to_string(i) + ".bmp";
    }
    net.NIntake = 2;
    // Node 12 belongs to intake 2, so the intake has to be searched by its node; its pictures are
    // not those of index 1.
    net.Intake_Node(2) = 12;
    net.MFan_Discharge(1) = 12;
    net.NAssist_Fan = 1;
    net.AFan_Suction(1) = 12;
    net.AFan_Discharge(1) = 15;
    shown_main_window();
  }

  // Opens the dialog as the CAD and graphic windows do, through the
  // registry and the three Tags, and runs `user` on it once it is shown.
  void open_dialog(const std::string& kind, const std::string& node, const std::string& slot,
                   const std::function<void(DlgSlct&)>& user) {
    QWidget* widget = shell_registry().dialog("DlgSlct");
    // A failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_NE(widget, nullptr);
    // The window carries the kind, the label the node and the OK button the slot. They are set
    // before exec because the dialog reads them when it paints.
    widget->setProperty("Tag", QString::fromStdString(kind));
    widget->findChild<QLabel*>("lblDisp")->setProperty("Tag", QString::fromStdString(node));
    widget->findChild<QPushButton*>("cmdOK")->setProperty("Tag", QString::fromStdString(slot));
    when_modal_shown([user](QWidget* modal) {
      auto* dialog = qobject_cast<DlgSlct*>(modal);
      ASSERT_NE(dialog, nullptr);
      user(*dialog);
    });
    // This returns once the dialog is closed, so user has to end it by a button or a key.
    qobject_cast<QDialog*>(widget)->exec();
    process_events();
  }
};

// Node and slot are texts, as the Tags hold them; a leading blank, as in " 12", must make no
// difference.
struct Caption {
  const char* kind;
  const char* node;
  const char* slot;
  const char* label;
  const char* first;
  const char* second;
};

class ViewSelectCaption : public ViewSelect, public ::testing::WithParamInterface<Caption> {};

TEST_P(ViewSelectCaption, ReadsTheTagsWhenItPaints) {
  const Caption& c = GetParam();
  // The texts are copied out while the dialog is open and compared after it has closed.
  std::string label, first, second;
  bool first_checked = false;
  open_dialog(c.kind, c.node, c.slot, [&](DlgSlct& d) {
    // The captions are written when the dialog paints: wait for its first paint.
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.lblDisp->text().isEmpty(); })) << "never painted";
    label = d.lblDisp->text().toStdString();
    first = d.optView[0]->text().toStdString();
    second = d.optView[1]->text().toStdString();
    first_checked = d.optView[0]->isChecked();
    EXPECT_EQ(d.windowTitle(), "View Select");
    d.cmdCancel->click();
  });
  EXPECT_EQ(label, c.label);
  EXPECT_EQ(first, c.first);
  EXPECT_EQ(second, c.second);
  EXPECT_TRUE(first_checked);
}

// The kind decides the second option. For an airway the slot gives the far node: slot 1 of node 12
// leads to 15, slot 2 of node 15 back to 12.
INSTANTIATE_TEST_SUITE_P(Kinds, ViewSelectCaption,
                         ::testing::Values(Caption{"Inlet", " 12", "", "Nodal No. 12", "&Node", "&Intake"},
                                           Caption{"mainfan", "12", "", "Nodal No. 12", "&Node", "&Main Fan"},
                                           Caption{"airway", " 12", " 1", "Airway 12-> 15", "&Airway", "Assist &Fan"},
                                           Caption{"airway", "15", "2", "Airway 15-> 12", "&Airway", "Assist &Fan"}));

struct Choice {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  const char* kind;
  std::int16_t node;
  std::int16_t slot;
  // 0 is the node or the airway itself, 1 the intake or fan on it.
  int option;
  bool airway_viewer;
  const char* prefix;  // the names' common start; empty: three empty names
};

class ViewChoiceOf : public ViewSelect, public ::testing::WithParamInterface<Choice> {};

TEST_P(ViewChoiceOf, FindsTheItemOnTheNodeOrTheAirway) {
  const Choice& c = GetParam();
  const ViewChoice choice = View_Choice(the_network(), c.kind, c.option, c.node, c.slot);
  EXPECT_EQ(choice.airway_viewer, c.airway_viewer);
  // The pictures are numbered from 1; entry 0 stays empty.
  EXPECT_EQ(choice.names(0), "");
  for (Index i = 1; i <= 3; ++i) {
    const std::string expected = *c.prefix == '\0' ? "" : c.prefix + std::to_string(i) + ".bmp";
    EXPECT_EQ(choice.names(i), expected) << i;
  }
}

// The assist fan blows from 12 to 15 and is found from both ends: node 12 slot 1 and node 15 slot
// 2. Node 15 slot 1 leads to node 3, where no fan matches. Node 600 and an unknown kind give empty
// names and the picture viewer.
INSTANTIATE_TEST_SUITE_P(Items, ViewChoiceOf,
                         ::testing::Values(Choice{"IntakeNode", "Inlet", 12, 0, 0, false, "node12-"},
                                           Choice{"Intake", "Inlet", 12, 0, 1, false, "intake2-"},
                                           Choice{"NoIntakeAnyMore", "Inlet", 13, 0, 1, false, ""},
                                           Choice{"MainFanNode", "mainfan", 12, 0, 0, false, "node12-"},
                                           Choice{"MainFanByDischarge", "mainfan", 12, 0, 1, false, "fan1-"},
                                           Choice{"Airway", "airway", 12, 1, 0, true, ""},
                                           Choice{"AssistFanFromSuction", "airway", 12, 1, 1, false, "assist1-"},
                                           Choice{"AssistFanFromDischarge", "airway", 15, 2, 1, false, "assist1-"},
                                           Choice{"AirwayWithoutTheFan", "airway", 15, 1, 1, false, ""},
                                           Choice{"NodeOutOfRange", "Inlet", 600, 0, 0, false, ""},
                                           Choice{"UnknownKind", "other", 12, 0, 0, false, ""}),
                         [](const ::testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

TEST_F(ViewSelect, OkOpensTheChosenViewerAndCancelNone) {
  Viewed seen;
  open_dialog("airway", " 15", " 2", [&seen](DlgSlct& d) {
    d.optView[1]->setChecked(true);
    // Registered while the dialog is still open, so it catches the next window, the viewer that OK
    // leads to.
    close_viewer(seen);
    d.cmdOK->click();
  });
  EXPECT_EQ(seen.dialog, "DlgShow");
  EXPECT_EQ(seen.names, (Names{"assist1-1.bmp", "assist1-2.bmp", "assist1-3.bmp"}));
  EXPECT_EQ(DlgSlct::loaded(), nullptr);

  // Cleared because close_viewer appends to the names.
  seen = {};
  open_dialog("airway", " 12", " 1", [&seen](DlgSlct& d) {
    close_viewer(seen);
    // No option is touched: the first one, the airway itself, is checked from the start and leads
    // to the other viewer.
    d.cmdOK->click();
  });
  EXPECT_EQ(seen.dialog, "DlgView");

  // Neither way out registers a callback for a viewer, since none may open; no modal window may be
  // left either.
  for (const bool escape : {false, true}) {
    open_dialog("Inlet", " 12", "", [escape](DlgSlct& d) {
      if (escape) {
        QTest::keyClick(&d, Qt::Key_Escape);
      } else {
        d.cmdCancel->click();
      }
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(DlgSlct::loaded(), nullptr);
  }
}

// ---- The View command ----------------------------------------------------------------------

class ViewCommand : public ViewSelect {
 protected:
  // The base constructor has filled the network by now, so the window loads with the sample and
  // its pictures.
  ViewCommand() { w = &open_window(); }

  Viewed view() {
    Viewed seen;
    close_viewer(seen);
    zorvak60().run_menu_command("mnuDataComView", kNoIndex);
    process_events();
    return seen;
  }

  MDIData* w = nullptr;
};

TEST_F(ViewCommand, TheThermalPageOpensThreeEmptyEntries) {
  w->tabData->setCurrentIndex(6);
  // The key is set along with the page, so the command finds it whether or not the page switch has
  // set it.
  w->Set_tabData_Tag("thermal");
  const Viewed seen = view();
  EXPECT_EQ(seen.dialog, "DlgShow");
  EXPECT_EQ(seen.names, (Names{"", "", ""}));
}

TEST_F(ViewCommand, ATablePageShowsTheRowClickedOrElseTheCurrentRow) {
  Network& net = the_network();
  for (Index i = 1; i <= 3; ++i) {
    // These are the pictures by table row, separate from AFan_Picture: the command has to show
    // row3- and not the assist1- names of the fixture.
    net.AFan_Row_Picture(3, i) = "row3-" + std::to_string(i);
    net.Airway_Row_Picture(2, i) = "airway2-" + std::to_string(i);
  }
  w->tabData->setCurrentIndex(5);
  w->Set_tabData_Tag("assistfan");
  // The Tag holds the row clicked, as text, and comes before the grid's current row.
  w->grdAFan->Tag = "3";
  EXPECT_EQ(view().names, (Names{"row3-1", "row3-2", "row3-3"}));

  // Airways show their row's pictures in the picture viewer too.
  w->tabData->setCurrentIndex(1);
  w->Set_tabData_Tag("airway");
  // With an empty Tag the current row counts, here row 2.
  w->grdRoot->Tag.clear();
  w->grdRoot->Set_Row(2);
  const Viewed seen = view();
  EXPECT_EQ(seen.dialog, "DlgShow");
  EXPECT_EQ(seen.names, (Names{"airway2-1", "airway2-2", "airway2-3"}));
}

TEST_F(ViewCommand, ARowOutsideTheCopiesReportsAndOpensNoViewer) {
  w->tabData->setCurrentIndex(3);
  w->Set_tabData_Tag("Inlet");
  w->grdInlet->Tag = "16";
  services.boxes.expect_text_containing("Error occured on Show View menu.");
  // Run directly and not through view(), whose callback would be left waiting for a viewer that
  // does not open.
  zorvak60().run_menu_command("mnuDataComView", kNoIndex);
  process_events();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace zorvak::testing
