// Scripted fakes of the platform services.
//
// A test states each message box it expects, in order, with the answer the
// user gives; a box that was not expected, or one that differs from what was
// expected, fails the test. TestServices installs one of each fake for the
// lifetime of a test.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/services.h"

namespace zorvak::testing {

class ScriptedMessageBox : public MessageBoxService {
 public:
  ~ScriptedMessageBox() override;

  // Expects a box exactly like `request` and answers it with `answer`.
  void expect(const MessageBoxRequest& request, std::int16_t answer = zorvak::answer::Ok);
  // Expects any box whose text contains `text_part`; answers with `answer`.
  void expect_text_containing(const std::string& text_part, std::int16_t answer = zorvak::answer::Ok);

  std::int16_t show(const MessageBoxRequest& request) override;
  void beep() override { ++beeps_; }

  // Every box shown so far, in order.
  const std::vector<MessageBoxRequest>& shown() const { return shown_; }
  int beeps() const { return beeps_; }
  bool all_expected_shown() const { return expected_.empty(); }

 private:
  struct Expected {
    std::optional<MessageBoxRequest> exact;
    std::string text_part;
    std::int16_t answer;
  };
  std::deque<Expected> expected_;
  std::vector<MessageBoxRequest> shown_;
  int beeps_ = 0;
};

// For a run whose boxes a test cannot know beforehand: answers every box with
// OK and keeps its text. Installed by hand, in place of TestServices' box.
class CollectingMessageBox : public MessageBoxService {
 public:
  std::int16_t show(const MessageBoxRequest& request) override {
    texts_.push_back(request.text);
    return zorvak::answer::Ok;
  }
  void beep() override {}

  // The text of every box shown so far, in order.
  const std::vector<std::string>& texts() const { return texts_; }
  // How many of them contain `part`.
  int count_containing(const std::string& part) const;

 private:
  std::vector<std::string> texts_;
};

class ScriptedInputBox : public InputBoxService {
 public:
  ~ScriptedInputBox() override;
  void expect(const std::string& answer) { answers_.push_back(answer); }
  std::string ask(const std::string& prompt, const std::string& title, const std::string& default_text) override;
  const std::vector<std::string>& prompts() const { return prompts_; }

 private:
  std::deque<std::string> answers_;
  std::vector<std::string> prompts_;
};

class RecordingPointer : public MousePointerService {
 public:
  void set(std::int16_t shape) override {
    shape_ = shape;
    history_.push_back(shape);
  }
  std::int16_t get() const override { return shape_; }
  const std::vector<std::int16_t>& history() const { return history_; }

 private:
  std::int16_t shape_ = pointer::Default;
  std::vector<std::int16_t> history_;
};

class FixedClock : public ClockService {
 public:
  explicit FixedClock(LocalDateTime t = {2003, 9, 30, 14, 5, 9, 0.0}) : t_(t) {}
  LocalDateTime now() const override { return t_; }
  void set(LocalDateTime t) { t_ = t; }
  void advance_seconds(double s);

 private:
  LocalDateTime t_;
};

// A clock that moves on by `step` seconds at every reading and counts the
// readings: how often a calculation asks for the time.
class CountingClock : public ClockService {
 public:
  explicit CountingClock(double step) : step_(step) {}
  LocalDateTime now() const override;
  int readings() const { return readings_; }

 private:
  double step_;
  mutable FixedClock clock_;
  mutable int readings_ = 0;
};

class FixedProgramFolder : public ProgramFolderService {
 public:
  explicit FixedProgramFolder(std::string folder = "/tmp/zorvak-test/") : folder_(std::move(folder)) {}
  std::string program_folder() const override { return folder_; }
  std::string writable_folder() const override { return writable_.empty() ? folder_ : writable_; }
  void set(std::string folder) { folder_ = std::move(folder); }
  // A separate folder for the files the program writes (a read-only program folder).
  void set_writable(std::string folder) { writable_ = std::move(folder); }

 private:
  std::string folder_;
  std::string writable_;
};

// One of each fake, installed while the object lives.
class TestServices {
 public:
  TestServices();
  ScriptedMessageBox boxes;
  ScriptedInputBox inputs;
  RecordingPointer pointer;
  FixedClock clock;
  FixedProgramFolder folder;

 private:
  ScopedServices scope_;
};

}  // namespace zorvak::testing
