#include "engine/fan_curve.h"

#include <cmath>
#include <cstddef>
#include <set>
#include <utility>

#include "messages/calc_file_messages.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"

namespace zorvak {

namespace {

constexpr std::int16_t fan_degree = 3;
constexpr char superscript_two = '\xB2';
constexpr char superscript_three = '\xB3';

// A double that must be finite: an infinity or NaN is an overflow, raised
// here instead of travelling on into the coefficients.
double finite_or_overflow(double value) {
  if (!std::isfinite(value)) raise(ErrorCode::Overflow);
  return value;
}

// The fit's points of fan `fan`: x(i) its flows in m3/s, y(i) its heads.
// Returns the largest flow in m3/min, 0 when none is above 0.
float fit_points(const Network& net, std::int16_t fan, FitPoints& x, FitPoints& y) {
  float largest = 0.0f;
  for (std::int16_t i = 1; i <= net.MFan_NPoint(fan); ++i) {
    float q = net.MFan_Q(fan, i);
    if (q > largest) largest = q;
    x(i) = static_cast<float>(q / 60.0);
    y(i) = net.MFan_H(fan, i);
  }
  return largest;
}

// The normal equations of the least-squares polynomial with m unknowns
// through points 1..points: the powers of every point, then the sums, in
// point order. Raises on an overflow.
void normal_equations(Index m, Index points, const FitPoints& x, const FitPoints& y, GaussMatrix& A, GaussVector& b) {
  Table2<double, 0, least_square::max_points, 0, least_square::max_unknowns> V;
  for (Index i = 1; i <= points; ++i) {
    V(i, 1) = 1.0;
    for (Index k = 2; k <= m; ++k) V(i, k) = finite_or_overflow(V(i, k - 1) * x(i));
  }
  for (Index r = 1; r <= m; ++r) {
    for (Index s = 1; s <= m; ++s) {
      double sum = 0.0;
      for (Index i = 1; i <= points; ++i) sum += V(i, s) * V(i, r);
      A(r, s) = finite_or_overflow(sum);
    }
    double sum = 0.0;
    for (Index i = 1; i <= points; ++i) sum += static_cast<double>(y(i)) * V(i, r);
    b(r) = finite_or_overflow(sum);
  }
}

// Gauss elimination with column interchanges; A and b are destroyed. Raises
// on a zero pivot or an overflow.
void eliminate(std::int16_t n, GaussMatrix& A, GaussVector& b, FitSolution& x) {
  Table1<std::int16_t, 0, least_square::max_unknowns> idx;
  for (std::int16_t i = 1; i <= n; ++i) idx(i) = i;

  for (Index k = 1; k <= n - 1; ++k) {
    // Pivot: the first column of k..n with the largest magnitude in row k.
    Index p = k;
    double largest = std::fabs(A(k, k));
    for (Index j = k + 1; j <= n; ++j) {
      if (std::fabs(A(k, j)) > largest) {
        largest = std::fabs(A(k, j));
        p = j;
      }
    }
    if (p != k) {
      for (Index i = 1; i <= n; ++i) std::swap(A(i, k), A(i, p));
      std::swap(idx(k), idx(p));
    }
    if (A(k, k) == 0.0) raise(ErrorCode::DivisionByZero);
    double r = finite_or_overflow(1.0 / A(k, k));
    for (Index j = k + 1; j <= n; ++j) A(k, j) = r * A(k, j);
    b(k) = r * b(k);
    for (Index i = k + 1; i <= n; ++i) {
      double f = A(i, k);
      for (Index j = k + 1; j <= n; ++j) A(i, j) = A(i, j) - f * A(k, j);
      b(i) = b(i) - f * b(k);
    }
  }

  // Back substitution; each value is stored as a float and used as stored.
  FitSolution solved;
  if (A(n, n) == 0.0) raise(ErrorCode::DivisionByZero);
  solved(n) = to_single(finite_or_overflow(b(n) / A(n, n)));
  for (Index i = n - 1; i >= 1; --i) {
    double s = b(i);
    for (Index j = i + 1; j <= n; ++j) s = s - solved(j) * A(i, j);
    solved(i) = to_single(finite_or_overflow(s));
  }
  // The value found for column c belongs to unknown idx(c).
  for (Index col = 1; col <= n; ++col) x(idx(col)) = solved(col);
}

// Ends a guarded solver step: default pointer, then the message naming it.
void report_fit_failure(const std::string& subject) {
  mouse_pointer().set(pointer::Default);
  Msg_Calc_Error(subject);
}

// A coefficient preceded by " + " unless its text already carries a minus: a
// tiny negative value that is shown as 0.0 still gets its separator.
std::string signed_term(float value, std::string_view pattern) {
  std::string text = format_number(value, pattern);
  return text.starts_with('-') ? text : " + " + text;
}

}  // namespace

void Fit_Fan_Curve(Network& net, std::int16_t fan, std::string& equation) {
  const std::int16_t n = net.MFan_NPoint(fan);
  FitPoints x;
  FitPoints y;
  net.MFan_Limit_Flow(fan) = fit_points(net, fan, x, y);

  FitSolution c;
  if (Least_Square(fan_degree, n, x, y, c)) {
    for (Index j = 1; j <= fan_degree + 1; ++j) net.MFan_Coef(fan, j - 1) = c(j);
  }
  equation =
      fan_equation_text(net.MFan_Coef(fan, 0), net.MFan_Coef(fan, 1), net.MFan_Coef(fan, 2), net.MFan_Coef(fan, 3));
}

bool fan_points_give_curve(const Network& net, std::int16_t fan) {
  const std::int16_t n = net.MFan_NPoint(fan);
  if (n < fan_degree + 1 || n > least_square::max_points) return false;
  FitPoints x;
  FitPoints y;
  fit_points(net, fan, x, y);
  std::set<float> flows;
  for (Index i = 1; i <= n; ++i) {
    if (!std::isfinite(x(i)) || !std::isfinite(y(i))) return false;
    flows.insert(x(i));
  }
  if (flows.size() < static_cast<std::size_t>(fan_degree + 1)) return false;
  try {
    GaussMatrix A;
    GaussVector b;
    FitSolution c;
    normal_equations(fan_degree + 1, n, x, y, A, b);
    eliminate(fan_degree + 1, A, b, c);
  } catch (const RuntimeError&) {
    return false;
  }
  return true;
}

std::string fan_equation_text(float a0, float a1, float a2, float a3) {
  std::string s3 = format_number(a3, "#0.0#####");
  std::string s2 = signed_term(a2, "###0.0####");
  std::string s1 = signed_term(a1, "###0.0###");
  std::string s0 = " + " + format_number(a0, "###0.0");
  if (a0 < 0.0f) {
    std::string negative = format_number(a0, "###0.0###");
    if (negative.starts_with('-')) s0 = negative;
  }
  return s3 + "xQ" + superscript_three + s2 + "xQ" + superscript_two + s1 + "xQ" + s0;
}

bool Least_Square(std::int16_t degree, std::int16_t points, const FitPoints& x, const FitPoints& y, FitSolution& c) {
  const Index m = degree + 1;
  GaussMatrix A;
  GaussVector b;
  try {
    normal_equations(m, points, x, y, A, b);
  } catch (const RuntimeError&) {
    report_fit_failure("Least Square");
    return false;
  }
  return Gauss_Reduction(static_cast<std::int16_t>(m), A, b, c);
}

bool Gauss_Reduction(std::int16_t n, GaussMatrix& A, GaussVector& b, FitSolution& x) {
  try {
    eliminate(n, A, b, x);
  } catch (const RuntimeError&) {
    report_fit_failure("Gauss Reduction");
    return false;
  }
  return true;
}

void Calc_Fan_Curve(const Network& net, std::int16_t fan, FanCurvePoints& Q, FanCurvePoints& H, FanCurveCounts& count) {
  float largest = 0.0f;
  for (std::int16_t i = 1; i <= net.MFan_NPoint(fan); ++i) {
    if (net.MFan_Q(fan, i) > largest) largest = net.MFan_Q(fan, i);
  }
  const float ratio = net.MFan_Rev_Ratio(fan);
  const float qmax = static_cast<float>(std::floor(static_cast<float>(largest * ratio) * 1.4 + 0.5) + 1.0);
  const double a0 = net.MFan_Coef(fan, 0);
  const double a1 = net.MFan_Coef(fan, 1);
  const double a2 = net.MFan_Coef(fan, 2);
  const double a3 = net.MFan_Coef(fan, 3);

  for (Index k = 1; k <= 5; ++k) {
    count(k) = 99;
    const float r = static_cast<float>(ratio + (k - 3) * 0.1);
    if (r <= 0.0f) continue;
    Index last = 0;
    for (Index j = 1; j <= 100; ++j) {
      const float q = static_cast<float>(static_cast<double>(qmax) * j / 3600.0);  // m3/s
      Q(k, j) = static_cast<float>(60.0 * q);
      const double xq = static_cast<float>(static_cast<double>(q) / r);
      const double rr = static_cast<double>(r) * r;
      H(k, j) = static_cast<float>((a3 * xq * xq * xq + a2 * xq * xq + a1 * xq + a0) * rr);
      if (H(k, j) < 0.0f) {
        H(k, j) = 0.0f;
        Q(k, j) = Q(k, last + 1);
      } else {
        last = j;
      }
    }
  }
}

void Calc_Rev_Ratio(Network& net, std::int16_t fan) {
  net.MFan_Std_Rev(fan) = net.Edit_MFan_Std_Rev(fan);
  net.MFan_Drv_Rev(fan) = net.Edit_MFan_Drv_Rev(fan);
  net.MFan_Limit_Flow(fan) = net.Edit_MFan_Limit_Flow(fan);
  net.MFan_Rev_Ratio(fan) =
      net.MFan_Std_Rev(fan) == 0.0f
          ? 1.0f
          : static_cast<float>(static_cast<double>(net.MFan_Drv_Rev(fan)) / net.MFan_Std_Rev(fan));
  net.MFan_NPoint(fan) = net.Edit_MFan_NPoint(fan);
  for (std::int16_t j = 1; j <= net.Edit_MFan_NPoint(fan); ++j) {
    net.MFan_Q(fan, j) = parse_strict_float(net.Edit_MFan_Q_Text(fan, j));
    net.MFan_H(fan, j) = parse_strict_float(net.Edit_MFan_H_Text(fan, j));
  }
}

}  // namespace zorvak
