// libFuzzer target: Read_Ver6_Data_File on arbitrary bytes.
//
// Each input becomes a data file in a temporary program folder that holds the
// shipped comment template, and is read into a network in the state File >
// Open reads into. A read that succeeds is saved again, so the writers meet
// whatever values a reader lets through. Every failure must end as the
// reader's or writer's own failure (a message box, which the answering box of
// fuzz_support.h answers); a crash, an uncaught exception, a hang or anything
// the address and undefined-behaviour sanitizers see is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/ver6/ver6_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace zorvak {
namespace {

// The program folder with the shipped comment template, set up once for the
// run.
struct Ground {
  Ground() {
    std::filesystem::copy_file(ZORVAK_DEFAULT_TEMPLATE,
                               std::filesystem::path(fuzz.folder()) / default_comment_template);
  }

  fuzz::FuzzGround fuzz{"zorvak-fuzz"};
};

}  // namespace
}  // namespace zorvak

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zorvak;
  static Ground ground;

  const std::string input = ground.fuzz.folder() + "input.azv";
  fuzz::write_file(input, std::string(reinterpret_cast<const char*>(data), size));
  Network& net = ground.fuzz.cleared_network();
  if (Read_Ver6_Data_File(net, input)) Save_Ver6_Data_File(net, ground.fuzz.folder() + "saved.azv");
  return 0;
}
