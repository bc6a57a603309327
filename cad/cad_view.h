// The view of the CAD plan: the view arithmetic of a unit-square picture
// (drawing/picture_view.h) over the CAD symbol sizes, with the CAD window's
// names for its operations.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/picture_view.h"
#include "model/network/network.h"

namespace zorvak {

class CadView : public PictureView {
 public:
  CadView();

  void Set_CAD_Scale(std::int32_t PW, std::int32_t PH) { Set_Scale(PW, PH); }
  void Zoom_Out_CAD(std::int32_t SW, std::int32_t SH) { Zoom_Out(SW, SH); }
  void CAD_Mouse_Up(float x0, float y0, float x1, float y1, std::int32_t FormW, std::int32_t FormH) {
    Mouse_Up(x0, y0, x1, y1, FormW, FormH);
  }
  void Scroll_CAD_Picture() { Scroll_Picture(); }
  // Prints the CAD lists with the view set to the rectangle; the screen's
  // view, zoom and symbol sizes come back afterwards.
  void Print_CAD(PrinterObject& printer, float x0, float y0, float x1, float y1);
  void Set_CAD_Print_Scale(PrinterObject&, std::int32_t PW, std::int32_t PH) { Set_Print_Scale(PW, PH); }
};

// The view of the CAD window, for the painters that depend on it.
CadView& the_cad_view();

// How Fit_CAD_Nodes fitted the plan.
enum class CadPlanFit {
  OverKept,   // over the nodes whose positions the data file keeps
  AsTheyAre,  // the file keeps none of the plan's positions: over them as they are
  LaidOut,    // nor can those be fitted: laid out as Create CAD Data lays it out
};

// What Fit_CAD_Nodes did: the nodes whose positions the data file cannot
// keep, in ascending order, for the CAD window to name, and how it fitted
// the plan.
struct FittedCadNodes {
  std::vector<std::int16_t> far;
  CadPlanFit plan = CadPlanFit::OverKept;
};

// Moves the CAD positions of the nodes with airways, without distortion,
// until the bounding box of those whose positions the data file keeps
// (model/kept_cad_positions.h) has the larger side 0.8 and is centred on
// (0.5, 0.5). Nodes without airways keep such positions.
//
// A node whose position the file cannot keep (a file written by another
// program) takes no part in the box, so one far node never squeezes the rest
// of the plan: each coordinate the file cannot keep goes to the edge of the
// fitted plan on its own side (0.1 below the lowest kept, and for a value
// that is no number; 0.9 above the highest), and a coordinate it keeps is
// fitted with the rest and held between those edges. There the node is moved
// along the edge, where needed, until its mark stands clear of every other
// node's mark, so that it never hides another node.
//
// When the file keeps the position of no node with airways, the plan is
// fitted over the positions as they are, measured in double, where every
// one is a number and the fit keeps apart, in the five decimals of the file,
// every two nodes that stand apart; otherwise it is laid out as Create CAD
// Data lays it out (Lay_Out_CAD_Nodes).
FittedCadNodes Fit_CAD_Nodes(Network& net);

// Places every node with airways as Create CAD Data places it: at its
// projected position in the graphic window when that window was opened from
// the Window menu (Graph_Opened 1), else at its E-W and S-N coordinates in
// metres, north upward (x = E-W, y = -S-N), as the graphic window's plan
// shows it; and fits the new plan into the picture's square
// (Fit_Generated_CAD_Nodes). Nodes without airways keep their positions.
void Lay_Out_CAD_Nodes(Network& net);

// Moves the CAD positions of every node with airways and a finite position
// as Fit_CAD_Nodes moves those the file keeps: the fit of freshly generated
// positions, in metres or the graphic window's picture, which are one plan
// however far they reach.
void Fit_Generated_CAD_Nodes(Network& net);

}  // namespace zorvak
