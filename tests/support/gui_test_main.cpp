// Entry point of the test programs that need a display: the program's application on
// the xcb platform (under Xvfb in the test run) around GoogleTest. Listing the
// tests (CTest's discovery, `ctest -N`) needs no display, so no application is
// made for it.
//
// Qt keeps the user's settings of its own dialogs (the file dialog's last
// folder and history) in the user's configuration folder. Each run gets a
// configuration folder of its own, removed at its end: a test touches no file
// of the user's, and no folder another run or program visited (a special
// folder such as /proc, whose files a dialog must not read) reaches a test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>

#include "platform/qt/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const QTemporaryDir config;
  if (!config.isValid() || !qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit())) {
    fprintf(stderr, "No configuration folder of its own for the test run: %s\n", qPrintable(config.errorString()));
    return 1;
  }
  zorvak::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
