// Printing after a failed print, in the program's own windows: every print
// path first fails (no printer, a PDF file that cannot be written, a printer
// of the system that refuses to start) and says why, and then the same path
// prints again to a PDF file in a folder named with non-ASCII letters. A
// Print button after a File > Print to a PDF file asks before it prints, and
// the first file stays as it was. The failure messages as the user sees them.
#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/dlg_c_para.h"
#include "analysis/dlg_graph.h"
#include "cad/dlg_renum_node.h"
#include "engine/result_diagrams.h"
#include "graphic/c_opengl.h"
#include "graphic/dlg_g_para.h"
#include "graphic/gl_objects.h"
#include "graphic/graph_dimension.h"
#include "model/init_data.h"
#include "model/network/lookup_tables.h"
#include "platform/core/services.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/text.h"
#include "printing/dlg_print_option.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/cad/ring_plan.h"
#include "tests/graphic/ring_mine.h"
#include "tests/printing/pdf_printer.h"
#include "tests/printing/picture_fixture.h"
#include "tests/printing/system_printer.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/shots.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

using Box = CommonDialog::Box;

struct Failure;
struct PrintPath;

class PrintAfterFailure : public testing::ShellTest {
 public:
  PrintAfterFailure() {
    Init_Data(the_network());
    ZORVAK60& main = shown_main_window();
    main.cmnDlgZORVAK.set_runner([this](CommonDialog& d, Box box) {
      if (box != Box::Printer) return false;
      ++boxes_shown;
      proposed = path_from_qstring(d.printer().outputFileName());
      return box_answer ? box_answer(d) : false;
    });
    QDir().mkpath(QString::fromStdString(good_folder));
  }

  CommonDialog& common_dialog() { return zorvak60().cmnDlgZORVAK; }
  std::string file(const std::string& name) const { return folder.file(name); }

  // The print box answered with the PDF file `path`.
  void choose_pdf(const std::string& path) {
    box_answer = [path](CommonDialog& d) {
      testing::print_to_pdf(d.printer(), path);
      return true;
    };
  }
  // The print box confirmed with what it shows.
  void keep_choice() {
    box_answer = [](CommonDialog&) { return true; };
  }

  // Opens both paths, makes `failing` fail in the failure's state, then
  // prints with `next` to a PDF file.
  void fail_then_print(const Failure& failure, const PrintPath& failing, const PrintPath& next);
  // Closes the renumbering dialog when it is open, keeping the old numbers.
  void close_renumbering();

  std::function<bool(CommonDialog&)> box_answer;  // what the user does in the print box
  int boxes_shown = 0;
  std::string proposed;  // the file the box proposed when it was shown last
  const std::string good_folder = folder.file("Wetterpläne Süd");
};

// ---- The print paths ----------------------------------------------------------------

std::string pdf_text(const std::string& pdf) { return testing::run_tool("pdftotext", {path_to_qstring(pdf), "-"}); }

// A check that the page holds `text`.
std::function<void(const std::string&)> holds(const char* text) {
  return [text](const std::string& pdf) {
    const std::string words = pdf_text(pdf);
    EXPECT_NE(words.find(text), std::string::npos) << text << " in\n" << words;
  };
}

// A check that one page was printed with something drawn on it.
void one_inked_page(const std::string& pdf) {
  const std::string info = testing::run_tool("pdfinfo", {path_to_qstring(pdf)});
  EXPECT_TRUE(QRegularExpression(R"(Pages:\s+1\n)").match(QString::fromStdString(info)).hasMatch()) << info;
  const QImage page = testing::render_page(path_to_qstring(pdf), 72, path_to_qstring(pdf + "-page"));
  ASSERT_FALSE(page.isNull());
  EXPECT_FALSE(testing::box_of(page, testing::inked).isNull()) << "a blank page";
}

// File > Print of the picture window `kind`, made the active window first
// (the user clicks it), and Print in the print-or-copy dialog.
// A check that the page holds a picture and none of the data sheets.
void a_picture(const std::string& pdf) {
  one_inked_page(pdf);
  EXPECT_EQ(pdf_text(pdf).find("Mine Name"), std::string::npos) << pdf_text(pdf);
}

void file_print_picture(ChildKind kind) {
  zorvak60().show_child_window(kind);
  testing::process_events();
  bool seen = false;
  testing::when_modal_shown([&seen](QWidget* modal) {
    auto* dialog = qobject_cast<DlgPrint_Option*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
    seen = true;
    dialog->Com_Print->click();
  });
  zorvak60().mnuFileComPrint_Click();
  EXPECT_TRUE(seen) << "the print-or-copy dialog";
}

void chart_print(const std::string& kind, std::int16_t fan) {
  bool printed = false;
  testing::when_modal_shown([&printed](QWidget* modal) {
    auto* dialog = qobject_cast<DlgGraph*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className() << " " << modal->windowTitle().toStdString();
    dialog->cmdPrint->click();
    printed = true;
    dialog->cmdClose->click();
  });
  Draw_Ana_Graph(the_network(), DlgGraph::chart(), kind, fan);
  EXPECT_TRUE(printed);
}

struct PrintPath {
  const char* name;
  std::function<void(PrintAfterFailure&)> open;   // the windows and data the print needs
  std::function<void()> print;                    // the print as the user starts it
  const char* question;                           // the question a Print button asks first, answered Yes
  const char* failed;                             // the failure message starts so
  std::function<void(const std::string&)> check;  // what the printed PDF shows
  bool button = false;                            // a Print button of a dialog, which has no print box of its own
};
void PrintTo(const PrintPath& p, std::ostream* os) { *os << p.name; }

void open_database() {
  ZORVAK60& main = zorvak60();
  main.show_child_window(ChildKind::Database);
  auto* tabs = qobject_cast<QTabWidget*>(shell_registry().control(ChildKind::Database, "tabData"));
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(0);
  main.Set_Tag("mnuWindowCom", "database");
}

void open_graphic(bool three_d) {
  testing::set_up_ring_mine();
  ZORVAK60& main = zorvak60();
  main.resize(900, 760);
  main.mnuWinSelCom_Click(2);
  testing::process_events();
  if (!three_d) return;
  // The ring's colours are all near black: a yellow grid and white solids,
  // printed reversed, stand out from the paper.
  Network& net = the_network();
  net.Graph_Color(9) = 0x00FFFF;
  net.GL_View.MaterialColor = 0xFFFFFF;
  mnuGraphDim_Click(1);
  ASSERT_TRUE(GL_View().OpenGLReady());
  testing::process_events();
}

// The sample network with its intake at node 5, the dialog shown and its
// numbers found, so that Print is enabled.
void open_renumbering() {
  Network& net = the_network();
  net.Intake_Node(1) = 5;
  net.Node_Kind(5) = node_kind::Intake;
  auto* dialog = qobject_cast<DlgRenum_Node*>(shell_registry().dialog("DlgRenum_Node"));
  ASSERT_NE(dialog, nullptr);
  dialog->show();
  testing::process_events();
  dialog->cmdStart->click();
  ASSERT_TRUE(dialog->cmdPrint->isEnabled());
}

void click(QPushButton* button) {
  ASSERT_NE(button, nullptr);
  button->click();
}

const PrintPath kPaths[] = {
    {"data_sheet", [](PrintAfterFailure&) { open_database(); },
     [] {
       open_database();
       zorvak60().mnuFileComPrint_Click();
     },
     nullptr, "Sorry, failed 'Print Network' command.", holds("Allow Flow Tolerance")},
    {"cad_plan",
     [](PrintAfterFailure&) {
       testing::set_up_ring_plan();
       zorvak60().show_child_window(ChildKind::Cad);
       testing::process_events();
     },
     [] { file_print_picture(ChildKind::Cad); }, nullptr, "Sorry !\rError occured on CAD printing .", a_picture},
    {"graphic_plan", [](PrintAfterFailure&) { open_graphic(false); }, [] { file_print_picture(ChildKind::Graphic); },
     nullptr, "Sorry !\rError occured on Graphic printing.", a_picture},
    {"bitmap_3d", [](PrintAfterFailure&) { open_graphic(true); }, [] { file_print_picture(ChildKind::Graphic); },
     nullptr, "Sorry, failed 'Print Picture' ", a_picture},
    {"calculation_parameters", [](PrintAfterFailure&) { DlgCPara::instance().show(); },
     [] { click(DlgCPara::instance().cmdPrint); }, "Print out parameter ?",
     "Sorry, failed Print Grid data for Calcuration Parameters command.", holds("Calcuration Parameters"), true},
    {"graphic_parameters", [](PrintAfterFailure&) { DlgGPara::instance().show(); },
     [] { click(DlgGPara::instance().cmdPrint); }, "Print out parameter ?",
     "Sorry, failed Print Grid data for 3D Graphic Parameters command.", holds("3D Graphic Parameters"), true},
    {"renumbering", [](PrintAfterFailure&) { open_renumbering(); },
     [] { click(DlgRenum_Node::loaded() != nullptr ? DlgRenum_Node::loaded()->cmdPrint : nullptr); },
     "Print out solutions ?", "Sorry, failed Print Grid data for Renumbering Nodes command.",
     holds("Renumbering Nodes"), true},
    {"fan_chart", [](PrintAfterFailure&) {}, [] { chart_print("fan", 1); }, nullptr,
     "Sorry, failed 'Print Out' command.", one_inked_page, true},
    {"diagram_chart", [](PrintAfterFailure&) {}, [] { chart_print("gtemp", 0); }, nullptr,
     "Sorry, failed 'Print Out' command.", one_inked_page, true},
};

// ---- The failures ----------------------------------------------------------------------

struct Failure {
  const char* name;
  // Puts the printer in this failure's state and answers the print box of
  // the failing print; gives the file the failure concerns ("" for none).
  std::function<std::string(PrintAfterFailure&)> arrange;
  std::string reason;
};
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

std::string no_printer_reason() {
  return QPrinterInfo::availablePrinterNames().isEmpty() ? "no printer is installed" : "no printer is chosen";
}

const Failure kFailures[] = {
    {"no_printer",
     [](PrintAfterFailure& t) {
       auto printer = std::make_unique<QPrinter>();
       printer->setOutputFormat(QPrinter::PdfFormat);
       t.common_dialog().set_printer(std::move(printer));
       t.keep_choice();
       return std::string();
     },
     no_printer_reason()},
    {"missing_folder",
     [](PrintAfterFailure& t) {
       const std::string path = t.file("Grubenbaue-Übersicht") + "/plan.pdf";
       t.choose_pdf(path);
       return path;
     },
     "the file cannot be written: the folder does not exist"},
    {"folder_as_file",
     [](PrintAfterFailure& t) {
       const std::string path = t.file("Wetterplan.pdf");
       QDir().mkpath(path_to_qstring(path));
       t.choose_pdf(path);
       return path;
     },
     "the file cannot be written: the path names a folder, not a file"},
    {"refusing_printer",
     [](PrintAfterFailure& t) {
       t.common_dialog().set_printer(
           std::make_unique<testing::SystemPrinter>("Broken Laser", t.file("never.pdf"), true));
       t.keep_choice();
       return std::string();
     },
     "the printer Broken Laser could not start the document"},
};

// ---- A failed print, then the next ---------------------------------------------------

// The windows and data of both paths are opened first; the first path fails
// in the failure's state and says why, the printer is idle again, and the
// second path asks where to print and prints right.
void PrintAfterFailure::fail_then_print(const Failure& failure, const PrintPath& failing, const PrintPath& next) {
  failing.open(*this);
  if (&next != &failing) next.open(*this);
  const std::string file = failure.arrange(*this);

  if (failing.question != nullptr) services.boxes.expect_text_containing(failing.question, answer::Yes);
  services.boxes.expect_text_containing(failing.failed);
  failing.print();
  ASSERT_TRUE(services.boxes.all_expected_shown()) << "the failure is said";
  const MessageBoxRequest& said = services.boxes.shown().back();
  EXPECT_EQ(said.text.rfind(failing.failed, 0), 0u) << said.text;
  EXPECT_EQ(said.detail, failure.reason + (file.empty() ? "" : "\nFile: " + file));
  EXPECT_EQ(common_dialog().printer().printerState(), QPrinter::Idle) << "the printer is ready again";

  const std::string pdf = good_folder + "/" + next.name + ".pdf";
  choose_pdf(pdf);
  const int boxes_before = boxes_shown;
  const std::size_t messages_before = services.boxes.shown().size();
  if (next.question != nullptr) services.boxes.expect_text_containing(next.question, answer::Yes);
  next.print();
  EXPECT_EQ(boxes_shown, boxes_before + 1) << "the next print asks where to print";
  EXPECT_TRUE(services.boxes.all_expected_shown());
  for (std::size_t i = messages_before; i < services.boxes.shown().size(); ++i)
    EXPECT_EQ(services.boxes.shown()[i].text.find("Sorry"), std::string::npos) << services.boxes.shown()[i].text;
  next.check(pdf);
  EXPECT_EQ(common_dialog().printer().printerState(), QPrinter::Idle);
  EXPECT_TRUE(unhandled().empty());
  close_renumbering();
}

void PrintAfterFailure::close_renumbering() {
  if (DlgRenum_Node* renumbering = DlgRenum_Node::loaded()) {
    services.boxes.expect_text_containing("Change All Network Data?", answer::No);
    renumbering->cmdClose->click();
  }
}

std::string case_name(const Failure& failure, const PrintPath& path) {
  return std::string(failure.name) + "_then_" + path.name;
}

// Each path fails, then prints again.
class TheSamePathAgain : public PrintAfterFailure,
                         public ::testing::WithParamInterface<std::tuple<Failure, PrintPath>> {};

TEST_P(TheSamePathAgain, SaysWhyItFailedAndPrintsRightTheNextTime) {
  fail_then_print(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Printing, TheSamePathAgain,
                         ::testing::Combine(::testing::ValuesIn(kFailures), ::testing::ValuesIn(kPaths)),
                         [](const auto& info) { return case_name(std::get<0>(info.param), std::get<1>(info.param)); });

// The calculation-parameter dialog's Print fails, then each path prints: no
// failure of one command blocks another.
class AnotherPathAfterAButton : public PrintAfterFailure,
                                public ::testing::WithParamInterface<std::tuple<Failure, PrintPath>> {};

TEST_P(AnotherPathAfterAButton, PrintsRight) {
  const PrintPath& button = kPaths[4];
  ASSERT_STREQ(button.name, "calculation_parameters");
  fail_then_print(std::get<0>(GetParam()), button, std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Printing, AnotherPathAfterAButton,
                         ::testing::Combine(::testing::ValuesIn(kFailures), ::testing::ValuesIn(kPaths)),
                         [](const auto& info) { return case_name(std::get<0>(info.param), std::get<1>(info.param)); });

// ---- The Print buttons -----------------------------------------------------------------

std::vector<PrintPath> button_paths() {
  std::vector<PrintPath> buttons;
  for (const PrintPath& p : kPaths)
    if (p.button) buttons.push_back(p);
  return buttons;
}

class PrintButton : public PrintAfterFailure, public ::testing::WithParamInterface<PrintPath> {};

// After File > Print to a PDF file, a Print button shows the print box with
// that file proposed: cancelled, nothing is printed; answered with another
// file, the grid or chart goes there. The first file stays byte for byte.
TEST_P(PrintButton, AfterAFilePrintAsksAndLeavesTheFirstFileAsItWas) {
  const PrintPath& path = GetParam();
  path.open(*this);
  open_database();
  const std::string first = file("Erster Druck.pdf");
  choose_pdf(first);
  zorvak60().mnuFileComPrint_Click();
  const std::string printed = testing::read_bytes(first);
  ASSERT_FALSE(printed.empty());

  for (const bool another_file : {false, true}) {
    SCOPED_TRACE(another_file ? "another file chosen" : "cancelled");
    const std::string second = file("Zweiter Druck.pdf");
    if (another_file) {
      choose_pdf(second);
    } else {
      box_answer = [](CommonDialog&) { return false; };
    }
    const int boxes_before = boxes_shown;
    if (path.question != nullptr) services.boxes.expect_text_containing(path.question, answer::Yes);
    path.print();
    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_EQ(boxes_shown, boxes_before + 1) << "the button asks where to print";
    EXPECT_EQ(proposed, first) << "the box proposes the file printed last";
    EXPECT_EQ(testing::read_bytes(first), printed) << "the first file is left as it was";
    if (another_file) {
      path.check(second);
    } else {
      EXPECT_FALSE(std::filesystem::exists(second)) << "nothing printed";
    }
  }
  close_renumbering();
}

// On a printer of the system chosen last, a Print button prints at once,
// without a box.
TEST_P(PrintButton, OnAPrinterOfTheSystemPrintsWithoutTheBox) {
  const PrintPath& path = GetParam();
  path.open(*this);
  const std::string paper = file("Bürodrucker.pdf");
  common_dialog().set_printer(std::make_unique<testing::SystemPrinter>("Office Laser", paper));
  if (path.question != nullptr) services.boxes.expect_text_containing(path.question, answer::Yes);
  path.print();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(boxes_shown, 0);
  path.check(paper);
  close_renumbering();
}

INSTANTIATE_TEST_SUITE_P(Printing, PrintButton, ::testing::ValuesIn(button_paths()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The failure messages as the user sees them ------------------------------------

// The program's Qt message box for the failure messages, whose picture is
// kept; the questions before them are answered Yes.
class FailureOnScreen : public MessageBoxService {
 public:
  std::int16_t show(const MessageBoxRequest& request) override {
    if (request.text.rfind("Sorry", 0) != 0) return answer::Yes;
    shown.push_back(request);
    return QtMessageBox().show(request);
  }
  void beep() override {}

  std::vector<MessageBoxRequest> shown;
};

class FailureMessage : public PrintAfterFailure,
                       public ::testing::WithParamInterface<std::tuple<Failure, PrintPath>> {};

TEST_P(FailureMessage, ShowsTheReasonAndTheFileBelowTheMessage) {
  const Failure& failure = std::get<0>(GetParam());
  const PrintPath& path = std::get<1>(GetParam());
  FailureOnScreen boxes;
  const ScopedServices on_screen(
      Services{&boxes, &services.inputs, &services.pointer, &services.clock, &services.folder});
  path.open(*this);
  const std::string file = failure.arrange(*this);
  QString text;
  const auto look = [&text, &failure, &path](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << modal->metaObject()->className();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    text = box->text();
    testing::save_shot(box->screen()->grabWindow(0).toImage(),
                       std::string("print-failure-") + failure.name + "-" + path.name);
    box->button(QMessageBox::Ok)->click();
  };
  // A picture's print-or-copy dialog comes first; its print presses Print.
  std::function<void(QWidget*)> wait_for_box = [&look, &wait_for_box](QWidget* modal) {
    if (qobject_cast<DlgPrint_Option*>(modal) != nullptr) {
      testing::when_modal_shown(wait_for_box);
      return;
    }
    look(modal);
  };
  testing::when_modal_shown(wait_for_box);
  path.print();
  ASSERT_EQ(boxes.shown.size(), 1u);
  const QString said = to_display_text(boxes.shown.front().text);
  EXPECT_TRUE(text.startsWith(said)) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString(failure.reason))) << text.toStdString();
  if (!file.empty()) {
    EXPECT_TRUE(text.contains("File: " + path_to_qstring(file))) << text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Printing, FailureMessage,
                         ::testing::Combine(::testing::ValuesIn(kFailures),
                                            ::testing::Values(kPaths[1], kPaths[3], kPaths[4])),
                         [](const auto& info) { return case_name(std::get<0>(info.param), std::get<1>(info.param)); });

}  // namespace
}  // namespace zorvak
