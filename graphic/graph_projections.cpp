/*
 * Turns node positions into points of the unit square and refills one shared line table, replacing
 * the view projected before. Each projection reads the application's network and the frame's tick
 * lists, which must already hold at least one tick, since their first and last entries are read.
 * The table is built in a fixed order: emptied, grid lines appended, count taken, marker appended.
 * Both sections run through one routine and differ only in horizontal coordinate, ticks and
 * marker, while the plan computes its own stretch and fit.
 */
#include "graphic/graph_projections.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "graphic/graph_frame.h"
#include "platform/core/numeric.h"
#include "shell/app_state.h"

namespace zorvak {

std::int16_t Graph_Dim = 2;
// Each vector starts with one filler entry, so that the first line appended gets index 1.
std::vector<float> Grid_Line_X0(1), Grid_Line_Y0(1), Grid_Line_X1(1), Grid_Line_Y1(1);
std::int16_t Grid_Line_Count = 0;

namespace {

using Mapping = std::function<float(double)>;

// Appends line number Grid_Line_X0.size() of the table.
void add_line(float x0, float y0, float x1, float y1) {
  Grid_Line_X0.push_back(x0);
  Grid_Line_Y0.push_back(y0);
  Grid_Line_X1.push_back(x1);
  Grid_Line_Y1.push_back(y1);
}

void clear_lines() {
  Grid_Line_X0.assign(1, 0.0f);
  Grid_Line_Y0.assign(1, 0.0f);
  Grid_Line_X1.assign(1, 0.0f);
  Grid_Line_Y1.assign(1, 0.0f);
}

// The filler at index 0 is no line: four grid lines make a size of 5 and a count of 4.
std::int16_t line_count() { return to_int16(static_cast<std::int64_t>(Grid_Line_X0.size()) - 1); }

double span_ew() { return static_cast<double>(Frame_EW_Max) - Frame_EW_Min; }
double span_sn() { return static_cast<double>(Frame_SN_Max) - Frame_SN_Min; }

// Marks the nodes with airways in use, the others not.
void mark_used_nodes(Network& net) {
  for (std::int16_t n = 1; n <= net.NNode; ++n) net.Node_Used(n) = net.Node_NJunc(n) != 0 ? 1 : 0;
}

// A section: horizontal coordinate h of node n (already centred) against its
// elevation; the horizontal ticks and the marker's ends (horizontal tick
// values) given.
void project_section(const std::function<double(const Network&, std::int16_t)>& centred_h,
                     const std::vector<std::int32_t>& h_ticks, double marker_from, double marker_to) {
  Network& net = the_network();
  mark_used_nodes(net);
  // The 1.0 keeps the scale finite for a frame without extent. With spans of 1000, 400 and 200, L
  // is 1000 and scale 0.0008, so a node 500 from the middle lands at 0.4 + 0.5 = 0.9.
  const double L = std::max({span_ew(), span_sn(), static_cast<double>(net.Elev_Max - net.Elev_Min), 1.0});
  const double scale = 0.8 / L;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_Used(n) != 1) continue;
    net.Graph_X(n) = static_cast<float>(centred_h(net, n) * scale + 0.5);
    // Y runs downward, so the elevation above the middle is negated to put higher nodes nearer the
    // top.
    net.Graph_Y(n) = static_cast<float>(-(net.Node_Elev(n) - static_cast<double>(net.Graph_Mid_3)) * scale + 0.5);
  }
  // Ticks go in without subtracting a middle, so they count as distances from the middle of the
  // frame.
  const Mapping X = [scale](double h) { return static_cast<float>(h * scale + 0.5); };
  const Mapping Y = [scale](double z) { return static_cast<float>(-z * scale + 0.5); };

  clear_lines();
  const double h_first = h_ticks.front(), h_last = h_ticks.back();
  for (const std::int32_t z : Tick_Elev) add_line(X(h_first), Y(z), X(h_last), Y(z));
  const double z_low = Tick_Elev.front(), z_high = Tick_Elev.back();
  for (const std::int32_t h : h_ticks) add_line(X(h), Y(z_low), X(h), Y(z_high));
  // Counted before the marker is added, which leaves the marker's lines just past the count.
  Grid_Line_Count = line_count();
  // The segment goes in three times, which gives a section as many marker lines as the plan's
  // arrow has.
  for (int i = 0; i < 3; ++i) add_line(X(marker_from), Y(z_low), X(marker_to), Y(z_low));
}

}  // namespace

void Set_Graphic_2DH() {
  Network& net = the_network();
  const double d5 = 5.0 * Grid_Step;
  const std::int32_t w1 = round_to_int32(span_ew() * 1.111 * net.Times_EW);
  const std::int32_t w2 = round_to_int32(span_sn() * 1.111 * net.Times_NS);
  const std::int32_t w = std::max(w1, w2);
  const double s = w > 0 ? 1.0 / w : 1.0;  // stretch factors of 0 would leave no width

  // The reversed start values leave negative spans when no node has an airway, which the test of m
  // below turns into 1.
  double x_max = -100000.0, x_min = 100000.0, y_max = -100000.0, y_min = 100000.0;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    if (net.Node_NJunc(n) <= 0) {
      net.Node_Used(n) = 0;
      continue;
    }
    net.Node_Used(n) = 1;
    const double x = (net.Node_EW(n) - static_cast<double>(net.Graph_Mid_1)) * net.Times_EW * s;
    const double y =
        -(net.Node_SN(n) - static_cast<double>(net.Graph_Mid_2)) * net.Times_NS * s - net.Node_Elev(n) * s / d5;
    net.Graph_X(n) = static_cast<float>(x);
    net.Graph_Y(n) = static_cast<float>(y);
    x_max = std::max(x_max, x);
    x_min = std::min(x_min, x);
    y_max = std::max(y_max, y);
    y_min = std::min(y_min, y);
  }
  const double cx = (x_max + x_min) / 2.0, cy = (y_max + y_min) / 2.0;
  const double x_span = 1.1 * (x_max - x_min), y_span = 1.1 * (y_max - y_min);
  // The wider extent fixes one factor for both axes. An extent of 1.0 gives m = 1.1 and f = 0.727,
  // so the nodes reach from about 0.136 to 0.864.
  double m = x_span < y_span ? y_span : x_span;
  if (!(m > 0.0)) m = 1.0;  // no node, or every node at one point
  const double f = 0.8 / m;
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    net.Graph_X(n) = static_cast<float>((net.Graph_X(n) - cx) * f + 0.5);
    net.Graph_Y(n) = static_cast<float>((net.Graph_Y(n) - cy) * f + 0.5);
  }

  // The grid is placed from the centre of the frame, not of the nodes; its
  // elevation term is that of the frame's lowest elevation.
  const Mapping X = [&](double e) { return static_cast<float>(e * net.Times_EW * s * f + 0.5); };
  const Mapping Y = [&](double t) {
    return static_cast<float>((-t * net.Times_NS * s - net.Elev_Min * s / d5) * f + 0.5);
  };
  clear_lines();
  const double e_first = Tick_EW.front(), e_last = Tick_EW.back();
  const double t_first = Tick_NS.front(), t_last = Tick_NS.back();
  for (const std::int32_t e : Tick_EW) add_line(X(e), Y(t_first), X(e), Y(t_last));
  for (const std::int32_t t : Tick_NS) add_line(X(e_first), Y(t), X(e_last), Y(t));
  Grid_Line_Count = line_count();

  // North arrow: shaft, cross stroke and head stroke at the top left.
  const double g = Grid_Step;
  add_line(X(e_first), Y(t_last), X(e_first), Y(t_last - 2.0 * g));
  add_line(X(e_first - 0.2 * g), Y(t_last - 0.7 * g), X(e_first + 0.3 * g), Y(t_last - g));
  add_line(X(e_first), Y(t_last), X(e_first - 0.2 * g), Y(t_last - 0.7 * g));
}

void Set_Graphic_2DEW() {
  const double first = Tick_EW.front();
  project_section([](const Network& net, std::int16_t n) { return net.Node_EW(n) - double{net.Graph_Mid_1}; }, Tick_EW,
                  first, first + Grid_Step);
}

void Set_Graphic_2DNS() {
  const double last = Tick_NS.back();
  project_section([](const Network& net, std::int16_t n) { return net.Node_SN(n) - double{net.Graph_Mid_2}; }, Tick_NS,
                  last, last - 2.0 * Grid_Step);
}

}  // namespace zorvak
