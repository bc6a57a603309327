// Child windows for the tests of the shell's commands: a window of any kind
// whose controls a test adds by name, found by the commands through the
// registry's control lookup as the real windows' controls are; it is also a
// picture window, with a drawing of its own. And a recording stand-in for the
// printing of pictures.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/mdi_child.h"
#include "shell/picture_printing.h"
#include "shell/picture_window.h"

namespace zorvak::testing {

// Shows a picture (the drawing of a fixture window).
class PictureBox : public QWidget {
 public:
  PictureBox(QWidget* parent, const QImage* picture) : QWidget(parent), picture_(picture) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* picture_;
};

class FixtureWindow : public MdiChildWindow, public PictureWindow {
  Q_OBJECT

 public:
  explicit FixtureWindow(ChildKind kind);

  // Adds a control of type W to the window under a name (and an index for an
  // element of a control array), as the windows name theirs: the objectName
  // is the name and the "Index" property the index.
  template <class W>
  W& add(const std::string& name, std::int16_t index = -1) {
    auto* w = new W(widget());
    w->setObjectName(QString::fromStdString(name));
    if (index >= 0) w->setProperty("Index", index);
    w->move(8, 8 + 40 * added_++);
    w->show();
    return *w;
  }

  // ---- PictureWindow: a 120 x 80 white drawing ----------------------------
  QWidget& picDraw() override { return *picture_box_; }
  QImage& drawing() override { return drawing_; }
  QImage& picTemp() override { return temp_; }
  QImage& picSave() override { return save_; }
  QPoint paste_position() const override { return paste_at; }
  AreaRect area() const override { return area_rect; }

  QPoint paste_at{0, 0};
  AreaRect area_rect;

 private:
  int added_ = 0;
  QImage drawing_, temp_, save_;
  PictureBox* picture_box_;
};

// Makes the windows of a kind FixtureWindows (set up by `setup` when each is
// created) and registers the lookup of their controls. Gives the number of
// windows created so far through `created` when it is not null.
void use_fixture_window(ChildKind kind, std::function<void(FixtureWindow&)> setup = {}, int* created = nullptr);

// The loaded fixture window of a kind, or null.
FixtureWindow* fixture_window(ChildKind kind);

// Records what the Edit commands ask of printing, and the Tags that the
// print-or-copy dialog would read when it opens.
class RecordingPrinting : public PicturePrinting {
 public:
  struct Copy {
    ChildKind window;
    float x0, y0, x1, y1;
    std::int16_t reverse, zoom;
  };
  void Copy_Picture(ChildKind window, float x0, float y0, float x1, float y1, std::int16_t reverse,
                    std::int16_t zoom) override;
  void DlgPrint_Option_Show() override;

  std::vector<Copy> copies;
  // "<mnuFileComPrint Tag>|<mnuEditComCopy Tag>" at each opening of the dialog.
  std::vector<std::string> dialogs;
};

}  // namespace zorvak::testing
