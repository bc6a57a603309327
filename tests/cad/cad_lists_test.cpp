// The CAD display lists on a recording picture box and a recording printer:
// what is stored, in which order and with which pen, colour, position and
// font each record is replayed, and what a failing replay says.
#include "cad/cad_lists.h"

#include <gtest/gtest.h>

#include <QImage>
#include <numbers>

#include "drawing/print_color.h"
#include "platform/qt/image_canvas.h"
#include "shell/app_state.h"
#include "tests/support/fake_services.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/recording_printer.h"

namespace zorvak {
namespace {

using testing::RecordingCanvas;
using testing::RecordingPrinter;
using Log = std::vector<std::string>;

constexpr float kPi = std::numbers::pi_v<float>;
// Colours are packed with red in the low byte, then green, then blue, and the logs show them in
// decimal: kRed is 255, kGreen 65280, kBlue 16711680, kOrange 33023. kBackground therefore reads
// 8388608 in a log and qRgb(0, 0, 128) on a real image.
constexpr std::int32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kOrange = 0x0080FF;
constexpr std::int32_t kBackground = 0x800000, kMarking = 0xC0C0C0;  // CAD_Color 10 and 8

// The display lists and the network are shared by the whole program, so each test starts from
// emptied lists and empties them again at the end. The colours and switches that a replay reads
// are set here too; a test that needs another CAD_Airway_Info or Print_Reverse sets it itself.
class CadLists : public ::testing::Test {
 protected:
  CadLists() {
    Empty_CAD_Lists();
    Network& net = the_network();
    net.CAD_Color(8) = kMarking;
    net.CAD_Color(10) = kBackground;
    net.CAD_Airway_Info = 0;
    net.Print_Reverse = 0;
    // The sizes differ on purpose-relevant axes: a position scales by 600 across and 400 down,
    // while both sides of a text cell scale by the width, 0.01 x 600 = 6 and 0.03 x 600 = 18.
    // Printed font sizes come from ref_width, 768, so using the wrong size changes an expected
    // number.
    CAD_Lists.pic_width = 600;
    CAD_Lists.pic_height = 400;
    CAD_Lists.ref_width = 768;
    CAD_Lists.ref_height = 400;
    // Printed coordinates and radii are multiplied by this: 0.5 on the picture becomes 2 on the
    // page.
    CAD_Lists.print_factor = 4;
  }
  ~CadLists() override { Empty_CAD_Lists(); }

  // A path of two steps, a circle and an arc, a node number with a leading
  // blank and an airway label turned a quarter.
  static void add_plan() {
    // The colour and pen width belong to each record, not to the path, so the third record can
    // change both in the middle of it.
    Add_CAD_Line("M", 0.1f, 0.2f, kRed, 2);
    Add_CAD_Line("L", 0.5f, 0.2f, kRed, 2);
    Add_CAD_Line("L", 0.5f, 0.6f, kGreen, 1);
    Add_CAD_Circle("C", 0.5f, 0.5f, kBlue, 3, 0.1f, 0.0f, 0.0f);
    Add_CAD_Circle("A", 0.25f, 0.25f, kRed, 1, 0.05f, 0.0f, kPi / 2);
    Add_CAD_Text(0.5f, 0.5f, kOrange, 6, 0.0f, 0.01f, 0.03f, " N12");
    // A label record takes no colour; the replay supplies CAD_Color(8) on screen.
    Add_CAD_Label(0.5f, 0.5f, 6, kPi / 2, 0.01f, 0.03f, "Q=12.5");
  }

  testing::TestServices services;
};

// What the plan's lines and circles replay as, on the picture (factor 1).
const Log kPlanStrokes = {"Set_DrawWidth 2", "PSet 0.1 0.2 255",
                          "Set_DrawWidth 2", "Line_To 0.5 0.2 255",
                          "Set_DrawWidth 1", "Line_To 0.5 0.6 65280",
                          "Set_DrawWidth 3", "Circle 0.5 0.5 0.1 16711680",
                          "Set_DrawWidth 1", "Arc 0.25 0.25 0.05 255 0 1.5708"};

// Joins in the order given, which matters because the logs are compared as whole sequences.
Log joined(std::initializer_list<Log> parts) {
  Log all;
  for (const Log& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(CadLists, ShowCadDrawsBackgroundLinesCirclesTextsAndLabelsOnlyWhileAKindIsChosen) {
  add_plan();
  // Text: 6 x 18 pixels, top-left 0.2 widths left of and one above the
  // anchor, the leading blank dropped. Label: a quarter turn, in colour 8.
  const Log background = {"Cls", "Set_BackColor 8388608"};
  // The field holds " N12  ", six characters; without its leading blank five are left. The corner
  // is (0.5 - 0.2 x 0.01) x 600 = 298.8, so 299, and (0.5 - 0.01) x 400 = 196.
  const Log texts = {"Set_DrawWidth 1", "Set_ForeColor 33023", "TextOut 299 196 'N12  ' 18x6 0"};
  // The turn is given in tenths of a degree: pi / 2 becomes 900.
  const Log labels = {"Set_DrawWidth 1", "Set_ForeColor 12632256", "TextOut 290 200 'Q=12.5' 18x6 900"};

  for (std::int16_t info : {0, 1, 5}) {
    SCOPED_TRACE(::testing::Message() << "CAD_Airway_Info " << info);
    the_network().CAD_Airway_Info = info;
    // A fresh canvas for each pass, so that the log holds one replay; the pointer history below
    // runs on over all three passes.
    RecordingCanvas picture;
    Show_CAD(picture);
    EXPECT_EQ(picture.log(), info == 0 ? joined({background, kPlanStrokes, texts})
                                       : joined({background, kPlanStrokes, texts, labels}));
  }
  // With info 0 a replay gives 11, 0. With 1 or 5 the label step sets and resets the pointer
  // inside the outer pair, giving 11, 11, 0, 0.
  EXPECT_EQ(services.pointer.history(), (std::vector<std::int16_t>{11, 0, 11, 11, 0, 0, 11, 11, 0, 0}))
      << "the hourglass for the replay and for the labels";
  EXPECT_EQ(CAD_Lists.lines.UBound(), 3) << "a replay keeps the lists";
}

TEST_F(CadLists, ElementZeroIsNeverDrawnAndEmptyListsDrawTheBackgroundAlone) {
  // Written directly, since the Add functions store their first record at index 1. Each element is
  // given drawable contents, so a loop starting at 0 would show up in the log.
  CAD_Lists.lines(0) = {"M", 0.5f, 0.5f, kRed, 1};
  CAD_Lists.circles(0) = {"C", 0.5f, 0.5f, kRed, 1, 0.1f, 0.0f, 0.0f};
  CAD_Lists.texts(0).Text = "zero  ";
  CAD_Lists.texts(0).Length = 4;
  the_network().CAD_Airway_Info = 2;
  RecordingCanvas picture;
  Show_CAD(picture);
  // The two pen settings come from the text and label steps, which set the pen even when they have
  // no record to draw. Printing gives the same two, without a background.
  EXPECT_EQ(picture.log(), (Log{"Cls", "Set_BackColor 8388608", "Set_DrawWidth 1", "Set_DrawWidth 1"}));

  RecordingPrinter printer;
  Print_CAD_Lists(printer);
  EXPECT_EQ(printer.log(), (Log{"Set_DrawWidth 1", "Set_DrawWidth 1"}));
}

TEST_F(CadLists, AnLineStepDrawsOnFromWhereThePreviousRecordLeftThePen) {
  // A real image is needed here: the recording canvas logs each step's end point only, not where
  // the stroke starts. In Format_RGB32 pixels are opaque and compare directly with qRgb.
  QImage pixels(200, 200, QImage::Format_RGB32);
  ImageCanvas picture(pixels);
  picture.Scale(0.0f, 0.0f, 1.0f, 1.0f);
  Add_CAD_Line("M", 0.1f, 0.5f, kRed, 1);
  Add_CAD_Line("L", 0.9f, 0.5f, kRed, 1);
  Add_CAD_Line("L", 0.9f, 0.1f, kRed, 1);
  Add_CAD_Line("X", 0.1f, 0.1f, kRed, 1);  // no such command: nothing
  Show_CAD(picture);
  QRect red;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (pixels.pixel(x, y) == qRgb(255, 0, 0)) red |= QRect(x, y, 1, 1);
  // The box of all red pixels on 200 x 200: 0.1 and 0.9 fall on 20 and 180, 0.5 on 100. The first
  // step gives its left and bottom, the second its right and top.
  EXPECT_EQ(red, QRect(QPoint(20, 20), QPoint(180, 100)));
  EXPECT_EQ(pixels.pixel(100, 100), qRgb(255, 0, 0)) << "the first step, from the moved-to point";
  EXPECT_EQ(pixels.pixel(180, 60), qRgb(255, 0, 0)) << "the second, from the end of the first";
  EXPECT_EQ(pixels.pixel(100, 60), qRgb(0, 0, 128)) << "the background";
  EXPECT_EQ(pixels.pixel(20, 20), qRgb(0, 0, 128)) << "nothing towards the unknown step";
}

// The stored widths are one character for a command, six for a text and twelve for a label.
// Shorter text is padded with blanks and longer text cut; a length beyond the field, such as 8 or
// 14, draws the whole field and no more.
TEST_F(CadLists, TextsAreStoredInTheirFieldsAndDrawnForTheirLength) {
  Add_CAD_Line("Move", 0.0f, 0.0f, 0, 1);
  Add_CAD_Text(0.5f, 0.5f, kOrange, 8, 0.0f, 0.01f, 0.03f, "ABCDEFGH");
  Add_CAD_Text(0.5f, 0.5f, kOrange, 2, 0.0f, 0.01f, 0.03f, " 7");
  Add_CAD_Label(0.5f, 0.5f, 14, 0.0f, 0.01f, 0.03f, "Q=1.25 H=12.0");
  EXPECT_EQ(CAD_Lists.lines(1).Cmd, "M");
  EXPECT_EQ(CAD_Lists.texts(1).Text, "ABCDEF");
  EXPECT_EQ(CAD_Lists.texts(2).Text, " 7    ");
  EXPECT_EQ(CAD_Lists.labels(1).Text, "Q=1.25 H=12.");

  for (std::int16_t i = 1; i <= 2; ++i) {
    RecordingCanvas picture;
    Show_CAD_Text(picture, i);
    EXPECT_EQ(picture.log().back(), i == 1 ? "TextOut 299 196 'ABCDEF' 18x6 0" : "TextOut 299 196 '7' 18x6 0");
  }
  RecordingCanvas picture;
  // CAD_Airway_Info is 0 here, so erasing labels does not depend on a kind being chosen.
  Show_CAD_Label(picture, "erase");
  EXPECT_EQ(picture.log(), (Log{"Set_DrawWidth 1", "Set_ForeColor 8388608", "TextOut 299 196 'Q=1.25 H=12.' 18x6 0"}))
      << "the whole field with its blanks, in the background colour";
}

// The upper bound is a 16-bit number, so 32767 is the last index. As element 0 is not used for
// records, that is also the number of records a list can take.
TEST_F(CadLists, The32768thRecordOfAListOverflowsAndLeavesTheListAsItWas) {
  struct Appender {
    const char* list;
    std::function<void()> add;
    std::function<std::int16_t()> ubound;
  } appenders[] = {
      {"lines", [] { Add_CAD_Line("L", 0.0f, 0.0f, 0, 1); }, [] { return CAD_Lists.lines.UBound(); }},
      {"circles", [] { Add_CAD_Circle("C", 0.0f, 0.0f, 0, 1, 0.1f, 0.0f, 0.0f); },
       [] { return CAD_Lists.circles.UBound(); }},
      {"texts", [] { Add_CAD_Text(0.0f, 0.0f, 0, 1, 0.0f, 0.01f, 0.03f, "1"); },
       [] { return CAD_Lists.texts.UBound(); }},
      {"labels", [] { Add_CAD_Label(0.0f, 0.0f, 1, 0.0f, 0.01f, 0.03f, "1"); },
       [] { return CAD_Lists.labels.UBound(); }},
  };
  for (const Appender& a : appenders) {
    SCOPED_TRACE(a.list);
    for (int i = 0; i < 32767; ++i) a.add();
    EXPECT_EQ(a.ubound(), 32767);
    try {
      a.add();
      ADD_FAILURE() << "the 32768th record was taken";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), ErrorCode::Overflow);
    }
    // The failed append must not move the bound, or a replay would run on to a record that was not
    // stored.
    EXPECT_EQ(a.ubound(), 32767);
  }
  Empty_CAD_Lists();
  EXPECT_EQ(
      CAD_Lists.lines.UBound() + CAD_Lists.circles.UBound() + CAD_Lists.texts.UBound() + CAD_Lists.labels.UBound(), 0);
}

TEST_F(CadLists, PrintingScalesCoordinatesAndRadiiButNotArcsOrPensAndPrintsTextsLevelInPoints) {
  add_plan();
  Add_CAD_Text(0.25f, 0.75f, 0xFFFFFF, 6, kPi / 3, 0.0078125f, 0.03f, "N3");  // white: black on paper
  the_network().CAD_Airway_Info = 4;
  RecordingPrinter printer;
  Print_CAD_Lists(printer);
  // (1/100 x 768 + 0.5) x 3 = 24.54: 25 points; (1/128 x 768 + 0.5) x 3 =
  // 19.5: 20. Each line's top 0.9 mm above the anchor, F = 4.
  const Log expected = {"Set_DrawWidth 2",
                        "PSet 0.4 0.8 255",
                        "Set_DrawWidth 2",
                        "Line_To 2 0.8 255",
                        "Set_DrawWidth 1",
                        "Line_To 2 2.4 65280",
                        "Set_DrawWidth 3",
                        "Circle 2 2 0.4 16711680",
                        "Set_DrawWidth 1",
                        "Arc 1 1 0.2 255 0 1.5708",
                        "Set_DrawWidth 1",
                        "Set_FontName Times New Roman",
                        "Set_FontSize 25",
                        "Set_ForeColor 33023",
                        "Set_CurrentX 2",
                        "Set_CurrentY 1.96457",
                        "Print ' N12  '",
                        "Set_FontName Times New Roman",
                        "Set_FontSize 20",
                        "Set_ForeColor 0",
                        "Set_CurrentX 1",
                        "Set_CurrentY 2.96457",
                        "Print 'N3    '",
                        "Set_DrawWidth 1",
                        "Set_FontName Times New Roman",
                        "Set_FontSize 25",
                        "Set_ForeColor 0",
                        "Set_CurrentX 2",
                        "Set_CurrentY 1.96457",
                        "Print 'Q=12.5'"};
  EXPECT_EQ(printer.log(), expected) << "labels in colour 8, light grey, print black";
  // Printing sets the hourglass once, labels included, where Show_CAD sets it a second time for
  // them.
  EXPECT_EQ(services.pointer.history(), (std::vector<std::int16_t>{11, 0}));

  // Reversed: every colour black.
  the_network().Print_Reverse = 1;
  RecordingPrinter reversed;
  Print_CAD_Lists(reversed);
  // The check below reads the colour as the last number of a line. An arc's two angles follow its
  // colour, so they are cut off first.
  const auto drawn_in = [](const std::string& line) {
    if (line.rfind("Arc", 0) == 0) return line.substr(0, line.size() - std::string(" 0 1.5708").size());
    return line;
  };
  for (const std::string& line : reversed.log()) {
    // Pen widths, fonts and positions carry no colour; of the Set_ lines only Set_ForeColor is
    // checked.
    if (line.rfind("Set_", 0) == 0 && line.rfind("Set_ForeColor", 0) != 0) continue;
    if (line.rfind("Print", 0) == 0) continue;
    const std::string drawn = drawn_in(line);
    EXPECT_EQ(drawn.substr(drawn.rfind(' ')), " 0") << line;
  }
  EXPECT_EQ(reversed.log()[1], "PSet 0.4 0.8 0");
}

// The replay reports the error in a message box and returns normally instead of passing it to the
// caller. The good text after the bad one shows that the remaining records are given up, not just
// the failing one.
TEST_F(CadLists, AFailingReplayStopsThereNamesItselfAndRestoresThePointer) {
  Add_CAD_Line("M", 0.1f, 0.2f, kRed, 2);
  Add_CAD_Text(0.5f, 0.5f, kOrange, -1, 0.0f, 0.01f, 0.03f, "bad");  // a length below 0
  Add_CAD_Text(0.5f, 0.5f, kOrange, 2, 0.0f, 0.01f, 0.03f, "ok");
  services.boxes.expect_text_containing("Error occured on CAD drawing .");
  RecordingCanvas picture;
  Show_CAD(picture);
  EXPECT_EQ(picture.log(),
            (Log{"Cls", "Set_BackColor 8388608", "Set_DrawWidth 2", "PSet 0.1 0.2 255", "Set_DrawWidth 1"}))
      << "what was drawn stays; nothing after the failure";
  EXPECT_EQ(services.pointer.get(), 0);

  services.boxes.expect_text_containing("Error occured on CAD printing .");
  RecordingPrinter printer;
  Print_CAD_Lists(printer);
  // The failure comes after the pen is set for the texts but before a font or colour is chosen, so
  // the pen is the last entry.
  EXPECT_EQ(printer.log().back(), "Set_DrawWidth 1");
  EXPECT_EQ(services.pointer.get(), 0);
  EXPECT_TRUE(services.boxes.all_expected_shown());
}

// Print_Color takes the mode and colour as arguments, so no fixture is needed. Only exact values
// turn black in mode 0: yellow (255, 255, 0) does, (255, 255, 1) does not.
TEST(PrintColor, ColoursOnPaper) {
  const auto qb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
  struct Case {
    std::int16_t mode;
    std::int32_t colour, printed;
  } cases[] = {
      {0, qb(255, 255, 255), 0},                  // white
      {0, qb(255, 0, 0), qb(255, 0, 0)},          // red
      {0, qb(100, 100, 100), qb(100, 100, 100)},  // any other colour
      {1, qb(255, 0, 0), 0},                      // reversed
      {1, qb(0, 0, 0), 0},                        //
      {0, qb(128, 128, 0), 0},                    // QBColor 6
      {0, qb(192, 192, 192), 0},                  // 7
      {0, qb(128, 128, 128), 0},                  // 8
      {0, qb(255, 255, 0), 0},                    // 14
      {0, qb(0, 0, 0), 0},                        // 0 black stays black
      {0, qb(0, 0, 128), qb(0, 0, 128)},          // 1
      {0, qb(0, 128, 0), qb(0, 128, 0)},          // 2
      {0, qb(0, 128, 128), qb(0, 128, 128)},      // 3
      {0, qb(128, 0, 0), qb(128, 0, 0)},          // 4
      {0, qb(128, 0, 128), qb(128, 0, 128)},      // 5
      {0, qb(0, 0, 255), qb(0, 0, 255)},          // 9
      {0, qb(0, 255, 0), qb(0, 255, 0)},          // 10
      {0, qb(0, 255, 255), qb(0, 255, 255)},      // 11
      {0, qb(255, 0, 255), qb(255, 0, 255)},      // 13
      {0, qb(255, 255, 1), qb(255, 255, 1)},      // next to yellow
      {2, qb(255, 255, 255), 0},                  // any mode but 1 maps as 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(Print_Color(c.mode, c.colour), c.printed) << "mode " << c.mode << " colour " << c.colour;
}

}  // namespace
}  // namespace zorvak
