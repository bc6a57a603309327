// Option > ToolBar View and the Window menu: arranging and selecting the
// child windows, and the list of the open ones.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <algorithm>

#include "messages/calc_file_messages.h"
#include "platform/core/services.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/mdi_child.h"
#include "shell/window_arrange.h"
#include "shell/zorvak60.h"

namespace zorvak {

void ZORVAK60::mnuOptionComTool_Click() {
  try {
    // isHidden tells whether the toolbar itself was hidden, whatever the state of the main window.
    // The check mark is set here because the trigger handler in build_menus takes back the one Qt
    // sets on a click.
    const bool shown = !toolbar_->isHidden();
    toolbar_->setVisible(!shown);
    item("mnuOptionComTool")->setChecked(!shown);
  } catch (const std::exception&) {
    Msg_Error_On("ToolBar View menu");
  }
}

void ZORVAK60::mnuWindowComCascade_Click() {
  // Qt's own cascade shrinks the windows to their smallest size: every open
  // window gets two thirds of the area instead, one title bar below the
  // other, the active one in front. Minimised windows stay icons.
  QList<QMdiSubWindow*> stacking = mdi_area_->subWindowList(QMdiArea::StackingOrder);
  // The stacking order runs from the bottom window to the top one, so placing and raising them in
  // turn keeps their order, with the front window furthest along the cascade.
  std::vector<QMdiSubWindow*> shown;
  for (QMdiSubWindow* window : stacking)
    if (!window->isHidden() && !window->isMinimized()) shown.push_back(window);
  // The title bar height is read from the first window, so there must be one.
  if (shown.empty()) return;
  QMdiSubWindow* active = mdi_area_->activeSubWindow();
  const int title_height = shown.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, shown.front());
  const std::vector<QRect> places =
      cascade(mdi_area_->viewport()->rect(), static_cast<int>(shown.size()), title_height + 4);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The maximised state is left first, so that the window then takes the size and place given
    // here.
    if (shown[i]->isMaximized()) shown[i]->showNormal();
    shown[i]->setGeometry(places[i]);
    shown[i]->raise();
  }
  if (active != nullptr && !active->isMinimized()) active->raise();
}

void ZORVAK60::mnuWindowComTile_Click() {
  // Side by side, the active window leftmost; minimised windows keep their
  // row of icons along the bottom.
  QList<QMdiSubWindow*> stacking = mdi_area_->subWindowList(QMdiArea::StackingOrder);
  std::vector<QMdiSubWindow*> shown;
  int icon_row = 0;
  // Read from the top of the stack down, so the front window comes first and gets column 0.
  for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
    if ((*it)->isHidden()) continue;
    if ((*it)->isMinimized()) {
      // The tallest icon sets the strip kept free: a viewport 700 high with icons of 30 leaves
      // columns of 670. With no open window the column list is empty and the loop below does
      // nothing.
      icon_row = std::max(icon_row, (*it)->height());
    } else {
      shown.push_back(*it);
    }
  }
  QRect area = mdi_area_->viewport()->rect();
  area.setHeight(std::max(0, area.height() - icon_row));
  const std::vector<QRect> columns = tile_side_by_side(area, static_cast<int>(shown.size()));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i]->isMaximized()) shown[i]->showNormal();
    shown[i]->setGeometry(columns[i]);
  }
}

void ZORVAK60::mnuWindowComIcon_Click() {
  std::vector<QMdiSubWindow*> icons;
  std::vector<QSize> sizes;
  // Creation order keeps each icon's place steady however the windows are activated. Both lists
  // grow together, so places[i] belongs to icons[i].
  for (QMdiSubWindow* window : mdi_area_->subWindowList(QMdiArea::CreationOrder)) {
    if (window->isHidden() || !window->isMinimized()) continue;
    icons.push_back(window);
    sizes.push_back(window->size());
  }
  const std::vector<QPoint> places = line_up_icons(mdi_area_->viewport()->rect(), sizes);
  for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->move(places[i]);
}

void ZORVAK60::mnuWinSelCom_Click(std::int16_t Index) {
  static const char* const kKinds[4] = {"database", "analysis", "graphic", "cad"};
  HourglassPointer hourglass;
  try {
    // Guards the cast to ChildKind and the lookup in kKinds; raised inside the try, it ends in the
    // same message as any other failure.
    if (Index < 0 || Index > 3) zorvak::raise(ErrorCode::SubscriptOutOfRange);
    MdiChildWindow* window = show_child_window(static_cast<ChildKind>(Index));
    if (window == nullptr) return;  // nothing registered for the kind (reported)
    // Set only once the window is there, so a kind that cannot be shown leaves the Tag on the
    // previous one. The toolbar and File > Print choose what to act on by this Tag.
    Set_Tag("mnuWindowCom", kKinds[Index]);
    switch (static_cast<ChildKind>(Index)) {
      case ChildKind::Database:
        shell_registry().run(command_name::Show_All_Data);
        break;
      case ChildKind::Analysis:
        for (const char* grid : {"grdPress", "grdFlow"})
          if (auto* control = window->findChild<QWidget*>(grid)) control->hide();
        break;
      case ChildKind::Graphic:
        the_network().Graph_Opened = 1;
        break;
      case ChildKind::Cad:
        break;
    }
  } catch (const std::exception&) {
    // The hourglass object outlives the try block, so the pointer is put back by hand before the
    // message appears.
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Select Window menu");
  }
}

// Runs each time the Window menu is about to show, and rebuilds its list from nothing, so titles,
// numbers and the check mark are current without being tracked in between.
void ZORVAK60::refresh_window_list() {
  QMenu* window_menu = menu("mnuWindowCom");
  for (QAction* entry : window_list_) {
    window_menu->removeAction(entry);
    entry->deleteLater();
  }
  window_list_.clear();
  int number = 0;
  for (QMdiSubWindow* window : mdi_area_->subWindowList(QMdiArea::CreationOrder)) {
    auto* child = qobject_cast<MdiChildWindow*>(window);
    // A window no longer registered for its kind is left out; a sub-window that is no
    // MdiChildWindow is still listed.
    if (child != nullptr && child_window(child->kind()) != child) continue;  // closing
    // The separator is added with the first entry, so an empty list shows none, and it is kept in
    // window_list_ to be removed with the rest.
    if (window_list_.empty()) {
      window_list_.push_back(window_menu->addSeparator());
      window_list_.back()->setObjectName("mnuWindowList");
    }
    ++number;
    // The number is the access key, and an '&' in the title is doubled to show as itself: a second
    // window titled "A & B" gives "&2 A && B".
    QAction* entry = window_menu->addAction(QString("&%1 ").arg(number) + window->windowTitle().replace('&', "&&"));
    entry->setObjectName("mnuWindowList");
    entry->setProperty("Index", number);
    entry->setCheckable(true);
    entry->setChecked(child != nullptr && child == active_child_);
    // The window may be destroyed while its entry still exists; the QPointer is then null and the
    // click does nothing.
    connect(entry, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
      if (window.isNull()) return;
      if (window->isMinimized()) window->showNormal();
      mdi_area_->setActiveSubWindow(window);
    });
    window_list_.push_back(entry);
  }
}

}  // namespace zorvak
