#include "engine/flow_calc.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <vector>

#include "engine/calculation_refusals.h"
#include "engine/fan_law.h"
#include "engine/flow_progress.h"
#include "engine/flow_sign.h"
#include "engine/flow_solver.h"
#include "engine/flow_start.h"
#include "engine/result_panels.h"
#include "messages/calc_file_messages.h"
#include "model/conversions/number_text.h"
#include "platform/core/error.h"
#include "platform/core/services.h"

namespace zorvak {

namespace {

constexpr std::int16_t is_true = -1;

// The density 1.293 / (1 + 0.0037 t) x f of air at temperature t (deg C),
// f being the barometric factor of the elevation; raises unless it is a
// positive finite number.
float corrected_density(float t, double f) {
  const double expansion = 0.0037 * t + 1.0;
  const auto rho = static_cast<float>(1.293 / expansion * f);
  if (!(expansion > 0.0) || !std::isfinite(rho) || !(rho > 0.0f))
    raise(ErrorCode::CalculationError, "no air density at " + plain_text(t) + " degrees C");
  return rho;
}

// The corrected values of every slot, held until all of them are known good.
struct CorrectedFlows {
  JunctionTable<float> density;
  JunctionTable<float> flow;
};

// What ends a run as a failure: the pointer back to the default, the results
// marked invalid when the run had begun to change them, and the message.
void report_failure(Network& net, bool results_touched, const std::exception& failure) {
  if (results_touched) net.Result_Exist = 0;
  mouse_pointer().set(pointer::Default);
  Msg_Calc_Error("Airflow ", reason_of(failure));
}

}  // namespace

std::string thermal_basis_title(const Network& net) {
  if (net.Annual_Mode == 1) return annual_subtitle;
  if (net.Season_Mode == 1) return "for " + net.Season_Name(net.Month_Index);
  return "for given Thermal Conditions";
}

void correct_flow_density(Network& net) {
  auto corrected = std::make_unique<CorrectedFlows>();
  const float t_in = net.Node_Temp(net.Intake_Node(1));
  for (Index n = 1; n <= net.NNode; ++n) {
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      const Index m = net.Junc_Node(n, k);
      // The exact mean elevation (the solver uses the floored one).
      const auto z = static_cast<float>((net.Node_Elev(n) + net.Node_Elev(m)) / 2.0);
      const double f = std::exp(-z / 8620.0);
      const float rho_in = corrected_density(t_in, f);
      const float rho = corrected_density(net.Airway_Temp(n, k), f);
      const auto flow = static_cast<float>(static_cast<double>(rho_in) * net.Airway_Flow(n, k) / rho);
      if (!std::isfinite(flow))
        raise(ErrorCode::CalculationError,
              "density-corrected flow of node " + plain_text(static_cast<std::int16_t>(n)));
      corrected->density(n, k) = rho;
      corrected->flow(n, k) = flow;
    }
  }
  for (Index n = 1; n <= net.NNode; ++n) {
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) {
      net.Airway_Density(n, k) = corrected->density(n, k);
      net.Airway_Flow(n, k) = corrected->flow(n, k);
    }
  }
}

void Calc_Flow(Network& net, AnalysisDisplay& display) {
  // Set once the run may change the results: from then on a failure leaves
  // them marked invalid.
  bool results_touched = false;
  try {
    const std::string title = thermal_basis_title(net);
    display.show_caption(LabelArray::lblDisp, 0, title);
    if (refuse_calculation(net)) return;

    bool prepare = true;
    if (net.Result_Exist != 0) {
      std::int16_t answer = answer::Cancel;
      Msg_Use_Results(answer);
      if (answer == answer::Yes) {
        prepare = false;
      } else if (answer != answer::No) {
        return;  // Cancel: "do not analyze pressure"; nothing has changed
      }
    }

    results_touched = true;
    net.Result_Exist = 0;
    // The flows of an annual run are replaced: the seasonal calculation needs
    // the annual one again before it may run.
    net.Annual_Done = 0;
    if (prepare) {
      Init_Fan_Point(net, display, 1);
      Set_Const_Temp(net, 1);
      // The temperatures are the intake air's now, whatever gave them before:
      // a file saved from here says so, and reads back without annual results.
      net.Annual_Mode = 0;
      net.Season_Mode = 0;
    }

    std::int16_t status = 0;
    {
      HourglassPointer hourglass;
      Solve_Flow(net, display, net.Flow_Tolerance, status);
    }
    if (status != 1) return;

    // Everything that can fail after convergence comes before the success.
    // The fans outside their points are found at the solver's own flows, on
    // its laws, and quoted at the flows the results show, after the density
    // correction.
    std::vector<FanOutsidePoints> outside = fans_outside_their_points(net, net.Flow_Tolerance);
    const IntakeAir intake = intake_air(net);
    correct_flow_density(net);
    for (FanOutsidePoints& fan : outside) fan.flow = delivered_fan_flow(net, fan.fan) * 60.0;
    Show_Fan_Operating_Points(net, display);

    net.Result_Exist = is_true;
    Msg_Fan_Outside_Points(outside);
    Msg_Push_Button();
    display.set_enabled("mnuAnalysisComDiagram", true);
    display.set_enabled("mnuAnalysisComAnnual", true);
    display.set_visible({"fraBase", 1}, true);
    display.set_enabled("fraSprtr", true);
    display.set_enabled({"optWetR", 0}, true);
    display.set_enabled({"optWetR", 1}, true);
    display.set_tag("Flow-Given");
    Show_Annual_Result(net, display, intake, title);
    Make_Flow_Sign(net);
  } catch (const RuntimeError& failure) {
    report_failure(net, results_touched, failure);
  } catch (const std::bad_alloc& failure) {
    report_failure(net, results_touched, failure);
  }
}

}  // namespace zorvak
