// Split_File_Path and Split_Comment.
#include "model/ver5/file_path.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zorvak {
namespace {

// The path is cut after its last separator, either "/" or "\", and both may occur in one path.
// Only dots after that cut end the name: "/data.set/mine" keeps its folder whole, while
// "/data/mine.old.zvk" gives "mine".
TEST(SplitFilePath, GivesTheFolderWithItsSeparatorAndTheNameUpToTheFirstDot) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  const Case cases[] = {
      {"/data/mine.zvk", "/data/", "mine"},
      {"/data/mine.old.zvk", "/data/", "mine"},
      {"/data/mine", "/data/", "mine"},
      {"/data.set/mine", "/data.set/", "mine"},
      {"mine.zvk", "", "mine"},
      {"/mine.zvk", "/", "mine"},
      {"/data/", "/data/", ""},
      {"/data/.zvk", "/data/", ""},
      {"", "", ""},
      {"C:\\DATA\\MINE.ZVK", "C:\\DATA\\", "MINE"},
      {"/home/user/C:\\DATA\\MINE.ZVK", "/home/user/C:\\DATA\\", "MINE"},
      {"D:/sets\\old/Mine 2.zvk", "D:/sets\\old/", "Mine 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The folder starts with text to show that it is replaced, even by an empty folder. The name
    // starts empty because the call adds to it.
    std::string folder = "left over";
    std::string name;
    Split_File_Path(c.path, folder, name);
    EXPECT_EQ(folder, c.folder);
    EXPECT_EQ(name, c.name);
  }
}

// A caller that reuses a name variable must clear it first, or the old text stays in front of the
// new name.
TEST(SplitFilePath, AppendsTheNameToWhatTheCallerPassesIn) {
  std::string folder;
  std::string name = "pre-";
  Split_File_Path("/data/mine.zvk", folder, name);
  EXPECT_EQ(name, "pre-mine");
}

// Words are parted by blanks, not tabs, and fill the slots in order. "ten_char.b" has 10
// characters and is skipped, "eleven_.bmp" has 11 and is taken. A run of more than ten dashes uses
// up a slot but leaves it empty, and a fourth long word is dropped.
TEST(SplitComment, TakesWordsOfMoreThanTenCharactersIntoTheSlots) {
  struct Case {
    const char* text;
    std::array<const char*, 3> pictures;
  };
  const Case cases[] = {
      {"", {"", "", ""}},
      {"first_1.bmp second_2.jpg third_3.gif", {"first_1.bmp", "second_2.jpg", "third_3.gif"}},
      {"first_1.bmp", {"first_1.bmp", "", ""}},
      {"   first_1.bmp   ", {"first_1.bmp", "", ""}},
      {"short.bmp first_1.bmp", {"first_1.bmp", "", ""}},
      {"ten_char.b eleven_.bmp", {"eleven_.bmp", "", ""}},
      {"------------ second_2.jpg third_3.gif", {"", "second_2.jpg", "third_3.gif"}},
      {"----------- ----------- third_3.gif", {"", "", "third_3.gif"}},
      {"---------- second_2.jpg", {"second_2.jpg", "", ""}},
      {"a_1.bmp_long b_2.bmp_long c_3.bmp_long d_4.bmp_long", {"a_1.bmp_long", "b_2.bmp_long", "c_3.bmp_long"}},
      {"shaft bottom.bmp", {"", "", ""}},
      {"my long picture.bmp", {"picture.bmp", "", ""}},
      {"Not at Ver.5 real_name.bmp", {"real_name.bmp", "", ""}},
      {"tab\there_is_one.bmp", {"tab\there_is_one.bmp", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PictureSlots pictures;
    // Slot 1 starts with old text so that the cases without a first picture prove that the slots
    // are cleared.
    pictures(1) = "left over";
    Split_Comment(c.text, pictures);
    for (Index p = 1; p <= 3; ++p) EXPECT_EQ(pictures(p), c.pictures[static_cast<std::size_t>(p - 1)]) << p;
  }
}

}  // namespace
}  // namespace zorvak
