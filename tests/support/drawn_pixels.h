// What a test reads of a drawn picture: whether something was drawn across
// it, by the pixels that differ from the picture's ground.
#pragma once

class QImage;

namespace zorvak::testing {

// Whether every column of the picture has a pixel of another colour than
// its top-left one within `band` rows of `row`: a line drawn across it.
bool drawn_across(const QImage& picture, int row, int band);

}  // namespace zorvak::testing
