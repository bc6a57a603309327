#include "shell/key_locks.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>

// After the Qt headers: X11 defines macros (None, Bool, KeyPress ...) that
// Qt's headers also use as names.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace zorvak {

std::optional<KeyLocks> read_key_locks() {
  auto* x11 = qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 == nullptr ? nullptr : x11->display();
  if (display == nullptr) return std::nullopt;
  XkbStateRec state{};
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
  const unsigned num_lock = XkbKeysymToModifiers(display, XK_Num_Lock);
  KeyLocks locks;
  locks.caps = (state.locked_mods & LockMask) != 0;
  locks.num = num_lock != 0 && (state.locked_mods & num_lock) != 0;
  return locks;
}

}  // namespace zorvak
