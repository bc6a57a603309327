// File > Print: what it prints by the window activated last and the page or
// tab that window shows, through a recording stand-in for the printing.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <memory>

#include "platform/qt/flex_grid.h"
#include "shell/zorvak60.h"
#include "tests/shell/fixture_windows.h"
#include "tests/shell/recording_data_printing.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak {
namespace {

using testing::FixtureWindow;
using testing::RecordingDataPrinting;
using testing::use_fixture_window;

// A window with a page control of `pages` pages and grids.
void add_pages_and_grids(FixtureWindow& window, const char* tabs_name, int pages,
                         std::initializer_list<const char*> grids) {
  // The tab control and the grids are added under the names given here, which is how the shell
  // registry looks a control up in show_page.
  auto& tabs = window.add<QTabWidget>(tabs_name);
  // addTab makes the control the owner of the empty page. Only the index of the current page
  // matters to these tests.
  for (int i = 0; i < pages; ++i) tabs.addTab(new QWidget, QString::number(i));
  for (const char* grid : grids) window.add<FlexGrid>(grid);
}

// Sets up the windows and both recording printers before a test opens anything, so a test only has
// to call show_page, run the command and compare the recorded calls.
class PrintTest : public testing::ShellTest {
 protected:
  PrintTest() {
    use_fixture_window(ChildKind::Database, [](FixtureWindow& window) {
      add_pages_and_grids(window, "tabData", 7, {"grdRoot", "grdNode", "grdInlet", "grdMFan", "grdAFan", "grdThermo"});
      window.add<QWidget>("Frm_Mine");
    });
    use_fixture_window(ChildKind::Analysis, [](FixtureWindow& window) {
      add_pages_and_grids(window, "tabAna", 3, {"grdPress", "grdFlow"});
    });
    use_fixture_window(ChildKind::Cad);
    use_fixture_window(ChildKind::Graphic);
    shell_registry().set_data_printing(printing);
    shell_registry().set_picture_printing(pictures);
  }

  // Shows the window of a kind on a page and makes it the one activated last.
  void show_page(ChildKind kind, const char* tag, int page) {
    ZORVAK60& w = zorvak60();
    w.load_child_window(kind);
    // Both names are tried whatever the kind: where the lookup finds no such tab control the cast
    // gives null and the name is skipped, so `page` has no effect for the cad and graphic windows.
    for (const char* tabs : {"tabData", "tabAna"})
      if (auto* control = qobject_cast<QTabWidget*>(shell_registry().control(kind, tabs)))
        control->setCurrentIndex(page);
    // Set after the window is loaded, so that the tag given here is the one the command finds.
    w.Set_Tag("mnuWindowCom", tag);
  }

  // Shared with the registry, so a test can still read the calls after the command. Member
  // initializers run before the constructor body, so both recorders exist when they are
  // registered.
  std::shared_ptr<RecordingDataPrinting> printing = std::make_shared<RecordingDataPrinting>();
  std::shared_ptr<testing::RecordingPrinting> pictures = std::make_shared<testing::RecordingPrinting>();
};

struct PrintCase {
  const char* window;  // the Tag of mnuWindowCom
  int page;
  std::vector<std::string> printed;  // after Set_Printer
};

// GoogleTest prints a failing case through this, for example "database page 4".
std::ostream& operator<<(std::ostream& os, const PrintCase& c) { return os << c.window << " page " << c.page; }

class PrintPages : public PrintTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintPages, PrintWhatThePageOrTabShows) {
  const PrintCase& c = GetParam();
  // Every tag other than "database" counts as analysis here, so a case for another window needs
  // this line extended.
  const ChildKind kind = std::string(c.window) == "database" ? ChildKind::Database : ChildKind::Analysis;
  show_page(kind, c.window, c.page);
  ZORVAK60& w = zorvak60();
  // The copy tag and the hourglass are set beforehand, so that the checks below show the command
  // itself clearing the one and resetting the other.
  w.Set_Tag("mnuEditComCopy", "copy");
  services.pointer.set(pointer::Hourglass);
  w.mnuFileComPrint_Click();
  // For database page 1 the full list is Set_Printer, FontSize 8.000000, then Print_Grid with
  // grdRoot; the six decimals come from std::to_string.
  std::vector<std::string> expected = {"Set_Printer"};
  expected.insert(expected.end(), c.printed.begin(), c.printed.end());
  EXPECT_EQ(printing->calls, expected);
  EXPECT_TRUE(pictures->dialogs.empty());
  EXPECT_EQ(w.Tag("mnuFileComPrint"), "print");
  EXPECT_EQ(w.Tag("mnuEditComCopy"), "");
  EXPECT_EQ(services.pointer.get(), pointer::Default);

  // A cancelled printer box prints nothing.
  printing->calls.clear();
  // Set_Printer now returns false, and the command must stop after that one call.
  printing->printer_chosen = false;
  w.mnuFileComPrint_Click();
  EXPECT_EQ(printing->calls, std::vector<std::string>{"Set_Printer"});
}

// Titles are compared letter for letter. Database page 4 expects Print_Main_Fan instead of a
// Print_Grid call, and analysis page 2 expects the same grid as page 0.
INSTANTIATE_TEST_SUITE_P(
    DatabaseAndAnalysis, PrintPages,
    ::testing::Values(PrintCase{"database", 0, {"Print_Network"}},
                      PrintCase{"database", 1, {"FontSize 8.000000", "Print_Grid grdRoot \"Airway\""}},
                      PrintCase{"database", 2, {"Print_Grid grdNode \"Node\""}},
                      PrintCase{"database", 3, {"Print_Grid grdInlet \"Inlet\""}},
                      PrintCase{"database", 4, {"Print_Main_Fan"}},
                      PrintCase{"database", 5, {"Print_Grid grdAFan \"Assist Fans\""}},
                      PrintCase{"database", 6, {"Print_Grid grdThermo \"Thermal Propeerties\""}},
                      PrintCase{"analysis", 0, {"Print_Grid grdFlow \"Airway Flow Properties\""}},
                      PrintCase{"analysis", 1, {"Print_Grid grdPress \"Nodal Flow Properties\""}},
                      PrintCase{"analysis", 2, {"Print_Grid grdFlow \"Airway Flow Properties\""}}));

TEST_F(PrintTest, PicturesGoToThePrintOrCopyDialogAndNoWindowPrintsNothing) {
  ZORVAK60& w = zorvak60();
  show_page(ChildKind::Cad, "cad", 0);
  // A leftover copy tag must not turn the print into a copy: both dialogs are expected as
  // "print|".
  w.Set_Tag("mnuEditComCopy", "copy");
  w.mnuFileComPrint_Click();
  show_page(ChildKind::Graphic, "graphic", 0);
  w.mnuFileComPrint_Click();
  EXPECT_EQ(pictures->dialogs, (std::vector<std::string>{"print|", "print|"}));

  // The tag decides, not the windows loaded before: with "none" the dialog count stays at two.
  w.Set_Tag("mnuWindowCom", "none");
  w.mnuFileComPrint_Click();
  EXPECT_EQ(pictures->dialogs.size(), 2u);
  EXPECT_TRUE(printing->calls.empty());
  EXPECT_TRUE(unhandled().empty());
}

TEST_F(PrintTest, TheToolbarButtonPrintsAndWithoutThePrintingFolderNothingIsPrinted) {
  ZORVAK60& w = zorvak60();
  show_page(ChildKind::Database, "database", 4);
  // Triggering a disabled action does nothing, so the button is enabled first.
  w.button("print")->setEnabled(true);
  w.button("print")->trigger();
  EXPECT_EQ(printing->calls, (std::vector<std::string>{"Set_Printer", "Print_Main_Fan"}));

  // With null printers each command is stopped at its first printing call, which is noted as
  // unhandled: Set_Printer for the database window, DlgPrint_Option for cad.
  shell_registry().set_data_printing(nullptr);
  shell_registry().set_picture_printing(nullptr);
  w.mnuFileComPrint_Click();
  show_page(ChildKind::Cad, "cad", 0);
  w.mnuFileComPrint_Click();
  EXPECT_EQ(unhandled(), (std::vector<std::string>{"Set_Printer", "DlgPrint_Option"}));
}

}  // namespace
}  // namespace zorvak
