#include "printing/wiring.h"

#include <memory>

#include "printing/data_printer.h"
#include "printing/picture_printer.h"
#include "shell/shell_registry.h"

namespace zorvak {

void register_printing(ShellRegistry& registry) {
  registry.set_data_printing(std::make_shared<DataPrinter>());
  // The pictures of the CAD and graphic windows.
  registry.set_picture_printing(std::make_shared<PicturePrinter>());
}

}  // namespace zorvak
