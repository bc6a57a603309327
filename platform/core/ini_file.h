// The settings file: a sectioned text file of "key=value" lines under
// "[section]" headers, read and written one value at a time.
//
// Every call goes to the file: a read opens and reads it, a write reads it,
// changes the one line and writes it back whole. Nothing is cached, so two
// objects on the same path, or another program editing the file in between,
// never see stale values.
//
// Sections and keys are found without regard to ASCII letter case; the first
// section of a name and the first key of a name in it are the ones used. Lines
// whose first non-blank character is ';' are comments. Values are bytes
// (Windows-1252) and are kept as written: commas, backslashes, semicolons,
// '=' and quotes inside a value are part of it; only the blanks around it are
// dropped. A reader takes CR LF, CR and LF as line ends; the writer writes CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvak {

class IniFile {
 public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const noexcept { return path_; }

  // The whole number at the start of the value: "12abc" reads 12 and a
  // negative value reads 0. A missing file, section or key, a value that does
  // not begin with a number, or one beyond the 32-bit range gives
  // default_value. Never fails.
  std::int32_t get_int(std::string_view section, std::string_view key, std::int32_t default_value) const;

  // The value, cut to its first max_chars characters; default_value (cut the
  // same way) when the file, section or key is missing. Never fails.
  std::string get_string(std::string_view section, std::string_view key, std::string_view default_value,
                         std::size_t max_chars) const;

  // Sets the value of key in section. The file and the section are created
  // when missing; a new key goes after the last line of its section that is
  // not blank, a new section at the end of the file. Every other line stays as
  // it was, and a key found in another letter case keeps its spelling. The
  // file is replaced only when the new one was written whole (see
  // TextFileWriter). Raises RuntimeError when the file cannot be read or
  // written; InvalidCall, without touching the file, when a text holds a line
  // break, the section a ']', or the key is empty or holds '=' or begins with
  // ';' or '[' (it could not be read back).
  void write_string(std::string_view section, std::string_view key, std::string_view value) const;

  // Sets each key of `values` in section, in their order, as write_string
  // does, with one replacement of the file: a reader finds all of the new
  // values or none. Raises InvalidCall, without touching the file, when any
  // of them could not be read back.
  void write_strings(std::string_view section, const std::vector<std::pair<std::string, std::string>>& values) const;

  // Whether the writers take value: it holds no line break, which would end
  // its line and start another.
  static bool writable_value(std::string_view value);

 private:
  std::string path_;
};

}  // namespace zorvak
