// What the print box chose for a printer: a printer of the system, or a file
// that the pages replace. A print that shows no box goes straight to a chosen
// printer of the system only; it asks first when the pages would replace a
// file or when nothing is chosen.
//
// Qt keeps a printer whose document failed to start "active" for good: it
// refuses every later document, and every printer or file that the print box
// chooses for it. A fresh printer with the same choice takes its place.
#pragma once

#include <memory>

class QPrinter;

namespace zorvak {

// Whether the pages go to a printer of the system: one is named and no output
// file is set.
bool prints_to_printer(const QPrinter& printer);

// Whether the pages go anywhere: to a printer of the system or to a file.
bool has_destination(const QPrinter& printer);

// A new, idle printer with the choice of `printer`: the same printer of the
// system (when the system still has it) or the same file, and the same page
// layout, resolution, colour mode, copies, duplex, page order and document
// name.
std::unique_ptr<QPrinter> fresh_printer_like(const QPrinter& printer);

// Raises the error of a document that did not start on `printer`, saying
// why: no printer installed or none chosen; the output file that cannot be
// written, and why (the error names the file); or the printer that refused
// it.
[[noreturn]] void raise_start_failure(const QPrinter& printer);

}  // namespace zorvak
