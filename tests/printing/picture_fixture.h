// The fixture of the picture printing tests: the main window with fixture
// CAD and graphic windows (tests/shell/fixture_windows.h), whose drawings a
// test paints, and what the tests read back from a printed page.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <string>

#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/shell/fixture_windows.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak::testing {

class PictureTest : public ShellTest {
 protected:
  PictureTest() {
    shown_main_window();
    use_fixture_window(ChildKind::Cad);
    use_fixture_window(ChildKind::Graphic);
  }

  // The fixture window of a kind, loaded, and the Tags of the main window
  // that name it the active one ("cad" or "graphic", with the graphic
  // dimension `dim`).
  FixtureWindow& active(ChildKind kind, const std::string& dim = "2dh") {
    ZORVAK60& main = zorvak60();
    main.load_child_window(kind);
    main.Set_Tag("mnuWindowCom", kind == ChildKind::Cad ? "cad" : "graphic");
    main.Set_Tag("mnuEditCom", kind == ChildKind::Cad ? "cad" : "graphic");
    main.Set_Tag("mnuGraphComDim", dim);
    return *fixture_window(kind);
  }
};

// The smallest rectangle holding every pixel of the image for which `keep`
// holds; null when there is none.
inline QRect box_of(const QImage& image, const std::function<bool(QColor)>& keep) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (keep(image.pixelColor(x, y))) box = box.united(QRect(x, y, 1, 1));
  return box;
}

// Pixels that are not the white paper.
inline bool inked(QColor c) { return c.red() < 200 || c.green() < 200 || c.blue() < 200; }

}  // namespace zorvak::testing
