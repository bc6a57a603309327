// Lets the windows repaint (and queued work run) while a print runs, but
// takes no user input: a click or a key waits until the print is over, so a
// print can never start another print (or change the data it prints) from
// inside itself. A print that yields is EventLoopWork: a window asked to
// close meanwhile closes once the print is over.
#pragma once

#include "platform/qt/event_loop_work.h"

namespace zorvak {

inline void yield_to_paint_events() { EventLoopWork::yield(); }

}  // namespace zorvak
