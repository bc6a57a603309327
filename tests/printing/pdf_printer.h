// A printer whose pages go to a PDF file of a temporary folder (A4, 600 dpi
// unless told), and what poppler's tools read back from that file: the page
// count, the words with their boxes, a page as a picture.
#pragma once

#include <QPointF>
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/qt/page_printer.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/temp_dir.h"

namespace zorvak::testing {

// Makes `printer` print to the PDF file `path` at `dpi` on A4.
void print_to_pdf(QPrinter& printer, const std::string& path, int dpi = 600);

class PdfPrinter {
 public:
  explicit PdfPrinter(int dpi = 600);

  QPrinter& device() { return device_; }
  PagePrinter& pages() { return pages_; }
  const std::string& path() const { return path_; }

  // The number of pages of the file (pdfinfo), 0 when it cannot be read.
  int page_count() const;
  // pdftotext -bbox of one page.
  std::string words(int page = 1) const;
  // The word's box on the page; fails the test when it is missing.
  WordBox word(const std::string& text, int page = 1) const;
  // Whether the page holds that word.
  bool has_word(const std::string& text, int page = 1) const;
  // The top-left corner of the printable area, in points from the paper's.
  QPointF origin() const;
  // A position in twips of the printable area, in points of the paper.
  double x_points(double twips) const { return origin().x() + twips / 20.0; }
  double y_points(double twips) const { return origin().y() + twips / 20.0; }
  // Renders the page at 72 dpi as the shot <name> (kept only when ZORVAK_SHOTS
  // names a folder).
  void save_shot(const std::string& name, int page = 1) const;

 private:
  TempDir dir_;
  std::string path_;
  QPrinter device_{QPrinter::HighResolution};
  PagePrinter pages_{device_};
};

}  // namespace zorvak::testing
