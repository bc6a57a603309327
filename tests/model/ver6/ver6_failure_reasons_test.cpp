// What the box of a failed read or save tells the user: its one line says
// which command failed, the detail below it why, in words, and which file.
// Nothing a file holds, a picture's bytes included, reaches the box unclean.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "model/init_data.h"
#include "model/ver6/ver6_file.h"
#include "platform/core/services.h"
#include "platform/core/text_file.h"
#include "tests/model/ver6/ver6_test_support.h"

namespace zorvak {
namespace {

// The first bytes of a PNG picture: a signature line that a reader takes
// for line 1, then control characters and binary bytes.
const std::string png_bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1f\xf3\xff\x61", 33);

// A folder no one may write into, root included: sysfs creates no files.
const char* const unwritable_file = "/sys/zorvak-failure-test.azv";

class FailureReasons : public testing::Ver6Test {
 protected:
  FailureReasons() { Init_Data(*sample); }

  // The one box shown since `before` boxes were, checked for its line;
  // returns its detail.
  std::string failure_detail(const char* line, std::size_t before = 0) {
    const std::vector<MessageBoxRequest>& shown = services.boxes.shown();
    EXPECT_EQ(shown.size(), before + 1);
    if (shown.size() <= before) return {};
    EXPECT_EQ(shown.back().text, line);
    EXPECT_EQ(shown.back().title, "ZORVAK for Windows");
    EXPECT_EQ(shown.back().icon, MsgIcon::Exclamation);
    return shown.back().detail;
  }

  std::unique_ptr<Network> sample = Network::create();
};

// The detail is two lines: the reason, then the file.
void expect_reason_and_file(const std::string& detail, const std::string& reason, const std::string& file) {
  const std::size_t line_break = detail.find('\n');
  ASSERT_NE(line_break, std::string::npos) << detail;
  EXPECT_EQ(detail.substr(0, line_break), reason);
  EXPECT_EQ(detail.substr(line_break + 1), "File: " + file) << detail;
  for (char c : detail) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << "control character in box";
}

TEST_F(FailureReasons, EveryFailedReadAndSaveShowsItsLineTheReasonAndTheFile) {
  enum class Command { Read, Save };
  struct Case {
    const char* what;
    Command command;
    std::function<std::string()> prepare;  // returns the path the command is given
    std::string reason;                    // the detail's first line
    // The file the detail names, from the path the command is given.
    std::function<std::string(const std::string&)> file = [](const std::string& path) { return path; };
  };
  std::unique_ptr<SimulatedWriteFailure> full_disk;
  const Case cases[] = {
      {"a PNG picture", Command::Read, [&] { return put_file("picture.azv", png_bytes); },
       "line 1: \"\xE2\x80\xB0PNG\" does not end in a version number: this is not a ZORVAK data file"},
      {"an empty file", Command::Read, [&] { return put_fixture("empty.azv"); }, "the file is empty"},
      {"node 551", Command::Read, [&] { return put_fixture("intake_node_551.azv"); },
       "section 6 (intakes): line 17, columns 6-13: 551 is outside 0..550"},
      {"a letter in a number", Command::Read, [&] { return put_fixture("letter_in_number.azv"); },
       "section 2 (nodes): line 10, columns 7-14: \"12a\" is not a number"},
      {"a missing file", Command::Read, [&] { return dir.file("gone.azv"); }, "the file does not exist"},
      {"a comment file that cannot be written", Command::Read,
       [&] {
         services.folder.set_writable(dir.file("no such folder") + "/");
         return put_fixture("small.azv");
       },
       "the folder does not exist", [&](const std::string&) { return dir.file("no such folder/UserDef.cmt"); }},
      {"a folder that is not writable", Command::Save, [&] { return std::string(unwritable_file); },
       "the folder is not writable"},
      {"a full disk", Command::Save,
       [&] {
         full_disk = std::make_unique<SimulatedWriteFailure>(ENOSPC);
         return dir.file("full.azv");
       },
       "no space left on the device"},
      {"a missing folder", Command::Save, [&] { return dir.file("no such folder/new.azv"); },
       "the folder does not exist"},
      {"a missing comment template", Command::Save,
       [&] {
         std::filesystem::rename(dir.file("zorvak-def.cmt"), dir.file("moved.cmt"));
         return dir.file("new.azv");
       },
       "the file does not exist", [&](const std::string&) { return dir.file("zorvak-def.cmt"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = services.boxes.shown().size();
    const std::string path = c.prepare();
    services.boxes.expect_text_containing("Sorry, failed");
    if (c.command == Command::Read) {
      auto net = cleared_network();
      EXPECT_FALSE(Read_Ver6_Data_File(*net, path));
      expect_reason_and_file(failure_detail(testing::read_failure_text, before), c.reason, c.file(path));
    } else {
      auto net = sample->clone();
      EXPECT_FALSE(Save_Ver6_Data_File(*net, path));
      expect_reason_and_file(failure_detail(testing::save_failure_text, before), c.reason, c.file(path));
    }
    // Undo what the case changed.
    full_disk.reset();
    services.folder.set_writable({});
    if (dir.exists("moved.cmt")) std::filesystem::rename(dir.file("moved.cmt"), dir.file("zorvak-def.cmt"));
  }
  EXPECT_FALSE(std::filesystem::exists(unwritable_file));
  EXPECT_FALSE(dir.exists("full.azv"));
}

TEST_F(FailureReasons, AFullDiskLeavesThePreviousFileAndNoTemporaryFile) {
  dir.write("kept.azv", "the previous file\r\n");
  services.boxes.expect_text_containing(testing::save_failure_text);
  {
    SimulatedWriteFailure full_disk(ENOSPC);
    EXPECT_FALSE(Save_Ver6_Data_File(*sample, dir.file("kept.azv")));
  }
  EXPECT_EQ(failure_detail(testing::save_failure_text), "no space left on the device\nFile: " + dir.file("kept.azv"));
  EXPECT_EQ(dir.read("kept.azv"), "the previous file\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
}

TEST_F(FailureReasons, QuotedFileTextIsCutAndCleaned) {
  // A first line of binary bytes, long and without a line end: the box gets
  // a short quote with '?' in place of the control characters.
  std::string binary = "\x01\x02ZIP";
  for (int i = 0; i < 5000; ++i) binary += static_cast<char>('A' + i % 26);
  services.boxes.expect_text_containing(testing::read_failure_text);
  auto net = cleared_network();
  std::string failure;
  EXPECT_FALSE(Read_Ver6_Data_File(*net, put_file("archive.azv", binary), &failure));
  const std::string detail = failure_detail(testing::read_failure_text);
  EXPECT_EQ(detail,
            "line 1: \"??ZIPABCDEFGHIJKLMNOPQRS...\" does not end in a version number: this is not a ZORVAK "
            "data file\nFile: " +
                dir.file("archive.azv"));
  EXPECT_EQ(failure,
            "line 1: \"??ZIPABCDEFGHIJKLMNOPQRS...\" does not end in a version number: this is not a "
            "ZORVAK data file");
}

}  // namespace
}  // namespace zorvak
