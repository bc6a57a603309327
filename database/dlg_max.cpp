/*
 * Shows one picture in a single modal window. Show_Picture creates the window if needed, gives the
 * picture to the label picMax and waits in exec() until a double click accepts the dialog;
 * Form_Unload then releases it.
 */
#include "database/dlg_max.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace zorvak {

namespace {

QPointer<DlgMax> g_max;

}  // namespace

DlgMax* DlgMax::loaded() { return g_max.data(); }

void DlgMax::Show_Picture(QWidget& viewer, const QImage& picture) {
  if (g_max.isNull()) g_max = new DlgMax(viewer);
  DlgMax& window = *g_max;
  window.picMax->setPixmap(QPixmap::fromImage(picture));
  // The label takes the picture's size before Form_Resize, which centres by that size.
  window.picMax->resize(picture.size());
  window.setWindowState(Qt::WindowMaximized);
  window.Form_Resize();
  window.exec();
}

DlgMax::DlgMax(QWidget& viewer) : FormDialog(&viewer, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("DlgMax");
  setAttribute(Qt::WA_DeleteOnClose, false);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  picMax = new QLabel(this);
  picMax->setObjectName("picMax");
  picMax->setAutoFillBackground(true);
  picMax->setPalette(white);
  picMax->setScaledContents(false);
  picMax->installEventFilter(this);
}

void DlgMax::Form_Resize() {
  // A larger picture gets a negative position: 1400 wide in a window of 1000 starts at -200,
  // cutting 200 from each side.
  picMax->move(static_cast<int>((width() - picMax->width()) * 0.5),
               static_cast<int>((height() - picMax->height()) * 0.5));
}

void DlgMax::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Form_Resize();
}

void DlgMax::Form_DblClick() { accept(); }

void DlgMax::picMax_DblClick() { accept(); }

void DlgMax::mouseDoubleClickEvent(QMouseEvent*) { Form_DblClick(); }

bool DlgMax::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picMax && event->type() == QEvent::MouseButtonDblClick) {
    picMax_DblClick();
    // Consumed here, so the double click does not travel on to the window and close it twice.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void DlgMax::Form_Unload() {
  if (g_max == this) g_max = nullptr;
  deleteLater();
}

}  // namespace zorvak
