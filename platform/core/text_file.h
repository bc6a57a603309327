// Sequential text files: the program's data files, comment templates and
// settings file are read and written through these two classes.
//
// Text is bytes (Windows-1252); nothing is converted. A reader takes CR LF, a
// lone CR and a lone LF each as one line end; a writer ends every line with
// CR LF.
//
// Both classes own their file for their lifetime, so there are no file numbers:
// a file is closed when its object goes away, and "close every open file" in a
// failure handler is the destruction of the objects the failed procedure held
// (the stack unwinding that brings the error to the handler does it).
//
// Failures raise RuntimeError with the program's error numbers (FileNotFound,
// PathNotFound, PermissionDenied, PathFileAccessError, DeviceIoError, DiskFull,
// InputPastEndOfFile, Overflow, TypeMismatch, BadFileNameOrNumber). A failure
// of a file names it (RuntimeError::file) and says in words what went wrong
// ("the folder is not writable", "no space left on the device").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/error.h"

namespace zorvak {

// A text file open for reading. The whole file is read when it is opened; the
// reading functions then work on that copy, so a reader never sees a file
// change under it and never fails halfway through with an I/O error.
class TextFileReader {
 public:
  // Raises FileNotFound when there is no such file, PathNotFound when its
  // folder does not exist, PathFileAccessError when the path names a folder
  // or anything else that is not a regular file (a named pipe, a device: the
  // open never waits for a writer), PermissionDenied when the file may not be
  // read.
  explicit TextFileReader(const std::string& path);

  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  const std::string& path() const noexcept { return path_; }

  // True when no byte is left. A file whose last line has its line end has no
  // further empty line: after reading "a" from "a\r\n" this is true, while
  // "a\r\n\r\n" holds the two lines "a" and "".
  bool eof() const noexcept { return pos_ >= data_.size(); }

  // The next line without its line end. Raises InputPastEndOfFile at the end.
  std::string read_line();
  // The next line as read_line() gives it, left to be read; nothing at the end.
  std::optional<std::string> peek_line() const;

 private:
  // Where the line that begins at the current position ends (before its line end).
  std::size_t line_end() const noexcept;
  // Consumes one line end (CR LF, CR or LF) at the current position, if any.
  bool consume_line_break();

  std::string path_;
  std::string data_;
  std::size_t pos_ = 0;
};

// What a free-form record holds, for telling a line that continues it from a
// line that stands on its own.
struct RecordShape {
  // The number fields of the record: the fewest, where a count read from the
  // record decides how many more follow (FreeFormLine::expect_numbers).
  int numbers = 0;
  // The number fields of the line after the record when that line stands on
  // its own: 0 for a record of the same shape (the records of one file), or
  // fewer where a settings file goes on with a shorter line.
  int following = 0;
};

// One record of a free-form file (the component files of a version 4/5 data
// set), read field by field. It begins on a line and may run onto the lines
// after it, as free-form input reads a number field across a line break, but
// only so far that a damaged file fails where it is damaged instead of taking
// a short line's missing fields from the next record and misreading every
// record after it.
//
// The free-form rules:
// - Reading a field first skips blanks. A field asked for when nothing but
//   blanks is left raises InputPastEndOfFile, unless it is a number field
//   that continues on the next line (below).
// - A number field runs up to the next blank, comma or the line end; a comma
//   after it (blanks between allowed) is consumed with it. The field must
//   be one whole number (sign, digits, point, exponent): "12abc", "1O0" or
//   an empty field between two commas raises TypeMismatch, so a letter in a
//   number fails instead of storing its leading digits. Integer targets
//   round half to even; a value outside the target's range raises Overflow.
// - A text field that begins with a double quote runs to the next double
//   quote; any other text field runs up to the next comma or the line end,
//   keeping blanks inside it and at its end. A comma that ends it is consumed.
// - line_field() is a text field read to the end of the line: commas belong
//   to it, and a quoted one runs to the last double quote of the line, so a
//   title, name or date holding commas or quotes is read whole.
// - tail() is the rest of the line after the one blank that a writer puts
//   between the last number of a record and its text: a comment and picture
//   names. It may be empty, keeps every blank, comma and quote, and never
//   takes anything from the next line.
//
// Continuation lines. Only number fields continue, and only when the record
// was given its file and shape: when a number field is asked for and its line
// holds nothing more, the next line of the file becomes the record's line if
//   - it holds no more leading numbers than the record still lacks (counting
//     the one asked for), and fewer than the line after the record holds when
//     it stands on its own (RecordShape::following): a line of as many
//     numbers as a record of its own is the next record, never the rest of
//     this one;
//   - the record has run onto at most 3 lines after its first: the numbers of
//     the longest record, an airway, take 94 columns, so even a file cut at
//     40 columns needs no more.
// A blank line on the way is passed over and counts among the 3. Text fields,
// the line field and the tail never leave their line: a record whose last
// number ends its line has an empty tail, and the text after a record is
// never taken from the next line. A split record's tail is the rest of the line
// where its last number stands; a tail that begins with a number word of its
// own ("12 East") cannot be told from a further number, so such a record
// holds its tail on the line of its last number or fails as a short one.
// Failures name the field ("field 3: \"12a\" is not a number"), and a record
// refused its continuation says why: the line ends before the field and the
// next line is a record of its own, the file ends before it, or the record
// runs onto more than 3 further lines.
class FreeFormLine {
 public:
  // The most lines a record may run onto after its first.
  static constexpr int max_continuation_lines = 3;

  // A record bounded by its one line.
  explicit FreeFormLine(std::string line) : text_(std::move(line)) {}
  // A record whose number fields may continue on the lines that follow in
  // `file`; the record takes them from the file as it reads them.
  FreeFormLine(std::string line, TextFileReader& file, RecordShape shape)
      : text_(std::move(line)), file_(&file), shape_(shape) {
    if (shape_.following <= 0) shape_.following = shape_.numbers;
  }

  // The line the record stands on now: its first, or the last it ran onto.
  const std::string& text() const noexcept { return text_; }
  // True when nothing but blanks is left on that line.
  bool at_end() const noexcept;
  // Fields read so far.
  int fields_read() const noexcept { return fields_; }
  // Lines the record has run onto after its first.
  int continuation_lines() const noexcept { return continued_; }
  // The record holds `numbers` number fields in all: a count read from it
  // told how many follow. What a line of its own holds stays as the shape
  // gave it.
  void expect_numbers(int numbers) noexcept { shape_.numbers = numbers; }

  std::int16_t int16_field();
  std::int32_t int32_field();
  float float_field();
  double double_field();
  std::string text_field();
  std::string line_field();
  std::string tail();

 private:
  void skip_blanks();
  // Skips the blanks before a field and counts it; raises InputPastEndOfFile
  // when nothing is left.
  void start_field();
  // The same for a number field, which may continue on the next line.
  void start_number_field();
  // Moves the record onto the next line of its file, when the rules above
  // allow it; otherwise raises InputPastEndOfFile saying why.
  void continue_or_fail();
  std::string_view next_number_field();
  // The next number field converted by `convert`; a failure names the field.
  template <class Convert>
  auto number_field(Convert convert);
  [[noreturn]] void fail(ErrorCode code, std::string_view field) const;
  [[noreturn]] void fail_past_end(std::string_view why) const;

  std::string text_;
  std::size_t pos_ = 0;
  int fields_ = 0;
  int numbers_ = 0;  // number fields read so far
  TextFileReader* file_ = nullptr;
  RecordShape shape_;
  int continued_ = 0;
};

class StagedTextFile;

// A text file open for writing, written safely: the lines go to a temporary
// file in the target's folder, and close() puts that file in the target's place
// only when everything was written and flushed to the disk. Until then the
// previous file, if any, stays as it was; a writer that goes away without a
// successful close() (an exception while writing, a failed write, a full disk)
// removes its temporary file and leaves the target untouched.
//
// The file that close() puts in place is the whole new content: opening for
// writing creates the file or replaces what it held. A target that is a
// symbolic link has the file it points to replaced; the link stays. An
// existing target keeps its permission bits.
class TextFileWriter {
 public:
  // Raises PathNotFound when the folder does not exist, PathFileAccessError
  // when the path names a folder, PermissionDenied when the file or its folder
  // may not be written.
  explicit TextFileWriter(const std::string& path);
  ~TextFileWriter();

  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  const std::string& path() const noexcept { return path_; }
  bool is_open() const noexcept { return fd_ >= 0; }

  // Writes text followed by CR LF. A text holding a CR or LF would read back
  // as more than one line and shift every line after it: it raises
  // InvalidCall, writing nothing. Raises DiskFull, DeviceIoError ... when the
  // file cannot take it, after which the writer is closed and the target left
  // untouched; BadFileNameOrNumber when the writer is already closed.
  void write_line(std::string_view text);

  // Flushes everything to the disk and puts the file in the target's place.
  // Raises on any failure, leaving the target untouched; the writer is closed
  // afterwards either way.
  void close();

  // Flushes everything to the disk as close() does but leaves the file under
  // its temporary name, for the caller to put in place together with other
  // files (StagedTextFile). Raises as close() does; the writer is closed
  // afterwards either way.
  StagedTextFile close_staged();

 private:
  void flush_buffer();
  void discard() noexcept;
  [[noreturn]] void fail(int error_number);

  std::string path_;       // the target as given
  std::string target_;     // the file that close() replaces (symbolic links resolved)
  std::string temp_path_;  // the temporary file being written
  std::string buffer_;
  int fd_ = -1;
};

// A file written whole and flushed to the disk that waits under its temporary
// name beside its target (TextFileWriter::close_staged), so that several files
// can be written first and put in place only when all of them were.
// put_in_place() renames it over the target; a staged file that goes away
// without that removes its temporary file and leaves the target untouched.
class StagedTextFile {
 public:
  StagedTextFile(StagedTextFile&& other) noexcept;
  StagedTextFile& operator=(StagedTextFile&& other) noexcept;
  StagedTextFile(const StagedTextFile&) = delete;
  StagedTextFile& operator=(const StagedTextFile&) = delete;
  ~StagedTextFile();

  // The target as the writer was given it.
  const std::string& path() const noexcept { return path_; }

  // Renames the file over its target. Raises when the rename fails, leaving
  // the target untouched and removing the temporary file; the rename is not
  // made durable here (sync_folder_of).
  void put_in_place();

 private:
  friend class TextFileWriter;
  StagedTextFile(std::string path, std::string target, std::string temp_path)
      : path_(std::move(path)), target_(std::move(target)), temp_path_(std::move(temp_path)) {}
  void discard() noexcept;

  std::string path_;
  std::string target_;
  std::string temp_path_;  // empty once put in place or discarded
};

// Makes the renames of the files put in the folder of `path` durable; a failure
// is not reported, as the files are complete either way.
void sync_folder_of(const std::string& path) noexcept;

// Makes the writes of every TextFileWriter of this thread fail with
// `error_number` (ENOSPC: a full disk) while the object lives, as the disk
// would: a test's way to meet a failure it cannot bring about on the machine
// it runs on. The first `files_written` files that the thread's writers close
// (close() or close_staged()) while it lives are written normally, and the
// writes after them fail: the disk fills up at the next file.
class SimulatedWriteFailure {
 public:
  explicit SimulatedWriteFailure(int error_number, int files_written = 0);
  ~SimulatedWriteFailure();
  SimulatedWriteFailure(const SimulatedWriteFailure&) = delete;
  SimulatedWriteFailure& operator=(const SimulatedWriteFailure&) = delete;

 private:
  int previous_;
  int previous_files_;
};

}  // namespace zorvak
