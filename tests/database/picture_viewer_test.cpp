// The picture viewer: pictures shown unscaled with bars that reach every
// pixel, the copy rectangle in any drag direction and cut to the picture,
// entries that clear the picture, the three file types, and Max Display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "database/dlg_max.h"
#include "database/dlg_show.h"
#include "tests/database/database_fixture.h"
#include "tests/support/modal.h"

namespace zorvak::testing {
namespace {

// A picture whose every pixel differs from its neighbours, so a copy that is
// shifted, scaled or framed does not compare equal.
QImage patterned(int width, int height) {
  // The copy tests convert the clipboard image to this same format, because QImage compares the
  // format as well as the pixels.
  QImage picture(width, height, QImage::Format_RGB32);
  // Pixel (10, 2) gets red 10, green 2 and blue (70 + 26) % 239 = 96. Where red repeats after 251
  // columns, blue has moved on: it is 0 at (0, 0) and 1757 % 239 = 84 at (251, 0).
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x % 251, y % 241, (x * 7 + y * 13) % 239));
  return picture;
}

// A GIF file of the size, four colours, written without compression (Qt
// reads GIF files but does not write them): after every clear code two
// pixels, so the codes stay three bits wide.
std::string gif_file(int width, int height) {
  std::string bytes = "GIF89a";
  // GIF stores its 16-bit numbers low byte first: 640 = 0x0280 goes out as 80 02.
  auto word = [&bytes](int value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
  };
  word(width);
  word(height);
  // The lengths are passed here and below because the literals hold zero bytes; built from the
  // pointer alone, the string would end at the first of them.
  bytes += std::string("\x81\x00\x00", 3);
  bytes += std::string("\x00\x00\x00\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF", 12);
  bytes += '\x2C';
  word(0);
  word(0);
  word(width);
  word(height);
  bytes += std::string("\x00\x02", 2);
  std::string data;
  unsigned bits = 0;
  int count = 0;
  // Codes are packed from the lowest bit up. The first group 4, 0, 1 gives 4 + (0 << 3) + (1 << 6)
  // = 68 in nine bits: the byte 68 goes out and one bit waits. After a call count is below 8, so
  // the next code is shifted by 7 at most.
  auto code = [&](unsigned c) {
    bits |= c << count;
    count += 3;
    while (count >= 8) {
      data += static_cast<char>(bits & 0xFF);
      bits >>= 8;
      count -= 8;
    }
  };
  const int pixels = width * height;
  for (int i = 0; i < pixels; i += 2) {
    code(4);
    code(static_cast<unsigned>(i % 4));
    // An odd number of pixels leaves one for the last group: 123 x 45 = 5535.
    if (i + 1 < pixels) code(static_cast<unsigned>((i + 1) % 4));
  }
  code(5);
  // Without this the end code could be cut off when the bits do not fill a byte. For 123 x 45 the
  // 8304 codes take 24912 bits, exactly 3114 bytes, and nothing is left over.
  if (count > 0) data += static_cast<char>(bits & 0xFF);
  // A block starts with its length in one byte, so it holds 255 bytes at most: 3114 bytes become
  // twelve blocks of 255 and one of 54.
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::string block = data.substr(at, 255);
    bytes += static_cast<char>(block.size());
    bytes += block;
  }
  // The block of length zero ends the picture data, the byte after it the file.
  bytes += std::string("\x00\x3B", 2);
  return bytes;
}

class PictureViewer : public DatabaseTest {
 protected:
  std::string save(const QImage& picture, const std::string& name, const char* format = "BMP") {
    const std::string path = folder.file(name);
    // EXPECT and not ASSERT, which returns without a value and so does not compile in a function
    // returning a string.
    EXPECT_TRUE(picture.save(QString::fromStdString(path), format));
    return path;
  }

  // Opens the viewer on the names and runs `check` on it while it is shown;
  // the viewer is closed afterwards.
  void with_viewer(const std::string& first, const std::string& second, const std::string& third,
                   const std::function<void(DlgShow&)>& check) {
    ViewFileNames names;
    names(1) = first;
    names(2) = second;
    names(3) = third;
    // The checks sit in a callback; without this flag a viewer that never opened would let the
    // test pass with nothing checked.
    bool ran = false;
    // The callback has to be in place before Show_View_File, which does not return until the
    // viewer has been shown and closed.
    when_modal_shown([&](QWidget* modal) {
      auto* viewer = qobject_cast<DlgShow*>(modal);
      if (viewer != nullptr) {
        ran = true;
        check(*viewer);
        QTest::mouseClick(viewer->cmdClose, Qt::LeftButton);
      } else {
        ADD_FAILURE() << "another modal window";
        // An unexpected window is closed as well, so that its modal loop ends and the test can
        // report the failure.
        modal->close();
      }
    });
    Show_View_File(names);
    EXPECT_TRUE(ran);
    process_events();
    EXPECT_EQ(DlgShow::loaded(), nullptr);
  }

  // One mouse event on the shown picture: the button that changed and the
  // buttons held after it.
  static void send(DlgShow& viewer, QEvent::Type type, QPoint at, Qt::MouseButton which, Qt::MouseButtons held) {
    // The point is in the picture widget's own coordinates, so it names a picture pixel whatever
    // the pan. sendEvent hands the event straight to the widget, which lets a drag reach points
    // outside it, such as (-15, -40).
    QWidget* view = viewer.panel.picView;
    QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), which, held, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
  }

  static void drag(DlgShow& viewer, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    send(viewer, QEvent::MouseButtonPress, from, button, button);
    // A move changes no button, hence NoButton with the button still held. The halfway point makes
    // the rectangle grow in two steps: from (110, 60) to (10, 10) it passes (60, 35).
    send(viewer, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    send(viewer, QEvent::MouseMove, to, Qt::NoButton, button);
    send(viewer, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
  }

  // Where pixel (x, y) of the shown picture lies in the viewport.
  static bool pixel_in_view(DlgShow& viewer, int x, int y) {
    QWidget* port = viewer.panel.picShade->viewport();
    // Panning moves the picture widget inside the viewport: with the horizontal bar at 100, pixel
    // (0, 0) maps to x = -100 and counts as out of view.
    const QPoint at = viewer.panel.picView->mapTo(port, QPoint(x, y));
    return port->rect().contains(at);
  }
};

// Two opposite corners stand for the whole picture: with both bars at 0 the first pixel is in view
// and the last is not, at their maximum it is the other way round.
TEST_F(PictureViewer, ALargePictureGetsBothBarsAndEveryPixelCanBeReached) {
  const std::string path = save(patterned(640, 480), "mine.bmp");
  with_viewer(path, "", "", [&](DlgShow& viewer) {
    EXPECT_EQ(viewer.windowTitle(), QString::fromStdString(path).toUpper());
    QScrollBar& h = *viewer.panel.hsbControl;
    QScrollBar& v = *viewer.panel.vsbControl;
    EXPECT_TRUE(h.isVisible());
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(h.value(), 0);
    EXPECT_EQ(v.value(), 0);
    EXPECT_EQ(viewer.panel.picView->size(), QSize(640, 480));  // never scaled
    EXPECT_TRUE(pixel_in_view(viewer, 0, 0));
    EXPECT_FALSE(pixel_in_view(viewer, 639, 479));
    h.setValue(h.maximum());
    v.setValue(v.maximum());
    process_events();
    EXPECT_TRUE(pixel_in_view(viewer, 639, 479));
    EXPECT_FALSE(pixel_in_view(viewer, 0, 0));
  });
}

TEST_F(PictureViewer, ASmallPictureGetsNoBar) {
  const std::string path = save(patterned(100, 100), "small.bmp");
  with_viewer(path, "", "", [&](DlgShow& viewer) {
    EXPECT_FALSE(viewer.panel.hsbControl->isVisible());
    EXPECT_FALSE(viewer.panel.vsbControl->isVisible());
    // A picture smaller than the area stays in its top left corner; it is Max Display that
    // centres.
    EXPECT_EQ(viewer.panel.picView->pos(), QPoint(0, 0));
  });
}

TEST_F(PictureViewer, BitmapJpegAndGifFilesAreShownAtTheirSize) {
  // The loop saves the BMP and JPG files itself, but the GIF has to exist beforehand. Its name
  // ends in capitals to match the one the loop builds.
  folder.write("picture.GIF", gif_file(123, 45));
  for (const char* format : {"BMP", "JPG", "GIF"}) {
    const std::string name = std::string("picture.") + format;
    const std::string path = std::string(format) == "GIF" ? folder.file(name) : save(patterned(123, 45), name, format);
    // The size alone is compared, as JPEG does not keep the exact pixels.
    with_viewer(path, "", "",
                [&](DlgShow& viewer) { EXPECT_EQ(viewer.panel.picView->picture().size(), QSize(123, 45)) << format; });
  }
}

TEST_F(PictureViewer, AnEmptyMissingOrUnreadableEntryClearsThePictureSilently) {
  const std::string path = save(patterned(640, 480), "mine.bmp");
  // The file starts with the letters of a bitmap but holds no valid header, so it exists and still
  // fails to load, unlike the missing one.
  folder.write("broken.bmp", "BM this is no bitmap");
  with_viewer(path, "", folder.file("missing.bmp"), [&](DlgShow& viewer) {
    QComboBox& list = *viewer.panel.cboView;
    EXPECT_EQ(list.count(), 3);
    list.setItemText(2, QString::fromStdString(folder.file("missing.bmp")));
    for (int entry : {1, 2}) {
      list.setCurrentIndex(entry);
      // The handler works on the current entry, so the index is set before the call.
      viewer.cboView_Click();
      process_events();  // the bars follow their new range once events run
      EXPECT_TRUE(viewer.panel.picView->picture().isNull()) << entry;
      EXPECT_FALSE(viewer.panel.hsbControl->isVisible()) << entry;
      EXPECT_FALSE(viewer.panel.vsbControl->isVisible()) << entry;
    }
    // The loop ended on entry 2: the title names the chosen file even though no picture could be
    // loaded from it.
    EXPECT_EQ(viewer.windowTitle(), QString::fromStdString(folder.file("missing.bmp")).toUpper());
    list.setItemText(1, QString::fromStdString(folder.file("broken.bmp")));
    list.setCurrentIndex(1);
    viewer.cboView_Click();
    EXPECT_TRUE(viewer.panel.picView->picture().isNull());
    // Shown again after the empty ones, from the start.
    list.setCurrentIndex(0);
    viewer.cboView_Click();
    EXPECT_EQ(viewer.panel.picView->picture().size(), QSize(640, 480));
    EXPECT_EQ(viewer.panel.picShade->geometry(), QRect(0, 32, 400, 400));
  });
  // An empty entry also empties the title, which until then held the path of the first picture.
  with_viewer(path, "", "", [&](DlgShow& viewer) {
    viewer.panel.cboView->setCurrentIndex(1);
    viewer.cboView_Click();
    EXPECT_EQ(viewer.windowTitle(), QString());
  });
}

// The points are picture pixels. The copied width and height are the distances between them: from
// 110 to 10 is 100 pixels, not 101. What lies outside the 640 x 480 picture is cut off, so 600 to
// 700 leaves 40.
struct CopyCase {
  const char* what;
  QPoint press, release;
  QRect copied;  // empty: nothing copied
};

TEST_F(PictureViewer, CopyPutsTheMarkedPixelsWithoutTheFrameOnTheClipboard) {
  const QImage picture = patterned(640, 480);
  const std::string path = save(picture, "mine.bmp");
  const CopyCase cases[] = {
      {"dragged up and left", {110, 60}, {10, 10}, QRect(10, 10, 100, 50)},
      {"dragged down and right", {10, 10}, {110, 60}, QRect(10, 10, 100, 50)},
      {"dragged up and right", {10, 60}, {110, 10}, QRect(10, 10, 100, 50)},
      {"reaching beyond the picture", {600, 450}, {700, 520}, QRect(600, 450, 40, 30)},
      {"reaching before the picture", {20, 30}, {-15, -40}, QRect(0, 0, 20, 30)},
      {"a click without a drag", {50, 50}, {50, 50}, QRect()},
  };
  for (const CopyCase& c : cases) {
    // A known text replaces what the previous case copied, so the click without a drag can be
    // shown to leave the clipboard alone.
    QGuiApplication::clipboard()->setText("before");
    with_viewer(path, "", "", [&](DlgShow& viewer) {
      EXPECT_FALSE(viewer.cmdCopy->isEnabled());
      drag(viewer, c.press, c.release);
      EXPECT_TRUE(viewer.cmdCopy->isEnabled()) << c.what;
      // A plain click keeps a frame and enables Copy too, though it marks no pixels.
      EXPECT_EQ(viewer.panel.picView->kept_frames().size(), 1u) << c.what;
      QTest::mouseClick(viewer.cmdCopy, Qt::LeftButton);
      // Copying uses up the frame, also when there was nothing to copy.
      EXPECT_TRUE(viewer.panel.picView->kept_frames().empty()) << c.what;
      const QImage copied = QGuiApplication::clipboard()->image();
      if (c.copied.isEmpty()) {
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "before") << c.what;
      } else {
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), picture.copy(c.copied)) << c.what;
      }
    });
  }
}

TEST_F(PictureViewer, TheRectangleIsTakenFromTheWholePictureWhateverThePanAndSurvivesAnEntryChange) {
  const QImage first = patterned(640, 480);
  // Unmirrored, both pictures would have equal pixels at equal places, and a copy taken from the
  // wrong one would pass. Mirrored, the pixel at (120, 70) has red 299 - 120 = 179 instead of 120.
  const QImage second = patterned(300, 200).mirrored(true, false);
  const std::string one = save(first, "one.bmp");
  const std::string two = save(second, "two.bmp");
  with_viewer(one, two, "", [&](DlgShow& viewer) {
    // With this pan pixel (120, 70) lies at (20, 20) in the viewport, so a rectangle measured
    // there would come out wrong.
    viewer.panel.hsbControl->setValue(100);
    viewer.panel.vsbControl->setValue(50);
    process_events();
    drag(viewer, {120, 70}, {150, 90});
    // A right-button drag changes nothing.
    drag(viewer, {0, 0}, {300, 300}, Qt::RightButton);
    EXPECT_EQ(viewer.panel.Marked_Pixels(), QRect(120, 70, 30, 20));
    viewer.panel.cboView->setCurrentIndex(1);
    // The rectangle stays while the picture under it changes: Copy takes the same 30 x 20 pixels
    // from the second one.
    viewer.cboView_Click();
    EXPECT_TRUE(viewer.cmdCopy->isEnabled());
    QTest::mouseClick(viewer.cmdCopy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              second.copy(120, 70, 30, 20));
  });
}

TEST_F(PictureViewer, OnlyTheLeftButtonDrawsAndItsReleaseEndsTheRectangle) {
  const std::string path = save(patterned(300, 200), "mine.bmp");
  with_viewer(path, "", "", [&](DlgShow& viewer) {
    drag(viewer, {0, 0}, {300, 300}, Qt::RightButton);
    EXPECT_FALSE(viewer.cmdCopy->isEnabled());
    EXPECT_FALSE(viewer.panel.picView->dragging());
    // Left pressed, then the right one too: moves with both held do not draw,
    // the left release still ends the rectangle at its point.
    send(viewer, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send(viewer, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    send(viewer, QEvent::MouseMove, {90, 90}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    send(viewer, QEvent::MouseButtonRelease, {40, 30}, Qt::LeftButton, Qt::RightButton);
    send(viewer, QEvent::MouseButtonRelease, {40, 30}, Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(viewer.panel.picView->dragging());
    // A QRect made of two points includes both, so the frame is 36 x 26, while the marked pixels
    // are 35 x 25. The move to (90, 90) has left no trace.
    EXPECT_EQ(viewer.panel.picView->kept_frames(), std::vector<QRect>{QRect(QPoint(5, 5), QPoint(40, 30))});
    EXPECT_EQ(viewer.panel.Marked_Pixels(), QRect(5, 5, 35, 25));
    EXPECT_TRUE(viewer.cmdCopy->isEnabled());
  });
}

TEST_F(PictureViewer, MaxDisplayCentresThePictureWithoutFramesAndADoubleClickClosesIt) {
  const QImage picture = patterned(200, 100);
  const std::string path = save(picture, "mine.bmp");
  with_viewer(path, "", "", [&](DlgShow& viewer) {
    // This leaves a frame on the viewer's picture; the comparison with the original below would
    // fail if Max Display took it over.
    drag(viewer, {10, 10}, {60, 60});
    bool shown = false;
    // Registered before the click on cmdMax, since the second window is opened and closed within
    // that click.
    when_modal_shown([&](QWidget* modal) {
      auto* max = qobject_cast<DlgMax*>(modal);
      ASSERT_NE(max, nullptr);
      shown = true;
      EXPECT_TRUE(max->windowFlags() & Qt::FramelessWindowHint);
      EXPECT_TRUE(max->windowState() & Qt::WindowMaximized);
      // Without a window manager the window keeps the size given here; with
      // one, it becomes the screen's when the manager has maximised it.
      max->resize(800, 600);
      // Worked out anew at each call because the window may still change size. At 800 x 600 the
      // picture's corner is at (300, 250).
      const auto centred = [max] { return QRect((max->width() - 200) / 2, (max->height() - 100) / 2, 200, 100); };
      EXPECT_TRUE(QTest::qWaitFor([&] { return max->picMax->geometry() == centred(); }));
      EXPECT_EQ(max->picMax->geometry(), centred());
      EXPECT_EQ(max->picMax->pixmap().toImage().convertToFormat(QImage::Format_RGB32), picture);
      // The double click goes to the picture itself and has to close the window, or the click on
      // cmdMax would not return.
      QTest::mouseDClick(max->picMax, Qt::LeftButton);
    });
    QTest::mouseClick(viewer.cmdMax, Qt::LeftButton);
    EXPECT_TRUE(shown);
    process_events();
    EXPECT_EQ(DlgMax::loaded(), nullptr);
  });
}

}  // namespace
}  // namespace zorvak::testing
