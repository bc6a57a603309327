/*
 * Gives the network its camera slider ranges and start camera, and hands the stored camera to the
 * 3D view. Two flags guard the defaults separately, Camera_Range_Set the ranges and Camera_Set the
 * camera. The ranges come first, as the start distance is worked out from Trans_Elev_Range.
 */
#include "graphic/camera_start.h"

#include <cstdint>

#include "graphic/c_opengl.h"
#include "graphic/graph_frame.h"
#include "model/network/network.h"
#include "shell/unsaved_changes.h"

namespace zorvak {

void Take_Camera_Range_Defaults(Network& net) {
  if (net.Camera_Range_Set != 0) return;
  // The page steps are dropped here; the camera dialog works out its own with Camera_Step.
  std::int16_t ew_step = 0, ns_step = 0, elev_step = 0;
  Set_Camera_Default(net.Trans_EW_Range, ew_step, net.Trans_NS_Range, ns_step, net.Trans_Elev_Range, elev_step,
                     net.Far_Length, net.Airway_Dia_Times);
  Default_Angle_And_Zoom_Ranges(net);
  net.Camera_Range_Set = 1;
  take_derived_view(net, DerivedView::CameraRanges);
}

void Default_Angle_And_Zoom_Ranges(Network& net) {
  net.Rot_EW_Range = 90;
  net.Rot_SN_Range = 90;
  net.Rot_Ver_Range = 180;
  net.Zoom_Range = 20;
}

void Start_3D_Camera(Network& net, COpenGL& view) {
  if (net.Camera_Set == 0) {
    Take_Camera_Range_Defaults(net);
    // A Trans_Elev_Range of 200 gives -350.
    net.Camera_TZ = static_cast<float>(net.Trans_Elev_Range) * -1.75f;
    net.Camera_TX = net.Camera_TY = 0.0f;
    net.Camera_RX = -5.0f;
    net.Camera_RY = net.Camera_RZ = 0.0f;
    net.Camera_Zoom = 0.3f;
    take_derived_view(net, DerivedView::Camera);
  }
  view.TranslateX(net.Camera_TX);
  view.TranslateY(net.Camera_TY);
  view.TranslateZ(net.Camera_TZ);
  view.RotateX(net.Camera_RX);
  view.RotateY(net.Camera_RY);
  view.RotateZ(net.Camera_RZ);
  view.Zoom(net.Camera_Zoom);
}

}  // namespace zorvak
