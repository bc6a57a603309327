#include "cad/cad_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "cad/cad_lists.h"
#include "cad/symbol_size.h"
#include "model/kept_cad_positions.h"

namespace zorvak {

CadView::CadView() : PictureView(CAD_Marks) {}

CadView& the_cad_view() {
  static CadView view;
  return view;
}

void CadView::Print_CAD(PrinterObject& printer, float x0, float y0, float x1, float y1) {
  Print(printer, x0, y0, x1, y1, Print_CAD_Lists);
}

namespace {

// The fit of a plan: its box's centre and the scale that makes the box's
// larger side 0.8, measured in double: a box as wide as the floats reach has
// no width in float, and a small plan far from the origin no centre there.
// Where float measures the plan as well (nearly every plan), the positions
// are those of the float arithmetic the fit has always used, bit for bit, so
// that a plan and its pictures stay as they were.
struct PlanFit {
  double cx = 0.0, cy = 0.0, scale = 1.0;
  bool in_float = false;
  float fcx = 0.0f, fcy = 0.0f, fe = 1.0f;

  float x(float v) const { return in_float ? (v - fcx) * 0.8f / fe + 0.5f : to_plan(v, cx); }
  float y(float v) const { return in_float ? (v - fcy) * 0.8f / fe + 0.5f : to_plan(v, cy); }

 private:
  float to_plan(float v, double c) const { return static_cast<float>((v - c) * scale + 0.5); }
};

// The fit of the nodes with airways that `counts` admits; none when it
// admits none.
template <class Counts>
std::optional<PlanFit> fit_of(const Network& net, Counts counts) {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  float min_x = kFar, max_x = -kFar, min_y = kFar, max_y = -kFar;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) < 1 || !counts(n)) continue;
    min_x = std::min(min_x, net.CAD_X(n));
    max_x = std::max(max_x, net.CAD_X(n));
    min_y = std::min(min_y, net.CAD_Y(n));
    max_y = std::max(max_y, net.CAD_Y(n));
  }
  if (min_x > max_x) return std::nullopt;
  PlanFit fit;
  const double extent = std::max(static_cast<double>(max_x) - min_x, static_cast<double>(max_y) - min_y) + 1e-5;
  fit.cx = (static_cast<double>(min_x) + max_x) / 2.0;
  fit.cy = (static_cast<double>(min_y) + max_y) / 2.0;
  fit.scale = 0.8 / extent;
  // The same in float, halves first so that the sum cannot overflow.
  const float ex = (max_x - min_x) + 1e-5f, ey = (max_y - min_y) + 1e-5f;
  fit.fcx = min_x / 2.0f + max_x / 2.0f;
  fit.fcy = min_y / 2.0f + max_y / 2.0f;
  fit.fe = ex / ey >= 1.0f ? ex : ey;
  const double off_centre = std::max(std::abs(fit.fcx - fit.cx), std::abs(fit.fcy - fit.cy));
  fit.in_float = std::isfinite(ex) && std::isfinite(ey) && off_centre <= 1e-6 * extent;
  return fit;
}

template <class Counts>
void move_counted(Network& net, const PlanFit& fit, Counts counts) {
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) < 1 || !counts(n)) continue;
    net.CAD_X(n) = fit.x(net.CAD_X(n));
    net.CAD_Y(n) = fit.y(net.CAD_Y(n));
  }
}

// The edges of the fitted plan.
constexpr float kLowEdge = 0.1f, kHighEdge = 0.9f;

// One coordinate of a node whose position the file cannot keep, `to_plan`
// the fit of that axis, when there is one.
float placed(float v, bool with_airways, const std::optional<PlanFit>& fit, float (PlanFit::*to_plan)(float) const) {
  if (!cad_position_kept(v)) return v > highest_kept_cad_position() ? kHighEdge : kLowEdge;
  if (!with_airways || !fit) return v;
  return std::clamp(((*fit).*to_plan)(v), kLowEdge, kHighEdge);
}

bool has_airways(const Network& net, std::int16_t n) { return net.Node_NJunc(n) >= 1; }

bool finite_position(const Network& net, std::int16_t n) {
  return std::isfinite(net.CAD_X(n)) && std::isfinite(net.CAD_Y(n));
}

// Whether `fit` keeps every two nodes with airways that stand apart at least
// two steps of the file's last decimal apart, so that a save keeps them apart.
bool keeps_apart(const Network& net, const PlanFit& fit) {
  struct Node {
    float x, y, plan_x, plan_y;
  };
  std::vector<Node> nodes;
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    if (has_airways(net, n)) nodes.push_back({net.CAD_X(n), net.CAD_Y(n), fit.x(net.CAD_X(n)), fit.y(net.CAD_Y(n))});
  const float apart = 2.0f * kept_cad_position_step();
  for (std::size_t i = 0; i < nodes.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const Node &a = nodes[i], &b = nodes[j];
      const bool stand_apart = a.x != b.x || a.y != b.y;
      if (stand_apart && std::abs(a.plan_x - b.plan_x) < apart && std::abs(a.plan_y - b.plan_y) < apart) return false;
    }
  return true;
}

// Fits the plan over the positions of its nodes as they are, where every one
// is a number and the fit keeps them apart; false, moving nothing, otherwise.
bool fit_as_they_are(Network& net) {
  const auto all = [](std::int16_t) { return true; };
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    if (has_airways(net, n) && !finite_position(net, n)) return false;
  const std::optional<PlanFit> fit = fit_of(net, all);
  if (!fit || !keeps_apart(net, *fit)) return false;
  move_counted(net, *fit, all);
  return true;
}

// Moves node `n`, put at the plan's edge, along that edge (across when
// `along_x`, else down) until its mark stands clear of every other node's
// mark, half a radius of free space between them; where the edge has no room
// left, farther out. It moves by three radii a step, so that one step clears
// the mark it stood on.
void clear_of_others(Network& net, std::int16_t n, bool along_x) {
  const float radius = CAD_Marks.base_for(net.NNode);
  const float clearance = 2.5f * radius, apart = 3.0f * radius;
  float& along = along_x ? net.CAD_X(n) : net.CAD_Y(n);
  float& across = along_x ? net.CAD_Y(n) : net.CAD_X(n);
  const auto clear = [&] {
    for (std::int16_t m = 1; m <= net.NNode; ++m)
      if (m != n && std::hypot(net.CAD_X(n) - net.CAD_X(m), net.CAD_Y(n) - net.CAD_Y(m)) < clearance) return false;
    return true;
  };
  if (clear()) return;
  const float start = std::clamp(along, kLowEdge, kHighEdge);
  const float outward = across > 0.5f ? apart : -apart;
  const int steps = static_cast<int>((kHighEdge - kLowEdge) / apart) + 1;
  // Each other node blocks the spots of at most two rows along the edge.
  for (int row = 0; row <= 2 * net.NNode; ++row) {
    if (row > 0) across += outward;
    for (int k = 0; k <= 2 * steps; ++k) {
      const float t = start + static_cast<float>(k % 2 == 0 ? k / 2 : -(k + 1) / 2) * apart;
      if (t < kLowEdge - apart / 2.0f || t > kHighEdge + apart / 2.0f) continue;
      along = t;
      if (clear()) return;
    }
  }
}

}  // namespace

FittedCadNodes Fit_CAD_Nodes(Network& net) {
  FittedCadNodes fitted;
  bool any_with_airways = false;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (!cad_node_kept(net, n)) fitted.far.push_back(n);
    any_with_airways = any_with_airways || has_airways(net, n);
  }
  const auto kept = [&net](std::int16_t n) { return cad_node_kept(net, n); };
  const std::optional<PlanFit> fit = fit_of(net, kept);
  if (fit) {
    move_counted(net, *fit, kept);
  } else if (any_with_airways) {
    fitted.plan = fit_as_they_are(net) ? CadPlanFit::AsTheyAre : CadPlanFit::LaidOut;
    if (fitted.plan == CadPlanFit::LaidOut) Lay_Out_CAD_Nodes(net);
  }
  for (const std::int16_t n : fitted.far) {
    const bool with_airways = has_airways(net, n);
    if (with_airways && fitted.plan != CadPlanFit::OverKept) continue;
    const bool x_at_edge = !cad_position_kept(net.CAD_X(n));
    net.CAD_X(n) = placed(net.CAD_X(n), with_airways, fit, &PlanFit::x);
    net.CAD_Y(n) = placed(net.CAD_Y(n), with_airways, fit, &PlanFit::y);
    clear_of_others(net, n, !x_at_edge);
  }
  return fitted;
}

void Fit_Generated_CAD_Nodes(Network& net) {
  const auto finite = [&net](std::int16_t n) { return finite_position(net, n); };
  if (const std::optional<PlanFit> fit = fit_of(net, finite)) move_counted(net, *fit, finite);
}

void Lay_Out_CAD_Nodes(Network& net) {
  const bool from_graphic = net.Graph_Opened == 1;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (!has_airways(net, n)) continue;
    if (from_graphic) {
      net.CAD_X(n) = net.Graph_X(n);
      net.CAD_Y(n) = net.Graph_Y(n);
    } else {
      // The picture's y grows downward; north is up.
      net.CAD_X(n) = static_cast<float>(net.Node_EW(n));
      net.CAD_Y(n) = -static_cast<float>(net.Node_SN(n));
    }
  }
  Fit_Generated_CAD_Nodes(net);
}

}  // namespace zorvak
