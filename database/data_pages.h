// The pages of the database window as edit buffers over the network: the
// fills that show the network data on the pages, the stores that write grid
// rows back, the two counts that size the airway and node grids, and the
// switch of the Database commands that serve the airway table.
//
// Every procedure works on the application's network and on the database
// window, creating and loading the window when it is not open: the shell's
// File and Window commands run Show_All_Data, the CAD and graphic windows and
// the data check call single fills and stores.
//
// A fill writes a number through its column's pattern and keeps the exact
// value with the cell (FlexGrid::Set_CellValue); the stores read cells
// through data_cell(), so a value stored back unchanged loses no precision to
// the rounding of its display.
#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

class FlexGrid;

// The value a cell hands to the stores, the checks and the network builder:
// the exact value the fill kept while the cell still shows it, else the text.
std::string data_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col);
// Writes a number through its column's pattern and keeps its exact value
// with the cell.
void put_number(FlexGrid& grid, std::int32_t row, std::int32_t col, float value, const char* pattern);
// The number of a cell for the procedures that read it without a check: the
// strict conversion of data_cell, which raises TypeMismatch for a blank or
// non-numeric text and Overflow for one beyond the range.
double number_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col);
float single_cell(const FlexGrid& grid, std::int32_t row, std::int32_t col);

void Show_All_Data();
// After a command changed the network behind the tables (a renumbering, a
// deleted node, CAD positions made anew): every grid page and the main-fan
// panel show the network as it now is, the panel on the fan of its selected
// tab, and nothing in the tables waits for a check, so no later check rebuilds
// the network from what they showed before. Nothing when the window is not
// open: it shows the network when it opens.
void Show_Network_Tables();
void Show_Mine_Data();
void Show_Node_Grid();
void Show_Node_Row(const std::int16_t& n, const std::int16_t& r);
void Show_Airway_Grid();
// The label of airway (n, k) in column 0 of the airway table: "  n ->   m".
std::string Airway_Label(const std::int16_t& n, const std::int16_t& k);
// Row r shows airway (n, k), and keeps (n, k) as the row's key, which the
// network builder reads to give the row's airway its own stop flag and
// results however the rows around it were deleted or moved.
void Show_Airway_Row(const std::int16_t& n, const std::int16_t& k, const std::int16_t& r);
// The airway-table row key of junction (n, k), and back: false for a row
// that was filled from no junction (added since the last fill).
std::int32_t airway_row_key(std::int16_t n, std::int16_t k);
bool junction_of_row_key(std::int32_t key, std::int16_t& n, std::int16_t& k);
void Show_Inlet_Grid();
void Show_Assist_Fan_Grid();
void Show_Thermal_Grid();
void Show_Main_Fan(const std::int16_t& f);

// Defined nodes 1..NNode (Node_Used above 0), and the airways they list.
std::int16_t Count_Nodes();
std::int16_t Count_Airway_Rows();

// Enables or disables together the Database commands that serve the airway
// table: Find, Calculate, Kind of Support, Degree of Winding and Shape of
// Cross Section.
void Set_Menu_State(bool flag);

// Rows 1..NIntake, 1..NAssist_Fan and 1..NThermal into the network; the
// checks that run before them set those counts and fill every numeric cell.
void Store_Inlets();
void Store_Assist_Fans();
void Store_Thermal();
// The 20 head-flow rows of grdMFan into fan f's panel texts, as they stand.
void Store_Fan_HQ(const std::int16_t& f);
// Fan f's nodes and comment from the panel copy into the model set, and the
// node kind of its suction node.
void Set_Main_Fan_Nodes(const std::int16_t& f);

}  // namespace zorvak
