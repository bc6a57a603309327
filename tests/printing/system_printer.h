// A printer of the system as the program sees one (named, no output file),
// for a machine that has none: its paper is a PDF file that the test reads
// back. Made to refuse, it fails to start every document and then stays busy
// ("active") for good, as Qt's own printers do after a failed start.
#pragma once

#include <QPrinter>
#include <memory>
#include <string>

namespace zorvak::testing {

class SystemPrinter : public QPrinter {
 public:
  // A printer named `name` at 600 dpi on A4 whose pages land in the PDF file
  // `paper`; with `refuses` set, no document ever starts and nothing lands
  // there.
  SystemPrinter(const std::string& name, const std::string& paper, bool refuses = false);
  ~SystemPrinter() override;

 private:
  class Paper;
  class Engine;
  class Refusal;
  std::unique_ptr<Paper> paper_;
  std::unique_ptr<Refusal> refusal_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace zorvak::testing
