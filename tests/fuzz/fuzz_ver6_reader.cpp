// libFuzzer target: Read_Ver6_Data_File on arbitrary bytes.
//
// Each input becomes a data file in a temporary program folder that holds the
// shipped comment template, and is read into a network in the state File >
// Open reads into. A read that succeeds is saved again, so the writers meet
// whatever values a reader lets through. Every failure must end as the
// reader's or writer's own failure (a message box, which the scripted box here
// answers); a crash, an uncaught exception, a hang or anything the address and
// undefined-behaviour sanitizers see is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/clear_data.h"
#include "model/init_data.h"
#include "model/ver6/ver6_file.h"
#include "platform/core/services.h"

namespace zorvak {
namespace {

// Answers every box with its first button's usual answer and never asks
// again: OK, Yes, Cancel for retry, Ignore for abort-retry-ignore.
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

std::string make_program_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvak-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  std::filesystem::copy_file(ZORVAK_DEFAULT_TEMPLATE, std::filesystem::path(pattern) / default_comment_template);
  return pattern + "/";
}

// The program folder, the scripted services and the network a read starts
// from, set up once for the run; the folder goes when the run ends.
struct Ground {
  Ground()
      : folder(make_program_folder()),
        program(folder),
        scope(Services{&boxes, &inputs, &pointer, &clock, &program}),
        opened(Network::create()),
        net(Network::create()) {
    Init_Data(*opened);
    Clear_All_Data(*opened);
  }
  ~Ground() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::string folder;
  AnsweringMessageBox boxes;
  EmptyInputBox inputs;
  Pointer pointer;
  FixedClock clock;
  Folder program;
  ScopedServices scope;
  std::unique_ptr<Network> opened;
  std::unique_ptr<Network> net;
};

}  // namespace
}  // namespace zorvak

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zorvak;
  static Ground ground;

  const std::string input = ground.folder + "input.azv";
  {
    std::ofstream file(input, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  *ground.net = *ground.opened;
  if (Read_Ver6_Data_File(*ground.net, input)) Save_Ver6_Data_File(*ground.net, ground.folder + "saved.azv");
  return 0;
}
