/*
 * Shows one of three picture files in a scroll area and lets rectangles be marked on it and
 * copied. The widget turns mouse events into pixel signals; the panel's constructor converts these
 * to twips for the picView_Mouse handlers, which keep the press and release points and send pixel
 * corners back for the widget to draw. The drawn frames are decoration only: copying works from
 * the stored points and the decoded image. A press must come first, since moves and the release
 * use its stored point.
 */
#include "database/picture_panel.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <exception>

#include "database/dlg_max.h"
#include "messages/calc_file_messages.h"
#include "platform/core/services.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/skip_failing_step.h"

namespace zorvak {

namespace {

// Light red, colour 12 of the classic 16-colour palette.
const QColor kFrameColour(255, 0, 0);

QPen frame_pen() {
  QPen pen(kFrameColour);
  pen.setStyle(Qt::DotLine);
  // Width 0 is Qt's cosmetic pen: one pixel wide whatever the painter's scale.
  pen.setWidth(0);
  return pen;
}

// The rectangle with the two points as opposite corners, the far one
// included, whichever way it was dragged.
QRect frame_between(QPoint a, QPoint b) { return QRect(a, b).normalized(); }

// A file of the name decoded into a bitmap; null when the name is empty, the
// file is missing or it cannot be decoded.
QImage decode_picture(const std::string& name) {
  if (name.empty()) return {};
  QImageReader reader(to_qstring(name));
  reader.setAutoTransform(false);
  QImage picture = reader.read();
  return picture;
}

// A twips position as a whole number, halves to the even one.
std::int32_t whole_twips(float twips) { return static_cast<std::int32_t>(std::nearbyint(twips)); }

}  // namespace

// ---- ViewerPicture ------------------------------------------------------------------

ViewerPicture::ViewerPicture(QWidget* parent) : QWidget(parent) {
  setObjectName("picView");
  setAutoFillBackground(false);
  resize(0, 0);
}

void ViewerPicture::set_picture(const QImage& picture) {
  picture_ = picture;
  frames_.clear();
  dragging_ = false;
  // The scroll area does not resize its widget, so this size sets the range of its bars; a null
  // picture gives 0 x 0 and nothing to see.
  resize(picture_.size());
  update();
}

void ViewerPicture::drag_frame(QPoint press, QPoint corner) {
  drag_ = frame_between(press, corner);
  // From here on moves and the release are passed on; both are ignored while this is false.
  dragging_ = true;
  update();
}

void ViewerPicture::keep_frame(QPoint press, QPoint corner) {
  dragging_ = false;
  frames_.push_back(frame_between(press, corner));
  update();
}

void ViewerPicture::erase_frames() {
  frames_.clear();
  dragging_ = false;
  update();
}

void ViewerPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!picture_.isNull()) painter.drawImage(QPoint(0, 0), picture_);
  painter.setPen(frame_pen());
  painter.setBrush(Qt::NoBrush);
  for (const QRect& frame : frames_) painter.drawRect(frame);
  if (dragging_) painter.drawRect(drag_);
}

void ViewerPicture::mousePressEvent(QMouseEvent* event) {
  // buttons() already includes the button just pressed, so equality means no other was held.
  if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton) emit left_pressed(event->pos());
}

void ViewerPicture::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && event->buttons() == Qt::LeftButton) emit left_dragged(event->pos());
}

// The release of the left button ends a rectangle it began, whatever other
// button is still held, so no half-drawn frame is left behind.
void ViewerPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_ && event->button() == Qt::LeftButton) emit left_released(event->pos());
}

// ---- PicturePanel -----------------------------------------------------------------

PicturePanel::PicturePanel(QWidget& dialog, QRect list_place, QRect viewport, bool framed) {
  // Qt's parent links make the dialog the owner of the controls; the panel holds plain pointers,
  // valid only while the dialog lives.
  cboView = new QComboBox(&dialog);
  cboView->setObjectName("cboView");
  cboView->setGeometry(list_place);

  picShade = new QScrollArea(&dialog);
  picShade->setObjectName("picShade");
  picShade->setGeometry(viewport);
  picShade->setFrameShape(framed ? QFrame::Box : QFrame::NoFrame);
  picShade->setWidgetResizable(false);
  picShade->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picShade->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  picShade->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  picView = new ViewerPicture(picShade);
  picShade->setWidget(picView);
  hsbControl = picShade->horizontalScrollBar();
  hsbControl->setObjectName("hsbControl");
  vsbControl = picShade->verticalScrollBar();
  vsbControl->setObjectName("vsbControl");

  // The lambdas hold the panel's address, so the panel must stay where it was built for as long as
  // picView can send signals.
  QObject::connect(picView, &ViewerPicture::left_pressed, picView, [this](QPoint at) {
    picView_MouseDown(static_cast<float>(at.x() * Twip_Per_Pixel_X), static_cast<float>(at.y() * Twip_Per_Pixel_Y));
  });
  QObject::connect(picView, &ViewerPicture::left_dragged, picView, [this](QPoint at) {
    picView_MouseMove(static_cast<float>(at.x() * Twip_Per_Pixel_X), static_cast<float>(at.y() * Twip_Per_Pixel_Y));
  });
  QObject::connect(picView, &ViewerPicture::left_released, picView, [this](QPoint at) {
    picView_MouseUp(static_cast<float>(at.x() * Twip_Per_Pixel_X), static_cast<float>(at.y() * Twip_Per_Pixel_Y));
  });
}

void PicturePanel::Fill_List(const std::array<std::string, 3>& names) {
  // Clearing and adding entries change the current index; blocked signals keep handlers of the
  // list from running halfway through the fill. The first entry ends up current.
  const QSignalBlocker quiet(cboView);
  cboView->clear();
  for (const std::string& name : names) cboView->addItem(to_qstring(name));
}

std::string PicturePanel::Chosen_Name() const { return from_qstring(cboView->currentText()); }

void PicturePanel::Show_Chosen() {
  mouse_pointer().set(pointer::Hourglass);
  skip_failing_step([&] {
    hsbControl->setValue(0);
    vsbControl->setValue(0);
    const QImage picture = decode_picture(Chosen_Name());
    picView->set_picture(picture);
    // An arrow click moves a twentieth of the picture.
    hsbControl->setSingleStep(std::max(1, picture.width() / 20));
    // Integer division gives 0 for a picture under 20 pixels high, so the step is held at 1 or
    // more; a height of 480 steps by 24.
    vsbControl->setSingleStep(std::max(1, picture.height() / 20));
  });
  mouse_pointer().set(pointer::Default);
}

// Rounds to whole twips first, then divides as integers, cutting towards zero: at 15 twips per
// pixel, 1649.6 becomes 1650 and pixel 110, while 1649 gives pixel 109.
QPoint PicturePanel::to_pixels(float X, float Y) const {
  return {whole_twips(X) / Twip_Per_Pixel_X, whole_twips(Y) / Twip_Per_Pixel_Y};
}

void PicturePanel::picView_MouseDown(float X, float Y) {
  picView->setCursor(Qt::CrossCursor);
  Sel_X1 = X;
  Sel_Y1 = Y;
  picView->drag_frame(to_pixels(X, Y), to_pixels(X, Y));
}

void PicturePanel::picView_MouseMove(float X, float Y) {
  picView->drag_frame(to_pixels(Sel_X1, Sel_Y1), to_pixels(X, Y));
}

void PicturePanel::picView_MouseUp(float X, float Y) {
  picView->keep_frame(to_pixels(Sel_X1, Sel_Y1), to_pixels(X, Y));
  picView->unsetCursor();
  // The release point is stored only here, so during a drag Marked_Pixels would pair the new press
  // point with the previous release.
  Sel_X2 = X;
  Sel_Y2 = Y;
  if (copy_button != nullptr) copy_button->setEnabled(true);
}

QRect PicturePanel::Marked_Pixels() const {
  // The press and release points as corners, the release point itself not
  // included: a drag from (110, 60) to (10, 10) marks 100 x 50 pixels.
  const QPoint a = to_pixels(Sel_X1, Sel_Y1);
  const QPoint b = to_pixels(Sel_X2, Sel_Y2);
  const QRect marked(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QSize(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())));
  // On a 100 x 100 picture a drag from (90, 10) to (130, 60) marks 40 x 50 pixels, cut here to 10
  // x 50.
  return marked.intersected(QRect(QPoint(0, 0), picView->picture().size()));
}

void PicturePanel::Copy_Rectangle() {
  picView->erase_frames();
  const QRect marked = Marked_Pixels();
  // A drag straight across or down has no height or width and ends here too. Without this return a
  // null rectangle would make QImage::copy take the whole picture.
  if (marked.isEmpty()) return;
  const QImage bitmap = picView->picture().copy(marked);
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear(QClipboard::Clipboard);
  clipboard->setImage(bitmap, QClipboard::Clipboard);
}

void PicturePanel::Copy_Command(const std::string& context) {
  try {
    Copy_Rectangle();
  } catch (const std::exception&) {
    Msg_Error_On(context);
  }
}

void PicturePanel::Show_Max(QWidget& viewer) { DlgMax::Show_Picture(viewer, picView->picture()); }

}  // namespace zorvak
