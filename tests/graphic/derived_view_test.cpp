// The view the graphic window and the 3D view derive on their own is no
// change of the data: a file opened, looked at in plan, in 3D and through the
// camera dialog, is dropped by File > Open without the question about changed
// data. A camera the user moves is a change: File > Open asks, and a save
// writes the camera as the network holds it.
#include <gtest/gtest.h>

#include <QAction>
#include <QSlider>
#include <deque>
#include <string>

#include "graphic/dlg_camera.h"
#include "graphic/graph_dimension.h"
#include "graphic/mdi_graph.h"
#include "model/clear_data.h"
#include "model/init_data.h"
#include "model/ver6/ver6_file.h"
#include "platform/qt/common_dialog.h"
#include "shell/app_state.h"
#include "shell/file_commands.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak::testing {
namespace {

const char* const kSaveChanges = "Network Data have been changed since they were read or saved last!";

class DerivedView : public ShellTest {
 protected:
  DerivedView() : w(shown_main_window()) {
    w.resize(1000, 760);
    folder.write("zorvak-def.cmt", read_bytes(ZORVAK_DEFAULT_TEMPLATE));
    w.cmnDlgZORVAK.set_runner([this](CommonDialog& d, CommonDialog::Box) {
      if (choices.empty()) {
        ADD_FAILURE() << "unexpected file box";
        return false;
      }
      d.FileName = choices.front();
      choices.pop_front();
      return !d.FileName.empty();
    });
    // The sample network as a file, the camera never set.
    auto sample = Network::create();
    Init_Data(*sample);
    EXPECT_TRUE(Save_Ver6_Data_File(*sample, mine));
  }
  ~DerivedView() override { EXPECT_TRUE(choices.empty()) << "a file box that was expected did not show"; }

  // File > Open of `path`; "" cancels the box.
  void open(const std::string& path) {
    choices.push_back(path);
    w.item("mnuFileComOpen")->trigger();
    process_events();
  }

  // Graphic > Camera, closed again after `move` ran on it.
  template <class Move>
  void camera_dialog(Move move) {
    w.item("mnuGraphComCamera")->trigger();
    DlgCamera* dialog = DlgCamera::loaded();
    ASSERT_NE(dialog, nullptr);
    move(*dialog);
    dialog->cmdClose_Click();
    process_events();
  }

  ZORVAK60& w;
  std::deque<std::string> choices;
  const std::string mine = folder.file("mine.azv");
};

TEST_F(DerivedView, IsNoChangeAndACameraTheUserMovesIs) {
  open(mine);
  ASSERT_EQ(current_data_file().path, mine);
  const Network& net = the_network();
  const double far_length = net.Far_Length;

  // Window > Graphic in plan, then the 3D surfaces and wire frame, then the
  // camera dialog opened and closed: each derives its view.
  w.mnuWinSelCom_Click(2);
  process_events();
  ASSERT_NE(MDIGraph::instance(), nullptr);
  mnuGraphDim_Click(1);
  ASSERT_EQ(w.Tag("mnuGraphComDim"), "3d");
  mnuGraphDim_Click(0);
  camera_dialog([](DlgCamera&) {});
  ASSERT_NE(net.Far_Length, far_length) << "the windows derived a far length";

  open(mine);  // nothing asked
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_TRUE(services.boxes.shown().empty());

  // The camera turned in the dialog: File > Open asks, and Cancel keeps it.
  w.mnuWinSelCom_Click(2);
  process_events();
  mnuGraphDim_Click(1);
  camera_dialog([](DlgCamera& d) { d.sldAngleX->setValue(20); });
  const float turned = net.Camera_RX;
  ASSERT_EQ(turned, 20.0f);
  services.boxes.expect_text_containing(kSaveChanges, answer::Cancel);
  w.item("mnuFileComOpen")->trigger();
  process_events();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net.Camera_RX, turned);

  // Saved, the file holds the camera as turned; nothing is asked after.
  services.boxes.expect_text_containing("You have not checked Network Data.", answer::No);
  w.item("mnuFileComSave")->trigger();
  process_events();
  auto saved = Network::create();
  Init_Data(*saved);
  Clear_All_Data(*saved);
  ASSERT_TRUE(Read_Ver6_Data_File(*saved, mine));
  EXPECT_EQ(saved->Camera_RX, turned);
  open(mine);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(services.boxes.shown().size(), 2u);
}

}  // namespace
}  // namespace zorvak::testing
