// Fields of sections 8-20 of the version 6 file: how a value is written and
// what it reads back as, and the values that fail a read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/init_data.h"
#include "model/network/lookup_tables.h"
#include "model/ver6/ver6_file.h"
#include "tests/model/ver6/ver6_test_support.h"

namespace zorvak {
namespace {

using testing::section_data_lines;

// Checks single values of the later sections from both sides, the text a save writes and the value
// a read gives back. One test edits a fresh sample network, saves it, compares a single raw data
// line and then reads the file again. Another saves the sample as it is and looks at which
// sections stay nearly empty. The last goes the other way: it replaces one block of a good fixture
// and expects the read to fail with a text naming section and cause. Folder, message boxes and the
// save and read helpers come from the shared fixture class.
class Ver6Fields : public testing::Ver6Test {};

// The sample network with one value changed, saved: the data line that holds
// the value, and the value read back.
TEST_F(Ver6Fields, ValueIsWrittenByItsPatternAndReadsBackAsWritten) {
  // A row drives the whole round trip: edit changes the network before the save, written is the
  // full data line including its blanks, and check sees the network read back. So check states
  // what is left after rounding, which can differ from what edit put in.
  struct Case {
    const char* what;
    std::function<void(Network&)> edit;
    int section;
    std::size_t line;  // index among the section's data lines
    const char* written;
    std::function<void(const Network&)> check;
  };
  const Case cases[] = {
      {"curve coefficients 123.456 and -0.5, highest power first",
       [](Network& n) {
         // Index 0 is the last column and index 3 the first, so these two values fill the right
         // half of the line. Five significant digits are written, which turns 123.456 into
         // 1.2346E+02 and gives 123.46 on reading.
         n.MFan_Coef(1, 0) = 123.456f;
         n.MFan_Coef(1, 1) = -0.5f;
       },
       10, 0, "    1  0.0000E+00  0.0000E+00 -5.0000E-01  1.2346E+02",
       [](const Network& n) {
         EXPECT_FLOAT_EQ(n.MFan_Coef(1, 0), 123.46f);
         EXPECT_FLOAT_EQ(n.MFan_Coef(1, 1), -0.5f);
       }},
      {"specific heat 0.25 with one decimal",
       [](Network& n) {
         n.NThermal = 1;
         // 0.25 is exact in binary, so one decimal meets a true tie. The expected 0.3 fixes that
         // the tie goes up; rounding half to even would write 0.2.
         n.Thermal_Spec_Heat(1) = 0.25f;
       },
       14, 0, "    1   0    0     0.0       0.0       0.3       0.0 ",
       [](const Network& n) { EXPECT_FLOAT_EQ(n.Thermal_Spec_Heat(1), 0.3f); }},
      // With "##0.00" it was written 0.00 and read back as 0: a flow
      // calculation could never converge.
      {"flow tolerance 0.001", [](Network& n) { n.Flow_Tolerance = 0.001f; }, 15, 0, "     0.001",
       [](const Network& n) { EXPECT_EQ(n.Flow_Tolerance, 0.001f); }},
      {"flow tolerance 0.0001234", [](Network& n) { n.Flow_Tolerance = 0.0001234f; }, 15, 0, " 0.0001234",
       [](const Network& n) { EXPECT_EQ(n.Flow_Tolerance, 0.0001234f); }},
      {"flow tolerance 0.1 as before", [](Network& n) { n.Flow_Tolerance = 0.1f; }, 15, 0, "      0.10",
       [](const Network& n) { EXPECT_EQ(n.Flow_Tolerance, 0.1f); }},
      {"acceleration coefficient 1.4", [](Network& n) { n.Accel_Coeff = 1.4f; }, 15, 1, "      1.40",
       [](const Network& n) { EXPECT_FLOAT_EQ(n.Accel_Coeff, 1.4f); }},
      {"rock temperature gradient 0.0304", [](Network& n) { n.Rock_Temp_Grad = 0.0304f; }, 15, 6, "     0.030",
       [](const Network& n) { EXPECT_FLOAT_EQ(n.Rock_Temp_Grad, 0.03f); }},
      {"datum elevation -100", [](Network& n) { n.Datum_Elev = -100; }, 15, 12, "    -100.0",
       [](const Network& n) { EXPECT_EQ(n.Datum_Elev, -100); }},
      {"datum elevation 0", [](Network& n) { n.Datum_Elev = 0; }, 15, 12, "       0.0",
       [](const Network& n) { EXPECT_EQ(n.Datum_Elev, 0); }},
      {"wet-surface method never set, Wet_Model 2",
       [](Network& n) {
         // With the tag empty the writer still has to put a word on the line, and "area" is what
         // it must choose. The network read back therefore holds a tag the saved one did not have.
         n.Wet_Method_Tag.clear();
         n.Wet_Model = 2;
       },
       15, 13, "area",
       [](const Network& n) {
         EXPECT_EQ(n.Wet_Method_Tag, "area");
         EXPECT_EQ(n.Wet_Model, 2);
       }},
      {"far length 1500.4", [](Network& n) { n.Far_Length = 1500.4; }, 16, 4, "      1500",
       [](const Network& n) { EXPECT_EQ(n.Far_Length, 1500.0); }},
      // Once converted to a 16-bit integer: an overflow failed the read.
      {"far length 40000", [](Network& n) { n.Far_Length = 40000.0; }, 16, 4, "     40000",
       [](const Network& n) { EXPECT_EQ(n.Far_Length, 40000.0); }},
      // The writer asks the 3D view for its colours; the reader hands them back.
      {"3D colours of the view",
       [](Network& n) {
         // A colour is written as one decimal number with red in the lowest byte: 1 + 2*256 +
         // 3*65536 = 197121, and 4 + 5*256 + 6*65536 = 394500.
         n.GL_View.MaterialColor = rgb(1, 2, 3);
         n.GL_View.BackColor = rgb(4, 5, 6);
         // Set to a value that differs from the view's colour on purpose: if the writer took the
         // network's own field, the line would show 7 instead of 197121. After the read the field
         // holds the view's colour.
         n.GL_Material_Color = 7;
       },
       16, 10, "    197121    394500",
       [](const Network& n) {
         EXPECT_EQ(n.GL_Material_Color, rgb(1, 2, 3));
         EXPECT_EQ(n.GL_View.MaterialColor, rgb(1, 2, 3));
         EXPECT_EQ(n.GL_View.BackColor, rgb(4, 5, 6));
       }},
      {"seasonal results of month 10",
       [](Network& n) {
         n.Season_Mode = 1;
         n.Month_Index = 10;
         // A nonzero value goes in so that the 0 expected after the read means something; a flag
         // that started at 0 would pass whatever the reader did.
         n.Annual_Done = -1;
       },
       19, 0, "Season_Temp mid Autumn",
       [](const Network& n) {
         EXPECT_EQ(n.Season_Mode, 1);
         EXPECT_EQ(n.Annual_Mode, 0);
         EXPECT_EQ(n.Annual_Done, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from a new sample network, so an edit such as the cleared tag cannot reach
    // the rows after it. The file name is shared, and every save replaces the file of the row
    // before.
    auto net = Network::create();
    Init_Data(*net);
    c.edit(*net);
    save_ok(*net, dir.file("saved.azv"));
    const std::vector<std::string> lines = section_data_lines(dir.read("saved.azv"), c.section);
    // Guards the index below. A failed ASSERT leaves the whole test function, so the remaining
    // rows are not run either.
    ASSERT_GT(lines.size(), c.line);
    // The comparison is exact, leading and trailing blanks included, because the reader finds its
    // values by column: a shift of one blank would move every later field of the line.
    EXPECT_EQ(lines[c.line], c.written);
    c.check(*read_ok(dir.file("saved.azv")));
  }
}

TEST_F(Ver6Fields, WithoutResultsOrPositionsOnlyTheKeywordAndColourLinesAreWritten) {
  auto net = Network::create();
  Init_Data(*net);
  save_ok(*net, dir.file("saved.azv"));
  const std::string bytes = dir.read("saved.azv");
  // Section 18 has no data line at all without results, while section 19 keeps its keyword and
  // section 20 its colours. The read must find those two lines even in a network that has nothing
  // to report.
  EXPECT_EQ(section_data_lines(bytes, 18), std::vector<std::string>{});
  EXPECT_EQ(section_data_lines(bytes, 19), std::vector<std::string>{"Given_Temp"});
  EXPECT_EQ(section_data_lines(bytes, 20).size(), 1u);
  auto read = read_ok(dir.file("saved.azv"));
  // Neither the keyword line nor the colour line may count as data: both flags have to come back 0
  // although sections 19 and 20 are not empty.
  EXPECT_EQ(read->Result_Exist, 0);
  EXPECT_EQ(read->CAD_Exist, 0);
}

// The rich fixture with one block changed fails the read with the read
// message and names where.
TEST_F(Ver6Fields, ValueOutsideItsTableOrBlockFailsTheRead) {
  using Edit = std::function<void(std::vector<std::string>&)>;
  // Builds an edit that runs later, in the loop at the end of the test. The closure must copy its
  // captures, since the parameters of this call are gone by then.
  auto block = [](const char* comment, std::vector<std::string> data) -> Edit {
    return [=](std::vector<std::string>& lines) { testing::replace_block_data(lines, comment, data); };
  };
  std::vector<std::string> points_21;
  // All 21 lines belong to fan 1. The first 20 are accepted and the last is one too many, so the
  // failure comes from counting lines and not from a value out of range.
  for (int p = 1; p <= 21; ++p) points_21.push_back("    1    1000.0     100.0");
  // A valid main fan line that the rows below cut by column. fan + 5 drops the fan number in
  // columns 1-5, fan + 15 also drops the suction node in 6-15, and the first 55 characters end
  // just before the point count in 56-63. Changing the width of any field here means changing
  // those offsets too.
  const char* fan = "    1         6         6     600.0     580.0   12000.0       5 North shaft";

  struct Case {
    const char* what;
    Edit edit;
    const char* section;
    const char* reason;
  };
  // Columns in the reasons count from 1 and cover the whole field, while a quoted text comes
  // without its leading blanks: columns 42-53 are twelve wide, yet "1.2346E+0x" has ten
  // characters. Most numeric rows go one step past a limit, such as 16 for 0..15. The nodal result
  // is held to 0..8, narrower than the 0..550 of the other node fields.
  const Case cases[] = {
      {"main fan 16", block("* Main fans: two surface fans and one underground", {"   16" + std::string(fan + 5)}),
       "section 8 (main fans)", "columns 1-5: 16 is outside 0..15"},
      {"main fan suction node 551",
       block("* Main fans: two surface fans and one underground", {"    1       551" + std::string(fan + 15)}),
       "section 8 (main fans)", "columns 6-15: 551 is outside 0..550"},
      // Once taken as it stood: the points of the fan would run past their table.
      {"main fan with 21 points",
       block("* Main fans: two surface fans and one underground", {std::string(fan, 55) + "      21 North shaft"}),
       "section 8 (main fans)", "columns 56-63: 21 is outside 0..20"},
      {"fourth picture of a main fan", block("* Main fan pictures", {"     1 a", "     1 b", "     1 c", "     1 d"}),
       "section 9 (main fan pictures)", "a fourth picture of main fan 1"},
      {"coefficients of fan 16", block("* Fan curve coefficients, a3 first", {"   16  0.0000E+00"}),
       "section 10 (main fan curve coefficients)", "columns 1-5: 16 is outside 0..15"},
      {"letter in a coefficient",
       block("* Fan curve coefficients, a3 first", {"    1  0.0000E+00  0.0000E+00  0.0000E+00  1.2346E+0x"}),
       "section 10 (main fan curve coefficients)", "columns 42-53: \"1.2346E+0x\" is not a number"},
      {"21st point of a fan", block("* Head-flow points; fan 2 has none", points_21),
       "section 11 (main fan head-flow points)", "a 21st head-flow point of main fan 1"},
      {"assist fan 21", block("* Assist fans", {"   21         2         7      25.5     600.0 x"}),
       "section 12 (assist fans)", "columns 1-5: 21 is outside 0..20"},
      {"assist fan discharge node 551", block("* Assist fans", {"    1         2       551      25.5     600.0 x"}),
       "section 12 (assist fans)", "columns 16-25: 551 is outside 0..550"},
      {"fourth picture of an assist fan",
       block("* Assist fan pictures", {"     1 a", "     1 b", "     1 c", "     1 d"}),
       "section 13 (assist fan pictures)", "a fourth picture of assist fan 1"},
      {"thermal row 51",
       block("* Thermal rows 1, 2 and 5; 3 and 4 empty", {"   51   2    3     2.5    2650.0       0.3      28.5 x"}),
       "section 14 (thermal rows)", "columns 1-5: 51 is outside 0..50"},
      {"thermal node 551",
       block("* Thermal rows 1, 2 and 5; 3 and 4 empty", {"    1   2  551     2.5    2650.0       0.3      28.5 x"}),
       "section 14 (thermal rows)", "columns 10-14: 551 is outside 0..550"},
      // The month indexes the season names: once taken unchecked.
      {"month 13", block("* Calculation parameter 11", {"        13"}), "section 15 (calculation parameters)",
       "columns 1-10: 13 is outside 0..12"},
      {"month -1", block("* Calculation parameter 11", {"        -1"}), "section 15 (calculation parameters)",
       "columns 1-10: -1 is outside 0..12"},
      // Too many lines once ended the read with no message at all.
      {"15th line of the calculation parameters", block("* Calculation parameter 14", {"area", "area"}),
       "section 15 (calculation parameters)", "a data line beyond the 14 values of the section"},
      {"12th line of the graphic parameters", block("* Graphic parameter 11", {"   3302600   4194304", "1"}),
       "section 16 (graphic parameters)", "a data line beyond the 11 values of the section"},
      {"third line of the data options", block("* Enter move", {"         1", "         0"}),
       "section 17 (data options)", "a data line where the closing line of section 17 belongs"},
      {"result of node 9 of 8", block("* Nodal results", {"     9     0.0000000000  12.50000   0.70000       0.0"}),
       "section 18 (nodal results)", "columns 1-6: 9 is outside 0..8"},
      {"airway result of node 551", block("* Airway results", {"551    2    50.00000    13.20000     0.72000"}),
       "section 19 (airway results)", "columns 1-3: 551 is outside 0..550"},
      {"CAD position of node 551", block("* CAD positions", {"  551   0.10000   0.90000"}),
       "section 20 (CAD colours and positions)", "columns 1-5: 551 is outside 0..550"},
      {"file ending before the CAD colours",
       [](std::vector<std::string>& lines) {
         // Cuts the file just before that comment line, so the colour line and all after it are
         // gone. If the fixture had no such line, find would return the end, nothing would be cut,
         // and the read would succeed and fail the test.
         lines.resize(std::find(lines.begin(), lines.end(), "* CAD colours") - lines.begin());
       },
       "section 20 (CAD colours and positions)", "the file ends before the colour line of section 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = fixture_with("rich.azv", c.edit);
    // Has to come before the read, which shows the box while it runs; all_expected_shown
    // afterwards confirms that it appeared.
    services.boxes.expect_text_containing(testing::read_failure_text);
    auto net = cleared_network();
    std::string failure;
    EXPECT_FALSE(Read_Ver6_Data_File(*net, path, &failure));
    EXPECT_TRUE(services.boxes.all_expected_shown());
    // rfind with position 0 can match at the very start only, so this asks that the text begins
    // with the section. The reason below may stand anywhere after it.
    EXPECT_EQ(failure.rfind(c.section, 0), 0u) << failure;
    EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
  }
}

}  // namespace
}  // namespace zorvak
