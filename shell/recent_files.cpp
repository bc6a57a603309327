// The list of the four most recent data files and its File menu entries.
#include <QAction>

#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// The list goes to the settings file as soon as it changes, so that a
// program ended without its close (killed, or a crash) still lists the files
// at the next start. A settings file that cannot be written shows nothing:
// the list stays in the menu and its close tries again.
void keep_recent_files() {
  skip_failing_step([] { write_recent_files(); });
}

}  // namespace

void ZORVAK60::Add_Recent_File(const std::string& Path) {
  for (std::int16_t i = 0; i <= 3; ++i) {
    if (Recent_File(i) == Path) {
      Move_Recent_File(i);
      return;
    }
  }
  for (int i = 3; i >= 1; --i) Recent_File(i) = Recent_File(i - 1);
  Recent_File(0) = Path;
  show_recent_files();
  keep_recent_files();
}

void ZORVAK60::Move_Recent_File(std::int16_t Index) {
  const std::string moved = Recent_File(Index);
  for (int j = Index; j >= 1; --j) Recent_File(j) = Recent_File(j - 1);
  Recent_File(0) = moved;
  // The entries are shown anew, as after adding a file: with a free slot
  // above the moved one, only setting captions would leave the top entry
  // hidden and show an empty one in its old place.
  show_recent_files();
  keep_recent_files();
}

void ZORVAK60::show_recent_files() {
  bool any = false;
  for (std::int16_t i = 0; i <= 3; ++i) {
    QAction* entry = item("mnuFileComPrefile", i);
    entry->setVisible(false);
    if (!Recent_File(i).empty()) {
      any = true;
      // The path itself, without number or access key: an '&' in it is shown.
      entry->setText(path_to_qstring(Recent_File(i)).replace('&', "&&"));
      entry->setVisible(true);
    }
  }
  item("Separeter12")->setVisible(any);
}

}  // namespace zorvak
