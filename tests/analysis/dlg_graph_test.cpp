// The chart window on the main window: the diagrams the engine draws into it
// as the user sees them, values a logarithmic axis cannot show, copying the
// chart, printing the dialog to a PDF file, and the dialog's release on
// closing.
#include "analysis/dlg_graph.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QEventLoop>
#include <QLogValueAxis>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/result_diagrams.h"
#include "model/init_data.h"
#include "platform/qt/common_dialog.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/printing/pdf_printer.h"
#include "tests/printing/system_printer.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/modal.h"

namespace zorvak {
namespace {

QList<QXYSeries*> curves(const DlgGraph& dialog) {
  QList<QXYSeries*> all;
  for (QAbstractSeries* s : dialog.grhGraph->chart()->series()) all.append(static_cast<QXYSeries*>(s));
  return all;
}

QAbstractAxis* axis(const DlgGraph& dialog, Qt::Orientation orientation) {
  const QList<QAbstractAxis*> found = dialog.grhGraph->chart()->axes(orientation);
  return found.isEmpty() ? nullptr : found.front();
}

class ChartWindow : public testing::ShellTest {
 protected:
  ChartWindow() {
    shown_main_window();
    Init_Data(the_network());
  }

  // Draws the diagram and runs `look` while the dialog is shown; `look`
  // leaves the dialog open, this closes it with its Close button.
  void draw(const std::string& kind, const std::function<void(DlgGraph&)>& look, std::int16_t fan = 1) {
    bool looked = false;
    testing::when_modal_shown([&](QWidget* modal) {
      auto* dialog = qobject_cast<DlgGraph*>(modal);
      ASSERT_NE(dialog, nullptr);
      look(*dialog);
      looked = true;
      QTest::mouseClick(dialog->cmdClose, Qt::LeftButton);
    });
    Draw_Ana_Graph(the_network(), DlgGraph::chart(), kind, fan);
    EXPECT_TRUE(looked);
  }
};

TEST_F(ChartWindow, FanDiagramOfTheSampleFan) {
  draw("fan", [](DlgGraph& d) {
    EXPECT_EQ(d.windowTitle(), "Fan Characteristic Diagram of Fan No. 1");
    EXPECT_EQ(d.grhGraph->chart()->title(), QString::fromUtf8("Pf = 0.0xQ³ + 0.0xQ² + 0.0xQ + 100.0"));
    EXPECT_TRUE(d.grhGraph->chart()->legend()->isVisible());
    EXPECT_EQ(axis(d, Qt::Horizontal)->titleText(), QString::fromUtf8("Flow Rate [m³/min]"));
    EXPECT_EQ(axis(d, Qt::Vertical)->titleText(), "Head [mmH2O]");
    const QList<QXYSeries*> all = curves(d);
    ASSERT_EQ(all.size(), 5);
    const char* names[] = {" 400 r.p.m.", " 450 r.p.m.", " 500 r.p.m.", " 550 r.p.m.", " 600 r.p.m."};
    for (int c = 0; c < 5; ++c) {
      SCOPED_TRACE(c);
      EXPECT_EQ(all[c]->name(), names[c]);
      // The fan's own speed (the third curve, series 5) is red, the others black.
      EXPECT_EQ(all[c]->color(), c == 2 ? QColor(255, 0, 0) : QColor(0, 0, 0));
      EXPECT_EQ(all[c]->count(), 99);
    }
  });
  EXPECT_EQ(DlgGraph::loaded(), nullptr) << "closing releases the dialog";
}

// A dialog made anew starts from its designed settings: no legend, linear
// axes, no text line.
TEST_F(ChartWindow, NextDiagramGetsAFreshDialog) {
  draw("fan", [](DlgGraph&) {});
  Network& net = the_network();
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    net.Node_TLeng(n) = 100.0f * n;
    net.Node_Temp(n) = 10.0f + n;
  }
  draw("temp", [&](DlgGraph& d) {
    EXPECT_EQ(d.windowTitle(), "Calculation Result");
    EXPECT_FALSE(d.grhGraph->chart()->legend()->isVisible());
    EXPECT_TRUE(d.grhGraph->chart()->title().isEmpty());
    EXPECT_NE(qobject_cast<QValueAxis*>(axis(d, Qt::Horizontal)), nullptr);
    // The temperature diagram draws its one curve as markers without a line.
    ASSERT_EQ(curves(d).size(), 1);
    EXPECT_NE(qobject_cast<QScatterSeries*>(curves(d)[0]), nullptr);
    EXPECT_EQ(curves(d)[0]->count(), net.NNode);
    // Room beyond the outer markers, so none is cut at the plot's edge.
    auto* x = qobject_cast<QValueAxis*>(axis(d, Qt::Horizontal));
    ASSERT_NE(x, nullptr);
    EXPECT_LT(x->min(), 100.0);
    EXPECT_GT(x->max(), 100.0 * net.NNode);
  });
}

// The convergence diagram of a run whose error reached exactly 0 at one
// iteration: that iteration has no point on the logarithmic axis, and the
// diagram draws.
TEST_F(ChartWindow, PressDiagramWithAZeroError) {
  Network& net = the_network();
  net.Iter_No = 4;
  const float errors[] = {50.0f, 0.0f, 0.2f, 0.01f};
  for (std::int16_t i = 1; i <= 4; ++i) net.Conv_History(i) = errors[i - 1];
  draw("press", [](DlgGraph& d) {
    auto* log = qobject_cast<QLogValueAxis*>(axis(d, Qt::Vertical));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->base(), 10.0);
    EXPECT_LE(log->min(), 0.01);
    EXPECT_GE(log->max(), 50.0);
    ASSERT_EQ(curves(d).size(), 1);
    EXPECT_EQ(curves(d)[0]->points(), (QList<QPointF>{{1, 50}, {3, double(0.2f)}, {4, double(0.01f)}}));
    EXPECT_FALSE(d.grab().isNull());
  });
}

// Data no axis can show: each draws nothing for it and never fails.
struct UnshownCase {
  const char* name;
  std::vector<std::vector<double>> rows;  // NaN for an empty cell
  bool log_y;
  int points;  // of the first curve
};

class UnshownValues : public ChartWindow, public ::testing::WithParamInterface<UnshownCase> {};

TEST_P(UnshownValues, DrawNothingForThem) {
  const UnshownCase& c = GetParam();
  const int columns = c.rows.empty() ? 1 : static_cast<int>(c.rows.front().size());
  ChartMatrix data(static_cast<int>(c.rows.size()), columns);
  for (int r = 0; r < data.rows(); ++r)
    for (int k = 0; k < columns; ++k) {
      const double v = c.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
      if (v == v) data.set(r, k, v);
    }
  DlgGraph& dialog = DlgGraph::chart();
  dialog.set_data(data);
  if (c.log_y) dialog.set_log_scale(ChartAxis::Y, 10);
  for (int s = 1; s <= dialog.series_count(); s += 2) dialog.set_series_line_width(s, 15);
  const QList<QXYSeries*> all = curves(dialog);
  if (c.points < 0) {
    EXPECT_TRUE(all.isEmpty());
  } else {
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all[0]->count(), c.points);
  }
  QAbstractAxis* y = axis(dialog, Qt::Vertical);
  ASSERT_NE(y, nullptr);
  if (c.log_y) {
    auto* log = qobject_cast<QLogValueAxis*>(y);
    ASSERT_NE(log, nullptr);
    EXPECT_GT(log->min(), 0.0);
    EXPECT_GT(log->max(), log->min());
  }
  dialog.show();
  EXPECT_FALSE(dialog.grab().isNull());
  dialog.close();
}

const double empty = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Chart, UnshownValues,
                         ::testing::Values(UnshownCase{"AllEmptyOnLogAxis", {{empty, empty}, {empty, empty}}, true, 0},
                                           UnshownCase{"ZeroAndNegativeOnLogAxis", {{1, 0}, {2, -3}, {3, 4}}, true, 1},
                                           UnshownCase{"OnlyNonPositiveOnLogAxis", {{1, 0}, {2, -3}}, true, 0},
                                           UnshownCase{"NoRows", {}, true, -1},
                                           UnshownCase{"OneColumnOnly", {{empty}, {empty}}, false, -1},
                                           UnshownCase{"NotFinite", {{1, inf}, {empty, 2}, {3, 3}}, false, 1},
                                           UnshownCase{"OneValue", {{5, 5}}, false, 1}),
                         [](const ::testing::TestParamInfo<UnshownCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ChartWindow, CopyPutsTheChartOnTheClipboard) {
  draw("fan", [](DlgGraph& d) {
    QTest::mouseClick(d.cmdCopy, Qt::LeftButton);
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_FALSE(image.isNull());
    EXPECT_GE(image.width(), d.grhGraph->width());
  });
}

TEST_F(ChartWindow, PrintOutPrintsOnePageAndShowsTheButtonsAgain) {
  testing::TempDir dir;
  const std::string paper = dir.file("chart.pdf");
  zorvak60().cmnDlgZORVAK.set_printer(std::make_unique<testing::SystemPrinter>("Office Laser", paper));
  draw("fan", [&](DlgGraph& d) {
    const QPoint before = d.cmdPrint->pos();
    QTest::mouseClick(d.cmdPrint, Qt::LeftButton);
    for (QPushButton* b : {d.cmdCopy, d.cmdPrint, d.cmdClose})
      EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_EQ(d.cmdPrint->pos(), before);
  });
  const std::string info = testing::run_tool("pdfinfo", {QString::fromStdString(paper)});
  EXPECT_TRUE(QRegularExpression(R"(Pages:\s+1\n)").match(QString::fromStdString(info)).hasMatch()) << info;
}

TEST_F(ChartWindow, PrintFailureSaysWhyAndStillShowsTheButtons) {
  testing::TempDir dir;
  zorvak60().cmnDlgZORVAK.set_printer(
      std::make_unique<testing::SystemPrinter>("Broken Laser", dir.file("never.pdf"), true));
  services.boxes.expect_text_containing("Sorry, failed 'Print Out' command.");
  draw("fan", [](DlgGraph& d) {
    QTest::mouseClick(d.cmdPrint, Qt::LeftButton);
    for (QPushButton* b : {d.cmdCopy, d.cmdPrint, d.cmdClose})
      EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
  });
  EXPECT_TRUE(services.boxes.all_expected_shown());
  ASSERT_FALSE(services.boxes.shown().empty());
  EXPECT_EQ(services.boxes.shown().back().detail, "the printer Broken Laser could not start the document");
}

// A close that comes while the print box is shown (as code or another
// program closes the dialog; the box's own event loop lets it run) waits for
// the end of the print: one page is printed, the buttons come back, and then
// the dialog closes.
TEST_F(ChartWindow, ACloseWhileThePrintBoxIsShownWaitsForTheEndOfThePrint) {
  testing::TempDir dir;
  const std::string paper = dir.file("chart.pdf");
  QPointer<DlgGraph> chart;
  bool still_shown = false;
  zorvak60().cmnDlgZORVAK.set_runner([&](CommonDialog& box, CommonDialog::Box kind) {
    if (kind != CommonDialog::Box::Printer) return false;
    chart->close();
    QEventLoop shown;
    QTimer::singleShot(0, &shown, &QEventLoop::quit);
    shown.exec();
    still_shown = !chart.isNull() && chart->isVisible();
    testing::print_to_pdf(box.printer(), paper);
    return true;
  });
  draw("fan", [&](DlgGraph& d) {
    chart = &d;
    QTest::mouseClick(d.cmdPrint, Qt::LeftButton);
    ASSERT_FALSE(chart.isNull()) << "the dialog was freed during its print";
    EXPECT_TRUE(still_shown) << "the dialog closed during its print";
    for (QPushButton* b : {d.cmdCopy, d.cmdPrint, d.cmdClose})
      EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
  });
  const std::string info = testing::run_tool("pdfinfo", {QString::fromStdString(paper)});
  EXPECT_TRUE(QRegularExpression(R"(Pages:\s+1\n)").match(QString::fromStdString(info)).hasMatch()) << info;
  EXPECT_TRUE(QTest::qWaitFor([&chart] { return chart.isNull(); }));
}

}  // namespace
}  // namespace zorvak
