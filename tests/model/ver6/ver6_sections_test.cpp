// The read rules of sections 1-7 on small hand-edited files: node numbers,
// counts, comment lines in odd places, lines that name no airway, and what
// a save leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "model/ver6/ver6_file.h"
#include "tests/model/ver6/ver6_test_support.h"

namespace zorvak {
namespace {

using testing::lines_of;

// Lines of "small.azv" (two nodes joined by one airway, one intake, no
// comments): 0 version, 1 counts, 2-6 date, mine and titles, 7 closing,
// 8-9 nodes 1 and 2, 10 closing, 11 node pictures' closing, 12-13 airway
// 1-2 under both ends, 14 closing, 15 airway pictures' closing, 16 intake,
// 17 closing, 18 intake pictures' closing, 19-25 the closings of sections 8-14,
// then sections 15-20 with the values of a file that lacks them.
constexpr std::size_t node_2_line = 9;
constexpr std::size_t airway_lines = 12;
constexpr std::size_t airway_pictures_end = 15;

class Ver6Sections : public testing::Ver6Test {
 protected:
  // "small.azv" after `edit`, as a file of the program folder.
  std::string small_with(const std::function<void(std::vector<std::string>&)>& edit) {
    std::vector<std::string> lines = lines_of(testing::ver6_fixture("small.azv"));
    edit(lines);
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return put_file("edited.azv", text);
  }
  bool user_comments_hold(const std::string& line) {
    std::vector<std::string> lines = lines_of(user_comments());
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(Ver6Sections, NegativeNodeNumberStandsForItsMagnitude) {
  auto net = read_ok(small_with([](auto& lines) { lines[node_2_line].replace(0, 6, "    -2"); }));
  EXPECT_EQ(net->Node_EW(2), 100);
  EXPECT_EQ(net->Node_NJunc(2), 1);
}

TEST_F(Ver6Sections, AssistFanCountComesFromTheLastTenCharactersOfTheCountLine) {
  // 41 characters: the count stands in columns 32-41, columns 31-40 would be blank.
  auto net = read_ok(small_with([](auto& lines) { lines[1] = "         2         0         1          3"; }));
  EXPECT_EQ(net->NAssist_Fan, 3);
}

TEST_F(Ver6Sections, NodeCountRisesToTheHighestNodeRead) {
  auto net = read_ok(small_with([](auto& lines) { lines[1].replace(0, 10, "         1"); }));
  EXPECT_EQ(net->NNode, 2);
}

TEST_F(Ver6Sections, FileWithoutNodesLeavesTheStartingExtremes) {
  std::string text = "ZORVAK Data File Version 6\r\n         0         0         0         0\r\n\r\n\r\n\r\n\r\n\r\n";
  for (int s = 1; s <= 20; ++s) text += "**\r\n";
  auto net = read_ok(put_file("nothing.azv", text));
  EXPECT_EQ(net->NNode, 0);
  EXPECT_EQ(net->Elev_Max, -10000);
  EXPECT_EQ(net->Elev_Min, 10000);
  EXPECT_EQ(net->Temp_Max, -50);
  EXPECT_EQ(net->Temp_Min, 99);
}

TEST_F(Ver6Sections, CommentBetweenTitleLinesStaysInTheTitleBlock) {
  // The second and third title lines start no block of their own.
  read_ok(small_with([](auto& lines) { lines.insert(lines.begin() + 5, "* about the second title"); }));
  const std::vector<std::string> lines = lines_of(user_comments());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "**"), 49);
  const std::vector<std::string> header(lines.begin(), lines.begin() + 5);
  EXPECT_EQ(header, (std::vector<std::string>{"**", "**", "**", "* about the second title", "**"}));
}

TEST_F(Ver6Sections, CommentsBetweenNodeLinesAreDroppedAndBetweenAirwayLinesKept) {
  auto net = read_ok(small_with([](auto& lines) {
    lines.insert(lines.begin() + airway_lines + 1, "* between airways");
    lines.insert(lines.begin() + node_2_line, "* between nodes");
  }));
  EXPECT_FALSE(user_comments_hold("* between nodes"));
  EXPECT_TRUE(user_comments_hold("* between airways"));

  // The next save writes it into the comment block of the airway section.
  save_ok(*net, dir.file("saved.azv"));
  std::vector<std::string> saved = lines_of(dir.read("saved.azv"));
  auto comment = std::find(saved.begin(), saved.end(), "* between airways");
  ASSERT_NE(comment, saved.end());
  EXPECT_EQ((comment + 1)->substr(0, 8), "  1    2");
}

TEST_F(Ver6Sections, AirwayLineNamingAnUndefinedNodeIsKeptAsAComment) {
  const std::string to_node_3 =
      "  1    3" + testing::lines_of(testing::ver6_fixture("small.azv"))[airway_lines].substr(8);
  auto net = read_ok(small_with([&](auto& lines) { lines.insert(lines.begin() + airway_lines, to_node_3); }));
  EXPECT_TRUE(user_comments_hold("*" + to_node_3));
  EXPECT_EQ(net->Node_NJunc(1), 1);
  EXPECT_EQ(net->Junc_Node(1, 1), 2);
}

TEST_F(Ver6Sections, PictureLineOfNoJunctionIsKeptAsAComment) {
  // Node 1 has no airway to node 5: the line once landed in another slot.
  auto net = read_ok(small_with([](auto& lines) {
    lines.insert(lines.begin() + airway_pictures_end,
                 {"     1       5 stray.bmp", "     1       2 drift.gif", "     2       1 drift.gif"});
  }));
  EXPECT_TRUE(user_comments_hold("*     1       5 stray.bmp"));
  EXPECT_EQ(net->Airway_Picture(2, 1, 1), "drift.gif");
  for (Index k = 0; k <= capacity::junction_slots; ++k)
    for (Index p = 1; p <= capacity::pictures; ++p) {
      const std::string expected = k == 1 && p == 1 ? "drift.gif" : "";
      EXPECT_EQ(net->Airway_Picture(1, k, p), expected) << k << ", " << p;
    }
}

TEST_F(Ver6Sections, PicturesOfANodeCloseUpIntoItsFirstSlots) {
  auto net = read_ok(put_fixture("three_nodes.azv"));
  net->Node_Picture(1, 1) = "a.bmp";
  net->Node_Picture(1, 3) = "c.bmp";
  save_ok(*net, dir.file("saved.azv"));
  auto read = read_ok(dir.file("saved.azv"));
  EXPECT_EQ(read->Node_Picture(1, 1), "a.bmp");
  EXPECT_EQ(read->Node_Picture(1, 2), "c.bmp");
  EXPECT_EQ(read->Node_Picture(1, 3), "");
}

TEST_F(Ver6Sections, NodeWithoutAirwaysIsNotWritten) {
  auto net = read_ok(put_fixture("three_nodes.azv"));
  net->NNode = 4;
  net->Node_Elev(4) = 55;
  net->Node_Picture(4, 1) = "lonely.bmp";
  save_ok(*net, dir.file("saved.azv"));
  for (const std::string& line : lines_of(dir.read("saved.azv"))) EXPECT_NE(line.substr(0, 7), "     4 ") << line;

  auto read = read_ok(dir.file("saved.azv"));
  EXPECT_EQ(read->NNode, 4);  // from the count line
  EXPECT_EQ(read->Node_Elev(4), 0);
  EXPECT_EQ(read->Node_Picture(4, 1), "");
  EXPECT_EQ(read->Node_Used(4), 0);
}

TEST_F(Ver6Sections, ShapeCodeOutsideTheFourShapesIsKeptAndSavedAsRead) {
  // Once such a code failed the read of the whole file. The airway has no
  // perimeter, so the shape would give it one: a code without a shape gives
  // none and leaves 0, never a value that is not finite.
  struct Case {
    const char* columns;  // 84-89
    std::int16_t shape;
  };
  const Case cases[] = {{"     4", 4}, {"    -1", -1}, {"     9", 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    auto net = read_ok(small_with([&](auto& lines) {
      for (std::size_t i : {airway_lines, airway_lines + 1}) {
        lines[i].replace(26, 6, "   0.0");  // Airway_Peri
        lines[i].replace(83, 6, c.columns);
      }
    }));
    for (Index n : {1, 2}) {
      EXPECT_EQ(net->Airway_Shape(n, 1), c.shape);
      EXPECT_EQ(net->Airway_Peri(n, 1), 0.0f);
      EXPECT_EQ(net->Airway_Area(n, 1), 12.5f);
      EXPECT_EQ(net->Airway_Height(n, 1), 3.2f);
    }

    save_ok(*net, dir.file("saved.azv"));
    const std::vector<std::string> airways = testing::section_data_lines(dir.read("saved.azv"), 4);
    ASSERT_EQ(airways.size(), 2u);
    for (const std::string& line : airways) EXPECT_EQ(line.substr(83, 6), c.columns) << line;
    auto again = read_ok(dir.file("saved.azv"));
    EXPECT_EQ(testing::file_data_differences(*net, *again, testing::DataFileKind::Ver6), std::vector<std::string>{});
    EXPECT_EQ(again->Airway_Shape(2, 1), c.shape);
  }
}

TEST_F(Ver6Sections, JunctionWithoutItsAirwayLineIsDropped) {
  // Node 2's line of section 2 still names node 1, but both airway lines of
  // 1-2 are gone: neither end keeps the junction.
  auto net = read_ok(
      small_with([](auto& lines) { lines.erase(lines.begin() + airway_lines, lines.begin() + airway_lines + 2); }));
  EXPECT_EQ(net->Node_NJunc(1), 0);
  EXPECT_EQ(net->Node_NJunc(2), 0);
  EXPECT_EQ(net->Junc_Node(2, 1), 0);
  EXPECT_EQ(net->Node_NRow(1), 0);
}

}  // namespace
}  // namespace zorvak
