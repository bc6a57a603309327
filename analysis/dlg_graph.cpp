#include "analysis/dlg_graph.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "messages/calc_file_messages.h"
#include "platform/core/error.h"
#include "platform/qt/event_loop_work.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/data_printing.h"
#include "shell/shell_registry.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {
namespace {

QPointer<DlgGraph> the_dialog;

// The marker style that draws a diagonal cross; every other style is a dot.
constexpr int kCrossMarker = 2;

// A cross of the colour given, `size` pixels square, as a series' marker.
QImage cross_marker(int size, const QColor& colour) {
  const int side = std::max(size, 3);
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 1.5));
  painter.drawLine(QPointF(1, 1), QPointF(side - 1, side - 1));
  painter.drawLine(QPointF(1, side - 1), QPointF(side - 1, 1));
  return image;
}

// The lowest and highest of the values an axis shows.
struct Span {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  bool empty() const { return low > high; }
  void add(double v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

// A cell the axis can show: present, finite and, on a logarithmic axis, above 0.
std::optional<double> shown_value(const ChartMatrix& data, int row, int column, bool log_axis) {
  const std::optional<double> v = data.at(row, column);
  if (!v || !std::isfinite(*v) || (log_axis && *v <= 0.0)) return std::nullopt;
  return v;
}

// An axis over the span. With `margin` a linear axis leaves room beyond the
// outer values, so that markers drawn there are not cut at the plot's edge.
QAbstractAxis* make_axis(const std::string& title, int log_base, Span span, bool margin) {
  QAbstractAxis* axis = nullptr;
  if (log_base > 1) {
    auto* log = new QLogValueAxis;
    log->setBase(log_base);
    log->setLabelFormat("%g");
    log->setMinorTickCount(-1);
    // Whole powers of the base around the values; one decade when there are none.
    double low = 1.0;
    double high = static_cast<double>(log_base);
    if (!span.empty()) {
      const double b = std::log(static_cast<double>(log_base));
      low = std::pow(log_base, std::floor(std::log(span.low) / b));
      high = std::pow(log_base, std::ceil(std::log(span.high) / b));
      if (!(high > low)) high = low * log_base;
    }
    log->setRange(low, high);
    axis = log;
  } else {
    auto* linear = new QValueAxis;
    if (span.empty()) {
      linear->setRange(0.0, 1.0);
    } else {
      const double pad = span.low == span.high ? std::max(std::abs(span.low), 1.0)
                         : margin              ? 0.05 * (span.high - span.low)
                                               : 0.0;
      linear->setRange(span.low - pad, span.high + pad);
      linear->applyNiceNumbers();
    }
    linear->setLabelFormat("%g");
    axis = linear;
  }
  axis->setTitleText(to_qstring(title));
  return axis;
}

}  // namespace

DlgGraph& DlgGraph::chart() {
  if (the_dialog.isNull()) the_dialog = new DlgGraph(&zorvak60());
  return *the_dialog;
}

DlgGraph* DlgGraph::loaded() { return the_dialog.data(); }

DlgGraph::DlgGraph(QWidget* parent) : ProgramDialog(parent) {
  setObjectName(dialog_name::DlgGraph);
  setWindowTitle("Graph");
  // Closing releases the dialog: exec() deletes it once it returns.
  setAttribute(Qt::WA_DeleteOnClose);

  chart_ = new QChart;
  chart_->legend()->setVisible(false);
  chart_->legend()->setAlignment(Qt::AlignRight);
  grhGraph = new QChartView(chart_, this);
  grhGraph->setObjectName("grhGraph");
  grhGraph->setRenderHint(QPainter::Antialiasing);
  grhGraph->setMinimumSize(320, 240);

  cmdCopy = new QPushButton("&Copy", this);
  cmdCopy->setObjectName("cmdCopy");
  cmdPrint = new QPushButton("&Print Out", this);
  cmdPrint->setObjectName("cmdPrint");
  cmdClose = new QPushButton("Close", this);
  cmdClose->setObjectName("cmdClose");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {cmdCopy, cmdPrint, cmdClose}) {
    b->setAutoDefault(false);
    // A hidden button keeps its place, so the chart does not move while printing.
    QSizePolicy policy = b->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    b->setSizePolicy(policy);
    buttons->addWidget(b);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grhGraph, 1);
  layout->addLayout(buttons);
  resize(720, 540);

  connect(cmdCopy, &QPushButton::clicked, this, &DlgGraph::cmdCopy_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &DlgGraph::cmdPrint_Click);
  connect(cmdClose, &QPushButton::clicked, this, &DlgGraph::cmdClose_Click);
  redraw();
}

// ---- Events -------------------------------------------------------------------

void DlgGraph::cmdCopy_Click() {
  try {
    const QPixmap picture = grhGraph->grab();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (picture.isNull() || clipboard == nullptr)
      zorvak::raise(ErrorCode::InvalidCall, "The chart could not be copied.");
    clipboard->setImage(picture.toImage());
  } catch (const std::exception&) {
    Msg_Error_On("Copy command");
  }
}

void DlgGraph::cmdPrint_Click() {
  // The dialog stays until its print has ended: a close asked while the print
  // box is shown comes after.
  const EventLoopWork work;
  cmdClose->hide();
  cmdPrint->hide();
  cmdCopy->hide();
  skip_failing_step([this] {
    const QImage image = grab().toImage();
    DataPrinting* printing = shell_registry().data_printing();
    if (printing == nullptr) {
      shell_registry().report("Prepare_Printer");
    } else if (!image.isNull() && printing->Prepare_Printer()) {
      printing->Print_Form(image);
    }
  });
  cmdClose->show();
  cmdPrint->show();
  cmdCopy->show();
}

void DlgGraph::cmdClose_Click() { close(); }

// ---- The chart ------------------------------------------------------------------

void DlgGraph::do_set_data(const ChartMatrix& data) {
  data_ = data;
  redraw();
}

void DlgGraph::do_set_text_line(const std::string& text) { chart_->setTitle(to_qstring(text)); }

void DlgGraph::do_show_legend() {
  legend_ = true;
  chart_->legend()->setVisible(true);
}

void DlgGraph::do_set_axis_title(ChartAxis which, const std::string& title) {
  axis(which).title = title;
  redraw();
}

void DlgGraph::do_set_log_scale(ChartAxis which, int base) {
  axis(which).log_base = base;
  redraw();
}

void DlgGraph::do_set_series_line_width(int series, int width) {
  series_[series].width = width;
  redraw();
}

void DlgGraph::do_set_series_no_line(int series) {
  series_[series].no_line = true;
  redraw();
}

void DlgGraph::do_set_series_colour(int series, ChartColour colour) {
  series_[series].colour = colour;
  redraw();
}

void DlgGraph::do_set_series_legend(int series, const std::string& text) {
  series_[series].legend = text;
  redraw();
}

void DlgGraph::do_set_series_markers(int series, int style, int size) {
  series_[series].marker_style = style;
  series_[series].marker_size = size;
  redraw();
}

void DlgGraph::do_set_caption(const std::string& caption) { setWindowTitle(to_qstring(caption)); }

void DlgGraph::do_show_modal() {
  // exec() deletes the dialog when it returns (it is released on closing):
  // nothing of it may be touched afterwards.
  exec();
}

void DlgGraph::redraw() {
  chart_->removeAllSeries();
  for (QAbstractAxis* old : chart_->axes()) {
    chart_->removeAxis(old);
    delete old;
  }

  const bool x_log = x_axis_.log_base > 1;
  const bool y_log = y_axis_.log_base > 1;
  const int curves = data_.columns() / 2;

  // The points of every curve, a row counted only when both of its cells show.
  std::vector<QList<QPointF>> points(static_cast<std::size_t>(curves));
  Span x_span;
  Span y_span;
  for (int c = 0; c < curves; ++c) {
    for (int row = 0; row < data_.rows(); ++row) {
      const std::optional<double> x = shown_value(data_, row, 2 * c, x_log);
      const std::optional<double> y = shown_value(data_, row, 2 * c + 1, y_log);
      if (!x || !y) continue;
      points[static_cast<std::size_t>(c)].append(QPointF(*x, *y));
      x_span.add(*x);
      y_span.add(*y);
    }
  }

  bool markers_only = false;
  for (const auto& [series, look] : series_) markers_only = markers_only || (series % 2 == 1 && look.no_line);
  QAbstractAxis* x_axis = make_axis(x_axis_.title, x_axis_.log_base, x_span, markers_only);
  QAbstractAxis* y_axis = make_axis(y_axis_.title, y_axis_.log_base, y_span, markers_only);
  chart_->addAxis(x_axis, Qt::AlignBottom);
  chart_->addAxis(y_axis, Qt::AlignLeft);

  for (int c = 0; c < curves; ++c) {
    const auto found = series_.find(2 * c + 1);
    const SeriesLook look = found == series_.end() ? SeriesLook{} : found->second;
    // A series drawn without a line is a scatter of its markers.
    QXYSeries* line = look.no_line ? static_cast<QXYSeries*>(new QScatterSeries) : new QLineSeries;
    line->setName(to_qstring(look.legend));
    line->append(points[static_cast<std::size_t>(c)]);
    // The theme colours a series as it is added, so the look is set after.
    chart_->addSeries(line);
    line->attachAxis(x_axis);
    line->attachAxis(y_axis);

    if (look.colour) line->setColor(QColor(look.colour->red, look.colour->green, look.colour->blue));
    if (!look.no_line) {
      // The width in twips, at least one pixel.
      QPen pen = line->pen();
      pen.setWidthF(look.width ? std::max(1.0, *look.width / static_cast<double>(kTwipsPerPixel)) : 1.0);
      line->setPen(pen);
    }
    if (look.marker_style) {
      line->setPointsVisible(true);
      line->setMarkerSize(std::max(look.marker_size, 1));
      if (*look.marker_style == kCrossMarker) line->setLightMarker(cross_marker(look.marker_size, line->color()));
    }
  }
  chart_->legend()->setVisible(legend_);
}

}  // namespace zorvak
