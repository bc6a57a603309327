/*
 * Sends a printer's pages to a PDF file and reads that file back with poppler's tools. The
 * constructor points the device at a file in the object's own temporary folder. The reading
 * methods open that file afresh on each call, so the print must have ended before they are used.
 */
#include "tests/printing/pdf_printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageSize>

#include "tests/support/shots.h"

namespace zorvak::testing {

void print_to_pdf(QPrinter& printer, const std::string& path, int dpi) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  printer.setResolution(dpi);
  printer.setPageSize(QPageSize(QPageSize::A4));
}

PdfPrinter::PdfPrinter(int dpi) : path_(dir_.file("print.pdf")) { print_to_pdf(device_, path_, dpi); }

int PdfPrinter::page_count() const { return pdf_page_count(path_); }

std::string PdfPrinter::words(int page) const {
  const QString n = QString::number(page);
  return run_tool("pdftotext", {"-f", n, "-l", n, "-bbox", QString::fromStdString(path_), "-"});
}

// EXPECT_TRUE lets the test go on, so a missing word yields the default box.
WordBox PdfPrinter::word(const std::string& text, int page) const {
  WordBox box;
  const std::string all = words(page);
  EXPECT_TRUE(find_word(all, text, box)) << "\"" << text << "\" on page " << page << ":\n" << all;
  return box;
}

bool PdfPrinter::has_word(const std::string& text, int page) const {
  WordBox box;
  return find_word(words(page), text, box);
}

QPointF PdfPrinter::origin() const { return device_.pageRect(QPrinter::Point).topLeft(); }

void PdfPrinter::save_shot(const std::string& name, int page) const {
  const QString stem = QString::fromStdString(dir_.file(name));
  const QImage image = render_page(QString::fromStdString(path_), 72, stem, page);
  // The qualified name is needed: inside the class, save_shot alone finds this member, not the
  // free function.
  zorvak::testing::save_shot(image, name);
}

}  // namespace zorvak::testing
