/*
 * Shows the open, save, font and printer boxes for one object whose properties serve as both input
 * and output. The four Show methods meet in show(), which hands the object to the runner if one is
 * set and otherwise to run_qt_box(). The box helpers fill a Qt dialog from the properties and
 * write back only after the user confirms. The printer and its pages are made on first use and
 * then shared by the printer box and the prints, so replacing the printer has to keep the pages
 * pointing at a live one.
 */
#include "platform/qt/common_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <exception>

#include "platform/core/error.h"
#include "platform/qt/file_fields.h"
#include "platform/qt/page_printer.h"
#include "platform/qt/printer_choice.h"
#include "platform/qt/text.h"

namespace zorvak {

namespace {

// Takes the parts in pairs, so "Text|*.txt;*.csv|All|*.*" gives "Text (*.txt *.csv)" and "All
// (*.*)"; a last description without a pattern is dropped.
QStringList split_filters(const std::string& filter) {
  QStringList result;
  const QStringList parts = to_qstring(filter).split('|');
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    result << parts[i].trimmed() + " (" + patterns.join(' ') + ")";
  }
  return result;
}

QString start_folder(const CommonDialog& d) {
  if (!d.InitDir.empty()) return path_to_qstring(d.InitDir);
  if (!d.FileName.empty()) return QFileInfo(path_to_qstring(d.FileName)).absolutePath();
  return QDir::currentPath();
}

bool run_file_box(CommonDialog& d, CommonDialog::Box box) {
  QFileDialog dialog(QApplication::activeWindow(), to_qstring(d.DialogTitle), start_folder(d));
  // Must come before exec(), so that the box's file models already take icons and type names from
  // file names when it appears.
  guess_file_types_by_name(dialog);
  const bool save = box == CommonDialog::Box::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(!save && (d.Flags & CommonDialog::FileMustExist) ? QFileDialog::ExistingFile
                                                                      : QFileDialog::AnyFile);
  if (save && !(d.Flags & CommonDialog::OverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!d.DefaultExt.empty()) dialog.setDefaultSuffix(to_qstring(d.DefaultExt));
  const QStringList filters = split_filters(d.Filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1 and the list from 0: 2 selects filters[1]. A value outside the
    // list selects nothing here.
    if (d.FilterIndex >= 1 && d.FilterIndex <= filters.size()) dialog.selectNameFilter(filters[d.FilterIndex - 1]);
  }
  // Only the bare name is passed, so a set InitDir wins over the folder in FileName.
  if (!d.FileName.empty()) dialog.selectFile(QFileInfo(path_to_qstring(d.FileName)).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().first();
  d.FileName = path_from_qstring(chosen);
  d.FileTitle = path_from_qstring(QFileInfo(chosen).fileName());
  // A filter not found gives -1 + 1 = 0, which the range check above ignores next time; of two
  // equal entries the first is reported.
  if (!filters.isEmpty()) d.FilterIndex = static_cast<std::int16_t>(filters.indexOf(dialog.selectedNameFilter()) + 1);
  return true;
}

bool run_font_box(CommonDialog& d) {
  QFont initial = QApplication::font();
  if (!d.FontName.empty()) initial.setFamily(to_qstring(d.FontName));
  if (d.FontSize > 0.0f) initial.setPointSizeF(d.FontSize);
  initial.setBold(d.FontBold);
  initial.setItalic(d.FontItalic);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, QApplication::activeWindow(), to_qstring(d.DialogTitle));
  if (!ok) return false;
  d.FontName = from_qstring(chosen.family());
  d.FontSize = static_cast<float>(chosen.pointSizeF());
  d.FontBold = chosen.bold();
  d.FontItalic = chosen.italic();
  return true;
}

bool run_qt_box(CommonDialog& d, CommonDialog::Box box) {
  switch (box) {
    case CommonDialog::Box::Open:
    case CommonDialog::Box::Save:
      return run_file_box(d, box);
    case CommonDialog::Box::Font:
      return run_font_box(d);
    case CommonDialog::Box::Printer: {
      // The dialog works on the shared printer itself, so its choices land there and no property
      // changes.
      QPrintDialog dialog(&d.printer(), QApplication::activeWindow());
      guess_file_types_by_name(dialog);
      return dialog.exec() == QDialog::Accepted;
    }
  }
  return false;
}

}  // namespace

CommonDialog::CommonDialog() = default;
CommonDialog::~CommonDialog() = default;

void CommonDialog::ShowOpen() { show(Box::Open); }
void CommonDialog::ShowSave() { show(Box::Save); }
void CommonDialog::ShowFont() { show(Box::Font); }
void CommonDialog::ShowPrinter() { show(Box::Printer); }

void CommonDialog::set_runner(Runner runner) { runner_ = std::move(runner); }

QPrinter& CommonDialog::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

PrinterObject& CommonDialog::pages() {
  if (!pages_) pages_ = std::make_unique<PagePrinter>(printer());
  return *pages_;
}

void CommonDialog::settle_printer() noexcept {
  try {
    if (pages_) pages_->EndDoc();
    // Checked after EndDoc(), which may already have left the printer idle. The replacement is
    // built from the old printer before set_printer() destroys it.
    if (printer_ && printer_->printerState() != QPrinter::Idle) set_printer(fresh_printer_like(*printer_));
  } catch (const std::exception&) {
    // Nothing more can be done here; the next print reports what fails.
  }
}

// The pages move to the new printer first, because the assignment below destroys the old one. With
// pages present, `printer` must not be null.
void CommonDialog::set_printer(std::unique_ptr<QPrinter> printer) {
  if (pages_) pages_->set_printer(*printer);
  printer_ = std::move(printer);
}

std::string CommonDialog::qt_name_filters(const std::string& filter) {
  return from_qstring(split_filters(filter).join(";;"));
}

void CommonDialog::show(Box box) {
  const bool confirmed = runner_ ? runner_(*this, box) : run_qt_box(*this, box);
  if (!confirmed && CancelError) raise(ErrorCode::CancelError, "Cancel was selected.");
}

}  // namespace zorvak
