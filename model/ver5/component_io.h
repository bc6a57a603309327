// What every component file of a version 4/5 data set shares: where the file
// is, how its lines are read and written, and how a reader reports a failure.
//
// A data set is an index file and up to fifteen component text files in one
// folder, each named folder + project name + extension. Writers build their
// lines from right-justified fixed-width fields, one record a line; readers
// read them back record by record, field by field in free form
// (FreeFormLine): a record that runs onto the next line, as a file edited by
// hand or written elsewhere may hold, takes its missing number fields from
// there within the bounds FreeFormLine sets, and a record's comment and
// picture names are the tail of the line of its last number.
//
// Used by the index file (index_file.cpp), the import and export drivers and
// the component readers and writers (network_files.cpp, equipment_files.cpp,
// parameter_files.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/network/network.h"
#include "model/ver5/file_path.h"
#include "platform/core/table.h"
#include "platform/core/text_file.h"

namespace zorvak {

// ---- The set's components -------------------------------------------------------

// Slots of the component table: the index line of each component, by the
// order of its key in the index file.
namespace component {
inline constexpr Index ntw = 1;   // network header
inline constexpr Index arw = 2;   // airways
inline constexpr Index nod = 3;   // nodes
inline constexpr Index cad = 4;   // CAD colours and positions
inline constexpr Index cpr = 5;   // calculation parameters
inline constexpr Index prs = 6;   // pressure results
inline constexpr Index flw = 7;   // airflow results
inline constexpr Index gpr = 8;   // graphic parameters
inline constexpr Index ilt = 9;   // intakes
inline constexpr Index afn = 10;  // assist fans
inline constexpr Index fst = 11;  // main-fan set
inline constexpr Index qpf = 12;  // main-fan head-flow points
inline constexpr Index feq = 13;  // main-fan curve coefficients
inline constexpr Index tch = 14;  // thermal rows
inline constexpr Index opt = 15;  // data options
inline constexpr Index count = 15;
}  // namespace component

// The index line of every component (".ntw" ...), empty for a component the
// index does not list.
using ComponentTable = Table1<std::string, 1, component::count>;

// The node map of one import: for node numbers 0..NNode, 1 when the node file
// held the node. The airway readers keep an airway only when both its nodes
// are marked. An index outside the map raises "Subscript out of range".
using NodeMap = VarTable<std::int16_t>;

// ---- File names ---------------------------------------------------------------------

// The name of a component's file: name + extension, without the blanks at
// the end of the extension, which the system the set comes from ignores.
std::string component_file_name(const std::string& name, const std::string& extension);

// The file that folder + name + extension names. A set copied from another
// system may hold its component files in another letter case than the index
// gives them ("MINE.NTW" for "mine.ntw"); when the exact name is missing, a
// file of the folder whose name differs only in the case of its ASCII letters
// is taken (the first in name order when there are several), also for a name
// whose bytes beyond ASCII are its Windows-1252 form and the file's its UTF-8
// form. Blanks at the end of the extension are dropped
// (component_file_name). A name holding a '/' would reach into another folder
// and is never a component: it raises FileNotFound. An empty folder is the
// current one.
std::string component_path(const std::string& folder, const std::string& name, const std::string& extension);

// True when the component file can be opened for reading. A component that
// the index does not list (an empty extension) never exists: the import does
// not read a file named after the bare project name.
bool File_Exists(const std::string& folder, const std::string& name, const std::string& extension);

// ---- Reading ----------------------------------------------------------------------------

// A component file being read, line by line.
class ComponentInput {
 public:
  ComponentInput(const std::string& folder, const std::string& name, const std::string& extension);

  // Moves to the next line that holds more than blanks and makes it the
  // start of a record of `shape`; false when no such line is left. Empty and
  // blank lines between or after the records are not records: a file that
  // ends with empty lines ends after its last record. The record takes the
  // lines it runs onto (FreeFormLine) as it is read.
  bool next_record(RecordShape shape);
  FreeFormLine& record() { return *record_; }

  // The next line as it stands, or nothing at the end of the file: the title
  // lines of the network header, one line each, empty ones included.
  std::optional<std::string> next_line();

  // Runs `parse` on the record and names the file and line in a failure it
  // raises: "mine.nod, line 3: field 2 \"1x\": Type mismatch", and the line
  // the record began on when it ran onto further lines: "mine.nod, line 4
  // (a record from line 3): ...".
  template <class Parse>
  void parse(Parse&& parse_record) {
    try {
      parse_record(record());
    } catch (const RuntimeError& e) {
      fail_at_line(e);
    }
  }

  // Raises `code` naming the file (in its text and as RuntimeError::file)
  // and the current line.
  [[noreturn]] void fail(ErrorCode code, const std::string& what) const;
  // The file and the current line as fail() names them: "mine.nod, line 3".
  std::string where() const;
  // The file's name as the index gives it: "mine.nod".
  const std::string& file_name() const noexcept { return file_name_; }

 private:
  [[noreturn]] void fail_at_line(const RuntimeError& e) const;
  // Counts the lines the record ran onto as read, and lets it go.
  void end_record();

  std::string file_name_;
  TextFileReader file_;
  std::optional<FreeFormLine> record_;
  int line_ = 0;  // the line the record began on, or the last line read
};

// A 16-bit number of the record that is an index or a count: outside lo..hi
// raises SubscriptOutOfRange naming the field.
std::int16_t ranged_field(FreeFormLine& record, std::int16_t lo, std::int16_t hi);

// The comment of a record's tail: its first 12 characters, padded with blanks
// to 12 (every writer gives the comment 12 columns).
std::string tail_comment(const std::string& tail);

// The picture names of a record's tail: Split_Comment of the tail from its
// 14th character on (after the 12 of the comment and their separating blank);
// a tail of 13 characters or fewer holds none.
void tail_pictures(const std::string& tail, PictureSlots& pictures);

// Stores a record's tail as the comment (tail_comment) and the pictures
// 1..3 (tail_pictures) of row `item` of `pictures`.
template <Index Items>
void store_tail(const std::string& tail, std::string& comment, PictureTable<std::string, Items>& pictures, Index item) {
  comment = tail_comment(tail);
  PictureSlots slots;
  tail_pictures(tail, slots);
  for (Index p = 1; p <= capacity::pictures; ++p) pictures(item, p) = slots(p);
}

// Runs the body of the reader titled `title`. Any failure inside it sets the
// default mouse pointer, shows "Sorry, failed " + title + " command." with
// why and the file it names below, and returns false; what the body stored
// before the failure stays. `failure`, when given, receives the title and
// why it failed.
bool run_reader(const char* title, std::string* failure, const std::function<void()>& body);

// ---- Writing ----------------------------------------------------------------------------

// A component file being written: the lines go to a temporary file that
// replaces folder + name + extension at close(), or, while a
// ComponentSetOutput lives on this thread, waits in it to be put in place
// with the other files of the set.
class ComponentOutput {
 public:
  ComponentOutput(const std::string& folder, const std::string& name, const std::string& extension);
  // Writes one line. A text holding a line break would read back as two
  // lines and shift every record after it: it raises InvalidCall.
  void line(std::string_view text) { file_.write_line(text); }
  void close();

 private:
  TextFileWriter file_;
  std::string extension_;
};

// The component files of a set written as a whole (Save_Data_Files). While
// one lives, every ComponentOutput that this thread closes stays under its
// temporary name beside its target. put_in_place() then renames them over
// their targets in the order they were written, the index file (".zvk")
// last, so that an index never names a component of the new set before
// every one of them is in place. Going away before that removes the
// temporary files: the files of the folder stay as they were.
class ComponentSetOutput {
 public:
  ComponentSetOutput();
  ~ComponentSetOutput();
  ComponentSetOutput(const ComponentSetOutput&) = delete;
  ComponentSetOutput& operator=(const ComponentSetOutput&) = delete;

  void add(StagedTextFile file, const std::string& extension);
  // Raises when a rename fails; the files renamed before it stay in place,
  // the others are removed.
  void put_in_place();

 private:
  std::vector<StagedTextFile> components_;
  std::optional<StagedTextFile> index_;
  ComponentSetOutput* previous_;
};

// A number rendered by `pattern` and right-justified in `width` columns. A
// rendering that fills the whole field or more gets one blank before it: the
// readers tell two numbers apart only by the blanks between them, and a
// value cut to its field, or run into the one before it, would read back as
// another. A value that is not finite raises Overflow.
std::string field(std::int16_t value, std::string_view pattern, int width);
std::string field(std::int32_t value, std::string_view pattern, int width);
std::string field(float value, std::string_view pattern, int width);
std::string field(double value, std::string_view pattern, int width);

// A number written in free form: its text with a sign place and one blank
// after it (" 12 ", "-0.5 " is "-.5 "). A value that is not finite raises
// Overflow.
std::string free_form(std::int16_t value);
std::string free_form(std::int32_t value);
std::string free_form(float value);
std::string free_form(double value);

// One blank and the text left-justified in 12 columns: padded with blanks or
// cut to its first 12 characters. The comment field of a record.
std::string comment_field(const std::string& comment);

}  // namespace zorvak
