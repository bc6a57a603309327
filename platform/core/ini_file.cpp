#include "platform/core/ini_file.h"

#include <limits>
#include <optional>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/text_file.h"

namespace zorvak {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names are compared in ASCII letter case only: the bytes of other
// Windows-1252 letters compare exactly.
bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

// What one line of the file is.
struct Line {
  enum Kind { Other, Section, Key } kind = Other;
  std::string_view name;   // the section's or the key's name, trimmed
  std::string_view value;  // a key's value, trimmed
};

Line parse_line(std::string_view text) {
  const std::string_view s = trim(text);
  Line line;
  if (s.empty() || s.front() == ';') return line;
  if (s.front() == '[') {
    std::string_view name = s.substr(1);
    name = name.substr(0, name.find(']'));  // no ']': the name runs to the line end
    line.kind = Line::Section;
    line.name = trim(name);
    return line;
  }
  const std::size_t eq = s.find('=');
  if (eq == std::string_view::npos) return line;
  line.kind = Line::Key;
  line.name = trim(s.substr(0, eq));
  line.value = trim(s.substr(eq + 1));
  if (line.name.empty()) line.kind = Line::Other;
  return line;
}

// The lines of the file, or nothing when it does not exist. Other failures
// are raised.
std::optional<std::vector<std::string>> read_lines(const std::string& path) {
  std::vector<std::string> lines;
  try {
    TextFileReader reader(path);
    while (!reader.eof()) lines.push_back(reader.read_line());
  } catch (const RuntimeError& e) {
    if (e.code() == ErrorCode::FileNotFound) return std::nullopt;
    throw;
  }
  return lines;
}

// Where a section and a key stand among the lines.
struct Place {
  std::optional<std::size_t> section;  // the section's header line
  std::optional<std::size_t> key;      // the key's line
  std::size_t last_filled = 0;         // the section's last line that is not blank
};

Place find(const std::vector<std::string>& lines, std::string_view section, std::string_view key) {
  Place place;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line line = parse_line(lines[i]);
    if (!place.section) {
      if (line.kind == Line::Section && same_name(line.name, section)) place.section = place.last_filled = i;
      continue;
    }
    if (line.kind == Line::Section) break;  // the next section
    if (!trim(lines[i]).empty()) place.last_filled = i;
    if (line.kind == Line::Key && same_name(line.name, key)) {
      place.key = i;
      break;
    }
  }
  return place;
}

// The value of a key, or nothing when the file, the section or the key is
// missing or the file cannot be read.
std::optional<std::string> lookup(const std::string& path, std::string_view section, std::string_view key) {
  std::optional<std::vector<std::string>> lines;
  try {
    lines = read_lines(path);
  } catch (const RuntimeError&) {
    return std::nullopt;  // the settings are read as missing, never as a failure
  }
  if (!lines) return std::nullopt;
  const Place place = find(*lines, trim(section), trim(key));
  if (!place.key) return std::nullopt;
  return std::string(parse_line((*lines)[*place.key]).value);
}

bool has_line_break(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::int32_t IniFile::get_int(std::string_view section, std::string_view key, std::int32_t default_value) const {
  const std::optional<std::string> value = lookup(path_, section, key);
  if (!value || value->empty()) return default_value;
  const std::string& s = *value;
  const bool negative = s[0] == '-';
  std::size_t i = negative ? 1 : 0;
  if (i >= s.size() || s[i] < '0' || s[i] > '9') return default_value;
  if (negative) return 0;
  std::int64_t n = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    n = n * 10 + (s[i] - '0');
    if (n > std::numeric_limits<std::int32_t>::max()) return default_value;
  }
  return static_cast<std::int32_t>(n);
}

std::string IniFile::get_string(std::string_view section, std::string_view key, std::string_view default_value,
                                std::size_t max_chars) const {
  std::optional<std::string> value = lookup(path_, section, key);
  std::string result = value ? std::move(*value) : std::string(default_value);
  if (result.size() > max_chars) result.resize(max_chars);
  return result;
}

bool IniFile::writable_value(std::string_view value) { return !has_line_break(value); }

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) const {
  write_strings(section, {{std::string(key), std::string(value)}});
}

void IniFile::write_strings(std::string_view section,
                            const std::vector<std::pair<std::string, std::string>>& values) const {
  section = trim(section);
  if (has_line_break(section) || section.find(']') != std::string_view::npos) raise(ErrorCode::InvalidCall);
  for (const auto& [key_text, value_text] : values) {
    const std::string_view key = trim(key_text);
    if (has_line_break(key) || !writable_value(value_text) || key.empty() || key.find('=') != std::string_view::npos ||
        key.front() == ';' || key.front() == '[')
      raise(ErrorCode::InvalidCall);
  }

  std::vector<std::string> lines = read_lines(path_).value_or(std::vector<std::string>{});
  for (const auto& [key_text, value_text] : values) {
    const std::string_view key = trim(key_text);
    const std::string_view value = trim(value_text);
    const Place place = find(lines, section, key);
    if (place.key) {
      // Keep the key as it is spelt in the file.
      std::string line(parse_line(lines[*place.key]).name);
      line.append("=").append(value);
      lines[*place.key] = std::move(line);
    } else {
      std::string line(key);
      line.append("=").append(value);
      if (place.section) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.last_filled + 1), std::move(line));
      } else {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::move(line));
      }
    }
  }

  TextFileWriter writer(path_);
  for (const std::string& line : lines) writer.write_line(line);
  writer.close();
}

}  // namespace zorvak
