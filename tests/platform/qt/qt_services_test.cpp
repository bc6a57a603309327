/*
 * Checks the program's services as Qt provides them: message boxes, text conversion, the mouse
 * pointer and the clock. A box blocks its caller, so a callback prepared beforehand inspects it
 * and presses a button, and the answer that comes back is compared. Text is converted both ways
 * between bytes and QString, by the code page for contents and as UTF-8 for paths. The clock cases
 * change the time zone of the whole process through a scoped object, and a clock must be made
 * while the zone it shall read is in force.
 */
#include "platform/qt/qt_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeZone>
#include <cmath>
#include <ctime>

#include "platform/qt/text.h"
#include "tests/support/modal.h"

namespace zorvak {
namespace {

// One row holds the request, then what the Qt box must show for it, then the button to press and
// the answer due. In three of the four rows the pressed button is not the default one, so a
// service that merely answered with the default would fail.
struct BoxCase {
  const char* name;
  MsgButtons buttons;
  MsgIcon icon;
  MsgDefault default_button;
  QMessageBox::Icon qt_icon;
  std::vector<QMessageBox::StandardButton> qt_buttons;
  QMessageBox::StandardButton qt_default;
  QMessageBox::StandardButton pressed;
  std::int16_t answer;
};

class MessageBoxStyles : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxStyles, ShowsTheAskedBoxAndMapsTheAnswer) {
  const BoxCase& c = GetParam();
  QtMessageBox service;
  MessageBoxRequest request{
      "First line\rSecond line", "ZORVAK for Windows", c.buttons, c.icon, c.default_button, false, ""};
  // The checks on the box sit in the callback and would pass unnoticed if it were not run; this
  // flag proves that it got as far as a real QMessageBox.
  bool seen = false;
  // Set up before show, because show does not return until the box is closed.
  testing::when_modal_shown([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(box->windowTitle(), "ZORVAK for Windows");
    // The request separates its lines with a lone CR, which must have become LF by the time Qt
    // gets the text.
    EXPECT_EQ(box->text(), "First line\nSecond line");
    EXPECT_EQ(box->icon(), c.qt_icon);
    std::vector<QMessageBox::StandardButton> buttons;
    for (QAbstractButton* b : box->buttons()) buttons.push_back(box->standardButton(b));
    // Both lists are sorted, so only the set of buttons counts and not the order in which Qt lists
    // them.
    std::sort(buttons.begin(), buttons.end());
    std::vector<QMessageBox::StandardButton> expected = c.qt_buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(box->defaultButton(), box->button(c.qt_default));
    // The click closes the box and lets the waiting show return with the answer.
    box->button(c.pressed)->click();
  });
  EXPECT_EQ(service.show(request), c.answer);
  EXPECT_TRUE(seen);
}

// The last argument turns the row's name into the test's name, so it may hold only letters, digits
// and underscores and must differ from row to row.
INSTANTIATE_TEST_SUITE_P(Styles, MessageBoxStyles,
                         ::testing::Values(BoxCase{"OkExclamation",
                                                   MsgButtons::OkOnly,
                                                   MsgIcon::Exclamation,
                                                   MsgDefault::First,
                                                   QMessageBox::Warning,
                                                   {QMessageBox::Ok},
                                                   QMessageBox::Ok,
                                                   QMessageBox::Ok,
                                                   answer::Ok},
                                           BoxCase{"OkCancelInformation",
                                                   MsgButtons::OkCancel,
                                                   MsgIcon::Information,
                                                   MsgDefault::First,
                                                   QMessageBox::Information,
                                                   {QMessageBox::Ok, QMessageBox::Cancel},
                                                   QMessageBox::Ok,
                                                   QMessageBox::Cancel,
                                                   answer::Cancel},
                                           BoxCase{"YesNoQuestionDefaultNo",
                                                   MsgButtons::YesNo,
                                                   MsgIcon::Question,
                                                   MsgDefault::Second,
                                                   QMessageBox::Question,
                                                   {QMessageBox::Yes, QMessageBox::No},
                                                   QMessageBox::No,
                                                   QMessageBox::Yes,
                                                   answer::Yes},
                                           BoxCase{"YesNoCancelCriticalDefaultCancel",
                                                   MsgButtons::YesNoCancel,
                                                   MsgIcon::Critical,
                                                   MsgDefault::Third,
                                                   QMessageBox::Critical,
                                                   {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
                                                   QMessageBox::Cancel,
                                                   QMessageBox::No,
                                                   answer::No}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });
TEST(Text, Windows1252BytesReachTheScreenAsUnicode) {
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // C would be read as part of the escape after B0.
  EXPECT_EQ(to_qstring("20\xB0"
                       "C m\xB3"),
            QString::fromUtf8("20\u00B0C m\u00B3"));
  // The euro sign tells Windows-1252 from Latin-1: it is byte 80 in the first and has no place in
  // the second.
  EXPECT_EQ(from_qstring(QString::fromUtf8("\u20AC 5\u00B2")), "\x80 5\xB2");
  // A lone CR and a CR LF pair each become one LF, so the pair does not leave an empty line.
  EXPECT_EQ(to_display_text("a\rb\r\nc"), "a\nb\nc");
}

TEST(Text, PathsKeepTheFileSystemsBytesAndNeverPassTheCodePage) {
  // The path mixes accented Latin letters with Cyrillic ones, which Windows-1252 lacks; a detour
  // through the code page would lose them.
  const std::string path =
      "/donn\xC3\xA9"
      "es/\xD1\x88\xD0\xB0\xD1\x85\xD1\x82\xD0\xB0/S\xC3\xBC"
      "d mine.azv";
  EXPECT_EQ(path_to_qstring(path), QString::fromUtf8(path));
  EXPECT_EQ(path_from_qstring(QString::fromUtf8(path)), path);
  EXPECT_TRUE(first_character_outside_code_page(QString::fromUtf8("S\xC3\xBC"
                                                                  "d \xE2\x82\xAC 5"))
                  .isEmpty());
  // Two characters lie outside the code page here, and only the first is given back.
  EXPECT_EQ(first_character_outside_code_page(QString::fromUtf8("a\xD0\x96\xD0\xAF")), QString::fromUtf8("\xD0\x96"));
  // This character takes two UTF-16 units in a QString; both must come back, as half of the pair
  // is no character.
  EXPECT_EQ(first_character_outside_code_page(QString::fromUtf8("\xF0\x9F\x98\x80")),
            QString::fromUtf8("\xF0\x9F\x98\x80"));
}

// Qt keeps override cursors on a stack, where each one set needs its own restore. Three settings
// followed by one Default must still leave no override, so set may not simply push.
TEST(MousePointer, IsOneSettingNotAStack) {
  QtMousePointer p;
  p.set(pointer::Hourglass);
  p.set(pointer::Hourglass);
  p.set(pointer::SizeAll);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
  p.set(pointer::Default);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(p.get(), pointer::Default);
}

// TZ set while the object lives, and the C library told; put back after.
class LocalZone {
 public:
  // The old value is read in the initialisers, before the body overwrites it. The flag is kept
  // apart because qgetenv gives an empty array both for an unset variable and for an empty one.
  explicit LocalZone(const char* tz) : had_(qEnvironmentVariableIsSet("TZ")), saved_(qgetenv("TZ")) {
    qputenv("TZ", tz);
    tzset();
  }
  ~LocalZone() {
    if (had_)
      qputenv("TZ", saved_);
    else
      qunsetenv("TZ");
    // The C library keeps its own zone data, so putting the variable back is followed by tzset.
    tzset();
  }
  // A copy would put TZ back a second time, at the wrong moment.
  LocalZone(const LocalZone&) = delete;
  LocalZone& operator=(const LocalZone&) = delete;

 private:
  bool had_;
  QByteArray saved_;
};

// The milliseconds from 1970 to a local date and time, its fields taken as
// they are (no zone), so that two readings compare.
qint64 field_msecs(QDate date, QTime time) { return QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch(); }
// Brings the clock's reading to the same scale as Qt's; a fraction of 0.25 counts as 250
// milliseconds.
qint64 field_msecs(const LocalDateTime& t) {
  return field_msecs(QDate(t.year, t.month, t.day),
                     QTime(t.hour, t.minute, t.second, static_cast<int>(std::lround(t.fraction * 1000.0))));
}
qint64 field_msecs(const QDateTime& t) { return field_msecs(t.date(), t.time()); }

// The program's clock reads the local time the C library reads, in zones
// with and without summer time and at offsets of part of an hour.
class ProgramClockZones : public ::testing::TestWithParam<const char*> {};

// The clock's reading must fall between two Qt readings taken around it, so no tolerance is needed
// and an offset wrong by even half an hour shows.
TEST_P(ProgramClockZones, ReadsTheLocalTimeOfTheCLibrary) {
  const LocalZone zone(GetParam());
  const SystemClock clock;
  const QDateTime before = QDateTime::currentDateTime();
  const LocalDateTime read = clock.now();
  const QDateTime after = QDateTime::currentDateTime();
  EXPECT_GE(field_msecs(read), field_msecs(before));
  EXPECT_LE(field_msecs(read), field_msecs(after));
}

// St John's, Kolkata, Lord Howe and Chatham have offsets that are not whole hours, and Lord Howe's
// summer time moves the clock by only half an hour. The last entry is a POSIX rule in place of a
// zone name: one hour ahead of UTC, with summer time from the last Sunday of March to the last
// Sunday of October.
INSTANTIATE_TEST_SUITE_P(Zones, ProgramClockZones,
                         ::testing::Values("UTC", "Europe/Berlin", "America/New_York", "America/St_Johns",
                                           "Asia/Kolkata", "Australia/Lord_Howe", "Pacific/Chatham",
                                           "CET-1CEST,M3.5.0,M10.5.0/3"));

// The zone is read once, when the clock is made: a calculation that reads
// the clock after every node does not have the zone looked up each time.
TEST(ProgramClock, ReadsTheZoneWhenItIsMade) {
  const LocalZone first("Asia/Kolkata");
  const SystemClock clock;
  // Changes the zone after the clock was made. The objects go in reverse order, so this one puts
  // Kolkata back first and the other then restores the original setting.
  const LocalZone later("America/New_York");
  const QDateTime in_kolkata = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Asia/Kolkata"));
  // Two seconds allow for the time between the readings, while the two zones lie at least nine and
  // a half hours apart and cannot be confused.
  EXPECT_NEAR(static_cast<double>(field_msecs(clock.now())), static_cast<double>(field_msecs(in_kolkata)), 2000.0);
}

}  // namespace
}  // namespace zorvak
