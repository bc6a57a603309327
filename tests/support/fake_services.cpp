/*
 * Plays the user and the platform for a test: answers are queued beforehand and handed out in
 * order as boxes are shown. A mismatch is a non-fatal gtest failure, so the run goes on with an
 * answer. Answers still queued when a scripted fake is destroyed fail the test too.
 */
#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zorvak::testing {

namespace {

std::string describe(const MessageBoxRequest& r) {
  return "box titled \"" + r.title + "\" with text \"" + r.text + "\"" +
         (r.detail.empty() ? std::string() : " and detail \"" + r.detail + "\"") + " (buttons " +
         std::to_string(static_cast<int>(r.buttons)) + ", icon " + std::to_string(static_cast<int>(r.icon)) +
         ", default " + std::to_string(static_cast<int>(r.default_button)) + ", beep " + (r.beep ? "yes" : "no") + ")";
}

}  // namespace

ScriptedMessageBox::~ScriptedMessageBox() {
  for (const Expected& e : expected_)
    ADD_FAILURE() << "expected message box never shown: "
                  << (e.exact ? describe(*e.exact) : "text containing \"" + e.text_part + "\"");
}

void ScriptedMessageBox::expect(const MessageBoxRequest& request, std::int16_t answer) {
  expected_.push_back({request, {}, answer});
}

void ScriptedMessageBox::expect_text_containing(const std::string& text_part, std::int16_t answer) {
  expected_.push_back({std::nullopt, text_part, answer});
}

std::int16_t ScriptedMessageBox::show(const MessageBoxRequest& request) {
  // Recorded before any check, so shown() and beeps() count unexpected boxes as well.
  shown_.push_back(request);
  if (request.beep) ++beeps_;
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected " << describe(request);
    return zorvak::answer::Cancel;
  }
  Expected e = expected_.front();
  // The entry is used up even when the box differs, so later boxes still meet their own entries.
  expected_.pop_front();
  if (e.exact) {
    // Comparing the descriptions makes a failure print both boxes in words.
    EXPECT_EQ(describe(request), describe(*e.exact));
  } else {
    EXPECT_NE(request.text.find(e.text_part), std::string::npos)
        << "expected a box containing \"" << e.text_part << "\", got " << describe(request);
  }
  return e.answer;
}

int CollectingMessageBox::count_containing(const std::string& part) const {
  return static_cast<int>(std::count_if(texts_.begin(), texts_.end(),
                                        [&](const std::string& t) { return t.find(part) != std::string::npos; }));
}

ScriptedInputBox::~ScriptedInputBox() {
  for (const std::string& a : answers_) ADD_FAILURE() << "expected input box never shown (answer \"" << a << "\")";
}

std::string ScriptedInputBox::ask(const std::string& prompt, const std::string&, const std::string&) {
  prompts_.push_back(prompt);
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected input box: " << prompt;
    return {};
  }
  std::string a = answers_.front();
  answers_.pop_front();
  return a;
}

void FixedClock::advance_seconds(double s) {
  double total = t_.hour * 3600.0 + t_.minute * 60.0 + t_.second + t_.fraction + s;
  // Wraps at midnight: 23:59:59 plus 2 seconds is 86401, which becomes 1, so 00:00:01; the date
  // stays as it is.
  total = std::fmod(total, 86400.0);
  int whole = static_cast<int>(std::floor(total));
  t_.fraction = total - whole;
  t_.hour = whole / 3600;
  t_.minute = whole / 60 % 60;
  t_.second = whole % 60;
}

LocalDateTime CountingClock::now() const {
  ++readings_;
  // Moves before reading, so the first reading is already one step past the start.
  clock_.advance_seconds(step_);
  return clock_.now();
}

// The fakes are declared before scope_, so they exist when it takes their addresses and outlive
// it.
TestServices::TestServices() : scope_(Services{&boxes, &inputs, &pointer, &clock, &folder}) {}

}  // namespace zorvak::testing
