/*
 * Sends pointer and key events through the XTEST extension on the connection Qt already holds, and
 * reads the screen back as an image. Without a QGuiApplication on X11, x_display() gives null and
 * the senders return without doing anything. A sender queues its whole sequence and then flushes,
 * which passes the requests on but does not wait until they are handled; wait_for_server() does.
 */
#include "tests/support/x_server.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

// After the Qt headers: X11 defines macros (None, Bool ...) that Qt uses as names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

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

KeySym keysym_of(char c) {
  switch (c) {
    case '/':
      return XK_slash;
    case '.':
      return XK_period;
    case '_':
      return XK_underscore;
    case '-':
      return XK_minus;
    default:
      return static_cast<KeySym>(static_cast<unsigned char>(c));  // Latin-1 letters and digits are their keysyms
  }
}

void key_through_server(Display* display, KeySym key) {
  const KeyCode code = XKeysymToKeycode(display, key);
  // Group 0, level 0 is the symbol the key gives without Shift. For 'a' it matches; for 'A' it is
  // 'a', so Shift is held around the key.
  const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != key;
  const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
  if (shifted) XTestFakeKeyEvent(display, shift, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (shifted) XTestFakeKeyEvent(display, shift, False, CurrentTime);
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
  // The move comes first because a button event carries no position. Screen -1 is the one the
  // pointer is on. At a ratio of 2, the point (100, 50) becomes (200, 100) in server pixels.
  XTestFakeMotionEvent(display, -1, qRound(at.x() * ratio), qRound(at.y() * ratio), CurrentTime);
  XTestFakeButtonEvent(display, x_button(button), True, CurrentTime);
  XTestFakeButtonEvent(display, x_button(button), False, CurrentTime);
  XFlush(display);
}

void type_through_server(std::string_view text) {
  Display* display = x_display();
  if (display == nullptr) return;
  for (const char c : text) key_through_server(display, keysym_of(c));
  XFlush(display);
}

void press_control_through_server(char letter) {
  Display* display = x_display();
  if (display == nullptr) return;
  const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
  XTestFakeKeyEvent(display, control, True, CurrentTime);
  key_through_server(display, keysym_of(letter));
  XTestFakeKeyEvent(display, control, False, CurrentTime);
  XFlush(display);
}

void press_escape_through_server() {
  Display* display = x_display();
  if (display == nullptr) return;
  key_through_server(display, XK_Escape);
  XFlush(display);
}

void close_box_through_server(const QWindow& window) {
  Display* display = x_display();
  if (display == nullptr) return;
  const QRect frame = window.frameGeometry();
  // The frame's top to the content's top: 100 and 130 give 30, so the click lands 17 left of
  // frame.right() and 15 below the top. A gap of 4 or less is not taken for a title bar.
  const int title = window.geometry().top() - frame.top();
  if (title > 4) {
    // The title bar's last button, half a bar's height in from the frame's
    // right edge.
    click_through_server(QPoint(frame.right() - title / 2 - 2, frame.top() + title / 2), Qt::LeftButton);
    return;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(window.winId());
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // here the application itself.
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XFlush(display);
}

void wait_for_server() {
  // XSync flushes and waits for a reply. False keeps events already queued, which Qt still has to
  // read.
  if (Display* display = x_display()) XSync(display, False);
}

}  // namespace zorvak::testing
