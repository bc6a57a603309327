// The text form in which a block of grid cells is read and written as one:
// a tab between the cells of a row, a carriage return between rows. Plain
// text functions, so that tests and the grid share one reading of the form.
#pragma once

#include <string>
#include <vector>

namespace zorvak {

using ClipRows = std::vector<std::vector<std::string>>;

// The rows joined: a tab (9) between the cells of a row, a carriage return
// (13) between rows and none after the last. No rows give the empty text.
std::string join_clip_text(const ClipRows& rows);

// The reverse: the text cut into rows at every carriage return and each row
// into cells at every tab. A text ending in a carriage return gives no empty
// row after it; the empty text gives no rows.
ClipRows split_clip_text(const std::string& text);

}  // namespace zorvak
