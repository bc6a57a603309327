// The text of a one-line field that goes straight into the network data (the
// mine name, the revision date, a main fan's comment, the airway viewer's
// note). The data keep Windows-1252 text: a character the code page lacks is
// refused with the message that names it, as the grids refuse it, and the
// field keeps its text without it, so nothing is kept as "?" unseen.
#pragma once

#include <string>

class QLineEdit;

namespace zorvak {

// The field's text as the data keep it. Characters the code page lacks are
// taken out of the field again (the caret stays where the typing left it,
// the field's own change signal is not sent), after the message that names
// the first of them.
std::string kept_field_text(QLineEdit& field);

}  // namespace zorvak
