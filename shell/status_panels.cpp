/*
 * Builds the five labels of the status bar and keeps the time and key states in them current. Two
 * sources feed the state flags: the one-second timer calls refresh, and an event filter on the
 * whole application sees key presses and activation. Both end in show_states, which copies the
 * flags to the labels. Where the lock states cannot be read, the flags live on the key presses
 * alone.
 */
#include "shell/status_panels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include "model/conversions/date_time_text.h"
#include "platform/core/services.h"
#include "platform/core/twips.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/key_locks.h"

namespace zorvak {

namespace {

// Widths of the time and key panels in twips. The text panel (designed 7467
// twips) takes the room they leave, so that it never makes the window wider.
constexpr int kPanelTwips[5] = {0, 2240, 1866, 1866, 1866};

}  // namespace

StatusPanels::StatusPanels(QStatusBar* bar) : QObject(bar), bar_(bar), timer_(new QTimer(this)) {
  bar_->setObjectName("stbZORVAK");
  bar_->setSizeGripEnabled(true);
  const char* const texts[5] = {"", "", "CAPS", "NUM", "INS"};
  for (int i = 0; i < 5; ++i) {
    auto* label = new QLabel(texts[i], bar_);
    label->setObjectName(QString("stbZORVAKPanel%1").arg(i + 1));
    label->setMinimumWidth(pixels_from_twips(kPanelTwips[i]));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // Permanent widgets are not covered by the bar's temporary messages. The stretch of 1 gives
    // the spare width to the text panel.
    bar_->addPermanentWidget(label, i == 0 ? 1 : 0);
    panels_[static_cast<std::size_t>(i)] = label;
  }
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &StatusPanels::refresh);
  timer_->start();
  // The filter and the first refresh come after the loop because both lead to code that uses the
  // labels.
  qApp->installEventFilter(this);
  refresh();
}

StatusPanels::~StatusPanels() { qApp->removeEventFilter(this); }

// Numbers count from 1; 0 or 6 falls outside the array and at() throws std::out_of_range.
QLabel* StatusPanels::panel(int number) const { return panels_.at(static_cast<std::size_t>(number - 1)); }

void StatusPanels::refresh() {
  try {
    panels_[1]->setText(to_qstring(time_text(clock().now()).substr(0, 5)));
  } catch (const std::exception&) {
    panels_[1]->clear();  // no clock installed
  }
  // Without a reading the flags stay as the key presses left them, so the timer does not undo what
  // eventFilter toggled.
  if (std::optional<KeyLocks> locks = read_key_locks()) {
    caps_ = locks->caps;
    num_ = locks->num;
  }
  show_states();
}

// A state that is off shows as a disabled, dimmed label; the text itself does not change.
void StatusPanels::show_states() {
  panels_[2]->setEnabled(caps_);
  panels_[3]->setEnabled(num_);
  panels_[4]->setEnabled(insert_);
}

bool StatusPanels::eventFilter(QObject* watched, QEvent* event) {
  // A key event reaches the window first and then its widgets; the window's
  // copy counts each press once.
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (key && watched->isWindowType()) {
    const auto* k = static_cast<const QKeyEvent*>(event);
    // Auto-repeat is left out so that a key held down toggles its state once.
    const bool press = event->type() == QEvent::KeyPress && !k->isAutoRepeat();
    switch (k->key()) {
      case Qt::Key_CapsLock:
      case Qt::Key_NumLock:
        // Read on release as well as on press; the toggle below is the fallback, and there a
        // release changes nothing: off, press gives on, release keeps on, the next press gives
        // off.
        if (std::optional<KeyLocks> locks = read_key_locks()) {
          caps_ = locks->caps;
          num_ = locks->num;
        } else if (press) {
          bool& state = k->key() == Qt::Key_CapsLock ? caps_ : num_;
          state = !state;
        }
        show_states();
        break;
      case Qt::Key_Insert:
        if (press) {
          insert_ = !insert_;
          show_states();
        }
        break;
      default:
        break;
    }
  } else if (event->type() == QEvent::ApplicationActivate) {
    // The locks may have changed while another program had the keyboard.
    refresh();
  }
  // The key is only observed: the base class gives false, so the event goes on to its receiver.
  return QObject::eventFilter(watched, event);
}

}  // namespace zorvak
