// The redraws the graphic dialogs ask of the graphic window once they have
// stored their values: the 3D scene compiled again into the view object
// GL_View and repainted, or the 2D lists rebuilt and replayed on the
// window's picture (its "Show_Graphic" in the shell registry).
#pragma once

namespace zorvak {

// True when the graphic dimension (the Tag of mnuGraphComDim) is "3d".
bool Graphic_Shows_3D();

// Compiles the 3D scene again in the view's present colouring (GType) and
// repaints it, so that new colours, band limits or diameter factor show in
// the next frame (or in the view's first context, when it has none yet).
void Remake_GL_View();

// Rebuilds the 2D display lists (Draw_Graphic) for the projection last run
// and replays them on the window's picture (Show_Graphic).
void Redraw_Graph_2D();

// The one of the two above that the present dimension needs, without a new
// projection.
void Remake_Graphic_Picture();

}  // namespace zorvak
