// A fingerprint of everything a flow run leaves behind, for the tests that
// hold converged runs to their bits: the status, the iteration count, every
// node's pressures, every airway's flow and density, the fans' pressures,
// the convergence history, every call made to the analysis window's display
// and every box shown.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/network/network.h"
#include "tests/support/recording_display.h"

namespace zorvak::testing {

// FNV-1a over bytes.
class Fingerprint {
 public:
  template <typename T>
  void add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) mix(b);
  }
  void add(const std::string& text) {
    for (char c : text) mix(static_cast<unsigned char>(c));
    mix(0);
  }
  std::uint64_t value() const { return hash_; }

 private:
  void mix(unsigned char b) {
    hash_ ^= b;
    hash_ *= 1099511628211ull;
  }
  std::uint64_t hash_ = 14695981039346656037ull;
};

inline std::uint64_t run_fingerprint(const Network& w, const RecordingDisplay& display,
                                     const std::vector<std::string>& boxes, std::int16_t status) {
  Fingerprint f;
  f.add(status);
  f.add(w.Iter_No);
  for (std::int16_t n = 1; n <= w.NNode; ++n) {
    f.add(w.Node_Press(n));
    f.add(w.Node_Press_Old(n));
    for (std::int16_t k = 1; k <= w.Node_NJunc(n); ++k) {
      f.add(w.Airway_Flow(n, k));
      f.add(w.Airway_Density(n, k));
    }
  }
  for (std::int16_t i = 1; i <= w.NMain_Fan; ++i) f.add(w.MFan_Press(i));
  for (Index i = 0; i <= capacity::nodes; ++i) f.add(w.Conv_History(i));
  for (const std::string& line : display.log()) f.add(line);
  for (const std::string& text : boxes) f.add(text);
  return f.value();
}

}  // namespace zorvak::testing
