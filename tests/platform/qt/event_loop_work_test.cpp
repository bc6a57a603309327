// Work that lets the event loop run (a print row by row) holds back the close
// of every window that was open when it began, the main window, a child
// window inside it or a dialog, until it has ended; a window the work shows
// itself (its question, the print box, a failure message) closes at once.
#include "platform/qt/event_loop_work.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>

namespace zorvak {
namespace {

enum class Kind { MainWindow, ChildWindow, Dialog };

struct KindCase {
  Kind kind;
  const char* name;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// A main window with one child window in its workspace and a dialog over it.
struct Windows {
  Windows() {
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    child = area->addSubWindow(new QWidget);
    main.resize(400, 300);
    main.show();
    child->show();
    dialog = new QDialog(&main);
    dialog->show();
  }

  QWidget* window(Kind kind) {
    switch (kind) {
      case Kind::MainWindow:
        return &main;
      case Kind::ChildWindow:
        return child;
      case Kind::Dialog:
        return dialog;
    }
    return nullptr;
  }

  QMainWindow main;
  QPointer<QMdiSubWindow> child;
  QPointer<QDialog> dialog;
};

class OpenBeforeTheWork : public ::testing::TestWithParam<KindCase> {};

TEST_P(OpenBeforeTheWork, ClosesOnlyOnceTheWorkHasEnded) {
  Windows windows;
  const QPointer<QWidget> window = windows.window(GetParam().kind);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.main));
  bool asked = false;
  {
    const EventLoopWork work;
    QTimer::singleShot(0, window, [&asked, window] {
      asked = true;
      window->close();
    });
    EventLoopWork::yield();
    ASSERT_TRUE(asked) << "the work let no event run";
    EXPECT_TRUE(!window.isNull() && window->isVisible()) << "closed during the work";
    EventLoopWork::yield();  // a second yield of the same work holds it still
    EXPECT_TRUE(!window.isNull() && window->isVisible()) << "closed during the work";
  }
  EXPECT_TRUE(QTest::qWaitFor([window] { return window.isNull() || !window->isVisible(); }))
      << "the close after the work";
}

INSTANTIATE_TEST_SUITE_P(EventLoopWork, OpenBeforeTheWork,
                         ::testing::Values(KindCase{Kind::MainWindow, "MainWindow"},
                                           KindCase{Kind::ChildWindow, "ChildWindow"},
                                           KindCase{Kind::Dialog, "Dialog"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventLoopWork, AWindowTheWorkShowsClosesAtOnce) {
  Windows windows;
  const EventLoopWork work;
  QDialog box(&windows.main);
  box.show();
  EXPECT_TRUE(box.close());
  EXPECT_FALSE(box.isVisible());
  // The windows open before the work still wait.
  EXPECT_FALSE(windows.dialog->close());
  EXPECT_TRUE(windows.dialog->isVisible());
}

}  // namespace
}  // namespace zorvak
