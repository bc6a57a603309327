/*
 * Fills the builder's work copies and later writes them back to the network. The Keep_Old
 * functions copy records from the network arrays and the Take_Grid functions read them from table
 * rows. Both fill only `record`, so junc_node, used_slots and the state from airway_state must be
 * set separately before Store_Node_Branches reads them. Nodes, slots and pictures count from 1,
 * leaving element 0 unused, and a node or slot outside the work copies makes `at` throw.
 */
#include "database/builder_work_copies.h"

#include "database/data_pages.h"
#include "model/derived_data.h"
#include "model/network/lookup_tables.h"
#include "platform/core/numeric.h"
#include "platform/qt/flex_grid.h"

namespace zorvak {

namespace {

// The code of a one-letter cell by its place in `letters` (upper and lower
// case of each code side by side); 0 for any other text.
std::int16_t letter_code(const std::string& text, const char* letters) {
  // Halving the position joins the two cases of a letter: in "AaBbCc", 'b' stands at 3 and gives
  // 1. Empty or unknown text gives 0, the same code as the first letter.
  const std::string list = letters;
  if (text.size() != 1) return 0;
  const std::size_t at = list.find(text[0]);
  return at == std::string::npos ? 0 : static_cast<std::int16_t>(at / 2);
}

}  // namespace

AirwayState AirwayState::seen_from_other_end() const {
  AirwayState other = *this;
  other.flow = -flow;
  other.flow_sign = static_cast<std::int16_t>(-flow_sign);
  return other;
}

// `node` and `source` are separate so that a node can keep its record under a new number.
void Keep_Old_Node(const Network& net, std::int16_t node, std::int16_t source, WorkNodes& work) {
  NodeRecord& r = work.at(static_cast<std::size_t>(node)).record;
  r.elev = net.Node_Elev(source);
  r.ew = net.Node_EW(source);
  r.sn = net.Node_SN(source);
  r.comm = net.Node_Comm(source);
  for (Index p = 1; p <= capacity::pictures; ++p) r.pictures[static_cast<std::size_t>(p)] = net.Node_Picture(source, p);
}

void Take_Grid_Node(const FlexGrid& grdNode, const Network& net, std::int16_t row, std::int16_t node, WorkNodes& work) {
  NodeRecord& r = work.at(static_cast<std::size_t>(node)).record;
  // Elevation is held in 16 bits, the two coordinates in 32, hence the different roundings.
  r.elev = round_to_int16(number_cell(grdNode, row, 1));
  r.ew = round_to_int32(number_cell(grdNode, row, 2));
  r.sn = round_to_int32(number_cell(grdNode, row, 3));
  r.comm = data_cell(grdNode, row, 11);
  // The names come from the network's row pictures because the table has a single picture column
  // for three names.
  for (Index p = 1; p <= capacity::pictures; ++p)
    r.pictures[static_cast<std::size_t>(p)] = net.Node_Row_Picture(row, p);
}

void Keep_Old_Airway(const Network& net, std::int16_t node, std::int16_t new_slot, std::int16_t source_node,
                     std::int16_t source_slot, WorkNodes& work) {
  // The junction node and the carried state of the slot are not touched here.
  AirwayRecord& r = work.at(static_cast<std::size_t>(node)).slot.at(static_cast<std::size_t>(new_slot)).record;
  const std::int16_t n = source_node;
  const std::int16_t k = source_slot;
  r.resist = net.Airway_Resist(n, k);
  r.area = net.Airway_Area(n, k);
  r.peri = net.Airway_Peri(n, k);
  r.length = net.Airway_Length(n, k);
  r.time = net.Airway_Time(n, k);
  r.heat = net.Airway_Heat(n, k);
  r.wet = net.Airway_Wet(n, k);
  r.kind = net.Airway_Kind(n, k);
  r.wind = net.Airway_Wind(n, k);
  r.fric = net.Airway_Fric(n, k);
  r.shape = net.Airway_Shape(n, k);
  r.height = net.Airway_Height(n, k);
  r.comm = net.Airway_Comm(n, k);
  for (Index p = 1; p <= capacity::pictures; ++p) r.pictures[static_cast<std::size_t>(p)] = net.Airway_Picture(n, k, p);
}

void Take_Grid_Airway(const FlexGrid& grdRoot, const Network& net, std::int16_t row, std::int16_t node,
                      std::int16_t new_slot, WorkNodes& work) {
  AirwayRecord& r = work.at(static_cast<std::size_t>(node)).slot.at(static_cast<std::size_t>(new_slot)).record;
  r.resist = number_cell(grdRoot, row, 1);
  to_single(r.resist);  // a resistance beyond single precision is refused here, not when stored
  r.area = single_cell(grdRoot, row, 2);
  r.peri = single_cell(grdRoot, row, 3);
  r.length = single_cell(grdRoot, row, 4);
  r.time = single_cell(grdRoot, row, 5);
  r.heat = single_cell(grdRoot, row, 6);
  r.wet = single_cell(grdRoot, row, 7);
  r.kind = round_to_int16(number_cell(grdRoot, row, 8));
  // A gives 0, B 1 and C 2; a blank cell counts as A.
  r.wind = letter_code(data_cell(grdRoot, row, 9), "AaBbCc");
  r.fric = single_cell(grdRoot, row, 10);
  // C gives 0, H 1, S 2 and R 3; a blank cell counts as C.
  r.shape = letter_code(data_cell(grdRoot, row, 11), "CcHhSsRr");
  r.height = single_cell(grdRoot, row, 12);
  r.comm = data_cell(grdRoot, row, 14);
  for (Index p = 1; p <= capacity::pictures; ++p)
    r.pictures[static_cast<std::size_t>(p)] = net.Airway_Row_Picture(row, p);
}

// Must be called before Store_Node_Branches, which overwrites the same arrays.
AirwayState airway_state(const Network& net, std::int16_t node, std::int16_t slot) {
  AirwayState s;
  s.stop = net.Airway_Stop(node, slot);
  s.flow_sign = net.Airway_Flow_Sign(node, slot);
  s.flow = net.Airway_Flow(node, slot);
  s.temp = net.Airway_Temp(node, slot);
  s.hum = net.Airway_Hum(node, slot);
  s.density = net.Airway_Density(node, slot);
  s.temp_annual = net.Airway_Temp_Annual(node, slot);
  s.rock_conduct = net.Rock_Conduct_Junc(node, slot);
  s.rock_diffus = net.Rock_Diffus_Junc(node, slot);
  return s;
}

namespace {

// Writes every field of the slot, so a default WorkSlot clears it.
void store_slot(Network& net, std::int16_t n, Index k, const WorkSlot& w) {
  const AirwayRecord& r = w.record;
  net.Junc_Node(n, k) = w.junc_node;
  net.Airway_Resist(n, k) = to_single(r.resist);
  net.Airway_Area(n, k) = r.area;
  net.Airway_Peri(n, k) = r.peri;
  net.Airway_Length(n, k) = r.length;
  net.Airway_Time(n, k) = r.time;
  net.Airway_Heat(n, k) = r.heat;
  net.Airway_Wet(n, k) = r.wet;
  net.Airway_Kind(n, k) = r.kind;
  net.Airway_Wind(n, k) = r.wind;
  net.Airway_Fric(n, k) = r.fric;
  net.Airway_Shape(n, k) = r.shape;
  net.Airway_Height(n, k) = r.height;
  net.Airway_Comm(n, k) = r.comm;
  for (Index p = 1; p <= capacity::pictures; ++p) net.Airway_Picture(n, k, p) = r.pictures[static_cast<std::size_t>(p)];
  const AirwayState& s = w.state;
  net.Airway_Stop(n, k) = s.stop;
  net.Airway_Flow_Sign(n, k) = s.flow_sign;
  net.Airway_Flow(n, k) = s.flow;
  net.Airway_Temp(n, k) = s.temp;
  net.Airway_Hum(n, k) = s.hum;
  net.Airway_Density(n, k) = s.density;
  net.Airway_Temp_Annual(n, k) = s.temp_annual;
  net.Rock_Conduct_Junc(n, k) = s.rock_conduct;
  net.Rock_Diffus_Junc(n, k) = s.rock_diffus;
  // Comes after the resistance is stored, because the kind is judged on the single-precision value
  // the network holds. A slot without a junction is Open whatever its resistance.
  net.Airway_Type(n, k) =
      w.junc_node == 0 ? element_kind::Open : element_kind_by_resistance(net, net.Airway_Resist(n, k));
}

}  // namespace

void Store_Node_Branches(Network& net, const WorkNodes& work) {
  const WorkSlot empty;
  for (std::size_t i = 1; i < work.size(); ++i) {
    const auto n = static_cast<std::int16_t>(i);
    const WorkNode& w = work[i];
    net.Node_NJunc(n) = w.used_slots;
    // With two slots in use, slots 3 to 5 receive the empty one. This runs before the skip below,
    // so a node that lost its last airway also loses its old junctions.
    for (Index k = 1; k <= capacity::junction_slots; ++k)
      store_slot(net, n, k, k <= w.used_slots ? w.slot[static_cast<std::size_t>(k)] : empty);
    if (w.used_slots == 0) continue;
    net.Node_Kind(n) = node_kind::Ordinary;
    net.Node_Used(n) = 1;
    // Nodes are visited in ascending order, so the highest one with slots stands at the end: 5 for
    // nodes 1, 2 and 5.
    net.NNode = n;
    net.Node_Elev(n) = w.record.elev;
    net.Node_EW(n) = w.record.ew;
    net.Node_SN(n) = w.record.sn;
    net.Node_Comm(n) = w.record.comm;
    for (Index p = 1; p <= capacity::pictures; ++p)
      net.Node_Picture(n, p) = w.record.pictures[static_cast<std::size_t>(p)];
  }
}

}  // namespace zorvak
