#include "model/ver5/index_file.h"

#include <array>
#include <string_view>

#include "platform/core/error.h"
#include "platform/core/failure_text.h"

namespace zorvak {
namespace {

// The keys of the components, by slot.
constexpr std::array<std::string_view, component::count + 1> keys = {
    "", "ntw", "arw", "nod", "cad", "cpr", "prs", "flw", "gpr", "ilt", "afn", "fst", "qpf", "feq", "tch", "opt"};

// The project name of the first line: the base name of whatever it holds.
std::string project_name_of(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  const std::string name = first != std::string::npos && line[first] == '"' ? FreeFormLine(line).line_field() : line;
  const std::size_t separator = name.find_last_of("/\\");
  return separator == std::string::npos ? name : name.substr(separator + 1);
}

// No control character but the tab and the end-of-file mark (Ctrl+Z) that
// old DOS editors put at the end of a text file.
bool is_text_line(const std::string& line) {
  for (const char c : line)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\x1a') || c == 0x7F) return false;
  return true;
}

// The set layouts this program reads.
bool is_known_version(std::int16_t version) { return version == 4 || version == 5; }

// `line` is the number of the field's line, for a failure.
void read_index_field(Network& net, const std::string& text, int line, ComponentTable& components) {
  const std::size_t start = text.find_first_not_of(". ");
  if (start == std::string::npos) return;
  const std::string_view key = std::string_view(text).substr(start, 3);
  if (key == "Ver") {
    const char digit = start + 3 < text.size() ? text[start + 3] : ' ';
    const bool has_digit = digit >= '0' && digit <= '9';
    net.Data_Version = has_digit ? static_cast<std::int16_t>(digit - '0') : 0;
    // A set of another layout would be read with the wrong readers, or with
    // none for its airways: its results would stand over no network.
    if (!is_known_version(net.Data_Version))
      raise(ErrorCode::TypeMismatch, "line " + std::to_string(line) + " " + quoted_excerpt(text) +
                                         ": this program reads data sets of version 4 and 5, " +
                                         (has_digit ? std::string("not of version ") + digit
                                                    : std::string("and the line gives no version number")));
    return;
  }
  for (Index slot = 1; slot <= component::count; ++slot)
    if (key == keys[static_cast<std::size_t>(slot)]) components(slot) = text;
}

}  // namespace

void Read_Index_File(Network& net, const std::string& index_path, std::string& project_name,
                     ComponentTable& components) {
  for (Index slot = 1; slot <= component::count; ++slot) components(slot).clear();
  TextFileReader in(index_path);
  int number = 0;
  // The next line; one holding control characters is no text, so the file
  // is no index (a picture or a program chosen by mistake).
  auto next_line = [&] {
    std::string line = in.read_line();
    ++number;
    if (!is_text_line(line))
      raise(ErrorCode::TypeMismatch, "line " + std::to_string(number) + " " + quoted_excerpt(line) +
                                         " is not text: this is not a ZORVAK index file");
    return line;
  };
  std::string first;
  do {
    if (in.eof()) raise(ErrorCode::InputPastEndOfFile, "the index file holds no project name");
    first = next_line();
  } while (first.find_first_not_of(" \t") == std::string::npos);
  project_name = project_name_of(first);
  net.Data_Version = 4;

  while (!in.eof()) {
    FreeFormLine line(next_line());
    while (!line.at_end()) read_index_field(net, line.text_field(), number, components);
  }
}

void Write_Index_File(const Network& net, const std::string& folder, const std::string& name) {
  ComponentOutput out(folder, name, ".zvk");
  out.line(name);
  out.line(".ntw");
  out.line(".arw");
  out.line(".nod");
  if (net.CAD_Exist != 0) out.line(".cad");
  out.line(".cpr");
  if (net.Result_Exist != 0) {
    out.line(".prs");
    out.line(".flw");
  }
  out.line(".gpr");
  out.line(".opt");
  if (net.NIntake > 0) out.line(".ilt");
  if (net.NAssist_Fan > 0) out.line(".afn");
  if (net.NMain_Fan > 0) {
    out.line(".fst");
    out.line(".qpf");
    out.line(".feq");
  }
  if (net.NThermal > 0) out.line(".tch");
  out.line("Ver5");
  out.close();
}

}  // namespace zorvak
