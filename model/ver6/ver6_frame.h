// The frame of the version 6 data file, as its section readers and writers
// see it.
//
// A data file is line 1 ("ZORVAK Data File Version 6") and 20 sections in a
// fixed order. Each section is one or more comment blocks, each followed by
// its data lines, and ends with a closing line "**". Every line is one of:
//   closing line  begins with "**";
//   comment line  begins with "*" otherwise: free text for a human reader;
//   data line     anything else, the empty line included: fixed-column fields.
//
// The comments do not come from the network. A save copies them block by
// block from a comment template (Copy_Comment_Block); a read copies the
// comments of the file into a new comment file (CommentFile), which becomes
// "UserDef.cmt" when the read succeeds, so the comments of the file read last
// travel on into the next file saved. There are 49 blocks in all: 4, then 13
// sections of 1, then 14, 11, 2, 1, 2 and 2. Every block of the comment file
// is closed by exactly one closing line, whether it holds comments or not, so
// the next save finds every block where it expects it.
//
// A section is one entry of the table in ver6_file.cpp: its number of blocks,
// its reader (V6Reading) and its writer (V6Writing). A reader reads its lines
// from V6Input, writes comments to the CommentFile and fills the network; a
// writer copies its blocks from the template and writes its data lines.
// Both raise a RuntimeError on a bad value (the data-line helpers below name
// the line and columns), which ends the whole read or save. Data fields are
// written right-justified in fixed columns and read back by column with strict
// conversion; a value wider than its field fails the save instead of losing
// digits, and a reader refuses a value that its writer could not write back
// (FieldFormat, ver6_fields.h), so whatever a read accepts can be saved. The
// one exception is the CAD plan's positions (model/kept_cad_positions.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/network/network.h"
#include "model/ver6/ver6_fields.h"
#include "platform/core/table.h"
#include "platform/core/text_file.h"

namespace zorvak {

// ---- Lines ----------------------------------------------------------------------

inline constexpr std::string_view ver6_first_line = "ZORVAK Data File Version 6";
inline constexpr std::string_view closing_line = "**";

bool is_closing_line(std::string_view line);
// A comment line: begins with "*" and is no closing line.
bool is_comment_line(std::string_view line);
bool is_data_line(std::string_view line);

// ---- The data file being read ---------------------------------------------------

// One line of the data file with its line number (line 1 is the version line).
struct DataLine {
  std::string text;
  int number = 0;
  bool past_end = false;  // no line was left: Read_Comment_Block at the end of the file
};

// The data file being read, line by line, counting the lines.
class V6Input {
 public:
  explicit V6Input(const std::string& path) : file_(path) {}
  bool at_end() const noexcept { return file_.eof(); }
  // The next line; raises InputPastEndOfFile at the end.
  DataLine next();
  // The number of the line read last (0 before the first).
  int line_number() const noexcept { return line_number_; }

 private:
  TextFileReader file_;
  int line_number_ = 0;
};

// ---- The comment file being written by a read -------------------------------------

// The comment file a read writes: a sequence of blocks, each closed by one
// closing line. It is written to a temporary file; commit() puts it in place
// of the target, and a CommentFile that goes away without commit() leaves the
// previous file untouched.
class CommentFile {
 public:
  explicit CommentFile(const std::string& path) : file_(path) {}

  // Starts the next block of a section that has several: the block open
  // before it is closed first.
  void start_block();
  // Writes a line into the open block (a block opens with its first line).
  void write_line(std::string_view line);
  // Closes the open block with `closing`, the closing line as the data file
  // has it; with no block open, an empty block is written and closed.
  void close_block(std::string_view closing = closing_line);
  // Closes the open block, if any, and then writes empty blocks until
  // `total` blocks in all are closed: the end of a section whose file lacked
  // some of its blocks. Raises InvalidCall when more than `total` are closed
  // already.
  void close_blocks_until(int total);
  int closed_blocks() const noexcept { return closed_; }

  // Puts the comment file in place of its target.
  void commit() { file_.close(); }

 private:
  TextFileWriter file_;
  bool open_ = false;
  int closed_ = 0;
};

// ---- Comment blocks ---------------------------------------------------------------

// Copies the comment lines at the current position of the data file into the
// open block of the comment file and returns the first line that is no
// comment line: a data line or a closing line, or empty text (past_end) when
// the data file is at its end. It closes no block: a section reader calls
// CommentFile::start_block before each of its blocks, so a block without
// comments still gets its closing line and comment lines between the data
// lines of one block stay in that block.
DataLine Read_Comment_Block(V6Input& data, CommentFile& comments);

// Copies the next block of the template into the data file: every line up to
// the next closing line, which is not copied, or to the end of the template.
// Returns true, also when the template was already at its end.
bool Copy_Comment_Block(TextFileReader& tmpl, TextFileWriter& data);

// ---- Sections -----------------------------------------------------------------------

struct V6Section;

// What a section reader works on. `node_defined` holds, for node numbers
// 0..550, whether the node section read a line for the node; the airway
// section takes only lines whose two nodes are defined.
struct V6Reading {
  V6Reading(Network& n, V6Input& d, CommentFile& c) : net(n), data(d), comments(c) {}
  Network& net;
  V6Input& data;
  CommentFile& comments;
  Table1<bool, 0, capacity::nodes> node_defined{};
  const V6Section* section = nullptr;  // the section being read
};

// What a section writer works on: a save, with its template and its data
// file, or a trial, which renders and checks every line as a save would and
// writes nothing.
struct V6Writing {
  V6Writing(Network& n, TextFileReader& t, TextFileWriter& d) : net(n), tmpl(&t), data(&d) {}
  explicit V6Writing(Network& n, std::string* lines_out = nullptr) : net(n), lines(lines_out) {}
  Network& net;
  TextFileReader* tmpl = nullptr;  // both null in a trial
  TextFileWriter* data = nullptr;
  std::string* lines = nullptr;        // a trial may collect its data lines here, each closed by a line feed
  const V6Section* section = nullptr;  // the section being written
};

using V6SectionReader = bool (*)(V6Reading&);
using V6SectionWriter = bool (*)(V6Writing&);

struct V6Section {
  std::int16_t number;   // 1..20
  const char* content;   // what it holds, for failure reports ("airways")
  std::int16_t blocks;   // its comment blocks
  V6SectionReader read;  // returns false to end the read without a message
  V6SectionWriter write;
};

// The lines a section reader reads itself: until its closing line, which
// closes the section's (last) block in the comment file, or the end of the
// data file. Comment lines go to the comment file while no data line has been
// read, or always; each data line is handed to `on_data`.
enum class SectionComments { BeforeData, Always };
void read_section_lines(V6Reading& r, SectionComments keep, const std::function<void(const DataLine&)>& on_data);

// Reads the closing line of section `section` after its last data line (the
// comment lines before it go to the comment file). A further data line in its
// place would be taken for it, and every later section would then read the
// lines of the one before: it raises TypeMismatch. The end of the file ends
// the section too.
void read_closing_line(V6Reading& r, int section);

// "line 12: ", the start of a failure text about a line.
std::string at_line(const DataLine& line);

// ---- Fields of a data line ------------------------------------------------------------

// Columns are counted from 1 and include `last`. A line that ends inside a
// field gives it the characters it has; a field the line does not reach at
// all is empty. Number fields are converted strictly: an empty or
// non-numeric field raises TypeMismatch, a value outside the target's range
// Overflow, each with the line and columns in its text.
// Each of these also raises Overflow, naming the line and columns, when the
// value would not write back in `saved_as`, the format its writer uses: a
// value the file could not keep fails the read there instead of the next save. A 16-bit field that is an index
// or a count is read with ranged_field instead, whose range fits its field.
std::int16_t int16_field(const DataLine& line, int first, int last, FieldFormat saved_as);
std::int32_t int32_field(const DataLine& line, int first, int last, FieldFormat saved_as);
float float_field(const DataLine& line, int first, int last, FieldFormat saved_as);
double double_field(const DataLine& line, int first, int last, FieldFormat saved_as);
// A 16-bit number as it stands, for a number field that is not stored (an
// item number checked by the caller).
std::int16_t int16_field(const DataLine& line, int first, int last);
// A single-precision number as it stands, whether or not its field would
// write it back; for the CAD positions, which the data check names when the
// file cannot keep them.
float float_field(const DataLine& line, int first, int last);
// A 16-bit number that must lie in lo..hi, such as a node number or a count
// used to index a table; outside it raises SubscriptOutOfRange.
std::int16_t ranged_field(const DataLine& line, int first, int last, std::int16_t lo, std::int16_t hi);
// Raises SubscriptOutOfRange unless lo <= value <= hi; `first`..`last` name
// the columns the value came from.
void check_field_range(const DataLine& line, int first, int last, int value, int lo, int hi);
// The text from column `first` to the end of the line; empty for a shorter line.
std::string text_field(const DataLine& line, int first);
// The last column of a number field that runs from column `first` to the end
// of the line: the line's last column, or `first` when the line is shorter (the
// field is then empty and fails its conversion). A value that stands alone on
// its line is the field from column 1 to the end; the strict conversion
// ignores the blanks around it.
int end_column(const DataLine& line, int first);

// ---- Writing ----------------------------------------------------------------------------

// A number rendered by `pattern` and right-justified in `width` columns. A
// rendering wider than the field, or a value that is not finite, raises
// Overflow: the save fails rather than write a value that reads back as
// another.
std::string fixed_field(std::int16_t value, std::string_view pattern, int width);
std::string fixed_field(std::int32_t value, std::string_view pattern, int width);
std::string fixed_field(float value, std::string_view pattern, int width);
std::string fixed_field(double value, std::string_view pattern, int width);
template <class T>
std::string fixed_field(T value, FieldFormat format) {
  return fixed_field(value, format.pattern, format.width);
}

// Writes one line of the data file. A line holding a line break would read
// back as two lines and raises InvalidCall.
void write_data_line(V6Writing& w, std::string_view line);
// A text written as a whole line of its own (the date, mine name and titles of
// section 1). A text beginning with "*" would read back as a comment or
// closing line and shift every later line of the section: it raises
// InvalidCall, so the save fails instead.
void write_text_line(V6Writing& w, std::string_view text);
// Copies the section's next comment block from the template.
void copy_block(V6Writing& w);
// Ends the section with its closing line.
void write_closing_line(V6Writing& w);

// ---- Picture lines ----------------------------------------------------------------------
//
//   columns  1-6    item number i                     plain
//            7      a blank
//            8-     the picture's file name
//
// The pictures of the nodes, intakes, main fans and assist fans. Read back,
// the pictures of an item fill its slots 1, 2, 3 in line order.

// The slot the next picture line of an item fills: `count`, its pictures so
// far, goes up by one; a fourth raises SubscriptOutOfRange naming `item`
// ("node 7").
Index next_picture(const DataLine& line, int& count, const std::string& item);

// The section of the pictures of items 1..count: one comment block, then one
// line for every picture that is not empty.
template <Index Items>
void write_item_pictures(V6Writing& w, const PictureTable<std::string, Items>& pictures, std::int16_t count) {
  copy_block(w);
  for (Index i = 1; i <= count; ++i)
    for (Index p = 1; p <= capacity::pictures; ++p)
      if (!pictures(i, p).empty())
        write_data_line(w, fixed_field(static_cast<std::int16_t>(i), "", 6) + " " + pictures(i, p));
  write_closing_line(w);
}

// Reads such a section; an item number outside 0..Items fails, and `kind`
// names the item in a failure ("intake").
template <Index Items>
void read_item_pictures(V6Reading& r, PictureTable<std::string, Items>& pictures, const char* kind) {
  Table1<int, 0, Items> count{};
  read_section_lines(r, SectionComments::BeforeData, [&](const DataLine& line) {
    const std::int16_t i = ranged_field(line, 1, 6, 0, static_cast<std::int16_t>(Items));
    const Index p = next_picture(line, count(i), std::string(kind) + " " + std::to_string(i));
    pictures(i, p) = text_field(line, 8);
  });
}

}  // namespace zorvak
