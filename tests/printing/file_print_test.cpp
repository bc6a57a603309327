// File > Print in the program's main window, with the program's wiring: the
// print box is answered by a script that sends the printer's pages to a PDF
// file, and the pages of the database and analysis windows print.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "database/data_pages.h"
#include "database/mdi_data.h"
#include "model/init_data.h"
#include "model/network/network.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/menu_table.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"
#include "tests/printing/pdf_printer.h"
#include "tests/shell/asked_during_work.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/closed_while_box_stands.h"
#include "tests/support/shots.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

class FilePrint : public testing::ShellTest {
 protected:
  FilePrint() {
    ZORVAK60& w = shown_main_window();
    w.cmnDlgZORVAK.set_runner([this](CommonDialog& d, CommonDialog::Box box) {
      if (box != CommonDialog::Box::Printer) return false;
      if (in_print_box) in_print_box();
      testing::print_to_pdf(d.printer(), pdf_path);
      ++boxes_shown;
      return true;
    });
  }

  // The network's one main fan, at node 4.
  static void one_main_fan() {
    Network& net = the_network();
    net.NMain_Fan = 1;
    net.MFan_Suction(1) = 4;
    net.MFan_Discharge(1) = 4;
  }

  // Shows the window's page or tab `page` and prints with File > Print, as
  // the menu item runs it.
  void print_page(ChildKind kind, const char* tag, const char* tabs, int page) {
    ZORVAK60& w = zorvak60();
    MdiChildWindow* window = w.show_child_window(kind);
    ASSERT_NE(window, nullptr);
    auto* control = qobject_cast<QTabWidget*>(shell_registry().control(kind, tabs));
    ASSERT_NE(control, nullptr) << tabs;
    control->setCurrentIndex(page);
    w.Set_Tag("mnuWindowCom", tag);
    w.run_menu_command("mnuFileComPrint", kNoIndex);
  }

  std::string words(int page = 1) const {
    const QString n = QString::number(page);
    return testing::run_tool("pdftotext", {"-f", n, "-l", n, QString::fromStdString(pdf_path), "-"});
  }

  std::string pdf_path = folder.file("file-print.pdf");
  int boxes_shown = 0;
  std::function<void()> in_print_box;  // runs while the print box stands
};

struct PageCase {
  ChildKind kind;
  const char* tag;
  const char* tabs;
  int page;
  const char* printed;  // a text on the first page
  const char* name;
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class FilePrintPages : public FilePrint, public ::testing::WithParamInterface<PageCase> {};

TEST_P(FilePrintPages, PrintsThePageShown) {
  one_main_fan();
  const PageCase& c = GetParam();
  print_page(c.kind, c.tag, c.tabs, c.page);
  EXPECT_EQ(boxes_shown, 1);
  EXPECT_NE(words().find(c.printed), std::string::npos) << words();
  EXPECT_TRUE(unhandled().empty()) << unhandled().front();
  EXPECT_TRUE(services.boxes.shown().empty());
  const QImage page =
      testing::render_page(QString::fromStdString(pdf_path), 72, QString::fromStdString(folder.file("page")));
  ASSERT_FALSE(page.isNull());
  testing::save_shot(page, std::string("dataprint-file-print-") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Printing, FilePrintPages,
    ::testing::Values(PageCase{ChildKind::Database, "database", "tabData", 0, "Allow Flow Tolerance", "network"},
                      PageCase{ChildKind::Database, "database", "tabData", 1, "Airway", "airways"},
                      PageCase{ChildKind::Database, "database", "tabData", 4, "(Surface Fan)", "main_fans"},
                      PageCase{ChildKind::Analysis, "analysis", "tabAna", 0, "Airway Flow Properties",
                               "airway_results"},
                      PageCase{ChildKind::Analysis, "analysis", "tabAna", 1, "Nodal Flow Properties", "nodal_results"}),
    [](const auto& info) { return std::string(info.param.name); });

// File > Print with the main window closed by code (the session's logout)
// while the print box stands, the exit question answered Yes: the command
// prints its page and says no failure, then the program exits once, and no
// main window is made anew.
class ExitAskedInThePrintBox : public FilePrint, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ExitAskedInThePrintBox, ExitsOnceThePrintHasEnded) {
  one_main_fan();
  const PageCase& c = GetParam();
  const QPointer<QWidget> main(&zorvak60());
  in_print_box = [main] { testing::close_while_box_stands(main); };
  print_page(c.kind, c.tag, c.tabs, c.page);
  ASSERT_FALSE(main.isNull()) << "closed before the print had ended";
  EXPECT_EQ(boxes_shown, 1);
  EXPECT_NE(words().find(c.printed), std::string::npos) << words();
  EXPECT_TRUE(services.boxes.shown().empty()) << "said during the print: " << services.boxes.shown().front().text;
  services.boxes.expect_text_containing("Do you really want to exit the application?", answer::Yes);
  EXPECT_TRUE(QTest::qWaitFor([&main] { return main.isNull(); })) << "no exit after the print";
  testing::process_events();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(services.boxes.shown().size(), 1U) << "the exit asked once";
  EXPECT_EQ(zorvak60_if_loaded(), nullptr) << "a main window made anew";
}

INSTANTIATE_TEST_SUITE_P(Printing, ExitAskedInThePrintBox,
                         ::testing::Values(PageCase{ChildKind::Database, "database", "tabData", 1, "Airway", "airways"},
                                           PageCase{ChildKind::Analysis, "analysis", "tabAna", 0,
                                                    "Airway Flow Properties", "airway_results"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilePrint, TheSheetsAndGridsShowTheMineNameAndDateAsTyped) {
  MDIData& data = MDIData::loaded();
  data.txtMine->setText("Kestrel Colliery");
  data.txtTime->setText("2026/12/01");
  print_page(ChildKind::Database, "database", "tabData", 0);
  EXPECT_NE(words().find("Kestrel Colliery"), std::string::npos) << words();
  EXPECT_NE(words().find("2026/12/01"), std::string::npos);
  print_page(ChildKind::Database, "database", "tabData", 2);
  EXPECT_NE(words().find("Mine Name:Kestrel Colliery Date:2026/12/01 Node"), std::string::npos) << words();
  EXPECT_EQ(boxes_shown, 2);
}

// What is asked of the program while a grid prints: the print lets the
// windows repaint after every row, and a close of the main window or a File
// command started meanwhile would free the grid it reads. Each waits for the
// end of the print, which prints every row, and then happens.
class AskedDuringAPrint : public FilePrint, public ::testing::WithParamInterface<testing::Asked> {};

TEST_P(AskedDuringAPrint, WaitsForTheEndOfThePrint) {
  Init_Data(the_network());
  folder.write("zorvak-def.cmt", testing::read_bytes(ZORVAK_DEFAULT_TEMPLATE));
  testing::AskedDuringWork asked(GetParam(), services, folder);
  zorvak60().cmnDlgZORVAK.set_runner([this](CommonDialog& d, CommonDialog::Box box) {
    if (box == CommonDialog::Box::Open) {
      d.FileName = folder.file("other.azv");
      return true;
    }
    if (box != CommonDialog::Box::Printer) return false;
    testing::print_to_pdf(d.printer(), pdf_path);
    return true;
  });
  MDIData::loaded();
  Show_All_Data();
  MDIData::instance()->grdNode->Set_TextMatrix(5, 11, "last row printed");
  asked.queue();
  print_page(ChildKind::Database, "database", "tabData", 2);
  ASSERT_TRUE(asked.asked()) << "the print let no event run";
  EXPECT_TRUE(asked.as_before());
  EXPECT_NE(words().find("last row printed"), std::string::npos) << words();
  asked.expect_it_happens();
}

INSTANTIATE_TEST_SUITE_P(Printing, AskedDuringAPrint,
                         ::testing::Values(testing::Asked::Close, testing::Asked::New, testing::Asked::Open),
                         [](const auto& info) { return testing::asked_name(info.param); });

}  // namespace
}  // namespace zorvak
