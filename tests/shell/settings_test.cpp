// Start-up and shut-down with the settings file "zorvak.ini" in a temporary
// program folder and a fixed clock: what is read, what is written in each
// window state and for each answer, the close question, and the recent-file
// list with its File menu entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMdiArea>

#include "shell/app_state.h"
#include "shell/help_window.h"
#include "shell/main_startup.h"
#include "shell/mdi_child.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak {
namespace {

using testing::process_events;
using testing::ShellTest;

const std::string kQuestion = "Do you really want to exit the application?";

MessageBoxRequest close_question(const std::string& text) {
  return {text, "ZORVAK for Windows", MsgButtons::YesNo, MsgIcon::Question, MsgDefault::Second, false, ""};
}

class SettingsTest : public ShellTest {
 protected:
  // Runs the start-up and gives the main window it shows.
  ZORVAK60& start() {
    Main();
    ZORVAK60* window = zorvak60_if_loaded();
    EXPECT_NE(window, nullptr);
    return *window;
  }

  // Closes the main window by its close box; the user answers the question.
  void close_answering(ZORVAK60& window, std::int16_t answer) {
    services.boxes.expect(close_question(kQuestion), answer);
    window.close();
    process_events();
  }

  std::string ini() const { return folder.exists("zorvak.ini") ? folder.read("zorvak.ini") : "(no file)"; }

  // The File menu's recent-file entries: the caption of each shown one, "-"
  // for a hidden one, and "+" or "-" for the separator above them.
  std::string recent_entries() const {
    ZORVAK60& w = zorvak60();
    std::string s = w.item("Separeter12")->isVisible() ? "+" : "-";
    for (std::int16_t i = 0; i <= 3; ++i) {
      const QAction* entry = w.item("mnuFileComPrefile", i);
      s += " [" + (entry->isVisible() ? entry->text().toStdString() : std::string("-")) + "]";
    }
    return s;
  }
};

TEST_F(SettingsTest, FirstRunClosedMaximisedWritesOnlyTheFiles) {
  ZORVAK60& w = start();
  EXPECT_EQ(Ini_File, folder.file("zorvak.ini"));
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(recent_entries(), "- [-] [-] [-] [-]");
  EXPECT_EQ(the_network().NNode, 5);  // the sample network
  close_answering(w, answer::Yes);
  EXPECT_EQ(zorvak60_if_loaded(), nullptr);
  EXPECT_EQ(ini(), "[Files]\r\n1=\r\n2=\r\n3=\r\n4=\r\n");
}

TEST_F(SettingsTest, ClosingInTheNormalStateWritesPositionInTwipsAndEndTime) {
  ZORVAK60& w = start();
  w.setWindowState(Qt::WindowNoState);
  w.move(40, 30);
  Recent_File(0) = "/mines/north.azv";
  close_answering(w, answer::Yes);
  EXPECT_EQ(ini(),
            "[Position]\r\nTop=450\r\nLeft=600\r\n"
            "[Time]\r\nEndTime=09-30-2003 14:05:09\r\n"
            "[Files]\r\n1=/mines/north.azv\r\n2=\r\n3=\r\n4=\r\n");
}

TEST_F(SettingsTest, ClosingMinimisedOrMaximisedKeepsTheStoredPositionAndTime) {
  const std::string before =
      "[Position]\r\nTop=1200\r\nLeft=300\r\n[Time]\r\nEndTime=01-02-2003 04:05:06\r\n[Files]\r\n1=/a.azv\r\n";
  for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
    SCOPED_TRACE(state == Qt::WindowMinimized ? "minimised" : "maximised");
    folder.write("zorvak.ini", before);
    ZORVAK60& w = start();
    w.setWindowState(state);
    close_answering(w, answer::Yes);
    EXPECT_EQ(ini(),
              "[Position]\r\nTop=1200\r\nLeft=300\r\n[Time]\r\nEndTime=01-02-2003 04:05:06\r\n"
              "[Files]\r\n1=/a.azv\r\n2=\r\n3=\r\n4=\r\n");
  }
}

TEST_F(SettingsTest, AnsweringNoKeepsTheWindowOpenAndStillWritesTheSettings) {
  ZORVAK60& w = start();
  Recent_File(1) = "/mines/south.azv";
  close_answering(w, answer::No);
  EXPECT_EQ(zorvak60_if_loaded(), &w);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(ini(), "[Files]\r\n1=\r\n2=/mines/south.azv\r\n3=\r\n4=\r\n");
}

TEST_F(SettingsTest, TheQuestionWarnsOfLostEditsOnlyAfterADataCheck) {
  ZORVAK60& w = start();
  std::int16_t cancel = 0;
  services.boxes.expect(close_question(kQuestion), answer::No);
  w.MDIForm_QueryUnload(cancel, 0);
  EXPECT_EQ(cancel, -1);

  the_network().Check_Count = 2;
  cancel = 0;
  services.boxes.expect(close_question("The edited Data may be lost.\r" + kQuestion), answer::Yes);
  w.MDIForm_QueryUnload(cancel, 0);
  EXPECT_EQ(cancel, 0);
}

TEST_F(SettingsTest, AnEmptySlotHidesItsEntryAndALaterOneIsStillShown) {
  folder.write("zorvak.ini", "[Files]\r\n1=\r\n2=/mines/R&D/west.azv\r\n");
  start();
  EXPECT_EQ(Recent_File(1), "/mines/R&D/west.azv");
  // An '&' in a path is shown as itself: it is doubled in the caption.
  EXPECT_EQ(recent_entries(), "+ [-] [/mines/R&&D/west.azv] [-] [-]");
}

TEST_F(SettingsTest, ARecentPathIsReadUpTo258Characters) {
  const std::string long_path = "/" + std::string(299, 'p');
  folder.write("zorvak.ini", "[Files]\r\n1=" + long_path + "\r\n");
  start();
  EXPECT_EQ(Recent_File(0), long_path.substr(0, 258));
}

TEST_F(SettingsTest, ARecentPathIsCountedInCharactersAndNeverCutInsideOne) {
  // UTF-8 paths: "\xC3\xBC" is one character of two bytes, "\xE2\x82\xAC" one
  // of three.
  const std::string u = "\xC3\xBC", euro = "\xE2\x82\xAC";
  const std::string at_the_edge = "/" + std::string(256, 'p') + u + "/mine.azv";  // the 258th character is u
  std::string wide = "/";
  for (int i = 0; i < 150; ++i) wide += euro;  // 151 characters, 451 bytes: kept whole
  folder.write("zorvak.ini", "[Files]\r\n1=" + at_the_edge + "\r\n2=" + wide + "\r\n");
  start();
  EXPECT_EQ(Recent_File(0), "/" + std::string(256, 'p') + u);
  EXPECT_EQ(Recent_File(1), wide);
  EXPECT_EQ(recent_entries(), "+ [" + Recent_File(0) + "] [" + wide + "] [-] [-]");
}

TEST_F(SettingsTest, AddingAFifthPathDropsTheOldestAndAddingAListedOneMovesIt) {
  ZORVAK60& w = start();
  for (const char* path : {"/d.azv", "/c.azv", "/b.azv", "/a.azv"}) w.Add_Recent_File(path);
  EXPECT_EQ(recent_entries(), "+ [/a.azv] [/b.azv] [/c.azv] [/d.azv]");
  w.Add_Recent_File("/e.azv");
  EXPECT_EQ(recent_entries(), "+ [/e.azv] [/a.azv] [/b.azv] [/c.azv]");
  w.Add_Recent_File("/b.azv");  // at index 2: to the top, 0 and 1 down one, 3 stays
  EXPECT_EQ(recent_entries(), "+ [/b.azv] [/e.azv] [/a.azv] [/c.azv]");
  w.Add_Recent_File("/B.azv");  // letter case counts: a new entry
  EXPECT_EQ(recent_entries(), "+ [/B.azv] [/b.azv] [/e.azv] [/a.azv]");
  close_answering(w, answer::Yes);
  EXPECT_NE(ini().find("1=/B.azv\r\n2=/b.azv\r\n3=/e.azv\r\n4=/a.azv\r\n"), std::string::npos) << ini();
}

TEST_F(SettingsTest, ARecentPathWithALineBreakIsLeftOutAndTheOthersAreKept) {
  // A line break is legal in a file name, but a settings line cannot hold it.
  ZORVAK60& w = start();
  for (const char* path : {"/d.azv", "/c\n[Files]\n1=x.azv", "/b.azv", "/a.azv"}) w.Add_Recent_File(path);
  close_answering(w, answer::Yes);
  EXPECT_EQ(ini(), "[Files]\r\n1=/a.azv\r\n2=/b.azv\r\n3=\r\n4=/d.azv\r\n");
  start();
  EXPECT_EQ(recent_entries(), "+ [/a.azv] [/b.azv] [-] [/d.azv]");
}

TEST_F(SettingsTest, MovingAnEntryOverAHoleShowsItAtTheTopAndHidesTheHole) {
  folder.write("zorvak.ini", "[Files]\r\n1=\r\n2=/b.azv\r\n3=\r\n4=/d.azv\r\n");
  ZORVAK60& w = start();
  EXPECT_EQ(recent_entries(), "+ [-] [/b.azv] [-] [/d.azv]");
  w.Move_Recent_File(1);
  EXPECT_EQ(recent_entries(), "+ [/b.azv] [-] [-] [/d.azv]");
  w.Add_Recent_File("/d.azv");
  EXPECT_EQ(recent_entries(), "+ [/d.azv] [/b.azv] [-] [-]");
  EXPECT_THROW(w.Move_Recent_File(4), RuntimeError);
}

TEST_F(SettingsTest, AReadOnlyProgramFolderKeepsTheRecentFilesInTheUsersFolder) {
  // Installed where the user may not write, the settings go to the user's
  // own folder, and the next start reads them from there.
  testing::TempDir user;
  services.folder.set_writable(user.path().string() + "/");
  ZORVAK60& w = start();
  EXPECT_EQ(Ini_File, user.file("zorvak.ini"));
  w.Add_Recent_File("/mines/north.azv");
  close_answering(w, answer::Yes);
  EXPECT_FALSE(folder.exists("zorvak.ini"));
  EXPECT_NE(user.read("zorvak.ini").find("1=/mines/north.azv\r\n"), std::string::npos);

  start();
  EXPECT_EQ(recent_entries(), "+ [/mines/north.azv] [-] [-] [-]");
}

TEST_F(SettingsTest, StartUpMakesTheDataFolderCurrentWhenThereIsOne) {
  start();
  process_events();
  const QString before = QDir::currentPath();
  EXPECT_NE(before, QString::fromStdString(folder.file("DATA")));
  delete zorvak60_if_loaded();
  QDir().mkpath(QString::fromStdString(folder.file("DATA")));
  start();
  EXPECT_EQ(QDir::currentPath(), QString::fromStdString(folder.file("DATA")));
}

TEST_F(SettingsTest, AProgramFolderAndRecentFilesOutsideAsciiKeepTheirBytes) {
  const std::string program = folder.file("\xD1\x88\xD0\xB0\xD1\x85\xD1\x82\xD0\xB0") + "/";  // "шахта/"
  const std::string recent =
      "/donn\xC3\xA9"
      "es/S\xC3\xBC"
      "d mine.azv";  // "/données/Süd mine.azv"
  QDir().mkpath(QString::fromUtf8(program + "DATA"));
  services.folder.set(program);
  testing::write_bytes(program + "zorvak.ini", "[Files]\r\n1=" + recent + "\r\n");
  ZORVAK60& w = start();
  EXPECT_EQ(Ini_File, program + "zorvak.ini");
  EXPECT_EQ(QDir::currentPath(), QString::fromUtf8(program + "DATA"));
  EXPECT_EQ(Help_File, program + "zorvak-help.html");
  EXPECT_EQ(w.item("mnuFileComPrefile", 0)->text(), QString::fromUtf8(recent));
  close_answering(w, answer::No);
  EXPECT_NE(testing::read_bytes(program + "zorvak.ini").find("1=" + recent + "\r\n"), std::string::npos);
}

TEST_F(SettingsTest, ExitAfterTheQuestionUnloadsTheChildWindowsAndClosesTheHelpWithoutAskingAgain) {
  testing::write_bytes(folder.path() / "zorvak-help.html", "<html><body><h1>Contents</h1></body></html>");
  ZORVAK60& w = start();
  EXPECT_EQ(Help_File, folder.file("zorvak-help.html"));
  if (the_network().CAD_Exist == 0) services.boxes.expect_text_containing("Gnerate rough CAD data", answer::No);
  w.mnuWinSelCom_Click(3);
  Show_Help_Contents();
  ASSERT_NE(help_window(), nullptr);
  EXPECT_TRUE(help_window()->isVisible());

  std::int16_t cancel = 0;
  services.boxes.expect(close_question(kQuestion), answer::Yes);
  w.MDIForm_QueryUnload(cancel, 0);
  ASSERT_EQ(cancel, 0);
  w.close_confirmed();  // no second question: the script holds none
  process_events();
  EXPECT_EQ(zorvak60_if_loaded(), nullptr);
  EXPECT_EQ(help_window(), nullptr);
  EXPECT_EQ(ini(), "[Files]\r\n1=\r\n2=\r\n3=\r\n4=\r\n");
}

TEST_F(SettingsTest, AClosedMainWindowIsCreatedAnewOnItsNextUse) {
  ZORVAK60& w = start();
  w.mnuWinSelCom_Click(0);
  close_answering(w, answer::Yes);
  ZORVAK60& again = zorvak60();
  EXPECT_EQ(again.Tag("mnuWindowCom"), "none");
  EXPECT_FALSE(again.item("mnuDataCom")->isVisible());
  EXPECT_TRUE(again.mdiArea()->subWindowList().isEmpty());
}

}  // namespace
}  // namespace zorvak
