// Sections 6 and 7 of the version 6 data file: the intakes and their
// pictures, one comment block each.
#include "model/ver6/ver6_sections.h"

namespace zorvak {
namespace {

constexpr std::int16_t max_intake = static_cast<std::int16_t>(capacity::intakes);
constexpr std::int16_t max_node = static_cast<std::int16_t>(capacity::nodes);

}  // namespace

// ---- Section 6: intakes -----------------------------------------------------------
//
//   columns  1-5    intake number i, 0..15            "##0"
//            6-13   Intake_Node(i), 0..550            "##0"
//           14      a blank
//           15-     Intake_Comm(i)
//
// One line for each intake 1..NIntake; the count itself comes from section 1.

bool Write_V6_Intakes(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  for (Index i = 1; i <= net.NIntake; ++i)
    write_data_line(w, fixed_field(static_cast<std::int16_t>(i), "##0", 5) +
                           fixed_field(net.Intake_Node(i), v6_intakes::node) + " " + net.Intake_Comm(i));
  write_closing_line(w);
  return true;
}

bool Read_V6_Intakes(V6Reading& r) {
  Network& net = r.net;
  read_section_lines(r, SectionComments::BeforeData, [&](const DataLine& line) {
    const std::int16_t i = ranged_field(line, 1, 5, 0, max_intake);
    net.Intake_Node(i) = ranged_field(line, 6, 13, 0, max_node);
    net.Intake_Comm(i) = text_field(line, 15);
  });
  return true;
}

// ---- Section 7: intake pictures (picture lines, ver6_frame.h) -----------------------
//
// Intake numbers 0..15.

bool Write_V6_Intake_Pictures(V6Writing& w) {
  write_item_pictures(w, w.net.Intake_Picture, w.net.NIntake);
  return true;
}

bool Read_V6_Intake_Pictures(V6Reading& r) {
  read_item_pictures(r, r.net.Intake_Picture, "intake");
  return true;
}

}  // namespace zorvak
