// The climate results a user keeps: after the annual calculation and after a
// month, and after saving them and opening the file again (a version 6 file,
// and the older version 4/5 set with its result files), every node shows the
// wet bulb of the dry bulb and humidity beside it, none above its dry bulb,
// and the file gives back the wet bulbs the run showed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/annual_calc.h"
#include "engine/flow_calc.h"
#include "engine/seasonal_calc.h"
#include "model/clear_data.h"
#include "model/init_data.h"
#include "model/ver5/export.h"
#include "model/ver5/import.h"
#include "tests/engine/annual_fixtures.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/seasonal_fixtures.h"
#include "tests/support/save_and_open.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wet_bulb_faults.h"

namespace zorvak {
namespace {

// The network exported as a version 5 set and imported again, as File >
// Export and File > Import do.
std::unique_ptr<Network> exported_and_imported(const Network& net, const testing::TempDir& folder) {
  auto exported = net.clone();
  std::string failure;
  EXPECT_TRUE(Save_Data_Files(*exported, folder.folder(), "mine", &failure)) << failure;
  auto imported = Network::create();
  Init_Data(*imported);
  Clear_All_Data(*imported);
  std::vector<std::string> failures;
  EXPECT_TRUE(Read_Data_Files(*imported, folder.file("mine.zvk"), folder.folder(), &failures));
  EXPECT_EQ(failures, std::vector<std::string>{});
  return imported;
}

// The engine's services with a program folder of the test's own, where a
// save finds its comment template.
class SavingClimate : public testing::EngineTest {
 protected:
  SavingClimate() {
    services.folder.set(dir.folder());
    dir.write("zorvak-def.cmt", testing::read_bytes(ZORVAK_DEFAULT_TEMPLATE));
  }

  // Flows and the settled annual temperatures of `net`, the boxes answered.
  void run_annual(Network& net) {
    testing::seasonal_parameters(net);
    services.boxes.expect_text_containing("After confirmation, push button !");
    Calc_Flow(net, display);
    services.boxes.expect_text_containing("Recommendation: Save Annual calculation results,");
    Calc_Annual(net, display);
    ASSERT_TRUE(services.boxes.all_expected_shown());
    ASSERT_EQ(net.Annual_Done, -1);
  }

  testing::TempDir dir;
};

class ClimateResults : public SavingClimate, public ::testing::WithParamInterface<testing::ClimateMine> {
 protected:
  // The wet bulbs of the run, and of the run saved and read back both ways.
  void expect_wet_bulbs_of_their_air(Network& net) {
    EXPECT_EQ(testing::wet_bulb_faults(net), std::vector<std::string>{});
    const std::unique_ptr<Network> opened = testing::saved_and_opened(net, dir);
    EXPECT_EQ(testing::wet_bulb_faults(*opened), std::vector<std::string>{}) << "after File > Open";
    EXPECT_LE(testing::largest_wet_bulb_difference(net, *opened), 0.05f) << "after File > Open";
    const std::unique_ptr<Network> imported = exported_and_imported(net, dir);
    EXPECT_EQ(testing::wet_bulb_faults(*imported), std::vector<std::string>{}) << "after Import";
    EXPECT_LE(testing::largest_wet_bulb_difference(net, *imported), 0.05f) << "after Import";
  }
};

TEST_P(ClimateResults, EveryNodeShowsTheWetBulbOfItsOwnAirAlsoWhenOpenedAgain) {
  auto net = GetParam().make();
  net->Wet_Method_Tag = "evaporate";
  ASSERT_NO_FATAL_FAILURE(run_annual(*net));
  {
    SCOPED_TRACE("annual mean");
    expect_wet_bulbs_of_their_air(*net);
  }
  for (std::int16_t month : {std::int16_t{1}, std::int16_t{7}}) {
    SCOPED_TRACE(month == 1 ? "mid Winter" : "mid Summer");
    net->Month_Index = month;
    services.boxes.expect_text_containing("Annual Temp. Data will be replaced with Monthly Data!", answer::Yes);
    services.boxes.expect_text_containing("Temp. & Hum. calculations are complete!", answer::Yes);
    services.boxes.expect_text_containing("Flow, Temp. & Hum. calculation are complete");
    Calc_Seasonal(*net, display);
    ASSERT_TRUE(services.boxes.all_expected_shown());
    ASSERT_EQ(net->Season_Mode, 1);
    expect_wet_bulbs_of_their_air(*net);
  }
}

INSTANTIATE_TEST_SUITE_P(Climate, ClimateResults, ::testing::ValuesIn(testing::climate_mines),
                         [](const auto& info) { return std::string(info.param.name); });

// A settled annual saved as a version 6 file and opened again gives every
// month what the annual in memory gives it: the file holds no air densities,
// and the month, which divides by them, once failed for every mine after
// File > Open.
class MonthOfASavedAnnual : public SavingClimate, public ::testing::WithParamInterface<testing::ClimateMine> {
 protected:
  // Month `month` of `net` with its flows, the boxes answered Yes.
  void run_month(Network& net, std::int16_t month) {
    net.Month_Index = month;
    services.boxes.expect_text_containing("Annual Temp. Data will be replaced with Monthly Data!", answer::Yes);
    services.boxes.expect_text_containing("Temp. & Hum. calculations are complete!", answer::Yes);
    services.boxes.expect_text_containing("Flow, Temp. & Hum. calculation are complete");
    Calc_Seasonal(net, display);
    ASSERT_TRUE(services.boxes.all_expected_shown());
    ASSERT_EQ(net.Season_Mode, 1);
    ASSERT_EQ(net.Result_Exist, -1);
  }
};

TEST_P(MonthOfASavedAnnual, EveryMonthIsThatOfTheAnnualInMemory) {
  auto annual = GetParam().make();
  ASSERT_NO_FATAL_FAILURE(run_annual(*annual));
  const std::unique_ptr<Network> opened = testing::saved_and_opened(*annual, dir);
  ASSERT_EQ(opened->Annual_Done, -1);
  for (std::int16_t month = 1; month <= 12; ++month) {
    SCOPED_TRACE("month " + std::to_string(month));
    const auto in_memory = annual->clone();
    ASSERT_NO_FATAL_FAILURE(run_month(*in_memory, month));
    const auto from_file = opened->clone();
    ASSERT_NO_FATAL_FAILURE(run_month(*from_file, month)) << "after File > Open";
    for (std::int16_t n = 1; n <= in_memory->NNode; ++n) {
      EXPECT_NEAR(from_file->Node_Temp(n), in_memory->Node_Temp(n), 0.01f) << "node " << n;
      for (std::int16_t k = 1; k <= in_memory->Node_NJunc(n); ++k)
        EXPECT_NEAR(from_file->Airway_Temp(n, k), in_memory->Airway_Temp(n, k), 0.01f)
            << "airway " << n << "-" << in_memory->Junc_Node(n, k);
    }
  }
}

// Mines whose air rises and falls: shafts, levels, and air that leaves
// through an intake node.
const testing::ClimateMine mines_with_shafts[] = {
    {"SmallMine", [] { return testing::small_mine(true); }},
    {"FanLoop60m", [] { return testing::fan_loop_mine(60); }},
    {"ThreeLevels111Nodes", testing::three_level_mine},
};

INSTANTIATE_TEST_SUITE_P(Climate, MonthOfASavedAnnual, ::testing::ValuesIn(mines_with_shafts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvak
