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

class ClimateResults : public testing::EngineTest, public ::testing::WithParamInterface<testing::ClimateMine> {
 protected:
  ClimateResults() {
    services.folder.set(dir.folder());
    dir.write("zorvak-def.cmt", testing::read_bytes(ZORVAK_DEFAULT_TEMPLATE));
  }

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

  testing::TempDir dir;
};

TEST_P(ClimateResults, EveryNodeShowsTheWetBulbOfItsOwnAirAlsoWhenOpenedAgain) {
  auto net = GetParam().make();
  testing::seasonal_parameters(*net);
  net->Wet_Method_Tag = "evaporate";
  services.boxes.expect_text_containing("After confirmation, push button !");
  Calc_Flow(*net, display);
  services.boxes.expect_text_containing("Recommendation: Save Annual calculation results,");
  Calc_Annual(*net, display);
  ASSERT_TRUE(services.boxes.all_expected_shown());
  ASSERT_EQ(net->Annual_Done, -1);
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

}  // namespace
}  // namespace zorvak
