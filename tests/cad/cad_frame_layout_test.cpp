// The CAD window's layout arithmetic in twips, without a widget: the square
// frame, the scroll bars' ranges after a resize of the picture, and panning.
#include "cad/cad_frame_layout.h"

#include <gtest/gtest.h>

#include "cad/cad_view.h"
#include "shell/app_state.h"
#include "tests/cad/ring_plan.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

class FrameLayout : public ::testing::Test {
 protected:
  FrameLayout() {
    testing::set_up_ring_plan();
    Twip_Per_Pixel_X = Twip_Per_Pixel_Y = 15;
    view.Zoom_Out_CAD(6000, 6000);
  }

  testing::TestServices services;
  CadView view;
};

TEST_F(FrameLayout, TheFrameIsTheSmallerSideCentredAsTheFullSquare) {
  struct Case {
    const char* what;
    std::int32_t sw, sh;
    bool zoomed;
    TwipRect shade;
  };
  const Case cases[] = {
      {"square", 6000, 6000, false, {0, 0, 6000, 6000}},
      {"taller than wide", 4500, 6000, false, {0, 750, 4500, 4500}},
      {"wider than high", 7500, 6000, false, {750, 0, 6000, 6000}},
      {"zoomed: the bars take the bottom and right edges", 7500, 6000, true, {750, 0, 6000 - 255, 6000 - 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view.vsbControl.visible = view.hsbControl.visible = c.zoomed;
    Lay_Out_Frame(view, c.sw, c.sh);
    EXPECT_EQ(view.Shade_Width, frame_side(c.sw, c.sh));
    EXPECT_EQ(view.picShade.left, c.shade.left);
    EXPECT_EQ(view.picShade.top, c.shade.top);
    EXPECT_EQ(view.picShade.width, c.shade.width);
    EXPECT_EQ(view.picShade.height, c.shade.height);
    if (c.zoomed) {
      EXPECT_EQ(view.vsbControl.rect.left, c.sw - 255);
      EXPECT_EQ(view.hsbControl.rect.top, c.sh - 255);
      EXPECT_EQ(view.hsbControl.rect.width, c.sw - 255);
    }
  }
}

TEST_F(FrameLayout, AResizedPictureGetsRangesFromTheViewOrKeepsTheThumbsPlace) {
  view.CAD_Mouse_Up(0.4f, 0.2f, 0.8f, 0.6f, 6000, 6000);  // 1000 pixels, view from (0.4, 0.2)
  Set_Scroll_Bars(view);
  EXPECT_EQ(view.hsbControl.max, (15000 - (6000 - 255)) / 15);
  EXPECT_EQ(view.hsbControl.value, 400);
  EXPECT_EQ(view.vsbControl.value, 200);
  EXPECT_EQ(view.picDraw.left, -6000);

  // A view near the right edge: its left edge lies beyond the new range, so
  // the thumb keeps its relative place.
  view.hsbControl.max = 1000;
  view.hsbControl.value = 900;
  view.View_X0 = 0.9f;
  Set_Scroll_Bars(view);
  EXPECT_EQ(view.hsbControl.max, 617);
  EXPECT_EQ(view.hsbControl.value, 555);  // 617 / 1000 x 900, floored
}

TEST_F(FrameLayout, PanningMovesThePictureAndTheViewWindowUnlessTheSavedViewIsWhole) {
  view.CAD_Mouse_Up(0.4f, 0.2f, 0.8f, 0.6f, 6000, 6000);
  const SavedView zoomed{view.View_X0, view.View_Y0, view.View_X1, view.View_Y1};
  for (std::int32_t value : {0, 123, 400, 600}) {
    Scroll_Horizontal(view, zoomed, value);
    EXPECT_EQ(view.picDraw.left, -15 * value);
    EXPECT_NEAR(view.View_X0, value / 1000.0f, 1e-6) << value;
    EXPECT_NEAR(view.View_X1 - view.View_X0, 0.4f, 1e-6) << value;
  }
  Scroll_Vertical(view, zoomed, 250);
  EXPECT_NEAR(view.View_Y0, 0.25f, 1e-6);
  EXPECT_NEAR(view.View_Y1, 0.65f, 1e-6);

  const float x0 = view.View_X0;
  Scroll_Horizontal(view, SavedView{}, 10);  // the saved view spans the square
  EXPECT_EQ(view.View_X0, x0);
  view.hsbControl.max = 0;
  Scroll_Horizontal(view, zoomed, 20);  // no range
  EXPECT_EQ(view.View_X0, x0);
}

}  // namespace
}  // namespace zorvak
