/*
 * Splits file text into lines, joins them again and names the first line that differs.
 */
#include "tests/support/file_lines.h"

namespace zorvak::testing {

std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Only the pair ends a line; a lone CR or LF stays in the text. An empty line between two
    // pairs is kept.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
    } else {
      line += bytes[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string first_difference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> e = lines_of(expected), a = lines_of(actual);
  for (std::size_t i = 0; i < e.size() || i < a.size(); ++i) {
    const std::string want = i < e.size() ? e[i] : "(end of file)";
    const std::string got = i < a.size() ? a[i] : "(end of file)";
    if (want != got) return "line " + std::to_string(i + 1) + ": expected \"" + want + "\", got \"" + got + "\"";
  }
  // Equal lines can hide a missing last end: "a" and "a" with CR LF both give one line.
  return expected == actual ? std::string() : "the files differ in their line ends";
}

}  // namespace zorvak::testing
