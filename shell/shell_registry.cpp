/*
 * Connects the shell's commands with the windows, dialogs and printing that carry them out, so
 * that a caller needs only a name or a ChildKind. Owners store callables through the setters; run,
 * control and dialog look them up, and a missing or empty one is reported and answered with false
 * or null. Plain, indexed and key commands sit in separate maps, so one name can have a handler in
 * each.
 */
#include "shell/shell_registry.h"

namespace zorvak {

void ShellRegistry::set_factory(ChildKind kind, Factory factory) {
  factories_.at(static_cast<std::size_t>(kind)) = std::move(factory);
}

const ShellRegistry::Factory& ShellRegistry::factory(ChildKind kind) const {
  return factories_.at(static_cast<std::size_t>(kind));
}

void ShellRegistry::set_numbering_listener(ChildKind kind, Command listener) {
  numbering_listeners_.at(static_cast<std::size_t>(kind)) = std::move(listener);
}

void ShellRegistry::numbering_changed(ChildKind changed_by) const {
  // The window that made the change is left out, so it is not called back about its own work;
  // kinds without a listener are passed over.
  for (std::size_t kind = 0; kind < numbering_listeners_.size(); ++kind)
    if (kind != static_cast<std::size_t>(changed_by) && numbering_listeners_[kind]) numbering_listeners_[kind]();
}

void ShellRegistry::set_command(const std::string& name, Command command) { commands_[name] = std::move(command); }

void ShellRegistry::set_indexed_command(const std::string& name, IndexedCommand command) {
  indexed_[name] = std::move(command);
}

void ShellRegistry::set_key_command(const std::string& name, KeyCommand command) { keyed_[name] = std::move(command); }

bool ShellRegistry::has_command(const std::string& name) const {
  // A name counts in whichever map holds it, but each run overload searches only its own map.
  return commands_.count(name) != 0 || indexed_.count(name) != 0 || keyed_.count(name) != 0;
}

bool ShellRegistry::run(const std::string& name) {
  auto it = commands_.find(name);
  if (it == commands_.end() || !it->second) {
    report(name);
    return false;
  }
  Command command = it->second;  // a handler may register another one meanwhile
  command();
  return true;
}

bool ShellRegistry::run(const std::string& name, std::int16_t index) {
  auto it = indexed_.find(name);
  if (it == indexed_.end() || !it->second) {
    // The argument goes into the report: index 2 of a command X reads X(2).
    report(name + "(" + std::to_string(index) + ")");
    return false;
  }
  IndexedCommand command = it->second;
  command(index);
  return true;
}

bool ShellRegistry::run(const std::string& name, const std::string& key) {
  auto it = keyed_.find(name);
  if (it == keyed_.end() || !it->second) {
    report(name + "(\"" + key + "\")");
    return false;
  }
  KeyCommand command = it->second;
  command(key);
  return true;
}

void ShellRegistry::set_unhandled_hook(UnhandledHook hook) { hook_ = std::move(hook); }

void ShellRegistry::set_edit_commit(EditCommit commit) { edit_commit_ = std::move(commit); }

// With no commit function installed nothing can hold the caller back, so the answer is true; the
// query for unchecked edits defaults to false.
bool ShellRegistry::commit_open_edit() const { return !edit_commit_ || edit_commit_(); }

void ShellRegistry::set_unchecked_edits(UncheckedEdits query) { unchecked_edits_ = std::move(query); }

bool ShellRegistry::has_unchecked_edits() const { return unchecked_edits_ && unchecked_edits_(); }

void ShellRegistry::set_renumber_listener(ChildKind kind, RenumberListener listener) {
  renumber_listeners_.at(static_cast<std::size_t>(kind)) = std::move(listener);
}

void ShellRegistry::nodes_renumbered(const NodeNumbering& new_number) const {
  // Unlike numbering_changed, this leaves no kind out: each listener set receives the new numbers.
  for (const RenumberListener& listener : renumber_listeners_)
    if (listener) listener(new_number);
}

void ShellRegistry::report(const std::string& what) {
  if (hook_) {
    hook_(what);
  } else {
    // Reports collect here only while no hook is set; a hook takes them instead.
    unhandled_.push_back(what);
  }
}

void ShellRegistry::set_control_lookup(ChildKind kind, ControlLookup lookup) {
  lookups_.at(static_cast<std::size_t>(kind)) = std::move(lookup);
}

QWidget* ShellRegistry::control(ChildKind kind, const std::string& name, std::int16_t index) {
  const ControlLookup& lookup = lookups_.at(static_cast<std::size_t>(kind));
  // Only a missing lookup is reported here; one that finds no control just returns its null.
  if (!lookup) {
    report(index < 0 ? name : name + "(" + std::to_string(index) + ")");
    return nullptr;
  }
  return lookup(name, index);
}

void ShellRegistry::set_dialog(const std::string& name, DialogAccess access) { dialogs_[name] = std::move(access); }

QWidget* ShellRegistry::dialog(const std::string& name) {
  auto it = dialogs_.find(name);
  if (it == dialogs_.end() || !it->second) {
    report(name);
    return nullptr;
  }
  // Copied for the same reason as a command: the entry may be replaced while the call runs.
  DialogAccess access = it->second;
  return access();
}

void ShellRegistry::set_picture_printing(std::shared_ptr<PicturePrinting> printing) { printing_ = std::move(printing); }

void ShellRegistry::set_data_printing(std::shared_ptr<DataPrinting> printing) { data_printing_ = std::move(printing); }

ShellRegistry& shell_registry() {
  // Built on the first call, so code that registers during static initialisation already finds it
  // constructed.
  static ShellRegistry registry;
  return registry;
}

}  // namespace zorvak
