// The section readers and writers of the version 6 data file, called by the
// frame (ver6_file.cpp) in section order through its table of sections. Each
// returns true; a bad value raises a RuntimeError that ends the whole read or
// save (ver6_frame.h).
//
//   section  content                                   file
//   1        counts, revision date, mine name, titles  ver6_sections_header.cpp
//   2-5      nodes, node pictures, airways, pictures   ver6_sections_nodes_airways.cpp
//   6-7      intakes and their pictures                ver6_sections_intakes.cpp
//   8-13     main fans, their pictures, curve          ver6_sections_fans.cpp
//            coefficients and head-flow points,
//            assist fans and their pictures
//   14       thermal rows                              ver6_sections_thermal.cpp
//   15-17    calculation and graphic parameters,       ver6_sections_parameters.cpp
//            data options
//   18-19    nodal and airway results                  ver6_sections_results.cpp
//   20       CAD colours and positions                 ver6_sections_cad.cpp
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

bool Write_V6_Main_Fans(V6Writing& w);
bool Read_V6_Main_Fans(V6Reading& r);
bool Write_V6_Main_Fan_Pictures(V6Writing& w);
bool Read_V6_Main_Fan_Pictures(V6Reading& r);
bool Write_V6_Fan_Coef(V6Writing& w);
bool Read_V6_Fan_Coef(V6Reading& r);
bool Write_V6_Fan_HQ(V6Writing& w);
bool Read_V6_Fan_HQ(V6Reading& r);
bool Write_V6_Assist_Fans(V6Writing& w);
bool Read_V6_Assist_Fans(V6Reading& r);
bool Write_V6_Assist_Fan_Pictures(V6Writing& w);
bool Read_V6_Assist_Fan_Pictures(V6Reading& r);

bool Write_V6_Thermal(V6Writing& w);
bool Read_V6_Thermal(V6Reading& r);

bool Write_V6_Calc_Para(V6Writing& w);
bool Read_V6_Calc_Para(V6Reading& r);
bool Write_V6_Graphic_Para(V6Writing& w);
bool Read_V6_Graphic_Para(V6Reading& r);
bool Write_V6_Data_Option(V6Writing& w);
bool Read_V6_Data_Option(V6Reading& r);

bool Write_V6_Node_Results(V6Writing& w);
bool Read_V6_Node_Results(V6Reading& r);
bool Write_V6_Airway_Results(V6Writing& w);
bool Read_V6_Airway_Results(V6Reading& r);

bool Write_V6_CAD(V6Writing& w);
bool Read_V6_CAD(V6Reading& r);

}  // namespace zorvak
