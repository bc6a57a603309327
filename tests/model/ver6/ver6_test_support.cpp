/*
 * Supplies the version 6 tests with fixture bytes, line filters and checked reads and saves. A
 * test usually puts a fixture, plain or with its lines edited, into the temporary program folder,
 * reads it into a cleared network, saves that and picks lines out of the result. The filters share
 * one rule: a line starting with "**" closes a section, any other line starting with "*" is a
 * comment, and the rest, empty lines included, is data.
 */
#include "tests/model/ver6/ver6_test_support.h"

#include <algorithm>
#include <stdexcept>

#include "model/ver6/ver6_file.h"

namespace zorvak::testing {

std::string ver6_fixture(const std::string& name) {
  return read_bytes(std::string(ZORVAK_FIXTURES_DIR) + "/ver6/" + name);
}

std::string default_template_bytes() { return read_bytes(ZORVAK_DEFAULT_TEMPLATE); }

std::vector<std::string> non_comment_lines(const std::string& bytes) {
  std::vector<std::string> kept;
  for (const std::string& line : lines_of(bytes))
    if (line.empty() || line[0] != '*' || line.rfind("**", 0) == 0) kept.push_back(line);
  return kept;
}

std::vector<std::string> section_data_lines(const std::string& bytes, int section) {
  std::vector<std::string> data;
  int current = 1;
  const std::vector<std::string> lines = lines_of(bytes);
  // Starts at 1 to skip the version line, which belongs to no section. For section 15, fourteen
  // closing lines raise current from 1 to 15, and the fifteenth ends the loop.
  for (std::size_t i = 1; i < lines.size() && current <= section; ++i) {
    const std::string& line = lines[i];
    if (line.rfind("**", 0) == 0) {
      ++current;
    } else if ((line.empty() || line[0] != '*') && current == section) {
      data.push_back(line);
    }
  }
  return data;
}

void replace_block_data(std::vector<std::string>& lines, const std::string& comment,
                        const std::vector<std::string>& data) {
  auto at = std::find(lines.begin(), lines.end(), comment);
  if (at == lines.end()) throw std::invalid_argument("no comment line \"" + comment + "\"");
  auto first = at + 1;
  auto last = first;
  while (last != lines.end() && (last->empty() || (*last)[0] != '*')) ++last;
  // The erase invalidates the old iterators, so the insert uses the position it returns. Empty
  // data just removes the block's lines.
  first = lines.erase(first, last);
  lines.insert(first, data.begin(), data.end());
}

std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Expects bare "\n" line ends; a "\r\n" in the text would become "\r\r\n".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

Ver6Test::Ver6Test() { dir.write("zorvak-def.cmt", default_template_bytes()); }

std::string Ver6Test::put_fixture(const std::string& name) { return put_file(name, ver6_fixture(name)); }

std::string Ver6Test::fixture_with(const std::string& name,
                                   const std::function<void(std::vector<std::string>&)>& edit) {
  std::vector<std::string> lines = lines_of(ver6_fixture(name));
  edit(lines);
  return put_file("edited.azv", joined(lines));
}

std::string Ver6Test::put_file(const std::string& name, const std::string& bytes) {
  dir.write(name, bytes);
  return dir.file(name);
}

std::unique_ptr<Network> Ver6Test::read_ok(const std::string& path) {
  auto net = cleared_network();
  std::string failure;
  // A failed read is recorded but the network is still returned, so the caller's checks run on it.
  EXPECT_TRUE(Read_Ver6_Data_File(*net, path, &failure)) << failure;
  return net;
}

void Ver6Test::save_ok(Network& net, const std::string& path) {
  std::string failure;
  EXPECT_TRUE(Save_Ver6_Data_File(net, path, &failure)) << failure;
}

}  // namespace zorvak::testing
