// The index file: what Read_Index_File takes from it, what Write_Index_File
// lists, and how the import finds the component files it names.
#include "model/ver5/index_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/ver5/component_io.h"
#include "model/ver5/export.h"
#include "model/ver5/import.h"
#include "platform/core/error.h"
#include "tests/model/ver5/ver5_test_support.h"
#include "tests/support/raised.h"

namespace zorvak {
namespace {

class IndexFile : public testing::Ver5Test {};

TEST_F(IndexFile, ReadsTheProjectNameTheComponentsAndTheVersion) {
  // Only the filled slots are listed in a case; the loop below walks through every slot and
  // expects the others to be empty, so an entry too many fails as surely as one that is missing.
  struct Case {
    const char* name;
    std::string content;
    std::string project;
    std::map<Index, std::string> slots;  // the slots that are not empty
    std::int16_t version;
  };
  // The first line that is not blank is the project name, taken whole with its commas, while later
  // lines are split at commas. Leading blanks of a field go and trailing ones stay: ".ntw,.nod ,
  // Ver5" gives ".ntw", ".nod " and version 5. Keys are matched in lower case only, and without a
  // version line the version is 4.
  const Case cases[] = {
      {"an index a DOS editor ended with its end-of-file mark",
       "mine\r\n.ntw\r\nVer5\r\n\x1a",
       "mine",
       {{component::ntw, ".ntw"}},
       5},
      {"an exported index",
       "mine\r\n.ntw\r\n.arw\r\n.nod\r\n.cpr\r\n.gpr\r\n.opt\r\nVer5\r\n",
       "mine",
       {{component::ntw, ".ntw"},
        {component::arw, ".arw"},
        {component::nod, ".nod"},
        {component::cpr, ".cpr"},
        {component::gpr, ".gpr"},
        {component::opt, ".opt"}},
       5},
      {"every key",
       "m\r\n.ntw\r\n.arw\r\n.nod\r\n.cad\r\n.cpr\r\n.prs\r\n.flw\r\n.gpr\r\n.ilt\r\n.afn\r\n.fst\r\n"
       ".qpf\r\n.feq\r\n.tch\r\n.opt\r\n",
       "m",
       {{1, ".ntw"},
        {2, ".arw"},
        {3, ".nod"},
        {4, ".cad"},
        {5, ".cpr"},
        {6, ".prs"},
        {7, ".flw"},
        {8, ".gpr"},
        {9, ".ilt"},
        {10, ".afn"},
        {11, ".fst"},
        {12, ".qpf"},
        {13, ".feq"},
        {14, ".tch"},
        {15, ".opt"}},
       4},
      {"no version line is version 4", "mine\r\n.ntw\r\n", "mine", {{component::ntw, ".ntw"}}, 4},
      {"a version 4 line", "mine\r\nVer4\r\n", "mine", {}, 4},
      {"keys after dots and blanks, the field kept whole",
       "mine\r\n  ..ntw\r\n. . nod\r\n",
       "mine",
       {{component::ntw, "..ntw"}, {component::nod, ". . nod"}},
       4},
      {"keys in capitals are no keys", "mine\r\n.NTW\r\n.Nod\r\nVER5\r\n", "mine", {}, 4},
      {"a key met twice keeps the later field", "mine\r\n.ntw\r\n..ntw\r\n", "mine", {{component::ntw, "..ntw"}}, 4},
      {"several fields on a line",
       "mine\r\n.ntw,.nod , Ver5\r\n",
       "mine",
       {{component::ntw, ".ntw"}, {component::nod, ".nod "}},
       5},
      {"other lines are ignored, empty ones too",
       "mine\r\n\r\nnotes\r\n.ntw\r\n",
       "mine",
       {{component::ntw, ".ntw"}},
       4},
      {"a project name with a comma is read whole",
       "north, east\r\n.ntw\r\n",
       "north, east",
       {{component::ntw, ".ntw"}},
       4},
      {"a quoted project name", "\"mine, old\"\r\n", "mine, old", {}, 4},
      {"a project name after empty lines", "\r\n  \r\nmine\r\n", "mine", {}, 4},
      {"a project name holding a folder keeps its base name", "C:\\DATA\\MINE\r\n", "MINE", {}, 4},
      {"a project name reaching into another folder", "../other/mine\r\n", "mine", {}, 4},
      {"lone CR and LF line ends", "mine\r.ntw\n.nod", "mine", {{component::ntw, ".ntw"}, {component::nod, ".nod"}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put("index.zvk", c.content);
    auto net = cleared_network();
    // The project name and one slot start with old text, which shows that the reader replaces the
    // name and empties the slots no line names.
    std::string project = "left over";
    ComponentTable slots;
    slots(component::tch) = "left over";
    Read_Index_File(*net, dir.file("index.zvk"), project, slots);
    EXPECT_EQ(project, c.project);
    for (Index s = 1; s <= component::count; ++s) {
      const auto it = c.slots.find(s);
      EXPECT_EQ(slots(s), it == c.slots.end() ? std::string() : it->second) << "slot " << s;
    }
    EXPECT_EQ(net->Data_Version, c.version);
  }
}

TEST_F(IndexFile, AnIndexWithoutAProjectNameCannotBeRead) {
  // One index has no bytes and the other only blank lines. In both the search for a project name
  // runs off the end, so the same error comes from an empty file and from one without text.
  for (const char* content : {"", "\r\n  \r\n"}) {
    put("index.zvk", content);
    auto net = cleared_network();
    std::string project;
    ComponentTable slots;
    EXPECT_EQ(testing::raised_error([&] { Read_Index_File(*net, dir.file("index.zvk"), project, slots); }),
              ErrorCode::InputPastEndOfFile);
  }
}

TEST_F(IndexFile, ListsWhatTheNetworkHolds) {
  struct Case {
    const char* name;
    std::function<void(Network&)> change;
    const char* index;
  };
  // Six components are listed whatever the network holds: ntw, arw, nod, cpr, gpr and opt. The
  // others depend on a count or a flag; main fans bring three files at once (fst, qpf, feq) and
  // results bring two (prs, flw). The lines are compared in order, and that order is not the slot
  // order: .opt comes before .ilt.
  const Case cases[] = {
      {"no intakes, fans, thermal rows, CAD positions or results",
       [](Network& net) {
         net.NIntake = 0;
         net.NMain_Fan = 0;
         net.NAssist_Fan = 0;
         net.NThermal = 0;
         net.CAD_Exist = 0;
         net.Result_Exist = 0;
       },
       "mine\r\n.ntw\r\n.arw\r\n.nod\r\n.cpr\r\n.gpr\r\n.opt\r\nVer5\r\n"},
      {"everything",
       [](Network& net) {
         // Intakes and main fans are not set here because the sample network already has them, as
         // the expected .ilt and .fst lines show.
         net.NAssist_Fan = 1;
         net.NThermal = 1;
         net.CAD_Exist = -1;
         net.Result_Exist = -1;
       },
       "mine\r\n.ntw\r\n.arw\r\n.nod\r\n.cad\r\n.cpr\r\n.prs\r\n.flw\r\n.gpr\r\n.opt\r\n.ilt\r\n.afn\r\n.fst\r\n"
       ".qpf\r\n.feq\r\n.tch\r\nVer5\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto net = testing::sample_network();
    c.change(*net);
    Write_Index_File(*net, dir.folder(), "mine");
    EXPECT_EQ(dir.read("mine.zvk"), c.index);
  }
}

TEST_F(IndexFile, ANetworkWithoutEquipmentExportsSevenFiles) {
  auto net = testing::sample_network();
  // Clearing these two counts is enough to leave the seven files below: the index and the six
  // components that are listed in any case.
  net->NIntake = 0;
  net->NMain_Fan = 0;
  export_ok(*net, "bare");
  std::vector<std::string> extensions;
  for (const auto& [extension, bytes] : set_files("bare")) extensions.push_back(extension);
  EXPECT_EQ(extensions, (std::vector<std::string>{".arw", ".cpr", ".gpr", ".nod", ".ntw", ".opt", ".zvk"}));
}

TEST_F(IndexFile, ExportToANameWithSeveralDotsWritesTheSetUnderItsFirstPart) {
  std::string folder, name;
  // The split ends the name at the first dot, so "mine.old.zvk" gives "mine". The export then
  // forms every file name from that part, and a set already named "mine" in the folder would be
  // the one written to.
  Split_File_Path(dir.file("mine.old.zvk"), folder, name);
  auto net = testing::sample_network();
  EXPECT_TRUE(Save_Data_Files(*net, folder, name));
  EXPECT_TRUE(dir.exists("mine.zvk"));
  EXPECT_TRUE(dir.exists("mine.ntw"));
  EXPECT_FALSE(dir.exists("mine.old.zvk"));
}

// ---- Finding the component files ------------------------------------------------------

// Such an index once imported as a success: the old mine's name stood over
// emptied tables.
TEST_F(IndexFile, AnIndexWithOnlyItsNameAndVersionFailsAndReadsNothing) {
  put("mine.zvk", "mine\r\nVer5\r\n");
  // With an empty extension, the path would be just the project name, so this file lies exactly
  // where such a mistake would find it.
  put("mine", "    9     9     9     9\r\n");  // a file of the bare project name is no component
  auto net = cleared_network();
  services.boxes.expect_text_containing("Sorry, failed Import Ver.4 and 5 Data command.");
  std::vector<std::string> failures;
  EXPECT_FALSE(Read_Data_Files(*net, dir.file("mine.zvk"), dir.folder(), &failures));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("the index names no component file of the set that can be read"), std::string::npos)
      << failures[0];
  EXPECT_TRUE(services.boxes.all_expected_shown());
  // The node file "mine" was not taken for a component.
  EXPECT_EQ(net->Node_Elev(9), 0);
}

TEST_F(IndexFile, ARenamedIndexStillFindsItsComponents) {
  put_fixture_set("sample");
  // The project name inside the index is still "sample", and the components are looked up by that
  // name. The index file's own name serves only to open it.
  std::filesystem::rename(dir.path() / "sample.zvk", dir.path() / "copy of the set.zvk");
  auto net = import_ok("copy of the set.zvk");
  EXPECT_EQ(testing::file_data_differences(*testing::sample_network(), *net, testing::DataFileKind::Ver5Set),
            std::vector<std::string>{});
}

TEST_F(IndexFile, ComponentFilesAreFoundWhateverTheirLetterCase) {
  // A set copied from another system: the index says "rich", the files are
  // "RICH.NTW", "Rich.Nod" ...
  put_fixture_set("rich");
  int n = 0;
  for (const std::string& file : testing::ver5_fixture_set("rich")) {
    // The index is opened under the very name the test passes, so it keeps its spelling; only the
    // files looked up through it are renamed.
    if (file == "rich.zvk") continue;
    std::string other = file;
    for (std::size_t i = 0; i < other.size(); ++i)
      if ((n + static_cast<int>(i)) % 2 == 0) other[i] = static_cast<char>(std::toupper(other[i]));
    ++n;
    std::filesystem::rename(dir.path() / file, dir.path() / other);
  }
  auto net = import_ok("rich.zvk");
  EXPECT_EQ(testing::file_data_differences(*testing::holdable_rich_network(), *net, testing::DataFileKind::Ver5Set),
            std::vector<std::string>{});
}

TEST_F(IndexFile, TheExactNameComesBeforeOneInAnotherCase) {
  put("mine.ntw", "x");
  put("MINE.NTW", "y");
  EXPECT_EQ(component_path(dir.folder(), "mine", ".ntw"), dir.file("mine.ntw"));
  // "Mine.ntw" matches neither file exactly, so both qualify. Capitals sort before small letters,
  // which makes the choice "MINE.NTW" and keeps it independent of the order in which the folder is
  // listed.
  EXPECT_EQ(component_path(dir.folder(), "Mine", ".ntw"), dir.file("MINE.NTW"));  // first in name order
  // When nothing matches, the path is still returned, spelled as asked, so that a failed open can
  // name the file the index wanted.
  EXPECT_EQ(component_path(dir.folder(), "other", ".ntw"), dir.file("other.ntw"));
  EXPECT_TRUE(File_Exists(dir.folder(), "mInE", ".NtW"));
  // Trailing blanks of an extension do not count, which matters because the index reader keeps
  // them. An empty extension means that no component was named and never finds a file.
  EXPECT_TRUE(File_Exists(dir.folder(), "mine", ".ntw  "));
  EXPECT_FALSE(File_Exists(dir.folder(), "mine", ""));
  EXPECT_FALSE(File_Exists(dir.folder(), "mine", ".nod"));
}

TEST_F(IndexFile, AWindowsNameFindsItsFileByItsUtf8Name) {
  // The file name holds the letter as the two bytes C3 9C, its UTF-8 form, while the index holds
  // the single byte DC of the Windows character set. The lookup has to convert the name before it
  // compares, and the second check shows that the other letters may still differ in case.
  put("M\xC3\x9C"
      "HLE.ntw",
      "x");  // "MÜHLE" as this system names the file
  EXPECT_TRUE(File_Exists(dir.folder(),
                          "M\xDC"
                          "HLE",
                          ".ntw"));  // as the index holds it
  EXPECT_TRUE(File_Exists(dir.folder(),
                          "m\xDC"
                          "hle",
                          ".NTW"));
}

TEST_F(IndexFile, AComponentNameNeverReachesIntoAnotherFolder) {
  std::filesystem::create_directory(dir.path() / "sub");
  // The file really exists in the subfolder, so the answers below come from refusing the separator
  // and not from a file that is absent.
  put("sub/mine.ntw", "x");
  EXPECT_FALSE(File_Exists(dir.folder(), "sub/mine", ".ntw"));
  EXPECT_FALSE(File_Exists(dir.folder(), "mine", "/../sub/mine.ntw"));
  // Where File_Exists answers false, component_path raises an error, so a caller that asks for the
  // path directly has to be ready for it.
  EXPECT_EQ(testing::raised_error([&] { component_path(dir.folder(), "mine", "/x"); }), ErrorCode::FileNotFound);
}

TEST_F(IndexFile, AProjectNameWithACommaImportsWhole) {
  // Once cut at its comma: the set of "north, east" imported nothing.
  put_fixture_set("sample");
  auto sample = testing::sample_network();
  // The name goes through the whole round: written as the first line of the index, read back with
  // its comma, and used to find every component file.
  export_ok(*sample, "north, east");
  auto net = import_ok("north, east.zvk");
  EXPECT_EQ(testing::file_data_differences(*sample, *net, testing::DataFileKind::Ver5Set), std::vector<std::string>{});
}

TEST_F(IndexFile, AMissingIndexFailsTheImportWithItsTitle) {
  services.boxes.expect_text_containing("Sorry, failed Read All Files Name command.");
  // The pointer starts as the hourglass so that finding the default one afterwards proves that the
  // failed import put it back.
  services.pointer.set(pointer::Hourglass);
  auto net = cleared_network();
  // The copy is taken before the import, because the import works on the network it is given;
  // comparing the two shows that a missing index changes nothing in it.
  const auto cleared = net->clone();
  const std::vector<std::string> failures = import_failing(*net, "none.zvk");
  ASSERT_EQ(failures.size(), 1u);
  // A failure entry begins with the title of its step, and comparing with position 0 checks that
  // it does so at the very start.
  EXPECT_EQ(failures[0].rfind("Read All Files Name: ", 0), 0u) << failures[0];
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(services.pointer.get(), pointer::Default);
  EXPECT_TRUE(*net == *cleared);
}

// A set of a version this program does not read: once "Ver9" or "Ver6"
// imported without a word, reading no airway while keeping the results
// marked valid, and "Ver0", "Ver" and "VerX" failed on the result files
// without saying that the version was unknown.
TEST_F(IndexFile, AVersionThisProgramDoesNotReadIsRefusedNamingIt) {
  struct Case {
    const char* line;
    const char* why;
  };
  // A version that has digits is named in the message, while "Ver" and "VerX" have none and get
  // the other wording, not a report of version 0.
  const Case cases[] = {
      {"Ver9", "not of version 9"},
      {"Ver6", "not of version 6"},
      {"Ver0", "not of version 0"},
      {"Ver", "and the line gives no version number"},
      {"VerX", "and the line gives no version number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    put_fixture_set("rich");
    edit("rich.zvk", [&](std::vector<std::string>& lines) { lines.back() = c.line; });
    MessageBoxRequest box;
    box.text = "Sorry, failed Read All Files Name command.";
    box.title = "ZORVAK for Windows";
    box.icon = MsgIcon::Exclamation;
    box.detail = "line 17 \"" + std::string(c.line) + "\": this program reads data sets of version 4 and 5, " + c.why +
                 "\nFile: " + dir.file("rich.zvk");
    services.boxes.expect(box);
    auto net = cleared_network();
    const std::vector<std::string> failures = import_failing(*net, "rich.zvk");
    EXPECT_EQ(failures.size(), 1u) << ::testing::PrintToString(failures);
    EXPECT_TRUE(services.boxes.all_expected_shown());
    // The refusal comes while the index is read, before any component file is opened. The result
    // flags therefore stay unset and the node count is still that of a freshly cleared network.
    EXPECT_EQ(net->Result_Exist, 0);
    EXPECT_EQ(net->Annual_Done, 0);
    EXPECT_EQ(net->NNode, cleared_network()->NNode);  // nothing of the set was read
  }
}

}  // namespace
}  // namespace zorvak
