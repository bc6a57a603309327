#include "tests/support/closed_while_box_stands.h"

#include <QEventLoop>
#include <QTimer>

namespace zorvak::testing {

void close_while_box_stands(const QPointer<QWidget>& window) {
  QEventLoop box;
  QTimer::singleShot(0, &box, [&box, window] {
    if (!window.isNull()) window->close();
    box.quit();
  });
  box.exec();
}

std::int16_t CloseWhileBoxStands::show(const MessageBoxRequest& request) {
  if (asked_ || request.text.find(text_) == std::string::npos) return others_.show(request);
  asked_ = true;
  close_while_box_stands(window_);
  return answer_;
}

}  // namespace zorvak::testing
