// A recording fake of the analysis window's display interface.
//
// It keeps the state a user would see (every caption, visibility, progress
// value, enabled switch and the Tag) and, in order, one line for every call,
// so a test can check both the final panel and that each label was repainted
// right after its caption was set.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/analysis_display.h"

namespace zorvak::testing {

class RecordingDisplay : public AnalysisDisplay {
 public:
  // The caption last set, empty when none was.
  std::string caption(LabelArray labels, int index) const;
  std::optional<bool> label_visible(LabelArray labels, int index) const;
  int repaints(LabelArray labels, int index) const;
  std::optional<std::int16_t> percent(int bar) const;
  // Every value the log holds for pgbPercent(bar), in the order written.
  std::vector<int> percents_written(int bar) const;
  // The last switch of a control, nothing when it was never switched.
  std::optional<bool> enabled(const ControlName& control) const;
  std::optional<bool> visible(const ControlName& control) const;
  const std::optional<std::string>& tag() const { return tag_; }

  // Every call in order: "lblDisp(1) = 7", "repaint lblDisp(1)",
  // "lblDisp(15) visible 0", "pgbPercent(0) = 50", "enable mnuAnalysisComDiagram 0",
  // "visible fraBase(1) 1", "Tag = Flow-Given".
  const std::vector<std::string>& log() const { return log_; }
  void clear_log() { log_.clear(); }

 protected:
  void do_set_caption(LabelArray labels, int index, const std::string& text) override;
  void do_set_label_visible(LabelArray labels, int index, bool visible) override;
  void do_repaint(LabelArray labels, int index) override;
  void do_set_percent(int bar, std::int16_t percent) override;
  void do_set_enabled(const ControlName& control, bool enabled) override;
  void do_set_visible(const ControlName& control, bool visible) override;
  void do_set_tag(const std::string& tag) override;

 private:
  using Key = std::pair<LabelArray, int>;
  std::map<Key, std::string> captions_;
  std::map<Key, bool> label_visible_;
  std::map<Key, int> repaints_;
  std::map<int, std::int16_t> percent_;
  std::map<std::string, bool> enabled_;
  std::map<std::string, bool> visible_;
  std::optional<std::string> tag_;
  std::vector<std::string> log_;
};

// "lblDisp(3)", "mnuAnalysisComDiagram", "optWetR(0)": how the log names a control.
std::string control_text(LabelArray labels, int index);
std::string control_text(const ControlName& control);

}  // namespace zorvak::testing
