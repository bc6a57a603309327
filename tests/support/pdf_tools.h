// Reading printed PDFs back with poppler's tools (poppler-utils): the words
// with their boxes (pdftotext -bbox) and a page as a picture (pdftoppm).
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <string>

namespace zorvak::testing {

// The tool's standard output, or a text starting "failed: " when it could not
// run or ended with an error.
std::string run_tool(const QString& tool, const QStringList& arguments);

// The number of pages of the PDF file (pdfinfo), 0 when it cannot be read.
int pdf_page_count(const std::string& path);

// The box of a word in the PDF, in points from the page's top-left corner.
struct WordBox {
  double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

// Finds the first word equal to `word` in the output of pdftotext -bbox.
bool find_word(const std::string& bbox_html, const std::string& word, WordBox& box);

// Page `page` (from 1) of the PDF at `dpi`, rendered by pdftoppm into
// `png_stem`.png; a null picture when that failed.
QImage render_page(const QString& pdf, int dpi, const QString& png_stem, int page = 1);

}  // namespace zorvak::testing
