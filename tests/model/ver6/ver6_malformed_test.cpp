// Malformed version 6 files: each fails the read with the read-failure
// message, names where it failed, and leaves "UserDef.cmt" and the file
// itself as they were. Run under the sanitizers, none may crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "model/ver6/ver6_file.h"
#include "platform/core/services.h"
#include "tests/model/ver6/ver6_test_support.h"

namespace zorvak {
namespace {

using testing::ver6_fixture;

// Gives the reader files it must refuse and checks the message, the reported place and that
// nothing on disk changed. One test runs through a table of ready-made broken fixtures; others
// build theirs by editing the text of a good one, or name a file that is not there. Two cases mark
// the border from the other side, an odd first line and swapped airway lines that must still be
// read. The expected message box has to be announced before each failing read, since the read
// itself shows it.
struct Malformed {
  const char* file;
  const char* reason;  // a part of the failure's description
};

// Each file is "small.azv" with one fault.
const Malformed malformed[] = {
    {"empty.azv", "the file is empty"},
    {"version_5.azv", "line 1: version 5, not a version 6 data file"},
    {"version_trailing_blank.azv", "does not end in a version number"},
    {"header_nnode_551.azv", "section 1 (counts and titles): line 2, columns 1-10: 551 is outside 0..550"},
    {"header_intakes_16.azv", "line 2, columns 21-30: 16 is outside 0..15"},
    {"missing_closing_section_1.azv", "line 8: a data line where the closing line of section 1 belongs"},
    {"missing_closing_section_2.azv", "section 20 (CAD colours and positions): the file ends before the colour line"},
    {"node_551.azv", "section 2 (nodes): line 10, columns 1-6: 551 is outside 0..550"},
    {"node_junctions_6.azv", "line 10, columns 39-46: 6 is outside 0..5"},
    {"junction_node_551.azv", "line 10, columns 47-54: 551 is outside 0..550"},
    {"letter_in_number.azv", "line 10, columns 7-14: \"12a\" is not a number"},
    {"fourth_node_picture.azv", "section 3 (node pictures): line 15: a fourth picture of node 1"},
    {"airway_not_a_junction.azv", "section 4 (airways): line 14: node 2 has no junction to node 2"},
    {"support_kind_8.azv", "line 14, columns 60-64: 8 is outside 0..7"},
    {"intake_16.azv", "section 6 (intakes): line 17, columns 1-5: 16 is outside 0..15"},
    {"intake_node_551.azv", "line 17, columns 6-13: 551 is outside 0..550"},
    {"truncated.azv", "section 17 (data options): the file ends before its data lines are complete"},
};

class MalformedVer6 : public testing::Ver6Test {
 protected:
  // Collects names only, so a file whose content changed goes unnoticed here and needs a
  // comparison of its own. A set makes two snapshots comparable although directory_iterator
  // promises no order.
  std::set<std::string> folder_contents() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      names.insert(entry.path().filename().string());
    return names;
  }
};

TEST_F(MalformedVer6, FailsWithTheReadMessageAndTouchesNoFile) {
  // Recognisable text that none of the fixtures should produce: if a read replaced the comment
  // file before it found the fault, the comparison at the end would show it.
  const std::string previous_comments = "* the comments of the file read before\r\n**\r\n";
  for (const Malformed& m : malformed) {
    SCOPED_TRACE(m.file);
    dir.write("UserDef.cmt", previous_comments);
    const std::string path = put_fixture(m.file);
    // Taken after both the comment file and the fixture are in place, so the only difference a
    // later snapshot can show is a file the read added or removed.
    const std::set<std::string> before = folder_contents();
    services.boxes.expect_text_containing(testing::read_failure_text);
    // Starts with the busy pointer so that the Default expected below proves the failing path
    // resets it; a pointer that was Default all along would prove nothing.
    services.pointer.set(pointer::Hourglass);

    auto net = cleared_network();
    std::string failure;
    EXPECT_FALSE(Read_Ver6_Data_File(*net, path, &failure));
    EXPECT_NE(failure.find(m.reason), std::string::npos) << failure;

    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_EQ(services.pointer.get(), pointer::Default);
    EXPECT_EQ(user_comments(), previous_comments);
    EXPECT_EQ(dir.read(m.file), ver6_fixture(m.file));
    EXPECT_EQ(folder_contents(), before);  // no temporary file left behind
    std::filesystem::remove(path);
  }
}

TEST_F(MalformedVer6, MissingFileFailsLikeAMalformedOne) {
  services.boxes.expect_text_containing(testing::read_failure_text);
  auto net = cleared_network();
  std::string failure;
  EXPECT_FALSE(Read_Ver6_Data_File(*net, dir.file("no such file.azv"), &failure));
  EXPECT_NE(failure.find("the file does not exist"), std::string::npos) << failure;
  // No comment file was written beforehand in this test, so its absence shows that a failed read
  // does not create one.
  EXPECT_FALSE(dir.exists("UserDef.cmt"));
}

TEST_F(MalformedVer6, VersionLineOfAnotherVersionReadsNothing) {
  // Once taken for "a successful read of nothing", after which a save wrote
  // an empty network over the file.
  services.boxes.expect_text_containing(testing::read_failure_text);
  auto net = cleared_network();
  // Copied before the read, as the comparison needs the state the network had then. The read below
  // also leaves out the failure argument, which covers the call without it.
  const auto cleared = net->clone();
  EXPECT_FALSE(Read_Ver6_Data_File(*net, put_fixture("version_5.azv")));
  EXPECT_TRUE(*net == *cleared);
}

TEST_F(MalformedVer6, VersionLineIsJudgedByItsLastCharacterOnly) {
  std::string text = ver6_fixture("small.azv");
  // Replaces the first line up to its carriage return and keeps the line end. The new text holds a
  // 6 in the middle and other words, but what counts is the 6 at the very end; the fixture with a
  // trailing blank fails by the same rule. The node count below shows the rest of the file was
  // still read.
  text.replace(0, text.find('\r'), "Version 6? No: 6");
  auto net = read_ok(put_file("odd_first_line.azv", text));
  EXPECT_EQ(net->NNode, 2);
}

// Airways a file holds at one end only, or with two lines that disagree, once
// read as airways under one node only; the flow calculation then solved
// another mine and called its results valid.
TEST_F(MalformedVer6, AnAirwayNotHeldAlikeUnderBothEndsFailsTheReadNamingIt) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> edit;
    const char* reason;
  };
  // Overwrites the start of the first matching line and keeps the rest, so by must be as wide as
  // start or the later columns shift: "  7    2" becomes "  7    0" with all values in place. An
  // empty by leaves a marker instead, which drop_marked must remove before the lines are used.
  auto replace_line = [](std::vector<std::string>& lines, const std::string& start, const std::string& by) {
    for (std::string& l : lines)
      if (l.rfind(start, 0) == 0) {
        l = by.empty() ? std::string("\x01drop") : by + l.substr(by.size());
        return;
      }
    // FAIL returns from this lambda alone. The case then goes on with unchanged lines, and the
    // read that succeeds is reported as a second failure.
    FAIL() << "no line starting with " << start;
  };
  auto drop_marked = [](std::vector<std::string>& lines) {
    lines.erase(std::remove(lines.begin(), lines.end(), std::string("\x01drop")), lines.end());
  };
  // The first number of an airway line is the node that holds it, so the edits touch the line
  // under node 7 and the message names node 2 as the end that is left. A second node of 0 counts
  // as no airway. For the resistance, a difference in the third decimal is enough.
  const Case cases[] = {
      {"the line at one end missing",
       [&](auto& lines) {
         replace_line(lines, "  7    2", "");
         drop_marked(lines);
       },
       "airway 2-7 is held under node 2 only"},
      {"node 0 at one end", [&](auto& lines) { replace_line(lines, "  7    2", "  7    0"); },
       "airway 2-7 is held under node 2 only"},
      {"the two lines disagree",
       [&](auto& lines) { replace_line(lines, "  3    2       0.125", "  3    2       0.126"); },
       "airway 2-3 has another resistance at node 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = fixture_with("rich.azv", c.edit);
    services.boxes.expect_text_containing(testing::read_failure_text);
    auto net = cleared_network();
    std::string failure;
    EXPECT_FALSE(Read_Ver6_Data_File(*net, path, &failure));
    EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
  }

  // Airways side by side may stand in another order at their two ends.
  const std::string swapped = fixture_with("rich.azv", [](auto& lines) {
    // Finds the first line from node 4 to node 3 and exchanges it with whatever line follows, so
    // the fixture must keep the two parallel airways on neighbouring lines. The lines under node 3
    // stay as they are, which leaves the two ends in different order.
    auto first =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("  4    3", 0) == 0; });
    ASSERT_NE(first, lines.end());
    std::iter_swap(first, first + 1);
  });
  // A successful read is half the check; three junctions at node 4 show that the parallel airways
  // were neither merged nor lost.
  EXPECT_EQ(read_ok(swapped)->Node_NJunc(4), 3);
}

}  // namespace
}  // namespace zorvak
