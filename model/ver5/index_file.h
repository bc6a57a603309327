// The index file of a version 4/5 data set ("*.zvk"): the project name on its
// first line, then one line for each component of the set (its extension,
// ".ntw" ...) and a version line ("Ver5"). The component files are named
// after the project name inside the index, not after the index file's own
// name, so an index file renamed by the user still finds them.
#pragma once

#include <string>

#include "model/network/network.h"
#include "model/ver5/component_io.h"

namespace zorvak {

// Reads the index file at `index_path`: the project name, the component
// table and Data_Version, and nothing else. Raises on any failure (a missing
// or empty file, a line holding control characters: a picture or other
// binary file chosen by mistake); Read_Data_Files reports it.
//
// - The project name is the first line that holds more than blanks, whole:
//   commas are part of it, and a quoted name is read without its quotes. Of a
//   name that holds a folder ("C:\DATA\MINE", "../mine") only the part after
//   the last '\' or '/' is kept: the components are in the index's folder.
// - Every later line holds fields up to a comma or the line end. A field's
//   key is the three characters after its leading dots and blanks; the keys
//   "ntw", "arw", "nod", "cad", "cpr", "prs", "flw", "gpr", "ilt", "afn",
//   "fst", "qpf", "feq", "tch", "opt" (in that case only) put the whole field
//   into their slot, a later field replacing an earlier one; "Ver" sets
//   Data_Version to the digit after it; every other field is ignored.
//   Data_Version is 4 when there is no "Ver" field. A "Ver" field of any
//   other version than 4 or 5 ("Ver6", "Ver0", "VerX", "Ver") raises, naming
//   its line and the version it gives: the import reads no set whose layout
//   it does not know.
void Read_Index_File(Network& net, const std::string& index_path, std::string& project_name,
                     ComponentTable& components);

// Writes folder + name + ".zvk": the project name, then ".ntw", ".arw",
// ".nod", ".cad" (when CAD_Exist), ".cpr", ".prs" and ".flw" (when
// Result_Exist), ".gpr", ".opt", ".ilt" (when NIntake > 0), ".afn" (when
// NAssist_Fan > 0), ".fst", ".qpf" and ".feq" (when NMain_Fan > 0), ".tch"
// (when NThermal > 0) and "Ver5", one a line.
void Write_Index_File(const Network& net, const std::string& folder, const std::string& name);

}  // namespace zorvak
