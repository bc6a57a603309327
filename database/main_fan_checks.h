// The checks of one main fan's panel copy (Edit_MFan_Suction, _Discharge,
// _Std_Rev, _Drv_Rev, _Limit_Flow and the point texts) before the data check
// stores it. Each shows one message for its failure, selects the text of the
// panel field that holds the wrong value (txtData 1..5) without moving the
// focus, and hands back the flag 1 (1 = error; never set back to 0).
//
// Callers: the data check command for every fan in turn, the fan diagram
// (revolutions and points of the shown fan). The node checks read the
// junctions the network builder made.
#pragma once

#include <cstdint>

namespace zorvak {

// 1..NNode, a node with airways, no other fan's suction node in the panel
// (so two fans whose nodes were swapped pass) and no intake node.
void Check_Main_Fan_Suction(std::int16_t fan, std::int16_t& flag);
// 1..NNode and, unless the fan has no suction node or is a surface fan,
// joined to the suction node by an airway.
void Check_Main_Fan_Discharge(std::int16_t fan, std::int16_t& flag);
// 20..1500 r.p.m.; a wrong value is replaced in the panel copy by the stored
// one, whole, and the field shows it as a whole number.
void Check_Standard_Rev(std::int16_t fan, std::int16_t& flag);
void Check_Driving_Rev(std::int16_t fan, std::int16_t& flag);
// 0..20000 m3/min; a wrong value is replaced as the revolutions are.
void Check_Fan_Limit(std::int16_t fan, std::int16_t& flag);
// The head-flow points: numeric texts, at least 4 points, flows 0..20000
// m3/min and heads 0..500 mmH2O, each with both values. Points that stand
// among blank rows are packed to the top; Edit_MFan_NPoint takes their count.
void Check_Fan_HQ(std::int16_t fan, std::int16_t& flag);

}  // namespace zorvak
