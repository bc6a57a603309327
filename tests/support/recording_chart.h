// A recording fake of the chart window (engine/chart_display.h).
//
// It keeps what a user would see (the data, the texts, the legend, the axes,
// every series' settings, the caption) and, in order, one line for every call,
// so a test can check both the diagram and the order of the set-up. Like the
// real chart it counts one series per column of the data.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/chart_display.h"

namespace zorvak::testing {

class RecordingChart : public ChartDisplay {
 public:
  struct Series {
    std::optional<int> line_width;
    bool no_line = false;
    std::optional<ChartColour> colour;
    std::optional<std::string> legend;
    std::optional<int> marker_style;
    std::optional<int> marker_size;
  };

  const std::optional<ChartMatrix>& data() const { return data_; }
  const std::optional<std::string>& text_line() const { return text_line_; }
  bool legend_shown() const { return legend_shown_; }
  std::string axis_title(ChartAxis axis) const;
  // The base of a logarithmic axis; nothing for a linear one.
  std::optional<int> log_base(ChartAxis axis) const;
  // The settings of series s (1..); a series never set has none.
  Series series(int s) const;
  const std::optional<std::string>& caption() const { return caption_; }
  int shown() const { return shown_; }

  // Every call in order: "data 61 x 7", "text Pf = ...", "legend on",
  // "axis X = Length (m)", "log Y 10", "series 1 width 15", "series 1 no line",
  // "series 5 colour 255 0 0", "series 1 legend Airway 2-1",
  // "series 1 markers 2 10", "caption Calculation Result", "show".
  const std::vector<std::string>& log() const { return log_; }

 protected:
  void do_set_data(const ChartMatrix& data) override;
  void do_set_text_line(const std::string& text) override;
  void do_show_legend() override;
  void do_set_axis_title(ChartAxis axis, const std::string& title) override;
  void do_set_log_scale(ChartAxis axis, int base) override;
  int do_series_count() const override { return data_ ? data_->columns() : 0; }
  void do_set_series_line_width(int series, int width) override;
  void do_set_series_no_line(int series) override;
  void do_set_series_colour(int series, ChartColour colour) override;
  void do_set_series_legend(int series, const std::string& text) override;
  void do_set_series_markers(int series, int style, int size) override;
  void do_set_caption(const std::string& caption) override;
  void do_show_modal() override;

 private:
  std::optional<ChartMatrix> data_;
  std::optional<std::string> text_line_;
  bool legend_shown_ = false;
  std::map<ChartAxis, std::string> axis_titles_;
  std::map<ChartAxis, int> log_bases_;
  std::map<int, Series> series_;
  std::optional<std::string> caption_;
  int shown_ = 0;
  std::vector<std::string> log_;
};

}  // namespace zorvak::testing
