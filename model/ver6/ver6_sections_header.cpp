// Section 1 of the version 6 data file: the counts and the titles, in four
// comment blocks, each followed by its data:
//
//   block 1  one line   columns  1-10  NNode         "##0"
//                                11-20  NMain_Fan     "#0"
//                                21-30  NIntake       "#0"
//                                31-40  NAssist_Fan   "#0"  (read from the
//                                       last 10 characters of the line)
//   block 2  one line   Revised_Date, the whole line (read without the blanks
//                       around it)
//   block 3  one line   Mine_Name, the whole line
//   block 4  3 lines    Title_Line(1..3), each a whole line, empty when empty
//
// NThermal is not here: the thermal section sets it.
#include "model/conversions/text_pieces.h"
#include "model/ver6/ver6_sections.h"

namespace zorvak {
namespace {

constexpr int count_width = 10;

// NAssist_Fan: the last 10 characters of the line, whatever its length.
std::int16_t last_count_field(const DataLine& line, std::int16_t hi) {
  const int length = static_cast<int>(line.text.size());
  const int first = length > count_width ? length - count_width + 1 : 1;
  return ranged_field(line, first, end_column(line, first), 0, hi);
}

}  // namespace

bool Write_V6_Header(V6Writing& w) {
  const Network& net = w.net;
  copy_block(w);
  write_data_line(w, fixed_field(net.NNode, "##0", count_width) + fixed_field(net.NMain_Fan, "#0", count_width) +
                         fixed_field(net.NIntake, "#0", count_width) + fixed_field(net.NAssist_Fan, "#0", count_width));
  copy_block(w);
  write_text_line(w, net.Revised_Date);
  copy_block(w);
  write_text_line(w, net.Mine_Name);
  copy_block(w);
  for (Index i = 1; i <= capacity::title_lines; ++i) write_text_line(w, net.Title_Line(i));
  write_closing_line(w);
  return true;
}

// Every line comes through Read_Comment_Block. A closing line in place of a
// data line ends the section at once: the rest of the header keeps its
// defaults. The counts are the bounds of the tables they count, so each is
// checked against its table's room before anything uses it.
bool Read_V6_Header(V6Reading& r) {
  Network& net = r.net;

  r.comments.start_block();
  DataLine line = Read_Comment_Block(r.data, r.comments);
  if (is_closing_line(line.text)) return true;
  net.NNode = ranged_field(line, 1, 10, 0, static_cast<std::int16_t>(capacity::nodes));
  net.NMain_Fan = ranged_field(line, 11, 20, 0, static_cast<std::int16_t>(capacity::main_fans));
  net.NIntake = ranged_field(line, 21, 30, 0, static_cast<std::int16_t>(capacity::intakes));
  net.NAssist_Fan = last_count_field(line, static_cast<std::int16_t>(capacity::assist_fans));

  r.comments.start_block();
  line = Read_Comment_Block(r.data, r.comments);
  if (is_closing_line(line.text)) return true;
  net.Revised_Date = trim_blanks(line.text);

  r.comments.start_block();
  line = Read_Comment_Block(r.data, r.comments);
  if (is_closing_line(line.text)) return true;
  net.Mine_Name = line.text;

  // The second and third title lines belong to block 4: comment lines
  // between them stay in it.
  r.comments.start_block();
  for (Index i = 1; i <= capacity::title_lines; ++i) {
    line = Read_Comment_Block(r.data, r.comments);
    if (is_closing_line(line.text)) return true;
    net.Title_Line(i) = line.text;
  }

  read_closing_line(r, 1);
  return true;
}

}  // namespace zorvak
