// Malformed sets and failed exports. Each malformed component file fails its
// reader with the reader's own title (a failure early in the set may fail the
// readers after it too: their counts and node numbers no longer match), the
// import goes on and ends with the default mouse pointer; nothing crashes,
// under the sanitizers either. A failed export step reports its own title and
// ends the export.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "model/ver5/export.h"
#include "model/ver5/import.h"
#include "platform/core/services.h"
#include "platform/core/text_file.h"
#include "tests/model/ver5/ver5_test_support.h"
#include "tests/support/network_diff.h"

namespace zorvak {
namespace {

using Lines = std::vector<std::string>;

// Replaces `from` by `to` in line `index` of the lines.
std::function<void(Lines&)> replace(std::size_t index, std::string from, std::string to) {
  return [=](Lines& lines) {
    std::string& line = lines.at(index);
    const std::size_t at = line.find(from);
    if (at == std::string::npos) throw std::invalid_argument("no \"" + from + "\" in \"" + line + "\"");
    line.replace(at, from.size(), to);
  };
}
std::function<void(Lines&)> cut(std::size_t index, std::size_t length) {
  return [=](Lines& lines) { lines.at(index).resize(length); };
}
// Repeats line `index` until the file holds `count` lines.
std::function<void(Lines&)> repeat(std::size_t index, std::size_t count) {
  return [=](Lines& lines) {
    while (lines.size() < count) lines.push_back(lines.at(index));
  };
}
std::function<void(Lines&)> missing() { return {}; }

struct Malformed {
  const char* what;
  const char* file;                  // of the rich set
  std::function<void(Lines&)> edit;  // empty: the file is removed
  std::vector<const char*> titles;
};

const char* const network_title = "Read and Check File-Names";
const char* const node_title = "Read Node Data File";
const char* const airway_title = "Read Airways File(Ver5)";
const char* const press_title = "Read Press.Answer File";

const Malformed malformed[] = {
    // A file that the index lists but that is missing: the readers run on the
    // counts of the header fail; the others find no file and read nothing.
    {"a missing intake file", "rich.ilt", missing(), {"Read Intake Data File"}},
    {"a missing main-fan set", "rich.fst", missing(), {"Read Fan Set Data File"}},
    {"a missing curve file", "rich.feq", missing(), {"Read Fan Analysis Data File"}},
    {"a missing head-flow file", "rich.qpf", missing(), {"Read Fan H-Q Data File"}},
    {"a missing assist-fan file", "rich.afn", missing(), {"Read Assist Fan File"}},
    // A short line.
    {"a short node line", "rich.nod", cut(1, 26), {node_title}},
    {"a short airway line", "rich.arw", cut(2, 60), {airway_title}},
    {"a short CAD line", "rich.cad", cut(6, 30), {"Open CAD File"}},
    {"a short calculation-parameter line", "rich.cpr", cut(0, 50), {"Read Calc. Parameter File"}},
    {"a short pressure line", "rich.prs", cut(3, 30), {press_title}},
    {"a short option line", "rich.opt", cut(1, 14), {"Read Data Option File"}},
    // A letter in a number.
    {"a letter in a count of the header",
     "rich.ntw",
     replace(0, "     3     1", "     3     l"),
     {network_title, node_title, airway_title, press_title}},
    {"a letter in an elevation", "rich.nod", replace(1, "-200", "-2O0"), {node_title}},
    {"a letter in a resistance", "rich.arw", replace(4, "0.125", "0.l25"), {airway_title}},
    {"a letter in a CAD position", "rich.cad", replace(5, "0.50000", "0.5OOOO"), {"Open CAD File"}},
    {"a letter in an intake node",
     "rich.ilt",
     replace(0, "     1         Main", "     l         Main"),
     {"Read Intake Data File"}},
    {"a letter in a revolution", "rich.fst", replace(1, "750.0", "75O.0"), {"Read Fan Set Data File"}},
    {"a letter in a coefficient", "rich.feq", replace(2, "5.0000E-01", "5.0000F-01"), {"Read Fan Analysis Data File"}},
    {"a letter in a head-flow point", "rich.qpf", replace(3, "4000.0", "4OOO.0"), {"Read Fan H-Q Data File"}},
    {"a letter in an assist-fan head", "rich.afn", replace(0, "25.5", "2S.5"), {"Read Assist Fan File"}},
    {"a letter in a rock density", "rich.tch", replace(1, "2400.0", "24OO.0"), {"Read Thermal Chr. File"}},
    {"a letter in a parameter column", "rich.cpr", replace(0, "1.40", "1.4O"), {"Read Calc. Parameter File"}},
    {"a letter in a pressure", "rich.prs", replace(2, "-12.3456789012", "-12.34567890I2"), {press_title}},
    {"a letter in an airflow", "rich.flw", replace(3, "35.50000", "35.5OOOO"), {"Read Airflow Answer File"}},
    {"a letter in a colour", "rich.gpr", replace(1, "16711680", "1671168O"), {"Read Graphic Parameters File"}},
    {"a letter in a threshold", "rich.opt", replace(1, "25000", "2500O"), {"Read Data Option File"}},
    // Node 9999, and other numbers beyond the room of their tables.
    {"node 9999 in the header",
     "rich.ntw",
     replace(0, "     8", "  9999"),
     {network_title, node_title, airway_title, press_title}},
    {"a node count below 0 in the header",
     "rich.ntw",
     replace(0, "     8", "    -1"),
     {network_title, node_title, airway_title, press_title}},
    {"node 9999 in the node file", "rich.nod", replace(0, "     1     150", "  9999     150"), {node_title}},
    {"node 9999 at the end of an airway",
     "rich.arw",
     replace(0, "     2       0.015", "  9999       0.015"),
     {airway_title}},
    {"node 9999 in the CAD file",
     "rich.cad",
     replace(4, "    1    1    1    1", " 9999    1    1    1"),
     {"Open CAD File"}},
    {"node 9999 as an intake",
     "rich.ilt",
     replace(0, "     1         Main", "  9999         Main"),
     {"Read Intake Data File"}},
    {"node 9999 as a fan's suction",
     "rich.fst",
     replace(0, "     6     6", "  9999     6"),
     {"Read Fan Set Data File"}},
    {"node 9999 as an assist fan's suction",
     "rich.afn",
     replace(0, "     2     7", "  9999     7"),
     {"Read Assist Fan File"}},
    {"node 9999 in a thermal row", "rich.tch", replace(0, "     2     3", "  9999     3"), {"Read Thermal Chr. File"}},
    {"node 9999 in the airflow results",
     "rich.flw",
     replace(1, "     1     2", "  9999     2"),
     {"Read Airflow Answer File"}},
    {"a pressure result of a node above the count", "rich.prs", replace(8, "     8 ", "     9 "), {press_title}},
    {"a node in the map's range that the node file lacks",
     "rich.nod",
     replace(7, "     8     140", "    18     140"),
     {node_title}},
    {"a support kind of 8", "rich.arw", replace(0, "  0  0      0.001600", "  8  0      0.001600"), {airway_title}},
    {"a count of 16 intakes", "rich.ilt", repeat(0, 16), {"Read Intake Data File"}},
    {"a 21st point of one fan",
     "rich.qpf",
     [](Lines& lines) { lines.insert(lines.begin(), 16, lines.front()); },
     {"Read Fan H-Q Data File"}},
    {"a 21st assist fan", "rich.afn", repeat(0, 21), {"Read Assist Fan File"}},
    {"a 51st thermal row", "rich.tch", repeat(0, 51), {"Read Thermal Chr. File"}},
    {"a month of 13", "rich.cpr", replace(0, "     4  0.25", "    13  0.25"), {"Read Calc. Parameter File"}},
    {"a negative area to derive a perimeter from",
     "rich.arw",
     replace(0, "  12.5  13.2", " -12.5   0.0"),
     {airway_title}},
    // Every reader succeeds, but an airway would stand under one end only, or
    // its two lines disagree: the import fails naming the airway.
    {"an airway line missing at one end",
     "rich.arw",
     [](Lines& lines) { lines.erase(lines.begin() + 1); },
     {"Import Ver.4 and 5 Data"}},
    {"the two lines of an airway disagree", "rich.arw", replace(4, "0.125", "0.126"), {"Import Ver.4 and 5 Data"}},
};

class MalformedSet : public testing::Ver5Test {};

TEST_F(MalformedSet, EachFailsItsReaderWithItsTitleAndTheImportGoesOn) {
  for (const Malformed& m : malformed) {
    SCOPED_TRACE(m.what);
    put_fixture_set("rich");
    if (m.edit)
      edit(m.file, m.edit);
    else
      std::filesystem::remove(dir.path() / m.file);
    for (const char* title : m.titles)
      services.boxes.expect_text_containing("Sorry, failed " + std::string(title) + " command.");
    services.pointer.set(pointer::Hourglass);

    auto net = cleared_network();
    const std::vector<std::string> failures = import_failing(*net, "rich.zvk");
    ASSERT_EQ(failures.size(), m.titles.size()) << ::testing::PrintToString(failures);
    for (std::size_t i = 0; i < failures.size(); ++i)
      EXPECT_EQ(failures[i].rfind(std::string(m.titles[i]) + ": ", 0), 0u) << failures[i];
    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_EQ(services.pointer.get(), pointer::Default);
  }
}

TEST_F(MalformedSet, AFailureNamesTheFileLineAndField) {
  put_fixture_set("rich");
  edit("rich.nod", replace(1, "-200", "-2O0"));
  services.boxes.expect_text_containing("Sorry, failed Read Node Data File command.");
  auto net = cleared_network();
  const std::vector<std::string> failures = import_failing(*net, "rich.zvk");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "Read Node Data File: rich.nod, line 2: field 2: \"-2O0\" is not a number");
  // What the reader stored before the failure stays.
  EXPECT_EQ(net->Node_Elev(1), 150);
  EXPECT_EQ(net->Node_NJunc(1), 0);  // its airway's other end was never read
}

TEST_F(MalformedSet, AFailureOutsideTheReadersIsReportedToo) {
  // Once such a failure ended the import without a word.
  put("m.zvk", "m\r\n.nod\r\nVer5\r\n");
  put("m.nod", "     1       0           0           0     0    0    0    0    0    0\r\n");
  services.boxes.expect_text_containing("Sorry, failed Import Ver.4 and 5 Data command.");
  auto net = cleared_network();
  net->NNode = -5;  // no node map can be made for it
  const std::vector<std::string> failures = import_failing(*net, "m.zvk");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].rfind("Import Ver.4 and 5 Data: ", 0), 0u) << failures[0];
}

TEST_F(MalformedSet, AFailedResultReaderLeavesNoResultMarkedValid) {
  put_fixture_set("rich");
  edit("rich.flw", cut(4, 20));
  services.boxes.expect_text_containing("Sorry, failed Read Airflow Answer File command.");
  auto net = cleared_network();
  import_failing(*net, "rich.zvk");
  EXPECT_EQ(net->Result_Exist, 0);
  EXPECT_EQ(net->Season_Mode, 0);
  EXPECT_EQ(net->Annual_Done, 0);
}

// ---- Export -------------------------------------------------------------------------------

struct FailedStep {
  const char* extension;
  const char* title;
};

const FailedStep failed_steps[] = {
    {".zvk", "All Files Name"},      {".ntw", "Network Files"},           {".ilt", "Network Files"},
    {".fst", "Main-Fans Set File"},  {".feq", "Main-Fans Analysis File"}, {".qpf", "Main-Fans H-Q File"},
    {".afn", "Assist Fan File"},     {".tch", "Thermal Chr. File"},       {".nod", "Node File"},
    {".arw", "Airway File"},         {".gpr", "Graphic Parameter File"},  {".cad", "Check CAD File"},
    {".cpr", "Calc Parameter File"}, {".prs", "Answer Press. File"},      {".flw", "Answer Flow File"},
    {".opt", "Data Option File"},
};

class FailedExport : public testing::Ver5Test {};

TEST_F(FailedExport, EachStepFailsWithItsTitleAndEndsTheExport) {
  for (std::size_t s = 0; s < std::size(failed_steps); ++s) {
    const FailedStep& step = failed_steps[s];
    SCOPED_TRACE(step.extension);
    const std::string name = "step" + std::to_string(s);
    // A folder where the step's file belongs cannot be replaced by a file.
    std::filesystem::create_directory(dir.path() / (name + step.extension));
    services.boxes.expect_text_containing("Sorry, failed Save " + std::string(step.title) + " command.");
    services.pointer.set(pointer::Hourglass);
    auto net = testing::holdable_rich_network();
    std::string failure;
    EXPECT_FALSE(Save_Data_Files(*net, dir.folder(), name, &failure));
    EXPECT_EQ(failure.rfind("Save " + std::string(step.title) + ": ", 0), 0u) << failure;
    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_EQ(services.pointer.get(), pointer::Default);
    // The files of the steps before it were removed, the steps after it did
    // not run: the set is written whole or not at all.
    for (std::size_t other = 0; other < std::size(failed_steps); ++other) {
      if (other == s) continue;
      EXPECT_FALSE(dir.exists(name + failed_steps[other].extension)) << failed_steps[other].extension;
    }
  }
}

// Every file of the folder, hidden ones too, by name.
std::map<std::string, std::string> folder_files(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = testing::read_bytes(entry.path());
  return files;
}

// An export over a set exported before into the same folder under the same
// name, the disk filling up at its k-th file, for every k. Once the files
// written before the failure stayed: the folder held the index, header and
// nodes of the new mine beside the airways and results of the old one, and
// the old set was gone.
TEST_F(FailedExport, ADiskFullAtAnyFileLeavesTheSetItWouldReplaceAsItWas) {
  auto earlier = testing::sample_network();
  earlier->Result_Exist = -1;
  export_ok(*earlier, "mine");
  const std::map<std::string, std::string> before = folder_files(dir.path());
  const std::unique_ptr<Network> earlier_imported = import_ok("mine.zvk");
  const std::size_t files = testing::ver5_fixture_set("rich").size();
  for (std::size_t k = 0; k <= files; ++k) {
    SCOPED_TRACE("the disk full at file " + std::to_string(k + 1));
    auto later = testing::holdable_rich_network();
    if (k < files) services.boxes.expect_text_containing("Sorry, failed Save ");
    std::string failure;
    bool saved = false;
    {
      SimulatedWriteFailure full_disk(ENOSPC, static_cast<int>(k));
      saved = Save_Data_Files(*later, dir.folder(), "mine", &failure);
    }
    EXPECT_TRUE(services.boxes.all_expected_shown());
    if (k == files) {
      // The whole set written: it is the new one.
      ASSERT_TRUE(saved) << failure;
      auto imported = import_ok("mine.zvk");
      EXPECT_EQ(testing::file_data_differences(*later, *imported, testing::DataFileKind::Ver5Set),
                std::vector<std::string>{});
      break;
    }
    EXPECT_FALSE(saved);
    EXPECT_NE(failure.find("no space left on the device"), std::string::npos) << failure;
    EXPECT_EQ(folder_files(dir.path()), before);
    EXPECT_EQ(testing::network_differences(*earlier_imported, *import_ok("mine.zvk")), std::vector<std::string>{});
  }
}

TEST_F(FailedExport, AValueTheFormatCannotCarryFailsItsStepInsteadOfCorruptingTheSet) {
  struct Case {
    const char* what;
    std::function<void(Network&)> change;
    const char* title;
  };
  const Case cases[] = {
      {"a line break in a node comment", [](Network& net) { net.Node_Comm(3) = "Two\rlines"; }, "Node File"},
      {"a line break in a title", [](Network& net) { net.Title_Line(2) = "a\r\nb"; }, "Network Files"},
      {"a resistance that is not a number",
       [](Network& net) { net.Airway_Resist(3, 2) = std::numeric_limits<float>::quiet_NaN(); }, "Airway File"},
      {"an intake humidity too wide for its columns", [](Network& net) { net.Intake_Hum = 12345.6f; },
       "Calc Parameter File"},
      {"a month without a season", [](Network& net) { net.Month_Index = 13; }, "Answer Press. File"},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "value" + std::to_string(++number);
    services.boxes.expect_text_containing("Sorry, failed Save " + std::string(c.title) + " command.");
    auto net = testing::holdable_rich_network();
    c.change(*net);
    EXPECT_FALSE(Save_Data_Files(*net, dir.folder(), name));
    EXPECT_TRUE(services.boxes.all_expected_shown());
  }
}

TEST_F(FailedExport, AValueFillingItsWholeColumnStaysApartFromTheOneBeforeIt) {
  // Once run into the field before it: a heat of a million read back as part
  // of the time before it. (A heat that fills its 9 columns no longer imports:
  // a version 6 file gives it 8; a length fills 8 columns in both.)
  auto net = testing::holdable_rich_network();
  net->Airway_Length(3, 2) = net->Airway_Length(4, 1) = 123456.0f;
  net->Airway_Resist(3, 3) = net->Airway_Resist(4, 2) = 10000000.0f;
  export_ok(*net, "wide");
  auto read = import_ok("wide.zvk");
  EXPECT_EQ(read->Airway_Length(3, 2), 123456.0f);
  EXPECT_EQ(read->Airway_Peri(3, 2), net->Airway_Peri(3, 2));
  EXPECT_EQ(read->Airway_Resist(3, 3), 10000000.0f);
  EXPECT_EQ(read->Junc_Node(3, 3), 4);
}

}  // namespace
}  // namespace zorvak
