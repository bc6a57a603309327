// A key that the user presses while a grid prints waits until the print is
// over: the print lets the windows repaint but takes no user input, so a
// second print (or an edit of the grid) cannot start inside the first.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "platform/qt/flex_grid.h"
#include "printing/print_grid.h"
#include "tests/printing/pdf_printer.h"
#include "tests/support/fake_services.h"

// After the Qt headers (X11 defines macros that Qt uses as names).
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <sys/uio.h>
#include <xcb/xcbext.h>

namespace zorvak {
namespace {

QNativeInterface::QX11Application* x11() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>(); }

// Input made by the X server's XTEST extension, as the keyboard and the mouse
// make it: a key goes to the window that has the input focus, through the
// same queue as the user's keys. (Qt takes no key from an event that
// XSendEvent delivers.) Request FakeInput: an event type and key code (or
// button), a position for a move.
xcb_extension_t xtest_extension = {"XTEST", 0};

void fake_input(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0) {
  struct FakeInput {
    std::uint8_t major_opcode = 0, minor_opcode = 0;
    std::uint16_t length = 0;
    std::uint8_t type, detail;
    std::uint8_t pad0[2] = {};
    std::uint32_t time = 0;
    std::uint32_t root = 0;
    std::uint8_t pad1[8] = {};
    std::int16_t root_x = 0, root_y = 0;
    std::uint8_t pad2[7] = {};
    std::uint8_t device_id = 0;
  } request{.type = type, .detail = detail, .root_x = x, .root_y = y};
  static_assert(sizeof(FakeInput) == 36);
  iovec parts[4] = {};
  parts[2].iov_base = &request;
  parts[2].iov_len = sizeof(request);
  xcb_protocol_request_t protocol = {2, &xtest_extension, 2 /* FakeInput */, 1 /* no reply */};
  xcb_send_request(x11()->connection(), 0, parts + 2, &protocol);
  XSync(x11()->display(), False);
}

TEST(GridPrintInput, AKeyDuringThePrintIsHandledOnlyAfterIt) {
  if (x11() == nullptr) GTEST_SKIP() << "not on X11";
  testing::TestServices services;
  testing::PdfPrinter pdf;
  FlexGrid grid;
  grid.Set_Rows(40);
  grid.Set_Cols(2);
  QPushButton button("Print");
  button.resize(200, 60);
  button.show();
  button.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&button));
  button.setFocus();
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });

  const std::uint8_t space = static_cast<std::uint8_t>(XKeysymToKeycode(x11()->display(), XK_space));
  fake_input(KeyPress, space);
  fake_input(KeyRelease, space);
  QThread::msleep(200);  // the program's connection has read the key by now
  Print_Grid(pdf.pages(), grid, "Node", {"Kestrel", "2026/12/01"});
  EXPECT_EQ(clicks, 0) << "no user input while the grid prints";
  EXPECT_EQ(pdf.page_count(), 1);

  // The next input from the server (here a move of the mouse over the
  // button) brings the waiting key to the window. A move elsewhere reaches
  // only the window under the pointer (with a window manager, not always
  // ours), and a move to where the pointer is already is none: two moves to
  // two points of the button make at least one that the window gets.
  const QPoint over = button.mapToGlobal(button.rect().center());
  fake_input(MotionNotify, 0, static_cast<std::int16_t>(over.x()), static_cast<std::int16_t>(over.y()));
  fake_input(MotionNotify, 0, static_cast<std::int16_t>(over.x() + 1), static_cast<std::int16_t>(over.y() + 1));
  for (int i = 0; i < 100 && clicks == 0; ++i) QTest::qWait(20);
  EXPECT_EQ(clicks, 1) << "the key waited and is handled after the print";
}

}  // namespace
}  // namespace zorvak
