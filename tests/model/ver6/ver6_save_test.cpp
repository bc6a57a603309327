// Saving version 6 files that cannot be written as they are: the save fails
// with the save-failure message and any previous file stays as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "model/init_data.h"
#include "model/ver6/ver6_file.h"
#include "platform/core/services.h"
#include "tests/model/ver6/ver6_test_support.h"

namespace zorvak {
namespace {

// Each test starts from the built-in sample network and a folder that holds just the default
// comment template, so a failure comes from the one thing the test changes.
class SaveVer6 : public testing::Ver6Test {
 protected:
  SaveVer6() { Init_Data(*sample); }

  // Saves `net` expecting the failure; returns its description.
  std::string save_fails(Network& net, const std::string& path) {
    // The message is announced before the save, because the box appears during the call. The
    // hourglass is set so that the later pointer check means something: if the pointer were
    // already Default, a save that never restored it would pass too.
    services.boxes.expect_text_containing(testing::save_failure_text);
    services.pointer.set(pointer::Hourglass);
    std::string failure;
    // EXPECT rather than ASSERT, since a gtest ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_FALSE(Save_Ver6_Data_File(net, path, &failure));
    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_EQ(services.pointer.get(), pointer::Default);
    return failure;
  }

  std::unique_ptr<Network> sample = Network::create();
};

// A value wider than its columns must stop the save, not be cut or push later columns along. The
// resistance 1e9 prints with three decimals as "1000000000.000", 14 characters for 12 columns; the
// support kind -30000 needs 6 characters where 5 are given.
TEST_F(SaveVer6, ValueThatDoesNotFitItsFieldFailsTheSaveAndKeepsThePreviousFile) {
  struct Case {
    const char* what;
    std::function<void(Network&)> edit;
    const char* reason;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each reason is a piece of the expected description, so a short one such as "is wider" leaves
  // the column count unchecked; the first case spells out its 12 columns.
  const Case cases[] = {
      {"resistance of 1E9 in 12 columns", [](Network& n) { n.Airway_Resist(1, 1) = 1e9f; },
       "\"1000000000.000\" is wider than its field of 12 columns"},
      {"area in 6 columns", [](Network& n) { n.Airway_Area(2, 1) = 123456.0f; }, "\"123456.0\" is wider"},
      {"perimeter in 6 columns", [](Network& n) { n.Airway_Peri(2, 2) = 100000.0f; }, "\"100000.0\" is wider"},
      {"length in 8 columns", [](Network& n) { n.Airway_Length(3, 1) = 1e7f; }, "\"10000000.0\" is wider"},
      {"age in 6 columns", [](Network& n) { n.Airway_Time(3, 2) = 99999.0f; }, "\"99999.0\" is wider"},
      {"heat in 8 columns", [](Network& n) { n.Airway_Heat(4, 1) = -1e7f; }, "\"-10000000.0\" is wider"},
      {"wetness in 5 columns", [](Network& n) { n.Airway_Wet(4, 2) = 1000.0f; }, "\"1000.0\" is wider"},
      {"friction in 14 columns", [](Network& n) { n.Airway_Fric(5, 1) = 1e8f; }, "\"100000000.000000\" is wider"},
      {"height in 8 columns", [](Network& n) { n.Airway_Height(1, 1) = 1e6f; }, "\"1000000.0\" is wider"},
      {"support kind in 5 columns", [](Network& n) { n.Airway_Kind(1, 1) = -30000; }, "\"-30000\" is wider"},
      {"resistance that is no number", [=](Network& n) { n.Airway_Resist(1, 1) = nan; }, "not a finite number"},
      {"title read back as a comment", [](Network& n) { n.Title_Line(2) = "* draft"; }, "would read back as a comment"},
      {"mine name read back as a closing line", [](Network& n) { n.Mine_Name = "** Mine **  "; },
       "would read back as a comment"},
      {"node comment with a line break", [](Network& n) { n.Node_Comm(3) = "two\r\nlines"; }, "line break"},
  };
  const std::string target = dir.file("kept.azv");
  const std::string previous = "the previous file\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old file is written anew and the sample cloned for each case, so neither a damaged file
    // nor an earlier bad value can carry over and hide what this case does.
    dir.write("kept.azv", previous);
    auto net = sample->clone();
    c.edit(*net);
    std::string failure = save_fails(*net, target);
    EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
    EXPECT_EQ(dir.read("kept.azv"), previous);
  }
  // Nothing but the template and the untouched file: no temporary file left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
}

TEST_F(SaveVer6, MissingTemplateFailsBeforeTheFileIsOpened) {
  // The sample's Data_Version is 0, so the save wants this template and finds none.
  std::filesystem::remove(dir.file("zorvak-def.cmt"));
  save_fails(*sample, dir.file("new.azv"));
  EXPECT_FALSE(dir.exists("new.azv"));

  // The same failure with a file already in place: its bytes must survive, so the target may not
  // be emptied before the comments are found.
  dir.write("old.azv", "old\r\n");
  save_fails(*sample, dir.file("old.azv"));
  EXPECT_EQ(dir.read("old.azv"), "old\r\n");
}

TEST_F(SaveVer6, FileReadAsVersionSixTakesItsCommentsFromUserDef) {
  // Data_Version 6 picks "UserDef.cmt"; without it the save fails even
  // though the default template is there.
  sample->Data_Version = 6;
  std::string failure = save_fails(*sample, dir.file("new.azv"));
  EXPECT_NE(failure.find("the file does not exist"), std::string::npos) << failure;

  // One comment and one closing line are enough for a template; the save does not ask for every
  // block. The comment lands between the version line and the count line.
  dir.write("UserDef.cmt", "* my own comment\r\n**\r\n");
  save_ok(*sample, dir.file("new.azv"));
  std::vector<std::string> lines = testing::lines_of(dir.read("new.azv"));
  // Stops the test here if the file is too short, because the next lines index up to 2.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "* my own comment");
  EXPECT_EQ(lines[2], "         5         1         1         0");
  EXPECT_EQ(sample->Data_Version, 6);
}

// Data_Version picks the comment source. If a save raised it from 0 to 6, the next save would look
// for "UserDef.cmt" and fail where there is none.
TEST_F(SaveVer6, SaveLeavesTheDataVersionAsItWas) {
  save_ok(*sample, dir.file("new.azv"));
  EXPECT_EQ(sample->Data_Version, 0);
}

TEST_F(SaveVer6, FolderThatDoesNotExistFailsTheSave) {
  std::string failure = save_fails(*sample, dir.file("no folder/new.azv"));
  EXPECT_NE(failure.find("the folder does not exist"), std::string::npos) << failure;
}

}  // namespace
}  // namespace zorvak
