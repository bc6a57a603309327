// A main fan's law as the tests work it out for themselves, to check the flow
// solver against: the fan's fitted curve at its revolution ratio N (N^2 times
// the standard curve read at Q / N, so that the points' flows count N times)
// between the flows of its first and last points; outside them the straight
// line from the curve's value at the end, along the curve's slope there when
// that slope falls, else along the secant of the curve between the two ends
// when that falls, else flat. No bound on the flow and no floor under the
// head.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/network/network.h"

namespace zorvak::testing {

class ReferenceFanLaw {
 public:
  ReferenceFanLaw() = default;
  // Main fan f of `net`, with its present coefficients MFan_Coef and its
  // points MFan_Q (the range 0 to the limit flow without two distinct ones).
  ReferenceFanLaw(const Network& net, std::int16_t f) : N_(net.MFan_Rev_Ratio(f)) {
    for (int j = 0; j < 4; ++j) a_[j] = net.MFan_Coef(f, j);
    double lowest = 1e300, highest = -1e300;
    for (std::int16_t p = 1; p <= net.MFan_NPoint(f); ++p) {
      lowest = std::min(lowest, static_cast<double>(net.MFan_Q(f, p)));
      highest = std::max(highest, static_cast<double>(net.MFan_Q(f, p)));
    }
    if (highest > lowest) {
      first_ = N_ * lowest / 60.0;
      last_ = N_ * highest / 60.0;
    } else {
      first_ = 0.0;
      last_ = net.MFan_Limit_Flow(f) / 60.0;
    }
    const double secant = (curve(last_) - curve(first_)) / (last_ - first_);
    auto falling = [&](double end) { return end < 0.0 ? end : std::min(secant, 0.0); };
    below_ = falling(curve_slope(first_));
    above_ = falling(curve_slope(last_));
  }

  // Head (mmAq) and its slope at flow Q (m3/s).
  double head(double Q) const {
    if (Q > last_) return curve(last_) + above_ * (Q - last_);
    if (Q < first_) return curve(first_) + below_ * (Q - first_);
    return curve(Q);
  }
  double slope(double Q) const {
    if (Q > last_) return above_;
    if (Q < first_) return below_;
    return curve_slope(Q);
  }
  double first_flow() const { return first_; }
  double last_flow() const { return last_; }

 private:
  double curve(double Q) const { return N_ * N_ * a_[0] + N_ * a_[1] * Q + a_[2] * Q * Q + a_[3] * Q * Q * Q / N_; }
  double curve_slope(double Q) const { return N_ * a_[1] + 2 * a_[2] * Q + 3 * a_[3] * Q * Q / N_; }

  double N_ = 1.0;
  double a_[4] = {0, 0, 0, 0};
  double first_ = 0.0, last_ = 0.0;  // m3/s
  double below_ = 0.0, above_ = 0.0;
};

}  // namespace zorvak::testing
