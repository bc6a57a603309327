#include "model/ver5/export.h"

#include <exception>
#include <functional>

#include "messages/calc_file_messages.h"
#include "model/ver5/component_files.h"
#include "model/ver5/index_file.h"
#include "platform/core/services.h"

namespace zorvak {

bool Save_Data_Files(Network& net, const std::string& folder, const std::string& name, std::string* failure) {
  struct Step {
    bool wanted;
    const char* title;
    std::function<void()> write;
  };
  const bool main_fans = net.NMain_Fan > 0;
  const bool results = net.Result_Exist != 0;
  const Step steps[] = {
      {true, "All Files Name", [&] { Write_Index_File(net, folder, name); }},
      {true, "Network Files", [&] { Write_Network_File(net, folder, name); }},
      {net.NIntake > 0, "Network Files", [&] { Write_Intake_File(net, folder, name); }},
      {main_fans, "Main-Fans Set File", [&] { Write_Fan_Set_File(net, folder, name); }},
      {main_fans, "Main-Fans Analysis File", [&] { Write_Fan_Analysis_File(net, folder, name); }},
      {main_fans, "Main-Fans H-Q File", [&] { Write_Fan_HQ_File(net, folder, name); }},
      {net.NAssist_Fan > 0, "Assist Fan File", [&] { Write_Assist_Fan_File(net, folder, name); }},
      {net.NThermal > 0, "Thermal Chr. File", [&] { Write_Thermal_File(net, folder, name); }},
      {true, "Node File", [&] { Write_Node_File(net, folder, name); }},
      {true, "Airway File", [&] { Write_Airway_File(net, folder, name); }},
      {true, "Graphic Parameter File", [&] { Write_Graphic_Para_File(net, folder, name); }},
      {net.CAD_Exist != 0, "Check CAD File", [&] { Write_CAD_File(net, folder, name); }},
      {true, "Calc Parameter File", [&] { Write_Calc_Para_File(net, folder, name); }},
      {results, "Answer Press. File", [&] { Write_Press_Answer(net, folder, name); }},
      {results, "Answer Flow File", [&] { Write_Flow_Answer(net, folder, name); }},
      {true, "Data Option File", [&] { Write_Option_File(net, folder, name); }},
  };
  for (const Step& step : steps) {
    if (!step.wanted) continue;
    try {
      step.write();
    } catch (const std::exception& e) {
      // The step's writer was closed on the way here, leaving its file as it was.
      mouse_pointer().set(pointer::Default);
      const std::string title = std::string("Save ") + step.title;
      if (failure != nullptr) *failure = title + ": " + e.what();
      Msg_Failed_Command(title);
      return false;
    }
  }
  return true;
}

}  // namespace zorvak
