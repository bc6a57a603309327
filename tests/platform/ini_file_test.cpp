/*
 * Checks an INI reader and writer against real files in a temporary folder that each test creates
 * for itself. The read tests share a fixture that holds one hand-edited text and look values up
 * through tables of cases. The write tests put down a starting file, write through the object
 * under test, then compare the bytes on disk, so line ends, order and spelling all count. Failing
 * writes are caught as error codes, and the file and folder are then compared with their earlier
 * state.
 */
#include "platform/core/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/error.h"
#include "tests/support/raised.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

using testing::TempDir;

// Counts direct entries only, without descending into subfolders. A result of 1 after a write
// means the settings file is alone in its folder.
std::size_t entries_in(const std::filesystem::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// A settings file as a user may have edited it: LF line ends, comments, blank
// lines, blanks around names and values, a second section of the same name.
const char* const kSettings =
    "; window and recent files\n"
    "[Position]\n"
    "Top=-5\n"
    "Left=12abc\n"
    "  Width =  640  \n"
    "Height=abc\n"
    "Big=99999999999\n"
    "Empty=\n"
    ";Commented=3\n"
    "\n"
    "[Files]\r\n"
    "1=C:\\data\\mine,old;v2.azv\r\n"
    "2=  /home/x/a=b \"q\"\xE9.azv  \r\n"
    "[position]\n"
    "Top=99\n";

class IniFileRead : public ::testing::Test {
 protected:
  // Runs after the members are constructed, so `ini` is created before its file exists and the
  // reads must still find the text written here.
  void SetUp() override { dir.write("zorvak.ini", kSettings); }
  // Must stay declared before `ini`, whose initializer asks it for the path.
  TempDir dir;
  IniFile ini{dir.file("zorvak.ini")};
};

struct IntCase {
  const char* section;
  const char* key;
  std::int32_t expected;  // with the default 7
};

// The default of 7 differs from the 0 given for a negative number, so the two outcomes can't be
// confused. `Top` also tells the sections apart: -5 in the first gives 0, while the later one
// would give 99.
TEST_F(IniFileRead, WholeNumbersFollowTheProfileRules) {
  const IntCase cases[] = {
      {"Position", "Top", 0},        // negative reads 0 (the first [Position], not the later one)
      {"POSITION", "left", 12},      // case of names ignored; leading number of "12abc"
      {"position", "WIDTH", 640},    // blanks around key and value ignored
      {"Position", "Height", 7},     // not a number: the default
      {"Position", "Empty", 7},      // empty value: the default
      {"Position", "Big", 7},        // beyond 32 bits: the default
      {"Position", "Commented", 7},  // a comment line is no key
      {"Position", "Missing", 7},    // missing key
      {"Window", "Top", 7},          // missing section
      {"Files", "1", 7},             // a path is not a number
  };
  for (const IntCase& c : cases) EXPECT_EQ(ini.get_int(c.section, c.key, 7), c.expected) << c.section << "/" << c.key;
}

struct StringCase {
  const char* section;
  const char* key;
  std::string expected;  // with the default "dflt"
};

// Key `2` shows that only the first `=` separates name from value: the one in `a=b` stays, as do
// the quotes and the byte E9, while the outer blanks go.
TEST_F(IniFileRead, StringsAreReturnedWholeAndTrimmed) {
  const StringCase cases[] = {
      {"Files", "1", "C:\\data\\mine,old;v2.azv"},
      {"FILES", "2", "/home/x/a=b \"q\"\xE9.azv"},
      {"Files", "3", "dflt"},
      {"Position", "Empty", ""},  // a present, empty value is not the default
      {"Position", "Width", "640"},
      {"Nowhere", "1", "dflt"},
  };
  for (const StringCase& c : cases)
    EXPECT_EQ(ini.get_string(c.section, c.key, "dflt", 258), c.expected) << c.section << "/" << c.key;
  // The last argument limits the length of the result: `C:\data` is exactly 7 characters. The next
  // check shows that the limit cuts the default as well.
  EXPECT_EQ(ini.get_string("Files", "1", "", 7), "C:\\data");
  EXPECT_EQ(ini.get_string("Files", "9", "default", 3), "def");
}

TEST(IniFile, MissingFileGivesDefaultsAndIsCreatedByTheFirstWrite) {
  TempDir dir;
  IniFile ini(dir.file("zorvak.ini"));
  EXPECT_EQ(ini.get_int("Position", "Top", 0), 0);
  EXPECT_EQ(ini.get_string("Files", "1", "", 258), "");
  // Must come before the first write, since it shows that the two lookups above created nothing.
  EXPECT_FALSE(dir.exists("zorvak.ini"));

  // Four separate writes, each reading back what the last one left: the first adds the section,
  // the others add their key at its end. Empty values still get a line.
  for (const char* key : {"1", "2", "3", "4"}) ini.write_string("Files", key, "");
  EXPECT_EQ(dir.read("zorvak.ini"), "[Files]\r\n1=\r\n2=\r\n3=\r\n4=\r\n");
  EXPECT_EQ(entries_in(dir.path()), 1u) << "a temporary file was left behind";
}

TEST(IniFile, WriteChangesOneValueAndKeepsEverythingElse) {
  TempDir dir;
  dir.write("zorvak.ini",
            "; keep me\n"
            "[Position]\n"
            "  tOp = 5\n"
            "Left=7\n"
            "\n"
            "[Files]\n"
            "1=a\n");
  IniFile ini(dir.file("zorvak.ini"));
  // The section is matched without regard to case too. Only the changed line loses its indent and
  // the blanks around `=`, but every LF in the file becomes CRLF.
  ini.write_string("POSITION", "Top", "1200");
  EXPECT_EQ(dir.read("zorvak.ini"),
            "; keep me\r\n"
            "[Position]\r\n"
            "tOp=1200\r\n"  // the spelling in the file stays
            "Left=7\r\n"
            "\r\n"
            "[Files]\r\n"
            "1=a\r\n");
}

TEST(IniFile, NewKeyEndsItsSectionAndNewSectionEndsTheFile) {
  TempDir dir;
  dir.write("zorvak.ini",
            "[Position]\r\n"
            "Top=5\r\n"
            "; end of position\r\n"
            "\r\n"
            "[Files]\r\n"
            "1=a\r\n");
  IniFile ini(dir.file("zorvak.ini"));
  // The new key goes after the section's last line that isn't blank, here a comment, so the blank
  // line still separates the sections.
  ini.write_string("Position", "Left", "300");
  ini.write_string("Time", "EndTime", "09-30-2003 14:05:09");
  // Written after `[Time]` was added, so the key has to be inserted in the middle of the file and
  // not appended.
  ini.write_string("Files", "2", "b");
  EXPECT_EQ(dir.read("zorvak.ini"),
            "[Position]\r\n"
            "Top=5\r\n"
            "; end of position\r\n"
            "Left=300\r\n"
            "\r\n"
            "[Files]\r\n"
            "1=a\r\n"
            "2=b\r\n"
            "[Time]\r\n"
            "EndTime=09-30-2003 14:05:09\r\n");
}

TEST(IniFile, SeveralKeysAreSetInOneReplacementOfTheFile) {
  TempDir dir;
  dir.write("zorvak.ini",
            "[Files]\r\n"
            "2=old\r\n"
            "[Position]\r\n"
            "Top=5\r\n");
  IniFile ini(dir.file("zorvak.ini"));
  // Key `2` exists and is replaced where it stands; `1`, `3` and `4` are new and follow it in the
  // order given, which is why `2` comes first in the result.
  ini.write_strings("Files", {{"1", "/a.azv"}, {"2", "/b.azv"}, {"3", ""}, {"4", ""}});
  EXPECT_EQ(dir.read("zorvak.ini"),
            "[Files]\r\n"
            "2=/b.azv\r\n"
            "1=/a.azv\r\n"
            "3=\r\n"
            "4=\r\n"
            "[Position]\r\n"
            "Top=5\r\n");
  ini.write_strings("Time", {{"EndTime", "09-30-2003 14:05:09"}});
  EXPECT_EQ(ini.get_string("Time", "EndTime", "", 258), "09-30-2003 14:05:09");
  EXPECT_EQ(entries_in(dir.path()), 1u) << "a temporary file was left behind";
}

TEST(IniFile, ValuesRoundTripAsBytes) {
  TempDir dir;
  IniFile ini(dir.file("zorvak.ini"));
  const std::string values[] = {"C:\\Mine Data\\North,Shaft;1.azv", "a=b", "\"quoted\"", "Caf\xE9 MiXeD", "x;y"};
  for (const std::string& v : values) {
    // Every round overwrites the same key, so the file ends with one line holding the last value,
    // `x;y`.
    ini.write_string("Files", "1", v);
    EXPECT_EQ(ini.get_string("Files", "1", "", 258), v);
  }
  EXPECT_EQ(dir.read("zorvak.ini"), "[Files]\r\n1=x;y\r\n");
}

// The predicate and the writer must agree on each value: CR or LF anywhere makes it unwritable,
// while an empty value, `=`, `;` and outer blanks are accepted. No error at all is expressed as
// `nullopt`.
TEST(IniFile, AValueIsWritableExactlyWhenTheWriterTakesIt) {
  TempDir dir;
  IniFile ini(dir.file("zorvak.ini"));
  const struct {
    std::string value;
    bool writable;
  } cases[] = {{"/mines/north.azv", true}, {"", true},       {" a = b ; c ", true}, {"/mines/a\nb.azv", false},
               {"/mines/a\rb.azv", false}, {"a\r\n", false}, {"\n", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(IniFile::writable_value(c.value), c.writable);
    EXPECT_EQ(testing::raised_error([&] {
                ini.write_strings("Files", {{"1", c.value}});
              }),
              c.writable ? std::nullopt : std::optional<ErrorCode>(ErrorCode::InvalidCall));
  }
}

TEST(IniFile, LongPathIsCutTo258Characters) {
  TempDir dir;
  IniFile ini(dir.file("zorvak.ini"));
  std::string path(300, 'p');
  // Marks index 257, the last character that a limit of 258 keeps, so a cut one place off would
  // show.
  path[257] = 'L';
  ini.write_string("Files", "1", path);
  const std::string read = ini.get_string("Files", "1", "", 258);
  EXPECT_EQ(read.size(), 258u);
  EXPECT_EQ(read.back(), 'L');
  // The full 300 characters are in the file; the cut happens on reading, not on writing.
  EXPECT_EQ(ini.get_string("Files", "1", "", 1000), path);
}

TEST(IniFile, WriteFailuresLeaveTheFileAsItWas) {
  TempDir dir;
  const std::string before = "[Files]\r\n1=a\r\n";
  dir.write("zorvak.ini", before);
  IniFile ini(dir.file("zorvak.ini"));
  // Texts that could not be read back.
  EXPECT_EQ(testing::raised_error([&] { ini.write_string("Files", "1", "a\r\n[Evil]"); }), ErrorCode::InvalidCall);
  // A line is split at its first `=`, so this key would come back as `a` with the value `b=x`.
  EXPECT_EQ(testing::raised_error([&] { ini.write_string("Files", "a=b", "x"); }), ErrorCode::InvalidCall);
  EXPECT_EQ(testing::raised_error([&] { ini.write_string("Fi]les", "1", "x"); }), ErrorCode::InvalidCall);
  // Blanks around names are ignored, so this key would be left with no name.
  EXPECT_EQ(testing::raised_error([&] { ini.write_string("Files", " ", "x"); }), ErrorCode::InvalidCall);
  // One such text among several: none of them is written.
  EXPECT_EQ(testing::raised_error([&] {
              // The first pair is valid by itself, so all pairs have to be checked before the file
              // is touched.
              ini.write_strings("Files", {{"1", "b"}, {"2", "c\n"}});
            }),
            ErrorCode::InvalidCall);
  EXPECT_EQ(dir.read("zorvak.ini"), before);

  // The parent folder doesn't exist and a write doesn't create it, whereas a read from there just
  // gives the default.
  IniFile nowhere(dir.file("missing/zorvak.ini"));
  EXPECT_EQ(testing::raised_error([&] { nowhere.write_string("Files", "1", "x"); }), ErrorCode::PathNotFound);
  EXPECT_EQ(nowhere.get_int("Files", "1", 3), 3);
  EXPECT_EQ(entries_in(dir.path()), 1u);
}

}  // namespace
}  // namespace zorvak
