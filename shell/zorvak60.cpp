#include "shell/zorvak60.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "messages/calc_file_messages.h"
#include "model/conversions/date_time_text.h"
#include "model/conversions/number_text.h"
#include "platform/core/error.h"
#include "platform/core/ini_file.h"
#include "platform/core/program_title.h"
#include "platform/core/services.h"
#include "platform/qt/close_between_commands.h"
#include "platform/qt/event_loop_work.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/help_window.h"
#include "shell/mdi_child.h"
#include "shell/menu_bar_keys.h"
#include "shell/menu_state.h"
#include "shell/status_panels.h"
#include "shell/unsaved_changes.h"

// The pictures are compiled into this library; a static library's resources
// are registered by hand, once, from the global namespace.
static void register_shell_resources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(shell);
    return true;
  }();
  (void)registered;
}

namespace zorvak {

const char* const kMainCaption = "ZORVAK(Mine Ventilation Network Analysis) for Windows Ver.6";

namespace {

ZORVAK60* g_main_window = nullptr;

// The picture of a toolbar button: the desktop's icon where its theme has one
// of that meaning, else our own.
struct Picture {
  const char* theme_name;  // "" when no theme icon has the meaning
  const char* file;        // in the resources
};

const Picture kPictures[16] = {
    {"", ""},
    {"document-new", "new.xpm"},
    {"document-open", "open.xpm"},
    {"document-save", "save.xpm"},
    {"document-print", "print.xpm"},
    {"edit-cut", "cut.xpm"},
    {"edit-copy", "copy.xpm"},
    {"edit-paste", "paste.xpm"},
    {"zoom-in", "zoomin.xpm"},
    {"zoom-out", "zoomout.xpm"},
    {"", "rect.xpm"},
    {"camera-photo", "camera.xpm"},
    {"help-contents", "help.xpm"},
    {"", "check.xpm"},
    {"", "attach.xpm"},
    {"view-refresh", "refresh.xpm"},
};

QIcon resource_icon(const char* file) {
  register_shell_resources();
  return QIcon(QString(":/zorvak/icons/") + file);
}

QIcon picture_icon(int number) {
  const Picture& p = kPictures[number];
  const QIcon own = resource_icon(p.file);
  return *p.theme_name != '\0' ? QIcon::fromTheme(p.theme_name, own) : own;
}

}  // namespace

ZORVAK60& zorvak60() {
  if (g_main_window == nullptr) new ZORVAK60;  // the constructor registers and loads it
  return *g_main_window;
}

ZORVAK60* zorvak60_if_loaded() { return g_main_window; }

QIcon program_icon() { return resource_icon("zorvak.xpm"); }

ZORVAK60::ZORVAK60() : mdi_area_(new QMdiArea(this)) {
  g_main_window = this;
  setObjectName("ZORVAK60");
  setWindowIcon(program_icon());
  setAttribute(Qt::WA_DeleteOnClose);
  // The toolbar is shown and hidden by Option > ToolBar View only.
  setContextMenuPolicy(Qt::PreventContextMenu);
  mdi_area_->setObjectName("mdiArea");
  // Closing the active child window activates the one active before it.
  mdi_area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  setCentralWidget(mdi_area_);
  build_menus();
  new MenuBarKeys(*this);
  build_toolbar();
  status_ = new StatusPanels(statusBar());
  rolling_ = new QTimer(this);
  rolling_->setObjectName("tmrRolling");
  rolling_->setInterval(25);
  connect(rolling_, &QTimer::timeout, this, [] { shell_registry().run(command_name::tmrRolling_Timer); });
  connect(mdi_area_, &QMdiArea::subWindowActivated, this, &ZORVAK60::subwindow_activated);
  resize(1024, 720);
  setWindowState(Qt::WindowMaximized);  // the window opens maximised
  MDIForm_Load();
}

ZORVAK60::~ZORVAK60() {
  if (g_main_window == this) g_main_window = nullptr;
  // The base class closes the window and its children when it is destroyed,
  // and the MDI area then reports the activations of the closing sub-windows:
  // by then this object is no ZORVAK60 any more, and must not be called.
  disconnect(mdi_area_, nullptr, this, nullptr);
}

void ZORVAK60::build_menus() {
  std::span<const MenuEntry> table = menu_table();
  std::vector<QMenu*> open_menus;  // the menu of each level being filled
  for (std::size_t i = 0; i < table.size(); ++i) {
    const MenuEntry& e = table[i];
    const bool has_items = i + 1 < table.size() && table[i + 1].level > e.level;
    QMenu* parent = e.level == 0 ? nullptr : open_menus.at(static_cast<std::size_t>(e.level - 1));
    const QString caption = QString::fromLatin1(e.caption);
    QAction* action = nullptr;
    if (has_items) {
      QMenu* m = parent == nullptr ? menuBar()->addMenu(caption) : parent->addMenu(caption);
      m->setObjectName(e.name);
      menus_[e.name] = m;
      open_menus.resize(static_cast<std::size_t>(e.level));
      open_menus.push_back(m);
      action = m->menuAction();
    } else if (std::string_view(e.caption) == "-") {
      action = parent->addSeparator();
    } else {
      action = parent->addAction(caption);
      if (*e.shortcut != '\0') action->setShortcut(QKeySequence(e.shortcut, QKeySequence::PortableText));
      action->setCheckable((e.flags & menu_flag::Checkable) != 0);
      const std::string name = e.name;
      const std::int16_t index = e.index;
      connect(action, &QAction::triggered, this, [this, action, name, index](bool checked) {
        // A click does not check an item: its handler does.
        if (action->isCheckable()) {
          QSignalBlocker block(action);
          action->setChecked(!checked);
        }
        // A command started while work lets the event loop run waits for
        // its end, as the windows the work holds would not survive it.
        EventLoopWork::after_work([self = QPointer<ZORVAK60>(this), item = QPointer<QAction>(action), name, index] {
          if (!self.isNull() && !item.isNull() && self->reachable(item)) self->run_menu_command(name, index);
        });
      });
    }
    action->setObjectName(e.name);
    if (e.index != kNoIndex) action->setProperty("Index", e.index);
    if (e.flags & menu_flag::Hidden) action->setVisible(false);
    if (e.flags & menu_flag::Disabled) action->setEnabled(false);
    if (e.flags & menu_flag::Checked) action->setChecked(true);
    if (parent != nullptr) parent_menu_[action] = parent;
    items_[{e.name, e.index}] = action;
  }
  connect(menus_.at("mnuWindowCom"), &QMenu::aboutToShow, this, &ZORVAK60::refresh_window_list);
}

void ZORVAK60::build_toolbar() {
  toolbar_ = addToolBar("tlbZORVAK");
  toolbar_->setObjectName("tlbZORVAK");
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(16, 16));
  for (const ToolbarEntry& e : toolbar_table()) {
    QAction* action = nullptr;
    if (*e.key == '\0') {
      action = toolbar_->addSeparator();
    } else {
      action = toolbar_->addAction(picture_icon(e.picture), e.tooltip);
      action->setToolTip(e.tooltip);
      action->setObjectName(e.key);
      action->setData(QString(e.key));
      buttons_[e.key] = action;
      const std::string key = e.key;
      connect(action, &QAction::triggered, this, [key] {
        EventLoopWork::after_work([key] { shell_registry().run(command_name::tlbZORVAK_ButtonClick, key); });
      });
    }
    action->setProperty("Position", e.position);
  }
}

QAction* ZORVAK60::item(const std::string& name, std::int16_t index) const {
  auto it = items_.find({name, index});
  if (it == items_.end()) zorvak::raise(ErrorCode::InvalidCall, "No menu item " + name);
  return it->second;
}

std::string ZORVAK60::item_caption(const std::string& name, std::int16_t index) const {
  std::string caption = from_qstring(item(name, index)->text().remove('&'));
  while (!caption.empty() && (caption.back() == '.' || caption.back() == ' ')) caption.pop_back();
  return caption;
}

QMenu* ZORVAK60::menu(const std::string& name) const {
  auto it = menus_.find(name);
  if (it == menus_.end()) zorvak::raise(ErrorCode::InvalidCall, "No menu " + name);
  return it->second;
}

QAction* ZORVAK60::button(const std::string& key) const {
  auto it = buttons_.find(key);
  if (it == buttons_.end()) zorvak::raise(ErrorCode::InvalidCall, "No toolbar button " + key);
  return it->second;
}

namespace {

bool is_menu_name(const std::map<std::pair<std::string, std::int16_t>, QAction*>& items, const std::string& name) {
  auto it = items.lower_bound({name, std::numeric_limits<std::int16_t>::min()});
  return it != items.end() && it->first.first == name;
}

}  // namespace

std::string ZORVAK60::Tag(const std::string& name) const {
  if (!is_menu_name(items_, name)) zorvak::raise(ErrorCode::InvalidCall, "No menu item " + name);
  if (name == "mnuAnalysisComAnnual") return the_network().Wet_Method_Tag;
  auto it = tags_.find(name);
  return it == tags_.end() ? std::string() : it->second;
}

void ZORVAK60::Set_Tag(const std::string& name, const std::string& value) {
  if (!is_menu_name(items_, name)) zorvak::raise(ErrorCode::InvalidCall, "No menu item " + name);
  if (name == "mnuAnalysisComAnnual") {
    the_network().Wet_Method_Tag = value;
  } else {
    tags_[name] = value;
  }
}

// ---- Lifecycle ---------------------------------------------------------------

void ZORVAK60::MDIForm_Load() {
  try {
    setWindowTitle(to_qstring(kMainCaption));
    Set_Tag("mnuWindowCom", "none");
    for (const char* name : {"mnuDataCom", "mnuAnalysisCom", "mnuCADCom", "mnuGraphcom"}) item(name)->setVisible(false);
    Set_Tag("mnuEditCom", "none");
    Set_Edit_Menus(false, false, false, false, false);
    Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
  } catch (const std::exception&) {
    Msg_Error_On("Parent Window");
  }
}

namespace {

// The close question itself: "Do you really want to exit the application?",
// after "The edited Data may be lost." when a data check was run since the
// data were read or saved; No sets Cancel to -1.
void ask_to_exit(std::int16_t& Cancel) {
  std::string question = the_network().Check_Count >= 1 ? "The edited Data may be lost.\r" : "";
  question += "Do you really want to exit the application?";
  const std::int16_t pressed = message_box().show(
      {question, kProgramTitle, MsgButtons::YesNo, MsgIcon::Question, MsgDefault::Second, false, ""});
  if (pressed == answer::No) Cancel = -1;
}

}  // namespace

void ZORVAK60::MDIForm_QueryUnload(std::int16_t& Cancel, std::int16_t /*UnloadMode*/) {
  bool go_on = false;
  try {
    go_on = save_changes_first();
  } catch (const std::exception&) {
    // Changes that could not be offered for saving are not dropped.
  }
  if (!go_on) {
    Cancel = -1;
  } else {
    try {
      ask_to_exit(Cancel);
    } catch (const std::exception&) {
      // The question could not be asked: the close goes on, as a failed step is skipped.
    }
  }
  try {
    Save_Ini_Settings();
  } catch (const std::exception&) {
    // A settings file that cannot be written does not keep the program open.
  }
}

void ZORVAK60::Save_Ini_Settings() {
  const IniFile ini(Ini_File);
  const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
  if (normal) {
    ini.write_string("Position", "Top", plain_text(static_cast<std::int32_t>(y() * Twip_Per_Pixel_Y)));
    ini.write_string("Position", "Left", plain_text(static_cast<std::int32_t>(x() * Twip_Per_Pixel_X)));
    const LocalDateTime now = clock().now();
    ini.write_string("Time", "EndTime", date_text(now) + " " + time_text(now));
  }
  write_recent_files();
}

void ZORVAK60::MDIForm_Unload(std::int16_t& /*Cancel*/) {
  for (const char* lists : {command_name::Empty_Graph_Lists, command_name::Empty_CAD_Lists}) {
    try {
      shell_registry().run(lists);
    } catch (const std::exception&) {
      // A failing step is skipped.
    }
  }
  Quit_Help();
  released_ = true;
  if (g_main_window == this) g_main_window = nullptr;
}

void ZORVAK60::closeEvent(QCloseEvent* event) {
  if (released_) {
    event->accept();
    return;
  }
  // A close asked while a command runs arrives here once the command has
  // ended (platform/qt/close_between_commands.h).
  if (!close_confirmed_) {
    std::int16_t cancel = 0;
    MDIForm_QueryUnload(cancel, 0);
    if (cancel != 0) {
      event->ignore();
      return;
    }
  }
  close_children_and_unload();
  event->accept();
}

void ZORVAK60::close_confirmed() {
  // A close that waits for another command still using the window comes
  // after it with this answer: the user is not asked again.
  close_confirmed_ = true;
  close();
}

void ZORVAK60::close_children_and_unload() {
  // Qt does not close the child windows of a closing main window: close each,
  // so that its own unload runs first; the active one last, so that no other
  // window is activated on the way.
  for (QMdiSubWindow* window : mdi_area_->subWindowList(QMdiArea::ActivationHistoryOrder)) window->close();
  std::int16_t cancel = 0;
  MDIForm_Unload(cancel);
}

// ---- Commands ------------------------------------------------------------------

namespace {

// The commands of the main window's own menus that this window handles.
using OwnCommand = void (ZORVAK60::*)();
const std::map<std::string, OwnCommand>& own_commands() {
  static const std::map<std::string, OwnCommand> commands = {
      {"mnuOptionComTool", &ZORVAK60::mnuOptionComTool_Click},
      {"mnuWindowComCascade", &ZORVAK60::mnuWindowComCascade_Click},
      {"mnuWindowComTile", &ZORVAK60::mnuWindowComTile_Click},
      {"mnuWindowComIcon", &ZORVAK60::mnuWindowComIcon_Click},
  };
  return commands;
}

}  // namespace

void ZORVAK60::run_menu_command(const std::string& name, std::int16_t index) {
  // No window closes before the command has ended; a close asked meanwhile
  // waits for its end.
  const CommandScope command;
  try {
    // A value typed into a cell editor is written into its own cell before
    // any command runs: a command may read the tables, refill or reorder
    // them (a check, a renumbering, a deleted node or row), and an editor
    // left open would then write its text into whatever row comes to stand
    // under it. A refused value stops the command, its message said why.
    if (!shell_registry().commit_open_edit()) return;
    if (auto it = own_commands().find(name); it != own_commands().end()) {
      (this->*(it->second))();
    } else if (name == "mnuWinSelCom") {
      mnuWinSelCom_Click(index);
    } else if (index == kNoIndex) {
      shell_registry().run(name + "_Click");
    } else {
      shell_registry().run(name + "_Click", index);
    }
  } catch (const std::exception&) {
    // Each command reports its own failures; this catches one that escaped,
    // so that it never reaches the event loop, and names the menu item.
    Msg_Error_On(item_caption(name, index) + " menu");
  }
}

bool ZORVAK60::command_wired(const std::string& name) const {
  return own_commands().count(name) != 0 || name == "mnuWinSelCom" || shell_registry().has_command(name + "_Click");
}

bool ZORVAK60::reachable(const QAction* action) const {
  // Qt does not tie an item to the state of the menus above it: a shortcut
  // or a trigger from code must not run the command of an item whose top
  // menu or sub-menu is hidden or disabled.
  if (!action->isEnabled() || !action->isVisible()) return false;
  for (auto it = parent_menu_.find(action); it != parent_menu_.end();
       it = parent_menu_.find(it->second->menuAction())) {
    const QAction* above = it->second->menuAction();
    if (!above->isEnabled() || !above->isVisible()) return false;
  }
  return true;
}

}  // namespace zorvak
