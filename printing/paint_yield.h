// Lets the windows repaint (and queued work run) while a print runs, but
// takes no user input: a click or a key waits until the print is over, so a
// print can never start another print (or change the data it prints) from
// inside itself.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>

namespace zorvak {

inline void yield_to_paint_events() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace zorvak
