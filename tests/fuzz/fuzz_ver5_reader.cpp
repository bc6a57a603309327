// libFuzzer target: the free-form reader of the version 4/5 data set, alone
// and inside the import of a whole set.
//
// The first line of an input names a file of a set by its extension (".zvk"
// for the index, ".ntw", ".nod" ...); the rest of the input becomes that file
// of the rich fixture set, which is then imported into a network in the state
// File > Import reads into, and exported again when the import succeeded, so
// the writers meet whatever values the readers let through. Every line of the
// input is also read field by field (FreeFormLine) in an order its first byte
// chooses.
//
// Every failure must end as a reader's or writer's own failure (a message
// box, which the scripted box here answers) or as the RuntimeError of a field;
// a crash, an uncaught exception, a hang or anything the address and
// undefined-behaviour sanitizers see is a finding. Seeds: the files of
// tests/fixtures/ver5, each behind the line of its extension (scripts/test).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "model/clear_data.h"
#include "model/init_data.h"
#include "model/ver5/export.h"
#include "model/ver5/import.h"
#include "platform/core/error.h"
#include "platform/core/services.h"
#include "platform/core/text_file.h"

namespace zorvak {
namespace {

namespace fs = std::filesystem;

// Answers every box with its first button's usual answer.
class AnsweringMessageBox : public MessageBoxService {
 public:
  std::int16_t show(const MessageBoxRequest& request) override {
    switch (request.buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel:
        return answer::Yes;
      case MsgButtons::RetryCancel:
        return answer::Cancel;
      case MsgButtons::AbortRetryIgnore:
        return answer::Ignore;
      default:
        return answer::Ok;
    }
  }
  void beep() override {}
};

class EmptyInputBox : public InputBoxService {
 public:
  std::string ask(const std::string&, const std::string&, const std::string&) override { return std::string(); }
};

class Pointer : public MousePointerService {
 public:
  void set(std::int16_t shape) override { shape_ = shape; }
  std::int16_t get() const override { return shape_; }

 private:
  std::int16_t shape_ = pointer::Default;
};

class FixedClock : public ClockService {
 public:
  LocalDateTime now() const override { return {2003, 9, 30, 14, 5, 9, 0.0}; }
};

class Folder : public ProgramFolderService {
 public:
  explicit Folder(std::string folder) : folder_(std::move(folder)) {}
  std::string program_folder() const override { return folder_; }

 private:
  std::string folder_;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string make_folder() {
  std::string pattern = (fs::temp_directory_path() / "zorvak-fuzz5-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  fs::create_directory(fs::path(pattern) / "saved");
  return pattern + "/";
}

// The folder with the rich set, the scripted services and the network an
// import starts from, set up once for the run; the folder goes when the run ends.
struct Ground {
  Ground()
      : folder(make_folder()),
        program(folder),
        scope(Services{&boxes, &inputs, &pointer, &clock, &program}),
        cleared(Network::create()),
        net(Network::create()) {
    for (const auto& entry : fs::directory_iterator(ZORVAK_VER5_SET)) {
      const std::string name = entry.path().filename().string();
      set[name.substr(name.find('.'))] = read_file(entry.path());
      write_file(folder + name, set[name.substr(name.find('.'))]);
    }
    Init_Data(*cleared);
    Clear_All_Data(*cleared);
  }
  ~Ground() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  std::string folder;
  AnsweringMessageBox boxes;
  EmptyInputBox inputs;
  Pointer pointer;
  FixedClock clock;
  Folder program;
  ScopedServices scope;
  std::map<std::string, std::string> set;  // the files of the rich set, by extension
  std::unique_ptr<Network> cleared;
  std::unique_ptr<Network> net;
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
  const std::string file = ground.folder + "rich" + extension;
  write_file(file, content);
  *ground.net = *ground.cleared;
  if (Read_Data_Files(*ground.net, ground.folder + "rich.zvk", ground.folder))
    Save_Data_Files(*ground.net, ground.folder + "saved/", "saved");
  write_file(file, original->second);
  return 0;
}
