/*
 * Joins and splits grid text without escaping, so a tab or carriage return inside a cell comes
 * back as a further cell or row.
 */
#include "platform/qt/clip_text.h"

namespace zorvak {

std::string join_clip_text(const ClipRows& rows) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) text += '\r';
    for (std::size_t j = 0; j < rows[i].size(); ++j) {
      if (j > 0) text += '\t';
      text += rows[i][j];
    }
  }
  return text;
}

ClipRows split_clip_text(const std::string& text) {
  ClipRows rows;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\r', start);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string>& cells = rows.emplace_back();
    std::size_t cell = start;
    for (;;) {
      std::size_t tab = text.find('\t', cell);
      // A tab past this row's end belongs to a later row.
      if (tab == std::string::npos || tab > end) tab = end;
      cells.emplace_back(text, cell, tab - cell);
      if (tab == end) break;
      cell = tab + 1;
    }
    // For "a\r" start becomes 2, the size, so no empty row follows.
    start = end + 1;
  }
  return rows;
}

}  // namespace zorvak
