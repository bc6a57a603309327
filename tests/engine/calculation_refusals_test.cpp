// The main fans every calculation refuses before it changes anything: a fan
// whose head-flow points give no curve, a fan whose suction node is an intake
// and an underground fan drawing from a surface fan's node. Each of the flow,
// annual and seasonal calculations shows the one message naming the fan and
// leaves every member of the network as it was.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/annual_calc.h"
#include "engine/flow_calc.h"
#include "engine/seasonal_calc.h"
#include "model/clear_data.h"
#include "model/init_data.h"
#include "model/ver6/ver6_file.h"
#include "tests/engine/flow_fixtures.h"
#include "tests/support/fake_services.h"
#include "tests/support/network_diff.h"
#include "tests/support/recording_display.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

using testing::FlowFixture;

const std::string fan_2_short = "The data of flow and head are shortage !( Fan #2 )";

// tests/fixtures/ver6/rich.azv as File > Open reads it: its main fan 2 has
// no head-flow points, its results are marked valid.
std::unique_ptr<Network> rich_mine() {
  auto net = Network::create();
  Init_Data(*net);
  Clear_All_Data(*net);
  std::string failure;
  EXPECT_TRUE(Read_Ver6_Data_File(*net, std::string(ZORVAK_FIXTURES_DIR) + "/ver6/rich.azv", &failure)) << failure;
  return net;
}

// The rich mine with main fan 2 given `points` (m3/min, mmH2O).
std::unique_ptr<Network> rich_mine_with(std::initializer_list<std::pair<float, float>> points) {
  auto net = rich_mine();
  std::int16_t i = 0;
  for (const auto& [q, h] : points) {
    ++i;
    net->MFan_Q(2, i) = q;
    net->MFan_H(2, i) = h;
  }
  net->MFan_NPoint(2) = i;
  return net;
}

// A falling curve of four points, shut-off head `h0` mmH2O, free delivery
// `q0` m3/min.
FlowFixture& falling_curve(FlowFixture& f, float h0, float q0) {
  return f.fan_points({{0.0f, h0}, {q0 / 3, h0 * 0.9f}, {2 * q0 / 3, h0 * 0.6f}, {q0, 0.0f}});
}

// A fan in a portal: main fan 1 blows from intake 1, which has no airway but
// the fan's, into 2; the air leaves the mine at intake 4.
std::unique_ptr<Network> fan_in_a_portal() {
  FlowFixture f(4);
  f.airway(1, 2, 50.0f).airway(2, 3, 500.0f).airway(3, 4, 500.0f).intake(1).intake(4);
  falling_curve(f.main_fan(1, 2, 0, 0, 0, 0, 0), 100.0f, 1200.0f);
  return f.take();
}

// Surface main fan 1 at node 3 and underground main fan 2 from node 3 into
// intake 4, whose one airway is the fan's.
std::unique_ptr<Network> fan_from_a_surface_fans_node() {
  FlowFixture f(4);
  f.airway(1, 2, 500.0f).airway(2, 3, 500.0f).airway(3, 4, 2000.0f).intake(1).intake(4);
  falling_curve(f.main_fan(3, 3, 0, 0, 0, 0, 0), 40.0f, 1200.0f);
  falling_curve(f.main_fan(3, 4, 0, 0, 0, 0, 0), 100.0f, 600.0f);
  return f.take();
}

struct Command {
  std::string name;
  std::function<void(Network&, AnalysisDisplay&)> run;
};

const std::vector<Command>& commands() {
  static const std::vector<Command> all = {
      {"Calc_Flow", [](Network& net, AnalysisDisplay& display) { Calc_Flow(net, display); }},
      {"Calc_Annual", [](Network& net, AnalysisDisplay& display) { Calc_Annual(net, display); }},
      {"Calc_Seasonal", [](Network& net, AnalysisDisplay& display) { Calc_Seasonal(net, display); }},
  };
  return all;
}

struct RefusalCase {
  std::string name;
  std::function<std::unique_ptr<Network>()> make;
  std::string message;  // the one box every calculation shows
};

// The scripted services with every box collected, the program folder a
// temporary one: a read needs a folder that exists.
struct CollectedServices {
  CollectedServices() { services.folder.set(dir.folder()); }
  testing::TempDir dir;
  testing::TestServices services;
  testing::CollectingMessageBox boxes;
  ScopedServices scope{Services{&boxes, &services.inputs, &services.pointer, &services.clock, &services.folder}};
};

class RefusedFan : public ::testing::TestWithParam<RefusalCase> {
 protected:
  CollectedServices collected;
  testing::CollectingMessageBox& boxes = collected.boxes;
};

TEST_P(RefusedFan, EveryCalculationShowsTheMessageNamingTheFanAndChangesNothing) {
  for (const Command& command : commands()) {
    SCOPED_TRACE(command.name);
    auto net = GetParam().make();
    const auto before = net->clone();
    testing::RecordingDisplay display;
    const std::size_t shown = boxes.texts().size();
    command.run(*net, display);
    const std::vector<std::string> texts(boxes.texts().begin() + static_cast<std::ptrdiff_t>(shown),
                                         boxes.texts().end());
    ASSERT_EQ(texts.size(), 1u) << (texts.empty() ? std::string() : texts.back());
    EXPECT_EQ(texts[0], GetParam().message);
    for (const std::string& difference : testing::network_differences(*before, *net)) ADD_FAILURE() << difference;
  }
}

INSTANTIATE_TEST_SUITE_P(
    MainFans, RefusedFan,
    ::testing::Values(
        RefusalCase{"RichMineFanWithoutPoints", rich_mine, fan_2_short},
        RefusalCase{"ThreePoints",
                    [] {
                      return rich_mine_with({{0, 100}, {4000, 80}, {8000, 20}});
                    },
                    fan_2_short},
        RefusalCase{"FourPointsAtOneFlow",
                    [] {
                      return rich_mine_with({{4000, 100}, {4000, 80}, {4000, 60}, {4000, 20}});
                    },
                    fan_2_short},
        RefusalCase{"FourPointsAtThreeFlows",
                    [] {
                      return rich_mine_with({{0, 100}, {4000, 80}, {4000, 70}, {8000, 20}});
                    },
                    fan_2_short},
        RefusalCase{"FanInAPortal", fan_in_a_portal,
                    "Main Fan No. 1 draws its air from Node No. 1, an Intake node: the intake holds the node at the "
                    "pressure of the atmosphere, so the fan cannot set its suction pressure there.\rGive the fan a "
                    "suction node of its own, joined to the Intake node by an airway."},
        RefusalCase{"FanFromASurfaceFansNode", fan_from_a_surface_fans_node,
                    "Main Fan No. 2 draws its air from Node No. 3, the node of surface Main Fan No. 1: the surface "
                    "fan sets the pressure there, so the underground fan cannot set its suction pressure.\rGive Main "
                    "Fan No. 2 a suction node of its own, joined to Node No. 3 by an airway."}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zorvak
