// The version 6 data file ("*.azv"): the program's own file, one text file
// holding a whole network. File > Open, the recent files and File > Save /
// Save As call these two procedures; the section layouts are in the section
// files listed in ver6_sections.h, the frame in ver6_frame.h.
//
// The comments of a data file come from a template: "zorvak-def.cmt" in the
// program folder, shipped with the program, or "UserDef.cmt", the comments of
// the last version 6 file read, in the folder where the program writes its
// files (the program folder when it may write there).
#pragma once

#include <string>

#include "model/network/network.h"

namespace zorvak {

inline constexpr const char* default_comment_template = "zorvak-def.cmt";
inline constexpr const char* user_comment_template = "UserDef.cmt";

// Reads the file at `path` into `net`, which the caller has emptied with
// Clear_All_Data: the version line, Set_Default_Data, the 20 sections in
// order, After_Read_Data. The comments of the file become "UserDef.cmt"; that
// file is replaced only when the read succeeds. Data_Version becomes 6.
//
// Any failure, a first line that does not end in "6" included, shows
// "Sorry, failed Read Ver.6 Data File command." with where and why it failed
// and the file it concerns (the data file, or "UserDef.cmt" when that cannot
// be written) on the lines below, sets the default mouse pointer and returns
// false; what was read before it stays in `net`. A section reader that
// returns false ends the read the same way but without the message.
// `failure`, when given, receives where and why the read failed ("section 4
// (airways): line 37, columns 9-20 ...").
bool Read_Ver6_Data_File(Network& net, const std::string& path, std::string* failure = nullptr);

// Writes `net` to the file at `path`, with the comments of "UserDef.cmt" when
// Data_Version is 6 and of "zorvak-def.cmt" otherwise. The file is replaced
// only when the whole file was written: a failure (a missing template, a
// value too wide for its field, a folder that may not be written) leaves any
// previous file as it was, shows "Sorry, failed Save Ver.6 Data File
// command." with why and the file it concerns (the data file or the
// template) below, sets the default mouse pointer and returns false.
// Data_Version is left as it was.
bool Save_Ver6_Data_File(Network& net, const std::string& path, std::string* failure = nullptr);

// Raises the failure a save of `net` as a version 6 file would meet (a value
// too wide for its field or not finite, a text that would read back as a
// comment line), naming the section, without writing anything and without a
// message. The import of a version 4/5 data set calls it, so that what it
// accepts can be saved. CAD positions the file cannot keep are left out: the
// data check names them, to be mended before a save (kept_cad_positions.h).
void check_ver6_savable(const Network& net);

// Every data line a save of `net` would write, in order, each followed by a
// line feed, without the comments of the template: two networks give the
// same text exactly when their files would hold the same data. Raises as a
// save would (CAD positions the file cannot keep included). The File commands compare it with the text of the
// network last read or saved, to know whether the network has changed since.
std::string ver6_data_text(const Network& net);

}  // namespace zorvak
