// CAD > Edit Frame: the margins the dialog takes and refuses, where they move
// the CAD positions, and the redraw after OK.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

#include "cad/cad_lists.h"
#include "cad/dlg_frame.h"
#include "model/ver6/ver6_file.h"
#include "shell/app_state.h"
#include "shell/menu_table.h"
#include "shell/zorvak60.h"
#include "tests/cad/ring_plan.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/focus.h"
#include "tests/support/modal.h"

namespace zorvak::testing {
namespace {

MessageBoxRequest numeric_box() {
  return {"Please input numeric data.",
          "ZORVAK for Windows",
          MsgButtons::OkOnly,
          MsgIcon::Exclamation,
          MsgDefault::First,
          false,
          ""};
}

MessageBoxRequest lowest_box() {
  return {
      "More than -50%", "ZORVAK for Windows", MsgButtons::OkOnly, MsgIcon::Exclamation, MsgDefault::First, false, ""};
}

class FrameDialog : public ShellTest {
 protected:
  FrameDialog() {
    set_up_ring_plan();
    shown_main_window();
    shell_registry().set_command("Show_CAD", [this] { ++redraws; });
  }
  ~FrameDialog() override { Empty_CAD_Lists(); }

  // Opens the dialog from the CAD menu, types the four margins and runs
  // `act` on it; `act` closes it or leaves it open for the test to close.
  void with_dialog(const std::array<const char*, 4>& margins, const std::function<void(DlgFrame&)>& act) {
    bool shown = false;
    when_modal_shown([&](QWidget* modal) {
      auto* dialog = qobject_cast<DlgFrame*>(modal);
      if (dialog == nullptr) return;
      shown = true;
      for (std::size_t i = 0; i < margins.size(); ++i) {
        EXPECT_EQ(dialog->txtValue[i]->text(), "0");  // every opening starts from 0
        dialog->txtValue[i]->setText(margins[i]);
      }
      act(*dialog);
      if (DlgFrame::loaded() != nullptr) dialog->cmdCancel->click();
    });
    zorvak60().run_menu_command("mnuCADComFrm", kNoIndex);
    process_events();
    EXPECT_TRUE(shown);
    EXPECT_EQ(DlgFrame::loaded(), nullptr);  // released when closed
  }
  void ok(const std::array<const char*, 4>& margins) {
    with_dialog(margins, [](DlgFrame& d) { d.cmdOK->click(); });
  }
  // Opens the dialog with the margins, presses OK and expects it refused
  // with `box`, the focus on box `focused` with its text selected.
  void expect_refused(const std::array<const char*, 4>& margins, const MessageBoxRequest& box, std::size_t focused) {
    services.boxes.expect(box);
    with_dialog(margins, [&](DlgFrame& d) {
      d.cmdOK->click();
      EXPECT_EQ(DlgFrame::loaded(), &d);  // still open
      EXPECT_TRUE(has_window_focus(d.txtValue[focused]));
      EXPECT_EQ(d.txtValue[focused]->selectedText(), d.txtValue[focused]->text());
    });
    EXPECT_TRUE(services.boxes.all_expected_shown());
    for (Index n = 1; n <= 4; ++n) {
      EXPECT_EQ(the_network().CAD_X(n), ring_x[n]) << margins[focused];
      EXPECT_EQ(the_network().CAD_Y(n), ring_y[n]) << margins[focused];
    }
    EXPECT_EQ(redraws, 0);
  }

  static constexpr float ring_x[5] = {0.0f, 0.1f, 0.9f, 0.9f, 0.1f};
  static constexpr float ring_y[5] = {0.0f, 0.3f, 0.3f, 0.7f, 0.7f};
  int redraws = 0;
};

TEST_F(FrameDialog, UpAndRightMarginsMoveThePositionsAndRedraw) {
  ok({"10", "0", "0", "25"});
  const Network& net = the_network();
  EXPECT_NEAR(net.CAD_X(1), 0.08f, 1e-5);
  EXPECT_NEAR(net.CAD_Y(1), 0.36364f, 1e-5);
  EXPECT_NEAR(net.CAD_X(3), 0.72f, 1e-5);
  EXPECT_NEAR(net.CAD_Y(3), 0.72727f, 1e-5);
  EXPECT_EQ(redraws, 1);
  EXPECT_GT(CAD_Lists.lines.UBound(), 0);  // the lists were rebuilt
  EXPECT_EQ(zorvak60().Tag("mnuCADCom"), "exit");
}

TEST_F(FrameDialog, MarginsOfZeroLeaveEveryPositionAndCancelChangesNothing) {
  ok({"0", "0", "0", "0"});
  with_dialog({"20", "20", "20", "20"}, [](DlgFrame& d) { d.cmdCancel->click(); });
  for (Index n = 1; n <= 4; ++n) {
    EXPECT_EQ(the_network().CAD_X(n), ring_x[n]);
    EXPECT_EQ(the_network().CAD_Y(n), ring_y[n]);
  }
  EXPECT_EQ(redraws, 1);
}

TEST_F(FrameDialog, MinusFiftySpreadsTheDrawingTowardsItsSide) {
  ok({"0", "-50", "-50", "0"});
  // Down -50 doubles y; Left -50 stretches x away from the x = 1 side.
  EXPECT_NEAR(the_network().CAD_Y(1), 0.6f, 1e-5);
  EXPECT_NEAR(the_network().CAD_X(1), -0.8f, 1e-5);
  EXPECT_NEAR(the_network().CAD_X(2), 0.8f, 1e-5);
}

TEST_F(FrameDialog, AMarginBelowMinusFiftyIsRefused) { expect_refused({"0", "0", "-51", "-60"}, lowest_box(), 2); }

TEST_F(FrameDialog, AMarginThatIsNoSixteenBitNumberIsRefusedAsNotNumeric) {
  struct Case {
    std::array<const char*, 4> margins;
    std::size_t focused;
  };
  const Case cases[] = {
      {{"abc", "0", "0", "0"}, 0},    {{"0", "", "0", "0"}, 1},      {{"0", "0", "40000", "0"}, 2},
      {{"0", "0", "0", "-32769"}, 3}, {{"-51", "0", "12x", "0"}, 2},  // every text is read before any range is checked
  };
  for (const Case& c : cases) expect_refused(c.margins, numeric_box(), c.focused);
}

// Margins of -50 on every side, OK, again and again: each time every
// position x becomes 4x - 2, and node 1 (0.1, 0.3) reaches x = -2320.4 at the
// sixth, beyond the -999.9999 a data file keeps. That frame is refused, naming
// the node and what the file keeps, and every save still works.
TEST_F(FrameDialog, AFrameThatWouldCarryANodeBeyondTheFileIsRefused) {
  const Network& net = the_network();
  for (int i = 1; i <= 5; ++i) ok({"-50", "-50", "-50", "-50"});
  EXPECT_NEAR(net.CAD_X(1), -579.6f, 1e-2);
  EXPECT_EQ(redraws, 5);
  const std::unique_ptr<Network> before = net.clone();

  services.boxes.expect(
      {"This frame moves Node 1 beyond the CAD positions of the data file.\r\r"
       " The data file keeps CAD positions from -999.9999  to  9999.999 .\r"
       "Change the margins !",
       "ZORVAK for Windows", MsgButtons::OkOnly, MsgIcon::Exclamation, MsgDefault::First, true, ""});
  with_dialog({"-50", "-50", "-50", "-50"}, [](DlgFrame& d) {
    d.cmdOK->click();
    EXPECT_EQ(DlgFrame::loaded(), &d);
    EXPECT_TRUE(has_window_focus(d.txtValue[0]));
    EXPECT_EQ(d.txtValue[0]->selectedText(), "-50");
  });
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_TRUE(*before == net) << "nothing moved";
  EXPECT_EQ(redraws, 5);
  EXPECT_NO_THROW(ver6_data_text(net)) << "a save writes every position";

  // A margin that spreads the drawing less is taken: y becomes 2y - 1.
  ok({"-50", "0", "0", "0"});
  EXPECT_NEAR(net.CAD_Y(1), -750.6f, 1e-2);
}

// A position already beyond what the file keeps (read from a file written
// elsewhere) may come back by steps, but no frame carries it farther out.
TEST_F(FrameDialog, APositionAlreadyBeyondComesBackAndGoesNoFarther) {
  Network& net = the_network();
  net.CAD_X(3) = -5000.0f;
  services.boxes.expect_text_containing("This frame moves Node 3 beyond");
  with_dialog({"0", "0", "-50", "0"}, [](DlgFrame& d) {
    d.cmdOK->click();
    EXPECT_EQ(DlgFrame::loaded(), &d);
    EXPECT_TRUE(has_window_focus(d.txtValue[2]));
  });
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net.CAD_X(3), -5000.0f);

  ok({"0", "0", "100", "100"});  // x becomes (x + 1) / 4
  EXPECT_NEAR(net.CAD_X(3), -1249.75f, 1e-2);
  ok({"0", "0", "100", "100"});
  EXPECT_NEAR(net.CAD_X(3), -312.1875f, 1e-2);
  EXPECT_NO_THROW(ver6_data_text(net));
}

TEST_F(FrameDialog, AMarginIsRoundedToTheNearestEvenWholeNumber) {
  ok({"-50.5", "0", "0", "0"});  // -50, accepted
  EXPECT_NEAR(the_network().CAD_Y(1), -0.4f, 1e-5);
}

}  // namespace
}  // namespace zorvak::testing
