// The File menu's New, Open, Save, Save As, recent files, Import, Export and
// Exit with scripted file boxes: the boxes' settings, silent cancels, whole
// files through the menu, the recent-file list, which file Save writes, and
// failed reads that change nothing.
#include "shell/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <deque>
#include <filesystem>
#include <set>

#include "model/clear_data.h"
#include "model/init_data.h"
#include "model/ver5/import.h"
#include "model/ver6/ver6_file.h"
#include "platform/core/cp1252.h"
#include "platform/core/error.h"
#include "platform/core/ini_file.h"
#include "platform/qt/common_dialog.h"
#include "shell/app_state.h"
#include "shell/mdi_child.h"
#include "shell/zorvak60.h"
#include "tests/model/ver6/rich_network.h"
#include "tests/model/ver6/ver6_test_support.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/network_diff.h"

namespace zorvak {
namespace {

namespace fs = std::filesystem;

using Box = CommonDialog::Box;
using testing::network_differences;
using testing::ver6_fixture;

// Both texts are looked for as a part of what a message box says, so the tests that use them leave
// the rest of the wording open. The tests that pin a whole box pass a full MessageBoxRequest
// instead.
const char* const kCheckQuestion = "You have not checked Network Data.";
const char* const kReadFailure = "Sorry, failed Read Ver.6 Data File command.";

// A file box as a command set it up.
struct BoxSeen {
  // The values are copies taken while the box is up. The commands share one dialog,
  // w.cmnDlgZORVAK, and run_box itself overwrites its FileName with the scripted choice, so
  // reading the dialog after a command would show the answer and not the preset.
  Box box;
  std::string title, filter, file_name, init_dir;
  std::int32_t flags;
  bool cancel_error;
};

// A version 4/5 fixture file.
std::string ver5_fixture(const std::string& path) {
  return testing::read_bytes(std::string(ZORVAK_FIXTURES_DIR) + "/ver5/" + path);
}

// rich.azv cut off after the first line of the two airways side by side,
// in the middle of its airway section.
std::string cut_rich_file() {
  // The cut falls just behind a complete line, so the reader meets the end of the file and not a
  // damaged line; FailedReads looks for "the file ends" in the message. The fixture must contain
  // "Face east" with its CRLF: if find gave npos, adding the 11 characters would wrap round to 10
  // and leave only the first ten bytes.
  const std::string bytes = ver6_fixture("rich.azv");
  const std::string line_end = "Face east\r\n";
  return bytes.substr(0, bytes.find(line_end) + line_end.size());
}

// A copy of the four slots, 0 to 3, newest first. An unused slot is an empty string, so the lists
// expected in the tests have four entries even when one file is listed.
std::vector<std::string> recent_files() {
  std::vector<std::string> list;
  for (int i = 0; i <= 3; ++i) list.push_back(Recent_File(i));
  return list;
}

// Each test scripts the user beforehand and then clicks. Answers to file boxes go into `choices`,
// answers to message boxes into services.boxes, and click() runs the command, which takes them
// from there while it runs. Whatever a command will ask must therefore be queued before its click.
// What the file boxes looked like is read from boxes_seen afterwards.
class FileCommandsTest : public testing::ShellTest {
 protected:
  FileCommandsTest() : w(shown_main_window()) {
    Init_Data(the_network());  // as at start-up
    // Written in the constructor, so the template is already there when a test takes its first
    // folder_files() and does not count as a change made by a command.
    folder.write("zorvak-def.cmt", testing::read_bytes(ZORVAK_DEFAULT_TEMPLATE));
    // The runner takes the place of the real file box, so no dialog opens and no test waits for
    // one. The test of the Qt box takes it out again by setting an empty runner.
    w.cmnDlgZORVAK.set_runner([this](CommonDialog& d, Box box) { return run_box(d, box); });
    // Replaces the command of that name with a counter. The count tells how often a command went
    // as far as showing its data, and a cancelled box must leave it at 0.
    shell_registry().set_command("Show_All_Data", [this] { ++data_shown; });
  }
  // A choice still queued means that a command ended before it reached its box. Checking here
  // covers every test of the fixture without a line in each; the opposite case, a box without a
  // choice, is reported by run_box.
  ~FileCommandsTest() override { EXPECT_TRUE(choices.empty()) << "a file box that was expected did not show"; }

  // The next file box chooses `path`; "" cancels it; kBoxFails makes it fail.
  void choose(const std::string& path) { choices.push_back(path); }
  // A marker that run_box compares with the choice. It only has to differ from every path a test
  // passes to choose().
  static constexpr const char* kBoxFails = "<the box fails>";

  // Runs a File menu item as the user does.
  void click(const char* item, std::int16_t index = kNoIndex) { w.item(item, index)->trigger(); }

  // Save, Save As and Export put this question while Check_Count is 0. A test that wants none sets
  // Check_Count to 1 or more first. With the default answer No the command goes on without running
  // a data check; with Yes it runs mnuDataComCheck_Click before its box.
  void expect_check_question(std::int16_t answer = zorvak::answer::No) {
    services.boxes.expect_text_containing(kCheckQuestion, answer);
  }

  // Writes a file of the test folder (creating its sub-folder) and gives its path.
  std::string put(const std::string& name, const std::string& bytes) {
    // For a name without a sub-folder the parent is the test folder itself, which exists, and the
    // call does nothing.
    fs::create_directories(fs::path(folder.file(name)).parent_path());
    folder.write(name, bytes);
    return folder.file(name);
  }
  // Copies all files of the set, not just the index, because an import reads the components beside
  // the index file. The path returned is that of the index, which is what the Import box is given.
  std::string put_rich_set(const std::string& sub_folder) {
    for (const auto& entry : fs::directory_iterator(std::string(ZORVAK_FIXTURES_DIR) + "/ver5/rich")) {
      const std::string name = entry.path().filename().string();
      put(sub_folder + "/" + name, ver5_fixture("rich/" + name));
    }
    return folder.file(sub_folder + "/rich.zvk");
  }

  // Every file below the test folder with its bytes.
  std::map<std::string, std::string> folder_files() const {
    // The key is the full path and the value the bytes, so comparing two of these maps finds a
    // file added, removed or rewritten.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
      if (entry.is_regular_file()) files[entry.path().string()] = testing::read_bytes(entry.path());
    return files;
  }

  // The rich set imported into a network as File > Import reads it.
  static std::unique_ptr<Network> imported_rich_set(const std::string& index) {
    // Reads the set directly, without menu or windows, to have something to compare the menu's
    // result with. The network is initialised and cleared before the read, in that order, so that
    // nothing of the start-up sample is left among the imported data.
    auto net = Network::create();
    Init_Data(*net);
    Clear_All_Data(*net);
    // Keeps everything up to and including the last slash: "/t/set/rich.zvk" gives "/t/set/".
    std::string folder_part = index.substr(0, index.rfind('/') + 1);
    EXPECT_TRUE(Read_Data_Files(*net, index, folder_part));
    // Imported data count as not yet checked, which is why an Export or Save straight after an
    // import puts the check question.
    net->Check_Count = 0;
    // The database window shows the set with its airway grid focused, which
    // marks the airway table as edited.
    net->Edit_Flag_Airway = 1;
    return net;
  }

  ZORVAK60& w;
  // The front is the answer to the next box. run_box takes one entry for each box shown, so the
  // order of the choose() calls must be the order of the boxes.
  std::deque<std::string> choices;
  // Oldest first and never emptied within a test, so boxes_seen[1] is the second box since the
  // test began, whichever command showed it.
  std::vector<BoxSeen> boxes_seen;
  int data_shown = 0;

 private:
  bool run_box(CommonDialog& d, Box box) {
    // Recorded before the answer is looked up, so a box that is cancelled, fails or was not
    // expected is in the list too, with the file name the command gave it.
    boxes_seen.push_back({box, d.DialogTitle, d.Filter, d.FileName, d.InitDir, d.Flags, d.CancelError});
    // A box nobody scripted fails the test but is then cancelled, so the command ends in the
    // normal way and the test can go on to its other checks.
    if (choices.empty()) {
      ADD_FAILURE() << "unexpected file box \"" << d.DialogTitle << "\"";
      return false;
    }
    // Taken off the queue before the answer is acted on. raise() leaves this function, and a
    // failing box would otherwise stay queued and be reported by the destructor as not shown.
    const std::string choice = choices.front();
    choices.pop_front();
    if (choice == kBoxFails) raise(ErrorCode::PathNotFound);
    if (choice.empty()) return false;
    // Reached only when a file was chosen; after a cancel or a failure the dialog keeps the name
    // it had.
    d.FileName = choice;
    return true;
  }
};

// ---- The boxes --------------------------------------------------------------------------

TEST(FileExist, IsTrueForAReadableRegularFileOnly) {
  // Asked of a named pipe, it once opened the pipe and waited for a writer.
  testing::TempDir dir;
  dir.write("mine.azv", "x");
  // An ASSERT, because without the pipe File_Exist would be false simply for a missing file and
  // the check below would pass without testing anything.
  ASSERT_EQ(::mkfifo(dir.file("pipe.azv").c_str(), 0600), 0);
  EXPECT_TRUE(File_Exist(dir.file("mine.azv")));
  EXPECT_FALSE(File_Exist(dir.file("pipe.azv")));
  EXPECT_FALSE(File_Exist(dir.file("none.azv")));
  EXPECT_FALSE(File_Exist(dir.folder()));
  EXPECT_FALSE(File_Exist(""));
}

TEST(PresetFileName, IsTheMineNamesFirstEightCharactersTrimmedWithTheExtension) {
  // The name is cut to eight characters first and trimmed after that: " North Mine " becomes "
  // North M" and then "North M", where trimming first would give "North Mi". The eight are counted
  // in Windows-1252, so the umlaut is one character although it takes two bytes in the UTF-8
  // result. A slash turns into an underscore, and a blank name leaves the bare extension. The
  // literals are split after the escape because the following d is a hexadecimal digit and would
  // be taken into it.
  const std::pair<const char*, const char*> cases[] = {
      {"Sample      ", "Sample.azv"},
      {"ABCDEFGHIJKL", "ABCDEFGH.azv"},
      {" North Mine ", "North M.azv"},
      {"            ", ".azv"},
      {"S\xFC"
       "d mine    ",
       "S\xC3\xBC"
       "d mine.azv"},                   // a Windows-1252 name becomes a UTF-8 file name
      {"Pit 3/4 East", "Pit 3_4.azv"},  // a name, not a sub-folder
      {"../../etc   ", ".._.._et.azv"},
  };
  auto net = Network::create();
  for (const auto& [mine, preset] : cases) {
    net->Mine_Name = mine;
    EXPECT_EQ(preset_file_name(*net, ".azv"), preset) << '"' << mine << '"';
  }
  net->Mine_Name = "Sample      ";
  EXPECT_EQ(preset_file_name(*net, ".zvk"), "Sample.zvk");
}

// A command with the box it shows and the caption of its failure.
struct BoxCase {
  const char* item;
  bool check_question;  // the data check recommendation comes first
  Box box;
  const char* title;
  const char* filter;
  std::int32_t flags;
  // Open and Import start with the name the last box left behind, which the first test plants as
  // "/last/box/name.zvk". The saving commands replace it with a name made from Mine_Name by
  // preset_file_name().
  const char* file_name;  // what the box starts with
  // Stands in the failure message between "Sorry, failed " and " command.". For Save without a
  // file it is the caption of Save As, since that is the command that shows the box.
  const char* caption;
};

// GoogleTest prints the parameter of a failed case through this operator, so the report names the
// menu item and not the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const BoxCase& c) { return os << c.item; }

// "Sample" in the presets is the mine name that Init_Data gives the network in the fixture's
// constructor. A row applies to both FileBoxes tests below.
const BoxCase kBoxCases[] = {
    {"mnuFileComOpen", false, Box::Open, "Open File  - Select '*.azv' -  ", "ZORVAK Data | *.azv", 4096,
     "/last/box/name.zvk", "'Open...'"},
    {"mnuFileComSaveAs", true, Box::Save, "", "ZORVAK Data | *.azv", 6, "Sample.azv", "'Save As...'"},
    // Save of a network that came from no file is Save As.
    {"mnuFileComSave", true, Box::Save, "", "ZORVAK Data | *.azv", 6, "Sample.azv", "'Save As...'"},
    {"mnuFileComImport", false, Box::Open, "Import File  - Select '*.zvk' -  ", "ZORVAK Data | *.zvk", 4096,
     "/last/box/name.zvk", "'Import...'"},
    {"mnuFileComExport", true, Box::Save, "", "ZORVAK Data | *.zvk", 6, "Sample.zvk", "'Export...'"},
};

class FileBoxes : public FileCommandsTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(FileBoxes, ShowTheirSettingsAndACancelChangesNothingAndShowsNothing) {
  const BoxCase& c = GetParam();
  // Planted in the shared dialog to tell the two kinds of box apart: Open and Import must show
  // this name, while a saving box must have replaced it.
  w.cmnDlgZORVAK.FileName = "/last/box/name.zvk";
  // Setting the slot changes the list in memory alone; show_recent_files() brings the menu into
  // line with it, so both are in step before the command runs.
  Recent_File(0) = folder.file("listed.azv");
  w.show_recent_files();
  const auto before = the_network().clone();
  const auto files = folder_files();
  if (c.check_question) expect_check_question();
  choose("");
  click(c.item);
  ASSERT_EQ(boxes_seen.size(), 1u);
  const BoxSeen& seen = boxes_seen[0];
  EXPECT_EQ(seen.box, c.box);
  EXPECT_EQ(seen.title, c.title);
  EXPECT_EQ(seen.filter, c.filter);
  EXPECT_EQ(seen.flags, c.flags);
  EXPECT_EQ(seen.file_name, c.file_name);
  EXPECT_TRUE(seen.cancel_error);
  // The comparison gives a list of differences, and comparing it with an empty list makes a
  // failure print what differs instead of a bare false.
  EXPECT_EQ(network_differences(*before, the_network()), std::vector<std::string>{});
  EXPECT_EQ(recent_files(), (std::vector<std::string>{folder.file("listed.azv"), "", "", ""}));
  // An empty path means that the network belongs to no file, the state in which Save turns into
  // Save As.
  EXPECT_EQ(current_data_file().path, "");
  EXPECT_EQ(folder_files(), files);
  EXPECT_EQ(w.child_window(ChildKind::Database), nullptr);
  EXPECT_EQ(data_shown, 0);
}

TEST_P(FileBoxes, AFailedBoxNamesTheCommandAndChangesNothing) {
  const BoxCase& c = GetParam();
  const auto before = the_network().clone();
  // The check question comes before the box, and the failure message after it, so the expectations
  // are queued in that order. For Open the message looked for is "Sorry, failed 'Open...'
  // command."
  if (c.check_question) expect_check_question();
  services.boxes.expect_text_containing(std::string("Sorry, failed ") + c.caption + " command.");
  choose(kBoxFails);
  click(c.item);
  EXPECT_EQ(network_differences(*before, the_network()), std::vector<std::string>{});
  EXPECT_EQ(recent_files(), (std::vector<std::string>{"", "", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(EveryFileBox, FileBoxes, ::testing::ValuesIn(kBoxCases));

TEST_F(FileCommandsTest, TheQtOpenBoxListsVersion6FilesInEitherLetterCaseAndOpensTheChosenOne) {
  const std::string rich = put("RICH.AZV", ver6_fixture("rich.azv"));
  put("small.azv", ver6_fixture("small.azv"));
  put("notes.txt", "not a data file");
  put("rich.zvk", ver5_fixture("rich/rich.zvk"));
  // Makes the test folder the current one of the process, and it is this folder whose files the
  // box is expected to list.
  QDir::setCurrent(QString::fromStdString(folder.folder()));
  // Takes out the fixture's runner, so that the real Qt dialog opens. run_box is not called in
  // this test, and nothing is put into choices or boxes_seen.
  w.cmnDlgZORVAK.set_runner({});
  QString title, filter;
  QStringList listed;
  // Has to be set up before the click: the command does not return until the modal box is closed,
  // so everything done to the box happens in this function. The results are carried out through
  // the captured variables and checked after the click.
  testing::when_modal_shown([&](QWidget* box) {
    auto* dialog = qobject_cast<QFileDialog*>(box);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    filter = dialog->selectedNameFilter();
    auto* view = dialog->findChild<QListView*>("listView");
    ASSERT_NE(view, nullptr);
    // The dialog's model reads the folder in the background, and the view can still be empty when
    // the box appears. Reading the rows at once would make the result depend on timing.
    EXPECT_TRUE(QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) >= 2; }));
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
      listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
    // Typed as the user types it: the name field has the focus of the box on
    // the screen, and a file chosen from code leaves a focused field as it is.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(rich));
    // QFileDialog declares accept() as protected, while it is public in QDialog, hence the cast.
    // The function is virtual, so the file dialog's own version still runs and takes over the
    // typed name.
    static_cast<QDialog*>(dialog)->accept();
  });
  click("mnuFileComOpen");
  EXPECT_EQ(title.toStdString(), "Open File  - Select '*.azv' -  ");
  EXPECT_EQ(filter.toStdString(), "ZORVAK Data (*.azv)");
  // Sorted so that the comparison does not depend on the order in which the view lists the files.
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"RICH.AZV", "small.azv"}));
  EXPECT_EQ(testing::file_data_differences(*testing::rich_network(), the_network(), testing::DataFileKind::Ver6),
            std::vector<std::string>{});
  EXPECT_EQ(Recent_File(0), rich);
  EXPECT_NE(w.child_window(ChildKind::Database), nullptr);
}

// ---- New, Save, Save As -------------------------------------------------------------------

TEST_F(FileCommandsTest, SaveOfANewNetworkRunsSaveAsPresetSample) {
  // Any name other than the sample's will do; without the change, the check after New could not
  // tell a fresh network from the old one.
  the_network().Mine_Name = "Changed name";
  click("mnuFileComNew");
  EXPECT_EQ(the_network().Mine_Name, "Sample      ");
  EXPECT_NE(w.child_window(ChildKind::Database), nullptr);
  EXPECT_EQ(data_shown, 1);

  // The data check runs to its end before the box, when the user wants it;
  // this one passes, and counts itself as a check that passed does.
  std::vector<std::string> order;
  // Stands in for the data check and notes that it ran. It raises Check_Count itself, since
  // nothing else in this test would.
  shell_registry().set_command("mnuDataComCheck_Click", [&order] {
    order.push_back("check");
    ++the_network().Check_Count;
  });
  expect_check_question(zorvak::answer::Yes);
  choose(folder.file("Sample.azv"));
  // Zero makes Save put the check question, which the expectation above answers with Yes.
  the_network().Check_Count = 0;
  click("mnuFileComSave");
  ASSERT_EQ(boxes_seen.size(), 1u);
  EXPECT_EQ(boxes_seen[0].box, Box::Save);
  EXPECT_EQ(boxes_seen[0].file_name, "Sample.azv");
  EXPECT_EQ(order, std::vector<std::string>{"check"});
  EXPECT_EQ(testing::lines_of(folder.read("Sample.azv")).front(), "ZORVAK Data File Version 6");
  EXPECT_EQ(Recent_File(0), folder.file("Sample.azv"));
  EXPECT_EQ(current_data_file().path, folder.file("Sample.azv"));

  // With a data check run since, Save goes to that file without a question.
  fs::remove(folder.file("Sample.azv"));
  the_network().Check_Count = 2;
  click("mnuFileComSave");
  EXPECT_EQ(boxes_seen.size(), 1u);
  EXPECT_TRUE(folder.exists("Sample.azv"));
  // A successful save sets the count back from 2 to 0, so the save after it would ask again.
  EXPECT_EQ(the_network().Check_Count, 0);
}

TEST_F(FileCommandsTest, NewOpenSaveReopenRoundTripsTheRichFixture) {
  const std::string rich = put("mines/rich.azv", ver6_fixture("rich.azv"));
  click("mnuFileComNew");
  choose(rich);
  click("mnuFileComOpen");
  Network& net = the_network();
  EXPECT_EQ(testing::file_data_differences(*testing::rich_network(), net, testing::DataFileKind::Ver6),
            std::vector<std::string>{});
  EXPECT_EQ(net.Data_Version, 6);
  // Opening also leaves UserDef.cmt behind. It goes into the test folder itself and not beside the
  // data file in mines/.
  EXPECT_EQ(folder.read("UserDef.cmt"), ver6_fixture("rich.cmt"));
  // Kept as the state straight after Open, to compare with the same file read again through the
  // recent files after a save and a New.
  const auto opened = net.clone();

  fs::remove(rich);
  expect_check_question();
  click("mnuFileComSave");
  EXPECT_EQ(testing::read_bytes(rich), ver6_fixture("rich.azv"));

  click("mnuFileComNew");
  // The sample network has five nodes. The check makes sure that the opened data are gone, so the
  // comparison after the next click cannot pass on what was still in memory.
  EXPECT_EQ(the_network().NNode, 5);
  click("mnuFileComPrefile", 0);
  EXPECT_EQ(network_differences(*opened, the_network()), std::vector<std::string>{});
  EXPECT_EQ(recent_files(), (std::vector<std::string>{rich, "", "", ""}));
  EXPECT_EQ(data_shown, 4);  // New, Open, New, the recent file
}

TEST_F(FileCommandsTest, NewClosesEveryWindowAndEmptiesTheDisplayLists) {
  std::vector<std::string> ran;
  for (const char* lists : {"Empty_Graph_Lists", "Empty_CAD_Lists"})
    shell_registry().set_command(lists, [&ran, lists] { ran.push_back(lists); });
  // Showing the CAD window asks about rough CAD data when the network has none; the question is
  // expected only in that case.
  if (the_network().CAD_Exist == 0) services.boxes.expect_text_containing("Gnerate rough CAD data", answer::No);
  for (std::int16_t kind = 0; kind <= 3; ++kind) w.mnuWinSelCom_Click(kind);
  // A QPointer turns null when its object is deleted. With a plain pointer the test could not tell
  // a new database window from the old one, because the new one may get the same address.
  const QPointer<MdiChildWindow> database = w.child_window(ChildKind::Database);
  const QPointer<MdiChildWindow> cad = w.child_window(ChildKind::Cad);
  the_network().Check_Count = 3;
  click("mnuFileComNew");
  // Lets the event loop run, so that windows whose deletion was put off until then are gone before
  // the pointers are looked at.
  testing::process_events();
  EXPECT_EQ(ran, (std::vector<std::string>{"Empty_Graph_Lists", "Empty_CAD_Lists"}));
  EXPECT_TRUE(database.isNull()) << "the database window is loaded anew";
  EXPECT_TRUE(cad.isNull());
  for (ChildKind kind : {ChildKind::Analysis, ChildKind::Graphic, ChildKind::Cad})
    EXPECT_EQ(w.child_window(kind), nullptr);
  EXPECT_NE(w.child_window(ChildKind::Database), nullptr);
  EXPECT_EQ(w.Tag("mnuWindowCom"), "database");
  EXPECT_EQ(the_network().Check_Count, 0);
}

// ---- The recent files ---------------------------------------------------------------------

TEST_F(FileCommandsTest, AMissingRecentFileIsReportedAndChangesNothing) {
  const std::string kept = put("kept.azv", ver6_fixture("rich.azv"));
  const std::string gone = folder.file("gone.azv");
  Recent_File(0) = kept;
  Recent_File(1) = gone;
  w.show_recent_files();
  // A count other than 0 makes a wrongly started load visible, since New and the reads leave it at
  // 0. It is set before the clone so that it is part of the state compared.
  the_network().Check_Count = 1;
  const auto before = the_network().clone();
  services.boxes.expect({"Not found \"" + gone + "\"file.\rPlease Try Again.", "ZORVAK for Windows", MsgButtons::OkOnly,
                         MsgIcon::Information, MsgDefault::First, true, ""});
  click("mnuFileComPrefile", 1);
  // The missing file keeps its slot and its menu entry, and the file above it keeps its own.
  EXPECT_EQ(recent_files(), (std::vector<std::string>{kept, gone, "", ""}));
  EXPECT_EQ(w.item("mnuFileComPrefile", 1)->text().toStdString(), gone);
  EXPECT_TRUE(w.item("mnuFileComPrefile", 1)->isVisible());
  EXPECT_EQ(network_differences(*before, the_network()), std::vector<std::string>{});
  EXPECT_EQ(w.child_window(ChildKind::Database), nullptr);
}

TEST_F(FileCommandsTest, RecentFileOrderAfterEachCommand) {
  const std::string a = put("a.azv", ver6_fixture("rich.azv"));
  const std::string b = put("b.azv", ver6_fixture("rich.azv"));
  const std::string c = folder.file("c.azv");
  const std::string f = put("f.azv", ver6_fixture("rich.azv"));
  const std::string set = put_rich_set("set");
  // Export does not create the folder it writes to; a missing one makes it fail, as
  // AFailedExportIsNoStoreOfTheData shows.
  fs::create_directories(folder.file("out"));
  using List = std::vector<std::string>;
  // The list in memory, and in the settings file at once: a program that is
  // killed before its close keeps it.
  const auto expect_recent = [](const List& list, const char* command) {
    EXPECT_EQ(recent_files(), list) << command;
    const IniFile ini(Ini_File);
    List on_disk;
    for (int i = 1; i <= 4; ++i) on_disk.push_back(ini.get_string("Files", std::to_string(i), "<none>", 258));
    EXPECT_EQ(on_disk, list) << command << ": the settings file";
  };

  choose(a);
  click("mnuFileComOpen");
  expect_recent(List{a, "", "", ""}, "Open");
  choose(b);
  click("mnuFileComOpen");
  expect_recent(List{b, a, "", ""}, "Open");
  expect_check_question();
  choose(c);
  click("mnuFileComSaveAs");
  expect_recent(List{c, b, a, ""}, "Save As");
  choose(set);
  click("mnuFileComImport");
  expect_recent(List{set, c, b, a}, "Import");
  expect_check_question();
  choose(folder.file("out/rich.zvk"));
  click("mnuFileComExport");
  // An export leaves the list alone: the network still belongs to the file it came from.
  expect_recent(List{set, c, b, a}, "Export");
  // Index 2 is b in {set, c, b, a}. It moves to the front, and set and c slide down one place,
  // which gives {b, set, c, a}; a keeps its place and b is not listed twice.
  click("mnuFileComPrefile", 2);
  expect_recent(List{b, set, c, a}, "recent file 3");
  expect_check_question();
  click("mnuFileComSave");
  expect_recent(List{b, set, c, a}, "Save");
  click("mnuFileComNew");
  expect_recent(List{b, set, c, a}, "New");
  choose(f);
  click("mnuFileComOpen");
  // There are four slots, so f at the front pushes a, the last one, off the list.
  expect_recent(List{f, b, set, c}, "Open of a fifth file");
  for (std::int16_t i = 0; i <= 3; ++i) EXPECT_EQ(w.item("mnuFileComPrefile", i)->text().toStdString(), Recent_File(i));
  EXPECT_TRUE(w.item("Separeter12")->isVisible());
}

// ---- Import and Export ---------------------------------------------------------------------

TEST_F(FileCommandsTest, ImportAndExportTheRichSetFromTheMenu) {
  const std::string index = put_rich_set("set");
  the_network().Check_Count = 2;
  choose(index);
  click("mnuFileComImport");
  const auto imported = imported_rich_set(index);
  EXPECT_EQ(network_differences(*imported, the_network()), std::vector<std::string>{});
  EXPECT_EQ(the_network().Data_Version, 5);
  EXPECT_EQ(Recent_File(0), index);
  EXPECT_EQ(current_data_file().path, index);
  EXPECT_EQ(current_data_file().version, 5);
  EXPECT_NE(w.child_window(ChildKind::Database), nullptr);
  EXPECT_EQ(data_shown, 1);

  fs::create_directories(folder.file("out"));
  expect_check_question();
  choose(folder.file("out/rich.zvk"));
  click("mnuFileComExport");
  ASSERT_EQ(boxes_seen.size(), 2u);
  EXPECT_EQ(boxes_seen[1].file_name, "Rich min.zvk");  // from the mine name "Rich mine   "
  // Counted to be compared with the number of files in out/, so that a file exported in addition
  // to the set fails the test as well as a missing or different one.
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(std::string(ZORVAK_FIXTURES_DIR) + "/ver5/rich")) {
    ++files;
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(folder.read("out/" + name), ver5_fixture("rich/" + name)) << name;
  }
  EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(folder.file("out")), {})), files);
  EXPECT_EQ(Recent_File(0), index);
  EXPECT_EQ(current_data_file().path, index);
  EXPECT_EQ(the_network().Check_Count, 0);
}

TEST_F(FileCommandsTest, AFailedExportIsNoStoreOfTheData) {
  // With a count of 1 the check question does not come, and a count still at 1 afterwards shows
  // that the failed export was not taken for a store, which would have set it to 0.
  the_network().Check_Count = 1;
  services.boxes.expect_text_containing("Sorry, failed Save All Files Name command.");
  choose(folder.file("no such folder/mine.zvk"));
  click("mnuFileComExport");
  EXPECT_EQ(the_network().Check_Count, 1);
  ASSERT_FALSE(services.boxes.shown().empty());
  // The detail has two lines, the reason and then "File: " with the full path. FailedReads takes
  // it apart in the same way.
  EXPECT_EQ(services.boxes.shown().back().detail,
            "the folder does not exist\nFile: " + folder.file("no such folder/mine.zvk"));
}

// ---- Which file Save writes ----------------------------------------------------------------

TEST_F(FileCommandsTest, SaveWritesTheFileLastOpenedFromTheRecentFilesNotTheBoxesLastName) {
  // The two files hold different networks on purpose. After the second one is read the dialog
  // still carries the name box.azv; if Save went by that name, box.azv would turn from the
  // three-node network into the rich one.
  const std::string box_file = put("box.azv", ver6_fixture("three_nodes.azv"));
  const std::string listed = put("listed.azv", ver6_fixture("rich.azv"));
  choose(box_file);
  click("mnuFileComOpen");
  Recent_File(1) = listed;
  w.show_recent_files();
  click("mnuFileComPrefile", 1);
  fs::remove(listed);
  expect_check_question();
  click("mnuFileComSave");
  EXPECT_EQ(folder.read("box.azv"), ver6_fixture("three_nodes.azv"));
  EXPECT_EQ(folder.read("listed.azv"), ver6_fixture("rich.azv"));
}

TEST_F(FileCommandsTest, SaveAfterAnImportAsksForAVersion6FileAndLeavesTheIndexFile) {
  const std::string index = put_rich_set("set");
  choose(index);
  click("mnuFileComImport");
  expect_check_question();
  choose("");
  click("mnuFileComSave");
  ASSERT_EQ(boxes_seen.size(), 2u);
  EXPECT_EQ(boxes_seen[1].box, Box::Save);
  EXPECT_EQ(boxes_seen[1].filter, "ZORVAK Data | *.azv");
  EXPECT_EQ(boxes_seen[1].file_name, "Rich min.azv");
  EXPECT_EQ(folder.read("set/rich.zvk"), ver5_fixture("rich/rich.zvk"));

  // Saved as a version 6 file, the data belong to that file from then on.
  expect_check_question();
  choose(folder.file("rich.azv"));
  click("mnuFileComSaveAs");
  fs::remove(folder.file("rich.azv"));
  expect_check_question();
  click("mnuFileComSave");
  EXPECT_TRUE(folder.exists("rich.azv"));
  EXPECT_EQ(folder.read("set/rich.zvk"), ver5_fixture("rich/rich.zvk"));
}

TEST_F(FileCommandsTest, SaveAfterAnExportWritesTheOpenedFileNotTheExportedIndex) {
  const std::string rich = put("rich.azv", ver6_fixture("rich.azv"));
  choose(rich);
  click("mnuFileComOpen");
  fs::create_directories(folder.file("out"));
  expect_check_question();
  choose(folder.file("out/rich.zvk"));
  click("mnuFileComExport");
  // Taken before Save runs, as the state the exported index must still have afterwards.
  const std::string exported_index = folder.read("out/rich.zvk");
  fs::remove(rich);
  expect_check_question();
  click("mnuFileComSave");
  EXPECT_EQ(folder.read("rich.azv"), ver6_fixture("rich.azv"));
  EXPECT_EQ(folder.read("out/rich.zvk"), exported_index);
}

TEST_F(FileCommandsTest, AnImportedIndexFileInTheRecentFilesIsImportedAgain) {
  const std::string index = put_rich_set("set");
  choose(index);
  click("mnuFileComImport");
  click("mnuFileComNew");
  Recent_File(1) = folder.file("other.azv");
  w.show_recent_files();
  click("mnuFileComPrefile", 0);  // no message: the set is read as a set
  EXPECT_EQ(network_differences(*imported_rich_set(index), the_network()), std::vector<std::string>{});
  EXPECT_EQ(current_data_file().path, index);
  EXPECT_EQ(current_data_file().version, 5);
}

// ---- Failed reads ---------------------------------------------------------------------------

// How a broken file is read: through the open box, from the recent files, or
// as a data set through the import box.
struct FailedRead {
  // Picks the way through the test and is printed when a case fails. "import" breaks a component
  // of a version 5 set, the other two use a version 6 file that is cut short.
  const char* how;
  // A part of the expected message. For the import it is only the beginning that the failure
  // messages have in common.
  const char* message;
};

std::ostream& operator<<(std::ostream& os, const FailedRead& c) { return os << c.how; }

class FailedReads : public FileCommandsTest, public ::testing::WithParamInterface<FailedRead> {};

TEST_P(FailedReads, LeaveTheNetworkTheCurrentFileTheRecentFilesAndTheWindowsAsTheyWere) {
  const FailedRead& c = GetParam();
  const std::string rich = put("rich.azv", ver6_fixture("rich.azv"));
  choose(rich);
  click("mnuFileComOpen");
  w.mnuWinSelCom_Click(1);  // the analysis window too
  const QPointer<MdiChildWindow> database = w.child_window(ChildKind::Database);
  const QPointer<MdiChildWindow> analysis = w.child_window(ChildKind::Analysis);
  ASSERT_FALSE(database.isNull());
  ASSERT_FALSE(analysis.isNull());
  // Does two jobs: a failed read that reset the count would show in the comparison, and the Save
  // at the end runs without the check question.
  the_network().Check_Count = 1;
  // Changed in memory after the file was read, so a failed read must give back the network as it
  // stood and not merely read rich.azv again.
  the_network().Wet_Method_Tag = "area";
  the_network().GL_View.Zoom = 2.5f;
  const auto before = the_network().clone();

  std::string broken;
  if (std::string(c.how) == "import") {
    broken = put_rich_set("set");
    std::string airways = ver5_fixture("rich/rich.arw");
    airways.replace(airways.find("0.015"), 5, "0.0x5");  // a letter in the first resistance
    // Overwrites one component and leaves the index file whole. The index itself can be read, and
    // the failure comes later, from within the set.
    put("set/rich.arw", airways);
  } else {
    broken = put("cut.azv", cut_rich_file());
  }
  // Taken after the broken files are in place, so a difference later can only come from the failed
  // read.
  const auto files = folder_files();
  Recent_File(1) = broken;
  w.show_recent_files();
  const std::vector<std::string> recent = recent_files();

  services.boxes.expect_text_containing(c.message);
  if (std::string(c.how) == "recent file") {
    click("mnuFileComPrefile", 1);
  } else {
    choose(broken);
    click(std::string(c.how) == "open" ? "mnuFileComOpen" : "mnuFileComImport");
  }
  testing::process_events();
  // The box says why below its line and names the broken file.
  ASSERT_FALSE(services.boxes.shown().empty());
  const std::string& detail = services.boxes.shown().back().detail;
  // For a set the file named is the component that could not be read, rich.arw, and not the index
  // that was chosen in the box.
  const std::string broken_file = std::string(c.how) == "import" ? folder.file("set/rich.arw") : broken;
  EXPECT_NE(detail.find(std::string(c.how) == "import" ? "is not a number" : "the file ends"), std::string::npos)
      << detail;
  EXPECT_EQ(detail.substr(detail.find('\n') + 1), "File: " + broken_file) << detail;
  EXPECT_EQ(network_differences(*before, the_network()), std::vector<std::string>{});
  EXPECT_EQ(current_data_file().path, rich);
  EXPECT_EQ(recent_files(), recent);
  EXPECT_FALSE(database.isNull());
  // The same object as before, not just some database window: the failed read must not have closed
  // the window and loaded it anew.
  EXPECT_EQ(w.child_window(ChildKind::Database), database.data());
  EXPECT_EQ(w.child_window(ChildKind::Analysis), analysis.data());
  EXPECT_EQ(folder_files(), files) << "UserDef.cmt and every other file stay as they were";

  // The next Save stores the data in memory in the file they came from.
  fs::remove(rich);
  click("mnuFileComSave");
  // The comparison is with a direct save of the clone and not with the fixture, because the
  // network was changed after it was opened.
  ASSERT_TRUE(Save_Ver6_Data_File(*before, folder.file("expected.azv")));
  EXPECT_EQ(folder.read("rich.azv"), folder.read("expected.azv"));
}

INSTANTIATE_TEST_SUITE_P(OpenRecentAndImport, FailedReads,
                         ::testing::Values(FailedRead{"open", kReadFailure}, FailedRead{"recent file", kReadFailure},
                                           FailedRead{"import", "Sorry, failed "}));

// ---- Folders and file names outside ASCII -----------------------------------------------

bool is_utf8(const std::string& bytes) { return QString::fromUtf8(bytes).toUtf8().toStdString() == bytes; }

// "Süd mine" in UTF-8, the name the files take.
const std::string kSued =
    "S\xC3\xBC"
    "d mine";

// Each case works in a sub-folder of the test folder whose name is outside ASCII.
class NonAsciiPaths : public FileCommandsTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string sub() const { return GetParam(); }
  std::string path(const std::string& name) const { return folder.file(sub() + "/" + name); }
  // Every file below the sub-folder, by its name relative to it.
  std::set<std::string> names_on_disk() const {
    // A set, so the order in which the file system lists the entries does not matter in the
    // comparisons.
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder.file(sub())))
      names.insert(fs::relative(entry.path(), folder.file(sub())).string());
    return names;
  }
};

TEST_P(NonAsciiPaths, OpenSaveAsAndTheRecentFilesKeepTheNamesAndTheData) {
  const std::string source = put(sub() + "/rich.azv", ver6_fixture("rich.azv"));
  const std::string saved = path(kSued + ".azv");
  choose(source);
  click("mnuFileComOpen");
  EXPECT_EQ(testing::file_data_differences(*testing::rich_network(), the_network(), testing::DataFileKind::Ver6),
            std::vector<std::string>{});

  expect_check_question();
  choose(saved);
  click("mnuFileComSaveAs");
  ASSERT_EQ(boxes_seen.size(), 2u);
  EXPECT_EQ(boxes_seen[1].init_dir, folder.file(sub()) + "/") << "Save As starts in the folder of the opened file";
  EXPECT_EQ(boxes_seen[1].file_name, "Rich min.azv");
  EXPECT_EQ(testing::read_bytes(saved), ver6_fixture("rich.azv"));
  EXPECT_EQ(Recent_File(0), saved);
  EXPECT_EQ(w.item("mnuFileComPrefile", 0)->text(), QString::fromUtf8(saved));

  click("mnuFileComNew");
  click("mnuFileComPrefile", 0);
  EXPECT_EQ(testing::file_data_differences(*testing::rich_network(), the_network(), testing::DataFileKind::Ver6),
            std::vector<std::string>{});
  click("mnuFileComNew");
  choose(saved);
  click("mnuFileComOpen");
  EXPECT_EQ(testing::file_data_differences(*testing::rich_network(), the_network(), testing::DataFileKind::Ver6),
            std::vector<std::string>{});
  EXPECT_EQ(current_data_file().path, saved);

  for (const std::string& name : names_on_disk()) EXPECT_TRUE(is_utf8(name)) << name;
  // Exactly these two names: a file written under a wrongly encoded name would appear as a third.
  // UserDef.cmt is not among them because it goes into the test folder and not the sub-folder.
  EXPECT_EQ(names_on_disk(), (std::set<std::string>{"rich.azv", kSued + ".azv"}));
}

TEST_P(NonAsciiPaths, ImportExportAndTheRecentIndexKeepTheNamesAndTheData) {
  // The expected network is read from a copy under a plain ASCII path. Read from the same path as
  // the import, a mistake with the name could affect both sides alike and go unnoticed.
  const std::string ascii_index = put_rich_set("ascii");
  const std::string index = put_rich_set(sub() + "/set");
  const auto expected = imported_rich_set(ascii_index);
  choose(index);
  click("mnuFileComImport");
  EXPECT_EQ(network_differences(*expected, the_network()), std::vector<std::string>{});
  EXPECT_EQ(Recent_File(0), index);

  // Exported under a name outside ASCII: every component takes it.
  const std::string exported = path(kSued + ".zvk");
  expect_check_question();
  choose(exported);
  click("mnuFileComExport");
  ASSERT_EQ(boxes_seen.size(), 2u);
  EXPECT_EQ(boxes_seen[1].init_dir, folder.file(sub() + "/set/")) << "Export starts in the folder of the imported set";
  // The first line of an index holds the base name of its set. The exported index therefore
  // differs from the fixture's, and the loop below leaves out .zvk while it compares the
  // components byte for byte.
  EXPECT_EQ(testing::lines_of(testing::read_bytes(exported)).front(), kSued);
  for (const auto& entry : fs::directory_iterator(std::string(ZORVAK_FIXTURES_DIR) + "/ver5/rich")) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".zvk") continue;
    EXPECT_EQ(testing::read_bytes(path(kSued + extension)), ver5_fixture("rich/rich" + extension)) << extension;
  }
  for (const std::string& name : names_on_disk()) EXPECT_TRUE(is_utf8(name)) << name;

  // New comes before each of the two reads that follow, so neither comparison can pass on data
  // left in memory by the step before.
  click("mnuFileComNew");
  choose(exported);
  click("mnuFileComImport");
  EXPECT_EQ(network_differences(*expected, the_network()), std::vector<std::string>{});
  click("mnuFileComNew");
  click("mnuFileComPrefile", 0);  // the exported set, imported last
  EXPECT_EQ(network_differences(*expected, the_network()), std::vector<std::string>{});
  EXPECT_EQ(current_data_file().path, exported);
}

TEST_P(NonAsciiPaths, AMissingRecentFileShowsItsPathExactly) {
  const std::string gone = path(kSued + ".azv");
  Recent_File(0) = gone;
  w.show_recent_files();
  // The box's text is Windows-1252: a path the code page spells whole is the
  // text alone; any other also stands exactly, in UTF-8, below the text.
  const std::string spelt = utf8_to_cp1252(gone);
  // A character the code page lacks does not survive the way there and back. The Latin folder
  // comes back unchanged, so the detail is empty; the Cyrillic one does not, and the exact path is
  // expected as the detail.
  const bool whole = cp1252_to_utf8(spelt) == gone;
  services.boxes.expect({"Not found \"" + spelt + "\"file.\rPlease Try Again.", "ZORVAK for Windows",
                         MsgButtons::OkOnly, MsgIcon::Information, MsgDefault::First, true, whole ? "" : gone});
  click("mnuFileComPrefile", 0);
  EXPECT_EQ(Recent_File(0), gone);
}

// The cases get names of their own because GoogleTest allows only ASCII letters, digits and
// underscores in a test name. The first folder name is split after its escape, since the e that
// follows would be read as one more hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(Folders, NonAsciiPaths,
                         ::testing::Values("donn\xC3\xA9"
                                           "es",
                                           "\xD1\x88\xD0\xB0\xD1\x85\xD1\x82\xD0\xB0"),
                         [](const auto& info) { return info.index == 0 ? "Latin" : "Cyrillic"; });

TEST_F(FileCommandsTest, SaveAsAndExportStartInTheFolderOfTheDataFileLastOpenedSavedOrImported) {
  const std::string a = put("a/rich.azv", ver6_fixture("rich.azv"));
  const std::string set = put_rich_set("b");
  fs::create_directories(folder.file("c"));
  // Searched from the newest box backwards, because the Open and Import boxes are recorded in the
  // same list and must be passed over.
  const auto last_save_box_folder = [this] {
    for (auto it = boxes_seen.rbegin(); it != boxes_seen.rend(); ++it)
      if (it->box == Box::Save) return it->init_dir;
    return std::string("(no save box)");
  };

  expect_check_question();
  choose("");
  click("mnuFileComSaveAs");
  EXPECT_EQ(last_save_box_folder(), "") << "no data file yet: the box's own choice";
  choose(a);
  click("mnuFileComOpen");
  expect_check_question();
  choose("");
  click("mnuFileComExport");
  EXPECT_EQ(last_save_box_folder(), folder.file("a/"));
  choose(set);
  click("mnuFileComImport");
  expect_check_question();
  choose(folder.file("c/saved.azv"));
  click("mnuFileComSaveAs");
  // The folder is the one the box started with: b/, from the import just before. The choice of
  // c/saved.azv takes effect only after that, and the next box starts in c/.
  EXPECT_EQ(last_save_box_folder(), folder.file("b/"));
  click("mnuFileComNew");  // the data belong to no file, the folder stays
  expect_check_question();
  choose("");
  click("mnuFileComExport");
  EXPECT_EQ(last_save_box_folder(), folder.file("c/"));
  EXPECT_EQ(boxes_seen.back().file_name, "Sample.zvk");
}

// ---- Exit ----------------------------------------------------------------------------------

// A child window that counts its unloads.
class CountingWindow : public MdiChildWindow {
 public:
  // The count lives in the test, and the window holds a reference to it, so the variable has to
  // outlive the window.
  CountingWindow(ChildKind kind, int& unloads) : MdiChildWindow(kind), unloads_(unloads) {}
  void Form_Unload() override { ++unloads_; }

 private:
  int& unloads_;
};

TEST_F(FileCommandsTest, ExitConfirmedClosesTheChildWindowsAndTheMainWindowAsItsCloseBoxDoes) {
  std::vector<std::string> ran;
  for (const char* lists : {"Empty_Graph_Lists", "Empty_CAD_Lists"})
    shell_registry().set_command(lists, [&ran, lists] { ran.push_back(lists); });
  int unloads = 0;
  shell_registry().set_factory(ChildKind::Cad, [&unloads] { return new CountingWindow(ChildKind::Cad, unloads); });
  // Index 3 is the CAD window, which now comes from the factory set above; the factory must be in
  // place before the window is first shown.
  w.mnuWinSelCom_Click(3);
  // The second button, No, is the default, so pressing Enter does not end the program. The same
  // request is expected for both clicks.
  const MessageBoxRequest question{"Do you really want to exit the application?",
                                   "ZORVAK for Windows",
                                   MsgButtons::YesNo,
                                   MsgIcon::Question,
                                   MsgDefault::Second,
                                   false,
                                   ""};

  services.boxes.expect(question, zorvak::answer::No);
  click("mnuFileComExit");
  EXPECT_EQ(zorvak60_if_loaded(), &w);
  EXPECT_NE(w.child_window(ChildKind::Cad), nullptr);
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(folder.exists("zorvak.ini")) << "the settings are written whatever the answer";

  services.boxes.expect(question, zorvak::answer::Yes);  // asked once only
  click("mnuFileComExit");
  testing::process_events();
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"Empty_Graph_Lists", "Empty_CAD_Lists"}));
  // The main window is gone from here on, so the test ends without using w again.
  EXPECT_EQ(zorvak60_if_loaded(), nullptr);
}

// ---- Changes not saved ------------------------------------------------------------

const char* const kSaveChanges = "Network Data have been changed since they were read or saved last!";
const char* const kExitQuestion = "Do you really want to exit the application?";

// The commands that drop the network in memory, each with what shows that it
// went on: a file box for Open and Import, the recent file read, the sample
// network made, the main window closed.
struct DropCase {
  const char* name;
  const char* item;
  // 0 for the recent file, which is the slot open_and_change() fills with rich.azv; kNoIndex for
  // the others.
  std::int16_t index;
  // True if the command shows a file box once the save question is settled. run() then queues a
  // cancel for it, and the fixture's destructor complains if the box does not come.
  bool file_box;
};

std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.name; }

class ChangedData : public FileCommandsTest, public ::testing::WithParamInterface<DropCase> {
 protected:
  // rich.azv opened (it is also the recent file), then a change a save would
  // store: a CAD position moved.
  void open_and_change() {
    rich = put("mines/rich.azv", ver6_fixture("rich.azv"));
    choose(rich);
    click("mnuFileComOpen");
    // Makes sure that 0.45 really is a change. If the fixture already held that value, no save
    // question would come and the tests would fail for a misleading reason.
    ASSERT_EQ(the_network().CAD_X(3), 0.4f);
    the_network().CAD_X(3) = 0.45f;
  }
  // Runs the command; for Exit, the close question that follows the save
  // question is answered `exit`.
  void run(std::int16_t exit = zorvak::answer::No) {
    const DropCase& c = GetParam();
    // Added behind what the caller has already queued, as the close question follows the save
    // question. A test must therefore state its save question before it calls run(). The default
    // No keeps the main window open.
    if (std::string(c.item) == "mnuFileComExit") services.boxes.expect_text_containing(kExitQuestion, exit);
    if (c.file_box) choose("");  // cancelled: the command went on to its box
    click(c.item, c.index);
    testing::process_events();
  }
  std::string rich;
};

TEST_P(ChangedData, AskFirstAndCancelChangesNothing) {
  open_and_change();
  // Opening rich.azv has already recorded one box, so the count is compared with this value and
  // not with 0.
  const std::size_t boxes = boxes_seen.size();
  services.boxes.expect_text_containing(kSaveChanges, zorvak::answer::Cancel);
  // Clicks directly and not through run(), which would queue a close question and a file box;
  // after Cancel neither may appear.
  click(GetParam().item, GetParam().index);
  testing::process_events();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(services.boxes.shown().size(), 1u);
  EXPECT_EQ(boxes_seen.size(), boxes);
  EXPECT_EQ(zorvak60_if_loaded(), &w);
  EXPECT_EQ(the_network().CAD_X(3), 0.45f);
  EXPECT_EQ(testing::read_bytes(rich), ver6_fixture("rich.azv"));
}

TEST_P(ChangedData, NoGoesOnWithoutSaving) {
  open_and_change();
  services.boxes.expect_text_containing(kSaveChanges, zorvak::answer::No);
  run();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(testing::read_bytes(rich), ver6_fixture("rich.azv"));
}

TEST_P(ChangedData, YesSavesToTheOpenedFileFirst) {
  open_and_change();
  const MessageBoxRequest save_question{std::string(kSaveChanges) +
                                            "\rDo you want to save the Data ?\r"
                                            "If you select 'Yes' button, save the Data.\r"
                                            "Or you select 'No' button, the changed Data will be lost.\r"
                                            "Or you select 'Cancel' button, return to the Data.",
                                        "ZORVAK for Windows",
                                        MsgButtons::YesNoCancel,
                                        MsgIcon::Question,
                                        MsgDefault::First,
                                        true,
                                        ""};
  services.boxes.expect(save_question, zorvak::answer::Yes);
  // The save chosen with Yes is the ordinary Save, with its own check question, since the count is
  // 0 after the file was opened. The order is save question, check question and then, for Exit,
  // the close question.
  expect_check_question();
  run();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  // Read back from disk into a separate network, because by now the command may have replaced the
  // one in memory.
  auto saved = Network::create();
  Init_Data(*saved);
  Clear_All_Data(*saved);
  ASSERT_TRUE(Read_Ver6_Data_File(*saved, rich));
  EXPECT_EQ(saved->CAD_X(3), 0.45f);
}

// The names become part of the test names and so have no spaces.
INSTANTIATE_TEST_SUITE_P(Commands, ChangedData,
                         ::testing::Values(DropCase{"New", "mnuFileComNew", kNoIndex, false},
                                           DropCase{"Open", "mnuFileComOpen", kNoIndex, true},
                                           DropCase{"RecentFile", "mnuFileComPrefile", 0, false},
                                           DropCase{"Import", "mnuFileComImport", kNoIndex, true},
                                           DropCase{"Exit", "mnuFileComExit", kNoIndex, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, DataAsTheyWereReadOrSavedAreDroppedWithoutTheQuestion) {
  const std::string rich = put("mines/rich.azv", ver6_fixture("rich.azv"));
  choose(rich);
  click("mnuFileComOpen");
  click("mnuFileComNew");  // as read: nothing asked
  // Changes the sample network that New made. Data that belong to no file are guarded by the
  // question as well.
  the_network().Node_Elev(2) = 7;
  services.boxes.expect_text_containing(kSaveChanges, zorvak::answer::No);
  click("mnuFileComPrefile", 0);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  // Back at the value from the file, which shows that the recent file was read, and makes the 51
  // set next a real change.
  EXPECT_EQ(the_network().Airway_Flow(1, 1), 50.0f);
  // A calculation's result changed, and saved: the next command asks nothing.
  the_network().Airway_Flow(1, 1) = 51.0f;
  expect_check_question();
  click("mnuFileComSave");
  services.boxes.expect_text_containing(kExitQuestion, zorvak::answer::No);
  click("mnuFileComExit");
  EXPECT_TRUE(services.boxes.all_expected_shown());
  // Three in all: the save question before the recent file, the check question of Save and the
  // close question of Exit. New and the last Exit added no save question.
  EXPECT_EQ(services.boxes.shown().size(), 3u);
}

TEST_F(FileCommandsTest, ASaveAsCancelledAfterYesKeepsTheProgramAndTheChanges) {
  click("mnuFileComNew");  // the data belong to no file
  the_network().Node_Elev(2) = 7;
  services.boxes.expect_text_containing(kSaveChanges, zorvak::answer::Yes);
  expect_check_question();
  choose("");  // the Save As box, cancelled
  click("mnuFileComExit");
  testing::process_events();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  // The save question and the check question. The cancelled box stops the exit there, because
  // going on would lose the changes the user asked to keep.
  EXPECT_EQ(services.boxes.shown().size(), 2u);  // no close question
  EXPECT_EQ(zorvak60_if_loaded(), &w);
  EXPECT_EQ(the_network().Node_Elev(2), 7);
}

}  // namespace
}  // namespace zorvak
