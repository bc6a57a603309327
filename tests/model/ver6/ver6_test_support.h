// Shared ground of the version 6 data-file tests: a program folder
// (data_file_support.h) holding the shipped comment template, and the
// fixtures.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/network/network.h"
#include "tests/model/data_file_support.h"
#include "tests/support/file_data_differences.h"
#include "tests/support/file_lines.h"

namespace zorvak::testing {

inline constexpr const char* read_failure_text = "Sorry, failed Read Ver.6 Data File command.";
inline constexpr const char* save_failure_text = "Sorry, failed Save Ver.6 Data File command.";

// The bytes of tests/fixtures/ver6/<name>.
std::string ver6_fixture(const std::string& name);
// The shipped default comment template.
std::string default_template_bytes();

// The lines of a file that are no comment lines: the data lines and the
// closing lines, in order.
std::vector<std::string> non_comment_lines(const std::string& bytes);
// The same text with every "\n" turned into CR LF.
std::string crlf(const std::string& text);
// The data lines of section `section` (1..20) of a version 6 file, in order,
// without its comment lines and its closing line.
std::vector<std::string> section_data_lines(const std::string& bytes, int section);
// Replaces the data lines that follow the comment line `comment` (up to the
// next comment or closing line) with `data`.
void replace_block_data(std::vector<std::string>& lines, const std::string& comment,
                        const std::vector<std::string>& data);

class Ver6Test : public DataFileTest {
 protected:
  Ver6Test();

  // Copies a fixture into the program folder and returns its path.
  std::string put_fixture(const std::string& name);
  // Writes `bytes` as a file of the program folder and returns its path.
  std::string put_file(const std::string& name, const std::string& bytes);
  // The fixture `name` after `edit` of its lines, as the file "edited.azv" of
  // the program folder; returns its path.
  std::string fixture_with(const std::string& name, const std::function<void(std::vector<std::string>&)>& edit);

  // Reads `path` into a network as File > Open does; an unexpected failure
  // fails the test with its reason.
  std::unique_ptr<Network> read_ok(const std::string& path);
  // Saves `net` to `path`; an unexpected failure fails the test with its reason.
  void save_ok(Network& net, const std::string& path);

  std::string user_comments() const { return dir.read("UserDef.cmt"); }
};

}  // namespace zorvak::testing
