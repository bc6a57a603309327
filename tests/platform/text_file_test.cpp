/*
 * Exercises the line reader and the line writer on real files in a temporary folder. The reader is
 * driven by asking for the end before each line, and the writer by opening, writing lines and
 * closing; until close succeeds the target keeps its old content. Failures are provoked by missing
 * folders, special files, permissions, a file size limit and a simulated full disk. Most writer
 * tests therefore end by checking that the old file is unchanged and that nothing else lies beside
 * it.
 */
#include "platform/core/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "tests/support/raised.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Counts the direct entries of a folder, links and subfolders included, so a leftover temporary
// file shows up as one too many.
std::size_t entries_in(const fs::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

// ---------------------------------------------------------------------------
// Lines

struct LinesCase {
  std::string content;
  std::vector<std::string> lines;
};

// CR LF is one line end, while a lone CR or LF is one by itself. A line end closes a line and
// opens no further one: "a", CR LF, CR LF gives "a" and one empty line, not two. Text after the
// last line end still counts as a line, and an empty file has none.
TEST(TextFileReaderLines, EveryLineEndEndsALineAndEofFollowsTheLastByte) {
  const LinesCase cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR is two line ends
      {"", {}},
      {"\r\n", {""}},
      {"x\xE9\t y \x81", {"x\xE9\t y \x81"}},
  };
  for (const LinesCase& c : cases) {
    TempDir dir;
    dir.write("f.txt", c.content);
    TextFileReader reader(dir.file("f.txt"));
    std::vector<std::string> lines;
    while (!reader.eof()) lines.push_back(reader.read_line());
    EXPECT_EQ(lines, c.lines) << ::testing::PrintToString(c.content);
    // Once eof is true a further read must raise an error, so a caller cannot take an empty string
    // for a line.
    EXPECT_EQ(testing::raised_error([&] { reader.read_line(); }), ErrorCode::InputPastEndOfFile);
  }
}

TEST(TextFileReaderOpen, FailuresNameWhatIsMissing) {
  TempDir dir;
  // A missing file in an existing folder and a missing folder have separate codes, so the path
  // must be looked into when opening fails.
  EXPECT_EQ(testing::raised_error([&] { TextFileReader r(dir.file("none.txt")); }), ErrorCode::FileNotFound);
  EXPECT_EQ(testing::raised_error([&] { TextFileReader r(dir.file("no-folder/none.txt")); }), ErrorCode::PathNotFound);
  EXPECT_EQ(testing::raised_error([&] { TextFileReader r(dir.folder()); }), ErrorCode::PathFileAccessError);
}

TEST(TextFileReaderOpen, ANamedPipeOrADeviceIsRefusedWithoutWaiting) {
  // A named pipe with no writer once blocked the reader for ever.
  TempDir dir;
  const std::string pipe = dir.file("data.azv");
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here; a reader that waited would hang the test instead of failing it. The device is the
  // opposite case: it opens at once but never ends.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(testing::raised_error([&] { TextFileReader r(pipe); }), ErrorCode::PathFileAccessError);
  EXPECT_EQ(testing::raised_error([&] { TextFileReader r("/dev/zero"); }), ErrorCode::PathFileAccessError);
}

// ---------------------------------------------------------------------------
// Writing

class TextFileWriterTest : public ::testing::Test {
 protected:
  // Every test begins with an earlier save in place, in a folder of its own, because the framework
  // makes a new fixture object for each test.
  void SetUp() override { dir.write("net.azv", kOld); }
  // Assumes that the test added nothing to the folder, or removed it again.
  void expect_old_file_only() {
    EXPECT_EQ(dir.read("net.azv"), kOld);
    EXPECT_EQ(entries_in(dir.path()), 1u) << "a temporary file was left behind";
  }
  static constexpr const char* kOld = "old content\r\nof the previous save\r\n";
  TempDir dir;
};

TEST_F(TextFileWriterTest, ClosePutsTheLinesInPlaceEndedByCrLf) {
  TextFileWriter writer(dir.file("net.azv"));
  writer.write_line("ZORVAK Data File Version 6");
  writer.write_line("");
  writer.write_line("Caf\xE9 \\ , \"x\"");
  // The lines written so far must be held elsewhere, so that a reader of the target sees the whole
  // old file until close.
  EXPECT_EQ(dir.read("net.azv"), kOld) << "the target changed before close";
  writer.close();
  EXPECT_FALSE(writer.is_open());
  EXPECT_EQ(dir.read("net.azv"), "ZORVAK Data File Version 6\r\n\r\nCaf\xE9 \\ , \"x\"\r\n");
  EXPECT_EQ(entries_in(dir.path()), 1u);
  // After close the writer is finished: both a further line and a second close are errors and not
  // silently ignored.
  EXPECT_EQ(testing::raised_error([&] { writer.write_line("late"); }), ErrorCode::BadFileNameOrNumber);
  EXPECT_EQ(testing::raised_error([&] { writer.close(); }), ErrorCode::BadFileNameOrNumber);

  // Closing without a single line still creates the file, with no bytes in it.
  TextFileWriter empty(dir.file("new.txt"));
  empty.close();
  EXPECT_EQ(dir.read("new.txt"), "");
}

TEST_F(TextFileWriterTest, AnExceptionWhileWritingLeavesTheOldFile) {
  try {
    TextFileWriter writer(dir.file("net.azv"));
    // 5000 lines of 80 characters and a line end make 410000 bytes, more than usual buffers hold.
    for (int i = 0; i < 5000; ++i) writer.write_line(std::string(80, 'n'));  // some of it reaches the disk
    // Unwinding destroys the writer without close. Its destructor has to throw the unfinished
    // content away, not put it in place.
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {
  }
  expect_old_file_only();
}

TEST_F(TextFileWriterTest, FailuresSayWhyInWordsAndNameTheFile) {
  struct Case {
    const char* what;
    std::string path;
    std::function<void(const std::string&)> action;
    ErrorCode code;
    const char* text;
  };
  const auto read = [](const std::string& path) { TextFileReader r(path); };
  const auto write = [](const std::string& path) {
    TextFileWriter w(path);
    w.write_line("new");
    w.close();
  };
  const auto write_to_full_disk = [&](const std::string& path) {
    // Lives only for this call, so the rows before and after it write normally.
    SimulatedWriteFailure full_disk(ENOSPC);
    write(path);
  };
  const auto read_past_end = [](const std::string& path) {
    // The loop has no end of its own; only the error raised past the last line leaves it.
    TextFileReader r(path);
    while (true) r.read_line();
  };
  const Case cases[] = {
      {"a missing file", dir.file("none.txt"), read, ErrorCode::FileNotFound, "the file does not exist"},
      {"a missing folder to read from", dir.file("no-folder/none.txt"), read, ErrorCode::PathNotFound,
       "the folder does not exist"},
      {"a folder to read", dir.file(""), read, ErrorCode::PathFileAccessError, "the path names a folder, not a file"},
      {"reading past the end", dir.file("net.azv"), read_past_end, ErrorCode::InputPastEndOfFile,
       "the file ends early"},
      {"a missing folder to write into", dir.file("no-folder/net.azv"), write, ErrorCode::PathNotFound,
       "the folder does not exist"},
      // sysfs creates no files, not even for root.
      {"a folder no one may write into", "/sys/zorvak-text-file-test.azv", write, ErrorCode::PermissionDenied,
       "the folder is not writable"},
      {"a full disk", dir.file("net.azv"), write_to_full_disk, ErrorCode::DiskFull, "no space left on the device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.action(c.path);
      // Reached only when the action raised nothing. An exception of another type is not caught
      // here and fails the whole test.
      ADD_FAILURE() << "no failure";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), c.code);
      EXPECT_EQ(e.text(), c.text);
      // The error must name the path the caller gave, also when the write that failed went to a
      // temporary file.
      EXPECT_EQ(e.file(), c.path);
    }
  }
  expect_old_file_only();
}

// Lets files grow only to a few kilobytes, so that a write fails as on a full
// disk; the process ignores the signal that would otherwise end it.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit is lowered, since exceeding the limit would otherwise
  // end the process. Only the soft limit changes, because a process without privileges could not
  // raise a lowered hard limit again.
  explicit FileSizeLimit(rlim_t bytes) {
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // In reverse order: the limit goes up first, and the old signal handling returns only when it
    // can no longer be triggered by the low limit.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

TEST_F(TextFileWriterTest, AFailedWriteLeavesTheOldFile) {
  TextFileWriter writer(dir.file("net.azv"));
  {
    // The limit holds for every file the process writes, so it is confined to this block. The
    // 410000 bytes exceed it about a hundred times.
    FileSizeLimit limit(4096);
    EXPECT_EQ(testing::raised_error([&] {
                for (int i = 0; i < 5000; ++i) writer.write_line(std::string(80, 'n'));
                // Buffering decides whether a write or the close reports the failure, so both
                // stand inside the checked call.
                writer.close();
              }),
              ErrorCode::DiskFull);
  }
  // A failed write closes the writer for good; later lines are refused and cannot end up in a file
  // with a gap.
  EXPECT_FALSE(writer.is_open());
  EXPECT_EQ(testing::raised_error([&] { writer.write_line("after the failure"); }), ErrorCode::BadFileNameOrNumber);
  expect_old_file_only();
}

TEST_F(TextFileWriterTest, OpenFailuresLeaveEverythingAsItWas) {
  fs::create_directory(dir.path() / "folder.azv");
  EXPECT_EQ(testing::raised_error([&] { TextFileWriter w(dir.file("folder.azv")); }), ErrorCode::PathFileAccessError);
  EXPECT_TRUE(fs::is_directory(dir.path() / "folder.azv"));
  // Removed so that the final check again finds one entry only.
  fs::remove(dir.path() / "folder.azv");
  EXPECT_EQ(testing::raised_error([&] { TextFileWriter w(dir.file("missing/net.azv")); }), ErrorCode::PathNotFound);
  // Here a file stands where a folder is needed, which is reported like a missing folder.
  EXPECT_EQ(testing::raised_error([&] { TextFileWriter w(dir.file("net.azv/x")); }), ErrorCode::PathNotFound);
  expect_old_file_only();
}

TEST_F(TextFileWriterTest, ReadOnlyFolderOrFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
  // The folder is still writable, and replacing a file by renaming needs only the folder's
  // permission. The writer must therefore look at the file's own permission to refuse this.
  fs::permissions(dir.path() / "net.azv", fs::perms::owner_read);
  EXPECT_EQ(testing::raised_error([&] { TextFileWriter w(dir.file("net.azv")); }), ErrorCode::PermissionDenied);
  fs::permissions(dir.path() / "net.azv", fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(testing::raised_error([&] { TextFileWriter w(dir.file("net.azv")); }), ErrorCode::PermissionDenied);
  // Write permission has to return before the test ends, or the temporary folder could not be
  // emptied.
  fs::permissions(dir.path(), fs::perms::owner_all);
  expect_old_file_only();
}

TEST_F(TextFileWriterTest, ALinkKeepsPointingAtTheReplacedFile) {
  // Group read makes the mode distinctive, so a replacement that kept the mode of a private
  // temporary file would be noticed.
  fs::permissions(dir.path() / "net.azv", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(dir.path() / "net.azv", dir.path() / "link.azv");
  // Renaming onto the link's own path would put a plain file in its place and leave net.azv old;
  // the writer has to follow the link to its target first.
  TextFileWriter writer(dir.file("link.azv"));
  writer.write_line("new");
  writer.close();
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.azv"));
  EXPECT_EQ(dir.read("net.azv"), "new\r\n");
  EXPECT_EQ(fs::status(dir.path() / "net.azv").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The file and the link, with no temporary file left over.
  EXPECT_EQ(entries_in(dir.path()), 2u);
}

}  // namespace
}  // namespace zorvak
