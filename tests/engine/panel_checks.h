// Checks on what the engine wrote into the analysis window's panels.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/recording_display.h"

namespace zorvak::testing {

// Every caption in the log is followed at once by the repaint of its label
// (the calculations hold the thread, so nothing else would paint it).
inline ::testing::AssertionResult every_caption_repainted_at_once(const RecordingDisplay& display) {
  const auto& log = display.log();
  for (std::size_t i = 0; i < log.size(); ++i) {
    const std::size_t eq = log[i].find(" = ");
    if (eq == std::string::npos || log[i].rfind("lbl", 0) != 0) continue;
    const std::string repaint = "repaint " + log[i].substr(0, eq);
    if (i + 1 >= log.size() || log[i + 1] != repaint)
      return ::testing::AssertionFailure() << "\"" << log[i] << "\" is not followed by \"" << repaint << "\"";
  }
  return ::testing::AssertionSuccess();
}

// The numbers of a panel's fan lines ("# 1  -> -8.88" a line), by fan.
inline std::vector<double> panel_values(const std::string& lines) {
  std::vector<double> values;
  const std::regex line("#[ -][0-9]+  -> (-?[0-9]+\\.[0-9]+)\r");
  for (auto it = std::sregex_iterator(lines.begin(), lines.end(), line); it != std::sregex_iterator(); ++it)
    values.push_back(std::stod((*it)[1]));
  return values;
}

}  // namespace zorvak::testing
