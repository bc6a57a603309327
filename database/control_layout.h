// Placing and naming the controls of the database folder's windows and
// dialogs: places are given in twips (15 to a logical pixel), and each control
// carries its program name as its objectName, an element of a control array
// also its index as the "Index" property, so tests and the shell find it.
#pragma once

#include <QRect>

#include "shell/app_state.h"

namespace zorvak {

inline int px(int twips) { return twips / kTwipsPerPixel; }

inline QRect twips_rect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

template <class W>
W* named(W* widget, const char* name, int index = -1) {
  widget->setObjectName(name);
  if (index >= 0) widget->setProperty("Index", index);
  return widget;
}

}  // namespace zorvak
