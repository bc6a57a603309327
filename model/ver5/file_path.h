// Two text procedures of the version 4/5 data set: splitting a file path into
// its folder and base name (the Import and Export commands, and the CAD
// generation before it backs up the CAD positions), and taking the picture
// names out of the tail of a record (the node, airway, intake, main-fan-set
// and assist-fan readers).
#pragma once

#include <string>
#include <string_view>

#include "model/network/network.h"
#include "platform/core/table.h"

namespace zorvak {

// The picture names of one record, 1..3.
using PictureSlots = Table1<std::string, 1, capacity::pictures>;

// Splits `path` into its folder, up to and including the last separator
// (empty when there is none), and its base name: the text between that
// separator and the first dot after it, or to the end when no dot follows.
// The base name is appended to what `name` holds. A separator is '/' or '\':
// paths come from this system's file dialogs, and from settings and files
// written on a system whose folders are separated by '\'.
//   "/data/mine.zvk"      -> "/data/", "mine"
//   "/data/mine.old.zvk"  -> "/data/", "mine"
//   "C:\DATA\MINE.ZVK"    -> "C:\DATA\", "MINE"
//   "mine"                -> "",       "mine"
void Split_File_Path(const std::string& path, std::string& folder, std::string& name);

// Fills the three picture slots from `text`, the tail of a record after its
// comment. The text is cut into words at blanks; each word of more than 10
// characters takes the next slot, and a word of 11 or 12 dashes keeps that
// slot empty; shorter words are skipped and take no slot. At most three
// slots are filled; the slots not filled are empty.
void Split_Comment(std::string_view text, PictureSlots& pictures);

}  // namespace zorvak
