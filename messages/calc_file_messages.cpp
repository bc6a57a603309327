/*
 * Words and shows the message boxes for calculations, files and general command failures. The
 * functions compose a text and hand it to show_box; those that ask a question write the pressed
 * button, or a value derived from it, into the caller's answer argument. A failure with a known
 * reason or path also gets a detail text from failure_detail, passed apart from the main message.
 * The main text is Windows-1252 and the detail is UTF-8, which is why failure_detail and
 * Msg_File_Not_Found convert between them. No state is kept between calls.
 */
#include "messages/calc_file_messages.h"

#include <utility>

#include "messages/message_box_style.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_text.h"
#include "platform/core/cp1252.h"
#include "platform/core/failure_text.h"

namespace zorvak {

using msg::Beep;
using msg::CR;
using msg::show_box;

namespace {

// The longest reason shown; a longer one is cut.
constexpr std::size_t max_reason_chars = 300;

// The detail lines of a failed command: the reason, then "File: " and the path.
std::string failure_detail(const std::string& reason, const std::string& path) {
  // The cut is made while the reason is still Windows-1252, one byte to a character; after the
  // conversion to UTF-8 it could split a character. A reason of 350 bytes keeps its first 300 and
  // gains "...", while one of exactly 300 stays whole.
  std::string why =
      printable_text(reason.size() > max_reason_chars ? reason.substr(0, max_reason_chars) + "..." : reason);
  std::string where = path;
  // Control characters, line breaks among them, become question marks, so the path stays on one
  // line. The cast is needed where char is signed: bytes from 0x80 up would be negative there,
  // pass the test for below 0x20 and turn the non-ASCII letters of a UTF-8 path into question
  // marks.
  for (char& c : where)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  // Only the reason is converted; the path is appended below as it came, so it has to be UTF-8
  // already.
  std::string detail = cp1252_to_utf8(why);
  // Either part may be empty: the line break is added only after a reason, and with both empty the
  // result is an empty string. The std::string around "File: " is needed because two character
  // pointers cannot be added.
  if (!where.empty()) detail += (detail.empty() ? "" : "\n") + std::string("File: ") + where;
  return detail;
}

// "(s-d)" of an underground main fan, "(s)" of a surface fan.
std::string fan_nodes_text(std::int16_t suction, std::int16_t discharge) {
  // The same node on both sides is printed once: 12 and 12 give "(12)", 12 and 15 give "(12-15)".
  const std::string nodes =
      suction == discharge ? plain_text(suction) : plain_text(suction) + "-" + plain_text(discharge);
  return "(" + nodes + ")";
}

}  // namespace

// ---- Calculations ---------------------------------------------------------

void Msg_Push_Button() { show_box("After confirmation, push button !", msg::OkInformation, Beep::Yes); }

// The caller gets the button value just as show_box returns it and has to tell three outcomes
// apart. Unlike Msg_Save_Changes, nothing here turns an unexpected value into Cancel.
void Msg_Use_Results(std::int16_t& answer) {
  answer = show_box("Calculation results are existing!" + CR + "Do you want to use results data as initial value ?" +
                        CR + "If you select 'Yes' button, set results data." + CR +
                        "Or you select 'No' button, set arbitrary data." + CR +
                        "When set arbitrary data, present results data will be lost!" + CR +
                        "Or you select 'Cancel' button, do not analyze pressure.",
                    msg::YesNoCancelQuestionNo, Beep::Yes);
}

void Msg_Memory_Over() {
  show_box("Memory will be over " + CR + "for press. & flow calculation." + CR + "Do optimize nodal No.!",
           msg::OkExclamation, Beep::Yes);
}

void Msg_Divergence() {
  show_box("This calclation was interrupted by divergence of results !" + CR +
               "[Recommendation: Check Data, especially Intake, fan-set & fan-flow-direc. nodal no. !]" + CR,
           msg::OkExclamation, Beep::Yes);
}

// Pass the limit itself, not the count reached, since the text puts ">" before it: a limit of 200
// reads "(>200)".
void Msg_Iteration_Limit(const std::int16_t& limit) {
  show_box("This calclation was interrupted by the number of iterations (>" + plain_text(limit) + ") !" + CR +
               "[Recommendation: Check data, especially Intake, fan-set & fan-flow-direc. nodal no. !]" + CR,
           msg::OkExclamation, Beep::Yes);
}

// Forwards an empty reason, for which failure_detail returns an empty detail.
void Msg_Calc_Error(const std::string& what) { Msg_Calc_Error(what, std::string()); }

// No path is handed on, so the detail holds the reason alone, without a "File: " line.
void Msg_Calc_Error(const std::string& what, const std::string& reason) {
  show_box("Calculation Error about " + what + " occurred, please check data !" + CR +
               "[ Recommendation: For security of data, " + CR + "save data as another group!]",
           msg::OkExclamation, Beep::Yes, kProgramTitle, failure_detail(reason, std::string()));
}

// Explains in one of two ways why the annual iteration did not settle. Airways whose flow kept
// reversing come first; node, airway and change are used only when turning is empty.
void Msg_Annual_Not_Settled(std::int16_t turns, const std::vector<std::pair<std::int16_t, std::int16_t>>& turning,
                            std::int16_t node, std::pair<std::int16_t, std::int16_t> airway, float change) {
  constexpr std::size_t named = 10;
  std::string why;
  if (!turning.empty()) {
    std::string airways;
    // At most ten airways are named, with a comma before each but the first: the pairs (3, 4) and
    // (7, 9) become "3-4, 7-9".
    for (std::size_t a = 0; a < turning.size() && a < named; ++a)
      airways += (a == 0 ? "" : ", ") + plain_text(turning[a].first) + "-" + plain_text(turning[a].second);
    // The remainder is counted only past the cap, so the unsigned subtraction cannot wrap: 13
    // airways name ten and end with " and 3 more".
    if (turning.size() > named)
      airways += " and " + plain_text(static_cast<std::int16_t>(turning.size() - named)) + " more";
    why = "The temperatures and flows did not settle: the flow kept turning round in airway" +
          std::string(turning.size() > 1 ? "s " : " ") + airways + "." + CR +
          "Its own air drives such a flow the other way whichever way it goes: change the airway (its resistance, a "
          "door or a regulator) and calculate again.";
  } else {
    // A zero as the airway's first number means that no airway is given; the change then belongs
    // to the node.
    const std::string what = airway.first != 0
                                 ? "the air of airway " + plain_text(airway.first) + "-" + plain_text(airway.second)
                                 : "Node No. " + plain_text(node);
    // \260 is the degree sign as a single Windows-1252 byte, the encoding of the box text. An
    // octal escape ends after three digits, so the C stays a letter; a hexadecimal escape would
    // take the C in as another digit.
    why = "The temperatures and flows did not settle: " + what + " still moved by " + format_number(change, "0.00") +
          " \260C in the last turn.";
  }
  show_box("Calculation Error about Annual Temp. and Flow Iteration#(> " + plain_text(turns) +
               ") occurred, please check data !" + CR + why + CR + "The results of before the calculation are kept." +
               CR + "[ Recommendation: For security of data, " + CR + "save data as another group!]",
           msg::OkExclamation, Beep::Yes);
}

void Msg_Save_Annual() {
  show_box("Recommendation: Save Annual calculation results," + CR + "before calculation of Monthly Temp. & Hum.",
           msg::OkInformation, Beep::Yes);
}

void Msg_Seasonal_Needs_Annual() {
  show_box("Seasonal Temp. can be calculated after calculation of Annual Flow Temperature!" + CR, msg::OkInformation,
           Beep::Yes);
}

// The button value is passed on unaltered, and the text promises that Yes starts the calculation;
// starting it is left to the caller.
void Msg_Replace_Annual(std::int16_t& answer) {
  answer = show_box("Annual Temp. Data will be replaced with Monthly Data!" + CR +
                        "[Recommendation : before calculate Monthly Temp., " + CR + "save calculation results.]" + CR +
                        "If you select 'Yes' button, start Calculation." + CR + "Or 'No' button, stop calculation.",
                    msg::YesNoQuestion, Beep::Yes);
}

void Msg_Temp_Complete(std::int16_t& answer) {
  answer = show_box("Temp. & Hum. calculations are complete!" + CR + "Calculate Press. & Flow for Monthly Temp. ?",
                    msg::YesNoQuestion, Beep::Yes);
}

// The season's name is looked up at the time of the call, so Month_Index must still stand at the
// month the message is about.
void Msg_Calc_Complete(const Network& net) {
  show_box("Flow, Temp. & Hum. calculation are complete" + CR + "for  " + net.Season_Name(net.Month_Index),
           msg::OkInformation, Beep::Yes);
}

void Msg_Fan_Outside_Points(const std::vector<FanOutsidePoints>& fans) {
  // An empty list shows no box, so a caller may pass its list without testing it first.
  if (fans.empty()) return;
  std::string text;
  for (const FanOutsidePoints& f : fans) {
    // beyond_last only chooses the wording, so end_flow must be the flow at that same end of the
    // curve. Fan 2 with node 5 on both sides, a flow of 1250 and a last point at 1200 reads "Main
    // fan 2 (5) works at 1250.0 m3/min, beyond the last point of its curve (1200.0 m3/min)".
    text += "Main fan " + plain_text(f.fan) + " " + fan_nodes_text(f.suction, f.discharge) + " works at " +
            format_number(f.flow, "0.0") + " m3/min, " + (f.beyond_last ? "beyond the last" : "below the first") +
            " point of its curve (" + format_number(f.end_flow, "0.0") + " m3/min); its head there is " +
            format_number(f.head, "0.00") + " mmAq." + CR;
  }
  text +=
      "[Recommendation: Check the head-flow points of the fan: outside them its curve is only continued by a "
      "straight line !]";
  show_box(text, msg::OkExclamation, Beep::Yes);
}

// All the fans share one box, with the recommendation once at the end; an empty list shows
// nothing. The flow is printed as the record holds it, without taking its absolute value.
void Msg_Fan_Backwards(const std::vector<FanBackwards>& fans) {
  if (fans.empty()) return;
  std::string text;
  for (const FanBackwards& f : fans)
    text += "Main fan " + plain_text(f.fan) + " " + fan_nodes_text(f.suction, f.discharge) + " would deliver " +
            format_number(f.flow, "0.0") + " m3/min: the air would go backwards through it." + CR;
  text +=
      "[Recommendation: The other fans or natural ventilation overpower it at these resistances: check its curve, "
      "its revolution ratio or the network !]";
  show_box(text, msg::OkExclamation, Beep::Yes);
}

// ---- Files, windows and general ------------------------------------------

void Msg_Error_On(const std::string& context) {
  show_box("Sorry !" + CR + "Error occured on " + context + ".", msg::OkExclamation, Beep::No);
}

// Shows the same main text as the overload without a reason. The context completes the sentence
// "Error occured on ...", so it should be a phrase that fits there; reason and path may each be
// empty.
void Msg_Error_On(const std::string& context, const std::string& reason, const std::string& path) {
  show_box("Sorry !" + CR + "Error occured on " + context + ".", msg::OkExclamation, Beep::No, kProgramTitle,
           failure_detail(reason, path));
}

void Msg_Not_Available(const std::string& command) {
  // An empty name falls back to "this command", so that the box does not show a pair of quotes
  // with nothing between them.
  show_box("Sorry, " + (command.empty() ? std::string("this command") : "'" + command + "'") +
               " is not available in this version yet.",
           msg::OkInformation, Beep::No);
}

void Msg_Failed_Command(const std::string& command) {
  show_box("Sorry, failed " + command + " command.", msg::OkExclamation, Beep::No);
}

void Msg_Failed_Command(const std::string& command, const std::string& reason, const std::string& path) {
  show_box("Sorry, failed " + command + " command.", msg::OkExclamation, Beep::No, kProgramTitle,
           failure_detail(reason, path));
}

// Has the main text of Msg_Failed_Command, but its detail is a fixed ASCII sentence, which needs
// neither cutting nor conversion.
void Msg_Not_Written_After_Check(const std::string& command) {
  show_box("Sorry, failed " + command + " command.", msg::OkExclamation, Beep::No, kProgramTitle,
           "The data check did not pass: nothing was written.");
}

void Msg_Check_Recommended(std::int16_t& answer) {
  // The caller gets a flag here, not a button value: 1 for Yes and 0 for whatever else show_box
  // returns.
  answer = 0;
  std::int16_t pressed =
      show_box("You have not checked Network Data." + CR + "Doing Check Data is recommended to revise Data." + CR +
                   "Do you want to do Check Data ?",
               msg::YesNoInformation, Beep::No, "Check Data");
  // The parameter answer does not hide the scope answer in answer::Yes, because a name before ::
  // is looked up only among namespaces, types and templates.
  if (pressed == answer::Yes) answer = 1;
}

void Msg_Save_Changes(std::int16_t& answer) {
  answer = show_box("Network Data have been changed since they were read or saved last!" + CR +
                        "Do you want to save the Data ?" + CR + "If you select 'Yes' button, save the Data." + CR +
                        "Or you select 'No' button, the changed Data will be lost." + CR +
                        "Or you select 'Cancel' button, return to the Data.",
                    msg::YesNoCancelQuestion, Beep::Yes);
  // Whatever is neither Yes nor No becomes Cancel, so an unexpected value returns the user to the
  // data instead of losing the changes, and the caller has just three values to handle.
  if (answer != answer::Yes && answer != answer::No) answer = answer::Cancel;
}

void Msg_Version4_Data() {
  show_box("The Data Ver. # is 4, then it is changed to Ver.5 when it is saved." + CR +
               "However, you should add Airway Shapes and Hights in Data-Base Airway Folder." + CR +
               "And, you should confirm Data Options in the Data-Base Menu." + CR + CR +
               "Recomendation: Please save as different file name." + CR,
           msg::OkInformation, Beep::Yes);
}

void Msg_Missing_Set_Files(const std::vector<std::string>& file_names) {
  if (file_names.empty()) return;
  std::string text = "The index of the data set lists files that are not in its folder:" + CR;
  // Every name gets its own line and the list is not shortened, so the box grows with the number
  // of missing files.
  for (const std::string& name : file_names) text += printable_text(name) + CR;
  text += "The rest of the set is read. Its results are not valid without them: calculate again.";
  show_box(text, msg::OkExclamation, Beep::Yes);
}

void Msg_File_Not_Found(const std::string& file_name) {
  // The box's text is Windows-1252; the path is the file system's UTF-8. A
  // path the code page cannot spell whole is also given exactly below.
  const std::string spelt = utf8_to_cp1252(file_name);
  // The path is converted to Windows-1252 and back; if it returns unchanged, the main text already
  // shows it exactly and the detail stays empty. A "ü" survives the round trip, but a Cyrillic
  // letter does not, and then the original UTF-8 path goes into the detail.
  std::string exact = cp1252_to_utf8(spelt) == file_name ? std::string() : file_name;
  show_box("Not found \"" + spelt + "\"file." + CR + "Please Try Again.", msg::OkInformation, Beep::Yes, kProgramTitle,
           std::move(exact));
}

void Msg_View_File_Missing() {
  show_box("Not found view file." + CR + "Please Try Again.", msg::OkInformation, Beep::Yes);
}

void Msg_Network_Picture_Not_Saved() {
  show_box("The Picture Files of the Network are not saved in the Data File." + CR +
               "Import them again after the Data File is opened.",
           msg::OkInformation, Beep::No);
}

void Msg_Airway_Total() {
  // The number shown is the fixed row capacity, not a count of the network's airways. It is
  // narrowed to 16 bits, so a capacity above 32767 would print wrongly.
  const auto rows = static_cast<std::int16_t>(capacity::airway_rows);
  show_box("Total Number of Airway is" + signed_text(rows) + ".", msg::OkExclamation, Beep::Yes);
}

void Msg_CAD_Generate_Mode(const Network& net, std::int16_t& answer) {
  // The answer tells only Yes or No, not which source was offered, so the caller has to test
  // Graph_Opened in the same way before it generates the data.
  std::string first = net.Graph_Opened == 1 ? "Gnerate rough CAD data from graphic picture (Yes)"
                                            : "Gnerate rough CAD data from E-W,N-S data (Yes)";
  answer =
      show_box(first + CR + CR + "Drawing CAD with mouse pointing for each node (No)", msg::YesNoQuestion, Beep::Yes);
}

// This box and that of Msg_Do_Check_Data offer OK and Cancel, so the caller must compare the
// answer with the value of OK, not with that of Yes.
void Msg_Delete_Node(const std::int16_t& node, std::int16_t& answer) {
  answer = show_box("Deleted nodal No. is " + signed_text(node) + " ." + CR + "Are you sure ?",
                    msg::OkCancelInformation, Beep::Yes);
}

// Asks much the same as Msg_Check_Recommended but returns the raw button value instead of 1 or 0,
// so the two answers cannot be tested alike.
void Msg_Do_Check_Data(std::int16_t& answer) {
  answer = show_box("Have you done 'Check Data' command in Database Window Menu ?" + CR +
                        "When you input new data and do not execute 'Check Data'," + CR +
                        "the input data will be not refrected on the new data base." + CR +
                        "When you click 'OK', 'Check Data' will be done." + CR,
                    msg::OkCancelQuestion, Beep::Yes);
}

}  // namespace zorvak
