// The component files of a version 4/5 data set: one reader and one writer per
// component (the airway and graphic-parameter files have a version 4 reader
// too). Read_Data_Files (import.h) calls the readers and Save_Data_Files
// (export.h) the writers, each in its fixed order; Write_CAD_File also makes
// the "bakfile" backup of the CAD positions before new ones are generated.
//
//   network_files.cpp    ".ntw" network header, ".nod" nodes, ".arw" airways,
//                        ".cad" CAD colours and positions
//   equipment_files.cpp  ".ilt" intakes, ".fst" main-fan set, ".qpf" head-flow
//                        points, ".feq" curve coefficients, ".afn" assist fans,
//                        ".tch" thermal rows
//   parameter_files.cpp  ".opt" data options, ".cpr" calculation parameters,
//                        ".gpr" graphic parameters, ".prs" pressure results,
//                        ".flw" airflow results
//
// Every reader takes the folder (ending in its separator), the project name
// and the extension as the index lists it, reads folder + name + extension
// (component_path) and returns true. An empty extension (a component the
// index does not list) reads nothing; a reader that sets defaults or clears
// what it owns does that first. Any failure inside a reader (a missing file,
// a short or broken line, a number out of its range, a record beyond the
// room of its table) sets the default mouse pointer, shows
// "Sorry, failed " + the reader's title + " command." and returns false; what
// it stored before the failure stays. `failure`, when given, receives the
// title and why it failed.
//
// Every writer takes the folder and the project name and writes folder + name
// + its extension, replacing the file only when it was written whole. Writers
// catch nothing: a failure raises a RuntimeError for Save_Data_Files to report.
#pragma once

#include <string>

#include "model/network/network.h"
#include "model/ver5/component_io.h"

namespace zorvak {

// Failure titles of the readers.
namespace read_title {
inline constexpr const char* network = "Read and Check File-Names";
inline constexpr const char* nodes = "Read Node Data File";
inline constexpr const char* airways_v5 = "Read Airways File(Ver5)";
inline constexpr const char* airways_v4 = "Read Airways File(Ver4)";
inline constexpr const char* cad = "Open CAD File";
inline constexpr const char* intakes = "Read Intake Data File";
inline constexpr const char* fan_set = "Read Fan Set Data File";
inline constexpr const char* fan_analysis = "Read Fan Analysis Data File";
inline constexpr const char* fan_hq = "Read Fan H-Q Data File";
inline constexpr const char* assist_fans = "Read Assist Fan File";
inline constexpr const char* thermal = "Read Thermal Chr. File";
inline constexpr const char* options = "Read Data Option File";
inline constexpr const char* calc_para = "Read Calc. Parameter File";
inline constexpr const char* graphic_v5 = "Read Graphic Parameters File";
inline constexpr const char* graphic_v4 = "Read Ver.4 Graphic Parameters  File";
inline constexpr const char* press = "Read Press.Answer File";
inline constexpr const char* flow = "Read Airflow Answer File";
}  // namespace read_title

// ---- Network header, nodes, airways, CAD (network_files.cpp) ----------------------------

bool Read_Network_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                       std::string* failure = nullptr);
bool Read_Node_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                    NodeMap& node_map, std::string* failure = nullptr);
bool Read_Airway_File_V5(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                         NodeMap& node_map, std::string* failure = nullptr);
bool Read_Airway_File_V4(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                         NodeMap& node_map, std::string* failure = nullptr);
bool Read_CAD_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                   std::string* failure = nullptr);

void Write_Network_File(const Network& net, const std::string& folder, const std::string& name);
void Write_Node_File(const Network& net, const std::string& folder, const std::string& name);
// Fills every missing perimeter (0) in the network before writing it.
void Write_Airway_File(Network& net, const std::string& folder, const std::string& name);
// The date line is today's date. With the name "bakfile" this is the backup of
// the CAD positions.
void Write_CAD_File(const Network& net, const std::string& folder, const std::string& name);

// ---- Intakes, fans, thermal rows (equipment_files.cpp) -----------------------------------

bool Read_Intake_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                      std::string* failure = nullptr);
bool Read_Fan_Set_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                       std::string* failure = nullptr);
bool Read_Fan_HQ_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                      std::string* failure = nullptr);
bool Read_Fan_Analysis_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                            std::string* failure = nullptr);
bool Read_Assist_Fan_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                          std::string* failure = nullptr);
bool Read_Thermal_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                       std::string* failure = nullptr);

void Write_Intake_File(const Network& net, const std::string& folder, const std::string& name);
void Write_Fan_Set_File(const Network& net, const std::string& folder, const std::string& name);
void Write_Fan_HQ_File(const Network& net, const std::string& folder, const std::string& name);
void Write_Fan_Analysis_File(const Network& net, const std::string& folder, const std::string& name);
void Write_Assist_Fan_File(const Network& net, const std::string& folder, const std::string& name);
// Sets Thermal_Exist.
void Write_Thermal_File(Network& net, const std::string& folder, const std::string& name);

// ---- Options, parameters, results (parameter_files.cpp) ----------------------------------

bool Read_Option_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                      std::string* failure = nullptr);
bool Read_Calc_Para_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                         std::string* failure = nullptr);
bool Read_Graphic_Para_File(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                            std::string* failure = nullptr);
bool Read_Graphic_Para_File_V4(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                               std::string* failure = nullptr);
bool Read_Press_Answer(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                       std::string* failure = nullptr);
// `unfit`, when given, receives the first line that finds no airway of the
// network left for it ("mine.flw, line 7: airway 9-10 is not in the
// network"), a sign of results of another network; it stays empty when each
// line has its airway.
bool Read_Flow_Answer(Network& net, const std::string& folder, const std::string& name, const std::string& ext,
                      std::string* failure = nullptr, std::string* unfit = nullptr);

void Write_Option_File(const Network& net, const std::string& folder, const std::string& name);
void Write_Calc_Para_File(const Network& net, const std::string& folder, const std::string& name);
// Takes the camera and the 3D colours from the 3D view first (GL_View).
void Write_Graphic_Para_File(Network& net, const std::string& folder, const std::string& name);
void Write_Press_Answer(const Network& net, const std::string& folder, const std::string& name);
// Sets Temp_Max and Temp_Min from the airway temperatures.
void Write_Flow_Answer(Network& net, const std::string& folder, const std::string& name);

}  // namespace zorvak
