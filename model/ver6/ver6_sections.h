// The section readers and writers of the version 6 data file, called by the
// frame (ver6_file.cpp) in section order through its table of sections. Each
// returns true; a bad value raises a RuntimeError that ends the whole read or
// save (ver6_frame.h).
//
//   section  content                                   file
//   1        counts, revision date, mine name, titles  ver6_sections_header.cpp
//   2-5      nodes, node pictures, airways, pictures   ver6_sections_nodes_airways.cpp
//   6-7      intakes and their pictures                ver6_sections_intakes.cpp
//   8-20     kept as text until their own readers and  ver6_section_text.cpp
//            writers take their place in the table
#pragma once

#include "model/ver6/ver6_frame.h"

namespace zorvak {

bool Write_V6_Header(V6Writing& w);
bool Read_V6_Header(V6Reading& r);

bool Write_V6_Nodes(V6Writing& w);
bool Read_V6_Nodes(V6Reading& r);
bool Write_V6_Node_Pictures(V6Writing& w);
bool Read_V6_Node_Pictures(V6Reading& r);
bool Write_V6_Airways(V6Writing& w);
bool Read_V6_Airways(V6Reading& r);
bool Write_V6_Airway_Pictures(V6Writing& w);
bool Read_V6_Airway_Pictures(V6Reading& r);

bool Write_V6_Intakes(V6Writing& w);
bool Read_V6_Intakes(V6Reading& r);
bool Write_V6_Intake_Pictures(V6Writing& w);
bool Read_V6_Intake_Pictures(V6Reading& r);

// A section whose reader and writer are not built yet. The reader keeps the
// section's lines, comment and data alike, as text in the comment file, each
// block closed there as usual; the writer copies the blocks back from the
// template. A version 6 file thus reads whole and a read followed by a save
// keeps these sections as they were, while the network keeps its defaults
// for what they hold. Blocks 1..n-1 of a section of n blocks hold at most one
// data line each (that is the layout of sections 8-20). The end of the file
// before the first data line of section 20 fails the read, as it does once
// the colour line of that section is read.
bool Keep_Section_Text(V6Reading& r);
bool Write_Section_Text(V6Writing& w);

}  // namespace zorvak
