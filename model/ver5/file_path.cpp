#include "model/ver5/file_path.h"

namespace zorvak {

void Split_File_Path(const std::string& path, std::string& folder, std::string& name) {
  std::size_t separator = std::string::npos;
  std::size_t dot = std::string::npos;
  for (std::size_t i = path.size(); i-- > 0;) {
    if (path[i] == '.') dot = i;
    if (path[i] == '/' || path[i] == '\\') {
      separator = i;
      break;
    }
  }
  const std::size_t begin = separator == std::string::npos ? 0 : separator + 1;
  folder = path.substr(0, begin);
  const std::size_t end = dot == std::string::npos ? path.size() : dot;
  name += path.substr(begin, end - begin);
}

void Split_Comment(std::string_view text, PictureSlots& pictures) {
  constexpr std::size_t longest_skipped = 10;  // a name this short is no picture
  for (Index p = 1; p <= capacity::pictures; ++p) pictures(p).clear();
  Index slot = 0;
  std::size_t i = 0;
  while (i < text.size() && slot < capacity::pictures) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    while (i < text.size() && text[i] != ' ') ++i;
    const std::string_view word = text.substr(begin, i - begin);
    if (word.size() <= longest_skipped) continue;
    ++slot;
    // A dash word holds its slot empty, so the next picture goes to the next slot.
    if (word != "-----------" && word != "------------") pictures(slot) = std::string(word);
  }
}

}  // namespace zorvak
