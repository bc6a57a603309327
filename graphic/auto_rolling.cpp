/*
 * A repeating timer turns the stored view angle and repaints, while the checked menu item records
 * that the rotation is on. The menu command reads that check to choose between start and stop.
 * Stopping copies the angle reached into the camera value.
 */
#include "graphic/auto_rolling.h"

#include <QAction>
#include <QTimer>
#include <exception>

#include "graphic/camera_values.h"
#include "graphic/dlg_camera.h"
#include "graphic/gl_objects.h"
#include "messages/calc_file_messages.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {
namespace {

// At half a degree a tick, 40 ticks a second give 20 degrees, a full turn in 18 seconds.
constexpr int kTickMilliseconds = 25;

}  // namespace

void Start_Auto_Rolling() {
  ZORVAK60& main = zorvak60();
  main.item("mnuGraphComRoll")->setChecked(true);
  main.tmrRolling()->setInterval(kTickMilliseconds);
  main.tmrRolling()->start();
}

void Stop_Auto_Rolling() {
  ZORVAK60* main = zorvak60_if_loaded();
  if (main == nullptr) return;
  // Read before the timer and the check are cleared below, or the angle would never be stored.
  const bool was_rolling = main->tmrRolling()->isActive() || main->item("mnuGraphComRoll")->isChecked();
  main->tmrRolling()->stop();
  main->item("mnuGraphComRoll")->setChecked(false);
  if (!was_rolling) return;
  Network& net = the_network();
  net.Camera_RZ = net.GL_View.RotateZ;
  if (DlgCamera* dialog = DlgCamera::loaded()) dialog->Rotation_Stopped();
}

void mnuGraphComRoll_Click() {
  // Checked before the click: the shell leaves checking to the handler.
  const bool c = zorvak60().item("mnuGraphComRoll")->isChecked();
  skip_failing_step([c] { Set_Graph_Menus(false, c); });
  skip_failing_step([c] { Set_Edit_Menus(false, c, false, false, false); });
  skip_failing_step([c] { Set_Toolbar_Buttons(false, false, false, false, c, false, false, false); });
  if (c) {
    Stop_Auto_Rolling();
  } else {
    Start_Auto_Rolling();
  }
}

void tmrRolling_Timer() {
  // Caught here because Qt does not support exceptions leaving a handler called from its event
  // loop.
  try {
    GlViewProperties& view = the_network().GL_View;
    view.RotateZ = Rolled_Angle(view.RotateZ);
    Paint_GL_View();
  } catch (const std::exception&) {
    Msg_Error_On("Auto Rolling command");
  }
}

}  // namespace zorvak
