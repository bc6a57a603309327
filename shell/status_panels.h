// The status bar of the main window: five panels, left to right, an empty
// text panel, the time, and the key states CAPS, NUM and INS. It keeps itself
// current: a timer refreshes the time and the lock states every second, and
// the key events of the program refresh them at once.
//
// The lock states come from the X server where the program runs on X11; on
// other platforms they follow the Caps Lock and Num Lock presses the program
// sees, starting off. Insert is no lock of the keyboard: INS follows the
// Insert presses the program sees, starting off.
#pragma once

#include <QObject>
#include <array>

class QLabel;
class QStatusBar;
class QTimer;

namespace zorvak {

class StatusPanels : public QObject {
  Q_OBJECT

 public:
  explicit StatusPanels(QStatusBar* bar);
  ~StatusPanels() override;

  QStatusBar* bar() const { return bar_; }
  // Panel 1 to 5.
  QLabel* panel(int number) const;

  bool caps() const { return caps_; }
  bool num() const { return num_; }
  bool insert() const { return insert_; }

  // Reads the clock and the lock states now.
  void refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_states();

  QStatusBar* bar_;
  std::array<QLabel*, 5> panels_{};
  QTimer* timer_;
  bool caps_ = false;
  bool num_ = false;
  bool insert_ = false;
};

}  // namespace zorvak
