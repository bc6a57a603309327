// A panel of fixed layout (labels, values and buttons placed beside each
// other) that scrolls instead of being squeezed.
//
// A layout given less room than its panel needs (the window tiled narrow, or
// sized by a program, which may go below what the user can drag it to) shrinks
// every column below its text, and a number then loses its last digits without
// a mark: "3072.5" reads "30". Inside this scroll area the panel always keeps
// at least the room it needs; what the window cannot show lies beyond a
// scroll bar, which shows that there is more. At its own size or larger the
// panel is laid out as it would be without it.
#pragma once

class QScrollArea;
class QWidget;

namespace zorvak {

// A frameless scroll area that holds `panel` and asks its parent's layout for
// the room the panel asks for, as the panel would itself.
QScrollArea* scrolled_panel(QWidget* panel);

}  // namespace zorvak
