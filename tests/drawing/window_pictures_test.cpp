// The pictures of the CAD and graphic windows, pixel for pixel against
// reference pictures kept under tests/fixtures/pictures: the built-in sample
// network, the rich network of tests/fixtures/ver6/rich.azv and a generated
// mine of three levels with its flows, each as the CAD plan, the CAD plan with
// flow labels, and the graphic window's plan, its plan with node labels and
// its two sections. A change to how the display lists are made or replayed
// shows here as the pixels that moved.
//
// A picture that differs is kept as the shot picture-<name> (ZORVAK_SHOTS)
// and the test names the pixels that differ. To make the references anew from
// the program as it is (after a change meant to alter the pictures), run
//     ZORVAK_UPDATE_PICTURES=1 ./tests/drawing/window_pictures_test
// under Xvfb in the build folder: it writes every picture into
// tests/fixtures/pictures of the source tree instead of comparing. A normal
// run never writes there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <sstream>
#include <string>

#include "cad/cad_commands.h"
#include "cad/cad_view.h"
#include "engine/flow_solver.h"
#include "engine/flow_start.h"
#include "graphic/graph_dimension.h"
#include "graphic/graph_menu_commands.h"
#include "model/init_data.h"
#include "shell/app_state.h"
#include "shell/file_commands.h"
#include "shell/picture_window.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/network_generator.h"
#include "tests/support/recording_display.h"
#include "tests/support/shots.h"

namespace zorvak {
namespace {

enum class Net { Sample, Rich, Mine };

// One picture: the network and what is shown; the reference's name is
// "<network>-<what>".
struct Picture {
  Net net;
  const char* what;
};

std::string network_name(Net net);

void PrintTo(const Picture& picture, std::ostream* out) { *out << network_name(picture.net) << "-" << picture.what; }

std::string network_name(Net net) {
  switch (net) {
    case Net::Sample:
      return "sample";
    case Net::Rich:
      return "rich";
    case Net::Mine:
      return "mine";
  }
  return "";
}

// Three levels of 5 x 8 nodes with doors, regulators, closed airways and
// assist fans, its flows solved, each level drawn obliquely below the one
// above it on the plan.
void load_generated_mine(Network& net) {
  testing::MineLayout m;
  m.levels = 3;
  m.rows = 5;
  m.columns = 8;
  m.intake_shafts = 2;
  m.fan_shafts = 2;
  m.doors = 3;
  m.regulators = 3;
  m.closed_airways = 2;
  m.assist_fans = 2;
  m.elevation_jitter = 20;
  m.temp_gradient = 0.03f;
  m.seed = 5;
  net = *testing::generate_network(m);
  testing::RecordingDisplay display;
  Init_Fan_Point(net, display, 1);
  std::int16_t status = 0;
  Solve_Flow(net, display, net.Flow_Tolerance, status);
  EXPECT_EQ(status, 1) << "the generated mine's flows converge";
  net.Result_Exist = status == 1 ? -1 : 0;
  testing::lay_out_oblique_plan(net);
  Fit_CAD_Nodes(net);
}

// The pixels in which two pictures of one size differ: how many, the
// rectangle around them and the first few with both colours.
std::string differing_pixels(const QImage& actual, const QImage& reference) {
  int count = 0;
  QRect around;
  std::ostringstream first;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      const QRgb a = actual.pixel(x, y), r = reference.pixel(x, y);
      if (a == r) continue;
      around |= QRect(x, y, 1, 1);
      if (count++ < 5)
        first << " (" << x << ", " << y << ") is #" << std::hex << (a & 0xffffff) << " not #" << (r & 0xffffff)
              << std::dec << ";";
    }
  }
  if (count == 0) return "";
  std::ostringstream out;
  out << count << " pixels differ, within x " << around.left() << "-" << around.right() << ", y " << around.top() << "-"
      << around.bottom() << ";" << first.str();
  return out.str();
}

class WindowPicture : public testing::ShellTest, public ::testing::WithParamInterface<Picture> {
 protected:
  WindowPicture() {
    ZORVAK60& main = shown_main_window();
    main.resize(900, 760);
    switch (GetParam().net) {
      case Net::Sample:
        Init_Data(the_network());  // as at start-up
        // The sample has no CAD positions: the CAD window offers to make them.
        the_network().CAD_Exist = 0;
        if (std::string(GetParam().what).rfind("cad", 0) == 0) {
          services.boxes.expect_text_containing("Gnerate rough CAD data", zorvak::answer::Yes);
          services.boxes.expect_text_containing("Generate CAD Data !");
        }
        break;
      case Net::Rich: {
        const std::string path = folder.file("rich.azv");
        folder.write("rich.azv", testing::read_bytes(std::string(ZORVAK_FIXTURES_DIR) + "/ver6/rich.azv"));
        EXPECT_TRUE(open_ver6_file(path));
        break;
      }
      case Net::Mine:
        load_generated_mine(the_network());
        break;
    }
    testing::process_events();
  }

  // The picture `kind` shows now, its 32-bit pixels.
  static QImage shown(ChildKind kind) {
    testing::process_events();
    PictureWindow* window = picture_window(kind);
    EXPECT_NE(window, nullptr);
    if (window == nullptr) return {};
    return window->drawing().convertToFormat(QImage::Format_RGB32);
  }

  static std::string name() { return network_name(GetParam().net) + "-" + GetParam().what; }

  // The picture of the window as the parameter asks for it.
  static QImage picture() {
    ZORVAK60& main = zorvak60();
    const std::string what = GetParam().what;
    if (what.rfind("cad", 0) == 0) {
      main.show_child_window(ChildKind::Cad);
      testing::process_events();
      if (what == "cad-flow-labels") mnuCADAirway_Info_Click(2);
      return shown(ChildKind::Cad);
    }
    main.mnuWinSelCom_Click(2);
    testing::process_events();
    if (what == "graphic-node-labels") mnuGraphNode_Info_Click(1);
    if (what == "graphic-east-west") mnuGraphDim_Click(3);
    if (what == "graphic-north-south") mnuGraphDim_Click(4);
    return shown(ChildKind::Graphic);
  }
};

TEST_P(WindowPicture, IsTheReferencePixelForPixel) {
  const QImage actual = picture();
  ASSERT_FALSE(actual.isNull());
  const QString reference_path =
      QString::fromStdString(std::string(ZORVAK_FIXTURES_DIR) + "/pictures/" + name() + ".png");
  if (!qEnvironmentVariableIsEmpty("ZORVAK_UPDATE_PICTURES")) {
    QDir().mkpath(QFileInfo(reference_path).path());
    ASSERT_TRUE(actual.save(reference_path)) << "cannot write " << reference_path.toStdString();
    return;
  }
  const QImage reference = QImage(reference_path).convertToFormat(QImage::Format_RGB32);
  if (reference.isNull() || actual.size() != reference.size() || !differing_pixels(actual, reference).empty())
    testing::save_shot(actual, "picture-" + name());
  ASSERT_FALSE(reference.isNull()) << "no reference picture " << reference_path.toStdString();
  ASSERT_EQ(actual.size(), reference.size());
  EXPECT_EQ(differing_pixels(actual, reference), "") << "the picture " << name() << " is not its reference";
}

// clang-format off
const Picture kPictures[] = {
    {Net::Sample, "cad"}, {Net::Sample, "cad-flow-labels"}, {Net::Sample, "graphic-plan"},
    {Net::Sample, "graphic-node-labels"}, {Net::Sample, "graphic-east-west"}, {Net::Sample, "graphic-north-south"},
    {Net::Rich, "cad"}, {Net::Rich, "cad-flow-labels"}, {Net::Rich, "graphic-plan"},
    {Net::Rich, "graphic-node-labels"}, {Net::Rich, "graphic-east-west"}, {Net::Rich, "graphic-north-south"},
    {Net::Mine, "cad"}, {Net::Mine, "cad-flow-labels"}, {Net::Mine, "graphic-plan"},
    {Net::Mine, "graphic-node-labels"}, {Net::Mine, "graphic-east-west"}, {Net::Mine, "graphic-north-south"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Networks, WindowPicture, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                           std::string n = network_name(info.param.net) + "_" + info.param.what;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
}  // namespace zorvak
