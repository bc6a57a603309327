// Importing a version 4/5 data set: File > Import calls Read_Data_Files after
// it has cleared the network data (Clear_All_Data) and set the hourglass.
#pragma once

#include <string>
#include <vector>

#include "model/network/network.h"

namespace zorvak {

// Failure title of the index file and of the import as a whole.
inline constexpr const char* index_read_title = "Read All Files Name";
inline constexpr const char* import_title = "Import Ver.4 and 5 Data";

// Imports the set whose index file is `index_path`; `folder` is the index's
// folder with its closing separator (Split_File_Path). In this order:
//   1  the index file (index_file.h)
//   2  the network header, when its file exists
//   3  the node map for the nodes 0..NNode, all unmarked
//   4  the intakes, when NIntake > 0
//   5  the main-fan set, when NMain_Fan > 0
//   6  the nodes, when their file exists
//   7  the airways, when their file exists: the version 4 layout when
//      Data_Version is 4, the version 5 layout when it is 5, else none
//   8  the CAD file, when it exists
//   9  the curve coefficients, then the head-flow points, when NMain_Fan > 0
//  10  the assist fans, when NAssist_Fan > 0
//  11  the thermal rows, when their file exists
//  12  the calculation parameters, 13 the pressure results, 14 the airflow
//      results, each when its file exists
//  15  the graphic parameters, when their file exists, in the layout of
//      Data_Version 4 or 5, else none
//  16  the data options, when their file exists
//  17  the results stay marked valid (Result_Exist) only when both result
//      files were read and no file the index lists is missing; otherwise
//      Result_Exist and Annual_Done become 0
//  18  when the index lists files that are not in the folder, and nothing
//      failed: Msg_Missing_Set_Files, naming them ("mine.flw")
//  19  when Data_Version is 4: Msg_Version4_Data, which tells that the data
//      become version 5 when saved and that airway shapes and heights should
//      be added.
// A missing file of a component read when its file exists fails nothing:
// the rest of the set is read and the import succeeds, without valid results
// (a set without its nodes is not the data its results were computed on).
// One read on a count (intakes, fans) fails its reader. After any failure
// its message is enough and the missing files are not named.
// A component that the index does not list is never read, though a reader
// run on a count still sets its defaults. After the data options the element
// kinds of the airways are derived again, from the thresholds now in force
// (the airway and CAD readers ran before the options were read), and the
// assist-fan airways marked again.
//
// A set whose readers all succeeded must be one network: every node of its
// node file must have an airway in its airway file (the node file holds only
// nodes with airways), and, when no file of the set is missing, each line of
// its airflow results must find its airway. It must hold every airway under
// both its ends (Check_Junctions), its intakes and main fans at its nodes
// (check_equipment_nodes) and only what a version 6 file can hold
// (check_ver6_savable). Otherwise the import fails with "Sorry, failed
// Import Ver.4 and 5 Data command.", why and the file.
//
// An index none of whose component files exists (each name unusable,
// missing or reaching out of the folder), an index that lists a network
// header that is not in the folder, and one that lists nodes, airways or
// results but no header fail the import with "Sorry, failed Import Ver.4 and
// 5 Data command." before anything is read, naming the header's file: the
// counts of every later reader come from it. An index of a version other
// than 4 and 5 fails as the index file does (index_file.h).
//
// A failed import leaves no results marked valid (Result_Exist and
// Annual_Done 0); the caller drops the network anyway.
//
// Each component reader reports its own failure (component_files.h) and the
// import goes on with the next one. A failure of the index file shows
// "Sorry, failed Read All Files Name command." and ends the import; any other
// failure outside a reader shows "Sorry, failed Import Ver.4 and 5 Data
// command." and ends it. Every box says why below its line and names the
// file. Returns true when every step succeeded. `failures`,
// when given, receives one text for each failure: its title and why.
bool Read_Data_Files(Network& net, const std::string& index_path, const std::string& folder,
                     std::vector<std::string>* failures = nullptr);

}  // namespace zorvak
