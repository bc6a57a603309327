// The flexible grid's Clip: the text of the selected block, in the clipboard's
// layout of tabs and line ends, and a block written from such a text.
#include <algorithm>

#include "platform/qt/clip_text.h"
#include "platform/qt/flex_grid.h"

namespace zorvak {

std::string FlexGrid::Clip() const {
  const std::int32_t r1 = std::min(row_, row_sel_), r2 = std::max(row_, row_sel_);
  const std::int32_t c1 = std::min(col_, col_sel_), c2 = std::max(col_, col_sel_);
  ClipRows rows;
  rows.reserve(static_cast<std::size_t>(r2 - r1 + 1));
  for (std::int32_t r = r1; r <= r2; ++r) rows.emplace_back(cells_[r].begin() + c1, cells_[r].begin() + c2 + 1);
  return join_clip_text(rows);
}

void FlexGrid::Set_Clip(const std::string& text) {
  const std::int32_t r1 = std::min(row_, row_sel_), r2 = std::max(row_, row_sel_);
  const std::int32_t c1 = std::min(col_, col_sel_), c2 = std::max(col_, col_sel_);
  const ClipRows rows = split_clip_text(text);
  const std::size_t n_rows = std::min<std::size_t>(rows.size(), static_cast<std::size_t>(r2 - r1 + 1));
  for (std::size_t i = 0; i < n_rows; ++i) {
    const std::size_t n_cells = std::min<std::size_t>(rows[i].size(), static_cast<std::size_t>(c2 - c1 + 1));
    for (std::size_t j = 0; j < n_cells; ++j)
      write_cell(r1 + static_cast<std::int32_t>(i), c1 + static_cast<std::int32_t>(j), rows[i][j]);
  }
  changed_cells();
  if (r1 < fixed_rows_ || c1 < fixed_cols_) update_headers();
}

}  // namespace zorvak
