// What a field of the version 6 file keeps of a value: the tables of
// ver6_fields.h that the writers, the readers and the data checks share.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/init_data.h"
#include "model/ver6/ver6_fields.h"
#include "model/ver6/ver6_file.h"
#include "tests/model/ver6/ver6_test_support.h"

namespace zorvak {
namespace {

// Checks the rules for what a field can hold without going through a file: a value and a field
// format give the value as it would be read back, or nothing if it does not fit. Further tests ask
// the same formats for their limits and ask which texts fit on a line. The last test saves and
// reads a real network, so that the resistance rule and the file itself are shown to agree.
TEST(Ver6KeptValues, FieldGivesBackItsRoundingOrNothingWhenTheWriterRefusesTheValue) {
  struct Case {
    const char* what;
    FieldFormat field;
    float value;
    // Empty means the value is refused, which is not the same as being kept as 0: area 0.04 is
    // accepted and loses its value, resistance 1E8 is not accepted.
    std::optional<float> kept;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The limits follow from the width with the decimals counted in: 9999.9 fills 6 columns and
  // 10000.0 would need 7. A small resistance may use up to ten decimals, so 1.234567E-7 becomes
  // 0.0000001235, exactly 12 characters.
  const Case cases[] = {
      {"resistance 1.43", v6_airways::resist, 1.43f, 1.43f},
      {"resistance 0.0054 keeps its fourth decimal", v6_airways::resist, 0.0054f, 0.0054f},
      {"resistance 0.0004", v6_airways::resist, 0.0004f, 0.0004f},
      {"resistance 1E-7, the smallest the check takes", v6_airways::resist, 1e-7f, 1e-7f},
      {"resistance 1.234567E-7 to ten decimals", v6_airways::resist, 1.234567e-7f, 1.235e-7f},
      {"resistance 99999992, the largest in 12 columns", v6_airways::resist, 99999992.0f, 99999992.0f},
      {"resistance 1E8 is wider than 12 columns", v6_airways::resist, 1e8f, std::nullopt},
      {"area 0.04 is kept as 0", v6_airways::area, 0.04f, 0.0f},
      {"area 0.05 is kept as 0.1", v6_airways::area, 0.05f, 0.1f},
      {"perimeter 9999.9", v6_airways::peri, 9999.9f, 9999.9f},
      {"perimeter 10000 is wider than 6 columns", v6_airways::peri, 10000.0f, std::nullopt},
      {"heat 999999.9", v6_airways::heat, 999999.9f, 999999.9f},
      {"heat 1000000 is wider than 8 columns", v6_airways::heat, 1e6f, std::nullopt},
      {"friction factor 0.0054", v6_airways::fric, 0.0054f, 0.0054f},
      {"friction factor 4E-7 is kept as 0", v6_airways::fric, 4e-7f, 0.0f},
      {"negative zero is kept as 0", v6_airways::heat, -0.0f, 0.0f},
      {"rock temperature -20", v6_thermal::rock_value, -20.0f, -20.0f},
      {"specific heat 0.25 with one decimal", v6_thermal::rock_value, 0.25f, 0.3f},
      {"revolution 500.04", v6_fans::value, 500.04f, 500.0f},
      {"a value that is no finite number", v6_fans::value, inf, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<float> kept = kept_value(c.value, c.field);
    // Must stop the test on a mismatch, because the lines below dereference both optionals after
    // testing just one of them.
    ASSERT_EQ(kept.has_value(), c.kept.has_value()) << c.what;
    if (kept) {
      EXPECT_EQ(*kept, *c.kept) << c.what;
      // -0.0 compares equal to 0.0, so the check above cannot see a lost or kept sign; signbit
      // can.
      EXPECT_FALSE(std::signbit(*kept) && *kept == 0.0f) << c.what;
    }
  }
}

TEST(Ver6KeptValues, LargestAndSmallestValuesAFieldKeeps) {
  struct Case {
    const char* what;
    FieldFormat field;
    float largest;
    float smallest;
    int decimals;
  };
  // Between 2^26 and 2^27 neighbouring floats are 8 apart, so 99999992 is the last float below 1E8
  // and the largest with eight digits.
  const Case cases[] = {
      {"resistance", v6_airways::resist, 99999992.0f, 1e-10f, 10},
      {"perimeter", v6_airways::peri, 9999.9f, 0.1f, 1},
      {"heat", v6_airways::heat, 999999.9f, 0.1f, 1},
      {"wet area", v6_airways::wet, 999.9f, 0.1f, 1},
      {"friction factor", v6_airways::fric, 9999999.0f, 1e-6f, 6},
      {"airway height", v6_airways::height, 999999.9f, 0.1f, 1},
      {"thermal conductivity", v6_thermal::conduct, 999999.9f, 0.1f, 1},
      {"elevation", v6_nodes::elev, 99999992.0f, 1.0f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(largest_kept(c.field), c.largest) << c.what;
    EXPECT_TRUE(kept_value(largest_kept(c.field), c.field).has_value()) << c.what;
    // Every largest value here lies just below a power of ten, so one percent more adds a digit
    // and overflows the field: 9999.9 becomes about 10099.9.
    EXPECT_FALSE(kept_value(largest_kept(c.field) * 1.01f, c.field).has_value()) << c.what;
    // This is the smallest nonzero result, one unit of the last decimal, and not the smallest
    // input that survives: area 0.05 is already kept as 0.1.
    EXPECT_EQ(smallest_kept(c.field), c.smallest) << c.what;
    EXPECT_EQ(kept_decimals(c.field), c.decimals) << c.what;
  }
}

TEST(Ver6KeptValues, TextsAreKeptOnOneLineAndALineOfItsOwnNeverBeginsWithAStar) {
  struct Case {
    std::string text;
    bool on_line;
    bool as_line;
  };
  // The two answers differ for "*x" alone. A line starting with a star is a comment line in this
  // format, so such a text is fine behind other columns but not on a line of its own. A single
  // carriage return is enough to rule out both.
  const Case cases[] = {
      {"North shaft", true, true}, {"", true, true},       {"*x", true, false},   {"x*", true, true},
      {"a\r\nb", false, false},    {"a\nb", false, false}, {"a\r", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text_kept_on_line(c.text), c.on_line) << c.text;
    EXPECT_EQ(text_kept_as_line(c.text), c.as_line) << c.text;
  }
}

// A resistance three decimals keep is written as it always was; a smaller one
// with the decimals it needs, in the same 12 columns, and it reads back as
// itself.
class Ver6Resistance : public testing::Ver6Test {};

TEST_F(Ver6Resistance, KeepsThreeDecimalsAndTheFurtherOnesASmallResistanceNeeds) {
  struct Case {
    float resist;
    const char* columns_9_to_20;
  };
  // 99999992 is written with seven significant digits as 99999990.000 and still reads back as
  // itself, since the nearest floats are 99999984 and 99999992. 1.234567E-4 needs ten decimals and
  // fills all 12 columns.
  const Case cases[] = {
      {1.43f, "       1.430"},     {0.005f, "       0.005"},      {0.0054f, "      0.0054"},
      {0.0004f, "      0.0004"},   {1e-7f, "   0.0000001"},       {1.234567e-4f, "0.0001234567"},
      {12345.67f, "   12345.670"}, {99999992.0f, "99999990.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns_9_to_20);
    auto net = Network::create();
    Init_Data(*net);
    net->Airway_Resist(1, 1) = c.resist;  // the airway 1 - 2 under both of its nodes
    // Both ends need the same value: the reader rejects a file whose two lines for one airway
    // disagree on the resistance.
    net->Airway_Resist(2, 1) = c.resist;
    save_ok(*net, dir.file("saved.azv"));
    const std::vector<std::string> lines = testing::section_data_lines(dir.read("saved.azv"), 4);
    ASSERT_FALSE(lines.empty());
    // Offset 8 is column 9: the two node numbers take columns 1-8 and the resistance the next
    // twelve.
    EXPECT_EQ(lines[0].substr(8, 12), c.columns_9_to_20);
    EXPECT_EQ(read_ok(dir.file("saved.azv"))->Airway_Resist(1, 1), c.resist);
  }
}

}  // namespace
}  // namespace zorvak
