#include "printing/wiring.h"

#include <memory>

#include "printing/data_printer.h"
#include "shell/shell_registry.h"

namespace zorvak {

void register_printing(ShellRegistry& registry) { registry.set_data_printing(std::make_shared<DataPrinter>()); }

}  // namespace zorvak
