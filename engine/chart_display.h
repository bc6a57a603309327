// The chart window as the engine sees it: the result diagrams are drawn by
// handing a chart its data and settings, then showing the window modally.
//
// The chart draws an X-Y diagram from a matrix whose columns come in pairs, X
// values then Y values, one pair per curve; each column is a series of the
// chart (numbered from 1), so the curve of pair c is series 2c - 1. A cell may
// be empty; the chart draws no point for it.
//
// The chart window (the analysis layer's DlgGraph with its chart grhGraph)
// implements this interface; it creates the window on first use, and a window
// created anew starts from its designed settings (legend off, linear axes).
// Tests record it (tests/support/recording_chart.h).
//
// Who calls it: Draw_Ana_Graph (engine/result_diagrams.h).
//
// The public members check the series index and hand on to the protected
// do_... members, so no implementation sees a series outside 1..series_count():
// a bad index raises "Subscript out of range".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/error.h"

namespace zorvak {

// A matrix of chart values, rows 0..rows-1 by columns 0..columns-1, every
// cell empty until it is set. An index outside raises "Subscript out of
// range".
class ChartMatrix {
 public:
  ChartMatrix(int rows, int columns)
      : rows_(rows < 0 ? 0 : rows),
        columns_(columns < 0 ? 0 : columns),
        cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_)) {}

  int rows() const { return rows_; }
  int columns() const { return columns_; }

  void set(int row, int column, double value) { cells_[offset(row, column)] = value; }
  void clear(int row, int column) { cells_[offset(row, column)].reset(); }
  std::optional<double> at(int row, int column) const { return cells_[offset(row, column)]; }

  bool operator==(const ChartMatrix&) const = default;

 private:
  std::size_t offset(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) raise(ErrorCode::SubscriptOutOfRange);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }

  int rows_;
  int columns_;
  std::vector<std::optional<double>> cells_;
};

enum class ChartAxis { X, Y };

// A line colour, each part 0..255.
struct ChartColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const ChartColour&) const = default;
};

class ChartDisplay {
 public:
  virtual ~ChartDisplay() = default;

  // ---- the chart (grhGraph) ----
  // The diagram's data; series_count() follows its columns.
  void set_data(const ChartMatrix& data) { do_set_data(data); }
  // The chart's line of text (for the fan diagram its equation, "Pf = ...").
  void set_text_line(const std::string& text) { do_set_text_line(text); }
  // Switches the legend on.
  void show_legend() { do_show_legend(); }
  void set_axis_title(ChartAxis axis, const std::string& title) { do_set_axis_title(axis, title); }
  // Makes the axis logarithmic to the base given.
  void set_log_scale(ChartAxis axis, int base) { do_set_log_scale(axis, base); }
  // The number of series the chart holds, numbered from 1.
  int series_count() const { return do_series_count(); }

  void set_series_line_width(int series, int width) {
    check_series(series);
    do_set_series_line_width(series, width);
  }
  // Draws the series without a line (its markers only).
  void set_series_no_line(int series) {
    check_series(series);
    do_set_series_no_line(series);
  }
  void set_series_colour(int series, ChartColour colour) {
    check_series(series);
    do_set_series_colour(series, colour);
  }
  void set_series_legend(int series, const std::string& text) {
    check_series(series);
    do_set_series_legend(series, text);
  }
  // Every data point of the series gets a visible marker of the style code
  // and size given.
  void set_series_markers(int series, int style, int size) {
    check_series(series);
    do_set_series_markers(series, style, size);
  }

  // ---- the window (DlgGraph) ----
  void set_caption(const std::string& caption) { do_set_caption(caption); }
  // Shows the window modally: returns when the user has closed it.
  void show_modal() { do_show_modal(); }

 protected:
  virtual void do_set_data(const ChartMatrix& data) = 0;
  virtual void do_set_text_line(const std::string& text) = 0;
  virtual void do_show_legend() = 0;
  virtual void do_set_axis_title(ChartAxis axis, const std::string& title) = 0;
  virtual void do_set_log_scale(ChartAxis axis, int base) = 0;
  virtual int do_series_count() const = 0;
  virtual void do_set_series_line_width(int series, int width) = 0;
  virtual void do_set_series_no_line(int series) = 0;
  virtual void do_set_series_colour(int series, ChartColour colour) = 0;
  virtual void do_set_series_legend(int series, const std::string& text) = 0;
  virtual void do_set_series_markers(int series, int style, int size) = 0;
  virtual void do_set_caption(const std::string& caption) = 0;
  virtual void do_show_modal() = 0;

 private:
  void check_series(int series) const {
    if (series < 1 || series > series_count()) raise(ErrorCode::SubscriptOutOfRange);
  }
};

}  // namespace zorvak
