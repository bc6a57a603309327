#include "platform/core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <limits>
#include <random>
#include <system_error>
#include <type_traits>

#include "platform/core/error.h"
#include "platform/core/failure_text.h"
#include "platform/core/numeric.h"

namespace zorvak {

namespace {

namespace fs = std::filesystem;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_break(char c) { return c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// ---------------------------------------------------------------------------
// Number text of a free-form field.
//
// The conversions library of the model has its own text-to-number rules; it
// sits above this layer, so the small scan the free-form input needs lives
// here. It is locale-independent (std::from_chars): the point is always '.'.

// The decimal exponent of the first significant digit of a number text
// "digits[.digits][e[+-]digits]" whose digits are not all zero: 2 for "123.4",
// -3 for "0.00123", 5 for "1e5". Used only to tell an overflow from an
// underflow, so a saturated exponent is good enough.
long decimal_magnitude(std::string_view num) {
  std::size_t point = num.size();
  std::size_t end = num.size();
  for (std::size_t i = 0; i < num.size(); ++i) {
    if (num[i] == '.') point = i;
    if (num[i] == 'e' || num[i] == 'E') {
      end = i;
      break;
    }
  }
  if (point > end) point = end;
  long magnitude = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (num[i] == '.' || num[i] == '0') continue;
    magnitude = i < point ? static_cast<long>(point - i) - 1 : -static_cast<long>(i - point);
    break;
  }
  long exponent = 0;
  bool negative = false;
  std::size_t i = end + 1;
  if (i < num.size() && (num[i] == '+' || num[i] == '-')) negative = num[i++] == '-';
  for (; i < num.size() && is_digit(num[i]); ++i)
    if (exponent < 1'000'000) exponent = exponent * 10 + (num[i] - '0');
  return magnitude + (negative ? -exponent : exponent);
}

// The number at the start of a field: an optional sign, digits with an
// optional point (at least one digit), and an optional exponent "e" or "E"
// with an optional sign and at least one digit. Returns where it ends (0 when
// the field does not begin with a number); `negative` and `num` (the number
// without its sign) describe it.
std::size_t scan_number(std::string_view field, bool& negative, std::string_view& num) {
  std::size_t i = 0;
  negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  const std::size_t begin = i;
  std::size_t digits = 0;
  for (; i < field.size() && is_digit(field[i]); ++i) ++digits;
  if (i < field.size() && field[i] == '.')
    for (++i; i < field.size() && is_digit(field[i]); ++i) ++digits;
  if (digits == 0) return 0;
  if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < field.size() && (field[j] == '+' || field[j] == '-')) ++j;
    if (j < field.size() && is_digit(field[j])) {
      while (j < field.size() && is_digit(field[j])) ++j;
      i = j;
    }
  }
  num = field.substr(begin, i - begin);
  return i;
}

// The value of a scanned number. A value too large for T raises Overflow; one
// too small to represent gives 0.
template <class T>
T number_value(bool negative, std::string_view num) {
  static_assert(std::is_floating_point_v<T>);
  T value = T(0);
  const auto result = std::from_chars(num.data(), num.data() + num.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    if (decimal_magnitude(num) >= 0) raise(ErrorCode::Overflow);
    value = T(0);
  }
  return negative ? -value : value;
}

// A field that must be one number and nothing else; any other text, the empty
// one included, raises TypeMismatch.
template <class T>
T whole_number(std::string_view field) {
  bool negative = false;
  std::string_view num;
  const std::size_t end = scan_number(field, negative, num);
  if (end == 0 || end != field.size()) raise(ErrorCode::TypeMismatch);
  return number_value<T>(negative, num);
}

// A comma after a field, with blanks before it, ends the field too: moves
// `pos` past it. Blanks before anything else stay: they may begin a record's
// tail.
void skip_separating_comma(std::string_view text, std::size_t& pos) {
  std::size_t after = pos;
  while (after < text.size() && is_blank(text[after])) ++after;
  if (after < text.size() && text[after] == ',') pos = after + 1;
}

// The number field that starts at `pos` of `text` (its blanks skipped): up
// to the next blank, comma or the end. Moves `pos` past it and a comma that
// ends it.
std::string_view take_number_field(std::string_view text, std::size_t& pos) {
  const std::size_t begin = pos;
  while (pos < text.size() && text[pos] != ',' && !is_blank(text[pos])) ++pos;
  const std::string_view field = text.substr(begin, pos - begin);
  skip_separating_comma(text, pos);
  return field;
}

bool is_whole_number(std::string_view field) {
  bool negative = false;
  std::string_view num;
  const std::size_t end = scan_number(field, negative, num);
  return end != 0 && end == field.size();
}

// How many number fields a line begins with, up to its first field that is
// no number or its end.
int leading_numbers(std::string_view line) {
  int count = 0;
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    if (pos >= line.size() || !is_whole_number(take_number_field(line, pos))) return count;
    ++count;
  }
}

// ---------------------------------------------------------------------------
// Failed system calls: the runtime's error number and, for the user, what went
// wrong in words. Every failure names the file as it was given.

struct FileFailure {
  ErrorCode code;
  std::string text;
};

std::string system_text(int error_number) { return std::generic_category().message(error_number); }

[[noreturn]] void raise_file_failure(const FileFailure& failure, const std::string& path) {
  raise_for_file(failure.code, failure.text, path);
}

const FileFailure no_space{ErrorCode::DiskFull, "no space left on the device"};
const FileFailure folder_missing{ErrorCode::PathNotFound, "the folder does not exist"};
const FileFailure folder_not_writable{ErrorCode::PermissionDenied, "the folder is not writable"};
const FileFailure names_a_folder{ErrorCode::PathFileAccessError, "the path names a folder, not a file"};

FileFailure open_for_reading_failure(int error_number, const std::string& path) {
  switch (error_number) {
    case ENOENT: {
      std::error_code ec;
      const fs::path folder = fs::path(path).parent_path();
      if (folder.empty() || fs::is_directory(folder, ec)) return {ErrorCode::FileNotFound, "the file does not exist"};
      return folder_missing;
    }
    case ENOTDIR:
      return folder_missing;
    case EACCES:
    case EPERM:
      return {ErrorCode::PermissionDenied, "no permission to read the file"};
    case EIO:
      return {ErrorCode::DeviceIoError, "the device could not read the file"};
    default:
      return {ErrorCode::PathFileAccessError, "the file cannot be opened: " + system_text(error_number)};
  }
}

FileFailure open_for_writing_failure(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return folder_missing;
    case EACCES:
    case EPERM:
    case EROFS:
      return folder_not_writable;
    case ENOSPC:
    case EDQUOT:
      return no_space;
    case EIO:
      return {ErrorCode::DeviceIoError, "the device could not create the file"};
    default:
      return {ErrorCode::PathFileAccessError, "the file cannot be created: " + system_text(error_number)};
  }
}

FileFailure write_failure(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
      return no_space;
    case EFBIG:
      return {ErrorCode::DiskFull, "the file grew larger than the system allows"};
    case EACCES:
    case EPERM:
    case EROFS:
      return {ErrorCode::PermissionDenied, "no permission to write the file"};
    default:
      return {ErrorCode::DeviceIoError, "the device could not write the file: " + system_text(error_number)};
  }
}

FileFailure replace_failure(int error_number) {
  switch (error_number) {
    case ENOENT:
      return folder_missing;
    case EACCES:
    case EPERM:
    case EROFS:
      return folder_not_writable;
    case ENOSPC:
    case EDQUOT:
      return no_space;
    case EIO:
      return {ErrorCode::DeviceIoError, "the device could not put the new file in place"};
    default:  // EISDIR, ENOTDIR, EXDEV ...
      return {ErrorCode::PathFileAccessError,
              "the new file could not take the place of the old one: " + system_text(error_number)};
  }
}

// The error number that every write of this thread's writers fails with, or
// 0 (see SimulatedWriteFailure).
thread_local int simulated_write_error = 0;
// The files this thread's writers may still close before the simulated
// failure sets in (see SimulatedWriteFailure).
thread_local int simulated_files_left = 0;

// A name for a temporary file beside the target: hidden, and not likely to
// meet another writer's.
std::string temporary_name(const std::string& file_name) {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  static constexpr char hex[] = "0123456789abcdef";
  std::uint64_t bits = generator();
  std::string suffix(12, '0');
  for (char& c : suffix) {
    c = hex[bits & 15];
    bits >>= 4;
  }
  return "." + file_name + ".~" + suffix;
}

constexpr std::size_t kWriteBufferSize = 64 * 1024;

}  // namespace

// ---------------------------------------------------------------------------
// TextFileReader

TextFileReader::TextFileReader(const std::string& path) : path_(path) {
  // Opened without blocking, so that a named pipe with no writer cannot hang
  // the program; only a regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) raise_file_failure(open_for_reading_failure(errno, path), path);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    raise_file_failure(names_a_folder, path);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    raise_for_file(ErrorCode::PathFileAccessError, "the path names no regular file but a pipe, socket or device", path);
  }
  if (st.st_size > 0) data_.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error_number = errno;
      ::close(fd);
      raise_for_file(ErrorCode::DeviceIoError, "the device could not read the file: " + system_text(error_number),
                     path);
    }
    data_.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
}

bool TextFileReader::consume_line_break() {
  if (eof()) return false;
  if (data_[pos_] == '\r') {
    ++pos_;
    if (!eof() && data_[pos_] == '\n') ++pos_;
    return true;
  }
  if (data_[pos_] == '\n') {
    ++pos_;
    return true;
  }
  return false;
}

std::size_t TextFileReader::line_end() const noexcept {
  std::size_t end = pos_;
  while (end < data_.size() && !is_line_break(data_[end])) ++end;
  return end;
}

std::string TextFileReader::read_line() {
  if (eof()) raise_for_file(ErrorCode::InputPastEndOfFile, "the file ends early", path_);
  const std::size_t begin = pos_;
  pos_ = line_end();
  std::string line = data_.substr(begin, pos_ - begin);
  consume_line_break();
  return line;
}

std::optional<std::string> TextFileReader::peek_line() const {
  if (eof()) return std::nullopt;
  return data_.substr(pos_, line_end() - pos_);
}

// ---------------------------------------------------------------------------
// FreeFormLine

bool FreeFormLine::at_end() const noexcept {
  for (std::size_t i = pos_; i < text_.size(); ++i)
    if (!is_blank(text_[i])) return false;
  return true;
}

void FreeFormLine::skip_blanks() {
  while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
}

void FreeFormLine::fail(ErrorCode code, std::string_view field) const {
  raise(code, "field " + std::to_string(fields_) + ": " + bad_field_text(field, code));
}

void FreeFormLine::fail_past_end(std::string_view why) const {
  raise(ErrorCode::InputPastEndOfFile, "field " + std::to_string(fields_) + ": " + std::string(why));
}

void FreeFormLine::start_field() {
  skip_blanks();
  ++fields_;
  if (pos_ >= text_.size()) fail_past_end("the line ends before it");
}

void FreeFormLine::start_number_field() {
  skip_blanks();
  ++fields_;
  while (pos_ >= text_.size()) {
    continue_or_fail();
    skip_blanks();
  }
}

void FreeFormLine::continue_or_fail() {
  if (file_ == nullptr) fail_past_end("the line ends before it");
  const std::optional<std::string> next = file_->peek_line();
  if (!next) fail_past_end("the file ends before it");
  if (continued_ >= max_continuation_lines)
    fail_past_end("the record runs onto more than " + std::to_string(max_continuation_lines) + " further lines");
  const int lacking = shape_.numbers - numbers_;
  const int found = leading_numbers(*next);
  if (found > lacking || found >= shape_.following)
    fail_past_end("the line ends before it, and the next line is not its continuation");
  text_ = file_->read_line();
  pos_ = 0;
  ++continued_;
}

std::string_view FreeFormLine::next_number_field() {
  start_number_field();
  ++numbers_;
  return take_number_field(text_, pos_);
}

template <class Convert>
auto FreeFormLine::number_field(Convert convert) {
  const std::string_view field = next_number_field();
  try {
    return convert(field);
  } catch (const RuntimeError& e) {
    fail(e.code(), field);
  }
}

std::int16_t FreeFormLine::int16_field() {
  return number_field([](std::string_view field) { return round_to_int16(whole_number<double>(field)); });
}

std::int32_t FreeFormLine::int32_field() {
  return number_field([](std::string_view field) { return round_to_int32(whole_number<double>(field)); });
}

float FreeFormLine::float_field() { return number_field(whole_number<float>); }

double FreeFormLine::double_field() { return number_field(whole_number<double>); }

std::string FreeFormLine::text_field() {
  start_field();
  if (text_[pos_] == '"') {
    const std::size_t begin = ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"') ++pos_;
    std::string text = text_.substr(begin, pos_ - begin);
    if (pos_ < text_.size()) ++pos_;  // the closing quote
    skip_separating_comma(text_, pos_);
    return text;
  }
  const std::size_t begin = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',') ++pos_;
  std::string text = text_.substr(begin, pos_ - begin);
  if (pos_ < text_.size()) ++pos_;  // the comma
  return text;
}

std::string FreeFormLine::line_field() {
  skip_blanks();
  ++fields_;
  std::string text;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    const std::size_t last_quote = text_.rfind('"');
    text = last_quote > pos_ ? text_.substr(pos_ + 1, last_quote - pos_ - 1) : text_.substr(pos_ + 1);
  } else {
    text = text_.substr(pos_);
  }
  pos_ = text_.size();
  return text;
}

std::string FreeFormLine::tail() {
  ++fields_;
  if (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  std::string text = text_.substr(pos_);
  pos_ = text_.size();
  return text;
}

// ---------------------------------------------------------------------------
// TextFileWriter

TextFileWriter::TextFileWriter(const std::string& path) : path_(path) {
  fs::path target(path);
  if (!target.has_filename()) raise_for_file(ErrorCode::PathFileAccessError, "the path names no file", path);
  std::error_code ec;
  if (fs::is_symlink(target, ec)) {
    // Replace the file the link points to, not the link itself.
    fs::path resolved = fs::weakly_canonical(fs::absolute(target, ec), ec);
    if (!ec) target = resolved;
  }
  target_ = target.string();

  struct stat st {};
  const bool exists = ::stat(target_.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) raise_file_failure(names_a_folder, path);
  // A read-only file is not replaced, though its folder would allow it.
  if (exists && ::access(target_.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
    raise_for_file(ErrorCode::PermissionDenied,
                   errno == EROFS ? "the file is on a read-only file system" : "the file is read-only", path);

  const fs::path folder = target.parent_path();
  const std::string name = target.filename().string();
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    const std::string candidate = (folder / temporary_name(name)).string();
    fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0)
      temp_path_ = candidate;
    else if (errno != EEXIST)
      raise_file_failure(open_for_writing_failure(errno), path);
  }
  if (fd_ < 0) raise_for_file(ErrorCode::PathFileAccessError, "no temporary file could be created beside it", path);
  if (exists && S_ISREG(st.st_mode)) (void)::fchmod(fd_, st.st_mode & 07777);
  buffer_.reserve(kWriteBufferSize);
}

TextFileWriter::~TextFileWriter() { discard(); }

void TextFileWriter::discard() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
  temp_path_.clear();
  buffer_.clear();
}

void TextFileWriter::fail(int error_number) {
  discard();
  raise_file_failure(write_failure(error_number), path_);
}

void TextFileWriter::flush_buffer() {
  if (simulated_write_error != 0 && simulated_files_left == 0) fail(simulated_write_error);
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void TextFileWriter::write_line(std::string_view text) {
  if (text.find_first_of("\r\n") != std::string_view::npos)
    raise(ErrorCode::InvalidCall, "a text holding a line break cannot be written on one line");
  if (!is_open()) raise_for_file(ErrorCode::BadFileNameOrNumber, "the file was closed after a failure", path_);
  buffer_.append(text);
  buffer_.append("\r\n");
  if (buffer_.size() >= kWriteBufferSize) flush_buffer();
}

void TextFileWriter::close() {
  close_staged().put_in_place();
  sync_folder_of(target_);
}

StagedTextFile TextFileWriter::close_staged() {
  if (!is_open()) raise_for_file(ErrorCode::BadFileNameOrNumber, "the file was closed after a failure", path_);
  flush_buffer();
  if (::fsync(fd_) != 0) fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) fail(errno);
  if (simulated_files_left > 0) --simulated_files_left;
  StagedTextFile staged(path_, target_, temp_path_);
  temp_path_.clear();
  return staged;
}

// ---------------------------------------------------------------------------
// StagedTextFile

StagedTextFile::StagedTextFile(StagedTextFile&& other) noexcept
    : path_(std::move(other.path_)), target_(std::move(other.target_)), temp_path_(std::move(other.temp_path_)) {
  other.temp_path_.clear();
}

StagedTextFile& StagedTextFile::operator=(StagedTextFile&& other) noexcept {
  if (this != &other) {
    discard();
    path_ = std::move(other.path_);
    target_ = std::move(other.target_);
    temp_path_ = std::move(other.temp_path_);
    other.temp_path_.clear();
  }
  return *this;
}

StagedTextFile::~StagedTextFile() { discard(); }

void StagedTextFile::discard() noexcept {
  if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
  temp_path_.clear();
}

void StagedTextFile::put_in_place() {
  if (temp_path_.empty()) raise_for_file(ErrorCode::BadFileNameOrNumber, "the file was closed after a failure", path_);
  if (::rename(temp_path_.c_str(), target_.c_str()) != 0) {
    const int error_number = errno;
    discard();
    raise_file_failure(replace_failure(error_number), path_);
  }
  temp_path_.clear();
}

void sync_folder_of(const std::string& path) noexcept {
  const fs::path folder = fs::path(path).parent_path();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

// ---------------------------------------------------------------------------
// SimulatedWriteFailure

SimulatedWriteFailure::SimulatedWriteFailure(int error_number, int files_written)
    : previous_(simulated_write_error), previous_files_(simulated_files_left) {
  simulated_write_error = error_number;
  simulated_files_left = files_written;
}

SimulatedWriteFailure::~SimulatedWriteFailure() {
  simulated_write_error = previous_;
  simulated_files_left = previous_files_;
}

}  // namespace zorvak
