// The application's wiring: each window folder registers with the shell what
// the shell needs of it (its child window's factory, its menu handlers and
// procedures).
#pragma once

namespace zorvak {

void wire_application();

}  // namespace zorvak
