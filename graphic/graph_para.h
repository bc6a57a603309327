// The twelve graphic parameters as the graphic parameter dialog (DlgGPara)
// shows them in column 1 of its grid, their defaults, and OK's check and
// store.
//
// The grid is an edit buffer: nothing typed reaches the network before
// Store_Graph_Para, which reads every row first and stores the whole set only
// when every row gave a value of its global's type.
#pragma once

#include <cstdint>

#include "model/network/network.h"

namespace zorvak {

class FlexGrid;

inline constexpr std::int32_t kGraphParaRows = 12;
inline constexpr std::int32_t kFarLengthRow = 10;

// Writes the row titles into column 0.
void Show_Graph_Para_Titles(FlexGrid& grid);

// Writes the network's twelve values into column 1, each in its row's format.
void Show_Graph_Para(FlexGrid& grid, const Network& net);

// Writes the defaults into column 1 (the ranges, the far length and the
// diameter factor of the present frame, the rotation ranges 90, 90, 180, the
// zoom range 20, the exaggerations 1.0); no global changes.
void Show_Graph_Para_Default(FlexGrid& grid);

// Checks rows 0 to 11 in order. At the first row that is not numeric:
// "Please input numeric data."; at the first too large for its global: the
// overflow message for "Graphic parameter"; then, at the first row outside
// what its use can take (none can be 0 or below; graph_para.cpp), the range
// message naming the row; then, at the first exaggeration that the data file,
// with one decimal, would keep as 0 though it is not 0, the message saying so
// (model/kept_value_check.h). Each way that row becomes the grid's current
// row, Para_Error becomes 1 and nothing is stored. When every row passed, all
// twelve values are stored (whole numbers rounded half to even, the
// exaggerations as the data file keeps them, with one decimal) and Para_Error
// is 0.
void Store_Graph_Para(FlexGrid& grid, Network& net, std::int16_t& Para_Error);

}  // namespace zorvak
