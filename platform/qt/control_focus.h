// Which focus events are the user turning to or from a control, for the
// GotFocus and LostFocus handlers of the windows.
//
// Opening a menu (a pop-up or the menu bar, by the mouse or by the Alt key)
// and switching windows move Qt's keyboard focus, but the control stays the
// one the user works in: the handlers hear nothing of it. When the menu bar
// took the focus by the keyboard and the user then turns to another control
// (a click elsewhere while the bar is open), the control did lose the focus
// after all: it hears of it then.
#pragma once

#include <QFocusEvent>
#include <functional>

class QWidget;

namespace zorvak {

// Whether `event`, a FocusIn or FocusOut of `control`, is the user turning to
// or from it. For a FocusOut to the menu bar it gives false and calls `lost`
// once the focus settles on a widget other than the control, a menu bar or a
// menu; nothing when it comes back to the control first.
bool user_focus_change(QWidget& control, const QFocusEvent& event, const std::function<void()>& lost);

}  // namespace zorvak
