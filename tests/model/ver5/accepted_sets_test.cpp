// What the import of a version 4/5 set brings in is a network the program can
// save as a version 6 file and read again: every set either fails the import,
// saying why, and leaves the network to the caller to drop, or gives a sound
// network (tests/support/accepted_network.h). Each case is a fixture set with
// one change made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "model/ver5/import.h"
#include "tests/model/ver5/ver5_test_support.h"
#include "tests/support/accepted_network.h"

namespace zorvak {
namespace {

using Lines = std::vector<std::string>;

auto starting_with(const std::string& start) {
  return [start](const std::string& l) { return l.rfind(start, 0) == 0; };
}

struct Case {
  const char* what;
  const char* set;
  const char* file;  // the file of the set that is changed
  std::function<void(Lines&)> edit;
  const char* reason;  // a part of the failure; null: the set imports
};

// Replaces the first `from` in every line that begins with one of `starts`.
std::function<void(Lines&)> replace_in(Lines starts, std::string from, std::string to) {
  return [=](Lines& lines) {
    for (const std::string& start : starts) {
      auto line = std::find_if(lines.begin(), lines.end(), starting_with(start));
      ASSERT_NE(line, lines.end()) << "no line starting with " << start;
      const std::size_t at = line->find(from);
      ASSERT_NE(at, std::string::npos) << *line;
      line->replace(at, from.size(), to);
    }
  };
}

// Repeats every line that begins with one of `starts`.
std::function<void(Lines&)> twice(Lines starts) {
  return [=](Lines& lines) {
    for (const std::string& start : starts) {
      auto line = std::find_if(lines.begin(), lines.end(), starting_with(start));
      ASSERT_NE(line, lines.end()) << "no line starting with " << start;
      lines.insert(line, *line);
    }
  };
}

const Case cases[] = {
    // Once imported, and the version 6 file saved from it then refused "a
    // fourth picture of airway 2-7".
    {"one airway line twice", "rich", "rich.arw", twice({"     2     7"}),
     "airway 2-7 is held 2 times under node 2 but 1 times under node 7"},
    {"both lines of an airway twice: two airways side by side", "rich", "rich.arw",
     twice({"     2     7", "     7     2"}), nullptr},
    // Once imported, and the save then refused the value.
    {"an airway area a version 6 file cannot hold", "sample", "sample.arw",
     replace_in({"     1     2", "     2     1"}, "  10.0", " 99999"),
     "a version 6 file cannot hold the data: section 4 (airways): \"99999.0\" is wider than its field of 6 columns"},
    {"a title that would read back as a comment line", "sample", "sample.ntw",
     [](Lines& lines) { lines.at(3) = "* the first title"; }, "would read back as a comment line"},
    // Once imported as a success, leaving the old mine's name over emptied
    // tables.
    {"an index of unusable names only", "sample", "sample.zvk",
     [](Lines& lines) {
       for (std::size_t i = 1; i < lines.size(); ++i) lines[i] = "/" + lines[i];
     },
     "the index names no component file of the set that can be read"},
    {"an intake beyond the highest node", "sample", "sample.ilt",
     replace_in({"     1"}, "             1", "            26"),
     "intake 1 is at node 26, which the network of 5 nodes does not hold"},
};

class AcceptedSets : public testing::Ver5Test {
 protected:
  // A set saves as a version 6 file with the shipped comments.
  AcceptedSets() { std::filesystem::copy_file(ZORVAK_DEFAULT_TEMPLATE, dir.path() / "zorvak-def.cmt"); }
};

TEST_F(AcceptedSets, EitherFailSayingWhyOrSaveAsVersion6AndReadBackTheSame) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_fixture_set(c.set);
    edit(c.file, c.edit);
    const std::string index = std::string(c.set) + ".zvk";
    auto net = cleared_network();
    if (c.reason != nullptr) {
      services.boxes.expect_text_containing("Sorry, failed ");
      const std::vector<std::string> failures = import_failing(*net, index);
      ASSERT_EQ(failures.size(), 1u);
      EXPECT_NE(failures[0].find(c.reason), std::string::npos) << failures[0];
      EXPECT_TRUE(services.boxes.all_expected_shown());
    } else {
      std::vector<std::string> failures;
      ASSERT_TRUE(Read_Data_Files(*net, dir.file(index), dir.folder(), &failures));
      EXPECT_EQ(testing::accepted_network_faults(*net, *cleared_network(), dir.folder()), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace zorvak
