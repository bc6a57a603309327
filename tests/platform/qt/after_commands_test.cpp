// The checks run after every outermost command: each while it is registered,
// in the order registered; a check that releases a registration while it runs
// (its own or another's, as a window that closes does) keeps what it captured
// until it returns, and the next command runs the checks still registered.
#include "platform/qt/after_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zorvak {
namespace {

// What a check captured, known alive by its check's index.
struct Captured {
  static std::set<int> alive;
  explicit Captured(int check) : check_(check) { alive.insert(check_); }
  ~Captured() { alive.erase(check_); }
  Captured(const Captured&) = delete;
  Captured& operator=(const Captured&) = delete;

 private:
  int check_;
};
std::set<int> Captured::alive;

// Three checks "a", "b", "c"; the one at `releasing` releases the
// registration at `released` the first time it runs.
struct Release {
  const char* name;
  int releasing;
  int released;
  std::vector<std::string> first;  // the checks that run after the first command
  std::vector<std::string> next;   // and after the next
};

const Release releases[] = {
    {"ItsOwn", 1, 1, {"a", "b", "b released 1", "c"}, {"a", "c"}},
    {"ALaterOne", 0, 2, {"a", "a released 2", "b"}, {"a", "b"}},
    {"AnEarlierOne", 2, 0, {"a", "b", "c", "c released 0"}, {"b", "c"}},
};

class AfterEachCommandRelease : public ::testing::TestWithParam<Release> {};

TEST_P(AfterEachCommandRelease, LeavesTheOtherChecksAndWhatItCapturedSound) {
  const Release& c = GetParam();
  std::vector<std::string> ran;
  bool own_capture_alive = false;
  bool released = false;
  std::unique_ptr<AfterEachCommand> checks[3];
  const char* const names[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) {
    // After the release the check reads only what the test owns, through
    // references and copies taken before, and the statics: its captures may be gone.
    checks[i] = std::make_unique<AfterEachCommand>([&, i, held = std::make_shared<Captured>(i)] {
      ran.emplace_back(names[i]);
      if (i != c.releasing || released) return;
      released = true;
      std::vector<std::string>& log = ran;
      bool& alive = own_capture_alive;
      const int own = i;
      const std::string line = std::string(names[i]) + " released " + std::to_string(c.released);
      checks[c.released].reset();
      alive = Captured::alive.count(own) == 1;
      log.push_back(line);
    });
  }
  ASSERT_EQ(Captured::alive, (std::set<int>{0, 1, 2}));

  outermost_command_ended();
  EXPECT_EQ(ran, c.first);
  EXPECT_TRUE(own_capture_alive) << "what the running check captured lives until it returns";
  EXPECT_EQ(Captured::alive.count(c.released), 0U);
  EXPECT_EQ(Captured::alive.size(), 2U);

  ran.clear();
  outermost_command_ended();
  EXPECT_EQ(ran, c.next);

  for (auto& check : checks) check.reset();
  EXPECT_TRUE(Captured::alive.empty());
}

INSTANTIATE_TEST_SUITE_P(ACheckReleases, AfterEachCommandRelease, ::testing::ValuesIn(releases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvak
