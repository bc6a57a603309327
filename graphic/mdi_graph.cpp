/*
 * Keeps the graphic window's widgets in step with the one view object, which holds geometry in
 * twips and the visible part of the unit square. A resize of the form computes a centred square
 * frame, places the controls and, if the picture's size changed, measures it, resets the scroll
 * bars, rebuilds the display lists and replays them. Scrolling only moves the picture and replays
 * the part in the frame. Mouse events arrive through one event filter and become fractions of the
 * picture. In 3D the OpenGL view takes the flat page's place and draws itself.
 */
#include "graphic/mdi_graph.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "graphic/auto_rolling.h"
#include "graphic/c_opengl.h"
#include "graphic/draw_graphic.h"
#include "graphic/gl_objects.h"
#include "graphic/graph_frame.h"
#include "graphic/graph_lists.h"
#include "graphic/graph_projections.h"
#include "graphic/graph_symbol_size.h"
#include "graphic/graph_view.h"
#include "messages/calc_file_messages.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/skip_failing_step.h"
#include "shell/unsaved_changes.h"
#include "shell/zorvak60.h"

namespace zorvak {

// True from Form_Load until the first resize that gets through its layout. Meanwhile neither the
// picture size nor the scroll ranges are updated.
bool Graph_Size_Frozen = false;

// The 2D page of picDraw: shows the persistent picture of the part in the
// frame at its place.
class GraphDrawing : public QWidget {
 public:
  // Keeps references, not copies, so the page shows whatever image and part the window has set
  // last. Both must outlive the page's painting.
  GraphDrawing(QImage& picture, const QRect& part, QWidget* parent) : QWidget(parent), picture_(picture), part_(part) {
    setObjectName("picDraw2D");
    // paintEvent fills the whole exposed area itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    // The image covers just the part in the frame, so the rest of the exposed area needs its own
    // white.
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(part_.topLeft(), picture_);
  }

 private:
  QImage& picture_;
  const QRect& part_;
};

namespace {

std::int32_t twips_x(int pixels) { return pixels * Twip_Per_Pixel_X; }
std::int32_t twips_y(int pixels) { return pixels * Twip_Per_Pixel_Y; }

// Whole-number division drops the remainder: at 15 twips per pixel, 100 twips become 6 pixels.
QRect pixels_of(const TwipRect& r) {
  return {r.left / Twip_Per_Pixel_X, r.top / Twip_Per_Pixel_Y, r.width / Twip_Per_Pixel_X, r.height / Twip_Per_Pixel_Y};
}

bool three_d() { return zorvak60().Tag("mnuGraphComDim") == "3d"; }

void place_bar(QScrollBar& bar, const CadScrollBar& model) {
  // Setting the range or value would otherwise emit valueChanged and run the scroll handlers,
  // which move the view in the middle of a layout.
  const QSignalBlocker quiet(bar);
  bar.setGeometry(pixels_of(model.rect));
  // The model's max is negative when the picture is smaller than the frame; the bar then gets an
  // empty range.
  bar.setRange(0, std::max(model.max, 0));
  // An arrow click moves a quarter of a page: a step of 40 gives pages of 40 and single steps of
  // 10, and neither goes below 1.
  bar.setSingleStep(std::max(model.step / 4, 1));
  bar.setPageStep(std::max(model.step, 1));
  bar.setValue(model.value);
  bar.setVisible(model.visible);
}

// A scroll to value (pixels) puts the view window's side at value / the
// picture's extent in pixels, keeping the form's width w of the view; not
// while the whole extent is in view or the bar has no range.
void move_view_window(float& lo, float& hi, float w, std::int32_t bar_max, std::int32_t picture_pixels, int value) {
  if (w >= 1.0f || bar_max == 0 || picture_pixels <= 0) return;
  // With a picture of 800 pixels, w = 0.25 and value 200, the window becomes 0.25 to 0.5.
  lo = static_cast<float>(value) / static_cast<float>(picture_pixels);
  hi = lo + w;
}

std::int16_t button_of(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return 1;
  if (button == Qt::RightButton) return 2;
  return button == Qt::MiddleButton ? 4 : 0;
}

}  // namespace

MDIGraph::MDIGraph() : MdiChildWindow(ChildKind::Graphic) {
  setObjectName("MDIGraph");
  resize(520, 520);
  QWidget* form = widget();
  form->setObjectName("MDIGraphForm");
  // The form, the frame and the flat page all report to eventFilter, which tells them apart by the
  // watched object.
  form->installEventFilter(this);

  picShade_ = new QWidget(form);
  picShade_->setObjectName("picShade");
  picShade_->installEventFilter(this);
  picDraw_ = new QStackedWidget(picShade_);
  picDraw_->setObjectName("picDraw");
  flat_page_ = new GraphDrawing(drawing_, part_, picDraw_);
  // Without tracking, moves arrive only while a button is held down.
  flat_page_->setMouseTracking(false);
  flat_page_->installEventFilter(this);
  picDraw_->addWidget(flat_page_);
  // The 3D view joins the place at the first 3D start (Show_Picture_Page).
  picDraw_->setCurrentWidget(flat_page_);

  vsbControl_ = new QScrollBar(Qt::Vertical, form);
  vsbControl_->setObjectName("vsbControl");
  hsbControl_ = new QScrollBar(Qt::Horizontal, form);
  hsbControl_->setObjectName("hsbControl");
  vsbControl_->hide();
  hsbControl_->hide();
  // Dragging the thumb is the Scroll event; any other change of the value,
  // and the release of the thumb, the Change event.
  connect(hsbControl_, &QScrollBar::valueChanged, this,
          [this](int value) { hsbControl_->isSliderDown() ? hsbControl_Scroll(value) : hsbControl_Change(); });
  connect(vsbControl_, &QScrollBar::valueChanged, this,
          [this](int value) { vsbControl_->isSliderDown() ? vsbControl_Scroll(value) : vsbControl_Change(); });
  // Letting go of the thumb need not change the value, so valueChanged alone would miss the end of
  // a drag.
  connect(hsbControl_, &QScrollBar::sliderReleased, this, [this] { hsbControl_Change(); });
  connect(vsbControl_, &QScrollBar::sliderReleased, this, [this] { vsbControl_Change(); });
}

MDIGraph::~MDIGraph() {
  // The view object outlives the window.
  COpenGL* view = GL_View_If_Made();
  // A view still inside picDraw_ would be deleted with it as a child widget, so it is taken out
  // and parked. One that never joined this window is left alone.
  if (view != nullptr && view->parentWidget() == picDraw_) {
    view->removeEventFilter(this);
    picDraw_->removeWidget(view);
    Park_GL_View();
  }
}

MDIGraph* MDIGraph::instance() {
  ZORVAK60* main = zorvak60_if_loaded();
  // Null without a main window, and also when the child it returns is not an MDIGraph.
  return main == nullptr ? nullptr : qobject_cast<MDIGraph*>(main->child_window(ChildKind::Graphic));
}

std::int32_t MDIGraph::ScaleWidth() const { return twips_x(widget()->width()); }
std::int32_t MDIGraph::ScaleHeight() const { return twips_y(widget()->height()); }

QWidget& MDIGraph::picDraw() { return *picDraw_; }

AreaRect MDIGraph::area() const {
  const GraphView& v = the_graph_view();
  return {v.Area_X0, v.Area_Y0, v.Area_X1, v.Area_Y1};
}

QImage MDIGraph::shown_picture() {
  COpenGL* view = GL_View_If_Made();
  // The framebuffer is grabbed only if the 3D view is really the current page; otherwise the flat
  // picture is returned, even with the tag at "3d".
  if (three_d() && view != nullptr && picDraw_->currentWidget() == view) return view->grabFramebuffer();
  return drawing_;
}

PicturePlace MDIGraph::shown_place() {
  // The 3D view renders the whole frame.
  if (three_d()) return {picDraw_->size(), QPoint(0, 0)};
  return {canvas_.whole(), canvas_.origin()};
}

// ---- Form events -------------------------------------------------------------------

void MDIGraph::Form_Load() {
  ZORVAK60& main = zorvak60();
  GraphView& view = the_graph_view();
  skip_failing_step([] { Graph_Lists.labels.clear(); });
  // Holds back measuring and scroll ranges until Form_Resize has laid the window out.
  Graph_Size_Frozen = true;
  setWindowTitle("Graphic Window");
  Set_Main_Menus(false, false, true, false);
  main.Set_Tag("mnuEditCom", "graphic");
  main.Set_Tag("mnuWindowCom", "graphic");
  main.item("mnuGraphcom")->setVisible(true);
  for (std::int16_t i = 0; i <= 4; ++i) main.item("mnuGraphDim", i)->setChecked(false);
  main.item("mnuGraphDim", 2)->setChecked(true);
  main.Set_Tag("mnuGraphComDim", "2dh");
  GL_View().GType("none");
  view.Area_X0 = view.Area_Y0 = 0.0f;
  view.Area_X1 = view.Area_Y1 = 1.0f;
  view.View_X0 = view.View_Y0 = 0.0f;
  view.View_X1 = view.View_Y1 = 1.0f;
  // Must follow the reset of the view above, since it copies those values as the form's own
  // window.
  Reset_View_Window();
  view.Zoom = 1.0f;
  // The view outlives the window: a window closed while zoomed must not
  // leave the new one its scroll bars or its picture's offset.
  view.hsbControl.visible = view.vsbControl.visible = false;
  view.hsbControl.value = view.vsbControl.value = 0;
  view.picDraw.left = view.picDraw.top = 0;
  Graph_Marks.on = 0;
  main.item("mnuGraphComAttach")->setChecked(false);
  // A failure in the frame or the projection does not keep the window from opening. The frame
  // comes first because the projection reads its ticks and middle.
  skip_failing_step([] {
    Set_Graphic_Frame();
    // The frame's far length is the window's own, not the user's.
    take_derived_view(the_network(), DerivedView::FarLength);
    Set_Graphic_2DH();
  });
  Graph_Dim = 2;
  // The frame the first layout will give, measured from the window's size.
  const QSize inner = widget()->size();
  // The picture is square, so the smaller side counts: 500 by 480 pixels give 480. The lower limit
  // of 1 keeps the reference size positive for a window without area.
  Graph_Lists.ref_width = Graph_Lists.ref_height = std::max(std::min(inner.width(), inner.height()), 1);
  Show_Picture_Page(true);
}

void MDIGraph::Form_Activate() {
  ZORVAK60& main = zorvak60();
  const bool paste = clipboard_holds_bitmap();
  picShade_->setEnabled(true);
  Set_Main_Menus(false, false, true, false);
  main.Set_Tag("mnuEditCom", "graphic");
  main.Set_Tag("mnuWindowCom", "graphic");
  // In 3D the flat-picture menu group stays off, and the rest is on only while the view is not
  // turning; in 2D, paste depends on a bitmap in the clipboard.
  if (three_d()) {
    const bool ready = !main.item("mnuGraphComRoll")->isChecked();  // not while the view turns
    Set_Graph_Menus(false, ready);
    Set_Edit_Menus(false, ready, false, false, false);
    Set_Toolbar_Buttons(false, ready, false, false, ready, false, false, ready);
  } else {
    Set_Graph_Menus(true, true);
    Set_Edit_Menus(true, true, false, paste, false);
    Set_Toolbar_Buttons(true, true, false, paste, true, false, true, true);
  }
}

void MDIGraph::Form_Deactivate() {
  picShade_->setEnabled(false);
  zorvak60().Set_Tag("mnuEditCom", "none");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

void MDIGraph::Form_Paint() {
  ZORVAK60& main = zorvak60();
  // The clipboard can change while the window stays open, so paste is checked again at each paint.
  const bool paste = clipboard_holds_bitmap();
  main.item("mnuEditComPaste")->setEnabled(paste);
  main.button("paste")->setEnabled(paste);
}

void MDIGraph::Form_Unload() {
  ZORVAK60& main = zorvak60();
  // The auto rotation ends with the window (auto_rolling.h).
  Stop_Auto_Rolling();
  Set_Graph_Menus(true, true);
  main.item("mnuGraphcom")->setVisible(false);
  main.Set_Tag("mnuEditCom", "none");
  main.Set_Tag("mnuGraphcom", "exit");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

void MDIGraph::Form_Resize() {
  try {
    const std::int32_t W = ScaleWidth(), H = ScaleHeight();
    // Without a usable height the last layout stays as it is.
    if (isMinimized() || H == 0) return;
    GraphView& view = the_graph_view();
    // The frame is the largest square that fits, centred. A form of 9000 by 6000 twips gives S =
    // 6000, left 1500 and top 0.
    const std::int32_t S = std::min(W, H);
    view.Shade_Width = view.Shade_Height = S;
    TwipRect& shade = view.picShade;
    if (view.vsbControl.visible) {
      // With bars showing, the frame gives up their thickness, while Shade_Width and Shade_Height
      // keep the full square for the scale.
      shade.height = S - view.hsbControl.rect.height;
      shade.width = S - view.vsbControl.rect.width;
    } else {
      shade.height = shade.width = S;
    }
    shade.top = (H - S) / 2;
    shade.left = (W - S) / 2;
    view.Set_Graphic_Scale(view.Shade_Width, view.Shade_Height);
    // Hidden bars keep the values of the last zoom; only shown ones move it.
    if (view.vsbControl.visible) view.Scroll_Graphic_Picture();
    Reset_Scroll();
    // Must be cleared before Place_Controls: that call can lead to picDraw_Resize, whose measuring
    // and scroll ranges do nothing while the flag is set.
    Graph_Size_Frozen = false;
    Place_Controls();
  } catch (const std::exception&) {
    Msg_Error_On("Graphic Resize Window");
  }
}

void MDIGraph::picDraw_Resize() {
  // The 3D view is not drawn from the display lists, so a repaint is enough.
  if (three_d()) {
    GL_View().update();
    return;
  }
  // Each step is guarded by itself, so one that fails does not hold up those after it. Measuring
  // comes before the lists are rebuilt, and rebuilding before the replay.
  skip_failing_step([this] { Measure_Draw_Area(); });
  skip_failing_step([this] { canvas_.Scale(0.0f, 0.0f, 1.0f, 1.0f); });
  skip_failing_step([this] { Set_Scroll_Range(); });
  skip_failing_step([] { Draw_Graphic(); });
  skip_failing_step([this] { Show_Graphic(); });
  // Cleared last, because Set_Scroll_Range above still has to see it after a Zoom Out.
  Graph_Redraw_Flag = false;
}

void MDIGraph::picDraw_Paint() {
  COpenGL* view = GL_View_If_Made();
  if (three_d() && view != nullptr) view->update();
}

void MDIGraph::picShade_MouseDown(std::int16_t Button) {
  if (Button == 2) zorvak60().menu("mnuGraphcom")->popup(QCursor::pos());
}

// ---- Scroll bars ----------------------------------------------------------------------

void MDIGraph::hsbControl_Scroll(int value) {
  GraphView& view = the_graph_view();
  view.hsbControl.value = value;
  // The picture moves against the scroll: a value of 40 puts its left edge 40 pixels left of the
  // frame's.
  view.picDraw.left = -(Twip_Per_Pixel_X * value);
  picDraw_->move(view.picDraw.left / Twip_Per_Pixel_X, picDraw_->y());
  // The width comes from the form's own copy and not from the window being moved, so rounding does
  // not build up over many scrolls.
  move_view_window(view.View_X0, view.View_X1, View_X1 - View_X0, view.hsbControl.max,
                   view.picDraw.width / Twip_Per_Pixel_X, value);
  show_part();
}

void MDIGraph::vsbControl_Scroll(int value) {
  GraphView& view = the_graph_view();
  view.vsbControl.value = value;
  view.picDraw.top = -(Twip_Per_Pixel_Y * value);
  picDraw_->move(picDraw_->x(), view.picDraw.top / Twip_Per_Pixel_Y);
  move_view_window(view.View_Y0, view.View_Y1, View_Y1 - View_Y0, view.vsbControl.max,
                   view.picDraw.height / Twip_Per_Pixel_Y, value);
  show_part();
}

bool MDIGraph::fit_part() {
  const QRect whole(QPoint(0, 0), picDraw_->size());
  // Cuts the picture with the frame, in the picture's own pixels. A 1600-pixel picture at -400 in
  // an 800-pixel frame shows 400 to 1200, so the image holds 800 pixels across however far the
  // view is zoomed.
  const QRect shown = whole & QRect(-picDraw_->pos(), picShade_->size());
  // Done before the early return, since the picture's full size can change while the visible part
  // stays the same.
  canvas_.Set_Part(whole.size(), shown.topLeft());
  if (shown == part_ && !drawing_.isNull()) return false;
  part_ = shown;
  // An image without area would be null and be made again at each call, hence at least one pixel
  // each way. The new image is blank, and the result true tells the caller to replay the lists.
  drawing_ = QImage(shown.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  drawing_.fill(Qt::white);
  return true;
}

void MDIGraph::show_part() {
  // fit_part stands first so that the part and the canvas are kept up to date in 3D as well; only
  // the replay is left out.
  if (!fit_part() || three_d()) return;
  skip_failing_step([this] { Show_Graphic(); });
}

void MDIGraph::hsbControl_Change() {
  // Using a scroll bar counts as activating the window, so menus and toolbar are set first.
  Form_Activate();
  hsbControl_Scroll(hsbControl_->value());
}

void MDIGraph::vsbControl_Change() {
  Form_Activate();
  vsbControl_Scroll(vsbControl_->value());
}

// ---- Procedures -----------------------------------------------------------------------

void MDIGraph::Measure_Draw_Area() {
  if (Graph_Size_Frozen) return;
  // The list builder's picture size is that of the whole picture, not of the part in the frame.
  Graph_Lists.pic_width = canvas_.whole().width();
  Graph_Lists.pic_height = canvas_.whole().height();
}

void MDIGraph::Set_Scroll_Range() {
  if (Graph_Size_Frozen || Graph_Redraw_Flag) return;
  GraphView& view = the_graph_view();
  const std::int32_t W = ScaleWidth(), H = ScaleHeight();
  // V is the position that the view window asks for, M the new range, both in pixels.
  const auto set_bar = [](CadScrollBar& bar, std::int32_t V, std::int32_t M, std::int32_t picture_pixels) {
    const std::int32_t old_max = bar.max, old_value = bar.value;
    bar.max = M;
    if (M < V) {
      // The old position scaled to the new range; kept when there was none.
      if (old_max != 0)
        bar.value =
            static_cast<std::int32_t>(std::floor(static_cast<double>(M) / old_max * static_cast<double>(old_value)));
    } else {
      bar.value = V;
    }
    // Also covers a negative M, for which the value becomes 0.
    bar.value = std::clamp(bar.value, std::int32_t{0}, std::max(M, std::int32_t{0}));
    bar.step = picture_pixels / 20;
  };
  CadScrollBar& v = view.vsbControl;
  CadScrollBar& h = view.hsbControl;
  const std::int32_t PH = view.picDraw.height / Twip_Per_Pixel_Y;
  const std::int32_t PW = view.picDraw.width / Twip_Per_Pixel_X;
  // Rectangles are in twips, while value, max and step are in pixels. The bars lie along the right
  // and bottom edges, each shortened by the other's thickness.
  v.rect.left = W - v.rect.width;
  v.rect.height = H - h.rect.height;
  // The range is what the picture has beyond the frame: 1600 pixels in a frame of 800 give 800.
  set_bar(v, static_cast<std::int32_t>(std::lround(view.View_Y0 * static_cast<float>(PH))),
          (view.picDraw.height - view.picShade.height) / Twip_Per_Pixel_Y, PH);
  h.rect.top = H - h.rect.height;
  h.rect.width = W - v.rect.width;
  set_bar(h, static_cast<std::int32_t>(std::floor(view.View_X0 * static_cast<float>(PW))),
          (view.picDraw.width - view.picShade.width) / Twip_Per_Pixel_X, PW);
  place_bar(*vsbControl_, v);
  place_bar(*hsbControl_, h);
}

void MDIGraph::Reset_Scroll() {
  GraphView& view = the_graph_view();
  const std::int32_t W = ScaleWidth(), H = ScaleHeight();
  CadScrollBar& v = view.vsbControl;
  CadScrollBar& h = view.hsbControl;
  // Only the places of visible bars follow the form here; range and value are left to
  // Set_Scroll_Range.
  if (v.visible) {
    v.rect.left = W - v.rect.width;
    v.rect.height = H - h.rect.height;
  }
  if (h.visible) {
    h.rect.top = H - h.rect.height;
    h.rect.width = W - v.rect.width;
  }
}

void MDIGraph::Reset_View_Window() {
  const GraphView& view = the_graph_view();
  // The scroll handlers take the width and height they must keep from these copies.
  View_X0 = view.View_X0;
  View_Y0 = view.View_Y0;
  View_X1 = view.View_X1;
  View_Y1 = view.View_Y1;
}

void MDIGraph::Place_Controls() {
  // Should setting a geometry lead back here, the inner call returns at once and the outer one
  // finishes the layout.
  if (placing_) return;
  placing_ = true;
  const GraphView& view = the_graph_view();
  picShade_->setGeometry(pixels_of(view.picShade));
  picDraw_->setGeometry(pixels_of(view.picDraw));
  place_bar(*vsbControl_, view.vsbControl);
  place_bar(*hsbControl_, view.hsbControl);
  // Must be asked before fit_part, which passes the new size to the canvas and creates the image;
  // afterwards both tests would be false and the lists would not be rebuilt.
  const bool resized = canvas_.whole() != picDraw_->size() || drawing_.isNull();
  const bool moved = fit_part();
  placing_ = false;
  // A new size needs the full sequence with measuring and new lists. If only the visible part
  // changed, the present lists are replayed on the new image.
  if (resized)
    picDraw_Resize();
  else if (moved && !three_d())
    skip_failing_step([this] { Show_Graphic(); });
}

void MDIGraph::Show_Picture_Page(bool flat) {
  COpenGL& view = GL_View();
  if (flat) {
    picDraw_->setCurrentWidget(flat_page_);
    return;
  }
  // addWidget makes picDraw_ the parent, so later calls skip this block and the view joins only
  // once.
  if (view.parentWidget() != picDraw_) {
    picDraw_->addWidget(&view);
    view.installEventFilter(this);
  }
  picDraw_->setCurrentWidget(&view);
}

void MDIGraph::Clear_Picture() {
  // The background colour is read at each clearing, so a change shows at the next one.
  canvas_.Set_BackColor(the_network().Graph_Color(10));
  canvas_.Cls();
  flat_page_->update();
}

void MDIGraph::Show_Graphic() {
  // The namespace is needed: the bare name would find this member function instead of the one that
  // replays the lists.
  zorvak::Show_Graphic(canvas_);
  // Drawing on the canvas does not repaint the page, so a repaint is requested.
  flat_page_->update();
}

bool MDIGraph::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == widget()) {
    if (type == QEvent::Resize) Form_Resize();
    if (type == QEvent::Paint) Form_Paint();
    if (type == QEvent::MouseButtonPress) Form_Activate();
    // False lets the form handle the event as usual after the window has reacted.
    return false;
  }
  const bool press = type == QEvent::MouseButtonPress;
  const bool move = type == QEvent::MouseMove;
  const bool release = type == QEvent::MouseButtonRelease;
  if (!press && !move && !release) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (watched == picShade_) {
    if (press) picShade_MouseDown(button_of(mouse->button()));
    return false;
  }
  // Before the view is made this compares with null and does not match. Returning true keeps
  // presses, moves and releases from the view's own handlers.
  if (watched == GL_View_If_Made()) {
    // In 3D only the right-click menu works on the picture; a click
    // activates the window, as on the 2D picture.
    if (press && mouse->button() == Qt::RightButton) picDraw_MouseDown(2, 0.0f, 0.0f);
    if (release) Form_Activate();
    return true;
  }
  auto* page = qobject_cast<QWidget*>(watched);
  if (page == nullptr || page != flat_page_) return false;
  // The page is the whole picture even when zoomed, so the fraction needs no scroll offset: pixel
  // 200 of 800 gives 0.25. The limit of 1 avoids a division by zero.
  const float X = static_cast<float>(mouse->position().x()) / static_cast<float>(std::max(page->width(), 1));
  const float Y = static_cast<float>(mouse->position().y()) / static_cast<float>(std::max(page->height(), 1));
  if (press) picDraw_MouseDown(button_of(mouse->button()), X, Y);
  // Qt reports no single button for a move, so the set of buttons held down is asked instead.
  if (move) picDraw_MouseMove((mouse->buttons() & Qt::LeftButton) ? 1 : 0, X, Y);
  if (release) {
    picDraw_MouseUp(button_of(mouse->button()), X, Y);
    Form_Activate();  // the click
  }
  return true;
}

}  // namespace zorvak
