#include "model/ver5/import.h"

#include <exception>
#include <initializer_list>

#include "messages/calc_file_messages.h"
#include "model/derived_data.h"
#include "model/equipment_nodes_check.h"
#include "model/junction_check.h"
#include "model/ver5/component_files.h"
#include "model/ver5/index_file.h"
#include "model/ver6/ver6_file.h"
#include "platform/core/error.h"
#include "platform/core/services.h"

namespace zorvak {
namespace {

// Collects the failures of one import.
class Failures {
 public:
  explicit Failures(std::vector<std::string>* list) : list_(list) {}
  std::string* slot() { return &text_; }
  // Records the step's failure; true when it succeeded.
  bool note(bool succeeded) {
    if (!succeeded) {
      all_ok_ = false;
      if (list_ != nullptr) list_->push_back(text_);
    }
    text_.clear();
    return succeeded;
  }
  // A failure outside the component readers; `file` is the file it concerns
  // unless the failure names another.
  void fail(const char* title, const std::exception& e, const std::string& file) {
    mouse_pointer().set(pointer::Default);
    text_ = std::string(title) + ": " + e.what();
    note(false);
    Msg_Failed_Command(title, e.what(), file_of(e, file));
  }
  bool all_ok() const { return all_ok_; }

 private:
  std::vector<std::string>* list_;
  std::string text_;
  bool all_ok_ = true;
};

// A refused set leaves no results marked valid, whatever its readers stored.
void no_valid_results(Network& net) {
  net.Result_Exist = 0;
  net.Annual_Done = 0;
}

// The counts of the network header bound the node map and say which
// equipment files to read: without the header, the nodes, airways and
// results would be read against the network of before the import and fail
// one after another, or worse, fit it. A set whose index lists the header
// must have it; one that lists nodes, airways or results must list it.
void require_network_header(const ComponentTable& c, const std::string& name, const std::string& folder,
                            const std::string& index_path, bool header_exists) {
  if (header_exists) return;
  const std::string& header = c(component::ntw);
  if (!header.empty()) {
    const std::string file = component_file_name(name, header);
    raise_for_file(ErrorCode::FileNotFound,
                   "the network header " + file +
                       ", which the index lists, is not in its folder: the nodes, airways and results of the set "
                       "cannot be read without its counts",
                   folder + file);
  }
  for (const Index slot : {component::nod, component::arw, component::prs, component::flw})
    if (!c(slot).empty())
      raise_for_file(ErrorCode::FileNotFound,
                     "the index lists no network header (.ntw): the nodes, airways and results of the set cannot be "
                     "read without its counts",
                     index_path);
}

// The node file holds only nodes with airways: a node of it that the airway
// file gave no airway means that the two files (or the airway file and the
// header whose counts bound it) are of different networks.
void check_nodes_have_airways(const Network& net, const NodeMap& node_map, const ComponentTable& c,
                              const std::string& name, const std::string& folder) {
  for (Index n = 1; n <= node_map.upper(); ++n) {
    if (node_map(n) != 1 || net.Node_NJunc(n) > 0) continue;
    const std::string airways = component_file_name(name, c(component::arw));
    raise_for_file(ErrorCode::SubscriptOutOfRange,
                   "node " + std::to_string(n) + " of " + component_file_name(name, c(component::nod)) +
                       " has no airway in " + airways + ": the files of the set are of different networks",
                   component_path(folder, name, c(component::arw)));
  }
}

}  // namespace

bool Read_Data_Files(Network& net, const std::string& index_path, const std::string& folder,
                     std::vector<std::string>* failures) {
  Failures log(failures);
  std::string name;
  ComponentTable c;
  std::vector<std::string> missing;  // the files of the components listed but not there
  try {
    Read_Index_File(net, index_path, name, c);
  } catch (const std::exception& e) {
    log.fail(index_read_title, e, index_path);
    no_valid_results(net);
    return false;
  }

  try {
    auto exists = [&](Index slot) { return File_Exists(folder, name, c(slot)); };
    // An index whose components are all missing or unusable would import
    // an empty network under its name: the import fails instead.
    bool any_component = false;
    for (Index slot = 1; slot <= component::count; ++slot) {
      if (exists(slot))
        any_component = true;
      else if (!c(slot).empty())
        missing.push_back(component_file_name(name, c(slot)));
    }
    if (!any_component)
      raise_for_file(ErrorCode::FileNotFound, "the index names no component file of the set that can be read",
                     index_path);
    require_network_header(c, name, folder, index_path, exists(component::ntw));
    if (exists(component::ntw)) log.note(Read_Network_File(net, folder, name, c(component::ntw), log.slot()));
    NodeMap node_map(0, net.NNode);
    if (net.NIntake > 0) log.note(Read_Intake_File(net, folder, name, c(component::ilt), log.slot()));
    if (net.NMain_Fan > 0) log.note(Read_Fan_Set_File(net, folder, name, c(component::fst), log.slot()));
    if (exists(component::nod)) log.note(Read_Node_File(net, folder, name, c(component::nod), node_map, log.slot()));
    if (exists(component::arw)) {
      if (net.Data_Version == 4)
        log.note(Read_Airway_File_V4(net, folder, name, c(component::arw), node_map, log.slot()));
      else if (net.Data_Version == 5)
        log.note(Read_Airway_File_V5(net, folder, name, c(component::arw), node_map, log.slot()));
    }
    if (exists(component::cad)) log.note(Read_CAD_File(net, folder, name, c(component::cad), log.slot()));
    if (net.NMain_Fan > 0) {
      log.note(Read_Fan_Analysis_File(net, folder, name, c(component::feq), log.slot()));
      log.note(Read_Fan_HQ_File(net, folder, name, c(component::qpf), log.slot()));
    }
    if (net.NAssist_Fan > 0) log.note(Read_Assist_Fan_File(net, folder, name, c(component::afn), log.slot()));
    if (exists(component::tch)) log.note(Read_Thermal_File(net, folder, name, c(component::tch), log.slot()));
    if (exists(component::cpr)) log.note(Read_Calc_Para_File(net, folder, name, c(component::cpr), log.slot()));
    bool press_read = false;
    bool flow_read = false;
    if (exists(component::prs))
      press_read = log.note(Read_Press_Answer(net, folder, name, c(component::prs), log.slot()));
    std::string unfit_flows;
    if (exists(component::flw))
      flow_read = log.note(Read_Flow_Answer(net, folder, name, c(component::flw), log.slot(), &unfit_flows));
    if (exists(component::gpr)) {
      if (net.Data_Version == 4)
        log.note(Read_Graphic_Para_File_V4(net, folder, name, c(component::gpr), log.slot()));
      else if (net.Data_Version == 5)
        log.note(Read_Graphic_Para_File(net, folder, name, c(component::gpr), log.slot()));
    }
    if (exists(component::opt)) log.note(Read_Option_File(net, folder, name, c(component::opt), log.slot()));
    // Either result file alone marks the results valid, with the other half
    // zero; and results are those of the data they were computed on only
    // while no file of the set is missing. The annual base of the seasonal
    // calculation comes from them too.
    if (!press_read || !flow_read || !missing.empty()) {
      net.Result_Exist = 0;
      net.Annual_Done = 0;
    }
    // A set whose readers all succeeded must still hold every airway under
    // both ends and its intakes and fans at its nodes; after a failed reader
    // the import fails anyway.
    if (log.all_ok()) {
      if (exists(component::nod) && exists(component::arw)) check_nodes_have_airways(net, node_map, c, name, folder);
      // The airflow results of a set without missing files must be those of
      // its airways.
      if (flow_read && missing.empty() && !unfit_flows.empty())
        raise_for_file(ErrorCode::SubscriptOutOfRange,
                       "the airflow results are not those of the network of the set: " + unfit_flows,
                       component_path(folder, name, c(component::flw)));
      Check_Junctions(net);
      check_equipment_nodes(net);
      check_ver6_savable(net);
    }
    derive_element_kinds(net);
  } catch (const std::exception& e) {
    log.fail(import_title, e, index_path);
    no_valid_results(net);
    return false;
  }

  // After a failure its message is enough: the caller drops the network.
  if (log.all_ok())
    Msg_Missing_Set_Files(missing);
  else
    no_valid_results(net);
  if (net.Data_Version == 4) Msg_Version4_Data();
  return log.all_ok();
}

}  // namespace zorvak
