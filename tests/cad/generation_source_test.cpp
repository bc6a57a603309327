// Where the CAD window's generation takes the positions from when it opens on
// data without them, reached as the user reaches it, through the File and
// Window menus: from the graphic picture only when the graphic window was
// opened on these data, else from their E-W and S-N coordinates; the question
// names the source that is then used.
#include <gtest/gtest.h>

#include <QAction>
#include <string>
#include <utility>
#include <vector>

#include "cad/cad_view.h"
#include "model/init_data.h"
#include "platform/qt/common_dialog.h"
#include "shell/app_state.h"
#include "shell/unsaved_changes.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/temp_dir.h"

namespace zorvak::testing {
namespace {

using Positions = std::vector<std::pair<float, float>>;

const std::string kFromPicture = "Gnerate rough CAD data from graphic picture (Yes)";
const std::string kFromCoordinates = "Gnerate rough CAD data from E-W,N-S data (Yes)";

std::string fixture(const std::string& name) { return read_bytes(std::string(ZORVAK_FIXTURES_DIR) + "/ver6/" + name); }

// The file without the data lines of its CAD positions (its last block).
std::string without_cad_positions(const std::string& bytes) {
  const std::string heading = "* CAD positions\r\n";
  const std::size_t from = bytes.find(heading) + heading.size();
  return bytes.substr(0, from) + bytes.substr(bytes.find("**", from));
}

Positions positions_of(const Network& net) {
  Positions p;
  for (std::int16_t n = 1; n <= net.NNode; ++n) p.emplace_back(net.CAD_X(n), net.CAD_Y(n));
  return p;
}

class GenerationSource : public ShellTest {
 protected:
  GenerationSource() : w(shown_main_window()) {
    Init_Data(the_network());  // as at start-up
    w.cmnDlgZORVAK.set_runner([this](CommonDialog& d, CommonDialog::Box) {
      if (chosen.empty()) {
        ADD_FAILURE() << "a file box that was not expected";
        return false;
      }
      d.FileName = chosen;
      chosen.clear();
      return true;
    });
    folder.write("small.azv", fixture("small.azv"));
    // A network of eight nodes, three more than the sample and six more than
    // the small file, without CAD positions.
    folder.write("mine.azv", without_cad_positions(fixture("rich.azv")));
  }

  void menu(const char* item, std::int16_t index = kNoIndex) {
    w.item(item, index)->trigger();
    process_events();
  }
  // Whatever the data in memory became, they are not saved here.
  void not_saving() {
    if (network_changed_since_saved())
      services.boxes.expect_text_containing("have been changed since", zorvak::answer::No);
  }
  void open(const char* name) {
    not_saving();
    chosen = folder.file(name);
    menu("mnuFileComOpen");
    EXPECT_NE(the_network().Data_Version, 0) << name;
  }
  void open_graphic_window() { menu("mnuWinSelCom", 2); }
  // Opens the CAD window and answers Yes to the question, which must name
  // `source`; the positions made, as the window has fitted them.
  Positions generated(const std::string& source) {
    services.boxes.expect_text_containing(source, zorvak::answer::Yes);
    services.boxes.expect_text_containing("Generate CAD Data !");
    menu("mnuWinSelCom", 3);
    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_NE(the_network().CAD_Exist, 0);
    return positions_of(the_network());
  }

  ZORVAK60& w;
  std::string chosen;
};

// The graphic window of the small file was shown; then the mine was opened:
// its CAD positions come from its own coordinates, as if the small file's
// picture had never been drawn, and not from that picture (where nodes 1 and 2
// would take the small file's places and every other node one point).
TEST_F(GenerationSource, APictureOfTheDataReadBeforeIsNeverTheSource) {
  open("mine.azv");
  const Positions own = generated(kFromCoordinates);

  open("small.azv");
  open_graphic_window();
  ASSERT_EQ(the_network().Graph_Opened, 1);
  open("mine.azv");
  EXPECT_EQ(generated(kFromCoordinates), own);

  // File > New: the sample network, none of whose nodes was in the picture.
  open("small.azv");
  open_graphic_window();
  not_saving();
  menu("mnuFileComNew");
  const Positions sample = generated(kFromCoordinates);
  for (std::int16_t n = 1; n <= 5; ++n) {
    EXPECT_NEAR(sample[n - 1].first, 0.1f + 0.2f * (n - 1), 1e-5) << n;
    EXPECT_NEAR(sample[n - 1].second, 0.5f, 1e-5) << n;
  }
}

// With the graphic window opened on the data in memory the picture is the
// source, and what it places is that picture's own projection.
TEST_F(GenerationSource, APictureOfTheDataInMemoryIsTheSourceTheQuestionNames) {
  open("mine.azv");
  open_graphic_window();
  const std::unique_ptr<Network> picture = the_network().clone();
  for (std::int16_t n = 1; n <= picture->NNode; ++n) {
    picture->CAD_X(n) = picture->Graph_X(n);
    picture->CAD_Y(n) = picture->Graph_Y(n);
  }
  Fit_CAD_Nodes(*picture);
  EXPECT_EQ(generated(kFromPicture), positions_of(*picture));
}

}  // namespace
}  // namespace zorvak::testing
