// The texts of a window that the user cannot read whole and is not told so:
// a label or button smaller than its text, or a control lying partly outside
// what the window shows with no scroll bar beside it to say that there is
// more. A number cut this way reads as another number ("3072.5" as "30").
#pragma once

#include <QSize>
#include <string>
#include <vector>

class QMdiSubWindow;
class QWidget;

namespace zorvak::testing {

// Each shown label, button, field and list of `window` whose text is cut
// without a mark, as "<objectName>(<Index>) \"<text>\": <why>".
std::vector<std::string> cut_texts(const QWidget& window);

// The sizes that squeeze a child window: Window > Tile with four windows open
// gives each a quarter of the workspace's width and all its height (480
// pixels on a screen 1920 wide, 320 on one 1280 wide); and the smallest size
// the user can drag it to.
struct NamedSize {
  std::string name;
  QSize size;
};
std::vector<NamedSize> narrow_sizes(const QMdiSubWindow& window);

}  // namespace zorvak::testing
