// The ground of the engine's command, solver and panel tests: the scripted
// services, the recording analysis display, and the mouse pointer's changes
// since a mark.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/fake_services.h"
#include "tests/support/recording_display.h"

namespace zorvak::testing {

class EngineTest : public ::testing::Test {
 protected:
  // The caption of lblDisp(i).
  std::string disp(int i) const { return display.caption(LabelArray::lblDisp, i); }

  // Starts the display and the pointer history afresh, after a run the test
  // does not look at.
  void start_afresh() {
    display = RecordingDisplay();
    pointer_changes_ = services.pointer.history().size();
  }
  // The pointer shapes set since the last start_afresh().
  std::vector<std::int16_t> pointer_since() const {
    const auto& h = services.pointer.history();
    return {h.begin() + static_cast<std::ptrdiff_t>(pointer_changes_), h.end()};
  }

  TestServices services;
  RecordingDisplay display;

 private:
  std::size_t pointer_changes_ = 0;
};

}  // namespace zorvak::testing
