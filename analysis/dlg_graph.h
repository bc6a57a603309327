// The chart window: the dialog in which every result diagram is shown (the
// convergence, temperature and fluctuation diagrams of the Analysis menu, the
// main-fan characteristic diagram, the rock and intake temperature diagrams of
// the calculation-parameter dialog), with buttons to copy the chart, print the
// dialog and close it.
//
// The dialog is the engine's ChartDisplay (engine/chart_display.h):
// Draw_Ana_Graph fills its chart grhGraph, sets its caption and shows it
// modally. It exists at most once: chart() creates it on first use, and
// closing it releases it, so the next diagram starts from a fresh dialog with
// the designed settings (legend off, linear axes, no text line).
//
// How the chart maps the data: the columns of the matrix come in pairs, X
// then Y, and each pair is one curve, a line series of the chart; series s of
// the interface (1..columns) is the curve (s + 1) / 2, so the settings of the
// odd series are what the chart shows. A cell left empty, and on a
// logarithmic axis a value at or below 0, is drawn as no point.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/chart_display.h"
#include "platform/qt/program_dialog.h"

class QChart;
class QChartView;
class QPushButton;

namespace zorvak {

class DlgGraph : public ProgramDialog, public ChartDisplay {
  Q_OBJECT

 public:
  // The dialog, created on first use.
  static DlgGraph& chart();
  // The dialog when it exists, or null.
  static DlgGraph* loaded();

  // ---- Controls ---------------------------------------------------------------
  QChartView* grhGraph = nullptr;
  QPushButton* cmdCopy = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdClose = nullptr;

  // ---- Events -----------------------------------------------------------------
  // The chart as a picture on the clipboard; a failure shows "Copy command".
  void cmdCopy_Click();
  // The dialog's image, without its buttons, on one page of the main window's
  // printer (DataPrinting::Print_Form): the printer of the system chosen
  // last, or what the print box chooses when the pages would replace a file.
  // A failed print says why; the buttons are shown again whatever happened.
  void cmdPrint_Click();
  // Closes the dialog, which releases it.
  void cmdClose_Click();

 protected:
  void do_set_data(const ChartMatrix& data) override;
  void do_set_text_line(const std::string& text) override;
  void do_show_legend() override;
  void do_set_axis_title(ChartAxis axis, const std::string& title) override;
  void do_set_log_scale(ChartAxis axis, int base) override;
  int do_series_count() const override { return data_.columns(); }
  void do_set_series_line_width(int series, int width) override;
  void do_set_series_no_line(int series) override;
  void do_set_series_colour(int series, ChartColour colour) override;
  void do_set_series_legend(int series, const std::string& text) override;
  void do_set_series_markers(int series, int style, int size) override;
  void do_set_caption(const std::string& caption) override;
  void do_show_modal() override;

 private:
  DlgGraph(QWidget* parent);

  // What the engine has set on one series of the interface.
  struct SeriesLook {
    std::optional<int> width;  // in twips
    bool no_line = false;
    std::optional<ChartColour> colour;
    std::string legend;
    std::optional<int> marker_style;
    int marker_size = 0;
  };
  struct AxisLook {
    std::string title;
    int log_base = 0;  // 0 for a linear axis
  };

  // Builds the chart's series and axes anew from what has been set.
  void redraw();
  AxisLook& axis(ChartAxis which) { return which == ChartAxis::X ? x_axis_ : y_axis_; }

  QChart* chart_ = nullptr;
  ChartMatrix data_{0, 0};
  std::map<int, SeriesLook> series_;
  AxisLook x_axis_;
  AxisLook y_axis_;
  bool legend_ = false;
};

}  // namespace zorvak
