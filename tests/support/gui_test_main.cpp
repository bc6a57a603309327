// Entry point of the test programs that need a display: one QApplication on
// the xcb platform (under Xvfb in the test run) around GoogleTest. Listing the
// tests (CTest's discovery, `ctest -N`) needs no display, so no application is
// made for it.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
