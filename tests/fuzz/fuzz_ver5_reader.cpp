// libFuzzer target: the free-form reader of the version 4/5 data set, alone
// and inside the import of a whole set.
//
// The first line of an input names a file of a set by its extension (".zvk"
// for the index, ".ntw", ".nod" ...); the rest of the input becomes that file
// of the rich fixture set, which is then imported into a network in the state
// File > Import reads into. An import that succeeds must give a sound network
// that saves as a version 6 file and reads back to the same network
// (FuzzGround::check_accepted), and is exported again, so the writers of the
// set meet whatever values the readers let through. Every line of the
// input is also read field by field (FreeFormLine) in an order its first byte
// chooses.
//
// Every failure must end as a reader's or writer's own failure (a message
// box, which the answering box of fuzz_support.h answers) or as the
// RuntimeError of a field; a crash, an uncaught exception, a hang or anything
// the address and undefined-behaviour sanitizers see is a finding. Seeds: the
// files of tests/fixtures/ver5, each behind the line of its extension
// (scripts/test).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "model/ver5/export.h"
#include "model/ver5/import.h"
#include "model/ver6/ver6_file.h"
#include "platform/core/error.h"
#include "platform/core/text_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace zorvak {
namespace {

namespace fs = std::filesystem;

// The program folder with the rich set and a folder "saved" for the
// exports, set up once for the run.
struct Ground {
  Ground() {
    fs::copy_file(ZORVAK_DEFAULT_TEMPLATE, fs::path(fuzz.folder()) / default_comment_template);
    fs::create_directory(fs::path(fuzz.folder()) / "saved");
    for (const auto& entry : fs::directory_iterator(ZORVAK_VER5_SET)) {
      const std::string name = entry.path().filename().string();
      set[name.substr(name.find('.'))] = fuzz::read_file(entry.path());
      fuzz::write_file(fuzz.folder() + name, set[name.substr(name.find('.'))]);
    }
  }

  fuzz::FuzzGround fuzz{"zorvak-fuzz5"};
  std::map<std::string, std::string> set;  // the files of the rich set, by extension
};

// Reads the fields of one line in the order that `order` picks.
void read_fields(const std::string& text, unsigned char order) {
  FreeFormLine line(text);
  for (int i = 0; i < 24 && !line.at_end(); ++i) {
    try {
      switch ((order + i) % 7) {
        case 0:
          line.int16_field();
          break;
        case 1:
          line.int32_field();
          break;
        case 2:
          line.float_field();
          break;
        case 3:
          line.double_field();
          break;
        case 4:
          line.text_field();
          break;
        case 5:
          if (order & 0x80) line.line_field();
          break;
        default:
          if (order & 0x40) line.tail();
          break;
      }
    } catch (const RuntimeError&) {
    }
  }
}

}  // namespace
}  // namespace zorvak

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zorvak;
  static Ground ground;

  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t end_of_first = input.find_first_of("\r\n");
  const std::string extension = input.substr(0, end_of_first);
  const std::string content = end_of_first == std::string::npos ? std::string() : input.substr(end_of_first + 1);

  // Field by field, line by line.
  std::size_t begin = 0;
  while (begin <= content.size()) {
    const std::size_t end = content.find_first_of("\r\n", begin);
    const std::string line = content.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    read_fields(line, line.empty() ? 0 : static_cast<unsigned char>(line[0]));
    if (end == std::string::npos) break;
    begin = end + 1;
  }

  // The whole set with the input as one of its files.
  const auto original = ground.set.find(extension);
  if (original == ground.set.end()) return 0;
  const std::string& folder = ground.fuzz.folder();
  const std::string file = folder + "rich" + extension;
  fuzz::write_file(file, content);
  Network& net = ground.fuzz.cleared_network();
  if (Read_Data_Files(net, folder + "rich.zvk", folder)) {
    ground.fuzz.check_accepted(net);
    Save_Data_Files(net, folder + "saved/", "saved");
  }
  fuzz::write_file(file, original->second);
  return 0;
}
