/*
 * Draws a grid on the printer as a ruled table, row by row. GridPrinter first prints the header
 * line and the heading row, and from the heading it fixes the column edges that every later row
 * uses. Each data row draws its own left, right and bottom lines, then the space left on the page
 * decides whether next_page moves the table to a new one. Positions are 16-bit twips, and a value
 * that does not fit ends the print through the exception that Print_Grid reports.
 */
#include "printing/print_grid.h"

#include <array>
#include <exception>

#include "model/conversions/number_format.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/printer_object.h"
#include "printing/paint_yield.h"
#include "printing/print_failure.h"
#include "printing/printer_primitives.h"

namespace zorvak {

namespace {

constexpr std::int16_t kTableLeft = 550;
constexpr std::int16_t kTableTop = 800;
constexpr std::int16_t kHeaderX = 400;
constexpr std::int16_t kHeaderY = 500;
constexpr std::int16_t kPageNoFromRight = 700;
constexpr std::int16_t kBottomBand = 700;
constexpr std::size_t kMaxColumns = 20;

std::string page_no_text(std::int16_t page) { return "No." + format_number(page, "##"); }

// Both coordinates are set each time because Print_Text ends the line and so moves the current
// position.
void print_at(PrinterObject& printer, std::int16_t x, std::int16_t y, const std::string& text) {
  Printer_CurrentX(printer, x);
  Printer_CurrentY(printer, y);
  Print_Text(printer, text);
}

// The sum is made in 32 bits and then narrowed by to_int16, so a table that grows too long raises
// an error instead of wrapping to a negative position.
std::int16_t add(std::int16_t a, std::int32_t b) { return to_int16(std::int32_t{a} + b); }

class GridPrinter {
 public:
  GridPrinter(PrinterObject& printer, FlexGrid& grid, const std::string& title, const MineHeader& header)
      : p_(printer), grid_(grid), header_text_("Mine Name:" + header.mine + "   Date:" + header.date + "   " + title) {}

  void print() {
    const std::int32_t cols = grid_.Cols();
    const std::int32_t rows = grid_.Rows();
    // At 10 points the factor is 1; at 20 points it is 2, and a column 1200 twips wide prints 2400
    // wide.
    scale_ = p_.FontSize() / 10.0f;
    page_ = 1;
    print_at(p_, kHeaderX, kHeaderY, header_text_);
    const std::int16_t heading_height = scaled(grid_.RowHeight(0));
    page_width_ = round_to_int16(p_.ScaleWidth());
    edge_.at(0) = kTableLeft;
    std::int16_t top = kTableTop;
    std::int16_t bottom = add(top, heading_height);
    for (std::int32_t c = 0; c < cols; ++c) {
      const std::size_t i = static_cast<std::size_t>(c);
      const std::string text = grid_.TextMatrix(0, c);
      width_.at(i) = scaled(grid_.ColWidth(c));
      const std::int16_t t = Text_Width(p_, text);
      Printer_Line(p_, edge_.at(i), top, edge_.at(i), bottom);
      // Each column starts where the one before it ends: widths of 1000 and 1500 after the left
      // edge 550 give the edges 1550 and 3050. A 21st column fails here, as edge_ has 21 places
      // and at() throws for index 21.
      edge_.at(i + 1) = add(edge_.at(i), width_.at(i));
      const std::int16_t x = Align_Text_X(grid_.FixedAlignment(c), width_.at(i), t, edge_.at(i + 1));
      Printer_CurrentX(p_, x);
      Printer_CurrentY(p_, top);
      Print_Lines(p_, text, x);
    }
    right_ = edge_.at(static_cast<std::size_t>(cols));
    // The horizontal lines wait until all the columns are measured, since only then is the right
    // edge known.
    Printer_Line(p_, kTableLeft, top, right_, top);
    Printer_Line(p_, right_, top, right_, bottom);
    Printer_Line(p_, kTableLeft, bottom, right_, bottom);
    top = bottom;

    for (std::int32_t r = 1; r < rows; ++r) {
      bottom = add(top, scaled(grid_.RowHeight(r)));
      for (std::int32_t c = 0; c < cols; ++c) {
        const std::size_t i = static_cast<std::size_t>(c);
        const std::string text = grid_.TextMatrix(r, c);
        const std::int16_t t = Text_Width(p_, text);
        Printer_Line(p_, edge_.at(i), top, edge_.at(i), bottom);
        const std::int16_t x = Align_Text_X(grid_.ColAlignment(c), width_.at(i), t, edge_.at(i + 1));
        Printer_CurrentX(p_, x);
        Printer_CurrentY(p_, top);
        Print_Text(p_, text);
      }
      Printer_Line(p_, right_, top, right_, bottom);
      top = bottom;
      Printer_Line(p_, kTableLeft, top, right_, top);
      // The test follows the row just drawn: on a page 15000 high, a row ending at 14300 or lower
      // starts a new page. The sum is made in 32 bits because bottom can be close to the 16-bit
      // limit.
      if (p_.ScaleHeight() <= std::int32_t{bottom} + kBottomBand) {
        top = next_page();
      }
      // Yielding once a row, between finished rows, lets the windows repaint during a long table.
      yield_to_paint_events();
    }
    Printer_EndDoc(p_);
  }

 private:
  std::int16_t scaled(std::int32_t twips) const { return round_to_int16(static_cast<double>(scale_) * twips); }

  // Starts the next page (numbering the first page at the first break) and
  // gives the top of its first row.
  std::int16_t next_page() {
    const std::int16_t page_no_x = add(page_width_, -kPageNoFromRight);
    // This must come before Printer_NewPage, after which drawing goes to the new page. Later pages
    // get their number as soon as they start.
    if (page_ == 1) print_at(p_, page_no_x, kHeaderY, page_no_text(page_));
    Printer_NewPage(p_);
    page_ = add(page_, 1);
    print_at(p_, kHeaderX, kHeaderY, header_text_);
    print_at(p_, page_no_x, kHeaderY, page_no_text(page_));
    // A row draws no line above itself, so the new page needs this one; right_ must already be set
    // by the heading row.
    Printer_Line(p_, kTableLeft, kTableTop, right_, kTableTop);
    return kTableTop;
  }

  PrinterObject& p_;
  FlexGrid& grid_;
  const std::string header_text_;
  float scale_ = 1.0f;
  std::int16_t page_ = 1;
  std::int16_t page_width_ = 0;
  std::int16_t right_ = 0;
  // One more place than there are columns: edge_[i] is the left edge of column i and edge_[i + 1]
  // its right edge.
  std::array<std::int16_t, kMaxColumns + 1> edge_{};
  std::array<std::int16_t, kMaxColumns + 1> width_{};
};

}  // namespace

void Print_Grid(PrinterObject& printer, FlexGrid& grid, const std::string& title, const MineHeader& header) {
  // The grid's window stays open until the last row is printed.
  const EventLoopWork work;
  try {
    // A failure before Printer_EndDoc leaves the document open, to be ended by the PrintGuard that
    // the print holds.
    GridPrinter(printer, grid, title, header).print();
  } catch (const std::exception& e) {
    mouse_pointer().set(pointer::Default);
    Msg_Print_Failed("Print Grid data for " + title, e);
  }
}

}  // namespace zorvak
