/*
 * Gives a QPrinter its own print engine and paint engine, so that it answers like an installed
 * printer while its pages go into a PDF file. Page layout and resolution are forwarded to the PDF
 * writer, which also supplies the drawing and the metrics; other settings are kept in a map. For a
 * refusing printer the paint engine is replaced by one whose start fails and leaves a mark, and
 * the print engine reads that mark to report itself busy. The constructor builds paper, refusal
 * and engine in that order, because the engine refers to the other two.
 */
#include "tests/printing/system_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPair>
#include <QPdfWriter>
#include <QPrintEngine>
#include <map>

namespace zorvak::testing {

// The paper: a PDF writer, whose drawing and metrics the printer uses.
class SystemPrinter::Paper : public QPdfWriter {
 public:
  using QPdfWriter::metric;
  using QPdfWriter::paintEngine;
  using QPdfWriter::QPdfWriter;
};

// The drawing of a printer that refuses: no document starts.
class SystemPrinter::Refusal : public QPaintEngine {
 public:
  // A false result makes QPainter::begin fail. The mark is never cleared here, and printerState()
  // reads it.
  bool begin(QPaintDevice*) override {
    tried = true;
    return false;
  }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  Type type() const override { return QPaintEngine::User; }

  bool tried = false;
};

// The printer's side of the engines: its name, its settings (the page layout
// and resolution are the paper's), its pages and its state.
class SystemPrinter::Engine : public QPrintEngine {
 public:
  // Keeps references and a pointer without owning them, so the paper and the drawing must outlive
  // the engine.
  Engine(const QString& name, Paper& paper, const QPaintEngine& drawing, const Refusal* refusal)
      : name_(name), paper_(paper), drawing_(drawing), refusal_(refusal) {}

  void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
    switch (key) {
      case PPK_Resolution:
        paper_.setResolution(value.toInt());
        break;
      case PPK_QPageLayout:
        paper_.setPageLayout(value.value<QPageLayout>());
        break;
      case PPK_QPageSize:
        paper_.setPageSize(value.value<QPageSize>());
        break;
      case PPK_QPageMargins: {
        // The margins come with their unit as a pair, and property() has to pack them the same
        // way.
        const auto margins = value.value<QPair<QMarginsF, QPageLayout::Unit>>();
        paper_.setPageMargins(margins.first, margins.second);
        break;
      }
      case PPK_Orientation:
        paper_.setPageOrientation(static_cast<QPageLayout::Orientation>(value.toInt()));
        break;
      default:
        // Remembered only so that property() can give it back; it has no effect on the paper.
        other_[key] = value;
    }
  }

  QVariant property(PrintEnginePropertyKey key) const override {
    switch (key) {
      case PPK_PrinterName:
        // The name is fixed at construction: one set later lands in `other_` and is not reported.
        return name_;
      case PPK_Resolution:
        return paper_.resolution();
      case PPK_QPageLayout:
        return QVariant::fromValue(paper_.pageLayout());
      case PPK_QPageSize:
        return QVariant::fromValue(paper_.pageLayout().pageSize());
      case PPK_QPageMargins:
        return QVariant::fromValue(qMakePair(paper_.pageLayout().margins(), paper_.pageLayout().units()));
      case PPK_Orientation:
        return static_cast<int>(paper_.pageLayout().orientation());
      case PPK_ColorMode:
        // Until a value has been set, the printer reports colour here and one copy below.
        return other_.count(key) != 0 ? other_.at(key) : QVariant(static_cast<int>(QPrinter::Color));
      case PPK_CopyCount:
      case PPK_NumberOfCopies:
        return other_.count(key) != 0 ? other_.at(key) : QVariant(1);
      default:
        return other_.count(key) != 0 ? other_.at(key) : QVariant();
    }
  }

  bool newPage() override { return paper_.newPage(); }
  bool abort() override { return false; }
  int metric(QPaintDevice::PaintDeviceMetric id) const override { return paper_.metric(id); }
  QPrinter::PrinterState printerState() const override {
    // Without a refusal, the printer is active just while a painter draws on the paper. With one,
    // it is idle before the first attempt and active from then on.
    const bool stuck = refusal_ != nullptr && refusal_->tried;
    return stuck || drawing_.isActive() ? QPrinter::Active : QPrinter::Idle;
  }

 private:
  QString name_;
  Paper& paper_;
  const QPaintEngine& drawing_;
  const Refusal* refusal_;
  std::map<PrintEnginePropertyKey, QVariant> other_;
};

SystemPrinter::SystemPrinter(const std::string& name, const std::string& paper, bool refuses)
    : paper_(std::make_unique<Paper>(QString::fromStdString(paper))) {
  paper_->setResolution(600);
  paper_->setPageSize(QPageSize(QPageSize::A4));
  if (refuses) refusal_ = std::make_unique<Refusal>();
  // The PDF writer owns its paint engine, while the refusal belongs to this object, so `drawing`
  // is a plain pointer in both cases.
  QPaintEngine* drawing = refuses ? static_cast<QPaintEngine*>(refusal_.get()) : paper_->paintEngine();
  engine_ = std::make_unique<Engine>(QString::fromStdString(name), *paper_, *drawing, refusal_.get());
  // QPrinter does not take ownership of these engines; the members keep them alive.
  setEngines(engine_.get(), drawing);
}

// Defined here because the header only declares the nested classes, and unique_ptr needs the
// complete types to delete them.
SystemPrinter::~SystemPrinter() = default;

}  // namespace zorvak::testing
