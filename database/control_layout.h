// Placing and naming the controls of the database folder's windows and
// dialogs: places are given in twips (platform/core/twips.h), and each control
// carries its program name as its objectName, an element of a control array
// also its index as the "Index" property, so tests and the shell find it.
#pragma once

#include "platform/qt/twips_rect.h"

namespace zorvak {

template <class W>
W* named(W* widget, const char* name, int index = -1) {
  widget->setObjectName(name);
  if (index >= 0) widget->setProperty("Index", index);
  return widget;
}

}  // namespace zorvak
