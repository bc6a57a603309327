// Flow-direction signs follow the flows of the used slots only.
#include "engine/flow_sign.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

TEST(MakeFlowSign, SetsTheSignOfEveryUsedSlotAndNothingElse) {
  auto net = Network::create();
  net->NNode = 3;
  net->Node_NJunc(1) = 3;
  net->Airway_Flow(1, 1) = -0.25f;
  net->Airway_Flow(1, 2) = 0.0f;
  net->Airway_Flow(1, 3) = 12.5f;
  net->Airway_Flow_Sign(1, 2) = 1;  // an old sign is overwritten by 0
  net->Airway_Flow(1, 4) = 5.0f;    // above Node_NJunc
  net->Airway_Flow_Sign(1, 4) = -1;
  net->Node_NJunc(2) = 0;  // a node without junctions keeps its slots
  net->Airway_Flow(2, 1) = 5.0f;
  net->Airway_Flow_Sign(2, 1) = -1;
  net->Node_NJunc(4) = 1;  // above NNode
  net->Airway_Flow(4, 1) = 5.0f;

  Make_Flow_Sign(*net);

  EXPECT_EQ(net->Airway_Flow_Sign(1, 1), -1);
  EXPECT_EQ(net->Airway_Flow_Sign(1, 2), 0);
  EXPECT_EQ(net->Airway_Flow_Sign(1, 3), 1);
  EXPECT_EQ(net->Airway_Flow_Sign(1, 4), -1);
  EXPECT_EQ(net->Airway_Flow_Sign(2, 1), -1);
  EXPECT_EQ(net->Airway_Flow_Sign(4, 1), 0);
}

TEST(MakeFlowSign, DoesNothingWithoutNodes) {
  auto net = Network::create();
  net->NNode = 0;
  net->Node_NJunc(1) = 1;
  net->Airway_Flow(1, 1) = 3.0f;
  Make_Flow_Sign(*net);
  EXPECT_EQ(net->Airway_Flow_Sign(1, 1), 0);
}

TEST(MakeFlowSign, ACountBeyondTheTablesRaisesInsteadOfReachingPastThem) {
  auto net = Network::create();
  net->NNode = 1;
  net->Node_NJunc(1) = 6;
  try {
    Make_Flow_Sign(*net);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), ErrorCode::SubscriptOutOfRange);
  }
}

}  // namespace
}  // namespace zorvak
