// Pictures that a test makes for a person to look at (a page printed to PDF,
// a drawing, a 3D frame). They are written only when the environment variable
// ZORVAK_SHOTS names a folder, and never checked: a test asserts on pixels and
// words, not on whether a picture could be saved.
#pragma once

#include <string>

class QImage;

namespace zorvak::testing {

// Saves `image` as <ZORVAK_SHOTS>/<name>.png when ZORVAK_SHOTS is set;
// otherwise does nothing.
void save_shot(const QImage& image, const std::string& name);

}  // namespace zorvak::testing
