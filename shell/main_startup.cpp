#include "shell/main_startup.h"

#include <QDir>
#include <QFileInfo>

#include "model/init_data.h"
#include "platform/core/ini_file.h"
#include "platform/core/services.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/skip_failing_step.h"
#include "shell/unsaved_changes.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// The longest recent path kept, in characters.
constexpr std::size_t kRecentPathCharacters = 258;

// The first `count` characters of a UTF-8 path: a character of several bytes
// is kept whole or left out whole, never cut.
std::string first_characters(const std::string& path, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    const bool starts_character = (byte & 0xC0) != 0x80;
    if (starts_character && characters++ == count) return path.substr(0, i);
  }
  return path;
}

}  // namespace

void Main() {
  std::string folder;
  std::int32_t top = 0;
  std::int32_t left = 0;
  skip_failing_step([&] {
    folder = program_folder().program_folder();
    Ini_File = program_folder().writable_folder() + "zorvak.ini";
  });
  Twip_Per_Pixel_X = kTwipsPerPixel;
  Twip_Per_Pixel_Y = kTwipsPerPixel;
  const IniFile ini(Ini_File);
  skip_failing_step([&] {
    top = ini.get_int("Position", "Top", 0);
    left = ini.get_int("Position", "Left", 0);
  });
  for (std::int16_t i = 0; i <= 3; ++i)
    skip_failing_step([&] {
      Recent_File(i) = first_characters(ini.get_string("Files", std::to_string(i + 1), "", std::string::npos),
                                        kRecentPathCharacters);
    });
  // The first touch of the main window creates it and runs its MDIForm_Load.
  skip_failing_step([] { zorvak60().show_recent_files(); });
  skip_failing_step([] { the_network() = *new_network(); });
  // The built-in network is what the program starts from: leaving it
  // unchanged asks nothing.
  skip_failing_step([] { remember_saved_network(); });
  skip_failing_step([&] {
    const QString data = path_to_qstring(folder) + "DATA";
    if (QFileInfo(data).isDir()) QDir::setCurrent(data);
  });
  skip_failing_step([&] {
    ZORVAK60& window = zorvak60();
    if (window.windowState() == Qt::WindowNoState) window.move(left / Twip_Per_Pixel_X, top / Twip_Per_Pixel_Y);
  });
  skip_failing_step([] { zorvak60().show(); });
  skip_failing_step([&] { Help_File = folder + "zorvak-help.html"; });
}

}  // namespace zorvak
