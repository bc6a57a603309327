// Sections kept as text: the stand-in for the sections whose own readers and
// writers are not built yet (ver6_sections.h).
#include "model/ver6/ver6_sections.h"
#include "platform/core/error.h"

namespace zorvak {
namespace {

// The colour line of section 20 is the last line a file must hold.
constexpr std::int16_t last_section = 20;

}  // namespace

bool Keep_Section_Text(V6Reading& r) {
  const int blocks = r.section->blocks;
  int block = 1;
  int block_data_lines = 0;
  bool any_data_line = false;
  r.comments.start_block();
  while (!r.data.at_end()) {
    DataLine line = r.data.next();
    if (is_closing_line(line.text)) {
      r.comments.close_block(line.text);
      return true;
    }
    // A block before the last holds one data line: what follows it starts
    // the next block.
    if (block < blocks && block_data_lines > 0) {
      r.comments.start_block();
      ++block;
      block_data_lines = 0;
    }
    r.comments.write_line(line.text);
    if (is_data_line(line.text)) {
      ++block_data_lines;
      any_data_line = true;
    }
  }
  if (r.section->number == last_section && !any_data_line)
    raise(ErrorCode::InputPastEndOfFile, "the file ends before the colour line of section 20");
  return true;
}

bool Write_Section_Text(V6Writing& w) {
  for (int b = 1; b <= w.section->blocks; ++b) copy_block(w);
  write_closing_line(w);
  return true;
}

}  // namespace zorvak
