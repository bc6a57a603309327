// The message catalogue, second group: the messages of data entry and of the
// data checks.
//
// The same rules as calc_file_messages.h: one procedure per message box,
// arguments by reference (numbers 16-bit unless a float is named), the code of
// the pressed button (answer::Ok or answer::Cancel) in the last argument of a
// question, nothing caught.
//
// Callers: the database window's data checks, network builder and cell
// editing, the calculation-parameter dialog, the CAD and graphic windows and
// the grid editing of the Edit menu. Item and table names are the captions the
// callers give their checks ("'Elevation' Column", "Node Folder").
#pragma once

#include <cstdint>
#include <string>

#include "model/network/network.h"

namespace zorvak {

// The airway grid of the database window, as Msg_Input_Airway_Row reads it.
// The database window provides it (creating itself first when it is not open),
// so that the catalogue never touches a widget.
class AirwayRowSource {
 public:
  virtual ~AirwayRowSource() = default;
  // The text in column 0 (the airway's label) of `row` of the airway grid.
  virtual std::string airway_row_label(std::int16_t row) = 0;
};

// ---- Data-check results and table limits ----------------------------------

void Msg_Data_OK();
// An overflow inside a check; `check` is the check's title ("Airway Data Check").
void Msg_Overflow(const std::string& check);
// A node number above the node capacity.
void Msg_Max();
void Msg_Five_Connections();
void Msg_Same_Node_Number();
void Msg_Input_Node_Number();
void Msg_Airway_Undefined();
void Msg_Single_Airway_Node(const std::int16_t& node);
void Msg_Flow_Direction_Node();
void Msg_Fan_Data_Short(const std::int16_t& fan);
void Msg_Node_Double_Booked(const std::string& what);
// A network without any airway: the flow calculation has nothing to solve.
void Msg_No_Airway();
// A part of the network that no intake and no surface main fan reaches
// (standing on its own, or driven only by an underground main fan): the flow
// calculation could give its nodes no pressure. `node` is its lowest node.
void Msg_Node_Unreached(const std::int16_t& node);
// A node of an underground main fan `fan` (its suction or discharge node)
// with no airway but the fan's own: the fan has nothing to draw the air from
// or to deliver it to, and nothing joins the node to the atmosphere.
void Msg_Fan_Node_Dead_End(const std::int16_t& node, const std::int16_t& fan);
// Main fan `fan` draws its air from node `node`, which is an intake: the
// intake holds the node at the pressure of the atmosphere, so the fan cannot
// set its suction pressure there. Tells the user to join the intake to the
// fan by an airway of its own.
void Msg_Fan_Suction_Intake(const std::int16_t& fan, const std::int16_t& node);
// Underground main fan `fan` draws its air from node `node`, the node of
// surface main fan `surface_fan`, which sets the pressure there. Tells the
// user to give the fan a suction node of its own, joined to that node by an
// airway.
void Msg_Fan_Suction_Surface_Fan(const std::int16_t& fan, const std::int16_t& node, const std::int16_t& surface_fan);
// Rows pasted beyond the last row of a table of fixed size: `kept` pasted
// rows were taken, `left_out` were not.
void Msg_Rows_Not_Kept(const std::string& table, const std::int32_t& rows, const std::int32_t& kept,
                       const std::int32_t& left_out);

// ---- Airway and row editing -----------------------------------------------

void Msg_Add_Airway(const std::int16_t& first_node, const std::int16_t& second_node, std::int16_t& answer);
void Msg_Delete_Airway(const std::int16_t& first_node, const std::int16_t& second_node, std::int16_t& answer);
void Msg_Delete_Line(const std::int16_t& line, const std::string& table, std::int16_t& answer);
void Msg_Cell_Readonly();
// Typed text holds a character that the data, Windows-1252 text, cannot
// keep; `character` is that character in UTF-8 and `code_point` its Unicode
// number, both shown below the text.
void Msg_Character_Not_Stored(const std::string& character, const std::int32_t& code_point);
// The same of a text pasted from the clipboard: nothing was pasted.
void Msg_Pasted_Character_Not_Stored(const std::string& character, const std::int32_t& code_point);
// The same of a text typed or pasted into a field whose text goes straight
// into the data (the mine name, the revision date, a main fan's comment, the
// airway viewer's note): the field keeps its text without the characters it
// cannot keep.
void Msg_Field_Character_Not_Stored(const std::string& character, const std::int32_t& code_point);
// The same for the path of a picture file chosen to attach: the data keep
// picture names in their own code page, so the file could not be found again.
void Msg_Path_Character_Not_Stored(const std::string& character, const std::int32_t& code_point);
// Names the airway of `row` by its label in the airway grid.
void Msg_Input_Airway_Row(AirwayRowSource& grid, const std::int16_t& row);
void Msg_Input_Node_Row(const std::int16_t& row);
void Msg_Input_Wrong(const std::int16_t& row, const std::string& table);

// ---- Values entered in a field or column ----------------------------------

void Msg_Enter(const std::string& what);
void Msg_Not_Input(const std::string& item, const std::string& table);
// A node number outside 1..NNode, the network's count at the moment of the call.
void Msg_Node_Range(const Network& net, const std::string& item, const std::string& table);
void Msg_Node_Not_Existing(const std::int16_t& node, const std::string& table);
void Msg_Airway_Not_Existing(const std::int16_t& first_node, const std::int16_t& second_node, const std::string& table);
void Msg_Value_Range(const float& lowest, const float& highest, const std::string& item, const std::string& table);
void Msg_Value_Range_Int(const std::int16_t& lowest, const std::int16_t& highest, const std::string& item,
                         const std::string& table);
void Msg_Positive_Value(const std::string& item);
// `which` carries its own blanks (" Driving ", " Standard ").
void Msg_Change_Revolution(const std::string& which);
void Msg_Wrong_Input(const std::string& where);
void Msg_Numeric_Data();

// ---- Naming the cell --------------------------------------------------------
//
// A table check names the cell it refuses: the item (its column) in its table
// and, where the table has rows, its row (`row` 0: none).

// "Thermal Folder, row 3": a table and one of its rows, as the table argument
// of the messages above when a check names the row; the table alone for row 0.
std::string Table_Row(const std::string& table, const std::int16_t& row);
// Msg_Numeric_Data naming the cell.
void Msg_Numeric_Data_In(const std::string& item, const std::string& table, const std::int16_t& row);

// ---- What the data file keeps -----------------------------------------------
//
// The data checks keep values inside what the data file can hold: a value
// refused for that reason names its cell.

// A value outside what its field of the data file holds: wider than the
// field, or beyond single precision.
void Msg_Value_Not_Kept(const float& lowest, const float& highest, const std::string& item, const std::string& table,
                        const std::int16_t& row);
// A value other than 0 that the data file would keep as 0, its field keeping
// `decimals` decimals (0: whole numbers).
void Msg_Value_Kept_As_Zero(const std::int16_t& decimals, const std::string& item, const std::string& table,
                            const std::int16_t& row);
// A text the data file cannot keep: one holding a line break, or a line of its
// own that begins with "*".
void Msg_Text_Not_Kept(const std::string& item, const std::string& table, const std::int16_t& row);

}  // namespace zorvak
