// File > Save, Save As and Export after a value typed into the database
// window's airway table: the data check the user asks for at the save
// refuses the value, and then the command says that nothing was written, the
// current data file and the recent files stay as they were, and the database
// window is in front with the value still in its cell. Answered No, the
// command writes the network as it holds it (the value typed is not in it).
// After a refused check, File > Open asks whether to save only when there is
// a change, and Yes at File > Exit saves and ends the program.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <bit>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "analysis/mdi_ana.h"
#include "database/mdi_data.h"
#include "model/clear_data.h"
#include "model/derived_data.h"
#include "model/init_data.h"
#include "model/ver5/import.h"
#include "model/ver6/ver6_file.h"
#include "platform/qt/common_dialog.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/file_commands.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/temp_dir.h"

namespace zorvak::testing {
namespace {

namespace fs = std::filesystem;

const char* const kCheckQuestion = "You have not checked Network Data.";

// A File command that recommends the check before it writes.
struct SaveCommand {
  const char* name;
  const char* item;
  const char* copy;     // the file the box chooses when the user answered No; null: Save, no box
  const char* caption;  // how the command is named when it gives up
};

const SaveCommand kCommands[] = {
    {"Save", "mnuFileComSave", nullptr, "'Save'"},
    {"SaveAs", "mnuFileComSaveAs", "copy.azv", "'Save As...'"},
    {"Export", "mnuFileComExport", "copy.zvk", "'Export...'"},
};

// A value of airway row 1 that the data file cannot keep.
struct Refused {
  const char* name;
  std::int32_t col;
  const char* typed;
  const char* cell;  // how the check names the cell
  float (*stored)(const Network& net);
  bool other_window_in_front;  // the user turned to the analysis window before saving
};

// Airway 1 - 2 as node 1 holds it.
Index airway(const Network& net) { return slot_towards(net, 1, 2); }

const Refused kRefused[] = {
    {"Heat", 6, "1000000", "'Heat' Column in Airway Folder, row 1",
     [](const Network& n) { return n.Airway_Heat(1, airway(n)); }, false},
    {"Resistance", 1, "1e8", "'Resistance' Column in Airway Folder, row 1",
     [](const Network& n) { return n.Airway_Resist(1, airway(n)); }, true},
    {"Perimeter", 3, "10000", "'Perimeter' Column in Airway Folder, row 1",
     [](const Network& n) { return n.Airway_Peri(1, airway(n)); }, false},
};

void PrintTo(const SaveCommand& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name << " \"" << c.typed << "\""; }

std::string bits(float v) { return std::to_string(std::bit_cast<std::uint32_t>(v)); }

// The main window with scripted file boxes, on the sample network saved as
// mine.azv.
class CheckedSampleFile : public ShellTest {
 protected:
  CheckedSampleFile() : w(shown_main_window()) {
    folder.write("zorvak-def.cmt", read_bytes(ZORVAK_DEFAULT_TEMPLATE));
    w.cmnDlgZORVAK.set_runner([this](CommonDialog& d, CommonDialog::Box) {
      ++boxes_shown;
      if (choices.empty()) {
        ADD_FAILURE() << "unexpected file box";
        return false;
      }
      d.FileName = choices.front();
      choices.pop_front();
      return true;
    });
  }
  ~CheckedSampleFile() override { EXPECT_TRUE(choices.empty()) << "a file box that was expected did not show"; }

  // The sample network saved as mine.azv and opened with File > Open, the
  // database window then showing it.
  void open_the_sample() {
    auto sample = Network::create();
    Init_Data(*sample);
    ASSERT_TRUE(Save_Ver6_Data_File(*sample, folder.file("mine.azv")));
    open(folder.file("mine.azv"));
    ASSERT_NE(MDIData::instance(), nullptr);
    ASSERT_EQ(current_data_file().path, folder.file("mine.azv"));
  }

  // File > Open of the file at `path`.
  void open(const std::string& path) {
    choices.push_back(path);
    w.item("mnuFileComOpen")->trigger();
    process_events();
  }

  // Types `text` into cell (1, col) of the airway table as the user does: the
  // first key opens the cell's text box, Enter writes it into the cell.
  void type_into_airway_cell(std::int32_t col, const std::string& text) {
    MDIData& data = *MDIData::instance();
    data.tabData->setCurrentIndex(1);
    FlexGrid& grid = *data.grdRoot;
    grid.SetFocus();
    grid.Set_Row(1);
    grid.Set_Col(col);
    process_events();
    QTest::keyClick(&grid, text[0]);
    QLineEdit& box = *data.txtEdit[0];
    ASSERT_TRUE(box.isVisible());
    QTest::keyClicks(&box, QString::fromStdString(text.substr(1)));
    QTest::keyClick(&box, Qt::Key_Return);
    process_events();
    ASSERT_EQ(grid.TextMatrix(1, col), text);
  }

  // Every file below the test folder with its bytes.
  std::map<std::string, std::string> folder_files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
      if (entry.is_regular_file()) files[entry.path().string()] = read_bytes(entry.path());
    return files;
  }

  // The network a written file gives back.
  static std::unique_ptr<Network> read_back(const std::string& path, bool index) {
    auto net = Network::create();
    Init_Data(*net);
    Clear_All_Data(*net);
    const bool read =
        index ? Read_Data_Files(*net, path, path.substr(0, path.rfind('/') + 1)) : Read_Ver6_Data_File(*net, path);
    EXPECT_TRUE(read) << path;
    return net;
  }

  ZORVAK60& w;
  std::deque<std::string> choices;
  int boxes_shown = 0;
};

class SaveAfterCheck : public CheckedSampleFile,
                       public ::testing::WithParamInterface<std::tuple<SaveCommand, Refused>> {};

TEST_P(SaveAfterCheck, ARefusedValueStopsTheCommandAndAnsweredNoTheNetworkIsWrittenAsItIs) {
  const auto& [command, value] = GetParam();
  open_the_sample();
  if (HasFatalFailure()) return;
  const std::string mine = folder.file("mine.azv");
  const std::string stored = bits(value.stored(the_network()));
  type_into_airway_cell(value.col, value.typed);
  if (HasFatalFailure()) return;
  if (value.other_window_in_front) {
    w.mnuWinSelCom_Click(1);
    process_events();
    ASSERT_NE(w.active_child(), MDIData::instance());
  }
  // Save would write the opened file again, byte for byte: it is taken away,
  // so that a write shows.
  fs::remove(mine);
  const std::map<std::string, std::string> files = folder_files();
  const int boxes = boxes_shown;

  // Yes: the check refuses the cell, naming it, and the command stops,
  // saying that nothing was written.
  services.boxes.expect_text_containing(kCheckQuestion, answer::Yes);
  services.boxes.expect_text_containing(value.cell);
  services.boxes.expect_text_containing("Please input airway   1 ->   2 data on row No. 1");
  services.boxes.expect_text_containing(std::string("Sorry, failed ") + command.caption + " command.");
  w.item(command.item)->trigger();
  process_events();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  ASSERT_FALSE(services.boxes.shown().empty());
  EXPECT_EQ(services.boxes.shown().back().detail, "The data check did not pass: nothing was written.");
  EXPECT_EQ(boxes_shown, boxes) << "no file box";
  EXPECT_TRUE(folder_files() == files) << "nothing written";
  EXPECT_EQ(current_data_file().path, mine);
  EXPECT_EQ(Recent_File(0), mine);
  EXPECT_EQ(Recent_File(1), "");
  EXPECT_EQ(the_network().Check_Count, 0);
  EXPECT_EQ(bits(value.stored(the_network())), stored);
  // The database window is in front, the value typed still in its cell.
  MDIData* data = MDIData::instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w.active_child(), data);
  EXPECT_EQ(data->tabData->currentIndex(), 1);
  EXPECT_EQ(data->grdRoot->TextMatrix(1, value.col), value.typed);

  // No: the command writes the network, which holds the value stored before.
  services.boxes.expect_text_containing(kCheckQuestion, answer::No);
  const std::string written = command.copy == nullptr ? mine : folder.file(command.copy);
  if (command.copy != nullptr) choices.push_back(written);
  w.item(command.item)->trigger();
  process_events();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  ASSERT_TRUE(fs::exists(written));
  EXPECT_EQ(bits(value.stored(*read_back(written, fs::path(written).extension() == ".zvk"))), stored);
  EXPECT_EQ(data->grdRoot->TextMatrix(1, value.col), value.typed);
}

INSTANTIATE_TEST_SUITE_P(CommandsAndValues, SaveAfterCheck,
                         ::testing::Combine(::testing::ValuesIn(kCommands), ::testing::ValuesIn(kRefused)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// ---- The question about changed data after a refused check ---------------------

const char* const kSaveChanges = "Network Data have been changed since they were read or saved last!";
const char* const kExitQuestion = "Do you really want to exit the application?";

class AfterRefusedCheck : public CheckedSampleFile {
 protected:
  // The sample opened from mine.azv, airway 3 -> 4 deleted from its table,
  // and Database > Check and Fix Data, which rebuilds the network without it
  // and then refuses node 3, left with one airway.
  void refuse_a_check() {
    open_the_sample();
    if (HasFatalFailure()) return;
    MDIData& data = *MDIData::instance();
    ASSERT_EQ(data.grdRoot->TextMatrix(3, 0), "  3 ->   4");
    data.grdRoot->RemoveItem(3);
    the_network().Edit_Flag_Airway = 1;  // as the cell editor marks the table
    services.boxes.expect_text_containing("Deleted airway is 3 ->  4");
    services.boxes.expect_text_containing("The number of connected airways at Node No. 3 is only one.");
    w.item("mnuDataComCheck")->trigger();
    process_events();
    ASSERT_TRUE(services.boxes.all_expected_shown());
    ASSERT_EQ(the_network().Check_Count, 0);
  }
  const std::string mine = folder.file("mine.azv");
};

// The refused check deleted an airway, which the first Open offers to save;
// after that every file opened is as read, and only a change asks again: a
// value typed into a table, a calculation.
TEST_F(AfterRefusedCheck, OpeningOtherFilesAsksOnlyAfterAChange) {
  refuse_a_check();
  if (HasFatalFailure()) return;
  const std::string other = folder.file("other.azv");
  fs::copy_file(mine, other);

  services.boxes.expect_text_containing(kSaveChanges, answer::No);
  open(other);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  const std::size_t asked = services.boxes.shown().size();
  open(mine);
  open(other);
  EXPECT_EQ(services.boxes.shown().size(), asked) << "nothing asked";
  EXPECT_EQ(current_data_file().path, other);

  // A calculation: its results are a change.
  w.mnuWinSelCom_Click(1);
  process_events();
  MDIAna* ana = MDIAna::instance();
  ASSERT_NE(ana, nullptr);
  services.boxes.expect_text_containing("After confirmation, push button !");
  ana->Com_Calc_Flow->click();
  process_events();
  ASSERT_TRUE(services.boxes.all_expected_shown());
  services.boxes.expect_text_containing(kSaveChanges, answer::No);
  open(mine);
  EXPECT_TRUE(services.boxes.all_expected_shown());

  // A value typed into the airway table, not yet checked.
  type_into_airway_cell(6, "123");
  if (HasFatalFailure()) return;
  services.boxes.expect_text_containing(kSaveChanges, answer::Cancel);
  w.item("mnuFileComOpen")->trigger();
  process_events();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(current_data_file().path, mine);
}

// Yes at File > Exit saves the network as the refused check left it (without
// airway 3 -> 4), and the program ends once its close is confirmed.
TEST_F(AfterRefusedCheck, YesAtExitSavesAndExits) {
  refuse_a_check();
  if (HasFatalFailure()) return;
  w.mnuWinSelCom_Click(0);  // the database window, its tables shown again
  process_events();
  services.boxes.expect_text_containing(kSaveChanges, answer::Yes);
  services.boxes.expect_text_containing(kCheckQuestion, answer::No);
  services.boxes.expect_text_containing(kExitQuestion, answer::Yes);
  w.item("mnuFileComExit")->trigger();
  process_events();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(zorvak60_if_loaded(), nullptr);
  EXPECT_EQ(read_back(mine, false)->Node_NJunc(3), 1);
}

}  // namespace
}  // namespace zorvak::testing
