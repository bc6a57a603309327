// A step that fails is passed over without a word to the user, but the debug
// log says which step it was and why it failed.
#include "shell/skip_failing_step.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace zorvak {
namespace {

QStringList* g_logged = nullptr;

void record(QtMsgType, const QMessageLogContext& context, const QString& text) {
  if (g_logged != nullptr && QString(context.category) == "zorvak.skipped") g_logged->append(text);
}

class SkippedStep : public ::testing::Test {
 protected:
  SkippedStep() {
    g_logged = &logged;
    previous_ = qInstallMessageHandler(record);
    QLoggingCategory::setFilterRules("zorvak.skipped.debug=true");
  }
  ~SkippedStep() override {
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(previous_);
    g_logged = nullptr;
  }

  QStringList logged;

 private:
  QtMessageHandler previous_ = nullptr;
};

void step_that_fails() { throw std::runtime_error("Node 551 lies outside the tables."); }

TEST_F(SkippedStep, NamesThePlaceOfTheStepAndItsFailure) {
  skip_failing_step(step_that_fails);  // returns: the caller goes on
  ASSERT_EQ(logged.size(), 1);
  const QString line = logged.front();
  EXPECT_TRUE(line.contains("Node 551 lies outside the tables.")) << line.toStdString();
  EXPECT_TRUE(line.contains("skip_failing_step_test.cpp")) << line.toStdString();
  EXPECT_TRUE(line.contains("NamesThePlaceOfTheStepAndItsFailure")) << line.toStdString();
}

TEST_F(SkippedStep, AStepThatSucceedsLeavesNoTrace) {
  int runs = 0;
  skip_failing_step([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(logged.empty());
}

}  // namespace
}  // namespace zorvak
