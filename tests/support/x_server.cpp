#include "tests/support/x_server.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

// After the Qt headers: X11 defines macros (None, Bool ...) that Qt uses as names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zorvak::testing {
namespace {

Display* x_display() {
  auto* x11 = qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr ? nullptr : x11->display();
}

unsigned int x_button(Qt::MouseButton button) {
  if (button == Qt::RightButton) return 3;
  return button == Qt::MiddleButton ? 2 : 1;
}

}  // namespace

QImage screen_shows(const QRect& rect) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

bool server_takes_clicks() {
  Display* display = x_display();
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  return display != nullptr && XTestQueryExtension(display, &event_base, &error_base, &major, &minor) != 0;
}

void click_through_server(QPoint at, Qt::MouseButton button) {
  Display* display = x_display();
  if (display == nullptr) return;
  QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen == nullptr ? 1.0 : screen->devicePixelRatio();
  XTestFakeMotionEvent(display, -1, qRound(at.x() * ratio), qRound(at.y() * ratio), CurrentTime);
  XTestFakeButtonEvent(display, x_button(button), True, CurrentTime);
  XTestFakeButtonEvent(display, x_button(button), False, CurrentTime);
  XFlush(display);
}

void wait_for_server() {
  if (Display* display = x_display()) XSync(display, False);
}

}  // namespace zorvak::testing
