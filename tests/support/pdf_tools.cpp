/*
 * Runs command-line PDF tools as child processes and turns their output into values a test can
 * compare. Both the page count and the rendering go through run_tool, whose failures come back as
 * text and not as exceptions; find_word only parses text the caller has already obtained.
 */
#include "tests/support/pdf_tools.h"

#include <QProcess>
#include <QRegularExpression>

#include "platform/qt/text.h"

namespace zorvak::testing {

std::string run_tool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  // Waits at most 60000 ms, so a hanging tool fails the test instead of blocking it.
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return "failed: " + tool.toStdString();
  return process.readAllStandardOutput().toStdString();
}

int pdf_page_count(const std::string& path) {
  const std::string info = run_tool("pdfinfo", {path_to_qstring(path)});
  // A failure text has no "Pages:" entry, so it also ends as 0.
  const QRegularExpressionMatch m = QRegularExpression(R"(Pages:\s+(\d+))").match(QString::fromStdString(info));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool find_word(const std::string& bbox_html, const std::string& word, WordBox& box) {
  // The word is escaped so that its punctuation matches literally.
  const QRegularExpression re(
      QString(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">%1</word>)re")
          .arg(QRegularExpression::escape(QString::fromStdString(word))));
  const QRegularExpressionMatch m = re.match(QString::fromStdString(bbox_html));
  if (!m.hasMatch()) return false;
  box = {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()};
  return true;
}

QImage render_page(const QString& pdf, int dpi, const QString& png_stem, int page) {
  const QString number = QString::number(page);
  const std::string out = run_tool(
      "pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", "-f", number, "-l", number, pdf, png_stem});
  // Checked first, so that a picture left by an earlier run is not read as the result.
  if (out.rfind("failed", 0) == 0) return QImage();
  return QImage(png_stem + ".png");
}

}  // namespace zorvak::testing
