// The airway information labels: their texts, which end writes them, their
// angle and place.
#include "cad/airway_labels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/cad/ring_plan.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

TEST(CadLabelText, RoundsAtTheFirstDecimalHalfToEvenInThirtyTwoBits) {
  struct Case {
    std::int16_t kind;
    float value;
    const char* text;
  };
  const Case cases[] = {
      {1, 1.25f, "1.2"},       // a half goes to the even neighbour
      {1, 1.35f, "1.4"},       // the stored 1.35 lies just above the half
      {1, 3276.7f, "3276.7"},  // the largest a 16-bit step could hold
      {1, 3276.8f, "3276.8"},  // a regulator well inside "Regu.": no longer empty
      {1, 40000.0f, "40000"},  // the stopping threshold
      {1, 3e9f, ""},           // beyond 32 bits: no label
      {2, 0.5f, "30"},         // m3/s to m3/min
      {2, -0.5f, "30"},        // without its sign
      {3, -5.25f, "-5.2"},     // temperature
      {4, 0.0123f, "12.3"},    // friction factor x 1000
      {0, 1.0f, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CAD_Label_Text(c.kind, c.value), c.text) << c.kind << " " << c.value;
}

class AirwayLabels : public ::testing::Test {
 protected:
  AirwayLabels() {
    testing::set_up_ring_plan();
    the_network().CAD_Airway_Info = 1;
  }
  ~AirwayLabels() override { Empty_CAD_Lists(); }

  testing::TestServices services;
};

TEST_F(AirwayLabels, OneLabelPerAirwayFromTheEndTheAirLeaves) {
  Network& net = the_network();
  net.Airway_Resist(1, 1) = net.Airway_Resist(2, 2) = 12.0f;  // airway 1-2
  testing::set_ring_flows(0.5f);                              // 1 -> 2 -> 3 -> 4 -> 1
  Draw_CAD_Airway_Info();
  ASSERT_EQ(CAD_Lists.labels.UBound(), 4);
  // Airway 1->2 first, written from node 1, level: angle 0, a little right of
  // and above the middle.
  const DrawLabel& first = CAD_Lists.labels(1);
  EXPECT_EQ(first.Text, "12          ");
  EXPECT_EQ(first.Length, 2);
  EXPECT_FLOAT_EQ(first.Angle, 0.0f);
  EXPECT_NEAR(first.X, 0.5f + 0.2f * 0.025f, 1e-6);
  EXPECT_NEAR(first.Y, 0.3f - 1.15f * 0.025f, 1e-6);
  EXPECT_NEAR(first.CharWidth, 0.0125f, 1e-7);
  EXPECT_NEAR(first.CharHeight, 0.025f, 1e-7);
  // In node order: 1->2 level, 2->3 straight down, 3->4 level (read left to
  // right, never upside down), 4->1 straight up.
  const float half_pi = 3.1415927f / 2.0f;
  const float forward[] = {0.0f, -half_pi, 0.0f, half_pi};
  for (std::int16_t i = 1; i <= 4; ++i) EXPECT_NEAR(CAD_Lists.labels(i).Angle, forward[i - 1], 1e-6) << i;

  // The air turned round: every label comes from the other end, 1->4 first.
  testing::set_ring_flows(-0.5f);
  Draw_CAD_Airway_Info();
  ASSERT_EQ(CAD_Lists.labels.UBound(), 4);
  const float backward[] = {-half_pi, 0.0f, half_pi, 0.0f};
  for (std::int16_t i = 1; i <= 4; ++i) EXPECT_NEAR(CAD_Lists.labels(i).Angle, backward[i - 1], 1e-6) << i;
  EXPECT_EQ(CAD_Lists.labels(2).Text, "12          ");
}

TEST_F(AirwayLabels, WithoutResultsTheLowerOrLeftEndWrites) {
  Draw_CAD_Airway_Info();
  // Level airways from their left ends (1-2 from node 1, 3-4 from node 4),
  // vertical ones from their lower ends (2-3 from node 3, 4-1 from node 4):
  // in node order 1-2, 2-3, 4-1, 3-4.
  ASSERT_EQ(CAD_Lists.labels.UBound(), 4);
  const float middles_x[] = {0.5f, 0.9f, 0.1f, 0.5f};
  for (std::int16_t i = 1; i <= 4; ++i) {
    const DrawLabel& label = CAD_Lists.labels(i);
    const float offset = (0.9f * std::sin(label.Angle) - 0.2f) * 0.025f;
    EXPECT_NEAR(label.X + offset, middles_x[i - 1], 1e-5) << i;
  }
}

TEST_F(AirwayLabels, SlantedLabelsTurnInStepsOfAThirtySixthRadian) {
  Network& net = the_network();
  net.CAD_X(3) = 0.8f;
  net.CAD_Y(3) = 0.75f;  // airway 2-3 leans: Atn(4.5) = 1.3521
  testing::set_ring_flows(0.5f);
  Draw_CAD_Airway_Info();
  ASSERT_EQ(CAD_Lists.labels.UBound(), 4);
  for (std::int16_t i = 1; i <= 4; ++i) {
    const float steps = CAD_Lists.labels(i).Angle * 36.0f;
    if (std::fabs(CAD_Lists.labels(i).Angle) < 1.5f) {
      EXPECT_NEAR(steps, std::nearbyint(steps), 1e-4) << i;
    }
  }
  EXPECT_NEAR(CAD_Lists.labels(2).Angle, 49.0f / 36.0f, 1e-6);
}

TEST_F(AirwayLabels, DoorsStoppingsClosedAndShortAirwaysGetNone) {
  Network& net = the_network();
  for (std::int16_t n = 1; n <= 4; ++n) {
    net.Airway_Type(n, 1) = static_cast<std::int16_t>(n == 1 ? 1 : n == 2 ? 4 : n == 3 ? 5 : 6);
  }
  net.Airway_Type(2, 2) = 1;
  net.Airway_Type(3, 2) = 4;
  net.Airway_Type(4, 2) = 5;
  net.Airway_Type(1, 2) = 6;
  Draw_CAD_Airway_Info();
  EXPECT_EQ(CAD_Lists.labels.UBound(), 0);

  testing::set_up_ring_plan();
  the_network().CAD_Airway_Info = 1;
  CAD_Marks.size = 0.14f;  // 3s = 0.42: only the two 0.8 long airways remain
  Draw_CAD_Airway_Info();
  EXPECT_EQ(CAD_Lists.labels.UBound(), 2);
}

}  // namespace
}  // namespace zorvak
