/*
 * Finds component files, counts their lines while records are read, formats the fields that
 * writers emit, and decides when written files replace their targets. A ComponentInput resolves
 * its path once, then steps record by record and keeps the line count that its failures quote;
 * run_reader turns such a failure into a message and a false result. On the writing side a
 * thread-local pointer links the two output classes: while a ComponentSetOutput is current,
 * ComponentOutput::close hands it a staged file, which reaches its final name only through
 * put_in_place.
 */
#include "model/ver5/component_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <vector>

#include "messages/calc_file_messages.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_text.h"
#include "model/conversions/text_pieces.h"
#include "platform/core/cp1252.h"
#include "platform/core/error.h"
#include "platform/core/failure_text.h"
#include "platform/core/services.h"

namespace zorvak {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t comment_width = 12;

std::string ascii_lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// A file of `folder` whose name is `file` but for the case of its letters, or
// nothing.
std::optional<std::string> same_name_but_case(const std::string& folder, const std::string& file) {
  const std::string want = ascii_lower(file);
  const std::string want_utf8 = ascii_lower(cp1252_to_utf8(file));
  std::vector<std::string> matches;
  std::error_code ec;
  // With the error_code forms, a folder that cannot be listed ends the loop instead of throwing,
  // and component_path falls back to the exact name.
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    const std::string folded = ascii_lower(entry);
    if (folded == want || folded == want_utf8) matches.push_back(entry);
  }
  if (matches.empty()) return std::nullopt;
  // Directory order is unspecified, so the smallest name is taken to get the same file on each
  // run.
  return *std::min_element(matches.begin(), matches.end());
}

template <class T>
void check_finite(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) raise(ErrorCode::Overflow, "a value that is not a finite number cannot be written");
  }
}

template <class T>
std::string number_field(T value, std::string_view pattern, int width) {
  check_finite(value);
  const std::string text = format_number(value, pattern);
  // The comparison is strict so that a blank is left in front: "123" in width 4 becomes " 123",
  // while "1234" becomes " 1234", five columns wide, rather than touching the field before it.
  if (static_cast<int>(text.size()) < width) return right_justify(text, width);
  return " " + text;
}

template <class T>
std::string free_form_number(T value) {
  check_finite(value);
  // Here the separating blank follows the number, where number_field puts it in front.
  return signed_text(value) + " ";
}

}  // namespace

// ---- File names -------------------------------------------------------------------------

std::string component_file_name(const std::string& name, const std::string& extension) {
  // For an extension of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, which
  // leaves the bare name.
  return name + extension.substr(0, extension.find_last_not_of(' ') + 1);
}

std::string component_path(const std::string& folder, const std::string& name, const std::string& extension) {
  const std::string file = component_file_name(name, extension);
  // Checked before the disk is touched, so a slash in the name or the extension is refused even
  // when such a file exists.
  if (file.find('/') != std::string::npos)
    raise(ErrorCode::FileNotFound, quoted_excerpt(file, 60) + " names a file of another folder");
  const std::string exact = folder + file;
  struct stat st {};
  // An exact match wins; the folder is listed only when this fails.
  if (::stat(exact.c_str(), &st) == 0) return exact;
  if (std::optional<std::string> other = same_name_but_case(folder, file)) return folder + *other;
  // Nothing was found, but the exact path is still returned so that the caller's open fails on the
  // expected name.
  return exact;
}

bool File_Exists(const std::string& folder, const std::string& name, const std::string& extension) {
  if (extension.empty()) return false;
  try {
    const std::string path = component_path(folder, name, extension);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // A directory can be opened read-only too, so a successful open alone does not prove a file.
    const bool is_file = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return is_file;
  } catch (const std::exception&) {
    return false;
  }
}

// ---- Reading ----------------------------------------------------------------------------

ComponentInput::ComponentInput(const std::string& folder, const std::string& name, const std::string& extension)
    : file_name_(name + extension), file_(component_path(folder, name, extension)) {}

void ComponentInput::end_record() {
  if (record_) line_ += record_->continuation_lines();
  record_.reset();
}

bool ComponentInput::next_record(RecordShape shape) {
  end_record();
  while (!file_.eof()) {
    std::string line = file_.read_line();
    ++line_;
    if (line.find_first_not_of(" \t") != std::string::npos) {
      record_.emplace(std::move(line), file_, shape);
      return true;
    }
  }
  return false;
}

std::optional<std::string> ComponentInput::next_line() {
  end_record();
  if (file_.eof()) return std::nullopt;
  ++line_;
  return file_.read_line();
}

std::string ComponentInput::where() const {
  const int continued = record_ ? record_->continuation_lines() : 0;
  std::string where = file_name_ + ", line " + std::to_string(line_ + continued);
  if (continued > 0) where += " (a record from line " + std::to_string(line_) + ")";
  return where;
}

void ComponentInput::fail(ErrorCode code, const std::string& what) const {
  raise_for_file(code, where() + ": " + what, file_.path());
}

// Keeps the original error code; only the text gains the file and line.
void ComponentInput::fail_at_line(const RuntimeError& e) const { fail(e.code(), e.text()); }

std::int16_t ranged_field(FreeFormLine& record, std::int16_t lo, std::int16_t hi) {
  const std::int16_t value = record.int16_field();
  if (value < lo || value > hi)
    raise(ErrorCode::SubscriptOutOfRange, "field " + std::to_string(record.fields_read()) + ": " +
                                              std::to_string(value) + " is outside " + std::to_string(lo) + ".." +
                                              std::to_string(hi));
  return value;
}

std::string tail_comment(const std::string& tail) {
  std::string comment = left_part(tail, static_cast<int>(comment_width));
  comment.resize(comment_width, ' ');
  return comment;
}

void tail_pictures(const std::string& tail, PictureSlots& pictures) {
  // Character 13 is the separating blank: a tail of 14 characters passes its last one to
  // Split_Comment, a tail of 13 passes nothing. The other branch clears the slots so that a reused
  // PictureSlots keeps no earlier names.
  if (tail.size() > comment_width + 1)
    Split_Comment(std::string_view(tail).substr(comment_width + 1), pictures);
  else
    for (Index p = 1; p <= capacity::pictures; ++p) pictures(p).clear();
}

// Success means only that the body did not throw. An exception not derived from std::exception
// passes through to the caller.
bool run_reader(const char* title, std::string* failure, const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    // The reader's files were closed on the way here.
    mouse_pointer().set(pointer::Default);
    if (failure != nullptr) *failure = std::string(title) + ": " + e.what();
    Msg_Failed_Command(title, e.what(), file_of(e, std::string()));
    return false;
  }
}

// ---- Writing ----------------------------------------------------------------------------

namespace {

// The set this thread is writing, if any.
thread_local ComponentSetOutput* set_being_written = nullptr;

constexpr const char* index_extension = ".zvk";

}  // namespace

ComponentOutput::ComponentOutput(const std::string& folder, const std::string& name, const std::string& extension)
    : file_(folder + name + extension), extension_(extension) {}

void ComponentOutput::close() {
  // The extension goes along with the staged file because the set recognises the index by it.
  if (set_being_written != nullptr)
    set_being_written->add(file_.close_staged(), extension_);
  else
    file_.close();
}

// Remembers the set that was current before, so sets nest like a stack. They must end in reverse
// order and on the thread that made them, or the pointer could be left at a set already destroyed.
ComponentSetOutput::ComponentSetOutput() : previous_(set_being_written) { set_being_written = this; }

ComponentSetOutput::~ComponentSetOutput() { set_being_written = previous_; }

void ComponentSetOutput::add(StagedTextFile file, const std::string& extension) {
  // The index is kept apart so that it can be renamed last, whenever it was written.
  if (extension == index_extension)
    index_.emplace(std::move(file));
  else
    components_.push_back(std::move(file));
}

void ComponentSetOutput::put_in_place() {
  // From here on, files this thread closes no longer join this set, even if a rename below raises.
  set_being_written = previous_;
  std::string folder_file;
  for (StagedTextFile& file : components_) {
    file.put_in_place();
    folder_file = file.path();
  }
  if (index_) {
    index_->put_in_place();
    folder_file = index_->path();
  }
  // One sync serves the whole set, which is taken to lie in one folder, so the path of the last
  // file renamed will do. With no files the path is empty and the sync is skipped.
  if (!folder_file.empty()) sync_folder_of(folder_file);
}

std::string field(std::int16_t value, std::string_view pattern, int width) {
  return number_field(value, pattern, width);
}
std::string field(std::int32_t value, std::string_view pattern, int width) {
  return number_field(value, pattern, width);
}
std::string field(float value, std::string_view pattern, int width) { return number_field(value, pattern, width); }
std::string field(double value, std::string_view pattern, int width) { return number_field(value, pattern, width); }

std::string free_form(std::int16_t value) { return free_form_number(value); }
std::string free_form(std::int32_t value) { return free_form_number(value); }
std::string free_form(float value) { return free_form_number(value); }
std::string free_form(double value) { return free_form_number(value); }

// The 12 columns that tail_comment reads back.
std::string comment_field(const std::string& comment) { return " " + tail_comment(comment); }

}  // namespace zorvak
