// The temperature colour index dialog: the bar and the legend, the checks
// and corrections of the two limits (Setting and OK), what OK stores, the
// view's colouring it sets and the scene compiled again, and Cancel.
#include "graphic/dlg_index.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "graphic/gl_scene.h"
#include "graphic_dialog_fixture.h"
#include "model/init_data.h"
#include "platform/qt/colour.h"
#include "shell/app_state.h"
#include "tests/support/focus.h"

namespace zorvak {
namespace {

using testing::process_events;

// Each test gets a new fixture object, so the shared network starts again from limits 40 and 10
// even though earlier tests stored others.
class IndexDialog : public testing::GraphicDialogTest {
 protected:
  IndexDialog() {
    // Runs before the two limits are set, so that whatever it initialises cannot replace them.
    Init_Data(the_network());
    the_network().Temp_Max = 40;
    the_network().Temp_Min = 10;
  }

  DlgIndex& open_dialog() {
    dialog = &open<DlgIndex>("DlgIndex");
    return *dialog;
  }

  // Replaces the text of both boxes without pressing a button, so nothing is stored until a test
  // clicks OK. setText emits textChanged but not textEdited, unlike real typing.
  void type(const std::string& max, const std::string& min) {
    dialog->txtData[0]->setText(QString::fromStdString(max));
    dialog->txtData[1]->setText(QString::fromStdString(min));
  }

  std::string legend(std::size_t i) const { return dialog->lblChr[i]->text().toStdString(); }

  // Becomes null when the dialog object is destroyed, which lets a test tell a closed dialog from
  // one kept open by a failed check.
  QPointer<DlgIndex> dialog;
};

TEST_F(IndexDialog, OpeningShowsTheBarTheLegendAndTheStoredLimits) {
  open_dialog();
  EXPECT_EQ(dialog->windowTitle(), "Color Index Setting");
  for (std::size_t i = 0; i <= 16; ++i)
    EXPECT_EQ(dialog->lblColor[i]->palette().color(QPalette::Window), qcolor_of(Temp_Colors[i])) << i;
  // A literal colour with three different channels, because the loop above takes its expected
  // values from the same table and would miss a changed entry or swapped red and blue.
  EXPECT_EQ(dialog->lblColor[1]->palette().color(QPalette::Window), QColor(102, 52, 226));
  EXPECT_EQ(dialog->txtData[0]->text(), "40.0");
  EXPECT_EQ(dialog->txtData[1]->text(), "10.0");
  EXPECT_EQ(legend(0), "40.0\u00b0C");
  // One step is (40 - 10) / 15 = 2 degrees, so the second label reads 38.0 and label 15 ends at
  // the minimum.
  EXPECT_EQ(legend(1), "38.0\u00b0C");
  EXPECT_EQ(legend(15), "10.0\u00b0C");
  EXPECT_FALSE(dialog->chkIndex->isChecked());
}

TEST_F(IndexDialog, TheLegendRunsFromMaxDownToMinInFifteenSteps) {
  open_dialog();
  // A span of 15 degrees makes each step exactly one degree, so label i must read 30 - i.
  type("30", "15");
  click(dialog->cmdIndex);
  for (std::size_t i = 0; i <= 15; ++i) {
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.1f", 30.0 - static_cast<double>(i));
    EXPECT_EQ(legend(i), std::string(expected) + "\u00b0C") << i;
  }
}

// One pair of typed limits with the corrected text and the whole degrees stored.
struct LimitCase {
  const char* max;
  const char* min;
  const char* shown_max;  // after Setting
  const char* shown_min;
  std::int16_t Temp_Max;  // after OK
  std::int16_t Temp_Min;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LimitCase.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.max << " / " << c.min; }

class IndexLimitsCase : public IndexDialog, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(IndexLimitsCase, SettingCorrectsTheBoxesAndOkStoresThem) {
  const LimitCase& c = GetParam();
  open_dialog();
  type(c.max, c.min);
  click(dialog->cmdIndex);
  // The boxes are read before OK is clicked, since OK closes the dialog.
  EXPECT_EQ(dialog->txtData[0]->text().toStdString(), c.shown_max);
  EXPECT_EQ(dialog->txtData[1]->text().toStdString(), c.shown_min);
  click(dialog->cmdOK);
  EXPECT_EQ(the_network().Temp_Max, c.Temp_Max);
  EXPECT_EQ(the_network().Temp_Min, c.Temp_Min);
}

// OK without Setting checks the edited boxes the same way.
TEST_P(IndexLimitsCase, OkAloneChecksTheEditedBoxes) {
  const LimitCase& c = GetParam();
  open_dialog();
  type(c.max, c.min);
  click(dialog->cmdOK);
  // The pointer turns null only at destruction, so pending events get a chance to run first.
  process_events();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(the_network().Temp_Max, c.Temp_Max);
  EXPECT_EQ(the_network().Temp_Min, c.Temp_Min);
}

// Both tests above run on every row. A maximum not above the minimum is normally raised to one
// degree over it: 5 and 10 give 11 and 10. At the ceiling of 100 the minimum gives way instead, so
// 100 and 100 give 100 and 99. The floor of -50 yields to a lower maximum: -60 and -70 give -60
// and -61. Halves round to even, so 30.5 becomes 30 and 14.5 becomes 14.
INSTANTIATE_TEST_SUITE_P(Index, IndexLimitsCase,
                         ::testing::Values(LimitCase{"120", "10", "100.0", "10.0", 100, 10},
                                           LimitCase{"5", "10", "11.0", "10.0", 11, 10},
                                           LimitCase{"30", "-80", "30.0", "-50.0", 30, -50},
                                           LimitCase{"-60", "-70", "-60.0", "-61.0", -60, -61},
                                           // Equal limits, or limits that round to one
                                           // number, keep one degree between them.
                                           LimitCase{"20", "20", "21.0", "20.0", 21, 20},
                                           LimitCase{"20.4", "20.2", "21.0", "20.0", 21, 20},
                                           LimitCase{"100", "100", "100.0", "99.0", 100, 99},
                                           LimitCase{"10", "500", "100.0", "99.0", 100, 99},
                                           LimitCase{"30.5", "14.5", "30.0", "14.0", 30, 14}));

TEST_F(IndexDialog, ALetterStopsTheCheckAndOkWithTheFocusOnItsBox) {
  open_dialog();
  // A widget can hold the window focus checked below only while its window is active.
  dialog->activateWindow();
  process_events();
  type("25", "abc");
  // The expected message is registered before the click that raises it.
  services.boxes.expect_text_containing("Please input numeric data.");
  click(dialog->cmdIndex);
  EXPECT_TRUE(testing::has_window_focus(dialog->txtData[1]));
  // Editing after a passed check forces a new check on OK.
  type("25", "5");
  click(dialog->cmdIndex);
  dialog->txtData[0]->setText("x");
  services.boxes.expect_text_containing("Please input numeric data.");
  click(dialog->cmdOK);
  process_events();
  // A fatal check, because the lines below dereference the dialog.
  ASSERT_FALSE(dialog.isNull());
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_TRUE(testing::has_window_focus(dialog->txtData[0]));
  // The pair 25 and 5 passed Setting, yet the network still holds 40 and 10: Setting checks and
  // redraws, and only OK stores.
  EXPECT_EQ(the_network().Temp_Max, 40);
  EXPECT_EQ(the_network().Temp_Min, 10);
}

TEST_F(IndexDialog, CancelStoresNothing) {
  open_dialog();
  type("60", "30");
  // Setting accepts 60 and 30 first, so Cancel has to drop limits that were already checked.
  click(dialog->cmdIndex);
  click(dialog->cmdCancel);
  EXPECT_EQ(the_network().Temp_Max, 40);
  EXPECT_EQ(the_network().Temp_Min, 10);
}

// The airway at 80 degrees lies above the index: white when coloured by
// temperature, the material colour otherwise.
TEST_F(IndexDialog, TheCheckBoxSetsTheColouringAndTheSceneIsCompiledAgain) {
  COpenGL& view = one_airway_in_3d();
  // Must exceed the stored maximum of 40 for the airway to fall outside the bar's range.
  the_network().Airway_Temp(1, 1) = 80.0f;
  open_dialog();
  dialog->chkIndex->setChecked(true);
  click(dialog->cmdOK);
  EXPECT_EQ(view.GType(), "display");
  QColor pixel = centre_pixel(view);
  // Nearly equal red and blue mean a neutral colour; the margin of 4 allows for small rendering
  // differences.
  EXPECT_LE(std::abs(pixel.red() - pixel.blue()), 4) << pixel.name().toStdString();
  EXPECT_TRUE(zorvak60().item("mnuGraphComCamera")->isEnabled());

  // The box is left alone this time: the reopened dialog starts unticked even though colouring is
  // on, so OK turns it off again.
  open_dialog();
  click(dialog->cmdOK);
  EXPECT_EQ(view.GType(), "none");
  pixel = centre_pixel(view);
  // Red well above blue shows the material colour is back, which the neutral pixel of the first
  // half could not satisfy.
  EXPECT_GT(pixel.red(), pixel.blue() + 40) << pixel.name().toStdString();
}

}  // namespace
}  // namespace zorvak
