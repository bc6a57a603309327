/*
 * Lends a grid's unsaved values to the shared network for the length of one chart drawing. Each
 * preview first makes a Kept guard for each field it will overwrite, then assigns the parsed
 * cells, then draws. The guards' destructors undo the assignments on return and on an exception
 * alike.
 */
#include "analysis/para_previews.h"

#include <cstdint>

#include "analysis/para_checks.h"
#include "engine/result_diagrams.h"
#include "model/conversions/number_parse.h"
#include "platform/core/numeric.h"
#include "platform/qt/flex_grid.h"

namespace zorvak {

namespace {

double grid_number(const FlexGrid& grid, std::int32_t row) { return leading_number(grid.TextMatrix(row, 1)); }

// Keeps a variable's stored value and puts it back at the end of the scope.
template <class T>
class Kept {
 public:
  // The value is copied here, so a guard has to be constructed before its variable is overwritten;
  // made later, it would restore the preview value.
  explicit Kept(T& variable) : variable_(variable), stored_(variable) {}
  ~Kept() { variable_ = stored_; }
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;

 private:
  // A reference, so the variable must outlive the guard.
  T& variable_;
  T stored_;
};

}  // namespace

void Preview_Rock_Temp(Network& net, const FlexGrid& grid, ChartDisplay& chart) {
  const Kept<float> datum_temp(net.Rock_Temp_Datum);
  const Kept<float> gradient(net.Rock_Temp_Grad);
  const Kept<std::int16_t> datum(net.Datum_Elev);
  net.Rock_Temp_Datum = to_single(grid_number(grid, para_row::Rock_Temp_Datum));
  net.Rock_Temp_Grad = to_single(grid_number(grid, para_row::Rock_Temp_Grad));
  net.Datum_Elev = round_to_int16(grid_number(grid, para_row::Datum_Elev));
  Draw_Ana_Graph(net, chart, "gtemp", 0);
}

void Preview_Intake_Temp(Network& net, const FlexGrid& grid, ChartDisplay& chart) {
  const Kept<float> dry_bulb(net.Intake_Temp);
  const Kept<float> swing(net.Temp_Diff);
  net.Intake_Temp = to_single(grid_number(grid, para_row::Dry_Bulb));
  net.Temp_Diff = to_single(grid_number(grid, para_row::Temp_Diff));
  Draw_Ana_Graph(net, chart, "intemp", net.Month_Select);
}

}  // namespace zorvak
