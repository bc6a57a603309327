/*
 * Gives each shell test a known starting state in the process-wide shell data, and puts the
 * registry and the current folder back afterwards. Both are saved in the initializer list, before
 * wire_application runs. On the way out the windows go first, then the pending events, and the
 * registry is restored last, when nothing of the test still uses it.
 */
#include "tests/shell/shell_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>

#include "app/wiring.h"
#include "shell/app_state.h"
#include "shell/file_commands.h"
#include "shell/help_window.h"
#include "shell/zorvak60.h"

namespace zorvak::testing {

ShellTest::ShellTest() : saved_registry_(shell_registry()), saved_current_folder_(QDir::currentPath().toStdString()) {
  services.folder.set(folder.folder());
  wire_application();
  shell_registry().clear_unhandled();
  the_network() = *Network::create();
  // CAD positions exist, so a CAD window opened on the way asks nothing
  // about generating them; the CAD window's own tests ask.
  the_network().CAD_Exist = -1;
  // Indexes 0 to 3 are the four recent-file slots.
  for (int i = 0; i <= 3; ++i) Recent_File(i).clear();
  current_data_file() = {};
  last_data_folder().clear();
  Ini_File = folder.file("zorvak.ini");
  Help_File = folder.file("zorvak-help.html");
  QGuiApplication::clipboard()->clear();
}

ShellTest::~ShellTest() {
  delete zorvak60_if_loaded();
  if (QWidget* help = help_window()) delete help;
  process_events();
  shell_registry() = saved_registry_;
  QDir::setCurrent(QString::fromStdString(saved_current_folder_));
}

ZORVAK60& ShellTest::shown_main_window() {
  ZORVAK60& window = zorvak60();
  window.show();
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  return window;
}

const std::vector<std::string>& ShellTest::unhandled() const { return shell_registry().unhandled(); }

void process_events() {
  // processEvents alone can leave deleteLater objects alive, so their deletion is forced first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace zorvak::testing
