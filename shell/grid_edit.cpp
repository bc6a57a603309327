#include "shell/grid_edit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

#include "messages/data_messages.h"
#include "platform/core/error.h"
#include "platform/qt/event_loop_work.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"

namespace zorvak {

namespace {

// The current cell's rectangle in the coordinates of the editor's parent (the
// grid's container when the editor is the grid's sibling, as the windows lay
// them out).
QRect cell_rect_for(const FlexGrid& grid, const QWidget& editor) {
  const QRect cell = grid.cell_rect(grid.Row(), grid.Col());
  const QWidget* parent = editor.parentWidget();
  if (parent == nullptr) return QRect(grid.mapToGlobal(cell.topLeft()), cell.size());
  return QRect(parent->mapFromGlobal(grid.mapToGlobal(cell.topLeft())), cell.size());
}

// Lets the events already posted run (the grid's focus handling among them),
// but no new user input: a key typed meanwhile waits for the edit to end.
void process_pending_events() { EventLoopWork::yield(); }

// Gives the grid the focus, whose owner writes the edit and hides the text
// box; false when the owner refused the edit (Edit_Box_Text), which leaves
// the text box open.
bool give_focus_and_wait(FlexGrid& grid, const QWidget& box) {
  grid.SetFocus();
  process_pending_events();
  return qobject_cast<const QLineEdit*>(&box) == nullptr || !box.isVisible();
}

}  // namespace

void Show_Edit_Box(FlexGrid& grid, QLineEdit& box, std::int16_t& KeyAscii) {
  if (KeyAscii < 0 || KeyAscii > 32) {
    // The grid hands Windows-1252 codes, and -1 for a character the code
    // page lacks, which it keeps as typed; any other code types '?'.
    if (KeyAscii < 0 && !grid.last_typed().isEmpty()) {
      box.setText(grid.last_typed());
    } else {
      const char typed = KeyAscii > 255 || KeyAscii < 0 ? '?' : static_cast<char>(KeyAscii);
      box.setText(to_qstring(std::string(1, typed)));
    }
    box.setCursorPosition(static_cast<int>(box.text().size()));
  } else {
    box.setText(to_qstring(grid.Text()));
    box.setCursorPosition(std::min<int>(1000, static_cast<int>(box.text().size())));
  }
  box.setGeometry(cell_rect_for(grid, box));
  box.setVisible(true);
  box.raise();
  box.setFocus(Qt::OtherFocusReason);
}

void Show_Edit_List(FlexGrid& grid, QComboBox& list, const std::vector<std::string>& names, std::int16_t& count) {
  const QRect cell = cell_rect_for(grid, list);
  for (int i = 1; i <= count; ++i) {
    if (i - 1 >= list.count() || static_cast<std::size_t>(i) > names.size())
      raise(ErrorCode::InvalidCall, "Invalid property array index");
    list.setItemText(i - 1, to_qstring(names[static_cast<std::size_t>(i - 1)]));
  }
  list.setGeometry(cell.x(), cell.y(), cell.width(), list.height());
  list.setVisible(true);
  list.raise();
  list.setFocus(Qt::OtherFocusReason);
  list.repaint();
}

std::optional<std::string> Edit_Box_Text(FlexGrid& grid, QLineEdit& box) {
  const QString outside = first_character_outside_code_page(box.text());
  if (outside.isEmpty()) return from_qstring(box.text());
  Msg_Character_Not_Stored(outside.toStdString(), static_cast<std::int32_t>(outside.toUcs4().value(0)));
  box.setVisible(true);
  box.setFocus(Qt::OtherFocusReason);
  // A click on another cell gave the grid the focus before its press: with
  // the grid disabled until the press has passed, the press neither moves the
  // current cell away from the open edit nor has the edit refused again.
  grid.setEnabled(false);
  QTimer::singleShot(0, &grid, [&grid] { grid.setEnabled(true); });
  return std::nullopt;
}

void Edit_Box_KeyDown(FlexGrid& grid, QWidget& box, std::int16_t& KeyCode, std::int16_t& /*Shift*/) {
  switch (KeyCode) {
    case 13: {
      if (!give_focus_and_wait(grid, box)) break;
      const std::int16_t move = the_network().Opt_Move_Sel;
      if (move == 0) {
        if (grid.Row() < grid.Rows() - 1) grid.Set_Row(grid.Row() + 1);
      } else if (move == 1) {
        if (grid.Col() < grid.Cols() - 1) grid.Set_Col(grid.Col() + 1);
      }
      break;
    }
    case 27:
      box.setVisible(false);
      grid.SetFocus();
      break;
    case 38:
      if (!give_focus_and_wait(grid, box)) break;
      if (grid.Row() > grid.FixedRows()) grid.Set_Row(grid.Row() - 1);
      break;
    case 40:
      if (!give_focus_and_wait(grid, box)) break;
      if (grid.Row() < grid.Rows() - 1) grid.Set_Row(grid.Row() + 1);
      break;
    default:
      break;
  }
}

EditorKeys::EditorKeys(QWidget& editor) : QObject(&editor) { editor.installEventFilter(this); }

EditorKeys* EditorKeys::watch(QWidget& editor) { return new EditorKeys(editor); }

bool EditorKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  std::int16_t KeyCode = virtual_key_code(*key);
  std::int16_t Shift = shift_state(key->modifiers());
  emit KeyDown(KeyCode, Shift);
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

}  // namespace zorvak
