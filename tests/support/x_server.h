// What the X server shows, and clicks and keys that go through it as a user's
// do: for the tests of stacking, activation and typing, which the widgets' own pictures and
// events posted to widgets cannot show; and a wait for the server, for the
// benchmarks of what reaches the screen. On the xcb platform only.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <Qt>
#include <string_view>

class QWindow;

namespace zorvak::testing {

// The part `rect` (global coordinates) of the screen as the X server shows it:
// a grab of the root window, which holds whatever window lies on top.
QImage screen_shows(const QRect& rect);

// Whether the server takes clicks through its XTEST extension.
bool server_takes_clicks();

// Moves the pointer to `at` (global coordinates) and presses and releases
// `button` there, through the server: the click reaches whichever window the
// server shows at that point.
void click_through_server(QPoint at, Qt::MouseButton button);

// Types `text` (ASCII letters, digits and "/._-") on the server's keyboard,
// key by key, as a user types it: it reaches the window that has the focus.
void type_through_server(std::string_view text);

// Presses Ctrl+`letter` (a lowercase ASCII letter) on the server's keyboard.
void press_control_through_server(char letter);

// Presses Escape on the server's keyboard.
void press_escape_through_server();

// Clicks the close box of `window` through the server, as a user does: the
// right end of the title bar that a window manager puts round it. Where no
// window manager draws one, sends the message a window manager sends on that
// click (WM_DELETE_WINDOW).
void close_box_through_server(const QWindow& window);

// Returns once the server has handled every request the application sent it
// (a picture painted is on the screen).
void wait_for_server();

}  // namespace zorvak::testing
