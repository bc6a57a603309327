// Exporting the network as a version 5 data set: File > Export calls
// Save_Data_Files with the folder and base name of the chosen index file
// (Split_File_Path), so "mine.old.zvk" writes "mine.zvk", "mine.ntw" ...
#pragma once

#include <string>

#include "model/network/network.h"

namespace zorvak {

// Writes the set into `folder` (ending in its separator) under the project
// name `name`, always in the version 5 layouts. The steps, each with the title
// of its failure:
//    1  index file ".zvk"                                   "All Files Name"
//    2  network header ".ntw"                               "Network Files"
//    3  intakes ".ilt", when NIntake > 0                    "Network Files"
//    4  main-fan set ".fst", when NMain_Fan > 0             "Main-Fans Set File"
//    5  curve coefficients ".feq", when NMain_Fan > 0       "Main-Fans Analysis File"
//    6  head-flow points ".qpf", when NMain_Fan > 0         "Main-Fans H-Q File"
//    7  assist fans ".afn", when NAssist_Fan > 0            "Assist Fan File"
//    8  thermal rows ".tch", when NThermal > 0              "Thermal Chr. File"
//    9  nodes ".nod"                                        "Node File"
//   10  airways ".arw"                                      "Airway File"
//   11  graphic parameters ".gpr"                           "Graphic Parameter File"
//   12  CAD file ".cad", when CAD_Exist                     "Check CAD File"
//   13  calculation parameters ".cpr"                       "Calc Parameter File"
//   14  pressure results ".prs", when Result_Exist          "Answer Press. File"
//   15  airflow results ".flw", when Result_Exist           "Answer Flow File"
//   16  data options ".opt"                                 "Data Option File"
// The set is written whole or not at all: every file goes to a temporary file
// beside its target, and only when all of them are written and on the disk
// are they renamed over their targets, the index last (ComponentSetOutput).
// A failed step sets the default mouse pointer, shows "Sorry, failed Save " +
// its title + " command." with why and the step's file below, removes the
// files written before it and ends the export (returning false): every file
// of the folder, a set exported there before included, stays as it was. A
// rename that fails is reported the same way under the title of its file's
// step; the files renamed before it then hold the new set. Should the program
// end among the renames, the old index still stands over a mixture of the two
// sets; the import checks that a set's components agree (Read_Data_Files)
// and refuses such a mixture where the two networks differ in their nodes or
// airways. In memory the export fills missing airway perimeters, takes the
// camera and 3D colours from the 3D view, sets Thermal_Exist and the
// temperature colour range; nothing else changes. Data_Version is left as it
// was. `failure`, when given, receives the failed step's title and why.
bool Save_Data_Files(Network& net, const std::string& folder, const std::string& name, std::string* failure = nullptr);

}  // namespace zorvak
