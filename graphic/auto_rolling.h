// The auto rotation of the 3D view: the main window's timer tmrRolling turns
// the view about the vertical axis by half a degree every 25 ms. Graphic >
// Auto Rolling starts and stops it; so do the camera dialog's Auto Rotate and
// Stop Rotate (dlg_camera.h), and closing the graphic window stops it.
//
// A tick turns only the view; every stop stores the angle the view shows in
// Camera_RZ, so what is saved is what was seen.
#pragma once

namespace zorvak {

// Graphic > Auto Rolling: starts the rotation (every other Graphic command,
// the edit commands and the toolbar disabled) or, when it runs, stops it
// (the menus of a ready 3D view, Copy, the toolbar of a 3D graphic window).
void mnuGraphComRoll_Click();

// One tick: RotateZ half a degree on, in [0, 360), and a repaint. A failure
// is reported as "Auto Rolling command"; the timer keeps running.
void tmrRolling_Timer();

// Starts the timer and checks the menu item.
void Start_Auto_Rolling();

// Stops the timer, unchecks the menu item and keeps the turned angle in
// Camera_RZ. Nothing happens when the rotation is not running.
void Stop_Auto_Rolling();

}  // namespace zorvak
