// Every conversion table again under locales whose decimal point is a comma.
// Data files are written and read with '.' whatever the user's locale, so the
// conversions must not follow the C or the C++ locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <memory>
#include <sstream>
#include <string>

#include "tests/model/conversions_tables.h"
#include "tests/support/temp_dir.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace zorvak::testing {
namespace {

void check_every_table() {
  check_number_format_tables();
  check_number_text_tables();
  check_number_parse_tables();
  check_text_piece_tables();
  check_date_time_text_tables();
}

// The C++ stream text of 0.5 under the global locale, to prove a locale is in force.
std::string stream_text_of_half() {
  std::ostringstream out;
  out << 0.5;
  return out.str();
}

constexpr const char* german = "de_DE.UTF-8";

// The German locale as a C++ locale object. The C library keeps a copy of
// LOCPATH for it that it never frees; that allocation is not ours to report.
std::locale german_cpp_locale() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler not_ours;
#endif
  return std::locale(german);
}

// The German locale of the C library (comma point, dot grouping). When it is
// not installed the suite generates it with localedef into a temporary folder
// named by LOCPATH; when that fails too, the tests are skipped.
class UnderGermanLocale : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    available_ = std::setlocale(LC_ALL, german) != nullptr;
    if (!available_) {
      generated_ = std::make_unique<TempDir>();
      const std::string command = "localedef -i de_DE -f UTF-8 '" + generated_->file(german) + "' >/dev/null 2>&1";
      [[maybe_unused]] const int status = std::system(command.c_str());  // warnings still give a usable locale
      setenv("LOCPATH", generated_->path().c_str(), 1);
      available_ = std::setlocale(LC_ALL, german) != nullptr;
    }
    available_ = available_ && std::string(std::localeconv()->decimal_point) == ",";
    std::setlocale(LC_ALL, previous.c_str());
  }

  static void TearDownTestSuite() {
    if (generated_) unsetenv("LOCPATH");
    generated_.reset();
  }

  void SetUp() override {
    if (!available_) GTEST_SKIP() << german << " is not installed and could not be generated";
    saved_c_ = std::setlocale(LC_ALL, nullptr);
    saved_cpp_ = std::locale::global(german_cpp_locale());
    std::setlocale(LC_ALL, german);
  }

  void TearDown() override {
    if (!available_) return;
    std::locale::global(saved_cpp_);
    std::setlocale(LC_ALL, saved_c_.c_str());
  }

 private:
  static inline bool available_ = false;
  static inline std::unique_ptr<TempDir> generated_;
  std::string saved_c_;
  std::locale saved_cpp_;
};

TEST_F(UnderGermanLocale, EveryTableGivesTheSameResults) {
  // The locale is really in force: the C and C++ libraries now write a comma.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
  ASSERT_STREQ(buffer, "0,5");
  ASSERT_EQ(stream_text_of_half(), "0,5");
  check_every_table();
}

// A C++ global locale with a comma point, built in place, so this check runs
// on every machine whatever locales it has.
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(UnderCommaCppLocale, EveryTableGivesTheSameResults) {
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  ASSERT_EQ(stream_text_of_half(), "0,5");
  check_every_table();
  std::locale::global(saved);
}

}  // namespace
}  // namespace zorvak::testing
