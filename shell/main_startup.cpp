#include "shell/main_startup.h"

#include <QDir>
#include <QFileInfo>

#include "model/init_data.h"
#include "platform/core/ini_file.h"
#include "platform/core/services.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// Runs one step of the start-up; a step that fails is skipped.
template <class Step>
void step(Step&& s) {
  try {
    s();
  } catch (const std::exception&) {
  }
}

}  // namespace

void Main() {
  std::string folder;
  std::int32_t top = 0;
  std::int32_t left = 0;
  step([&] {
    folder = program_folder().program_folder();
    Ini_File = program_folder().writable_folder() + "zorvak.ini";
  });
  Twip_Per_Pixel_X = kTwipsPerPixel;
  Twip_Per_Pixel_Y = kTwipsPerPixel;
  const IniFile ini(Ini_File);
  step([&] {
    top = ini.get_int("Position", "Top", 0);
    left = ini.get_int("Position", "Left", 0);
  });
  for (std::int16_t i = 0; i <= 3; ++i)
    step([&] { Recent_File(i) = ini.get_string("Files", std::to_string(i + 1), "", 258); });
  // The first touch of the main window creates it and runs its MDIForm_Load.
  step([] { zorvak60().show_recent_files(); });
  step([] { Init_Data(the_network()); });
  step([&] {
    const QString data = path_to_qstring(folder) + "DATA";
    if (QFileInfo(data).isDir()) QDir::setCurrent(data);
  });
  step([&] {
    ZORVAK60& window = zorvak60();
    if (window.windowState() == Qt::WindowNoState) window.move(left / Twip_Per_Pixel_X, top / Twip_Per_Pixel_Y);
  });
  step([] { zorvak60().show(); });
  step([&] { Help_File = folder + "zorvak-help.html"; });
}

}  // namespace zorvak
