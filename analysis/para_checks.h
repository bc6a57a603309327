// The twelve calculation parameters as the parameter dialog (DlgCPara) shows
// them in column 1 of its grid, and their checks: the commit check of an
// edited intake-air cell and the full check of OK.
//
// The grid is an edit buffer: rows 0 to 10 hold the values as text, row 11
// the name of the month chosen. A stored value is shown through its row's
// format and keeps its exact value behind the text while the cell shows that
// text (FlexGrid::CellValue), so that a value shown with fewer decimals than
// the data file keeps is stored again as it was; the wet bulb, computed, is
// text alone. Nothing typed reaches the network before OK: a commit
// check only rewrites cells, so that the dry bulb (row 2), the humidity (row
// 4) and the wet bulb (row 5) shown agree; Check_Para checks every row and
// stores the whole set only when every row passed.
//
// What a row accepts is also what its field of the data file keeps
// (model/kept_value_check.h): a value the field would keep as 0 though it is
// not 0 (a temperature difference of 0.004) is refused like a value out of
// range, with a message naming the row's item, and an accepted value is
// stored, and shown, as the file keeps it (20.456 degrees as 20.46).
//
// Every intake-air value is computed at the intake pressure of the engine's
// one rule (intake_pressure, engine/result_panels.h), so that the dialog and
// the analysis window's temperature panel show the same wet bulb.
//
// A text is a number when is_numeric accepts it; its value is its leading
// number. A check shows one message for its first failing cell and never
// moves the focus or the current cell.
#pragma once

#include <cstdint>

#include "model/network/network.h"

namespace zorvak {

class FlexGrid;

namespace para_row {
inline constexpr std::int32_t Dry_Bulb = 2;
inline constexpr std::int32_t Temp_Diff = 3;
inline constexpr std::int32_t Humidity = 4;
inline constexpr std::int32_t Wet_Bulb = 5;
inline constexpr std::int32_t Rock_Temp_Datum = 6;
inline constexpr std::int32_t Rock_Temp_Grad = 7;
inline constexpr std::int32_t Datum_Elev = 10;
inline constexpr std::int32_t Month = 11;
inline constexpr std::int32_t Count = 12;
}  // namespace para_row

// Wet bulb (deg C) of air at pressure P (atm) of dry bulb t (deg C) and
// humidity hum (%).
float Para_Wet_Bulb(float P, float t, float hum);

// Humidity (%) of air at pressure P of dry bulb t and wet bulb tw; a tw above
// t is lowered to t.
float Para_Humidity(float P, float t, float& tw);

// Stores the wet bulb of the stored dry bulb and humidity in Intake_WBT and
// writes the twelve values into column 1.
void Show_Para_Values(FlexGrid& grid, Network& net);

// The commit check of the cell of `row` just written from an editor. Rows 2
// (dry bulb) and 4 (humidity) are checked against their ranges and their
// fields, shown as the file keeps them, and the wet bulb of row 5 recomputed
// from rows 2 and 4; row 5 (wet bulb) is checked against 0 and the dry bulb
// of row 2 and the humidity of row 4 recomputed from it. A value refused is
// reported and replaced by the stored one; a text that is not a number is
// reported and left. Other rows wait for OK. False when a message was shown.
bool Commit_Para_Row(FlexGrid& grid, const Network& net, std::int32_t row);

// OK's check of rows 0 to 10 in order (row 5 is not read). At the first
// failing row: its message, its cell restored from the stored value when its
// range or its field refused the value, the flag set to 1, and nothing
// stored. When every row passed: every value stored as the data file keeps
// it, Intake_WBT recomputed from the stored dry bulb and humidity and shown
// in row 5, Month_Index := Month_Select; the flag is left as it was.
void Check_Para(FlexGrid& grid, Network& net, std::int16_t& flag);

}  // namespace zorvak
