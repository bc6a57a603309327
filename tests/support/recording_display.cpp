/*
 * Stands in for the analysis window's panel: each do_ call updates a map holding the latest state
 * and appends one line to a shared log. The getters read the maps, except percents_written, which
 * recovers its history from the log. The control_text functions name controls in the log, and
 * their text is also the key for the enabled and visible maps, so writing and reading must both go
 * through them.
 */
#include "tests/support/recording_display.h"

namespace zorvak::testing {

namespace {

template <class Map, class K>
auto find_value(const Map& map, const K& key) -> std::optional<typename Map::mapped_type> {
  // Uses find and not operator[], so the getters stay const and a key never written gives nothing
  // instead of a default value.
  auto it = map.find(key);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

}  // namespace

std::string control_text(LabelArray labels, int index) {
  return std::string(labels == LabelArray::lblDisp ? "lblDisp(" : "lblTitle(") + std::to_string(index) + ")";
}

std::string control_text(const ControlName& control) {
  // A control without an index is logged by its bare name, so "optWetR" and "optWetR(0)" are
  // separate keys.
  if (control.index == ControlName::no_index) return control.name;
  return control.name + "(" + std::to_string(control.index) + ")";
}

std::string RecordingDisplay::caption(LabelArray labels, int index) const {
  return find_value(captions_, Key{labels, index}).value_or(std::string());
}

std::optional<bool> RecordingDisplay::label_visible(LabelArray labels, int index) const {
  return find_value(label_visible_, Key{labels, index});
}

int RecordingDisplay::repaints(LabelArray labels, int index) const {
  return find_value(repaints_, Key{labels, index}).value_or(0);
}

std::optional<std::int16_t> RecordingDisplay::percent(int bar) const { return find_value(percent_, bar); }

std::vector<int> RecordingDisplay::percents_written(int bar) const {
  std::vector<int> values;
  // The closing bracket belongs to the prefix, so bar 1 does not pick up lines of bar 10. From
  // "pgbPercent(1) = 50" the rest, "50", is read as the number. The format must stay the same as
  // in do_set_percent, and clear_log() empties this history while percent() keeps its value.
  const std::string prefix = "pgbPercent(" + std::to_string(bar) + ") = ";
  for (const auto& line : log_)
    if (line.rfind(prefix, 0) == 0) values.push_back(std::stoi(line.substr(prefix.size())));
  return values;
}

std::optional<bool> RecordingDisplay::enabled(const ControlName& control) const {
  return find_value(enabled_, control_text(control));
}

std::optional<bool> RecordingDisplay::visible(const ControlName& control) const {
  return find_value(visible_, control_text(control));
}

void RecordingDisplay::do_set_caption(LabelArray labels, int index, const std::string& text) {
  captions_[{labels, index}] = text;
  log_.push_back(control_text(labels, index) + " = " + text);
}

void RecordingDisplay::do_set_label_visible(LabelArray labels, int index, bool visible) {
  label_visible_[{labels, index}] = visible;
  log_.push_back(control_text(labels, index) + " visible " + (visible ? "1" : "0"));
}

void RecordingDisplay::do_repaint(LabelArray labels, int index) {
  // A label's first repaint starts from 0, as operator[] creates a zero count.
  ++repaints_[{labels, index}];
  log_.push_back("repaint " + control_text(labels, index));
}

void RecordingDisplay::do_set_percent(int bar, std::int16_t percent) {
  // Only the latest value stays here; earlier ones survive in the log alone.
  percent_[bar] = percent;
  log_.push_back("pgbPercent(" + std::to_string(bar) + ") = " + std::to_string(percent));
}

void RecordingDisplay::do_set_enabled(const ControlName& control, bool enabled) {
  enabled_[control_text(control)] = enabled;
  log_.push_back("enable " + control_text(control) + (enabled ? " 1" : " 0"));
}

void RecordingDisplay::do_set_visible(const ControlName& control, bool visible) {
  visible_[control_text(control)] = visible;
  log_.push_back("visible " + control_text(control) + (visible ? " 1" : " 0"));
}

void RecordingDisplay::do_set_tag(const std::string& tag) {
  tag_ = tag;
  log_.push_back("Tag = " + tag);
}

}  // namespace zorvak::testing
