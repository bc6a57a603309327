// The rebuild of the CAD lists from the ring: what it appends in which
// order, and what the CAD flag, Mark Attach, unused nodes, results and the
// label kind change.
#include "cad/make_cad_lists.h"

#include <gtest/gtest.h>

#include "tests/cad/ring_plan.h"
#include "tests/support/fake_services.h"

namespace zorvak {
namespace {

using testing::colour_item;

class MakeCadLists : public ::testing::Test {
 protected:
  MakeCadLists() { testing::set_up_ring_plan(); }
  ~MakeCadLists() override { Empty_CAD_Lists(); }

  testing::TestServices services;
};

constexpr std::int16_t kGrid = 44;

TEST_F(MakeCadLists, WithoutCadPositionsOnlyTheGridIsAppended) {
  the_network().CAD_Exist = 0;
  Add_CAD_Circle("C", 0.5f, 0.5f, 0, 1, 0.1f, 0.0f, 0.0f);  // left over from an earlier picture
  Add_CAD_Label(0.5f, 0.5f, 1, 0.0f, 0.01f, 0.02f, "7");
  Make_CAD_Lists();
  EXPECT_EQ(CAD_Lists.lines.UBound(), kGrid);
  EXPECT_EQ(CAD_Lists.circles.UBound(), 0);
  EXPECT_EQ(CAD_Lists.texts.UBound(), 0);
  EXPECT_EQ(CAD_Lists.labels.UBound(), 1);  // the labels are rebuilt only with a label kind
}

TEST_F(MakeCadLists, TheGridComesFirstThenEachNodeAndTheAirwaysListedUnderIt) {
  Make_CAD_Lists();
  // Four airways of two records each, four circles and four numbers.
  ASSERT_EQ(CAD_Lists.lines.UBound(), kGrid + 8);
  EXPECT_EQ(CAD_Lists.circles.UBound(), 4);
  EXPECT_EQ(CAD_Lists.texts.UBound(), 4);
  EXPECT_EQ(CAD_Lists.lines(kGrid).Color, colour_item(9));
  // Node 1 lists 1-2 and then 1-4.
  EXPECT_NEAR(CAD_Lists.lines(kGrid + 1).X, 0.12625f, 1e-6);
  EXPECT_NEAR(CAD_Lists.lines(kGrid + 3).Y, 0.32625f, 1e-6);
  EXPECT_EQ(CAD_Lists.texts(1).Text, "1     ");
  EXPECT_EQ(CAD_Lists.texts(4).Text, "4     ");
}

TEST_F(MakeCadLists, MarkAttachOffAppendsNoNodeMarksAndDrawsLinesCentreToCentre) {
  CAD_Marks.on = 0;
  Make_CAD_Lists();
  EXPECT_FLOAT_EQ(CAD_Marks.size, 0.0f);
  EXPECT_EQ(CAD_Lists.circles.UBound(), 0);
  EXPECT_EQ(CAD_Lists.texts.UBound(), 0);
  ASSERT_EQ(CAD_Lists.lines.UBound(), kGrid + 8);
  EXPECT_FLOAT_EQ(CAD_Lists.lines(kGrid + 1).X, 0.1f);
}

TEST_F(MakeCadLists, ANodeNotInUseIsNotDrawnNorTheAirwaysListedUnderIt) {
  the_network().Node_Used(2) = 0;
  Make_CAD_Lists();
  EXPECT_EQ(CAD_Lists.circles.UBound(), 3);
  EXPECT_EQ(CAD_Lists.lines.UBound(), kGrid + 6);  // 2-3 is listed under node 2
}

TEST_F(MakeCadLists, WithResultsTheFlowSignsAreRefreshedAndTheLabelsRebuilt) {
  Network& net = the_network();
  testing::set_ring_flows(0.5f);
  for (std::int16_t n = 1; n <= 4; ++n) net.Airway_Flow_Sign(n, 1) = net.Airway_Flow_Sign(n, 2) = 0;
  net.CAD_Airway_Info = 2;
  Make_CAD_Lists();
  EXPECT_EQ(net.Airway_Flow_Sign(1, 1), 1);
  EXPECT_EQ(net.Airway_Flow_Sign(2, 2), -1);
  EXPECT_EQ(CAD_Lists.lines.UBound(), kGrid + 4 * 5);  // each line with its chevron
  ASSERT_EQ(CAD_Lists.labels.UBound(), 4);
  EXPECT_EQ(CAD_Lists.labels(1).Text, "30          ");
}

TEST_F(MakeCadLists, AFailureEndsTheRebuildWithAMessageAndKeepsWhatWasAppended) {
  the_network().Node_Row_Junc(3, 1) = 9;  // no such slot
  services.boxes.expect_text_containing("Error occured on Input CAD data.");
  Make_CAD_Lists();
  EXPECT_EQ(CAD_Lists.circles.UBound(), 3);  // nodes 1 to 3
  EXPECT_EQ(CAD_Lists.lines.UBound(), kGrid + 6);
}

}  // namespace
}  // namespace zorvak
