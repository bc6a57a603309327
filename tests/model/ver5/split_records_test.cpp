// Records that run onto the next lines: the rich set with one record broken
// after some of its number fields imports with every value it carries, and a
// broken record that the free-form rules cannot tell from a damaged one fails
// its reader with a reason that names the line and the field.
#include <gtest/gtest.h>

#include <vector>

#include "tests/model/ver5/ver5_test_support.h"

namespace zorvak {
namespace {

using Lines = std::vector<std::string>;

// Line `index` of a file broken after each of its number fields `after`
// (counted from 1, in increasing order): each break ends the line where the
// field ends, and the rest, with the blanks before the next field, goes on
// the next line.
std::function<void(Lines&)> broken(std::size_t index, std::vector<int> after) {
  return [=](Lines& lines) {
    const std::string line = lines.at(index);
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    std::size_t pos = 0;
    int field = 0;
    for (int cut : after) {
      while (field < cut) {
        pos = line.find_first_not_of(' ', pos);
        pos = line.find(' ', pos);
        if (pos == std::string::npos) throw std::invalid_argument("no field " + std::to_string(cut) + " in " + line);
        ++field;
      }
      pieces.push_back(line.substr(begin, pos - begin));
      begin = pos;
    }
    pieces.push_back(line.substr(begin));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index), pieces.begin(), pieces.end());
  };
}

struct Split {
  const char* what;
  const char* file;  // of the rich set
  std::size_t line;  // index of the line broken
  std::vector<int> after;
};

const Split splits[] = {
    // Nodes: n, elevation (16 bits), E-W, S-N (32 bits), junction count and
    // five junction nodes, then the comment and pictures.
    {"a node after its number", "rich.nod", 1, {1}},
    {"a node after its elevation", "rich.nod", 1, {2}},
    {"a node after its E-W coordinate", "rich.nod", 1, {3}},
    {"a node before its last junction and its tail", "rich.nod", 1, {9}},
    {"a node over three lines", "rich.nod", 2, {4, 8}},
    {"a node over four lines", "rich.nod", 2, {2, 5, 9}},
    // Airways (version 5): two nodes, seven floats, support kind and winding,
    // friction factor, shape, height, then the comment and pictures.
    {"an airway after its first node", "rich.arw", 0, {1}},
    {"an airway after its resistance", "rich.arw", 2, {3}},
    {"an airway after its wetness", "rich.arw", 2, {9}},
    {"an airway after its friction factor", "rich.arw", 3, {12}},
    {"an airway before its height and its tail", "rich.arw", 0, {13}},
    {"an airway over three lines", "rich.arw", 4, {5, 11}},
    // Main fans: number, suction and discharge nodes, revolutions and limit
    // flow (floats), point count, then the comment and pictures.
    {"a main fan after its number", "rich.fst", 0, {1}},
    {"a main fan after its standard revolution", "rich.fst", 0, {4}},
    {"a main fan before its point count and its tail", "rich.fst", 2, {6}},
    {"a head-flow point after its fan", "rich.qpf", 1, {1}},
    {"curve coefficients after the second", "rich.feq", 0, {3}},
    {"an assist fan after its head", "rich.afn", 0, {4}},
    {"an intake after its number", "rich.ilt", 0, {1}},
    {"a thermal row before its rock temperature and its comment", "rich.tch", 0, {6}},
    // Results: a 64-bit pressure, floats, node numbers.
    {"a pressure result after its node", "rich.prs", 2, {1}},
    {"a pressure result after its pressure", "rich.prs", 2, {2}},
    {"an airflow result after its two nodes", "rich.flw", 1, {2}},
    // Settings lines, each followed by a line of another kind.
    {"the counts of the header", "rich.ntw", 0, {2}},
    {"a CAD node line after its position", "rich.cad", 4, {6}},
    {"the first graphic line after its zoom range", "rich.gpr", 0, {7}},
    {"the camera line before its zoom", "rich.gpr", 2, {6}},
};

class SplitRecords : public testing::Ver5Test {};

TEST_F(SplitRecords, ReadAsTheWholeRecord) {
  const auto expected = testing::holdable_rich_network();
  for (const Split& s : splits) {
    SCOPED_TRACE(s.what);
    put_fixture_set("rich");
    edit(s.file, broken(s.line, s.after));
    auto net = import_ok("rich.zvk");
    EXPECT_EQ(testing::file_data_differences(*expected, *net, testing::DataFileKind::Ver5Set),
              std::vector<std::string>{});
  }
}

struct Damaged {
  const char* what;
  const char* file;
  std::function<void(Lines&)> edit;
  const char* failure;  // the whole reason the reader gives
};

const Damaged damaged[] = {
    {"a short last record at the end of the file", "rich.nod", [](Lines& lines) { lines.back().resize(40); },
     "Read Node Data File: rich.nod, line 8: field 5: the file ends before it"},
    {"a short record before a whole one", "rich.nod", [](Lines& lines) { lines.at(1).resize(26); },
     "Read Node Data File: rich.nod, line 2: field 4: the line ends before it, and the next line is not its "
     "continuation"},
    {"a letter in a number on the continuation line", "rich.arw",
     [](Lines& lines) {
       broken(2, {3})(lines);
       lines.at(3).replace(lines.at(3).find("10.0"), 4, "1O.0");
     },
     "Read Airways File(Ver5): rich.arw, line 4 (a record from line 3): field 4: \"1O.0\" is not a number"},
    {"a tail on the line after the record's last number", "rich.nod", broken(1, {10}),
     "Read Node Data File: rich.nod, line 3: field 1: \"Shaft\" is not a number"},
    {"a record over more lines than allowed", "rich.nod", broken(2, {2, 4, 6, 8}),
     "Read Node Data File: rich.nod, line 6 (a record from line 3): field 9: the record runs onto more than 3 "
     "further lines"},
    {"a record whose continuation holds a whole record's numbers", "rich.fst",
     [](Lines& lines) { lines.at(0).resize(24); },
     "Read Fan Set Data File: rich.fst, line 1: field 5: the line ends before it, and the next line is not its "
     "continuation"},
    {"a settings line whose next line holds as many numbers as a line of its own", "rich.gpr",
     [](Lines& lines) { lines.at(1).resize(lines.at(1).find(" 33023")); },
     "Read Graphic Parameters File: rich.gpr, line 2: field 6: the line ends before it, and the next line is not "
     "its continuation"},
};

TEST_F(SplitRecords, ADamagedRecordStillFailsItsReaderWithLineAndField) {
  for (const Damaged& d : damaged) {
    SCOPED_TRACE(d.what);
    put_fixture_set("rich");
    edit(d.file, d.edit);
    services.boxes.expect_text_containing("Sorry, failed ");
    auto net = cleared_network();
    const std::vector<std::string> failures = import_failing(*net, "rich.zvk");
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures.front(), d.failure);
  }
}

}  // namespace
}  // namespace zorvak
