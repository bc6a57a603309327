#include "database/edited_since_check.h"

#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "database/data_pages.h"
#include "database/mdi_data.h"
#include "model/network/network.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

// What the data check would store, as text, in a fixed order.
using TableContents = std::vector<std::string>;

struct Remembered {
  QPointer<MDIData> window;  // the window the contents were taken from
  TableContents contents;
};

Remembered& remembered() {
  static Remembered state;
  return state;
}

// A value exactly, by its bits.
std::string exact_text(float value) { return std::to_string(std::bit_cast<std::uint32_t>(value)); }

// The text of a cell of grid `grid` (the editor index) as the stores read
// it, or of a text box left open over it (on the page shown or on another):
// what the cell will read once the box is written.
std::string cell_or_open_editor(const MDIData& window, std::int16_t grid, std::int32_t r, std::int32_t c) {
  const FlexGrid& g = *window.edited_grid(grid);
  const QLineEdit& editor = *window.txtEdit[static_cast<std::size_t>(grid)];
  if (!editor.isHidden() && r == g.Row() && c == g.Col()) return from_qstring(editor.text());
  return data_cell(g, r, c);
}

// Every cell of the grid's data rows, after its size.
void add_grid(TableContents& out, const MDIData& window, std::int16_t grid) {
  const FlexGrid& g = *window.edited_grid(grid);
  out.push_back(std::to_string(g.Rows()) + 'x' + std::to_string(g.Cols()));
  for (std::int32_t r = g.FixedRows(); r < g.Rows(); ++r)
    for (std::int32_t c = 0; c < g.Cols(); ++c) out.push_back(cell_or_open_editor(window, grid, r, c));
}

// The grid's working copies of its rows' pictures, which only the picture
// column's first name shows.
template <class PictureRows>
void add_row_pictures(TableContents& out, const FlexGrid& grid, const PictureRows& pictures, Index rows_held) {
  const Index last = std::min<Index>(grid.Rows() - 1, rows_held);
  for (Index r = 1; r <= last; ++r)
    for (Index i = 1; i <= capacity::pictures; ++i) out.push_back(pictures(r, i));
}

// The main-fan panel copy of every fan; the head-flow points of the fan
// shown are those of its grid, which the check takes into the copy.
void add_main_fans(TableContents& out, const MDIData& window, const Network& net) {
  out.push_back(std::to_string(net.NMain_Fan));
  const int shown = window.tabFan->currentIndex() + 1;
  for (std::int16_t f = 1; f <= net.NMain_Fan; ++f) {
    out.push_back(std::to_string(net.Edit_MFan_Suction(f)));
    out.push_back(std::to_string(net.Edit_MFan_Discharge(f)));
    out.push_back(std::to_string(net.Edit_MFan_Surface(f)));
    out.push_back(exact_text(net.Edit_MFan_Std_Rev(f)));
    out.push_back(exact_text(net.Edit_MFan_Drv_Rev(f)));
    out.push_back(exact_text(net.Edit_MFan_Limit_Flow(f)));
    out.push_back(net.Edit_MFan_Comm(f));
    for (std::int16_t i = 1; i <= capacity::fan_points; ++i) {
      if (f == shown) {
        out.push_back(cell_or_open_editor(window, 3, i, 1));
        out.push_back(cell_or_open_editor(window, 3, i, 2));
      } else {
        out.push_back(net.Edit_MFan_Q_Text(f, i));
        out.push_back(net.Edit_MFan_H_Text(f, i));
      }
    }
  }
}

TableContents table_contents(const MDIData& window, const Network& net) {
  TableContents out;
  add_grid(out, window, 0);
  add_row_pictures(out, *window.grdRoot, net.Airway_Row_Picture, capacity::airway_rows);
  add_grid(out, window, 1);
  add_row_pictures(out, *window.grdNode, net.Node_Row_Picture, capacity::nodes);
  add_grid(out, window, 2);
  add_row_pictures(out, *window.grdInlet, net.Intake_Row_Picture, capacity::intakes);
  add_grid(out, window, 4);
  add_row_pictures(out, *window.grdAFan, net.AFan_Row_Picture, capacity::assist_fans);
  add_grid(out, window, 5);
  add_main_fans(out, window, net);
  return out;
}

}  // namespace

void remember_stored_tables() {
  MDIData* window = MDIData::instance();
  if (window == nullptr) return;
  const Network& net = the_network();
  TableContents contents = table_contents(*window, net);
  // The main-fan panel keeps its copies through a refill of the window: while
  // the fan data are marked edited, what it holds may not be in the network
  // yet, so it counts as edited until a check passes.
  if (net.Edit_Flag_MainFan == 1) contents.emplace_back("main-fan panel not checked");
  remembered() = {window, std::move(contents)};
}

bool tables_edited_since_check() {
  MDIData* window = MDIData::instance();
  const Remembered& last = remembered();
  if (window == nullptr || last.window != window) return false;
  return table_contents(*window, the_network()) != last.contents;
}

}  // namespace zorvak
