// Whole files through a save, a read and a second save: the rich network
// (every section with data), the same with annual results, and the built-in
// sample network. Each second save is byte-identical to the first, the read
// gives back every value the file carries, and a read of the second file
// gives a network equal to the first read in every member.
#include <gtest/gtest.h>

#include <functional>

#include "model/init_data.h"
#include "model/ver6/ver6_file.h"
#include "tests/model/ver6/rich_network.h"
#include "tests/model/ver6/ver6_test_support.h"
#include "tests/support/network_diff.h"

namespace zorvak {
namespace {

using testing::first_difference;
using testing::ver6_fixture;

class RoundTrip : public testing::Ver6Test {};

TEST_F(RoundTrip, RichNetworkSavesAsTheRichFixture) {
  dir.write("UserDef.cmt", ver6_fixture("rich.cmt"));
  auto net = testing::rich_network();
  net->Data_Version = 6;
  save_ok(*net, dir.file("rich.azv"));
  EXPECT_EQ(first_difference(ver6_fixture("rich.azv"), dir.read("rich.azv")), "");
}

TEST_F(RoundTrip, RichFixtureReadsAsTheRichNetwork) {
  auto read = read_ok(put_fixture("rich.azv"));
  EXPECT_EQ(testing::file_data_differences(*testing::rich_network(), *read, testing::DataFileKind::Ver6),
            std::vector<std::string>{});
  EXPECT_EQ(user_comments(), ver6_fixture("rich.cmt"));
}

TEST_F(RoundTrip, RichFixtureIsSavedAgainByteIdenticalAndReadsAgainAsTheSameNetwork) {
  auto first = read_ok(put_fixture("rich.azv"));
  save_ok(*first, dir.file("second.azv"));
  EXPECT_EQ(first_difference(ver6_fixture("rich.azv"), dir.read("second.azv")), "");
  auto second = read_ok(dir.file("second.azv"));
  EXPECT_EQ(testing::network_differences(*first, *second), std::vector<std::string>{});
}

struct Network_case {
  const char* name;
  std::function<std::unique_ptr<Network>()> build;
};

const Network_case networks[] = {
    {"rich network", [] { return testing::rich_network(); }},
    {"rich network with annual results",
     [] {
       auto net = testing::rich_network();
       net->Annual_Mode = 1;
       net->Season_Mode = 0;
       net->Annual_Done = -1;
       return net;
     }},
    {"rich network with given temperatures, no results and no CAD positions",
     [] {
       auto net = testing::rich_network();
       net->Season_Mode = 0;
       net->Result_Exist = 0;
       net->CAD_Exist = 0;
       return net;
     }},
    {"sample network",
     [] {
       auto net = Network::create();
       Init_Data(*net);
       return net;
     }},
};

TEST_F(RoundTrip, SaveReadSaveIsByteIdenticalAndTheReadKeepsEveryValueTheFileCarries) {
  for (const Network_case& c : networks) {
    SCOPED_TRACE(c.name);
    auto built = c.build();
    save_ok(*built, dir.file("first.azv"));
    auto first = read_ok(dir.file("first.azv"));
    EXPECT_EQ(testing::file_data_differences(*built, *first, testing::DataFileKind::Ver6), std::vector<std::string>{});

    save_ok(*first, dir.file("second.azv"));
    EXPECT_EQ(first_difference(dir.read("first.azv"), dir.read("second.azv")), "");
    auto second = read_ok(dir.file("second.azv"));
    EXPECT_EQ(testing::network_differences(*first, *second), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zorvak
