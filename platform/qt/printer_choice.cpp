/*
 * Tells where a printer's pages would go, builds an idle replacement for a printer, and turns a
 * failed start into a precise error. An output file takes precedence over a printer's name
 * throughout. The cause of a failure is worked out afterwards, by testing the file's path step by
 * step or by looking at which printers the system has.
 */
#include "platform/qt/printer_choice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/error.h"
#include "platform/qt/text.h"

namespace zorvak {

namespace {

// The error code to raise and the phrase that goes into its message.
struct FileFailure {
  ErrorCode code;
  std::string why;
};

// What the error number says, as a phrase ("permission denied").
std::string system_phrase(int error_number) {
  std::string text = std::generic_category().message(error_number);
  // Lower-cased because the phrase follows a colon in the message; the cast to unsigned char keeps
  // tolower defined for bytes above 127.
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// Why the file `path` cannot be opened for writing. It is found by opening
// the file for appending, which changes nothing in a file that exists; a
// file that this makes is removed again.
FileFailure why_not_writable(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(fs::path(path), ec))
    return {ErrorCode::PathFileAccessError, "the path names a folder, not a file"};
  fs::path folder = fs::path(path).parent_path();
  // A bare name such as out.pdf has no parent path and lies in the current folder.
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, ec)) return {ErrorCode::PathNotFound, "the folder does not exist"};
  const bool exists = ::access(path.c_str(), F_OK) == 0;
  // O_EXCL makes the open fail if the file has appeared since the check, so the unlink below
  // removes only a file made here.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | (exists ? 0 : O_CREAT | O_EXCL), 0666);
  if (fd >= 0) {
    ::close(fd);
    if (!exists) ::unlink(path.c_str());
    // The path can be opened now, so only the general device error is left to report.
    return {ErrorCode::DeviceIoError, "the file could not be opened"};
  }
  const int error_number = errno;
  // A read-only file system (EROFS) counts as denied permission; a full disk, say, becomes
  // PathFileAccessError.
  const bool denied = error_number == EACCES || error_number == EPERM || error_number == EROFS;
  return {denied ? ErrorCode::PermissionDenied : ErrorCode::PathFileAccessError, system_phrase(error_number)};
}

}  // namespace

bool prints_to_printer(const QPrinter& printer) {
  return printer.outputFileName().isEmpty() && !printer.printerName().isEmpty();
}

bool has_destination(const QPrinter& printer) {
  return !printer.outputFileName().isEmpty() || !printer.printerName().isEmpty();
}

std::unique_ptr<QPrinter> fresh_printer_like(const QPrinter& printer) {
  const QPrinterInfo system =
      prints_to_printer(printer) ? QPrinterInfo::printerInfo(printer.printerName()) : QPrinterInfo();
  // A printer that the system no longer knows gives a null info; a default-constructed printer
  // then takes its place.
  auto fresh = system.isNull() ? std::make_unique<QPrinter>() : std::make_unique<QPrinter>(system);
  if (!printer.outputFileName().isEmpty()) {
    fresh->setOutputFormat(printer.outputFormat());
    fresh->setOutputFileName(printer.outputFileName());
  }
  fresh->setPageLayout(printer.pageLayout());
  fresh->setResolution(printer.resolution());
  fresh->setColorMode(printer.colorMode());
  fresh->setCopyCount(printer.copyCount());
  fresh->setCollateCopies(printer.collateCopies());
  fresh->setDuplex(printer.duplex());
  fresh->setPageOrder(printer.pageOrder());
  fresh->setFullPage(printer.fullPage());
  fresh->setDocName(printer.docName());
  fresh->setCreator(printer.creator());
  return fresh;
}

void raise_start_failure(const QPrinter& printer) {
  if (!printer.outputFileName().isEmpty()) {
    const std::string path = path_from_qstring(printer.outputFileName());
    const FileFailure failure = why_not_writable(path);
    raise_for_file(failure.code, "the file cannot be written: " + failure.why, path);
  }
  if (printer.printerName().isEmpty()) {
    raise(ErrorCode::DeviceIoError,
          QPrinterInfo::availablePrinterNames().isEmpty() ? "no printer is installed" : "no printer is chosen");
  }
  raise(ErrorCode::DeviceIoError,
        "the printer " + from_qstring(printer.printerName()) + " could not start the document");
}

}  // namespace zorvak
