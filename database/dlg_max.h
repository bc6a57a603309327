// Max Display: a picture of a viewer, unscaled and centred in a window
// without border or title bar that opens maximized. A picture larger than the
// screen shows its middle; there are no scroll bars. A double click on the
// picture or on the background closes it.
#pragma once

#include <QImage>

#include "platform/qt/form_dialog.h"

class QLabel;

namespace zorvak {

class DlgMax : public FormDialog {
  Q_OBJECT

 public:
  // Shows `picture` modally over `viewer` and returns when it is closed.
  static void Show_Picture(QWidget& viewer, const QImage& picture);
  // The open window, or null.
  static DlgMax* loaded();

  // ---- Controls -------------------------------------------------------------
  QLabel* picMax = nullptr;

  // ---- Events ---------------------------------------------------------------
  // Centres the picture in the window's inner area.
  void Form_Resize();
  void Form_DblClick();
  void picMax_DblClick();
  void Form_Unload() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit DlgMax(QWidget& viewer);
};

}  // namespace zorvak
