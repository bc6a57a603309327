// The network sheet and the main-fan sheets printed to a PDF and read back:
// their rows, the number patterns, the unit characters and the pages.
#include "printing/data_sheets.h"

#include <gtest/gtest.h>

#include "model/network/network.h"
#include "tests/printing/pdf_printer.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

using testing::WordBox;

// Both scale origins are set to zero before any sheet prints, so the tests can give expected
// positions as plain twips and convert them with x_points and y_points.
class DataSheets : public ::testing::Test {
 protected:
  DataSheets() {
    pdf.pages().Set_ScaleTop(0.0f);
    pdf.pages().Set_ScaleLeft(0.0f);
  }

  testing::TestServices services;
  testing::PdfPrinter pdf;
  std::unique_ptr<Network> net = Network::create();
};

// Checks the rows as data, without a printer. Indexes into rows count from 0, while the value
// table below and the failure messages count from 1.
TEST(NetworkSheetRows, NumberPatternsAndUnits) {
  std::unique_ptr<Network> net = Network::create();
  net->Flow_Tolerance = 0.5f;
  net->Accel_Coeff = 1.25f;
  net->Intake_Temp = 15.0f;
  net->Temp_Diff = 8.145f;
  net->Intake_Hum = 72.36f;
  net->Intake_WBT = 12.04f;
  net->Rock_Temp_Datum = 21.5f;
  net->Rock_Temp_Grad = 0.03f;
  net->Rock_Conduct = 2.0f;
  net->Rock_Diffus = 0.00385f;
  const MineSheet mine{{"Kestrel", "2026/12/01"}, {"a.bmp", "", "c.bmp"}, "Ver. 6"};
  const std::vector<SheetRow> rows = Network_Sheet_Rows(*net, mine);
  ASSERT_EQ(rows.size(), 23u);
  const std::string stars(66, '*');
  for (std::size_t row : {0u, 5u, 9u, 21u}) EXPECT_EQ(rows[row], (SheetRow{stars, "", ""})) << "row " << row + 1;
  // The empty second name still keeps its place between the separators, which leaves four spaces
  // between the other two names.
  EXPECT_EQ(rows[3], (SheetRow{"Pict. Files", ":", "a.bmp    c.bmp"}));
  EXPECT_EQ(rows[4], (SheetRow{"Data Ver.", ":", "Ver. 6"}));
  // The degree byte is built apart from the C because a hex escape takes every hex digit that
  // follows: "\xB0C" would be read as one escape too large for a char.
  const std::string degrees = std::string(1, '\xB0') + "C";
  // The inputs are chosen to show the rounding and the kept zeros: 8.145 gives 8.15, 72.36 gives
  // 72.4, 12.04 gives 12.0 and 0.00385 gives 0.0039, while 15 keeps its decimal as 15.0.
  const std::pair<std::size_t, std::string> values[] = {
      {11, "0.5 (m\xB3/min)"},
      {12, "1.25"},
      {13, "15.0 (" + degrees + ")"},
      {14, "8.15 (" + degrees + ")"},
      {15, "72.4 (%)"},
      {16, "12.0 (" + degrees + ")"},
      {17, "21.5 (" + degrees + ")"},
      {18, "0.03 (" + degrees + "/m)"},
      {19, "2.0 (kcal/mh" + degrees + ")"},
      {20, "0.0039 (m\xB2/h)"},
  };
  for (const auto& [row, value] : values) EXPECT_EQ(rows[row - 1][2], value) << "row " << row;
  EXPECT_EQ(rows[22][0], "for Analysis with Zorvak(Analysis Window-Calculation Parameters) ");
}

TEST_F(DataSheets, TheNetworkSheetIsOnePageOfRowsEvery300Twips) {
  net->Flow_Tolerance = 0.5f;
  Print_Network(pdf.pages(), *net, {{"Kestrel", "2026/12/01"}, {"a.bmp", "b.bmp", "c.bmp"}, "Ver.6"});
  ASSERT_EQ(pdf.page_count(), 1);
  struct Row {
    const char* word;
    int row;
    double x;
  };
  for (const Row& r : {Row{"Mine", 2, 1500}, Row{"Kestrel", 2, 5000}, Row{"Modified", 3, 1500}, Row{"Allow", 11, 1500},
                       Row{"0.5", 11, 5000}, Row{"Rock", 17, 1500}, Row{"for", 23, 1500}}) {
    const WordBox box = pdf.word(r.word);
    // Row 1 stands at 2000 twips, so row 11 is expected at 2000 + 300 * 10 = 5000 and row 23 at
    // 8600.
    EXPECT_NEAR(box.y_min, pdf.y_points(2000 + 300 * (r.row - 1)), 2.0) << r.word;
    EXPECT_NEAR(box.x_min, pdf.x_points(r.x), 1.0) << r.word;
  }
  // The row holds the cube as the single byte B3; the text read back from the PDF is UTF-8, where
  // the same character is C2 B3.
  EXPECT_TRUE(pdf.has_word("(m\xC2\xB3/min)")) << "the Windows-1252 cube on paper";
  EXPECT_NEAR(pdf.word("for").y_min, pdf.y_points(8600), 2.0) << "the last row";
  pdf.save_shot("dataprint-network-sheet");
}

class MainFanSheets : public DataSheets {
 protected:
  // Three fans that differ in what their pages must show: fan 1 joins nodes 10 and 11, fan 2 has
  // the same node on both sides, and fan 3 alone gets a 20-point curve. At point 20 that curve has
  // flow 1000 + 200 + 0.5 = 1200.5 and head 300 - 100 = 200, the values looked for on page 3.
  MainFanSheets() {
    net->NMain_Fan = 3;
    for (std::int16_t f = 1; f <= 3; ++f) {
      net->MFan_Suction(f) = static_cast<std::int16_t>(10 * f);
      net->MFan_Discharge(f) = static_cast<std::int16_t>(10 * f + 1);
      net->MFan_Std_Rev(f) = 600.0f;
      net->MFan_Drv_Rev(f) = 580.25f;
      net->MFan_Limit_Flow(f) = 12000.4f;
      net->MFan_Comm(f) = "Fan" + std::to_string(f);
    }
    net->MFan_Discharge(2) = net->MFan_Suction(2);  // a surface fan
    net->MFan_NPoint(3) = 20;
    for (std::int16_t k = 1; k <= 20; ++k) {
      net->MFan_Q(3, k) = 1000.0f + 10.0f * k + 0.5f;
      net->MFan_H(3, k) = 300.0f - 5.0f * k;
    }
  }
};

TEST_F(MainFanSheets, ThreeFansOnThreeNumberedPages) {
  Print_Main_Fan(pdf.pages(), *net, {"Kestrel", "2026/12/01"});
  ASSERT_EQ(pdf.page_count(), 3);
  const double width = pdf.pages().ScaleWidth();
  for (int page = 1; page <= 3; ++page) {
    const WordBox number = pdf.word("No." + std::to_string(page) + "/3", page);
    EXPECT_NEAR(number.x_min, pdf.x_points(width - 700), 1.0);
    EXPECT_NEAR(number.y_min, pdf.y_points(500), 2.0);
    EXPECT_TRUE(pdf.has_word("Fan" + std::to_string(page), page)) << "its comment";
    // Compared with page == 2 so that the words must be present for the surface fan and absent for
    // the other two.
    EXPECT_EQ(pdf.has_word("(Surface", page), page == 2);
    EXPECT_EQ(pdf.has_word("(Atmosphere)", page), page == 2);
  }
  EXPECT_NEAR(pdf.word("Suction", 1).y_min, pdf.y_points(1400), 2.0);
  // Fan 1's suction node, then its drive speed 580.25 rounded to one decimal and its limit flow
  // 12000.4 rounded to a whole number.
  EXPECT_TRUE(pdf.has_word("#10", 1));
  EXPECT_TRUE(pdf.has_word("580.3", 1));
  EXPECT_TRUE(pdf.has_word("12000", 1));
  EXPECT_NEAR(pdf.word("Characteristics", 3).y_min, pdf.y_points(4200), 2.0);
  // The twentieth point ends the table at 10800.
  const WordBox last = pdf.word("1200.5", 3);
  EXPECT_NEAR(last.y_min, pdf.y_points(10800), 2.0);
  EXPECT_NEAR(last.x_min, pdf.x_points(1500), 1.0);
  // The pattern keeps its decimal point even when no digit follows it, so the word on paper is
  // "200." and a search for "200" would be a different word.
  EXPECT_NEAR(pdf.word("200.", 3).x_min, pdf.x_points(3000), 1.0) << "head 200 through ###0.#";
  pdf.save_shot("dataprint-main-fan-2", 2);
  pdf.save_shot("dataprint-main-fan-3", 3);
}

// With no fan there is no page to number, and the printer must not even be left with a started
// document.
TEST_F(DataSheets, NoMainFanPrintsNothing) {
  net->NMain_Fan = 0;
  Print_Main_Fan(pdf.pages(), *net, {"Kestrel", "2026/12/01"});
  EXPECT_FALSE(pdf.pages().printing());
}

}  // namespace
}  // namespace zorvak
