// The graphic display lists replayed on a recording picture box, a picture
// and a recording printer: where they differ from the CAD replay.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "graphic/graph_lists.h"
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
constexpr std::int32_t kRed = 0x0000FF, kOrange = 0x0080FF;
constexpr std::int32_t kBackground = 0x800000, kMarking = 0xC0C0C0;  // Graph_Color 10 and 8

bool has(const Log& log, const std::string& entry) { return std::find(log.begin(), log.end(), entry) != log.end(); }

class GraphReplay : public ::testing::Test {
 protected:
  GraphReplay() {
    Empty_Graph_Lists();
    Network& net = the_network();
    net.Graph_Color(8) = kMarking;
    net.Graph_Color(10) = kBackground;
    net.Graph_Node_Info = 1;
    net.Print_Reverse = 0;
    Graph_Lists.pic_width = 600;
    Graph_Lists.pic_height = 400;
    Graph_Lists.ref_width = 768;
    Graph_Lists.ref_height = 400;
    Graph_Lists.print_factor = 4;
    // A grid number turned a quarter and a node label turned a quarter.
    Add_Graphic_Line("M", 0.1f, 0.2f, kRed, 1);
    Add_Graphic_Line("L", 0.5f, 0.2f, kRed, 1);
    Add_Graphic_Text(0.5f, 0.5f, kOrange, 3, kPi / 2, 0.01f, 0.03f, "100");
    Add_Graphic_Label(0.5f, 0.5f, 4, kPi / 2, 0.01f, 0.03f, "-120");
  }
  ~GraphReplay() override { Empty_Graph_Lists(); }

  testing::TestServices services;
};

TEST_F(GraphReplay, TextsAreDrawnLevelLabelsAtTheirAngleWithASolidPen) {
  RecordingCanvas picture;
  picture.Set_DrawStyle(2);
  Show_Graphic(picture);
  const Log& log = picture.log();
  EXPECT_TRUE(has(log, "Set_BackColor 8388608"));
  EXPECT_TRUE(has(log, "TextOut 299 196 '100' 18x6 0")) << "the grid number level";
  EXPECT_TRUE(has(log, "Set_DrawStyle 0")) << "labels with a solid pen";
  EXPECT_TRUE(has(log, "TextOut 290 200 '-120' 18x6 900")) << "the label at its quarter turn";
}

TEST_F(GraphReplay, LabelsOnlyWhileALabelKindIsChosenAndErasedInTheBackground) {
  the_network().Graph_Node_Info = 0;
  RecordingCanvas picture;
  Show_Graphic(picture);
  EXPECT_EQ(std::count_if(picture.log().begin(), picture.log().end(),
                          [](const std::string& e) { return e.rfind("TextOut", 0) == 0; }),
            1);
  RecordingCanvas erased;
  Show_Graphic_Label(erased, "erase");
  EXPECT_TRUE(has(erased.log(), "Set_ForeColor 8388608"));
}

// A picture measures its pixels and keeps the unit square it is drawn in.
TEST_F(GraphReplay, MeasuringAPictureKeepsItsScale) {
  QImage image(300, 200, QImage::Format_RGB32);
  ImageCanvas picture(image);
  picture.Scale(0.0f, 0.0f, 1.0f, 1.0f);
  Get_Graphic_Picture_Size(picture);
  EXPECT_EQ(Graph_Lists.pic_width, 300);
  EXPECT_EQ(Graph_Lists.pic_height, 200);
  EXPECT_EQ(picture.ScaleMode(), scale_mode::User);
  EXPECT_FLOAT_EQ(picture.ScaleWidth(), 1.0f);
  EXPECT_FLOAT_EQ(picture.ScaleHeight(), 1.0f);
}

// A picture not yet measured is measured before its first text, once.
TEST_F(GraphReplay, AnUnmeasuredPictureIsMeasuredBeforeItsFirstText) {
  Graph_Lists.pic_width = 0;
  Graph_Lists.pic_height = 0;
  RecordingCanvas picture;
  Show_Graphic(picture);
  const Log& log = picture.log();
  const auto measured = std::find(log.begin(), log.end(), "Set_ScaleMode 3");
  const auto first_text =
      std::find_if(log.begin(), log.end(), [](const std::string& e) { return e.rfind("TextOut", 0) == 0; });
  ASSERT_NE(measured, log.end());
  EXPECT_LT(measured, first_text);
  EXPECT_TRUE(std::find(measured + 1, first_text, "Set_ScaleMode 3") == first_text);
}

// The graphic picture once printed 1.5 inches left of the page's layout: it
// prints at the print factor alone, as the CAD picture does.
TEST_F(GraphReplay, PrintingPlacesEveryRecordAtThePrintFactorAlone) {
  RecordingPrinter printer;
  Print_Graphic_Lists(printer);
  const Log& log = printer.log();
  EXPECT_TRUE(has(log, "PSet 0.4 0.8 255"));
  EXPECT_TRUE(has(log, "Line_To 2 0.8 255"));
  EXPECT_TRUE(has(log, "Set_CurrentX 2")) << "texts and labels at 4 x 0.5";
  EXPECT_TRUE(has(log, "Set_DrawStyle 0")) << "labels with a solid pen";
}

}  // namespace
}  // namespace zorvak
