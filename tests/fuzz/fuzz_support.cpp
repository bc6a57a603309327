/*
 * Lets a fuzz target run readers and writers unattended and judges the networks they accept.
 * Constructing the ground makes the temporary folder, then installs the substitute services, and
 * only then prepares one network as a master. Each input starts from a copy of that master in a
 * second network, so nothing left by the previous input carries over. A fault in an accepted
 * network ends the process through abort(), which the fuzzer sees as a crash.
 */
#include "tests/fuzz/fuzz_support.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "model/clear_data.h"
#include "model/init_data.h"
#include "platform/core/services.h"
#include "tests/support/accepted_network.h"

namespace zorvak::fuzz {
namespace {

namespace fs = std::filesystem;

class AnsweringMessageBox : public MessageBoxService {
 public:
  std::int16_t show(const MessageBoxRequest& request) override {
    switch (request.buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel:
        return answer::Yes;
      case MsgButtons::RetryCancel:
        // The answer never varies, so a caller that loops on Retry would never end; Cancel lets it
        // finish.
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

std::string make_folder(const std::string& prefix) {
  std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the real name over the six X's in place and needs them at the very end, so the
  // slash is added only afterwards.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern + "/";
}

}  // namespace

// A file that can't be opened yields an empty string, just as an empty file does.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The fakes and their installation, in the order they must be made.
struct FuzzGround::Services {
  explicit Services(const std::string& folder)
      : program(folder), scope(zorvak::Services{&boxes, &inputs, &pointer, &clock, &program}) {}

  AnsweringMessageBox boxes;
  EmptyInputBox inputs;
  Pointer pointer;
  FixedClock clock;
  Folder program;
  // Declared last, so it is built once the fakes it points to exist and is destroyed before them.
  ScopedServices scope;
};

FuzzGround::FuzzGround(const std::string& prefix)
    : folder_(make_folder(prefix)),
      services_(std::make_unique<Services>(folder_)),
      cleared_(Network::create()),
      net_(Network::create()) {
  Init_Data(*cleared_);
  Clear_All_Data(*cleared_);
}

FuzzGround::~FuzzGround() {
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing, as an exception leaving a
  // destructor would terminate the run.
  fs::remove_all(folder_, ignored);
}

Network& FuzzGround::cleared_network() {
  *net_ = *cleared_;
  return *net_;
}

void FuzzGround::check_accepted(const Network& net) {
  const std::vector<std::string> faults = testing::accepted_network_faults(net, *cleared_, folder_);
  if (faults.empty()) return;
  std::fprintf(stderr, "==FINDING== a network a reader accepted is not sound\n");
  for (const std::string& line : faults) std::fprintf(stderr, "  %s\n", line.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace zorvak::fuzz
