// The built-in sample network through a version 6 file: the lines a save
// writes, the data a read gives back, and a second save equal to the first.
#include <gtest/gtest.h>

#include "model/init_data.h"
#include "model/ver6/ver6_file.h"
#include "tests/model/ver6/ver6_test_support.h"

namespace zorvak {
namespace {

using testing::non_comment_lines;

class SampleFile : public testing::Ver6Test {
 protected:
  SampleFile() {
    Init_Data(*sample);
    save_ok(*sample, first);
  }
  std::unique_ptr<Network> sample = Network::create();
  std::string first = dir.file("sample.azv");
};

TEST_F(SampleFile, SaveWritesTheDataLinesOfSectionsOneToSeven) {
  // Every sample airway has the default record: resistance 1.43, area 10,
  // perimeter 3.74 x sqrt(10) = 11.83, length 100, age 0.3, wetness 1, wood
  // support, winding A, friction 0.001213, horse-shoe section, height
  // 0.8915 x sqrt(10) = 2.82; the comment is empty, so the line ends in the
  // blank before it.
  auto airway = [](const char* nodes) {
    return std::string(nodes) +
           "       1.430  10.0  11.8   100.0   0.3     0.0  1.0    1    0      0.001213     1     2.8 ";
  };
  const std::vector<std::string> expected = {
      "ZORVAK Data File Version 6",
      "         5         1         1         0",
      "09-30-2003",  // the date of the test clock
      "Sample      ",
      "",
      "",
      "",
      "**",
      "     1       0           0           0       1       2       0       0       0       0 ",
      "     2       0         100           0       2       1       3       0       0       0 ",
      "     3       0         200           0       2       2       4       0       0       0 ",
      "     4       0         300           0       2       3       5       0       0       0 ",
      "     5       0         400           0       1       4       0       0       0       0 ",
      "**",
      "**",  // no node pictures
      airway("  1    2"),
      airway("  2    1"),
      airway("  2    3"),
      airway("  3    2"),
      airway("  3    4"),
      airway("  4    3"),
      airway("  4    5"),
      airway("  5    4"),
      "**",
      "**",  // no airway pictures
      "    1       1 ",
      "**",
      "**",  // no intake pictures
  };
  std::vector<std::string> lines = non_comment_lines(dir.read("sample.azv"));
  ASSERT_GE(lines.size(), expected.size());
  lines.resize(expected.size());
  EXPECT_EQ(lines, expected);
}

TEST_F(SampleFile, CarriesTheDefaultCommentsInEveryBlock) {
  // The file's comment lines, in order, are the template's; the template's
  // 49 closing lines become the file's section ends.
  std::vector<std::string> file_comments, template_comments;
  for (const std::string& line : testing::lines_of(dir.read("sample.azv")))
    if (line.size() > 0 && line[0] == '*' && line.rfind("**", 0) != 0) file_comments.push_back(line);
  for (const std::string& line : testing::lines_of(testing::default_template_bytes()))
    if (line.rfind("**", 0) != 0) template_comments.push_back(line);
  EXPECT_EQ(file_comments, template_comments);
  EXPECT_EQ(dir.read("sample.azv").substr(0, 28), "ZORVAK Data File Version 6\r\n");
}

TEST_F(SampleFile, ReadsBackAsTheSameDataAndASecondSaveIsByteIdentical) {
  auto read = read_ok(first);
  EXPECT_EQ(testing::file_data_differences(*sample, *read, testing::DataFileKind::Ver6), std::vector<std::string>{});
  EXPECT_EQ(read->Data_Version, 6);

  // The second save takes the comments of the file read ("UserDef.cmt").
  const std::string second = dir.file("second.azv");
  save_ok(*read, second);
  EXPECT_EQ(dir.read("second.azv"), dir.read("sample.azv"));

  // And reading that gives the same network, every table of it.
  auto again = read_ok(second);
  EXPECT_TRUE(*again == *read);
}

}  // namespace
}  // namespace zorvak
