// A close of a dialog that comes while its Print runs, as code or another
// program asks it (a click on the close box is user input, which the print
// holds back anyway): while the question "Print out ... ?" waits for its
// answer (a shown box lets queued events run), or while the rows print (the
// print lets them run after each row). The print goes to a printer of the
// system whose paper is a PDF file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"

class QAbstractButton;
class QDialog;

namespace zorvak {

class FlexGrid;

namespace testing {

enum class PrintStage { Question, Rows };

std::string stage_name(PrintStage stage);

// A shown dialog that prints its grid with its Print button, asking
// `question` first.
struct DialogPrint {
  QDialog& dialog;
  FlexGrid& grid;
  QAbstractButton& print;
  std::string question;
};

// Writes "LastRow" into the last cell of the grid, clicks Print, answers Yes,
// and has the dialog closed at `stage`; other boxes go to `boxes`, the paper
// is a file of `folder`. Success when the close came before the print
// ended, the dialog was still shown right after it, and the last row
// reached the paper.
::testing::AssertionResult close_waits_for_print(const DialogPrint& target, PrintStage stage, ScriptedMessageBox& boxes,
                                                 TempDir& folder);

}  // namespace testing
}  // namespace zorvak
