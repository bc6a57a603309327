/*
 * Carries the CAD window from loading through layout to drawing. Form_Load resets the shared view
 * to the unit square; a resize lets Lay_Out_Frame compute the places in twips, and place_controls
 * moves the widgets there. From that point the size of picDraw decides the work: a new size goes
 * through picDraw_Resize, which rebuilds the display lists and replays them, while a new visible
 * part only replays them. Scrolling takes the replay path alone. CAD_First_Draw and
 * CAD_Redraw_Flag keep picDraw_Resize from computing the scroll bars anew during the first layout
 * and during a zoom.
 */
#include "cad/mdi_cad.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>
#include <exception>
#include <vector>

#include "cad/cad_generation.h"
#include "cad/cad_lists.h"
#include "cad/cad_view.h"
#include "cad/make_cad_lists.h"
#include "cad/picture_box.h"
#include "cad/symbol_size.h"
#include "messages/cad_position_messages.h"
#include "messages/calc_file_messages.h"
#include "model/kept_cad_positions.h"
#include "platform/core/numeric.h"
#include "platform/qt/qt_services.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

std::int16_t CAD_First_Draw = 0;
std::int16_t CAD_Redraw_Flag = 0;

namespace {

// Integer division drops the remainder: at 15 twips to the pixel, 100 twips would become 6 pixels.
QRect pixels(const TwipRect& r) {
  return {r.left / Twip_Per_Pixel_X, r.top / Twip_Per_Pixel_Y, r.width / Twip_Per_Pixel_X, r.height / Twip_Per_Pixel_Y};
}

void set_bar(QScrollBar& bar, const CadScrollBar& state, std::int32_t page) {
  // Without the blocker, setRange and setValue could raise valueChanged and run pan in the middle
  // of a layout.
  const QSignalBlocker quiet(bar);
  bar.setVisible(state.visible);
  // A hidden bar keeps its former range and value.
  if (!state.visible) return;
  bar.setGeometry(pixels(state.rect));
  bar.setRange(0, state.max);
  // At least 1, so that the arrows still move the bar when the computed step is 0; the same holds
  // for the page below.
  bar.setSingleStep(std::max<std::int32_t>(1, state.step));
  bar.setPageStep(std::max<std::int32_t>(1, page));
  bar.setValue(state.value);
}

}  // namespace

// Members are initialised in the order of their declaration, so picDraw_ must stay declared before
// canvas_, which takes its picture. The nesting client_, picShade_, picDraw_ is what clips a
// zoomed drawing to the frame.
MDICad::MDICad()
    : MdiChildWindow(ChildKind::Cad),
      client_(new QWidget),
      picShade_(new QWidget(client_)),
      picDraw_(new PictureBoxWidget(picShade_)),
      hsbControl_(new QScrollBar(Qt::Horizontal, client_)),
      vsbControl_(new QScrollBar(Qt::Vertical, client_)),
      canvas_(picDraw_->picture()) {
  setObjectName("MDICad");
  client_->setObjectName("MDICadClient");
  picShade_->setObjectName("picShade");
  picDraw_->setObjectName("picDraw");
  hsbControl_->setObjectName("hsbControl");
  vsbControl_->setObjectName("vsbControl");
  hsbControl_->hide();
  vsbControl_->hide();
  client_->setMinimumSize(40, 40);
  setWidget(client_);
  resize(520, 520);
  // The filters come after the sizing above, so a resize event delivered during it does not reach
  // Form_Resize before Form_Load has run.
  client_->installEventFilter(this);
  picShade_->installEventFilter(this);

  picDraw_->on_mouse_down = [this](std::int16_t b, float x, float y) { picDraw_MouseDown(b, 0, x, y); };
  picDraw_->on_mouse_move = [this](std::int16_t b, float x, float y) { picDraw_MouseMove(b, 0, x, y); };
  // A click on the picture (its release) brings the CAD menus back after a
  // dialog or another window took them, as a click on the form does.
  picDraw_->on_mouse_up = [this](std::int16_t b, float x, float y) {
    picDraw_MouseUp(b, 0, x, y);
    Form_Activate();
  };
  // A thumb being dragged scrolls; an arrow, the trough or a key changes.
  connect(hsbControl_, &QScrollBar::valueChanged, this,
          [this] { hsbControl_->isSliderDown() ? hsbControl_Scroll() : hsbControl_Change(); });
  connect(vsbControl_, &QScrollBar::valueChanged, this,
          [this] { vsbControl_->isSliderDown() ? vsbControl_Scroll() : vsbControl_Change(); });
}

// Null while the main window is not loaded, and also when it has no CAD child.
MDICad* MDICad::instance() {
  ZORVAK60* main = zorvak60_if_loaded();
  return main == nullptr ? nullptr : qobject_cast<MDICad*>(main->child_window(ChildKind::Cad));
}

QWidget& MDICad::picDraw() { return *picDraw_; }
QImage& MDICad::drawing() { return picDraw_->picture(); }

AreaRect MDICad::area() const {
  const CadView& v = the_cad_view();
  return {v.Area_X0, v.Area_Y0, v.Area_X1, v.Area_Y1};
}

void MDICad::Set_MousePointer(std::int16_t shape) {
  mouse_pointer_ = shape;
  picDraw_->setCursor(cursor_of(shape));
}

std::int32_t MDICad::inner_width() const { return client_->width() * Twip_Per_Pixel_X; }
std::int32_t MDICad::inner_height() const { return client_->height() * Twip_Per_Pixel_Y; }

bool MDICad::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) Form_Resize();
  if (watched == client_ && event->type() == QEvent::Paint) Form_Paint();
  if (watched == client_ && event->type() == QEvent::MouseButtonRelease) Form_Activate();
  if (watched == picShade_ && event->type() == QEvent::MouseButtonPress)
    picShade_MouseDown(button_code(static_cast<QMouseEvent*>(event)->button()));
  // The handlers above only observe: the event still goes on to the base class and to the widget.
  return MdiChildWindow::eventFilter(watched, event);
}

// ---- Loading, activation, unloading ----------------------------------------------------

void MDICad::Form_Load() {
  ZORVAK60& main = zorvak60();
  Network& net = the_network();
  CadView& view = the_cad_view();
  skip_failing_step([] { CAD_Lists.labels.clear(); });
  // Stays set until Form_Resize has finished its first layout.
  CAD_First_Draw = -1;
  setWindowTitle("CAD Window");
  skip_failing_step([&] {
    Set_Main_Menus(false, false, false, true);
    main.Set_Tag("mnuEditCom", "cad");
    main.Set_Tag("mnuWindowCom", "cad");
  });
  // Positions just generated are fitted already; those the network brought
  // are fitted here.
  bool generated = false;
  skip_failing_step([&] {
    if (net.CAD_Exist != 0) return;
    std::int16_t answer = 0;
    Msg_CAD_Generate_Mode(net, answer);
    // While CAD_Exist stays 0, picDraw_MouseDown takes each left click as the position of the next
    // node.
    if (answer == zorvak::answer::Yes) generated = Generate_CAD_Data();
  });
  Cross_On = 0;
  view.Area_X0 = view.Area_Y0 = view.View_X0 = view.View_Y0 = 0.0f;
  view.Area_X1 = view.Area_Y1 = view.View_X1 = view.View_Y1 = 1.0f;
  // Must follow the reset of the view, since pan hands this copy to the scrolling functions.
  Save_View_Window();
  CAD_Marks.on = 1;
  skip_failing_step([&] {
    if (generated) return;
    const FittedCadNodes fitted = Fit_CAD_Nodes(net);
    const float lowest = lowest_kept_cad_position(), highest = highest_kept_cad_position();
    // Any outcome other than OverKept gets the message about the whole plan; with OverKept only
    // the nodes in far are reported, and nothing when there are none.
    if (fitted.plan != CadPlanFit::OverKept)
      Msg_CAD_Plan_Refitted(fitted.far, fitted.plan == CadPlanFit::LaidOut, lowest, highest);
    else if (!fitted.far.empty())
      Msg_CAD_Nodes_Placed(fitted.far, lowest, highest);
  });
  skip_failing_step([&] {
    main.item("mnuCADCom")->setVisible(true);
    main.item("mnuCADComView")->setEnabled(true);
    main.item("mnuCADComAttach")->setChecked(true);
    // The lookup can give null for the stored label kind, in which case no entry is checked.
    if (QAction* kind = main.item("mnuCADAirway_Info", net.CAD_Airway_Info)) kind->setChecked(true);
    if (net.Result_Exist != 0) main.item("mnuCADComAirway_Info")->setEnabled(true);
  });
  // Before the first layout picDraw has no size yet; the first resize then
  // takes the reference size.
  CAD_Lists.ref_width = picDraw_->width();
  CAD_Lists.ref_height = picDraw_->height();
}

void MDICad::Form_Activate() {
  // Outside the guarded step, so a failure in the menus cannot leave the picture disabled after
  // Form_Deactivate.
  picShade_->setEnabled(true);
  skip_failing_step([] {
    const bool paste = clipboard_holds_bitmap();
    Set_Main_Menus(false, false, false, true);
    zorvak60().Set_Tag("mnuEditCom", "cad");
    zorvak60().Set_Tag("mnuWindowCom", "cad");
    Set_Edit_Menus(true, true, false, paste, false);
    Set_Toolbar_Buttons(true, true, false, paste, false, true, false, true);
  });
}

void MDICad::Form_Deactivate() {
  // The picture takes no mouse action while another window is active: the
  // first click only activates the window.
  picShade_->setEnabled(false);
  skip_failing_step([] {
    zorvak60().Set_Tag("mnuEditCom", "none");
    Set_Edit_Menus(false, false, false, false, false);
    Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
  });
}

// Runs with each repaint of the client area, so the paste entries follow the clipboard even when
// the window is not activated again.
void MDICad::Form_Paint() {
  skip_failing_step([] {
    ZORVAK60* main = zorvak60_if_loaded();
    if (main == nullptr) return;
    const bool paste = clipboard_holds_bitmap();
    main->item("mnuEditComPaste")->setEnabled(paste);
    main->button("paste")->setEnabled(paste);
  });
}

void MDICad::Form_Unload() {
  skip_failing_step([] {
    ZORVAK60& main = zorvak60();
    main.item("mnuCADCom")->setVisible(false);
    main.Set_Tag("mnuEditCom", "none");
    // "exit" matches no branch of the mouse handlers, so a pending mouse mode ends with the
    // window.
    main.Set_Tag("mnuCADCom", "exit");
    Set_Edit_Menus(false, false, false, false, false);
    Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
  });
}

// ---- Layout ------------------------------------------------------------------------------

void MDICad::Form_Resize() {
  try {
    if (isMinimized()) return;
    const std::int32_t sw = inner_width(), sh = inner_height();
    // With no height there is nothing to lay out, and the view keeps its last places.
    if (sh == 0) return;
    Lay_Out_Frame(the_cad_view(), sw, sh);
    place_controls();
    // The reference size is taken once, from the first layout that gives picDraw a width; later
    // resizes leave it alone.
    if (CAD_First_Draw != 0 && CAD_Lists.ref_width == 0) {
      CAD_Lists.ref_width = picDraw_->width();
      CAD_Lists.ref_height = picDraw_->height();
    }
    // Cleared only after place_controls, because picDraw_Resize reads it on the way.
    CAD_First_Draw = 0;
  } catch (const std::exception&) {
    Msg_Error_On("CAD Resize Window");
  }
}

bool MDICad::place_controls() {
  const CadView& view = the_cad_view();
  picShade_->setGeometry(pixels(view.picShade));
  picDraw_->setGeometry(pixels(view.picDraw));
  set_bar(*hsbControl_, view.hsbControl, view.picShade.width / Twip_Per_Pixel_X);
  set_bar(*vsbControl_, view.vsbControl, view.picShade.height / Twip_Per_Pixel_Y);
  // Compared before fit_part, which records the new size in the canvas and would hide the
  // difference.
  const bool resized = canvas_.whole() != picDraw_->size();
  const bool moved = fit_part();
  // picDraw_Resize ends in a full redraw, so a moved part needs no replay of its own here.
  if (resized) {
    picDraw_Resize();
    return true;
  }
  if (!moved) return false;
  Show_CAD(canvas_);
  picDraw_->update();
  return true;
}

bool MDICad::fit_part() {
  const bool moved = picDraw_->fit_picture();
  // Passed on even when the part has not moved, so that the canvas has the present size and origin
  // before anything is drawn.
  canvas_.Set_Part(picDraw_->size(), picDraw_->part().topLeft());
  return moved;
}

void MDICad::picDraw_Resize() {
  skip_failing_step([this] {
    CAD_Lists.pic_width = picDraw_->width();
    CAD_Lists.pic_height = picDraw_->height();
  });
  skip_failing_step([this] { canvas_.Scale(0.0f, 0.0f, 1.0f, 1.0f); });
  skip_failing_step([this] {
    if (CAD_First_Draw != 0 || CAD_Redraw_Flag != 0) return;
    Set_Scroll_Bars(the_cad_view());
    // This calls back into the function that led here. The canvas already holds the present size,
    // so the inner call raises another picDraw_Resize only if Set_Scroll_Bars gave picDraw a
    // different size.
    place_controls();
  });
  skip_failing_step([this] { Redraw(); });
  // Reset after the redraw, whichever of the guarded steps failed.
  CAD_Redraw_Flag = 0;
}

void MDICad::Redraw() {
  Make_CAD_Lists();
  Show_CAD(canvas_);
  picDraw_->update();
}

void MDICad::Zoom_Out() {
  CadView& view = the_cad_view();
  view.Zoom_Out_CAD(inner_width(), inner_height());
  // The bars must be zeroed in the view before place_controls copies them to the widgets.
  view.hsbControl.value = view.vsbControl.value = 0;
  view.hsbControl.max = view.vsbControl.max = 0;
  // False means that neither size nor part changed and nothing was drawn yet, so the redraw is
  // done here.
  if (!place_controls()) Redraw();
}

// Keeps the window as the last load or zoom set it. Scrolling is given this copy together with the
// bar's value, besides the current view.
void MDICad::Save_View_Window() {
  const CadView& v = the_cad_view();
  saved_ = {v.View_X0, v.View_Y0, v.View_X1, v.View_Y1};
}

// ---- Panning -----------------------------------------------------------------------------

void MDICad::pan(bool horizontal, bool activate) {
  // True for arrows, trough and keys. A thumb drag passes false, so the menus are not set again at
  // every movement.
  if (activate) Form_Activate();
  skip_failing_step([&] {
    CadView& view = the_cad_view();
    if (horizontal)
      Scroll_Horizontal(view, saved_, hsbControl_->value());
    else
      Scroll_Vertical(view, saved_, vsbControl_->value());
    // Only the position changes, not the size, so no rebuild of the lists follows.
    picDraw_->move(pixels(view.picDraw).topLeft());
  });
  // The frame shows another part of the picture: it is drawn from the lists.
  skip_failing_step([this] {
    // False when the frame still shows the same part, and the present picture then serves as it
    // is.
    if (!fit_part()) return;
    Show_CAD(canvas_);
    picDraw_->update();
  });
}

void MDICad::hsbControl_Change() { pan(true, true); }
void MDICad::hsbControl_Scroll() { pan(true, false); }
void MDICad::vsbControl_Change() { pan(false, true); }
void MDICad::vsbControl_Scroll() { pan(false, false); }

void MDICad::picShade_MouseDown(std::int16_t Button) {
  if (Button != 2) return;
  skip_failing_step([] { zorvak60().menu("mnuCADCom")->popup(QCursor::pos()); });
}

}  // namespace zorvak
