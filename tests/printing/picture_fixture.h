// The fixture of the picture printing tests: the main window with fixture
// CAD and graphic windows (tests/shell/fixture_windows.h), whose drawings a
// test paints, or the program's own windows; File > Print to a PDF file,
// and what the tests read back from a printed page.
#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "drawing/display_list.h"
#include "platform/qt/common_dialog.h"
#include "printing/dlg_print_option.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/printing/pdf_printer.h"
#include "tests/shell/fixture_windows.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/shots.h"

namespace zorvak::testing {

// The smallest rectangle holding every pixel of the image for which `keep`
// holds; null when there is none.
inline QRect box_of(const QImage& image, const std::function<bool(QColor)>& keep) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (keep(image.pixelColor(x, y))) box = box.united(QRect(x, y, 1, 1));
  return box;
}

// Pixels that are not the white paper.
inline bool inked(QColor c) { return c.red() < 200 || c.green() < 200 || c.blue() < 200; }

class PictureTest : public ShellTest {
 protected:
  // With fixture_windows false, the program's own CAD and graphic windows.
  explicit PictureTest(bool fixture_windows = true) {
    shown_main_window();
    if (!fixture_windows) return;
    use_fixture_window(ChildKind::Cad);
    use_fixture_window(ChildKind::Graphic);
  }

  // The print box of the main window answered with a printer that prints
  // to the PDF file pdf at `dpi`.
  void print_to_pdf_at(int dpi) {
    zorvak60().cmnDlgZORVAK.set_runner([this, dpi](CommonDialog& d, CommonDialog::Box box) {
      if (box != CommonDialog::Box::Printer) return false;
      print_to_pdf(d.printer(), pdf.path(), dpi);
      printable = d.printer().pageRect(QPrinter::Point);
      return true;
    });
  }

  // File > Print with the dialog's boxes set by `choose` and Print pressed;
  // the page at 72 dpi, also kept as the shot picprint-<name>.
  QImage print(const std::string& name, std::function<void(DlgPrint_Option&)> choose = {}) {
    when_modal_shown([choose](QWidget* modal) {
      auto* dialog = qobject_cast<DlgPrint_Option*>(modal);
      if (dialog == nullptr) {
        modal->close();
        return;
      }
      if (choose) choose(*dialog);
      dialog->Com_Print->click();
    });
    zorvak60().mnuFileComPrint_Click();
    EXPECT_EQ(pdf.page_count(), 1);
    QImage page = render_page(QString::fromStdString(pdf.path()), 72, QString::fromStdString(folder.file(name)));
    save_shot(page, "picprint-" + name);
    return page;
  }

  // What File > Print inked on the page, which must lie inside the
  // printable area; null when nothing was printed.
  QRect printed_box(const std::string& name) {
    const QImage page = print(name);
    if (page.isNull()) return QRect();
    const QRect box = box_of(page, inked);
    EXPECT_TRUE(printable.contains(QRectF(box))) << "every node inside the printable area";
    return box;
  }

  // Where the list's line records lie on the page, in points, when the
  // unit square prints `inches` square from the printable area's corner.
  QRectF page_extent(const DisplayList<DrawLine>& list, double inches) const {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (std::int16_t i = 1; i <= list.UBound(); ++i) {
      x0 = std::min<double>(x0, list(i).X);
      y0 = std::min<double>(y0, list(i).Y);
      x1 = std::max<double>(x1, list(i).X);
      y1 = std::max<double>(y1, list(i).Y);
    }
    const double side = 72.0 * inches;
    return QRectF(printable.left() + x0 * side, printable.top() + y0 * side, (x1 - x0) * side, (y1 - y0) * side);
  }

  // The fixture window of a kind, loaded, and the Tags of the main window
  // that name it the active one ("cad" or "graphic", with the graphic
  // dimension `dim`).
  FixtureWindow& active(ChildKind kind, const std::string& dim = "2dh") {
    ZORVAK60& main = zorvak60();
    main.load_child_window(kind);
    main.Set_Tag("mnuWindowCom", kind == ChildKind::Cad ? "cad" : "graphic");
    main.Set_Tag("mnuEditCom", kind == ChildKind::Cad ? "cad" : "graphic");
    main.Set_Tag("mnuGraphComDim", dim);
    return *fixture_window(kind);
  }

  PdfPrinter pdf;
  QRectF printable;
};

}  // namespace zorvak::testing
