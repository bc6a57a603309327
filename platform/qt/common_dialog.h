// The common dialog of the main window: one object that shows the open-file,
// save-file, font and printer boxes. The commands set its properties before
// they show a box and read the results from it afterwards; the properties keep
// their values from one use to the next, so a box starts with what the last
// one left (the last file name, the last font).
//
// Who shows the boxes is replaceable: the Qt dialogs by default, a scripted
// runner in tests, so a test states what the user picks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QPrinter;

namespace zorvak {

class PagePrinter;
class PrinterObject;

class CommonDialog {
 public:
  enum class Box { Open, Save, Font, Printer };

  // Flag values of the file boxes.
  static constexpr std::int32_t OverwritePrompt = 2;  // ask before replacing a file (save box)
  static constexpr std::int32_t HideReadOnly = 4;     // no read-only check box (ours never has one)
  static constexpr std::int32_t FileMustExist = 4096;

  CommonDialog();
  ~CommonDialog();
  CommonDialog(const CommonDialog&) = delete;
  CommonDialog& operator=(const CommonDialog&) = delete;

  // ---- Properties ------------------------------------------------------------
  // FileName, FileTitle and InitDir are paths of the file system's bytes
  // (UTF-8); the other texts are Windows-1252 bytes.
  std::string FileName;          // full path of the file chosen last
  std::string FileTitle;         // that file's name without its folder
  std::string Filter;            // "description|pattern|description|pattern"; ';' between patterns of one entry
  std::int16_t FilterIndex = 1;  // the entry shown first and, afterwards, the one chosen; counted from 1
  std::int32_t Flags = 0;
  std::string DialogTitle;   // empty: the box's own title
  std::string InitDir;       // empty: the folder of FileName, else the current folder
  std::string DefaultExt;    // added by the save box to a name typed without one
  bool CancelError = false;  // a cancelled box raises CancelError instead of returning
  std::string FontName;
  float FontSize = 0.0f;  // points
  bool FontBold = false;
  bool FontItalic = false;

  // ---- Showing a box ------------------------------------------------------
  // Each shows its box and, when the user confirms, writes the results into
  // the properties. A cancelled box changes nothing; it raises RuntimeError
  // CancelError ("Cancel was selected.") when CancelError is set.
  void ShowOpen();
  void ShowSave();
  void ShowFont();
  void ShowPrinter();

  // Shows `box` and gives true when the user confirmed, having written the
  // results into the dialog. An empty runner restores the Qt dialogs.
  using Runner = std::function<bool(CommonDialog&, Box)>;
  void set_runner(Runner runner);

  // The printer that the printer box sets up.
  QPrinter& printer();
  // The pages of that printer, which every print draws on; they keep their
  // font, scale and open document from one print to the next, and end that
  // document before the printer goes.
  PrinterObject& pages();
  // Leaves the printer idle for the next print, whatever the last one did:
  // ends the document still open on the pages and, when the printer is not
  // idle without one (a document that failed to start), puts a fresh printer
  // with the same choice in its place (platform/qt/printer_choice.h). The
  // pages keep their font and scale.
  void settle_printer() noexcept;
  // Puts `printer` in the place of the printer, the pages printing on it
  // from now on (a test's printer).
  void set_printer(std::unique_ptr<QPrinter> printer);

  // Qt's filter list for Filter: one "description (patterns)" per entry.
  static std::string qt_name_filters(const std::string& filter);

 private:
  void show(Box box);

  Runner runner_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PagePrinter> pages_;  // after printer_, so destroyed before it
};

}  // namespace zorvak
