/*
 * Keeps at most one help window behind a guarded pointer: opening builds it if none exists and
 * reloads the document each time, and closing deletes it, so that a later opening starts from a
 * new window.
 */
#include "shell/help_window.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

QPointer<QWidget> g_help;

}  // namespace

void Show_Help_Contents() {
  if (g_help.isNull()) {
    g_help = new QWidget(nullptr, Qt::Window);
    // Once the closed window is deleted, the QPointer turns null by itself, which is what makes
    // the isNull() tests here reliable.
    g_help->setAttribute(Qt::WA_DeleteOnClose);
    g_help->setObjectName("HelpWindow");
    g_help->setWindowTitle("ZORVAK Help");
    g_help->setWindowIcon(program_icon());
    auto* browser = new QTextBrowser(g_help);
    browser->setObjectName("txtHelp");
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(g_help);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    g_help->resize(640, 600);
  }
  // Found by object name, since the window may have been built in an earlier call.
  auto* browser = g_help->findChild<QTextBrowser*>("txtHelp");
  const QString path = path_to_qstring(Help_File);
  if (QFileInfo(path).isFile()) {
    browser->setSource(QUrl::fromLocalFile(path));
    browser->moveCursor(QTextCursor::Start);  // the contents stand at the top
    browser->ensureCursorVisible();
  } else {
    browser->setPlainText("The help file " + path + " cannot be found.");
  }
  g_help->show();
  g_help->raise();
  g_help->activateWindow();
}

void Quit_Help() {
  if (!g_help.isNull()) g_help->close();
}

QWidget* help_window() { return g_help.data(); }

}  // namespace zorvak
