// The elevation band dialog: what it offers, the band OK stores from the two
// boxes (ordered, widened when equal, rounded halves to even), the messages
// and their order, the redraw in each dimension, and Cancel.
#include "graphic/dlg_level.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <ostream>
#include <string>

#include "graphic/graph_frame.h"
#include "graphic_dialog_fixture.h"
#include "model/init_data.h"
#include "shell/app_state.h"
#include "tests/support/focus.h"

namespace zorvak {
namespace {

using testing::process_events;

class LevelDialog : public testing::GraphicDialogTest {
 protected:
  LevelDialog() { Init_Data(the_network()); }

  // The frame's range and the band as the graphic window's load left them
  // are replaced by the test's (a band the user chose before), then the
  // dialog opens.
  DlgLevel& open_dialog() {
    the_network().Elev_Max = 200;
    the_network().Elev_Min = -300;
    Level_High = 7;
    Level_Low = 3;
    dialog = &open<DlgLevel>("DlgLevel");
    return *dialog;
  }

  void enter(const std::string& high, const std::string& low) {
    dialog->txtLevel[0]->setText(QString::fromStdString(high));
    dialog->txtLevel[1]->setText(QString::fromStdString(low));
    click(dialog->cmdOK);
  }

  QPointer<DlgLevel> dialog;
};

TEST_F(LevelDialog, OpeningOffersTheWholeRangeAndLeavesTheBand) {
  open_dialog();
  EXPECT_EQ(dialog->windowTitle(), "Level Band");
  EXPECT_EQ(dialog->txtLevel[0]->text(), "200");
  EXPECT_EQ(dialog->txtLevel[1]->text(), "-300");
  EXPECT_EQ(Level_High, 7);
  EXPECT_EQ(Level_Low, 3);
}

TEST_F(LevelDialog, CancelLeavesTheBandAsItWas) {
  open_dialog();
  dialog->txtLevel[0]->setText("100");
  click(dialog->cmdCancel);
  process_events();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(Level_High, 7);
  EXPECT_EQ(Level_Low, 3);
  EXPECT_EQ(show_graphic, 0);
}

struct BandCase {
  const char* high;
  const char* low;
  std::int16_t level_high;
  std::int16_t level_low;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.high << " / " << c.low; }

class LevelBand : public LevelDialog, public ::testing::WithParamInterface<BandCase> {};

TEST_P(LevelBand, OkStoresTheOrderedBandAndRedrawsThePlan) {
  graphic_window();
  open_dialog();
  enter(GetParam().high, GetParam().low);
  process_events();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(Level_High, GetParam().level_high);
  EXPECT_EQ(Level_Low, GetParam().level_low);
  EXPECT_EQ(show_graphic, 1);
}

INSTANTIATE_TEST_SUITE_P(Band, LevelBand,
                         ::testing::Values(BandCase{"200", "-300", 200, -300},  // as offered
                                           BandCase{"100", "100", 101, 99},     // equal: widened
                                           BandCase{"50", "120", 120, 50},      // reversed: ordered
                                           BandCase{"150.5", "0", 150, 0},      // halves to even
                                           BandCase{"151.5", "-0.5", 152, 0}, BandCase{" 20 ", "-2.5", 20, -2}));

struct RefusedCase {
  const char* high;
  const char* low;
  const char* message;  // a part of the one message shown
  int box;              // the box that gets the focus
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.high << " / " << c.low; }

class LevelRefused : public LevelDialog, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(LevelRefused, OneMessageTheFocusOnTheBoxAndNothingStored) {
  graphic_window();
  open_dialog();
  dialog->activateWindow();
  process_events();
  services.boxes.expect_text_containing(GetParam().message);
  enter(GetParam().high, GetParam().low);
  process_events();
  ASSERT_FALSE(dialog.isNull());
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(Level_High, 7);
  EXPECT_EQ(Level_Low, 3);
  EXPECT_EQ(show_graphic, 0);
  QLineEdit* box = dialog->txtLevel[static_cast<std::size_t>(GetParam().box)];
  EXPECT_TRUE(testing::has_window_focus(box));
  if (std::string(GetParam().message) != "numeric") {
    EXPECT_EQ(box->selectionStart(), 0);
    EXPECT_EQ(box->selectedText().size(), std::min<qsizetype>(2, box->text().size()));
  }
}

INSTANTIATE_TEST_SUITE_P(Band, LevelRefused,
                         ::testing::Values(RefusedCase{"abc", "xyz", "numeric", 0},
                                           // A letter in the low box is reported before the high box's range.
                                           RefusedCase{"900", "abc", "numeric", 1}, RefusedCase{"", "0", "numeric", 0},
                                           RefusedCase{"201", "0", "'High Elevation' Box", 0},
                                           RefusedCase{"0", "-301", "'Low Elevation' Box", 1},
                                           // Beyond 16 bits: refused as outside the frame.
                                           RefusedCase{"40000", "0", "'High Elevation' Box", 0},
                                           RefusedCase{"0", "-1e9", "'Low Elevation' Box", 1}));

TEST_F(LevelDialog, OkIn3DRepaintsTheViewInsteadOfThePlan) {
  graphic_3d_view();
  open_dialog();
  enter("100", "-100");
  EXPECT_EQ(Level_High, 100);
  EXPECT_EQ(Level_Low, -100);
  EXPECT_EQ(show_graphic, 0);
}

}  // namespace
}  // namespace zorvak
