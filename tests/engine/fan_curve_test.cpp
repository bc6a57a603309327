// Fan-curve fitting, its equation text, the least-squares solution and its
// failures, the fan diagram's curves and the copy from the database panel.
#include "engine/fan_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

using testing::TestServices;

class FanCurve : public ::testing::Test {
 protected:
  // Main fan 1 with the given points (m3/min, mmH2O).
  void points(std::initializer_list<std::pair<float, float>> list) {
    net->NMain_Fan = 1;
    std::int16_t p = 0;
    for (auto [q, h] : list) {
      ++p;
      net->MFan_Q(1, p) = q;
      net->MFan_H(1, p) = h;
    }
    net->MFan_NPoint(1) = p;
    net->MFan_Rev_Ratio(1) = 1.0f;
  }

  TestServices services;
  std::unique_ptr<Network> net = Network::create();
};

TEST_F(FanCurve, AFlatCurveFitsItsShutOffHead) {
  points({{0, 100}, {2000, 100}, {4000, 100}, {6000, 100}, {8000, 100}});
  std::string equation;
  Fit_Fan_Curve(*net, 1, equation);
  EXPECT_EQ(net->MFan_Limit_Flow(1), 8000.0f);
  EXPECT_NEAR(net->MFan_Coef(1, 0), 100.0f, 1e-4);
  EXPECT_NEAR(net->MFan_Coef(1, 1), 0.0f, 1e-6);
  EXPECT_NEAR(net->MFan_Coef(1, 2), 0.0f, 1e-8);
  EXPECT_NEAR(net->MFan_Coef(1, 3), 0.0f, 1e-10);
  EXPECT_EQ(equation, "0.0xQ\xB3 + 0.0xQ\xB2 + 0.0xQ + 100.0");
}

TEST_F(FanCurve, PointsOnACubicGiveItsCoefficientsBack) {
  const double a[4] = {180.0, 0.4, -0.006, -1.5e-5};  // a0..a3, head against m3/s
  std::initializer_list<float> flows = {500, 1500, 3000, 4200, 6000, 7700, 9000};
  net->NMain_Fan = 1;
  std::int16_t p = 0;
  for (float q : flows) {
    // The coefficients are for m3/s and the points are in m3/min, hence the division by 60. At
    // 9000 m3/min x is 150 and the head is 180 + 60 - 135 - 50.625 = 54.375.
    double x = q / 60.0;
    ++p;
    net->MFan_Q(1, p) = q;
    net->MFan_H(1, p) = static_cast<float>(a[0] + a[1] * x + a[2] * x * x + a[3] * x * x * x);
  }
  net->MFan_NPoint(1) = p;
  std::string equation;
  Fit_Fan_Curve(*net, 1, equation);
  EXPECT_EQ(net->MFan_Limit_Flow(1), 9000.0f);
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(net->MFan_Coef(1, j), a[j], 1e-4 * std::fabs(a[j])) << "a" << j;
}

// With every flow at 0 the higher powers vanish from the equations, so the four coefficients
// cannot be told apart and the elimination fails. The limit flow is still set, to 0, while the
// equation text is made from the old coefficients.
TEST_F(FanCurve, FourPointsAtFlowZeroReportTheEliminationAndKeepTheOldCoefficients) {
  points({{0, 90}, {0, 95}, {0, 100}, {0, 105}});
  const float old[4] = {120.0f, 0.5f, -0.01f, 0.0f};
  for (int j = 0; j < 4; ++j) net->MFan_Coef(1, j) = old[j];
  services.pointer.set(pointer::Hourglass);
  services.boxes.expect_text_containing("Calculation Error about Gauss Reduction occurred");
  std::string equation;
  Fit_Fan_Curve(*net, 1, equation);
  EXPECT_EQ(services.pointer.get(), pointer::Default);
  EXPECT_EQ(net->MFan_Limit_Flow(1), 0.0f);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(net->MFan_Coef(1, j), old[j]);
  EXPECT_EQ(equation, "0.0xQ\xB3-0.01xQ\xB2 + 0.5xQ + 120.0");
}

TEST_F(FanCurve, APointCountBeyondTheTableReachesTheCaller) {
  points({{0, 100}});
  // One point is set; it is the count of 21 that leads the fit outside the point table. This ends
  // in an exception, while a failed elimination is told in a box and the fit returns.
  net->MFan_NPoint(1) = 21;
  std::string equation;
  EXPECT_THROW(Fit_Fan_Curve(*net, 1, equation), RuntimeError);
}

struct EquationCase {
  const char* name;
  float a0, a1, a2, a3;
  const char* text;
};

class EquationText : public ::testing::TestWithParam<EquationCase> {};

TEST_P(EquationText, JoinsTheCoefficientsWithTheirSigns) {
  const EquationCase& c = GetParam();
  EXPECT_EQ(fan_equation_text(c.a0, c.a1, c.a2, c.a3), c.text);
}

// The arguments run from a0 to a3, the text from a3 to a0. A minus sign takes the place of the " +
// " separator. In the third case 0.1234567 shows as 0.1235 and 99.96 as 100.0. A hex escape takes
// in every hex digit after it, so the character following one must not be a digit or a letter from
// a to f.
INSTANTIATE_TEST_SUITE_P(
    FanCurve, EquationText,
    ::testing::Values(EquationCase{"NegativeSquare", 100, 2, -0.5f, 0, "0.0xQ\xB3-0.5xQ\xB2 + 2.0xQ + 100.0"},
                      EquationCase{"NegativeConstant", -7.5f, -3, 0, 1.25f, "1.25xQ\xB3 + 0.0xQ\xB2-3.0xQ-7.5"},
                      // One decimal only for a constant term that is not negative.
                      EquationCase{"ConstantRounded", 99.96f, 0.1234567f, 0.00012345f, -1e-6f,
                                   "-0.000001xQ\xB3 + 0.00012xQ\xB2 + 0.1235xQ + 100.0"},
                      // A tiny negative coefficient shows as 0.0 and keeps its separator.
                      EquationCase{"TinyNegatives", -1e-12f, -1e-12f, -1e-12f, -1e-12f,
                                   "0.0xQ\xB3 + 0.0xQ\xB2 + 0.0xQ + 0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GaussReduction, AColumnExchangeStillGivesTheUnknownsInTheirOrder) {
  // Row 1's largest entry is in column 3, so columns 1 and 3 are exchanged.
  GaussMatrix A;
  GaussVector b;
  const double m[3][3] = {{1, 2, 8}, {4, 1, 1}, {2, 7, 3}};
  const double x[3] = {1.5, -2.0, 0.25};
  for (int r = 0; r < 3; ++r) {
    // The right-hand side is built from the solution chosen above, for row 1 as 1.5 - 4 + 2 =
    // -0.5. The three values differ, so a solution left in the exchanged order would not match.
    b(r + 1) = 0;
    for (int c = 0; c < 3; ++c) {
      A(r + 1, c + 1) = m[r][c];
      b(r + 1) += m[r][c] * x[c];
    }
  }
  FitSolution solution;
  ASSERT_TRUE(Gauss_Reduction(3, A, b, solution));
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(solution(i + 1), static_cast<float>(x[i]));
}

TEST(GaussReduction, ASolutionBeyondTheFloatRangeIsReported) {
  TestServices services;
  GaussMatrix A;
  GaussVector b;
  // The solution 1 / 1e-300 = 1e300 fits a double but not a float, whose largest value is about
  // 3.4e38, so the failure lies in the conversion and not in the elimination.
  A(1, 1) = 1e-300;
  b(1) = 1.0;
  FitSolution solution;
  services.boxes.expect_text_containing("Calculation Error about Gauss Reduction occurred");
  EXPECT_FALSE(Gauss_Reduction(1, A, b, solution));
}

TEST(LeastSquare, PowersBeyondTheDoubleRangeAreReported) {
  TestServices services;
  FitPoints x;
  FitPoints y;
  // 3e38 still fits a float, but its ninth power, about 2e346, is beyond the largest double of
  // about 1.8e308.
  x(1) = 3e38f;
  y(1) = 1.0f;
  FitSolution c;
  services.boxes.expect_text_containing("Calculation Error about Least Square occurred");
  EXPECT_FALSE(Least_Square(14, 1, x, y, c));
}

class FanDiagram : public FanCurve {
 protected:
  void diagram(float ratio) {
    net->MFan_Rev_Ratio(1) = ratio;
    for (Index k = 0; k <= 5; ++k)
      for (Index j = 0; j <= 100; ++j) Q(k, j) = H(k, j) = -1.0f;  // marks points left unwritten
    Calc_Fan_Curve(*net, 1, Q, H, count);
  }
  FanCurvePoints Q;
  FanCurvePoints H;
  FanCurveCounts count;
};

TEST_F(FanDiagram, FiveCurvesAroundTheFansOwnSpeed) {
  points({{0, 100}, {4000, 90}, {8000, 60}});
  net->MFan_Coef(1, 0) = 100;
  net->MFan_Coef(1, 2) = -0.002f;
  diagram(1.0f);
  const float qmax = std::floor(8000.0f * 1.4f + 0.5f) + 1.0f;  // 11201 m3/min
  for (Index k = 1; k <= 5; ++k) {
    SCOPED_TRACE("curve " + std::to_string(k));
    EXPECT_EQ(count(k), 99);
    // Curves 1 to 5 have the ratios 0.8, 0.9, 1.0, 1.1 and 1.2, so curve 3 is the fan's own speed.
    const double r = 1.0 + (k - 3) * 0.1;
    // Points are a sixtieth of qmax apart, in m3/min, so point 1 is at about 186.7 and point 50 at
    // about 9334 m3/min, or 155.6 m3/s. There the head is 100 - 48.4 = 51.6 at ratio 1 and 64 -
    // 48.4 = 15.6 at ratio 0.8.
    EXPECT_NEAR(Q(k, 1), qmax / 60.0, 1e-3);
    // Head at point 50: (a0 + a2 (q / r)^2) r^2 with q = 50 qmax / 3600.
    const double q = 50.0 * qmax / 3600.0;
    EXPECT_NEAR(H(k, 50), (100.0 - 0.002 * q * q / (r * r)) * r * r, 1e-3);
  }
}

TEST_F(FanDiagram, ANegativeHeadDropsToZeroAtTheFirstFlowWhereItTurnsNegative) {
  points({{0, 100}, {6000, 0}});
  net->MFan_Coef(1, 0) = 100;
  net->MFan_Coef(1, 2) = -0.01f;  // zero head at 100 m3/s x r
  diagram(1.0f);
  // Here qmax is 8401, so points are about 2.33 m3/s apart: point 42 at 98.0 m3/s still has a
  // head, and point 43 at 100.3 m3/s would have a negative one. From there on the points repeat
  // the flow of point 43 with a head of 0.
  Index last = 0;
  while (H(3, last + 1) > 0.0f) ++last;
  ASSERT_GT(last, 0);
  ASSERT_LT(last, 100);
  for (Index j = last + 1; j <= 100; ++j) {
    EXPECT_EQ(H(3, j), 0.0f) << j;
    EXPECT_EQ(Q(3, j), Q(3, last + 1)) << j;
  }
}

TEST_F(FanDiagram, ACurveNegativeFromItsFirstPointCollapsesToThatPoint) {
  points({{0, 10}, {6000, 5}});
  net->MFan_Coef(1, 0) = -1;
  diagram(1.0f);
  for (Index j = 1; j <= 100; ++j) {
    EXPECT_EQ(H(3, j), 0.0f);
    EXPECT_EQ(Q(3, j), Q(3, 1));
  }
}

struct SlowFanCase {
  const char* name;
  float ratio;
  int unwritten_curves;  // curves 1.. whose ratio is not above 0
};

class SlowFan : public FanDiagram, public ::testing::WithParamInterface<SlowFanCase> {};

TEST_P(SlowFan, CurvesWithoutASpeedKeepNoPointsButTheirCount) {
  points({{0, 100}, {6000, 80}});
  net->MFan_Coef(1, 0) = 100;
  diagram(GetParam().ratio);
  for (Index k = 1; k <= 5; ++k) {
    EXPECT_EQ(count(k), 99);
    bool unwritten = k <= GetParam().unwritten_curves;
    EXPECT_EQ(Q(k, 1) == -1.0f, unwritten) << "curve " << k;
  }
}

// Curve k runs at the fan's ratio + (k - 3) x 0.1. For 0.15, curve 1 gets -0.05 and curve 2 gets
// 0.05; for 0.05, the first two get -0.15 and -0.05.
INSTANTIATE_TEST_SUITE_P(FanCurve, SlowFan,
                         ::testing::Values(SlowFanCase{"Ratio1", 1.0f, 0}, SlowFanCase{"Ratio015", 0.15f, 1},
                                           SlowFanCase{"Ratio005", 0.05f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A largest flow of 0 makes qmax floor(0 + 0.5) + 1 = 1 m3/min, so the points still spread out,
// from 1 / 60 to 100 / 60.
TEST_F(FanDiagram, WithoutAPositiveFlowTheFlowsStartAtASixtiethOfOne) {
  points({{0, 90}, {0, 95}, {0, 100}, {0, 105}});
  net->MFan_Coef(1, 0) = 100;
  diagram(1.0f);
  EXPECT_FLOAT_EQ(Q(3, 1), 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(Q(3, 100), 100.0f / 60.0f);
}

TEST_F(FanCurve, TheRevolutionRatioAndPointsComeFromThePanel) {
  net->NMain_Fan = 1;
  net->Edit_MFan_Std_Rev(1) = 400.0f;
  net->Edit_MFan_Drv_Rev(1) = 500.0f;
  net->Edit_MFan_Limit_Flow(1) = 7000.0f;
  net->Edit_MFan_NPoint(1) = 2;
  net->Edit_MFan_Q_Text(1, 1) = "0";
  net->Edit_MFan_H_Text(1, 1) = "120.5";
  net->Edit_MFan_Q_Text(1, 2) = " 6000 ";
  net->Edit_MFan_H_Text(1, 2) = "40";
  net->MFan_Q(1, 3) = 9999.0f;  // beyond the count: kept
  // The ratio is Drv_Rev over Std_Rev, 500 / 400 = 1.25. The point texts become numbers up to the
  // count, and the spaces around 6000 do no harm.
  Calc_Rev_Ratio(*net, 1);
  EXPECT_FLOAT_EQ(net->MFan_Rev_Ratio(1), 1.25f);
  EXPECT_EQ(net->MFan_Std_Rev(1), 400.0f);
  EXPECT_EQ(net->MFan_Drv_Rev(1), 500.0f);
  EXPECT_EQ(net->MFan_Limit_Flow(1), 7000.0f);
  EXPECT_EQ(net->MFan_NPoint(1), 2);
  EXPECT_EQ(net->MFan_H(1, 1), 120.5f);
  EXPECT_EQ(net->MFan_Q(1, 2), 6000.0f);
  EXPECT_EQ(net->MFan_Q(1, 3), 9999.0f);

  net->Edit_MFan_Std_Rev(1) = 0.0f;
  Calc_Rev_Ratio(*net, 1);
  EXPECT_EQ(net->MFan_Rev_Ratio(1), 1.0f);

  // Std_Rev is still 0 from the step before, so this also shows that the points are read when the
  // ratio falls back to 1.
  net->Edit_MFan_H_Text(1, 2) = "forty";
  try {
    Calc_Rev_Ratio(*net, 1);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), ErrorCode::TypeMismatch);
  }
}

}  // namespace
}  // namespace zorvak
