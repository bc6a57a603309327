// The printer primitives on a recording printer: where a cell's text
// starts, the lines of a heading, the ruling pen.
#include "printing/printer_primitives.h"

#include <gtest/gtest.h>

#include "tests/support/recording_printer.h"

namespace zorvak {
namespace {

TEST(AlignTextX, LeftCentredOrRightInTheCell) {
  struct Case {
    std::int16_t code, width, text_width, right, x;
  };
  // The cell's left edge is right - width, here 1000: code 0 starts at 1000 + 30, and codes 1, 3
  // and 9 all end 30 short of the right edge, 2000 - 300 - 30 = 1670. Centred at width 1001, the
  // exact start is 999 + 350.5 = 1349.5, expected as 1350.
  for (const Case& c :
       {Case{0, 1000, 300, 2000, 1030}, Case{2, 1000, 300, 2000, 1350}, Case{2, 1001, 300, 2000, 1350},
        Case{1, 1000, 300, 2000, 1670}, Case{3, 1000, 300, 2000, 1670}, Case{9, 1000, 300, 2000, 1670}}) {
    EXPECT_EQ(Align_Text_X(c.code, c.width, c.text_width, c.right), c.x) << "code " << c.code << " width " << c.width;
  }
}

TEST(PrintLines, EachCarriageReturnStartsALineAtX) {
  testing::RecordingPrinter printer;
  printer.Set_CurrentX(700.0f);
  // Without this the log would open with the Set_CurrentX above; the first line prints at the x
  // already set.
  printer.clear_log();
  // The line feed after the second return must not reach the text of "rate", and no empty Print
  // follows the last line.
  Print_Lines(printer, "Flow\r(m3/s)\r\nrate", 700);
  EXPECT_EQ(printer.log(), (std::vector<std::string>{"Print 'Flow';", "Print ''", "Set_CurrentX 700", "Print '(m3/s)';",
                                                     "Print ''", "Set_CurrentX 700", "Print 'rate';"}));
}

TEST(PrinterLine, DrawsTwoPixelsWideInBlackAndLeavesAPenOfOne) {
  testing::RecordingPrinter printer;
  Printer_Line(printer, 550, 800, 2050, 800);
  // The final 0 of Line is black; width 2 must not carry over to later drawing.
  EXPECT_EQ(printer.log(), (std::vector<std::string>{"Set_DrawWidth 2", "Line 550 800 2050 800 0", "Set_DrawWidth 1"}));
}

}  // namespace
}  // namespace zorvak
