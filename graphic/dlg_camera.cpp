/*
 * Builds the seven slider rows of the camera dialog and keeps the network's Camera_ globals,
 * GL_View and the sliders in step. On loading and on defaults the camera flows from the globals to
 * the view, and from the view to sliders and labels. A slider's move flows the other way, from the
 * thumb into view and globals at once, followed by a paint. Sliders_Ready holds the Change
 * handlers off during loading, and the hidden or shown state of cmd_stopRotate records whether the
 * dialog started a rotation.
 */
#include "graphic/dlg_camera.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include "graphic/auto_rolling.h"
#include "graphic/camera_start.h"
#include "graphic/camera_values.h"
#include "graphic/gl_objects.h"
#include "graphic/graph_frame.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"
#include "platform/core/twips.h"
#include "platform/qt/twips_rect.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/menu_state.h"
#include "shell/skip_failing_step.h"
#include "shell/unsaved_changes.h"
#include "shell/zorvak60.h"

namespace zorvak {
namespace {

// A QPointer becomes null by itself when the dialog is destroyed, so instance() then builds a new
// one instead of handing out a dangling pointer.
QPointer<DlgCamera> g_dialog;

// Rows 1 to 7 from the top: title, unit and the slider's fixed bounds.
struct Row {
  const char* name;
  const char* title;
  const char* unit;
};
// The order is the row index used by sliders_, lblTitle, lblValue 0 to 6, the handler table and
// the cases of Slider_Value; a row moved here has to move there too.
constexpr std::array<Row, 7> kRows{{
    {"sldTranslateX", "&1 Translate E-W", "m"},
    {"sldTranslateY", "&2 Translate N-S", "m"},
    {"sldTranslateZ", "&3 Translate Ver.", "m"},
    {"sldAngleX", "&4 Rotate E-W", "deg"},
    {"sldAngleY", "&5 Rotate N-S", "deg"},
    {"sldAngleZ", "&6 Rotate Ver.", "deg"},
    {"sldZoom", "&Zoom Angle (x0.1)", "deg"},
}};

// In twips: row r has its top at 150 + 450 r, so the seventh row starts at 2850, above the buttons
// at 3380 and 3700.
constexpr int kRowTop = 150;
constexpr int kRowStep = 450;

void place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(twips_rect(left, top, width, height));
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
  // one of them.
  b->setAutoDefault(false);
  place(b, left, top, width, 375);
  return b;
}

// Form_Load passes false and Form_Unload true; with no main window loaded there is nothing to
// switch.
void set_menu_items_enabled(bool enabled) {
  ZORVAK60* main = zorvak60_if_loaded();
  if (main == nullptr) return;
  for (const char* name : {"mnuGraphComDim", "mnuGraphComRoll", "mnuGraphComClear"})
    main->item(name)->setEnabled(enabled);
}

// The dialog's camera for the present elevation range: drawn back 1.25
// ranges, tilted 5 degrees about the E-W axis, at zoom 0.3.
void default_camera(Network& net) {
  // An elevation range of 200 gives -250, which lies inside the bounds of -300 to 100 that
  // Set_Slider_Bounds gives the slider for that range.
  net.Camera_TZ = to_single(-1.25 * net.Trans_Elev_Range);
  net.Camera_TX = 0.0f;
  net.Camera_TY = 0.0f;
  net.Camera_RX = -5.0f;
  net.Camera_RY = 0.0f;
  net.Camera_RZ = 0.0f;
  net.Camera_Zoom = 0.3f;
}

}  // namespace

DlgCamera& DlgCamera::instance() {
  if (g_dialog.isNull()) {
    // The pointer is set before Form_Load runs, so loaded() already finds the dialog while it
    // loads.
    g_dialog = new DlgCamera;
    g_dialog->Form_Load();
  }
  return *g_dialog;
}

DlgCamera* DlgCamera::loaded() { return g_dialog.data(); }

DlgCamera::DlgCamera() : FormDialog(zorvak60_if_loaded()) {
  setObjectName(dialog_name::DlgCamera);
  // Modeless, small and kept above the other windows while the picture is
  // worked on.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(false);
  setFixedSize(pixels_from_twips(5900), pixels_from_twips(4250));

  for (std::size_t r = 0; r < kRows.size(); ++r) {
    const int top = kRowTop + static_cast<int>(r) * kRowStep;
    auto* title = new QLabel(QString::fromLatin1(kRows[r].title), this);
    title->setObjectName(QString("lblTitle_%1").arg(r));
    place(title, 120, top, 1700, 300);
    lblTitle[r] = title;

    auto* value = new QLabel(this);
    value->setObjectName(QString("lblValue_%1").arg(r));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setStyleSheet("color: rgb(255, 0, 0);");
    place(value, 1850, top, 600, 300);
    lblValue[r] = value;

    auto* unit = new QLabel(QString::fromLatin1(kRows[r].unit), this);
    // Counts down from the end: row 0 takes 13 and row 6 takes 7, so units and values share the
    // array without meeting.
    const std::size_t unit_index = 13 - r;
    unit->setObjectName(QString("lblValue_%1").arg(unit_index));
    place(unit, 2520, top, 400, 300);
    lblValue[unit_index] = unit;

    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(kRows[r].name);
    slider->setTickPosition(QSlider::TicksBelow);
    place(slider, 2950, top - 30, 2800, 390);
    // The buddy makes the mnemonic in the title, such as Alt+1, move the focus to this row's
    // slider.
    title->setBuddy(slider);
    sliders_[r] = slider;
  }
  // The named pointers and sliders_ refer to the same seven widgets: the names serve setup and
  // single rows, the array the handlers that work by row index.
  sldTranslateX = sliders_[0];
  sldTranslateY = sliders_[1];
  sldTranslateZ = sliders_[2];
  sldAngleX = sliders_[3];
  sldAngleY = sliders_[4];
  sldAngleZ = sliders_[5];
  sldZoom = sliders_[6];
  for (QSlider* s : {sldTranslateX, sldTranslateY, sldTranslateZ}) s->setSingleStep(5);
  for (QSlider* s : {sldAngleX, sldAngleY, sldAngleZ}) {
    s->setPageStep(10);
    s->setSingleStep(1);
  }
  // The angle bounds are fixed here, at the values Default_Angle_And_Zoom_Ranges puts into the
  // network. Set_Slider_Bounds later sets only the translation and zoom sliders.
  sldAngleX->setRange(-90, 90);
  sldAngleY->setRange(-90, 90);
  sldAngleZ->setRange(-180, 180);
  sldZoom->setPageStep(3);
  sldZoom->setSingleStep(1);

  cmdDefault = button(this, "cmdDefault", "Set Default Values", 800, 3700, 1800);
  cmd_autoRotate = button(this, "cmd_autoRotate", "Auto Rotate", 3100, 3700, 1200);
  cmdClose = button(this, "cmdClose", "Exit", 4500, 3700, 1100);
  cmd_stopRotate = button(this, "cmd_stopRotate", "Stop Rotate", 3100, 3380, 2500);
  // Hidden also means that this dialog has started no rotation; Rotation_Stopped tests for it.
  cmd_stopRotate->hide();

  using Handler = void (DlgCamera::*)();
  const std::array<std::pair<Handler, Handler>, 7> handlers{{
      {&DlgCamera::sldTranslateX_Change, &DlgCamera::sldTranslateX_Scroll},
      {&DlgCamera::sldTranslateY_Change, &DlgCamera::sldTranslateY_Scroll},
      {&DlgCamera::sldTranslateZ_Change, &DlgCamera::sldTranslateZ_Scroll},
      {&DlgCamera::sldAngleX_Change, &DlgCamera::sldAngleX_Scroll},
      {&DlgCamera::sldAngleY_Change, &DlgCamera::sldAngleY_Scroll},
      {&DlgCamera::sldAngleZ_Change, &DlgCamera::sldAngleZ_Scroll},
      {&DlgCamera::sldZoom_Change, &DlgCamera::sldZoom_Scroll},
  }};
  for (std::size_t r = 0; r < sliders_.size(); ++r) {
    // With Qt's default tracking a drag raises sliderMoved first and valueChanged after it, so one
    // step of the thumb reaches Slider_Value twice with the same number.
    connect(sliders_[r], &QSlider::valueChanged, this, handlers[r].first);
    connect(sliders_[r], &QSlider::sliderMoved, this, handlers[r].second);
  }
  connect(cmdDefault, &QPushButton::clicked, this, &DlgCamera::cmdDefault_Click);
  connect(cmd_autoRotate, &QPushButton::clicked, this, &DlgCamera::cmd_autoRotate_Click);
  connect(cmd_stopRotate, &QPushButton::clicked, this, &DlgCamera::cmd_stopRotate_Click);
  connect(cmdClose, &QPushButton::clicked, this, &DlgCamera::cmdClose_Click);
}

// ---- Loading ----------------------------------------------------------------------------------

void DlgCamera::Form_Load() {
  HourglassPointer busy;
  setWindowTitle("Camera Setting");
  // Setting bounds and values raises valueChanged. Were the handlers live, they would write the
  // sliders' whole numbers back over the stored camera: a zoom of 0.35 shows as 4 and would come
  // back as 0.4.
  Sliders_Ready = 0;
  skip_failing_step([] { set_menu_items_enabled(false); });

  Network& net = the_network();
  // Has to run before the bounds are set, as those are read from the Trans_ ranges; it changes
  // nothing once the ranges are set.
  skip_failing_step([&net] { Take_Camera_Range_Defaults(net); });
  skip_failing_step([this, &net] {
    Set_Slider_Bounds(Camera_Step(net.Trans_EW_Range), Camera_Step(net.Trans_NS_Range),
                      Camera_Step(net.Trans_Elev_Range));
  });
  skip_failing_step([&net] {
    if (net.Camera_Set != 0) return;
    default_camera(net);
    take_derived_view(net, DerivedView::Camera);
    // Set last, so an exception in the steps above leaves it 0 and the defaults are taken again
    // next time. Once it is 1, neither this dialog's loading nor Start_3D_Camera replaces the
    // camera.
    net.Camera_Set = 1;
  });
  // The zoom slider starts at 1, which stands for 0.1, so a smaller zoom would have no position on
  // it.
  if (net.Camera_Zoom < 0.1f) net.Camera_Zoom = 0.1f;
  // The view is filled first because the sliders and labels are read from GL_View, not from the
  // globals.
  Camera_To_View();
  View_To_Sliders();
  // The labels need their own pass: while Sliders_Ready is 0 the moving sliders do not write them.
  View_To_Labels();
  Sliders_Ready = 1;
}

// setRange pulls a slider's value inside the new bounds and raises its Change if the value moves.
// After loading, that stores the pulled value in view and globals, so cmdDefault_Click sets the
// default camera only after this call.
void DlgCamera::Set_Slider_Bounds(std::int16_t ew_step, std::int16_t ns_step, std::int16_t elev_step) {
  const Network& net = the_network();
  skip_failing_step([&] {
    sldTranslateY->setRange(-net.Trans_NS_Range, net.Trans_NS_Range);
    sldTranslateY->setPageStep(ns_step);
  });
  skip_failing_step([&] {
    sldTranslateX->setRange(-net.Trans_EW_Range, net.Trans_EW_Range);
    sldTranslateX->setPageStep(ew_step);
  });
  skip_failing_step([&] {
    // The bounds are lopsided, reaching three times as far back as forward: a range of 200 gives
    // -300 to 100.
    sldTranslateZ->setRange(round_to_int32(-1.5 * net.Trans_Elev_Range), round_to_int32(0.5 * net.Trans_Elev_Range));
    sldTranslateZ->setPageStep(elev_step);
  });
  // The slider counts tenths, so the default Zoom_Range of 20 allows zooms from 0.1 to 2.0.
  skip_failing_step([&] { sldZoom->setRange(1, net.Zoom_Range); });
}

// Only sets the fields of GL_View; painting is left to the caller.
void DlgCamera::Camera_To_View() {
  const Network& net = the_network();
  GlViewProperties& view = the_network().GL_View;
  view.TranslateX = net.Camera_TX;
  view.TranslateY = net.Camera_TY;
  view.TranslateZ = net.Camera_TZ;
  view.RotateX = net.Camera_RX;
  view.RotateY = net.Camera_RY;
  view.RotateZ = net.Camera_RZ;
  view.Zoom = net.Camera_Zoom;
}

// The sliders take whole numbers, so fractions are rounded on the way. Once Sliders_Ready is 1,
// each slider that moves here also stores its rounded value through its Change.
void DlgCamera::View_To_Sliders() {
  const GlViewProperties& view = the_network().GL_View;
  skip_failing_step([&] { sldTranslateX->setValue(round_to_int32(view.TranslateX)); });
  skip_failing_step([&] { sldTranslateY->setValue(round_to_int32(view.TranslateY)); });
  skip_failing_step([&] { sldTranslateZ->setValue(round_to_int32(view.TranslateZ)); });
  skip_failing_step([&] { sldAngleX->setValue(round_to_int16(view.RotateX)); });
  skip_failing_step([&] { sldAngleY->setValue(round_to_int16(view.RotateY)); });
  skip_failing_step([&] { sldAngleZ->setValue(Slider_Angle(view.RotateZ)); });
  skip_failing_step([&] { sldZoom->setValue(Zoom_Slider_Value(view.Zoom)); });
}

// Rounds as View_To_Sliders does but reads the view itself, so a value beyond a slider's bounds is
// shown unclamped.
void DlgCamera::View_To_Labels() {
  const GlViewProperties& view = the_network().GL_View;
  const auto show = [this](std::size_t i, std::int32_t v) { lblValue[i]->setText(QString::number(v)); };
  skip_failing_step([&] { show(0, round_to_int32(view.TranslateX)); });
  skip_failing_step([&] { show(1, round_to_int32(view.TranslateY)); });
  skip_failing_step([&] { show(2, round_to_int32(view.TranslateZ)); });
  skip_failing_step([&] { show(3, round_to_int16(view.RotateX)); });
  skip_failing_step([&] { show(4, round_to_int16(view.RotateY)); });
  // The vertical angle as its slider shows it.
  skip_failing_step([&] { show(5, Slider_Angle(view.RotateZ)); });
  skip_failing_step([&] { show(6, Zoom_Slider_Value(view.Zoom)); });
}

// ---- Sliders ----------------------------------------------------------------------------------

void DlgCamera::Slider_Value(std::int16_t i) {
  // i is the row, 0 to 6. Change and Scroll both end here, so label, view and global get the same
  // number whichever signal came.
  skip_failing_step([this, i] {
    // The thumb's position: while it is dragged the value follows only after
    // the Scroll.
    const std::int32_t v = sliders_[static_cast<std::size_t>(i)]->sliderPosition();
    QLabel* label = lblValue[static_cast<std::size_t>(i)];
    label->setText(QString::number(v));
    // Draws the number at once instead of waiting for the event loop, so it appears before the
    // picture is painted.
    label->repaint();
    Network& net = the_network();
    GlViewProperties& view = net.GL_View;
    const auto f = static_cast<float>(v);
    switch (i) {
      case 0:
        view.TranslateX = net.Camera_TX = f;
        break;
      case 1:
        view.TranslateY = net.Camera_TY = f;
        break;
      case 2:
        view.TranslateZ = net.Camera_TZ = f;
        break;
      case 3:
        view.RotateX = net.Camera_RX = f;
        break;
      case 4:
        view.RotateY = net.Camera_RY = f;
        break;
      case 5:
        view.RotateZ = net.Camera_RZ = f;
        break;
      default:
        // Row 6, the zoom, counts tenths: 5 gives 0.5. The product is narrowed to single once and
        // the global copied from it, so both hold the same value.
        view.Zoom = static_cast<float>(v * 0.1);
        net.Camera_Zoom = view.Zoom;
        break;
    }
    Paint_GL_View();
  });
}

void DlgCamera::sldTranslateX_Change() {
  if (Sliders_Ready != 0) Slider_Value(0);
}
// Needs no Sliders_Ready test, because sliderMoved is raised only while the thumb is held down.
void DlgCamera::sldTranslateX_Scroll() { Slider_Value(0); }
void DlgCamera::sldTranslateY_Change() {
  if (Sliders_Ready != 0) Slider_Value(1);
}
void DlgCamera::sldTranslateY_Scroll() { Slider_Value(1); }
void DlgCamera::sldTranslateZ_Change() {
  if (Sliders_Ready != 0) Slider_Value(2);
}
void DlgCamera::sldTranslateZ_Scroll() { Slider_Value(2); }
void DlgCamera::sldAngleX_Change() {
  if (Sliders_Ready != 0) Slider_Value(3);
}
void DlgCamera::sldAngleX_Scroll() { Slider_Value(3); }
void DlgCamera::sldAngleY_Change() {
  if (Sliders_Ready != 0) Slider_Value(4);
}
void DlgCamera::sldAngleY_Scroll() { Slider_Value(4); }
void DlgCamera::sldAngleZ_Change() {
  if (Sliders_Ready != 0) Slider_Value(5);
}
void DlgCamera::sldAngleZ_Scroll() { Slider_Value(5); }
void DlgCamera::sldZoom_Change() {
  if (Sliders_Ready != 0) Slider_Value(6);
}
void DlgCamera::sldZoom_Scroll() { Slider_Value(6); }

// ---- Buttons ----------------------------------------------------------------------------------

void DlgCamera::cmdDefault_Click() {
  HourglassPointer busy;
  Network& net = the_network();
  // Worked out beforehand, so Set_Slider_Bounds has page steps from the present ranges even if the
  // step below throws.
  std::int16_t ew_step = Camera_Step(net.Trans_EW_Range);
  std::int16_t ns_step = Camera_Step(net.Trans_NS_Range);
  std::int16_t elev_step = Camera_Step(net.Trans_Elev_Range);
  // Unlike Take_Camera_Range_Defaults this does not look at Camera_Range_Set, so ranges edited
  // earlier are replaced as well.
  skip_failing_step([&] {
    // The diameter factor of the 3D solids is the graphic parameters' to set.
    std::int16_t scratch = 0;
    Set_Camera_Default(net.Trans_EW_Range, ew_step, net.Trans_NS_Range, ns_step, net.Trans_Elev_Range, elev_step,
                       net.Far_Length, scratch);
  });
  // Comes before Set_Slider_Bounds, which reads Zoom_Range.
  Default_Angle_And_Zoom_Ranges(net);
  Set_Slider_Bounds(ew_step, ns_step, elev_step);
  skip_failing_step([&net] { default_camera(net); });
  Camera_To_View();
  // The handlers are live here, so a slider that moves stores its whole number and paints: an
  // elevation range of 101 gives -126.25, which becomes -126 in view and globals.
  View_To_Sliders();
  View_To_Labels();
  lblValue[6]->setText(QString::number(sldZoom->value()));
  Sliders_Ready = 1;
  Paint_GL_View();
}

void DlgCamera::cmd_autoRotate_Click() {
  sldAngleZ->hide();
  // Takes the place of the two buttons hidden below: Auto Rotate and Exit together span 3100 to
  // 5600, as 3100 plus 2500 does.
  place(cmd_stopRotate, 3100, 3680, 2500, 375);
  cmd_stopRotate->show();
  cmd_autoRotate->hide();
  cmdClose->hide();
  skip_failing_step([] { Set_Edit_Menus(false, false, false, false, false); });
  skip_failing_step([] { Set_Toolbar_Buttons(false, false, false, false, false, false, false, false); });
  // Started last, when the stop button is already shown; Rotation_Stopped would ignore a stop that
  // came while it was hidden.
  Start_Auto_Rolling();
}

void DlgCamera::cmd_stopRotate_Click() {
  skip_failing_step([] { Set_Edit_Menus(false, true, false, false, false); });
  skip_failing_step([] { Set_Toolbar_Buttons(false, false, false, false, true, false, false, false); });
  // The stop brings the dialog back to its idle state (Rotation_Stopped).
  Stop_Auto_Rolling();
}

void DlgCamera::Rotation_Stopped() {
  // isHidden tells whether the button itself was hidden, whereas isVisible would also be false
  // whenever the dialog is not on the screen.
  if (cmd_stopRotate->isHidden()) return;
  cmd_stopRotate->hide();
  // The whole-degree angle the view stopped at, wrapped into the slider's
  // bounds, becomes the view's and Camera_RZ through the slider's Change; it
  // is stored even when the slider already showed it.
  const std::int16_t angle = Slider_Angle(the_network().GL_View.RotateZ);
  // Example: a view stopped at 359.6 gives 0. With the slider already at 0, setValue raises no
  // signal, and without the direct call below the view would keep 359.6.
  const bool unchanged = sldAngleZ->value() == angle;
  sldAngleZ->setValue(angle);
  if (unchanged) sldAngleZ_Change();
  sldAngleZ->show();
  lblValue[5]->setText(QString::number(angle));
  cmd_autoRotate->show();
  cmdClose->show();
}

void DlgCamera::cmdClose_Click() { reject(); }

// ---- Closing ----------------------------------------------------------------------------------

void DlgCamera::Form_Unload() {
  if (g_dialog != this) return;
  // Cleared now, since deleteLater destroys the dialog only later; loaded() gives null at once,
  // and a second call returns at the test above.
  g_dialog = nullptr;
  // The rotation, if any, goes on: Auto Rolling, enabled again, stops it.
  skip_failing_step([] { set_menu_items_enabled(true); });
  // Deletion waits for the event loop, as functions of this dialog may still be on the call stack.
  deleteLater();
}

}  // namespace zorvak
