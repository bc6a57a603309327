// libFuzzer target: Read_Ver6_Data_File on arbitrary bytes.
//
// Each input becomes a data file in a temporary program folder that holds the
// shipped comment template, and is read into a network in the state File >
// Open reads into. A read that succeeds must give a sound network that saves
// and reads back to the same network (FuzzGround::check_accepted). Every
// failure must end as the reader's own failure (a message box, which the
// answering box of fuzz_support.h answers); a crash, an uncaught exception, a
// hang, a breach that check_accepted finds or anything the address and
// undefined-behaviour sanitizers see is a finding.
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
  if (Read_Ver6_Data_File(net, input)) ground.fuzz.check_accepted(net);
  return 0;
}
