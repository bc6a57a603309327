// The display interface refuses controls the analysis window does not have,
// before any implementation sees them.
#include "engine/analysis_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/raised.h"
#include "tests/support/recording_display.h"

namespace zorvak {
namespace {

using testing::raised_error;
using testing::RecordingDisplay;

TEST(AnalysisDisplay, RecordsCaptionsRepaintsAndSwitchesInOrder) {
  RecordingDisplay display;
  // One call leaves two log entries, the caption and then its repaint, so the six calls below give
  // seven entries.
  display.show_caption(LabelArray::lblDisp, 16, "a\rb");
  display.set_label_visible(LabelArray::lblDisp, 15, false);
  display.set_percent(1, 100);
  display.set_enabled({"optWetR", 0}, true);
  display.set_visible({"fraBase", 1}, true);
  display.set_tag("Flow-Given");
  // Comparing whole vectors pins the order as well as the content; an extra or missing entry also
  // fails.
  EXPECT_EQ(display.log(),
            (std::vector<std::string>{"lblDisp(16) = a\rb", "repaint lblDisp(16)", "lblDisp(15) visible 0",
                                      "pgbPercent(1) = 100", "enable optWetR(0) 1", "visible fraBase(1) 1",
                                      "Tag = Flow-Given"}));
  EXPECT_EQ(display.caption(LabelArray::lblDisp, 16), "a\rb");
  EXPECT_EQ(display.enabled({"optWetR", 0}), true);
  // A name without an index is a different control from the same name with index 0, and one never
  // set reads as nullopt rather than false.
  EXPECT_EQ(display.enabled("optWetR"), std::nullopt);
}

TEST(AnalysisDisplay, RefusesWhatTheWindowDoesNotHave) {
  RecordingDisplay display;
  struct Case {
    LabelArray labels;
    int index;
  };
  // Index 17 is one past the 16 accepted above. The titles have gaps: 4 and 7 are refused although
  // 33 is accepted below.
  for (Case c : {Case{LabelArray::lblDisp, -1}, Case{LabelArray::lblDisp, 17}, Case{LabelArray::lblTitle, 4},
                 Case{LabelArray::lblTitle, 7}, Case{LabelArray::lblTitle, 34}}) {
    EXPECT_EQ(raised_error([&] { display.set_caption(c.labels, c.index, "x"); }), ErrorCode::SubscriptOutOfRange)
        << c.index;
    EXPECT_EQ(raised_error([&] { display.repaint(c.labels, c.index); }), ErrorCode::SubscriptOutOfRange);
  }
  // The bar index and the value fail differently: bar 2 with a valid 50 is a subscript error,
  // while 101 or -1 on bar 0 is an invalid call.
  EXPECT_EQ(raised_error([&] { display.set_percent(2, 50); }), ErrorCode::SubscriptOutOfRange);
  EXPECT_EQ(raised_error([&] { display.set_percent(0, 101); }), ErrorCode::InvalidCall);
  EXPECT_EQ(raised_error([&] { display.set_percent(0, -1); }), ErrorCode::InvalidCall);
  // Must come before the valid caption below, which would add an entry.
  EXPECT_TRUE(display.log().empty());
  display.set_caption(LabelArray::lblTitle, 33, "kg.Water / kg.dAir");
  EXPECT_EQ(display.caption(LabelArray::lblTitle, 33), "kg.Water / kg.dAir");
}

}  // namespace
}  // namespace zorvak
