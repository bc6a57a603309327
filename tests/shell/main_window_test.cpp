#include <gtest/gtest.h>

#include <QMdiArea>

#include "shell/zorvak60.h"

namespace zorvak {
namespace {

TEST(MainWindow, StartsWithCaptionAndEmptyMdiArea) {
  ZORVAK60 window;
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), "ZORVAK(Mine Ventilation Network Analysis) for Windows Ver.6");
  ASSERT_NE(window.findChild<QMdiArea*>("mdiArea"), nullptr);
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
}

}  // namespace
}  // namespace zorvak
