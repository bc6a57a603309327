// The message catalogue, first group: the messages of the calculations, of
// file handling and the general ones.
//
// One procedure per message box. Each builds its text from fixed wording and
// its arguments, shows one modal box through the installed message-box
// service (the beep, where there is one, comes before the box) and, where the
// box asks a question, writes the code of the pressed button (answer::Ok,
// Cancel, Yes, No) into its last argument. Arguments are taken by reference,
// as the callers hand them; numbers are 16-bit. Nothing is caught here.
//
// Callers: the flow, annual and seasonal calculations (Msg_Push_Button to
// Msg_Calc_Complete, Msg_Calc_Error also from the fan-curve fitting); every
// command handler (Msg_Error_On), every file, print and picture command
// (Msg_Failed_Command); Save, Save As and Export (Msg_Check_Recommended,
// Msg_Not_Written_After_Check); the version 4/5 import; the recent-file list;
// the airway-row inserts; the CAD window; the picture viewers.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/network/network.h"

namespace zorvak {

// ---- Calculations ---------------------------------------------------------

void Msg_Push_Button();
// Whether to start the flow calculation from the present results: Yes, No
// (the default button) or Cancel.
void Msg_Use_Results(std::int16_t& answer);
void Msg_Memory_Over();
void Msg_Divergence();
// The flow calculation stopped after `limit` iterations.
void Msg_Iteration_Limit(const std::int16_t& limit);
// A calculation failed; `what` names the computation ("Nodal Pressure", "Least Square" ...).
void Msg_Calc_Error(const std::string& what);
// The same box with why it failed on the line below its text: `reason`
// ("main fan 2: no positive flow with a head of 0 or more") is Windows-1252
// text from the failing step; an empty one leaves the line out.
void Msg_Calc_Error(const std::string& what, const std::string& reason);
// The annual calculation's temperatures and flows did not settle in `turns`
// turns: the calculation error with the subject "Annual Temp. and Flow
// Iteration#(> <turns>)", then why: the airways whose flow kept turning round
// (node pairs, up to ten named; their own air drives them the other way
// whichever way they go), or, where none did, what still moved most in the
// last turn and by how much (deg C): the airway `airway` when it names one
// (its first node not 0), else node `node`; and that the results of before
// the calculation are kept.
void Msg_Annual_Not_Settled(std::int16_t turns, const std::vector<std::pair<std::int16_t, std::int16_t>>& turning,
                            std::int16_t node, std::pair<std::int16_t, std::int16_t> airway, float change);
void Msg_Save_Annual();
void Msg_Seasonal_Needs_Annual();
// Yes starts the monthly calculation over the annual results, No stops it.
void Msg_Replace_Annual(std::int16_t& answer);
// Yes recalculates pressures and flows for the monthly temperatures.
void Msg_Temp_Complete(std::int16_t& answer);
// Names the season of the network's Month_Index; an index outside the season
// table raises "Subscript out of range" before any box shows.
void Msg_Calc_Complete(const Network& net);

// A main fan that a solution has working outside the flows of its head-flow
// points, where its curve is only continued by a straight line.
struct FanOutsidePoints {
  std::int16_t fan = 0;
  std::int16_t suction = 0;
  std::int16_t discharge = 0;  // the suction node itself for a surface fan
  double flow = 0.0;           // m3/min the fan delivers
  double end_flow = 0.0;       // m3/min of the point passed, at the fan's revolution
  bool beyond_last = true;     // beyond the last point; false: below the first
  double head = 0.0;           // mmAq of the fan at that flow
};
// One box naming every such fan, a line each ("Main fan 5 (235-236) works at
// 657.0 m3/min, beyond the last point of its curve (397.8 m3/min); its head
// there is -1.03 mmAq."; a surface fan names its one node), and a closing
// recommendation. The results stay valid. Shows nothing for an empty list.
void Msg_Fan_Outside_Points(const std::vector<FanOutsidePoints>& fans);

// A main fan that a failed flow calculation left delivering a negative flow:
// the air would be driven backwards through it.
struct FanBackwards {
  std::int16_t fan = 0;
  std::int16_t suction = 0;
  std::int16_t discharge = 0;  // the suction node itself for a surface fan
  double flow = 0.0;           // m3/min the fan would deliver, below 0
};
// Shown after the message of the failure: one box naming every such fan, a
// line each ("Main fan 2 (4) would deliver -35.2 m3/min: the air would go
// backwards through it."; a surface fan names its one node), and what it
// means. Shows nothing for an empty list.
void Msg_Fan_Backwards(const std::vector<FanBackwards>& fans);

// ---- Files, windows and general ------------------------------------------

// An unexpected failure of a command; `context` names it ("Copy command").
void Msg_Error_On(const std::string& context);
// The same box with why it failed and the file it concerns on the lines below
// its text, as Msg_Failed_Command shows them.
void Msg_Error_On(const std::string& context, const std::string& reason, const std::string& path);

// "Sorry, '<command>' is not available in this version yet.": a command the
// user started whose window or dialog this version does not have yet; an
// empty command says "this command".
void Msg_Not_Available(const std::string& command);
// A failed file, print or picture command; `command` is its name as the user
// knows it, quotes included ("'Save As...'").
void Msg_Failed_Command(const std::string& command);
// The same box with why the command failed and the file it concerns on the
// lines below its text: `reason` ("section 2 (nodes): line 10, columns 1-6:
// 551 is outside 0..550") is Windows-1252 text from the reader or writer,
// `path` the file's path as the file system has it (UTF-8). Control
// characters in either are shown as '?', so nothing a file holds can break
// or garble the box; an empty one leaves its line out.
void Msg_Failed_Command(const std::string& command, const std::string& reason, const std::string& path);
// A save that the data check the user asked for gave up: the command's
// failure ("Sorry, failed 'Save As...' command."), then that the check did
// not pass and nothing was written. Shown after the check's own messages.
void Msg_Not_Written_After_Check(const std::string& command);
// Recommends a data check before saving. The answer is 1 when Yes is pressed
// and 0 otherwise (not a button code); it is 0 already while the box shows.
void Msg_Check_Recommended(std::int16_t& answer);
// The network in memory differs from what was last read or saved, and a
// command is about to replace it or end the program: Yes saves it first, No
// goes on without saving, Cancel (the box closed otherwise too) leaves
// everything as it is.
void Msg_Save_Changes(std::int16_t& answer);
void Msg_Version4_Data();
// The component files that the index of a version 4/5 data set lists but its
// folder does not hold, one name a line ("mine.flw", Windows-1252 as the
// index spells it; control characters are shown as '?'), and that the rest
// of the set was read without valid results. Shows nothing for an empty list.
void Msg_Missing_Set_Files(const std::vector<std::string>& file_names);
// `file_name` is a path of the file system's bytes (UTF-8).
void Msg_File_Not_Found(const std::string& file_name);
void Msg_View_File_Missing();
// A picture file was attached to the network on the Basic Data page: the
// data file has no place for it, so it stays for this session only.
void Msg_Network_Picture_Not_Saved();
// The airway table is full (its capacity, whatever the network holds).
void Msg_Airway_Total();
// How to make the CAD picture: Yes generates it (from the graphic picture
// when the network's Graph_Opened is 1, else from the coordinates), No lets
// the user place the nodes.
void Msg_CAD_Generate_Mode(const Network& net, std::int16_t& answer);
void Msg_Delete_Node(const std::int16_t& node, std::int16_t& answer);
// OK runs the data check first.
void Msg_Do_Check_Data(std::int16_t& answer);

}  // namespace zorvak
