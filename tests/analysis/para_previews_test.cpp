// The chart previews of the parameter dialog: they draw from the grid's
// values and leave the stored ones in place, also when the drawing fails.
#include "analysis/para_previews.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "model/init_data.h"
#include "platform/core/error.h"
#include "platform/qt/flex_grid.h"
#include "tests/support/fake_services.h"
#include "tests/support/recording_chart.h"

namespace zorvak {
namespace {

// The values the previews may change, in the order Rock_Temp_Datum,
// Rock_Temp_Grad, Datum_Elev, Intake_Temp, Temp_Diff.
using Previewed = std::array<double, 5>;

Previewed previewed(const Network& net) {
  return {net.Rock_Temp_Datum, net.Rock_Temp_Grad, double(net.Datum_Elev), net.Intake_Temp, net.Temp_Diff};
}

// A chart that notes the network's values while it is shown.
class NotingChart : public testing::RecordingChart {
 public:
  explicit NotingChart(const Network& net) : net_(net) {}
  Previewed while_shown{};

 protected:
  void do_show_modal() override {
    while_shown = previewed(net_);
    RecordingChart::do_show_modal();
  }

 private:
  const Network& net_;
};

class ParaPreviews : public ::testing::Test {
 protected:
  ParaPreviews() : net(Network::create()), chart(*net) {
    Init_Data(*net);
    grid.Set_Rows(12);
    grid.Set_Cols(2);
    const std::array<const char*, 11> texts = {"0.1", "1.4",  "20.5", "10",    "60",    "5.6",
                                               "25",  "0.05", "3.0",  "0.006", "-150.5"};
    for (std::int32_t row = 0; row < 11; ++row) grid.Set_TextMatrix(row, 1, texts[static_cast<std::size_t>(row)]);
  }

  testing::TestServices services;
  std::unique_ptr<Network> net;
  NotingChart chart;
  FlexGrid grid;
};

TEST_F(ParaPreviews, TheRockTemperatureDrawsFromTheGridsDatumAndKeepsTheStoredValues) {
  const Previewed stored = previewed(*net);
  Preview_Rock_Temp(*net, grid, chart);
  EXPECT_EQ(chart.shown(), 1);
  EXPECT_EQ(chart.while_shown, (Previewed{25.0, 0.05f, -150.0, stored[3], stored[4]})) << "-150.5 to the even -150";
  EXPECT_EQ(previewed(*net), stored);
}

TEST_F(ParaPreviews, TheIntakeTemperatureDrawsFromTheGridAndKeepsTheStoredValues) {
  const Previewed stored = previewed(*net);
  Preview_Intake_Temp(*net, grid, chart);
  EXPECT_EQ(chart.shown(), 1);
  EXPECT_EQ(chart.while_shown, (Previewed{stored[0], stored[1], stored[2], 20.5, 10.0}));
  EXPECT_EQ(previewed(*net), stored);
}

TEST_F(ParaPreviews, AFailedDrawingKeepsTheStoredValuesToo) {
  const Previewed stored = previewed(*net);
  net->Month_Select = 40;  // no such season
  EXPECT_THROW(Preview_Intake_Temp(*net, grid, chart), RuntimeError);
  grid.Set_TextMatrix(10, 1, "99999");  // beyond a whole number
  EXPECT_THROW(Preview_Rock_Temp(*net, grid, chart), RuntimeError);
  EXPECT_EQ(chart.shown(), 0);
  EXPECT_EQ(previewed(*net), stored);
}

}  // namespace
}  // namespace zorvak
