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
#include <string>
#include <string_view>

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

 private:
  // Consumes one line end (CR LF, CR or LF) at the current position, if any.
  bool consume_line_break();

  std::string path_;
  std::string data_;
  std::size_t pos_ = 0;
};

// One line of a free-form file, read field by field: a record whose fields
// must all stand on its own line (the component files of a version 4/5 data
// set), so that a short or broken line fails where it is instead of taking
// its missing fields from the next line and misreading every record after it.
//
// The free-form rules, bounded by the line:
// - Reading a field first skips blanks. A field asked for when nothing but
//   blanks is left raises InputPastEndOfFile.
// - A number field runs up to the next blank, comma or the line end; a comma
//   after it (blanks between allowed) is consumed with it. The field must
//   be one whole number (sign, digits, point, exponent): "12abc", "1O0" or
//   an empty field between two commas raises TypeMismatch, so a letter in a number fails instead of storing its
//   leading digits. Integer targets round half to even; a value outside the
//   target's range raises Overflow.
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
// Failures name the field ("field 3: \"12a\" is not a number").
class FreeFormLine {
 public:
  explicit FreeFormLine(std::string line) : text_(std::move(line)) {}

  const std::string& text() const noexcept { return text_; }
  // True when nothing but blanks is left.
  bool at_end() const noexcept;
  // Fields read so far.
  int fields_read() const noexcept { return fields_; }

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
  // A comma after a field, with blanks before it, ends the field too and is
  // consumed. Blanks before anything else stay: they may begin the tail.
  void skip_separating_comma();
  std::string_view next_number_field();
  // The next number field converted by `convert`; a failure names the field.
  template <class Convert>
  auto number_field(Convert convert);
  [[noreturn]] void fail(ErrorCode code, std::string_view field) const;
  [[noreturn]] void fail_past_end() const;

  std::string text_;
  std::size_t pos_ = 0;
  int fields_ = 0;
};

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

// Makes the writes of every TextFileWriter of this thread fail with
// `error_number` (ENOSPC: a full disk) while the object lives, as the disk
// would: a test's way to meet a failure it cannot bring about on the machine
// it runs on.
class SimulatedWriteFailure {
 public:
  explicit SimulatedWriteFailure(int error_number);
  ~SimulatedWriteFailure();
  SimulatedWriteFailure(const SimulatedWriteFailure&) = delete;
  SimulatedWriteFailure& operator=(const SimulatedWriteFailure&) = delete;

 private:
  int previous_;
};

}  // namespace zorvak
