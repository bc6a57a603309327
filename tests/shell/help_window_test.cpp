// The help window: the program's help document opened at its contents, and
// closed by the help's quit.
#include "shell/help_window.h"

#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QWidget>
#include <filesystem>

#include "shell/app_state.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak {
namespace {

using testing::ShellTest;

// Walks one open, reopen and quit cycle through the fixture's global state. Help_File has to be
// set before Show_Help_Contents, which takes no argument and finds the document through it.
TEST_F(ShellTest, HelpOpensTheShippedDocumentAtItsContentsAndQuitClosesIt) {
  Help_File = ZORVAK_HELP_FILE;
  Show_Help_Contents();
  QWidget* help = help_window();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  auto* browser = help->findChild<QTextBrowser*>("txtHelp");
  ASSERT_NE(browser, nullptr);
  const QString text = browser->toPlainText();
  for (const char* section : {"Contents", "What the program does", "The windows", "The menus", "The data files"})
    EXPECT_TRUE(text.contains(section)) << section;
  // A cursor at the very start of the text stands for the document being opened at its contents.
  EXPECT_TRUE(browser->textCursor().atStart());

  Show_Help_Contents();  // a second call reuses the window
  EXPECT_EQ(help_window(), help);
  Quit_Help();
  testing::process_events();
  EXPECT_EQ(help_window(), nullptr);
  Quit_Help();  // nothing open: nothing happens
}

TEST_F(ShellTest, HelpWithoutItsFileSaysSoInTheHelpWindow) {
  // Nothing creates missing.html in the test folder, so the window still has to open and carry the
  // message as its own text.
  Help_File = folder.file("missing.html");
  Show_Help_Contents();
  ASSERT_NE(help_window(), nullptr);
  EXPECT_TRUE(help_window()->findChild<QTextBrowser*>("txtHelp")->toPlainText().contains("cannot be found"));
}

TEST_F(ShellTest, HelpInAFolderNamedOutsideAsciiIsFound) {
  // The escapes spell the folder name in UTF-8 bytes, so the path doesn't depend on the encoding
  // the compiler assumes for the source.
  const std::string help = folder.file("\xD1\x88\xD0\xB0\xD1\x85\xD1\x82\xD0\xB0") + "/zorvak-help.html";  // "шахта/"
  // The folder has to exist before the document can be written into it.
  std::filesystem::create_directories(std::filesystem::path(help).parent_path());
  testing::write_bytes(help, "<html><body><h1>Contents</h1></body></html>");
  Help_File = help;
  Show_Help_Contents();
  ASSERT_NE(help_window(), nullptr);
  EXPECT_EQ(help_window()->findChild<QTextBrowser*>("txtHelp")->toPlainText(), "Contents");
}

}  // namespace
}  // namespace zorvak
