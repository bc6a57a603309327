// Section 20 of the version 6 data file, the last: the colours of the CAD
// window and the nodes' positions on its schematic plan. Two comment blocks.
//
//   block 1  one line: CAD_Color(1..10), plain in 10 columns each; colour c
//            is read from columns 10(c-1)+1 to 10c (32 bits)
//   block 2  one line for every node n = 1..NNode, only while CAD_Exist:
//
//   columns  1-5    node number n, 0..550             "####0"
//            6-15   CAD_X(n), 0..1 across             "###0.00000"
//           16-25   CAD_Y(n), 0..1 up                 "###0.00000"
//
// The colour line is the last line a file must hold: a file that ends before
// it fails the read. Here the closing line is exactly "**"; a line that
// begins with "**" and holds more is a comment line, and the section then
// runs to the end of the file. Comment lines of block 2 are kept only before
// its first data line. Reading a position makes the positions valid.
//
// A position is read as it stands even when its field could not write it
// back (a file written by another program, "-2320.4000"): the plan is no data
// of the flows, and the file opens so that the position can be mended; the
// data check names the node and a save that meets it fails naming it too.
#include <string>

#include "model/conversions/number_format.h"
#include "model/kept_cad_positions.h"
#include "model/ver6/ver6_sections.h"
#include "platform/core/error.h"

namespace zorvak {
namespace {

constexpr std::int16_t max_node = static_cast<std::int16_t>(capacity::nodes);
constexpr FieldFormat colour_format{"", 10};

// "node 7: its CAD position -2320.4, 0.5 lies beyond -999.9999 .. 9999.999,
// the positions a data file keeps".
std::string position_not_kept(const Network& net, Index n) {
  return "node " + std::to_string(n) + ": its CAD position " + format_number(net.CAD_X(n), "") + ", " +
         format_number(net.CAD_Y(n), "") + " lies beyond " + format_number(lowest_kept_cad_position(), "") + " .. " +
         format_number(highest_kept_cad_position(), "") + ", the positions a data file keeps";
}

}  // namespace

bool Write_V6_CAD(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  std::string colours;
  for (Index c = 1; c <= capacity::colours; ++c) colours += fixed_field(net.CAD_Color(c), colour_format);
  write_data_line(w, colours);
  copy_block(w);
  if (net.CAD_Exist != 0) {
    for (Index n = 1; n <= net.NNode; ++n) {
      if (!cad_position_kept(net.CAD_X(n)) || !cad_position_kept(net.CAD_Y(n)))
        raise(ErrorCode::Overflow, position_not_kept(net, n));
      write_data_line(w, fixed_field(static_cast<std::int16_t>(n), "####0", 5) +
                             fixed_field(net.CAD_X(n), v6_cad::position) + fixed_field(net.CAD_Y(n), v6_cad::position));
    }
  }
  write_closing_line(w);
  return true;
}

bool Read_V6_CAD(V6Reading& r) {
  Network& net = r.net;
  r.comments.start_block();
  DataLine line = Read_Comment_Block(r.data, r.comments);
  if (line.past_end) raise(ErrorCode::InputPastEndOfFile, "the file ends before the colour line of section 20");
  if (is_closing_line(line.text)) return true;
  for (int c = 1; c <= static_cast<int>(capacity::colours); ++c)
    net.CAD_Color(c) = int32_field(line, 10 * (c - 1) + 1, 10 * c, colour_format);

  r.comments.start_block();
  bool any = false;
  while (!r.data.at_end()) {
    line = r.data.next();
    if (line.text == closing_line) break;
    if (!is_data_line(line.text)) {
      if (!any) r.comments.write_line(line.text);
      continue;
    }
    const std::int16_t n = ranged_field(line, 1, 5, 0, max_node);
    net.CAD_X(n) = float_field(line, 6, 15);
    net.CAD_Y(n) = float_field(line, 16, 25);
    any = true;
  }
  if (any) net.CAD_Exist = -1;
  return true;
}

}  // namespace zorvak
