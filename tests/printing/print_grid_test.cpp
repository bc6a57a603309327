// Grids printed as ruled tables to a PDF and read back: the header line, the
// page numbers and page breaks, where each cell's text stands by its
// alignment, the font size's scale, and the failures.
#include "printing/print_grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/qt/flex_grid.h"
#include "tests/printing/pdf_printer.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

using testing::WordBox;

const MineHeader kHeader{"Kestrel", "2026/12/01"};

class GridPrint : public ::testing::Test {
 protected:
  GridPrint() {
    pdf.pages().Set_ScaleTop(0.0f);
    pdf.pages().Set_ScaleLeft(0.0f);
  }

  // A grid of `rows` rows (the heading row included) and `cols` columns of
  // 1500 twips, rows 300 twips high; cell (r, c) reads "r<r>c<c>", heading
  // cells "Head<c>".
  void shape(std::int32_t rows, std::int32_t cols) {
    grid.Set_Rows(rows);
    grid.Set_Cols(cols);
    for (std::int32_t c = 0; c < cols; ++c) {
      grid.Set_ColWidth(c, 1500);
      grid.Set_TextMatrix(0, c, "Head" + std::to_string(c));
      for (std::int32_t r = 1; r < rows; ++r)
        grid.Set_TextMatrix(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
    }
    for (std::int32_t r = 0; r < rows; ++r) grid.Set_RowHeight(r, 300);
  }

  testing::TestServices services;
  testing::PdfPrinter pdf;
  FlexGrid grid;
};

TEST_F(GridPrint, OnePageHasTheHeaderLineAndNoPageNumber) {
  shape(4, 3);
  Print_Grid(pdf.pages(), grid, "Node", kHeader);
  ASSERT_EQ(pdf.page_count(), 1);
  EXPECT_FALSE(pdf.words().find(">No.") != std::string::npos) << pdf.words();
  const WordBox mine = pdf.word("Mine");
  EXPECT_NEAR(mine.x_min, pdf.x_points(400), 1.0);
  EXPECT_NEAR(mine.y_min, pdf.y_points(500), 2.0);
  EXPECT_TRUE(pdf.has_word("Name:Kestrel"));
  EXPECT_TRUE(pdf.has_word("Date:2026/12/01"));
  EXPECT_TRUE(pdf.has_word("Node"));
  // The heading row from 800, the first data row below it.
  EXPECT_NEAR(pdf.word("Head0").y_min, pdf.y_points(800), 2.0);
  EXPECT_NEAR(pdf.word("r1c0").y_min, pdf.y_points(1100), 2.0);
  EXPECT_NEAR(pdf.word("r3c2").y_min, pdf.y_points(1700), 2.0);
  pdf.save_shot("dataprint-grid-one-page");
}

TEST_F(GridPrint, ALongGridNumbersBothPagesAndContinuesWithoutTheHeadingRow) {
  shape(71, 2);
  Print_Grid(pdf.pages(), grid, "Airway", kHeader);
  ASSERT_EQ(pdf.page_count(), 2);
  const double width = pdf.pages().ScaleWidth();
  for (int page : {1, 2}) {
    const WordBox number = pdf.word("No." + std::to_string(page), page);
    EXPECT_NEAR(number.x_min, pdf.x_points(width - 700), 1.0) << "page " << page;
    EXPECT_NEAR(number.y_min, pdf.y_points(500), 2.0) << "page " << page;
    EXPECT_TRUE(pdf.has_word("Name:Kestrel", page));
  }
  EXPECT_TRUE(pdf.has_word("Head1", 1));
  EXPECT_FALSE(pdf.has_word("Head1", 2));
  // The page breaks after the first row whose bottom comes within 700 twips
  // of the page's end; the next row starts at 800 on page 2.
  const double height = pdf.pages().ScaleHeight();
  const int last_on_page_1 = static_cast<int>(std::ceil((height - 700 - 1100) / 300));
  EXPECT_TRUE(pdf.has_word("r" + std::to_string(last_on_page_1) + "c0", 1));
  const WordBox first = pdf.word("r" + std::to_string(last_on_page_1 + 1) + "c0", 2);
  EXPECT_NEAR(first.y_min, pdf.y_points(800), 2.0);
  EXPECT_TRUE(pdf.has_word("r70c1", 2));
  pdf.save_shot("dataprint-grid-page-2", 2);
}

TEST_F(GridPrint, CellsStandByTheirAlignmentCodes) {
  shape(2, 5);
  const std::int16_t codes[] = {0, 1, 2, 3, 7};
  for (std::int32_t c = 0; c < 5; ++c) {
    grid.Set_ColAlignment(c, codes[c]);
    grid.Set_FixedAlignment(c, codes[c]);
  }
  Print_Grid(pdf.pages(), grid, "Codes", kHeader);
  for (int c = 0; c < 5; ++c) {
    const double left = 550 + 1500 * c, right = left + 1500;
    for (const std::string& text : {"Head" + std::to_string(c), "r1c" + std::to_string(c)}) {
      const WordBox box = pdf.word(text);
      switch (codes[c]) {
        case 0:
          EXPECT_NEAR(box.x_min, pdf.x_points(left + 30), 0.5) << text << " left";
          break;
        case 2:
          EXPECT_NEAR((box.x_min + box.x_max) / 2, pdf.x_points((left + right) / 2), 0.5) << text << " centred";
          break;
        default:
          EXPECT_NEAR(box.x_max, pdf.x_points(right - 30), 0.5) << text << " right";
      }
    }
  }
  pdf.save_shot("dataprint-grid-alignment");
}

TEST_F(GridPrint, FontSizeTwentyDoublesTheColumnsAndRows) {
  shape(2, 3);
  grid.Set_ColAlignment(1, 0);
  pdf.pages().Set_FontSize(20.0f);
  Print_Grid(pdf.pages(), grid, "Big", kHeader);
  EXPECT_NEAR(pdf.word("r1c1").x_min, pdf.x_points(550 + 2 * 1500 + 30), 0.5);
  EXPECT_NEAR(pdf.word("r1c1").y_min, pdf.y_points(800 + 2 * 300), 3.0);
}

// A heading of two lines: both start at the x of the whole heading, which a
// right-aligned heading takes from its widest line.
TEST_F(GridPrint, AHeadingOfTwoLinesStartsBothAtTheSameX) {
  shape(2, 3);
  grid.Set_FixedAlignment(1, 0);
  grid.Set_TextMatrix(0, 1, "Upper\rLower");
  grid.Set_FixedAlignment(2, 1);
  grid.Set_TextMatrix(0, 2, "Resistance\r(murgue)");
  Print_Grid(pdf.pages(), grid, "Lines", kHeader);
  const WordBox upper = pdf.word("Upper"), lower = pdf.word("Lower");
  EXPECT_NEAR(upper.x_min, pdf.x_points(550 + 1500 + 30), 0.5);
  EXPECT_NEAR(lower.x_min, upper.x_min, 0.5);
  EXPECT_GT(lower.y_min, upper.y_max - 1.0);
  const WordBox wide = pdf.word("Resistance"), narrow = pdf.word("(murgue)");
  EXPECT_NEAR(wide.x_max, pdf.x_points(550 + 3 * 1500 - 30), 0.5);
  EXPECT_NEAR(narrow.x_min, wide.x_min, 0.5);
}

TEST_F(GridPrint, TwentyOneColumnsFailNamingTheTitle) {
  shape(2, 21);
  for (std::int32_t c = 0; c < 21; ++c) grid.Set_ColWidth(c, 400);
  services.boxes.expect_text_containing("Sorry, failed Print Grid data for Wide Table command.");
  Print_Grid(pdf.pages(), grid, "Wide Table", kHeader);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(services.pointer.get(), pointer::Default);
}

TEST_F(GridPrint, TwentyColumnsPrint) {
  shape(2, 20);
  for (std::int32_t c = 0; c < 20; ++c) grid.Set_ColWidth(c, 500);
  Print_Grid(pdf.pages(), grid, "Twenty", kHeader);
  EXPECT_TRUE(pdf.has_word("r1c19"));
}

TEST_F(GridPrint, ATableBeyondTheIntegerRangeFails) {
  shape(2, 2);
  grid.Set_ColWidth(1, 20000);
  pdf.pages().Set_FontSize(20.0f);
  services.boxes.expect_text_containing("Sorry, failed Print Grid data for Huge command.");
  Print_Grid(pdf.pages(), grid, "Huge", kHeader);
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

}  // namespace
}  // namespace zorvak
