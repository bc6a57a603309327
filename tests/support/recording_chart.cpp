/*
 * Stands in for the chart window without drawing: each do_ call stores the setting it receives and
 * then appends one line to a shared log. The stored state answers what the chart would finally
 * show, the log in which order it was set up. Setting something twice keeps the last value but
 * leaves both lines in the log.
 */
#include "tests/support/recording_chart.h"

namespace zorvak::testing {

namespace {

const char* axis_name(ChartAxis axis) { return axis == ChartAxis::X ? "X" : "Y"; }

std::string series_text(int series) { return "series " + std::to_string(series); }

}  // namespace

std::string RecordingChart::axis_title(ChartAxis axis) const {
  auto it = axis_titles_.find(axis);
  return it == axis_titles_.end() ? std::string() : it->second;
}

std::optional<int> RecordingChart::log_base(ChartAxis axis) const {
  auto it = log_bases_.find(axis);
  if (it == log_bases_.end()) return std::nullopt;
  return it->second;
}

// Returns a copy, and looks up with find so that asking about an untouched series does not create
// an entry.
RecordingChart::Series RecordingChart::series(int s) const {
  auto it = series_.find(s);
  return it == series_.end() ? Series{} : it->second;
}

// Replaces the whole matrix; do_series_count takes its column count from this copy and gives 0
// until data is set. A 61 by 7 matrix logs "data 61 x 7" and counts 7 series.
void RecordingChart::do_set_data(const ChartMatrix& data) {
  data_ = data;
  log_.push_back("data " + std::to_string(data.rows()) + " x " + std::to_string(data.columns()));
}

void RecordingChart::do_set_text_line(const std::string& text) {
  text_line_ = text;
  log_.push_back("text " + text);
}

void RecordingChart::do_show_legend() {
  legend_shown_ = true;
  log_.push_back("legend on");
}

void RecordingChart::do_set_axis_title(ChartAxis axis, const std::string& title) {
  axis_titles_[axis] = title;
  log_.push_back(std::string("axis ") + axis_name(axis) + " = " + title);
}

void RecordingChart::do_set_log_scale(ChartAxis axis, int base) {
  log_bases_[axis] = base;
  log_.push_back(std::string("log ") + axis_name(axis) + " " + std::to_string(base));
}

void RecordingChart::do_set_series_line_width(int series, int width) {
  // Indexing creates the entry at the first setting of a series; its other settings stay unset
  // until their own calls.
  series_[series].line_width = width;
  log_.push_back(series_text(series) + " width " + std::to_string(width));
}

void RecordingChart::do_set_series_no_line(int series) {
  series_[series].no_line = true;
  log_.push_back(series_text(series) + " no line");
}

void RecordingChart::do_set_series_colour(int series, ChartColour colour) {
  series_[series].colour = colour;
  log_.push_back(series_text(series) + " colour " + std::to_string(colour.red) + " " + std::to_string(colour.green) +
                 " " + std::to_string(colour.blue));
}

void RecordingChart::do_set_series_legend(int series, const std::string& text) {
  series_[series].legend = text;
  log_.push_back(series_text(series) + " legend " + text);
}

void RecordingChart::do_set_series_markers(int series, int style, int size) {
  // Style and size arrive together, so a series has both or neither.
  series_[series].marker_style = style;
  series_[series].marker_size = size;
  log_.push_back(series_text(series) + " markers " + std::to_string(style) + " " + std::to_string(size));
}

void RecordingChart::do_set_caption(const std::string& caption) {
  caption_ = caption;
  log_.push_back("caption " + caption);
}

void RecordingChart::do_show_modal() {
  // Returns at once and only counts, so a test never waits for a window to be closed.
  ++shown_;
  log_.push_back("show");
}

}  // namespace zorvak::testing
