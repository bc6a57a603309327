// The program's title: the title of its message boxes and of the About box.
#pragma once

namespace zorvak {

inline constexpr char kProgramTitle[] = "ZORVAK for Windows";

}  // namespace zorvak
