/*
 * Turns lines of the data file into checked field values, and network values back into
 * fixed-column lines. On a read, V6Input numbers the lines, the block helpers sort them into
 * comment, closing and data lines, and the field functions cut, convert and range-check columns;
 * CommentFile's open flag and closed count keep its blocks in step with the sections. On a save,
 * numbers pass through fixed_field and lines through write_data_line, which serves real saves and
 * trials alike. Both directions share fixed_field, so a reader given a FieldFormat applies the
 * writer's own width test.
 */
#include "model/ver6/ver6_frame.h"

#include <cmath>
#include <type_traits>

#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/conversions/text_pieces.h"
#include "platform/core/error.h"
#include "platform/core/failure_text.h"

namespace zorvak {

// ---- Lines ------------------------------------------------------------------------

bool is_closing_line(std::string_view line) { return line.substr(0, 2) == closing_line; }

// Excluding closing lines matters to the loops below: they copy comment lines and go on, so a "**"
// counted as a comment would run one section into the next.
bool is_comment_line(std::string_view line) { return !line.empty() && line[0] == '*' && !is_closing_line(line); }

bool is_data_line(std::string_view line) { return line.empty() || line[0] != '*'; }

DataLine V6Input::next() {
  if (at_end())
    raise(ErrorCode::InputPastEndOfFile, line_number_ == 0
                                             ? std::string("the file is empty")
                                             : "the file ends early, after line " + std::to_string(line_number_));
  // The number is taken before the counter moves, so the first line is 1 and line_number() then
  // equals the number of the line just returned.
  DataLine line{file_.read_line(), line_number_ + 1, false};
  ++line_number_;
  return line;
}

// ---- Comment file -----------------------------------------------------------------

void CommentFile::start_block() {
  if (open_) close_block();
  open_ = true;
}

// Sets the block open even without start_block, so a section with a single block need not call it.
void CommentFile::write_line(std::string_view line) {
  file_.write_line(line);
  open_ = true;
}

void CommentFile::close_block(std::string_view closing) {
  file_.write_line(closing);
  open_ = false;
  ++closed_;
}

// `total` is cumulative over the sections, not the count of one. After section 1 it is 4: with two
// blocks closed and a third open, the open one is closed first and one empty block follows.
void CommentFile::close_blocks_until(int total) {
  if (open_) close_block();
  // Tested only after the open block is closed, since that block counts towards the total too.
  if (closed_ > total) raise(ErrorCode::InvalidCall, "the comment file holds more blocks than the sections read");
  while (closed_ < total) close_block();
}

// ---- Comment blocks ---------------------------------------------------------------

DataLine Read_Comment_Block(V6Input& data, CommentFile& comments) {
  while (!data.at_end()) {
    DataLine line = data.next();
    // A closing line also ends the loop and is returned unwritten, so the caller has to deal with
    // the block it closes.
    if (!is_comment_line(line.text)) return line;
    comments.write_line(line.text);
  }
  // Empty text alone would pass for an empty data line; past_end tells the two apart. The number
  // stays that of the last line read.
  return DataLine{std::string(), data.line_number(), true};
}

// The closing line is consumed though not copied, which leaves the template at the start of the
// next block for the next call.
bool Copy_Comment_Block(TextFileReader& tmpl, TextFileWriter& data) {
  while (!tmpl.eof()) {
    std::string line = tmpl.read_line();
    if (is_closing_line(line)) break;
    data.write_line(line);
  }
  return true;
}

void read_section_lines(V6Reading& r, SectionComments keep, const std::function<void(const DataLine&)>& on_data) {
  bool data_seen = false;
  while (!r.data.at_end()) {
    DataLine line = r.data.next();
    if (is_closing_line(line.text)) {
      // Passes the line as read, so any text after its "**" reaches the comment file. When the
      // data file ends without a closing line, the block stays open for close_blocks_until.
      r.comments.close_block(line.text);
      return;
    }
    if (is_comment_line(line.text)) {
      // With BeforeData, comments found after the first data line are dropped.
      if (keep == SectionComments::Always || !data_seen) r.comments.write_line(line.text);
      continue;
    }
    data_seen = true;
    on_data(line);
  }
}

// Closes no block in the comment file; one still open is closed by close_blocks_until with a plain
// "**".
void read_closing_line(V6Reading& r, int section) {
  const DataLine line = Read_Comment_Block(r.data, r.comments);
  if (!line.past_end && !is_closing_line(line.text))
    raise(ErrorCode::TypeMismatch,
          at_line(line) + "a data line where the closing line of section " + std::to_string(section) + " belongs");
}

std::string at_line(const DataLine& line) { return "line " + std::to_string(line.number) + ": "; }

// ---- Fields -----------------------------------------------------------------------

namespace {

std::string where(const DataLine& line, int first, int last) {
  return "line " + std::to_string(line.number) + ", columns " + std::to_string(first) + "-" + std::to_string(last);
}

std::string field_text(const DataLine& line, int first, int last) {
  // Both ends are included: columns 9-20 give 12 characters.
  return mid_part(line.text, first, last - first + 1);
}

// Converts the field with `parse`, naming the line and columns in a failure.
template <class Parse>
auto convert_field(const DataLine& line, int first, int last, Parse parse) {
  std::string text = field_text(line, first, last);
  try {
    return parse(text);
  } catch (const RuntimeError& e) {
    // Keeps the parser's error code, so a malformed number and one out of range stay distinct to
    // the caller.
    raise(e.code(), where(line, first, last) + ": " + bad_field_text(text, e.code()));
  }
}

// The value of the field, once the writer is known to write it back in its
// field.
template <class T>
T fitting(T value, const DataLine& line, int first, int last, FieldFormat saved_as) {
  try {
    fixed_field(value, saved_as);
  } catch (const RuntimeError& e) {
    raise(ErrorCode::Overflow, where(line, first, last) + ": " + e.what());
  }
  return value;
}

}  // namespace

std::int16_t int16_field(const DataLine& line, int first, int last) {
  return convert_field(line, first, last, [](std::string_view t) { return parse_strict_int16(t); });
}

std::int16_t int16_field(const DataLine& line, int first, int last, FieldFormat saved_as) {
  return fitting(int16_field(line, first, last), line, first, last, saved_as);
}

std::int32_t int32_field(const DataLine& line, int first, int last, FieldFormat saved_as) {
  const std::int32_t value = convert_field(line, first, last, [](std::string_view t) { return parse_strict_int32(t); });
  return fitting(value, line, first, last, saved_as);
}

float float_field(const DataLine& line, int first, int last) {
  return convert_field(line, first, last, [](std::string_view t) { return parse_strict_float(t); });
}

float float_field(const DataLine& line, int first, int last, FieldFormat saved_as) {
  return fitting(float_field(line, first, last), line, first, last, saved_as);
}

void check_field_range(const DataLine& line, int first, int last, int value, int lo, int hi) {
  if (value < lo || value > hi)
    raise(ErrorCode::SubscriptOutOfRange, where(line, first, last) + ": " + std::to_string(value) + " is outside " +
                                              std::to_string(lo) + ".." + std::to_string(hi));
}

double double_field(const DataLine& line, int first, int last, FieldFormat saved_as) {
  const double value = convert_field(line, first, last, [](std::string_view t) { return parse_strict_double(t); });
  return fitting(value, line, first, last, saved_as);
}

std::int16_t ranged_field(const DataLine& line, int first, int last, std::int16_t lo, std::int16_t hi) {
  std::int16_t value = int16_field(line, first, last);
  check_field_range(line, first, last, value, lo, hi);
  return value;
}

std::string text_field(const DataLine& line, int first) { return mid_part(line.text, first); }

int end_column(const DataLine& line, int first) {
  const int length = static_cast<int>(line.text.size());
  // Never below `first`, so the field always spans at least one column: from column 1, an empty
  // line gives 1 and a line of 5 characters gives 5.
  return length > first ? length : first;
}

// ---- Writing ----------------------------------------------------------------------

namespace {

std::string justified(std::string text, int width) {
  // A text of exactly `width` characters passes and fills the field, with no blank before it.
  if (static_cast<int>(text.size()) > width)
    raise(ErrorCode::Overflow,
          quoted_excerpt(text) + " is wider than its field of " + std::to_string(width) + " columns");
  return right_justify(text, width);
}

template <class T>
std::string fixed_number(T value, std::string_view pattern, int width) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) raise(ErrorCode::Overflow, "a value that is not a finite number cannot be written");
  }
  return justified(format_number(value, pattern), width);
}

}  // namespace

std::string fixed_field(std::int16_t value, std::string_view pattern, int width) {
  return fixed_number(value, pattern, width);
}
std::string fixed_field(std::int32_t value, std::string_view pattern, int width) {
  return fixed_number(value, pattern, width);
}
std::string fixed_field(float value, std::string_view pattern, int width) {
  return fixed_number(value, pattern, width);
}
std::string fixed_field(double value, std::string_view pattern, int width) {
  return fixed_number(value, pattern, width);
}

void write_data_line(V6Writing& w, std::string_view line) {
  // Checked before the destination is chosen, so a trial that collects nothing still fails where a
  // save would.
  if (!text_kept_on_line(line))
    raise(ErrorCode::InvalidCall, "a text holding a line break cannot be written on one line");
  if (w.data != nullptr) {
    w.data->write_line(line);
    return;
  }
  if (w.lines != nullptr) {
    w.lines->append(line);
    w.lines->push_back('\n');
  }
}

void write_text_line(V6Writing& w, std::string_view text) {
  // A text with a line break skips this test even if it begins with "*", so that write_data_line
  // reports the break instead.
  if (text_kept_on_line(text) && !text_kept_as_line(text))
    raise(ErrorCode::InvalidCall, "the text " + quoted_excerpt(text) + " would read back as a comment line");
  write_data_line(w, text);
}

void copy_block(V6Writing& w) {
  // A trial has neither file, so its collected lines carry no comments.
  if (w.tmpl != nullptr && w.data != nullptr) Copy_Comment_Block(*w.tmpl, *w.data);
}

// Supplies the "**" that Copy_Comment_Block left out. It goes through write_data_line because
// write_text_line would refuse its leading "*".
void write_closing_line(V6Writing& w) { write_data_line(w, closing_line); }

// ---- Picture lines ----------------------------------------------------------------

Index next_picture(const DataLine& line, int& count, const std::string& item) {
  // Counts first, then tests: the first picture gets slot 1, and the count has already gone up
  // when the failure is raised.
  if (++count > static_cast<int>(capacity::pictures))
    raise(ErrorCode::SubscriptOutOfRange, at_line(line) + "a fourth picture of " + item);
  return count;
}

}  // namespace zorvak
