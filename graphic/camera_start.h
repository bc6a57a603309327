// The camera of a 3D start. The camera globals of the network (Camera_TX ..
// Camera_Zoom) are the one source of the 3D view's camera: a start takes
// their defaults while the camera has never been set, and hands all seven to
// the view object each time.
#pragma once

namespace zorvak {

class COpenGL;
struct Network;

// The slider ranges of the camera, the far length and the airway diameter
// factor from the present frame, and Camera_Range_Set 1; nothing once the
// ranges hold values (Camera_Range_Set 1), so edited values stay.
void Take_Camera_Range_Defaults(Network& net);

// While Camera_Set is 0: the ranges as above, then the camera looking down
// on the scene from 1.75 x Trans_Elev_Range, turned -5 degrees about x, at
// zoom 0.3. Then all seven camera globals go to the view.
void Start_3D_Camera(Network& net, COpenGL& view);

}  // namespace zorvak
