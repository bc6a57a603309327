/*
 * Runs a table of export steps in order, each pairing a condition, a failure title and an
 * extension with the writer to call. The writers that apply run first under one output set, and a
 * second phase then puts their files in place together. Exceptions from either phase end in the
 * same reporting lambda, which turns them into a message and a false return.
 */
#include "model/ver5/export.h"

#include <exception>
#include <functional>

#include "messages/calc_file_messages.h"
#include "model/ver5/component_files.h"
#include "model/ver5/index_file.h"
#include "platform/core/error.h"
#include "platform/core/services.h"

namespace zorvak {

bool Save_Data_Files(Network& net, const std::string& folder, const std::string& name, std::string* failure) {
  struct Step {
    bool wanted;
    const char* title;
    const char* extension;  // of the file the step writes
    // Captures the arguments by reference, so a step must not outlive this call.
    std::function<void()> write;
  };
  const bool main_fans = net.NMain_Fan > 0;
  const bool results = net.Result_Exist != 0;
  // The conditions are evaluated here, before the first writer runs, so a writer that changes the
  // network cannot alter which steps follow.
  const Step steps[] = {
      {true, "All Files Name", ".zvk", [&] { Write_Index_File(net, folder, name); }},
      {true, "Network Files", ".ntw", [&] { Write_Network_File(net, folder, name); }},
      {net.NIntake > 0, "Network Files", ".ilt", [&] { Write_Intake_File(net, folder, name); }},
      {main_fans, "Main-Fans Set File", ".fst", [&] { Write_Fan_Set_File(net, folder, name); }},
      {main_fans, "Main-Fans Analysis File", ".feq", [&] { Write_Fan_Analysis_File(net, folder, name); }},
      {main_fans, "Main-Fans H-Q File", ".qpf", [&] { Write_Fan_HQ_File(net, folder, name); }},
      {net.NAssist_Fan > 0, "Assist Fan File", ".afn", [&] { Write_Assist_Fan_File(net, folder, name); }},
      {net.NThermal > 0, "Thermal Chr. File", ".tch", [&] { Write_Thermal_File(net, folder, name); }},
      {true, "Node File", ".nod", [&] { Write_Node_File(net, folder, name); }},
      {true, "Airway File", ".arw", [&] { Write_Airway_File(net, folder, name); }},
      {true, "Graphic Parameter File", ".gpr", [&] { Write_Graphic_Para_File(net, folder, name); }},
      {net.CAD_Exist != 0, "Check CAD File", ".cad", [&] { Write_CAD_File(net, folder, name); }},
      {true, "Calc Parameter File", ".cpr", [&] { Write_Calc_Para_File(net, folder, name); }},
      {results, "Answer Press. File", ".prs", [&] { Write_Press_Answer(net, folder, name); }},
      {results, "Answer Flow File", ".flw", [&] { Write_Flow_Answer(net, folder, name); }},
      {true, "Data Option File", ".opt", [&] { Write_Option_File(net, folder, name); }},
  };
  // Reports the failure of `step`; false.
  auto failed = [&](const Step& step, const std::exception& e) {
    // The files written so far were removed on the way here: the set that was
    // in the folder is as it was.
    mouse_pointer().set(pointer::Default);
    const std::string title = std::string("Save ") + step.title;
    if (failure != nullptr) *failure = title + ": " + e.what();
    Msg_Failed_Command(title, e.what(), file_of(e, folder + name + step.extension));
    return false;
  };
  // Declared before the loop because the writers are not handed it: it has to exist before the
  // first of them opens its output.
  ComponentSetOutput set;
  for (const Step& step : steps) {
    if (!step.wanted) continue;
    try {
      step.write();
    } catch (const std::exception& e) {
      return failed(step, e);
    }
  }
  try {
    set.put_in_place();
  } catch (const std::exception& e) {
    // The step of the file that could not take its target's place.
    const std::string file = file_of(e, std::string());
    // Stands when no path matches, so the failure is then reported under the index step.
    const Step* step = &steps[0];
    // Rebuilds each step's target path to find the failed one: folder "/data/", name "mine" and
    // ".arw" give "/data/mine.arw", the airway step.
    for (const Step& s : steps)
      if (s.wanted && folder + name + s.extension == file) step = &s;
    return failed(*step, e);
  }
  return true;
}

}  // namespace zorvak
