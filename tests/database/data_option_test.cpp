// Database > Option Setting: what the dialog shows for the settings, what OK,
// Default and Cancel store, the airway grid's selection mode changed at once,
// and thresholds outside the lists.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "database/dlg_data_option.h"
#include "model/init_data.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/support/modal.h"

namespace zorvak::testing {
namespace {

using Thresholds = std::array<float, 4>;

// Tests of the dialog run against an open database window, because OK also acts on that window's
// airway grid. A test prepares the network, passes with_dialog a lambda that clicks through the
// dialog, and reads the network afterwards.
class DataOption : public DatabaseTest {
 protected:
  DataOption() {
    // The network is filled first, since the window shows the network that is in place when it
    // opens.
    Init_Data(the_network());
    w = &open_window();
  }
  // Opens the dialog from the menu and runs `act` on it; `act` closes it.
  void with_dialog(const std::function<void(DlgData_Option&)>& act) {
    // Without this flag a dialog that never appeared would pass unnoticed, because the checks
    // inside `act` would not run.
    bool shown = false;
    // The handler is in place before the menu command, which brings up the modal dialog.
    when_modal_shown([&](QWidget* modal) {
      auto* dialog = qobject_cast<DlgData_Option*>(modal);
      if (dialog == nullptr) return;
      shown = true;
      act(*dialog);
    });
    zorvak60().run_menu_command("mnuDataOption", 5);
    process_events();
    EXPECT_TRUE(shown);
    EXPECT_EQ(DlgData_Option::loaded(), nullptr);  // released when closed
  }
  static void set_thresholds(const Thresholds& values) {
    for (std::size_t k = 0; k < values.size(); ++k) the_network().Res_Range(static_cast<Index>(k)) = values[k];
  }
  static Thresholds thresholds() {
    const Network& net = the_network();
    return {net.Res_Range(0), net.Res_Range(1), net.Res_Range(2), net.Res_Range(3)};
  }
  static std::array<std::string, 4> selected(const DlgData_Option& d) {
    std::array<std::string, 4> texts;
    for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = d.ResRange[k]->currentText().toStdString();
    return texts;
  }

  MDIData* w = nullptr;
};

TEST(ThresholdEntry, ATresholdSelectsItsEntryOrTheNearest) {
  struct Case {
    int list;
    float threshold;
    int entry;
  };
  // Exact entries give their own index: 40000 is entry 3 of list 0. Between entries the nearest is
  // expected, so 45000 also gives 3. Values past an end stay on the list: 100000 gives entry 0,
  // while 0 and -5 give entry 6. NaN compares false with everything and has no nearest entry; it
  // is expected at 6, so the index stays usable.
  const Case cases[] = {
      {0, 40000.0f, 3},  {0, 45000.0f, 3},
      {0, 55000.0f, 1},  {0, 70000.0f, 0},
      {0, 100000.0f, 0}, {0, 0.0f, 6},
      {1, 20000.0f, 3},  {2, 10000.0f, 2},
      {2, 8000.0f, 3},   {3, 200.0f, 3},
      {3, 20.0f, 6},     {3, 350.0f, 0},
      {3, -5.0f, 6},     {1, std::numeric_limits<float>::quiet_NaN(), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.list) + ": " + std::to_string(c.threshold));
    EXPECT_EQ(threshold_entry(c.list, c.threshold), c.entry);
  }
}

TEST_F(DataOption, OpensOnTheSettingsAndOkStoresTheListValues) {
  Network& net = the_network();
  // 45000 is no entry of the first list, so it opens as 40000; the other three are entries and
  // open unchanged.
  set_thresholds({45000.0f, 20000.0f, 10000.0f, 200.0f});
  net.Opt_Calc_Range = -1;
  // The 5 opens with button 2 checked and comes back as 2. The 7 below checks neither of its two
  // buttons and comes back as 1.
  net.Opt_Grid_Sel = 5;
  net.Opt_Move_Sel = 7;  // from a data file
  with_dialog([](DlgData_Option& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Data Range Option");
    EXPECT_EQ(selected(d), (std::array<std::string, 4>{"40000", "20000", "10000", "200"}));
    ASSERT_EQ(d.ResRange[2]->count(), 7);
    EXPECT_EQ(d.ResRange[2]->itemText(0).toStdString(), "14000");
    EXPECT_EQ(d.ResRange[3]->itemText(6).toStdString(), "50");
    EXPECT_TRUE(d.Op_CalRange[1]->isChecked());
    EXPECT_TRUE(d.Op_GridSel[2]->isChecked());
    EXPECT_FALSE(d.Move_sel[0]->isChecked());
    EXPECT_FALSE(d.Move_sel[1]->isChecked());
    d.Com_OK->click();
  });
  // OK stores what the lists show and not what the network held, so 45000 has become 40000
  // although the list was never touched.
  EXPECT_EQ(thresholds(), (Thresholds{40000.0f, 20000.0f, 10000.0f, 200.0f}));
  EXPECT_EQ(net.Opt_Move_Sel, 1);
  EXPECT_EQ(net.Opt_Grid_Sel, 2);
  EXPECT_EQ(net.Opt_Calc_Range, -1);
}

TEST_F(DataOption, DefaultSelectsTheThresholdsOfANewNetwork) {
  // Each value differs from its default, so a list that Default missed would show up in the
  // result.
  set_thresholds({70000.0f, 5000.0f, 2000.0f, 350.0f});
  with_dialog([](DlgData_Option& d) {
    d.Com_Default->click();
    d.Com_OK->click();
  });
  EXPECT_EQ(thresholds(), (Thresholds{40000.0f, 20000.0f, 10000.0f, 200.0f}));
}

TEST_F(DataOption, CancelKeepsEverySetting) {
  Network& net = the_network();
  set_thresholds({70000.0f, 5000.0f, 2000.0f, 350.0f});
  with_dialog([](DlgData_Option& d) {
    // Default is clicked first, so this also proves that it merely selects entries in the dialog
    // and leaves the storing to OK.
    d.Com_Default->click();
    d.Op_CalRange[1]->click();
    d.Op_GridSel[1]->click();
    d.Move_sel[1]->click();
    d.Com_Cancel->click();
  });
  EXPECT_EQ(thresholds(), (Thresholds{70000.0f, 5000.0f, 2000.0f, 350.0f}));
  // The zeros are those of the new network from the fixture; the test itself never sets these
  // options.
  EXPECT_EQ(net.Opt_Calc_Range, 0);
  EXPECT_EQ(net.Opt_Grid_Sel, 0);
  EXPECT_EQ(net.Opt_Move_Sel, 0);
  EXPECT_EQ(w->grdRoot->SelectionMode(), FlexGrid::SelectionFree);
}

TEST_F(DataOption, OkStoresTheChosenButtonsAndSelectsRowsAtOnce) {
  with_dialog([](DlgData_Option& d) {
    d.Op_CalRange[1]->click();
    d.Op_GridSel[1]->click();
    d.Move_sel[1]->click();
    d.ResRange[0]->setCurrentIndex(0);
    d.Com_OK->click();
  });
  const Network& net = the_network();
  // The groups code their buttons differently: button 1 of Op_CalRange is stored as -1, button 1
  // of Move_sel as 1.
  EXPECT_EQ(net.Opt_Calc_Range, -1);
  EXPECT_EQ(net.Opt_Move_Sel, 1);
  EXPECT_EQ(net.Res_Range(0), 70000.0f);
  // A click on a cell of the airway grid of the window still open selects its row.
  FlexGrid& grid = *w->grdRoot;
  EXPECT_EQ(grid.SelectionMode(), FlexGrid::SelectionByRow);
  // visualRect is in viewport coordinates, so the click goes to the viewport. The model counts
  // rows from 0 and the grid's data rows start at 1, so model row 1 is grid row 2.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 2)).center());
  EXPECT_EQ(grid.Row(), 2);
  // The selection reaches the last column although the click was on a cell further left, which
  // shows that the whole row was taken.
  EXPECT_EQ(grid.ColSel(), grid.Cols() - 1);
}

TEST_F(DataOption, AThresholdBeyondItsListOpensAtTheNearestEntryAndIsStoredSo) {
  // The first value lies above its list and the last below its list, so both ends are tried at
  // once.
  set_thresholds({100000.0f, 20000.0f, 10000.0f, 20.0f});
  with_dialog([](DlgData_Option& d) {
    EXPECT_EQ(selected(d), (std::array<std::string, 4>{"70000", "20000", "10000", "50"}));
    d.Com_OK->click();
  });
  EXPECT_EQ(thresholds(), (Thresholds{70000.0f, 20000.0f, 10000.0f, 50.0f}));
}

}  // namespace
}  // namespace zorvak::testing
