// The camera dialog and the auto rotation in the program's main window, on the
// four-node ring mine shown in 3D: the first opening and its defaults, the
// sliders against the view and the camera globals, Set Default Values, the
// rotation started and stopped from the dialog and from the menu, the graphic
// window closed while the view turns, and the frames the view paints.
#include "graphic/dlg_camera.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <set>
#include <string>

#include "graphic/auto_rolling.h"
#include "graphic/c_opengl.h"
#include "graphic/gl_objects.h"
#include "graphic/graph_dimension.h"
#include "graphic/graph_frame.h"
#include "graphic/mdi_graph.h"
#include "ring_mine.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak {
namespace {

using testing::process_events;

class CameraTest : public testing::ShellTest {
 protected:
  // Runs before each test, after the base fixture is built. The heights go in before open_3d()
  // switches to the 3D view, so the scene has airways of a known size.
  CameraTest() {
    testing::set_up_ring_mine();
    Network& net = the_network();
    for (std::int16_t n = 1; n <= 4; ++n) {
      for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k) net.Airway_Height(n, k) = 20.0f;
    }
    // With both flags at 0 the ranges and the camera count as never set, so the program works them
    // out itself. A test that wants its own values sets the flags to 1 after open_3d().
    net.Camera_Range_Set = 0;
    net.Camera_Set = 0;
  }

  // The graphic window of the main window, switched to its 3D surfaces.
  ZORVAK60& open_3d() {
    // The order matters: the main window is shown and sized first, then the graphic window opens,
    // and only then is the view switched to 3D. The tag check catches a switch that did not take
    // place, which would make the later checks meaningless.
    ZORVAK60& w = shown_main_window();
    w.resize(1000, 760);
    w.mnuWinSelCom_Click(2);
    process_events();
    mnuGraphDim_Click(1);
    EXPECT_EQ(w.Tag("mnuGraphComDim"), "3d");
    return w;
  }

  // Graphic > Camera: the dialog, loaded and shown on the screen (a click at a
  // button's middle lands only once its window is mapped at its laid-out size).
  static DlgCamera& open_dialog() {
    // Goes through the registry as the program does. A dialog that is already loaded comes back as
    // the same object, so a test that needs a fresh opening must close the old one first.
    auto* dialog = qobject_cast<DlgCamera*>(shell_registry().dialog("DlgCamera"));
    EXPECT_NE(dialog, nullptr);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    return *dialog;
  }

  // Texts 0 to 2 show the translations, 3 to 5 the angles and 6 the zoom. From 7 on the same array
  // holds the units.
  static QString label(const DlgCamera& d, std::size_t i) { return d.lblValue[i]->text(); }

  // Names of the enabled edit items and toolbar buttons.
  static std::set<std::string> enabled_edit_and_toolbar(const ZORVAK60& w) {
    // Returns a set so that a test can compare it whole: an item enabled by mistake fails just as
    // a missing one does.
    std::set<std::string> on;
    for (const char* item : {"mnuFileComPrint", "mnuEditComCopy", "mnuEditComCut", "mnuEditComPaste"}) {
      if (w.item(item)->isEnabled()) on.insert(item);
    }
    for (const char* key :
         {"print", "copy", "cut", "paste", "camera", "zoomin", "zoomout", "rect", "mark attach", "refresh"}) {
      if (w.button(key)->isEnabled()) on.insert(key);
    }
    return on;
  }
};

TEST_F(CameraTest, FirstOpeningTakesTheRangesAndTheCameraOfTheFrame) {
  open_3d();
  Network& net = the_network();
  // The ranges as never set, though the 3D start has taken them.
  net.Camera_Range_Set = 0;
  // Values the opening has to replace. A far length still at 1 or a diameter factor still at 5
  // would show that it skipped them.
  net.Far_Length = 1.0;
  net.Airway_Dia_Times = 5;
  DlgCamera& d = open_dialog();

  EXPECT_EQ(d.windowTitle(), "Camera Setting");
  EXPECT_EQ(net.Camera_Range_Set, 1);
  EXPECT_EQ(net.Camera_Set, 1);
  EXPECT_EQ(net.Trans_Elev_Range, 550);
  EXPECT_EQ(net.Airway_Dia_Times, 2);
  EXPECT_GT(net.Far_Length, 1.0);
  EXPECT_EQ((std::array{net.Rot_EW_Range, net.Rot_SN_Range, net.Rot_Ver_Range, net.Zoom_Range}),
            (std::array<std::int16_t, 4>{90, 90, 180, 20}));
  // The camera stands 1.25 elevation ranges back: -1.25 * 550 = -687.5. Its slider runs from -1.5
  // * 550 = -825 to 0.5 * 550 = 275.
  EXPECT_FLOAT_EQ(net.Camera_TZ, -687.5f);
  EXPECT_FLOAT_EQ(net.GL_View.TranslateZ, -687.5f);
  EXPECT_FLOAT_EQ(net.GL_View.RotateX, -5.0f);
  EXPECT_FLOAT_EQ(net.GL_View.Zoom, 0.3f);
  EXPECT_EQ(d.sldTranslateZ->minimum(), -825);
  EXPECT_EQ(d.sldTranslateZ->maximum(), 275);
  // The span is 2 * 550 = 1100, whose decimal logarithm of about 3.04 rounds to 3, giving a step
  // of 30.
  EXPECT_EQ(d.sldTranslateZ->pageStep(), 30);
  EXPECT_EQ(d.sldTranslateZ->value(), -688);  // -687.5 rounds to even
  EXPECT_EQ(label(d, 2), "-688");
  EXPECT_EQ(d.sldAngleX->value(), -5);
  EXPECT_EQ(d.sldZoom->value(), 3);
  EXPECT_EQ(d.sldZoom->maximum(), 20);
  // The label shows the slider's number, ten times the zoom, and not the zoom of 0.3 itself.
  EXPECT_EQ(label(d, 6), "3");
  EXPECT_EQ(d.lblValue[13]->text(), "m");  // unit labels run from row 7 up
  EXPECT_EQ(d.lblValue[7]->text(), "deg");
  // The view keeps what the sliders show rounded.
  EXPECT_FLOAT_EQ(net.GL_View.TranslateZ, -687.5f);
}

TEST_F(CameraTest, TheDialogIsAModelessToolWindowKeptOnTopThatHoldsBackThreeGraphicCommands) {
  ZORVAK60& w = open_3d();
  w.item("mnuGraphComCamera")->trigger();
  ASSERT_NE(DlgCamera::loaded(), nullptr);
  DlgCamera& d = *DlgCamera::loaded();
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.isModal());
  EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Qt's window types share bits, and a splash screen contains all those of a tool window. The
  // type is therefore masked out and compared whole instead of tested as a flag.
  EXPECT_EQ(d.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_EQ(&open_dialog(), &d);  // one instance
  for (const char* item : {"mnuGraphComDim", "mnuGraphComRoll", "mnuGraphComClear"}) {
    EXPECT_FALSE(w.item(item)->isEnabled()) << item;
  }
  // The reference d is dead once the dialog is unloaded, so everything after this asks
  // DlgCamera::loaded() again.
  QTest::mouseClick(d.cmdClose, Qt::LeftButton);
  process_events();
  EXPECT_EQ(DlgCamera::loaded(), nullptr);
  for (const char* item : {"mnuGraphComDim", "mnuGraphComRoll", "mnuGraphComClear"}) {
    EXPECT_TRUE(w.item(item)->isEnabled()) << item;
  }

  // The toolbar's "camera" opens it as the menu does.
  w.button("camera")->trigger();
  ASSERT_NE(DlgCamera::loaded(), nullptr);
  EXPECT_TRUE(DlgCamera::loaded()->isVisible());
}

TEST_F(CameraTest, StoredRangesStayAndTheVerticalSliderSpansOneAndAHalfRangesDown) {
  open_3d();
  Network& net = the_network();
  // Marks the ranges below as the user's own, so the opening must take them over and leave the far
  // length and the diameter factor alone too.
  net.Camera_Range_Set = 1;
  net.Trans_EW_Range = 400;
  net.Trans_NS_Range = 0;  // no logarithm: the smallest step
  net.Trans_Elev_Range = 200;
  net.Zoom_Range = 30;
  net.Far_Length = 1234.0;
  net.Airway_Dia_Times = 3;
  DlgCamera& d = open_dialog();
  // The elevation range of 200 gives -1.5 * 200 = -300 and 0.5 * 200 = 100.
  EXPECT_EQ(d.sldTranslateZ->minimum(), -300);
  EXPECT_EQ(d.sldTranslateZ->maximum(), 100);
  EXPECT_EQ(d.sldTranslateZ->pageStep(), 30);
  EXPECT_EQ(d.sldTranslateX->minimum(), -400);
  EXPECT_EQ(d.sldTranslateX->pageStep(), 30);
  EXPECT_EQ(d.sldTranslateY->pageStep(), 10);
  EXPECT_EQ(d.sldZoom->maximum(), 30);
  // The ranges are stored but the camera is not, so the opening still places it, now from the
  // stored range: -1.25 * 200 = -250.
  EXPECT_FLOAT_EQ(net.Camera_TZ, -250.0f);
  EXPECT_EQ(net.Trans_EW_Range, 400);
  EXPECT_DOUBLE_EQ(net.Far_Length, 1234.0);
  EXPECT_EQ(net.Airway_Dia_Times, 3);
}

// The sliders hold whole numbers, so they can only show a rounded copy. Opening the dialog must
// not write that copy back, or merely looking at the camera would change it. The one value
// corrected is a zoom below 0.1, the smallest the slider can show as 1.
TEST_F(CameraTest, OpeningShowsRoundedCopiesOfASetCameraAndRaisesOnlyATooSmallZoom) {
  open_3d();
  Network& net = the_network();
  struct Case {
    float zoom, opened;
    int slider;
  };
  // A zoom of 0.25 is 2.5 on the slider, which rounds to the even 2 while the stored zoom stays
  // 0.25. The last three lie below 0.1, among them zero and a negative zoom, and are raised to it.
  const Case cases[] = {{0.25f, 0.25f, 2}, {0.1f, 0.1f, 1}, {0.05f, 0.1f, 1}, {0.0f, 0.1f, 1}, {-2.0f, 0.1f, 1}};
  for (const Case& c : cases) {
    // Everything is set anew in each round, because the opening may write to the camera, as it
    // does with a small zoom.
    net.Camera_Range_Set = 1;
    net.Trans_EW_Range = net.Trans_NS_Range = net.Trans_Elev_Range = 1000;
    net.Zoom_Range = 20;
    net.Camera_Set = 1;
    net.Camera_TX = 12.5f;
    net.Camera_TZ = -437.6f;
    net.Camera_RX = 10.0f;
    net.Camera_RZ = 270.0f;
    net.Camera_Zoom = c.zoom;
    DlgCamera& d = open_dialog();
    EXPECT_FLOAT_EQ(net.Camera_Zoom, c.opened) << c.zoom;
    EXPECT_EQ(d.sldZoom->value(), c.slider) << c.zoom;
    EXPECT_EQ(d.sldTranslateX->value(), 12) << c.zoom;
    EXPECT_EQ(d.sldTranslateZ->value(), -438) << c.zoom;
    EXPECT_EQ(label(d, 2), "-438");
    EXPECT_FLOAT_EQ(net.Camera_TZ, -437.6f);
    EXPECT_FLOAT_EQ(net.GL_View.TranslateZ, -437.6f);
    EXPECT_FLOAT_EQ(net.Camera_TX, 12.5f);
    // 270 degrees is -90 on the slider, not its end at 180.
    EXPECT_EQ(d.sldAngleZ->value(), -90);
    EXPECT_EQ(label(d, 5), "-90");
    EXPECT_FLOAT_EQ(net.Camera_RZ, 270.0f);
    EXPECT_FLOAT_EQ(net.GL_View.RotateZ, 270.0f);
    // Without this the next round would get the dialog that is still loaded, and its opening would
    // not read the new values.
    d.cmdClose_Click();
    process_events();
  }
}

TEST_F(CameraTest, SlidersMoveTheViewAndTheCameraGlobalsByChangeAndByScroll) {
  open_3d();
  Network& net = the_network();
  DlgCamera& d = open_dialog();
  // The zoom is checked apart from the others because its slider is scaled: 7 stands for 0.7,
  // while the other six pass their value on unchanged.
  d.sldZoom->setValue(7);
  EXPECT_FLOAT_EQ(net.GL_View.Zoom, 0.7f);
  EXPECT_FLOAT_EQ(net.Camera_Zoom, 0.7f);
  EXPECT_EQ(label(d, 6), "7");

  // Pointers to members let one loop check that each slider writes its own field of the view and
  // its own global, and updates its own label.
  struct Case {
    QSlider* slider;
    float GlViewProperties::*view;
    float Network::*global;
    std::size_t label;
    int value;
  };
  const Case cases[] = {
      {d.sldTranslateX, &GlViewProperties::TranslateX, &Network::Camera_TX, 0, 120},
      {d.sldTranslateY, &GlViewProperties::TranslateY, &Network::Camera_TY, 1, -75},
      {d.sldTranslateZ, &GlViewProperties::TranslateZ, &Network::Camera_TZ, 2, -300},
      {d.sldAngleX, &GlViewProperties::RotateX, &Network::Camera_RX, 3, 45},
      {d.sldAngleY, &GlViewProperties::RotateY, &Network::Camera_RY, 4, -30},
      {d.sldAngleZ, &GlViewProperties::RotateZ, &Network::Camera_RZ, 5, 150},
  };
  for (const Case& c : cases) {
    const char* name = c.slider->objectName().toLatin1().constData();
    c.slider->setValue(c.value);
    EXPECT_FLOAT_EQ(net.GL_View.*c.view, static_cast<float>(c.value)) << name;
    EXPECT_FLOAT_EQ(net.*c.global, static_cast<float>(c.value)) << name;
    EXPECT_EQ(label(d, c.label), QString::number(c.value)) << name;

    // A drag without tracking: the Scroll follows the thumb before the value.
    c.slider->setTracking(false);
    // Qt reports a moved thumb only while the slider is held down. Without this the new position
    // would raise no Scroll.
    c.slider->setSliderDown(true);
    c.slider->setSliderPosition(c.value + 2);
    // With tracking off the value stays behind the thumb, so the new number in the view and the
    // global can only have come from the Scroll.
    EXPECT_EQ(c.slider->value(), c.value);
    EXPECT_FLOAT_EQ(net.GL_View.*c.view, static_cast<float>(c.value + 2)) << name;
    EXPECT_FLOAT_EQ(net.*c.global, static_cast<float>(c.value + 2)) << name;
    // Letting go makes the slider take the thumb's position as its value. Tracking is switched
    // back on only after that.
    c.slider->setSliderDown(false);
    c.slider->setTracking(true);
  }
}

// Starts from ranges and a camera that all differ from the defaults, so that each reset shows.
// Unlike an opening, the reset moves sliders whose Change is live, so rounded values end up in the
// view and the globals.
TEST_F(CameraTest, SetDefaultValuesResetsASetCameraAndKeepsTheDiameterFactor) {
  open_3d();
  Network& net = the_network();
  net.Camera_Range_Set = 1;
  net.Trans_EW_Range = net.Trans_NS_Range = net.Trans_Elev_Range = 100;
  net.Zoom_Range = 5;
  net.Camera_Set = 1;
  net.Camera_TX = 40.0f;
  net.Camera_RZ = 33.0f;
  net.Camera_Zoom = 0.5f;
  net.Airway_Dia_Times = 4;
  DlgCamera& d = open_dialog();
  // The stored zoom of 0.5 lies at the very end of its range of 5, which shows that the dialog
  // opened with the stored range and not the default of 20.
  EXPECT_EQ(d.sldZoom->value(), 5);

  QTest::mouseClick(d.cmdDefault, Qt::LeftButton);
  EXPECT_EQ(net.Trans_Elev_Range, 550);
  EXPECT_EQ(net.Zoom_Range, 20);
  // Only the opening with unset ranges puts this factor to 2. The button leaves the user's 4 as it
  // is.
  EXPECT_EQ(net.Airway_Dia_Times, 4);
  // -687.5 went to the slider as -688, whose Change stored it in the view and
  // the global alike.
  EXPECT_FLOAT_EQ(net.Camera_TZ, -688.0f);
  EXPECT_FLOAT_EQ(net.GL_View.TranslateZ, -688.0f);
  EXPECT_FLOAT_EQ(net.Camera_TX, 0.0f);
  EXPECT_FLOAT_EQ(net.Camera_RX, -5.0f);
  EXPECT_FLOAT_EQ(net.Camera_RZ, 0.0f);
  EXPECT_FLOAT_EQ(net.Camera_Zoom, 0.3f);
  EXPECT_FLOAT_EQ(net.GL_View.Zoom, 0.3f);
  EXPECT_FLOAT_EQ(net.GL_View.TranslateX, 0.0f);
  EXPECT_EQ(d.sldZoom->value(), 3);
  EXPECT_EQ(label(d, 6), "3");
  EXPECT_EQ(d.sldTranslateZ->minimum(), -825);
  EXPECT_EQ(
      (std::array{d.sldAngleX->minimum(), d.sldAngleX->maximum(), d.sldAngleZ->minimum(), d.sldAngleZ->maximum()}),
      (std::array{-90, 90, -180, 180}));
}

// Follows one rotation through the dialog: the start hides the controls that would interfere and
// disables the edit items and toolbar buttons, and the stop restores them and brings the turned
// angle back to the slider as a whole degree.
TEST_F(CameraTest, AutoRotateFromTheDialogAndStopPutTheWrappedWholeAngleBack) {
  ZORVAK60& w = open_3d();
  Network& net = the_network();
  DlgCamera& d = open_dialog();
  QTest::mouseClick(d.cmd_autoRotate, Qt::LeftButton);
  EXPECT_TRUE(d.sldAngleZ->isHidden());
  EXPECT_TRUE(d.cmdClose->isHidden());
  EXPECT_TRUE(d.cmd_autoRotate->isHidden());
  EXPECT_FALSE(d.cmd_stopRotate->isHidden());
  EXPECT_EQ(d.cmd_stopRotate->y(), 3680 / kTwipsPerPixel);
  EXPECT_TRUE(w.tmrRolling()->isActive());
  EXPECT_EQ(w.tmrRolling()->interval(), 25);
  EXPECT_TRUE(w.item("mnuGraphComRoll")->isChecked());
  // The rotation belongs to the dialog for now, so the menu item is checked but cannot be used to
  // stop it.
  EXPECT_FALSE(w.item("mnuGraphComRoll")->isEnabled());
  EXPECT_TRUE(enabled_edit_and_toolbar(w).empty());

  // The ticks turn the view only.
  w.tmrRolling()->stop();
  net.GL_View.RotateZ = 269.6f;
  tmrRolling_Timer();
  EXPECT_NEAR(net.GL_View.RotateZ, 270.1f, 1e-4f);
  EXPECT_FLOAT_EQ(net.Camera_RZ, 0.0f);
  // Running again, so that the click on the stop button has a live timer to stop.
  w.tmrRolling()->start();

  QTest::mouseClick(d.cmd_stopRotate, Qt::LeftButton);
  EXPECT_FALSE(w.tmrRolling()->isActive());
  EXPECT_FALSE(w.item("mnuGraphComRoll")->isChecked());
  EXPECT_TRUE(d.cmd_stopRotate->isHidden());
  EXPECT_FALSE(d.sldAngleZ->isHidden());
  EXPECT_FALSE(d.cmdClose->isHidden());
  EXPECT_FALSE(d.cmd_autoRotate->isHidden());
  // 270.1 becomes 270 and is wrapped by a full turn to -90. Unwrapped, the slider would clamp it
  // to its end at 180.
  EXPECT_EQ(d.sldAngleZ->value(), -90);
  EXPECT_EQ(label(d, 5), "-90");
  EXPECT_FLOAT_EQ(net.Camera_RZ, -90.0f);
  EXPECT_FLOAT_EQ(net.GL_View.RotateZ, -90.0f);
  // The stop enables exactly these three again, not the whole list. The others stay off in the 3D
  // view.
  EXPECT_EQ(enabled_edit_and_toolbar(w), (std::set<std::string>{"mnuEditComCopy", "camera", "mark attach"}));
}

// A stop at the angle the slider already shows still stores the whole degree.
TEST_F(CameraTest, StopAtTheSliderAngleStoresTheWholeDegreeToo) {
  open_3d();
  Network& net = the_network();
  DlgCamera& d = open_dialog();
  d.cmd_autoRotate_Click();
  // One tick takes this to 360.1, which wraps to 0.1 and then rounds to 0, the angle the slider
  // already has.
  net.GL_View.RotateZ = 359.6f;
  tmrRolling_Timer();
  EXPECT_NEAR(net.GL_View.RotateZ, 0.1f, 1e-4f);
  // Qt sends no value change when a slider is set to the value it holds. The stop therefore has to
  // store the whole degree itself, or the view would stay at 0.1.
  d.cmd_stopRotate_Click();
  EXPECT_EQ(d.sldAngleZ->value(), 0);
  EXPECT_FLOAT_EQ(net.GL_View.RotateZ, 0.0f);
  EXPECT_FLOAT_EQ(net.Camera_RZ, 0.0f);
}

TEST_F(CameraTest, AutoRollingFromTheMenuLeavesOnlyItselfAndStoresTheTurnedAngleWhenStopped) {
  ZORVAK60& w = open_3d();
  Network& net = the_network();
  // View and global start out equal, so a later difference between them can only come from the
  // ticks.
  net.Camera_RZ = 10.0f;
  net.GL_View.RotateZ = 10.0f;
  QAction* roll = w.item("mnuGraphComRoll");
  ASSERT_TRUE(roll->isEnabled());
  roll->trigger();
  EXPECT_TRUE(w.tmrRolling()->isActive());
  EXPECT_EQ(w.tmrRolling()->interval(), 25);
  EXPECT_TRUE(roll->isChecked());
  // Here the menu item is the only way to stop the rotation, so it stays enabled, in contrast to a
  // rotation started from the dialog.
  EXPECT_TRUE(roll->isEnabled());
  for (const char* item : {"mnuGraphComCamera", "mnuGraphComClear", "mnuGraphComDim", "mnuGraphComSave",
                           "mnuGraphComPara", "mnuGraphComColor"}) {
    EXPECT_FALSE(w.item(item)->isEnabled()) << item;
  }
  EXPECT_TRUE(enabled_edit_and_toolbar(w).empty());

  // The main window's timer runs the tick.
  ASSERT_TRUE(QTest::qWaitFor([&net] { return net.GL_View.RotateZ > 11.0f; }, 5000));
  // Holds the timer while the angle is read, then lets it run on so that the menu stops a rotation
  // in progress.
  w.tmrRolling()->stop();
  const float turned = net.GL_View.RotateZ;
  w.tmrRolling()->start();
  EXPECT_FLOAT_EQ(net.Camera_RZ, 10.0f);

  roll->trigger();
  EXPECT_FALSE(w.tmrRolling()->isActive());
  EXPECT_FALSE(roll->isChecked());
  EXPECT_TRUE(roll->isEnabled());
  // Ticks may still come in before the stop, so the angle is at least the one read above, not
  // necessarily equal to it.
  EXPECT_GE(net.GL_View.RotateZ, turned);
  // The menu stores the angle as turned, with its fraction. Only the stop from the dialog rounds
  // to a whole degree.
  EXPECT_FLOAT_EQ(net.Camera_RZ, net.GL_View.RotateZ);
  for (const char* item : {"mnuGraphComCamera", "mnuGraphComClear", "mnuGraphComDim", "mnuGraphComSave"}) {
    EXPECT_TRUE(w.item(item)->isEnabled()) << item;
  }
  EXPECT_FALSE(w.item("mnuGraphComIn")->isEnabled());
  EXPECT_EQ(enabled_edit_and_toolbar(w), (std::set<std::string>{"mnuEditComCopy", "camera", "mark attach"}));
}

// Closing the window has to end the rotation the way its starter would: with the exact angle when
// the menu began it, with the whole degree when the dialog did.
TEST_F(CameraTest, ClosingTheGraphicWindowStopsTheRotationAndKeepsTheTurnedAngle) {
  for (const bool from_dialog : {false, true}) {
    ZORVAK60& w = open_3d();
    Network& net = the_network();
    // The first round leaves the camera at 30.5 degrees, so the second must begin at zero again.
    net.GL_View.RotateZ = 0.0f;
    net.Camera_RZ = 0.0f;
    DlgCamera* d = nullptr;
    if (from_dialog) {
      d = &open_dialog();
      d->cmd_autoRotate_Click();
    } else {
      w.item("mnuGraphComRoll")->trigger();
    }
    // Direct calls make the number of ticks exact: 61 * 0.5 = 30.5, which a float holds without
    // error and which is a tie for the rounding below.
    for (int i = 0; i < 61; ++i) tmrRolling_Timer();
    EXPECT_FLOAT_EQ(net.GL_View.RotateZ, 30.5f);
    w.child_window(ChildKind::Graphic)->close();
    process_events();
    EXPECT_EQ(w.child_window(ChildKind::Graphic), nullptr);
    EXPECT_FALSE(w.tmrRolling()->isActive()) << from_dialog;
    EXPECT_FALSE(w.item("mnuGraphComRoll")->isChecked()) << from_dialog;
    if (from_dialog) {
      // The dialog stays open, back in its idle state at the whole degree.
      ASSERT_EQ(DlgCamera::loaded(), d);
      EXPECT_FALSE(d->sldAngleZ->isHidden());
      EXPECT_FALSE(d->cmdClose->isHidden());
      EXPECT_TRUE(d->cmd_stopRotate->isHidden());
      EXPECT_EQ(d->sldAngleZ->value(), 30);  // 30.5 rounds to even
      EXPECT_FLOAT_EQ(net.Camera_RZ, 30.0f);
      // With no view to paint, the sliders still move the camera.
      d->sldAngleX->setValue(20);
      EXPECT_FLOAT_EQ(net.Camera_RX, 20.0f);
      d->cmdClose_Click();
      process_events();
    } else {
      EXPECT_FLOAT_EQ(net.Camera_RZ, 30.5f);
    }
  }
}

// The dialog's own close button is hidden during the rotation, but the window can still be closed.
// The menu item, disabled while the dialog was in charge, must then become usable, or nothing
// would be left to stop the rotation.
TEST_F(CameraTest, ClosingTheDialogByItsCloseBoxLeavesTheRotationForTheMenuToStop) {
  ZORVAK60& w = open_3d();
  DlgCamera& d = open_dialog();
  d.cmd_autoRotate_Click();
  d.close();
  process_events();
  EXPECT_EQ(DlgCamera::loaded(), nullptr);
  EXPECT_TRUE(w.tmrRolling()->isActive());
  QAction* roll = w.item("mnuGraphComRoll");
  EXPECT_TRUE(roll->isChecked());
  EXPECT_TRUE(roll->isEnabled());
  roll->trigger();
  EXPECT_FALSE(w.tmrRolling()->isActive());
  EXPECT_FALSE(roll->isChecked());
}

// The 3D view as painted: ticks and slider moves repaint it, and each shows a
// different picture.
TEST_F(CameraTest, TicksAndSliderMovesRepaintTheView) {
  ZORVAK60& w = open_3d();
  w.child_window(ChildKind::Graphic)->resize(500, 500);
  COpenGL* view = &GL_View();
  // The frames grabbed below need a window on the screen and a context that is ready.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
  ASSERT_TRUE(view->OpenGLReady());
  DlgCamera& d = open_dialog();
  // The dialog stays on top of other windows, so it is moved aside from the view.
  d.move(w.mapToGlobal(QPoint(560, 80)));
  process_events();
  const QImage first = view->grabFramebuffer();

  // Created after the first grab, so it counts only frames painted from here on.
  QSignalSpy painted(view, &COpenGL::frameShown);
  // Ten ticks turn the view by 5 degrees. The timer is not started, so nothing else turns it.
  for (int i = 0; i < 10; ++i) tmrRolling_Timer();
  ASSERT_TRUE(QTest::qWaitFor([&painted] { return painted.count() > 0; }));
  const QImage turned = view->grabFramebuffer();
  EXPECT_NE(first, turned);

  // Forgets the frames already counted. Otherwise the next wait could end at once on an old one.
  painted.clear();
  d.sldZoom->setValue(6);
  ASSERT_TRUE(QTest::qWaitFor([&painted] { return painted.count() > 0; }));
  const QImage zoomed = view->grabFramebuffer();
  EXPECT_NE(turned, zoomed);

  painted.clear();
  // Plays a drag in full: press, move, release. The view has to repaint without a call from the
  // test.
  d.sldAngleX->setSliderDown(true);
  d.sldAngleX->setSliderPosition(-40);
  d.sldAngleX->setSliderDown(false);
  ASSERT_TRUE(QTest::qWaitFor([&painted] { return painted.count() > 0; }));
  EXPECT_NE(zoomed, view->grabFramebuffer());
}

}  // namespace
}  // namespace zorvak
