/*
 * Builds the wording of the boxes shown during data entry and by the data checks, and hands each
 * finished text to show_box with a button style and a beep choice. Nothing here tests the data: a
 * caller finds the fault, picks the procedure that fits and passes the names and numbers to show.
 * Most numbers go through signed_text, which leaves a blank in the sign place of a value that is
 * not negative, so many literals end right before a number without a blank of their own. Three
 * procedures ask a question and pass the pressed button back in `answer`. No state is kept between
 * calls.
 */
#include "messages/data_messages.h"

#include <cstdio>

#include "messages/message_box_style.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_text.h"

namespace zorvak {

using msg::Beep;
using msg::CR;
using msg::show_box;

namespace {

// The text of both range messages; the limits in their sign-place form.
std::string value_range_text(const std::string& lowest, const std::string& highest, const std::string& item,
                             const std::string& table) {
  // The limits arrive as finished text, so one wording serves both float and 16-bit limits. Their
  // sign places add to the blanks written here: limits of 1 and 10 read "from  1  to   10 .".
  return item + " in " + table + CR + CR + " The value should be from " + lowest + "  to  " + highest + " ." + CR +
         "Change value !";
}

}  // namespace

// ---- Data-check results and table limits ----------------------------------

void Msg_Data_OK() { show_box("The data are all right !", msg::OkInformation, Beep::Yes); }

// Shown without the beep, like the two messages that ask for numeric data; the other boxes here
// sound it.
void Msg_Overflow(const std::string& check) {
  show_box("Overflow occured in " + check + "!", msg::OkExclamation, Beep::No);
}

// The number comes from the capacity constant, so the text follows when the table size changes; a
// capacity of 550 reads "(Max 550)". The cast to 16 bits is explicit, so a capacity above 32767
// would show a wrong number without any compiler complaint.
void Msg_Max() {
  const auto nodes = static_cast<std::int16_t>(capacity::nodes);
  show_box("(Max" + signed_text(nodes) + ")", msg::OkExclamation, Beep::Yes);
}

void Msg_Five_Connections() { show_box("Total connected No. is five points.", msg::OkExclamation, Beep::Yes); }

void Msg_Same_Node_Number() { show_box("Nodes have Same Number.", msg::OkExclamation, Beep::Yes); }

void Msg_Input_Node_Number() { show_box("Input Node Number.", msg::OkExclamation, Beep::Yes); }

void Msg_Airway_Undefined() { show_box("The airway No. can't define!", msg::OkExclamation, Beep::Yes); }

// For a node that an intake or a fan can still put right. Where the single airway ends at an
// underground main fan's node this advice does not help, and Msg_Fan_Node_Dead_End is the one to
// show.
void Msg_Single_Airway_Node(const std::int16_t& node) {
  show_box("The number of connected airways at Node No." + signed_text(node) + " is only one." + CR +
               "Set Intake node or Fan Set node at the node.",
           msg::OkExclamation, Beep::Yes);
}

void Msg_Flow_Direction_Node() {
  show_box("Can't set the flow direction node." + CR + "Change the node No. !", msg::OkExclamation, Beep::Yes);
}

// The pattern "0" sets the digits directly behind the "#", where signed_text would leave a blank:
// fan 3 reads "( Fan #3 )".
void Msg_Fan_Data_Short(const std::int16_t& fan) {
  show_box("The data of flow and head are shortage !( Fan #" + format_number(fan, "0") + " )", msg::OkExclamation,
           Beep::Yes);
}

void Msg_Node_Double_Booked(const std::string& what) {
  show_box("Node is double booked with other " + what + " set !", msg::OkExclamation, Beep::Yes);
}

void Msg_No_Airway() {
  show_box("There is no airway in the network !" + CR + "Please input airway data in Airway Folder.",
           msg::OkExclamation, Beep::Yes);
}

void Msg_Node_Unreached(const std::int16_t& node) {
  show_box("No intake and no surface main fan reaches Node No." + signed_text(node) + "." + CR +
               "Join its airways to the network, or set an Intake node or a surface fan's node among them: "
               "an underground main fan fixes no pressure.",
           msg::OkExclamation, Beep::Yes);
}

// Takes the node first and the fan second, the reverse of the two suction messages below. Both are
// 16-bit references, so swapped arguments compile and simply name the wrong node and fan.
void Msg_Fan_Node_Dead_End(const std::int16_t& node, const std::int16_t& fan) {
  show_box("The number of connected airways at Node No." + signed_text(node) + " is only one: Main Fan No." +
               signed_text(fan) + " is underground." + CR +
               "Join another airway to the node (at the fan's discharge node an Intake node also does): an "
               "underground main fan only moves the air between its airways.",
           msg::OkExclamation, Beep::Yes);
}

// Takes the fan first, then the node. The advised airway helps because air flowing through it
// loses pressure, which lets the fan's suction node settle at a pressure other than that of the
// atmosphere.
void Msg_Fan_Suction_Intake(const std::int16_t& fan, const std::int16_t& node) {
  show_box("Main Fan No." + signed_text(fan) + " draws its air from Node No." + signed_text(node) +
               ", an Intake node: the intake holds the node at the pressure of the atmosphere, so the fan cannot "
               "set its suction pressure there." +
               CR + "Give the fan a suction node of its own, joined to the Intake node by an airway.",
           msg::OkExclamation, Beep::Yes);
}

// Two fans appear in the text, and the advice must name the underground one, `fan`, since that is
// the one to move. With fan 5, node 12 and surface fan 2 it ends "Give Main Fan No. 5 a suction
// node of its own, joined to Node No. 12 by an airway."
void Msg_Fan_Suction_Surface_Fan(const std::int16_t& fan, const std::int16_t& node, const std::int16_t& surface_fan) {
  show_box("Main Fan No." + signed_text(fan) + " draws its air from Node No." + signed_text(node) +
               ", the node of surface Main Fan No." + signed_text(surface_fan) +
               ": the surface fan sets the pressure there, so the underground fan cannot set its suction pressure." +
               CR + "Give Main Fan No." + signed_text(fan) + " a suction node of its own, joined to Node No." +
               signed_text(node) + " by an airway.",
           msg::OkExclamation, Beep::Yes);
}

// The counts are 32-bit, unlike the node and row numbers elsewhere, so a paste of more than 32767
// rows is still counted correctly.
void Msg_Rows_Not_Kept(const std::string& table, const std::int32_t& rows, const std::int32_t& kept,
                       const std::int32_t& left_out) {
  // No literal has a blank before its number, because signed_text brings it: 500, 20 and 5 give
  // "holds 500 rows: 20 pasted rows were kept and 5 were left out."
  show_box("The " + table + " holds" + signed_text(rows) + " rows:" + signed_text(kept) + " pasted rows were kept and" +
               signed_text(left_out) + " were left out.",
           msg::OkExclamation, Beep::Yes);
}

// ---- Airway and row editing -----------------------------------------------

void Msg_Add_Airway(const std::int16_t& first_node, const std::int16_t& second_node, std::int16_t& answer) {
  // `answer` is assigned only once show_box has returned, so it keeps the caller's old value while
  // the box is open. The airway is not added here; the caller does that after comparing the answer
  // with answer::Ok.
  answer = show_box("Add airway is " + signed_text(first_node) + " -> " + signed_text(second_node) + ".",
                    msg::OkCancelInformation, Beep::Yes);
}

void Msg_Delete_Airway(const std::int16_t& first_node, const std::int16_t& second_node, std::int16_t& answer) {
  answer = show_box("Deleted airway is" + signed_text(first_node) + " -> " + signed_text(second_node),
                    msg::OkCancelInformation, Beep::Yes);
}

// Asks before the deletion, which is left to the caller. The line number is shown as passed in, so
// the caller must already count lines the way the user sees them.
void Msg_Delete_Line(const std::int16_t& line, const std::string& table, std::int16_t& answer) {
  answer = show_box("Delete line #" + plain_text(line) + " in " + table + "!", msg::OkCancelInformation, Beep::Yes);
}

void Msg_Cell_Readonly() { show_box("This sel can't input data.", msg::OkExclamation, Beep::Yes); }

namespace {

// The character and its Unicode number, as the detail line names them.
std::string character_detail(const std::string& character, std::int32_t code_point) {
  // Large enough for any 32-bit value: "U+", at most eight hexadecimal digits and the closing zero
  // take 11 bytes.
  char code[16];
  // %X expects an unsigned argument, hence the cast. The width of 4 is a minimum that pads with
  // zeros: 937 gives "U+03A9", while 128512 keeps all its digits as "U+1F600".
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(code_point));
  return "\"" + character + "\" (" + code + ")";
}

}  // namespace

// The character is UTF-8 and travels in show_box's last argument, apart from the fixed wording.
// The title is spelled out here only because arguments are positional and the detail comes after
// it. Mentioning Esc makes this the message for a cell whose edit is still open.
void Msg_Character_Not_Stored(const std::string& character, const std::int32_t& code_point) {
  show_box("The typed text holds a character that the data cannot keep." + CR +
               "Replace it, or press Esc to leave the cell as it was.",
           msg::OkExclamation, Beep::Yes, kProgramTitle, character_detail(character, code_point));
}

// The text states an outcome that this procedure does not bring about: the caller must have
// dropped the whole paste, not just the one character.
void Msg_Pasted_Character_Not_Stored(const std::string& character, const std::int32_t& code_point) {
  show_box("The pasted text holds a character that the data cannot keep." + CR + "Nothing was pasted.",
           msg::OkExclamation, Beep::Yes, kProgramTitle, character_detail(character, code_point));
}

// For fields without a cell edit to cancel, so Esc is not offered. The caller has to take the
// character out of the field, as the text says it is gone.
void Msg_Field_Character_Not_Stored(const std::string& character, const std::int32_t& code_point) {
  show_box("The typed text holds a character that the data cannot keep." + CR + "The field keeps its text without it.",
           msg::OkExclamation, Beep::Yes, kProgramTitle, character_detail(character, code_point));
}

void Msg_Path_Character_Not_Stored(const std::string& character, const std::int32_t& code_point) {
  show_box("The path of the chosen file holds a character that the data cannot keep." + CR +
               "Choose a file in a folder whose path has none, or rename it.",
           msg::OkExclamation, Beep::Yes, kProgramTitle, character_detail(character, code_point));
}

// The label is fetched while the text is being built, before the box shows. A grid that has to
// create its window first does so at that point, and if the fetch throws, no box appears.
void Msg_Input_Airway_Row(AirwayRowSource& grid, const std::int16_t& row) {
  show_box("Please input airway " + grid.airway_row_label(row) + " data on row No." + signed_text(row),
           msg::OkExclamation, Beep::Yes);
}

void Msg_Input_Node_Row(const std::int16_t& row) {
  show_box("Please input nodal data on row No." + signed_text(row), msg::OkExclamation, Beep::Yes);
}

void Msg_Input_Wrong(const std::int16_t& row, const std::string& table) {
  show_box("Input data on " + plain_text(row) + " in " + table + " is Wrong!" + CR, msg::OkExclamation, Beep::Yes);
}

// ---- Values entered in a field or column ----------------------------------

void Msg_Enter(const std::string& what) { show_box("Enter the " + what + " !", msg::OkExclamation, Beep::Yes); }

void Msg_Not_Input(const std::string& item, const std::string& table) {
  show_box(item + " has not inputed." + CR + "Please input " + item + " in " + table + ".", msg::OkExclamation,
           Beep::Yes);
}

// Of the network only NNode is read, and only to print the upper limit; the comparison with it is
// the caller's.
void Msg_Node_Range(const Network& net, const std::string& item, const std::string& table) {
  show_box("Nodal No. range =  1 - " + format_number(net.NNode, " ##0") + " in " + table + CR + "'" + item +
               "' data is out of range." + CR + "Please reinput this data.",
           msg::OkExclamation, Beep::Yes);
}

void Msg_Node_Not_Existing(const std::int16_t& node, const std::string& table) {
  show_box("Node No." + plain_text(node) + " in " + table + " is not existing !", msg::OkExclamation, Beep::Yes);
}

void Msg_Airway_Not_Existing(const std::int16_t& first_node, const std::int16_t& second_node,
                             const std::string& table) {
  show_box(
      "The airway " + signed_text(first_node) + "-" + signed_text(second_node) + " in " + table + " is Not Existing!",
      msg::OkExclamation, Beep::Yes);
}

void Msg_Value_Range(const float& lowest, const float& highest, const std::string& item, const std::string& table) {
  show_box(value_range_text(signed_text(lowest), signed_text(highest), item, table), msg::OkExclamation, Beep::Yes);
}

// Kept apart from Msg_Value_Range so that whole-number limits are formatted as integers. Integers
// passed to the float version would compile too, through converted temporaries.
void Msg_Value_Range_Int(const std::int16_t& lowest, const std::int16_t& highest, const std::string& item,
                         const std::string& table) {
  show_box(value_range_text(signed_text(lowest), signed_text(highest), item, table), msg::OkExclamation, Beep::Yes);
}

// A negative row gives the table alone, just as 0 does. Do not pass the result as `table` to a
// message that also takes a row: cell_place would add the row again, as in "Airway Folder, row 3,
// row 3".
std::string Table_Row(const std::string& table, const std::int16_t& row) {
  return row > 0 ? table + ", row" + signed_text(row) : table;
}

namespace {

// The cell a value or text stands in: "'Heat' Column in Airway Folder, row 3".
std::string cell_place(const std::string& item, const std::string& table, std::int16_t row) {
  return item + " in " + Table_Row(table, row);
}

// A bound of what the data file keeps, with a sign place, in full: 1E-07 as
// 0.0000001, 99999992 as 99999990.0.
std::string kept_bound(float value) { return (value < 0 ? "" : " ") + format_number(value, "0.0#########"); }

}  // namespace

void Msg_Numeric_Data_In(const std::string& item, const std::string& table, const std::int16_t& row) {
  show_box("Please input numeric data." + CR + CR + cell_place(item, table, row), msg::OkExclamation, Beep::No);
}

// "from" and "  to" stop short of the numbers because kept_bound supplies the blank for 0 and
// above: bounds of 0.5 and 2.5 read "from 0.5  to 2.5 here."
void Msg_Value_Not_Kept(const float& lowest, const float& highest, const std::string& item, const std::string& table,
                        const std::int16_t& row) {
  show_box(cell_place(item, table, row) + CR + CR + " The data file keeps values from" + kept_bound(lowest) + "  to" +
               kept_bound(highest) + " here." + CR + "Change value !",
           msg::OkExclamation, Beep::Yes);
}

void Msg_Value_Kept_As_Zero(const std::int16_t& decimals, const std::string& item, const std::string& table,
                            const std::int16_t& row) {
  // Each form starts with a blank, since the sentence breaks off right after "keeps": 0 gives "
  // whole numbers", 1 gives " 1 decimal" and 2 gives " 2 decimals". With 2 decimals, a value such
  // as 0.004 is one that would be kept as 0.
  const std::string kept = decimals == 0 ? std::string(" whole numbers")
                                         : signed_text(decimals) + (decimals == 1 ? " decimal" : " decimals");
  show_box(cell_place(item, table, row) + CR + CR + " The data file keeps" + kept +
               " here and would keep this value as 0." + CR + "Change value !",
           msg::OkExclamation, Beep::Yes);
}

// One text covers both reasons for refusal, a line break and a leading "*", so the caller need not
// say which of them it found.
void Msg_Text_Not_Kept(const std::string& item, const std::string& table, const std::int16_t& row) {
  show_box(cell_place(item, table, row) + CR + CR +
               "The data file keeps a text on one line, and a line of its own may not begin with \"*\"." + CR +
               "Change the text !",
           msg::OkExclamation, Beep::Yes);
}

void Msg_Positive_Value(const std::string& item) {
  show_box(item + CR + CR + "Please Input Positive Value.", msg::OkExclamation, Beep::Yes);
}

// `which` is joined on both sides without blanks: " Driving " reads "Change the Driving revolution
// rate !", whereas "Driving" alone would run the words together.
void Msg_Change_Revolution(const std::string& which) {
  show_box("Change the" + which + "revolution rate !", msg::OkExclamation, Beep::Yes);
}

void Msg_Wrong_Input(const std::string& where) {
  show_box("Wrong your input data !" + CR + "Please select data in " + where, msg::OkExclamation, Beep::Yes);
}

// Names no cell; where the item, table and row are known, Msg_Numeric_Data_In adds them below the
// same request.
void Msg_Numeric_Data() { show_box("Please input numeric data.", msg::OkExclamation, Beep::No); }

}  // namespace zorvak
