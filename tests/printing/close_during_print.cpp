/*
 * Checks that a dialog outlives the print that reads its grid. A marker goes into the grid's last
 * cell, a zero-delay timer is armed to close the dialog, and Print is then clicked, so the close
 * can only run from inside the click. Where it lands depends on the box service: one that runs
 * events before answering, or the scripted one. Two flags record what the close found, and the
 * PDF's text shows whether the marker was printed.
 */
#include "tests/printing/close_during_print.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <utility>

#include "platform/qt/common_dialog.h"
#include "platform/qt/flex_grid.h"
#include "shell/zorvak60.h"
#include "tests/printing/system_printer.h"
#include "tests/support/pdf_tools.h"

namespace zorvak::testing {

namespace {

constexpr const char* kLastRow = "LastRow";

// The print's question as a shown box takes it: the box's own event loop lets
// queued events run until the user answers, here Yes. Every other box is the
// scripted one's.
class QuestionLettingEventsRun : public MessageBoxService {
 public:
  QuestionLettingEventsRun(MessageBoxService& others, std::string question)
      : others_(others), question_(std::move(question)) {}
  // Only a request containing the question's text is answered here, after one round of pending
  // events in which the armed close fires. Other requests go on to the wrapped service, which must
  // outlive this object because only a reference is kept.
  std::int16_t show(const MessageBoxRequest& request) override {
    if (request.text.find(question_) == std::string::npos) return others_.show(request);
    QCoreApplication::processEvents();
    return answer::Yes;
  }
  void beep() override { others_.beep(); }

 private:
  MessageBoxService& others_;
  std::string question_;
};

}  // namespace

std::string stage_name(PrintStage stage) { return stage == PrintStage::Question ? "Question" : "Rows"; }

::testing::AssertionResult close_waits_for_print(const DialogPrint& target, PrintStage stage, ScriptedMessageBox& boxes,
                                                 TempDir& folder) {
  const std::string paper = folder.file("dialog-print.pdf");
  zorvak60().cmnDlgZORVAK.set_printer(std::make_unique<SystemPrinter>("Office Laser", paper));
  target.grid.Set_TextMatrix(target.grid.Rows() - 1, target.grid.Cols() - 1, kLastRow);

  bool asked = false;
  bool still_shown = false;
  // Owned here: a close the print never let run is not asked later.
  QTimer close;
  close.setSingleShot(true);
  QObject::connect(&close, &QTimer::timeout, [&asked, &still_shown, window = QPointer<QDialog>(&target.dialog)] {
    if (window.isNull()) return;
    asked = true;
    window->close();
    // A dialog deleted by its own close counts as not shown; the QPointer is tested before it is
    // read.
    still_shown = !window.isNull() && window->isVisible();
  });
  close.start(0);
  if (stage == PrintStage::Question) {
    QuestionLettingEventsRun box(boxes, target.question);
    const ScopedServices services({&box});
    target.print.click();
  } else {
    boxes.expect_text_containing(target.question, answer::Yes);
    target.print.click();
  }

  // Without this check a close that never ran would pass for one that was held back.
  if (!asked) return ::testing::AssertionFailure() << "the print let no event run";
  if (!still_shown) return ::testing::AssertionFailure() << "the dialog closed while its print read it";
  const std::string printed = run_tool("pdftotext", {QString::fromStdString(paper), "-"});
  if (printed.find(kLastRow) == std::string::npos)
    return ::testing::AssertionFailure() << "the last row is not on the paper:\n" << printed;
  return ::testing::AssertionSuccess();
}

}  // namespace zorvak::testing
