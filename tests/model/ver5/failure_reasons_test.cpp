// What the boxes of a failed import or export of a version 4/5 data set tell
// the user: the failed step's line, then why, in words, and which file.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>

#include "model/ver5/export.h"
#include "model/ver5/import.h"
#include "platform/core/text_file.h"
#include "tests/model/ver5/ver5_test_support.h"

namespace zorvak {
namespace {

// The box of a failed step with its detail lines.
MessageBoxRequest failed(const std::string& title, const std::string& detail) {
  // Both tests compare whole boxes, and the text, title and icon follow one pattern. Cases
  // therefore give just the step's title and the detail, and a change to the common wording is
  // made here alone.
  MessageBoxRequest box;
  box.text = "Sorry, failed " + title + " command.";
  box.title = "ZORVAK for Windows";
  box.icon = MsgIcon::Exclamation;
  box.detail = detail;
  return box;
}

class FailureReasonsVer5 : public testing::Ver5Test {};

TEST_F(FailureReasonsVer5, AFailedImportStepShowsWhyAndWhichFile) {
  // Both the files and the expected box come from functions, so that each case prepares its folder
  // only when its turn comes. The first two cases both put the "rich" set and change it
  // differently; prepared together, their changes would meet in one folder.
  struct Case {
    const char* what;
    std::function<std::string()> prepare;  // returns the index file's name
    std::function<MessageBoxRequest()> box;
  };
  const Case cases[] = {
      {"a letter in a node's elevation",
       [&] {
         put_fixture_set("rich");
         edit("rich.nod", [](std::vector<std::string>& lines) { lines[1].replace(lines[1].find("-200"), 4, "-2O0"); });
         return std::string("rich.zvk");
       },
       [&] {
         return failed("Read Node Data File",
                       "rich.nod, line 2: field 2: \"-2O0\" is not a number\nFile: " + dir.file("rich.nod"));
       }},
      {"an intake file that is missing",
       [&] {
         put_fixture_set("rich");
         // The index still lists the intake file, so the import reaches that step and the box
         // names the component file and not the index.
         std::filesystem::remove(dir.path() / "rich.ilt");
         return std::string("rich.zvk");
       },
       [&] { return failed("Read Intake Data File", "the file does not exist\nFile: " + dir.file("rich.ilt")); }},
      {"a PNG picture chosen as the index",
       [&] {
         // The length is given because the bytes include NULs, at which a plain C string would
         // end. Line ends split them into "\x89PNG", then "\x1a", then three NULs up to the lone
         // CR. The third line is the one reported, each NUL shown as a question mark.
         put("picture.zvk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20));
         return std::string("picture.zvk");
       },
       [&] {
         return failed("Read All Files Name",
                       "line 3 \"???\" is not text: this is not a ZORVAK index file\nFile: " + dir.file("picture.zvk"));
       }},
      {"an empty index",
       [&] {
         // The file exists but has no bytes, so the reason is the absent project name and not an
         // absent file, which the next case covers.
         put("empty.zvk", "");
         return std::string("empty.zvk");
       },
       [&] {
         return failed("Read All Files Name", "the index file holds no project name\nFile: " + dir.file("empty.zvk"));
       }},
      {"an index that is missing", [&] { return std::string("gone.zvk"); },
       [&] { return failed("Read All Files Name", "the file does not exist\nFile: " + dir.file("gone.zvk")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string index = c.prepare();
    // The one box of the failed step; a binary index shows no version 4
    // message after it.
    services.boxes.expect(c.box());
    auto net = cleared_network();
    import_failing(*net, index);
    EXPECT_TRUE(services.boxes.all_expected_shown());
  }
}

TEST_F(FailureReasonsVer5, AFailedExportStepShowsWhyAndWhichFile) {
  // Unlike the import cases, these need no files put beforehand: the change is made to the network
  // in memory, and the box can be built with the table.
  struct Case {
    const char* what;
    std::string folder;
    std::string name;
    std::function<void(Network&)> change;
    MessageBoxRequest box;
  };
  const Case cases[] = {
      // sysfs creates no files, not even for root.
      {"a folder that is not writable", "/sys/", "zorvak-failure-test", [](Network&) {},
       failed("Save All Files Name", "the folder is not writable\nFile: /sys/zorvak-failure-test.zvk")},
      {"a value the format cannot carry", dir.folder(), "value",
       [](Network& net) { net.Airway_Resist(3, 2) = std::numeric_limits<float>::quiet_NaN(); },
       failed("Save Airway File",
              "a value that is not a finite number cannot be written\nFile: " + dir.file("value.arw"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services.boxes.expect(c.box);
    // The network starts as one the format can hold, so that nothing but the case's own change or
    // folder can make the export fail. For the NaN case the box names value.arw, the file that
    // carries the resistance.
    auto net = testing::holdable_rich_network();
    c.change(*net);
    EXPECT_FALSE(Save_Data_Files(*net, c.folder, c.name));
    EXPECT_TRUE(services.boxes.all_expected_shown());
  }
  EXPECT_FALSE(std::filesystem::exists("/sys/zorvak-failure-test.zvk"));
}

TEST_F(FailureReasonsVer5, AFullDiskFailsTheExportAtItsFirstFile) {
  // The index is the first file an export writes, so a disk that is full from the start is
  // reported under its title and path.
  services.boxes.expect(failed("Save All Files Name", "no space left on the device\nFile: " + dir.file("full.zvk")));
  auto net = testing::holdable_rich_network();
  {
    // The simulated failure lasts as long as this object, so the block ends it before the folder
    // is inspected.
    SimulatedWriteFailure full_disk(ENOSPC);
    EXPECT_FALSE(Save_Data_Files(*net, dir.folder(), "full"));
  }
  // Not even an empty full.zvk may stay behind, since a later import could take it for an index.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace zorvak
