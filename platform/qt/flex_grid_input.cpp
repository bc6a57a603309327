// The flexible grid under the user's hands: keys and typed characters,
// moving and extending the selection with keys and the mouse, the heading
// bands' clicks and drags, focus.
#include <QAbstractButton>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <optional>

#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/qt/control_focus.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/flex_grid_parts.h"

namespace zorvak {

namespace {

// Turns the user's keys, typed text, mouse and focus changes into moves of the grid's selection
// and into the grid's own signals. A key goes out as KeyDown, then either moves the selection
// through navigate or goes out as KeyPress. Mouse presses on cells, heading bands and corner meet
// in press, which selects first and then emits MouseDown; release and double_click follow it. The
// handlers share row_ and col_ as the fixed end of the selected block, row_sel_ and col_sel_ as
// its moving end, drag_ for the kind of drag under way and click_pending_ for a press still owed a
// Click.
std::int16_t button_code(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

bool is_navigation_key(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

// The character a key types (a carriage return for Enter, an escape, a
// backspace); nothing for a key that types none.
std::optional<QString> typed_character(const QKeyEvent& event) {
  // Tested before the switch, so that Enter, Escape and Backspace held with Ctrl or Alt type
  // nothing either.
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QString(QChar(13));
    case Qt::Key_Escape:
      return QString(QChar(27));
    case Qt::Key_Backspace:
      return QString(QChar(8));
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  const QChar first = text.at(0);
  // Other control characters, and the 127 that Delete may carry as its text, are not typed
  // characters.
  if (first.unicode() < 32 || first.unicode() == 127) return std::nullopt;
  // A character beyond the 16-bit range takes two QChars; cutting it to one would leave half a
  // surrogate pair.
  return text.left(first.isHighSurrogate() ? 2 : 1);
}

// One typed character as KeyPress hands it: its Windows-1252 code, or -1 for
// a character the code page lacks.
std::int16_t key_ascii_of(const QString& character) {
  // Asked before the conversion, so that a character without a code becomes -1 and not some
  // substitute's code.
  if (!first_character_outside_code_page(character).isEmpty()) return -1;
  const std::string bytes = from_qstring(character);
  // The step through unsigned char keeps the upper half of the code page positive: é is byte 0xE9
  // and gives 233, where a signed char would give -23.
  return bytes.empty() ? std::int16_t{-1} : static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0]));
}

}  // namespace

// Maps Qt's key numbers to Windows virtual-key codes by offset for letters, digits and function
// keys, by table for the rest, and to 0 for a key in neither. F5 gives 112 + 4 = 116; a 7 gives 55
// on the main keys and 103 on the keypad.
std::int16_t virtual_key_code(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::int16_t>(65 + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::int16_t>((keypad ? 96 : 48) + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::int16_t>(112 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; both give 9, and the Shift shows only in
    // shift_state.
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_NumLock:
      return 144;
    // The code names the physical key, not the sign: off the keypad an asterisk is taken as the 8
    // key (56), and a plus shares 187 with the equals sign.
    case Qt::Key_Asterisk:
      return keypad ? 106 : 56;
    case Qt::Key_Plus:
      return keypad ? 107 : 187;
    case Qt::Key_Minus:
      return keypad ? 109 : 189;
    case Qt::Key_Period:
      return keypad ? 110 : 190;
    case Qt::Key_Slash:
      return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
      return 186;
    case Qt::Key_Equal:
      return 187;
    case Qt::Key_Comma:
      return 188;
    case Qt::Key_QuoteLeft:
      return 192;
    case Qt::Key_BracketLeft:
      return 219;
    case Qt::Key_Backslash:
      return 220;
    case Qt::Key_BracketRight:
      return 221;
    case Qt::Key_Apostrophe:
      return 222;
    default:
      return 0;
  }
}

// The three bits add up, so Shift with Ctrl gives 1 + 2 = 3.
std::int16_t shift_state(Qt::KeyboardModifiers modifiers) {
  std::int16_t s = 0;
  if (modifiers & Qt::ShiftModifier) s |= 1;
  if (modifiers & Qt::ControlModifier) s |= 2;
  if (modifiers & Qt::AltModifier) s |= 4;
  return s;
}

// Without extend the block starts anew at the given cell; with it only the moving end follows and
// row_ and col_ stay. In the row and column modes extending leaves the other direction alone, so a
// block that spans whole rows or columns keeps doing so.
void FlexGrid::select_by_user(std::int32_t row, std::int32_t col, bool extend) {
  switch (selection_mode_) {
    case SelectionByRow:
      if (extend) {
        row_sel_ = row;
      } else {
        // Starts at the first scrollable column, or at the given one when all columns are fixed.
        // The far column is set after move_current, so that the whole row has the last word.
        move_current(row, fixed_cols_ < cols_ ? fixed_cols_ : col);
        col_sel_ = cols_ - 1;
      }
      break;
    case SelectionByColumn:
      if (extend) {
        col_sel_ = col;
      } else {
        move_current(fixed_rows_ < rows_ ? fixed_rows_ : row, col);
        row_sel_ = rows_ - 1;
      }
      break;
    default:
      if (extend) {
        row_sel_ = row;
        col_sel_ = col;
      } else {
        move_current(row, col);
      }
      break;
  }
  viewport()->update();
}

void FlexGrid::navigate(const QKeyEvent& event) {
  // Without a scrollable cell there is nowhere to go, and the clamps below would get a lower bound
  // above the upper one, which std::clamp does not allow.
  if (rows_ <= fixed_rows_ || cols_ <= fixed_cols_) return;
  const int key = event.key();
  const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
  const bool ctrl = event.modifiers() & Qt::ControlModifier;
  // Whole rows have no sideways step, but Ctrl lets Home and End through, as these then change the
  // row too.
  if (selection_mode_ == SelectionByRow && horizontal && !ctrl) return;
  if (selection_mode_ == SelectionByColumn && !horizontal) return;
  const bool extend = event.modifiers() & Qt::ShiftModifier;
  // Shift continues from the moving end of the block, a plain key from the current cell.
  std::int32_t r = extend ? row_sel_ : row_;
  std::int32_t c = extend ? col_sel_ : col_;
  // A page is one row less than fits, reckoned in rows of default height: 200 pixels with 20-pixel
  // rows give 9. Both lower bounds of 1 matter: the inner one avoids a division by zero, the outer
  // one keeps a low grid moving.
  const int page = std::max(1, viewport()->height() / std::max(1, default_row_pixels()) - 1);
  switch (key) {
    case Qt::Key_Up:
      --r;
      break;
    case Qt::Key_Down:
      ++r;
      break;
    case Qt::Key_Left:
      --c;
      break;
    case Qt::Key_Right:
      ++c;
      break;
    case Qt::Key_PageUp:
      r -= page;
      break;
    case Qt::Key_PageDown:
      r += page;
      break;
    case Qt::Key_Home:
      c = fixed_cols_;
      if (ctrl) r = fixed_rows_;
      break;
    case Qt::Key_End:
      c = cols_ - 1;
      if (ctrl) r = rows_ - 1;
      break;
    default:
      return;
  }
  // Steps and pages that overshoot stop at the first or last scrollable cell.
  r = std::clamp(r, fixed_rows_, rows_ - 1);
  c = std::clamp(c, fixed_cols_, cols_ - 1);
  select_by_user(r, c, extend);
  scroll_to_cell(r, c);
}

// ---- Events -------------------------------------------------------------------------------------

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  std::int16_t code = virtual_key_code(*event);
  emit KeyDown(code, shift_state(event->modifiers()));
  bool used = false;
  // With Alt a navigation key takes the other branch, where typed_character yields nothing, so the
  // event stays unaccepted.
  if (is_navigation_key(event->key()) && !(event->modifiers() & Qt::AltModifier)) {
    // Each navigation key has a nonzero code, so a zero here can only come from a KeyDown handler;
    // the selection then stays put, yet the key counts as used.
    if (code != 0) navigate(*event);
    used = true;
  } else {
    if (const std::optional<QString> typed = typed_character(*event)) {
      // Stored before the signal goes out, since KeyAscii is a mere -1 for a character outside the
      // code page.
      last_typed_ = *typed;
      std::int16_t KeyAscii = key_ascii_of(*typed);
      emit KeyPress(KeyAscii);
      used = true;
    }
  }
  // Escape goes on to the window as well, so that a dialog's Cancel answers it.
  event->setAccepted(used && event->key() != Qt::Key_Escape);
}

// Text committed by an input method comes without key presses, so it gives one KeyPress per
// character and no KeyDown. Text still being composed is ignored.
void FlexGrid::inputMethodEvent(QInputMethodEvent* event) {
  const QString text = event->commitString();
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A surrogate pair counts as one character; a lone high surrogate at the end is taken by
    // itself. The loop's own ++i covers one unit, hence the n - 1 added below.
    const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, n);
    i += n - 1;
    if (character.at(0).unicode() < 32) continue;
    last_typed_ = character;
    std::int16_t KeyAscii = key_ascii_of(character);
    emit KeyPress(KeyAscii);
  }
  event->accept();
}

// row and col count the fixed ones and are -1 where the press hit none; source is the widget whose
// coordinates the event carries. The selection changes before MouseDown, so that a handler finds
// the new one.
void FlexGrid::press(QMouseEvent* event, QWidget* source, std::int32_t row, std::int32_t col, Drag kind) {
  // A click on a cell gives the grid the focus before the press arrives; the
  // heading bands and the corner take no focus of their own, so give it here.
  if (source != viewport() && isEnabled() && !hasFocus()) setFocus(Qt::MouseFocusReason);
  const bool left = event->button() == Qt::LeftButton;
  // A press that selects nothing, or one with another button, must not leave an earlier drag
  // alive.
  drag_ = DragNone;
  if (left) {
    switch (kind) {
      case DragCells:
        if (row >= 0 && col >= 0) {
          select_by_user(row, col, event->modifiers() & Qt::ShiftModifier);
          drag_ = kind;
        }
        break;
      case DragColumns:
        // A heading selects its whole column whatever selection_mode_ says, and Shift does not
        // extend here. Without scrollable rows there is nothing to select.
        if (col >= 0 && rows_ > fixed_rows_) {
          move_current(fixed_rows_, col);
          row_sel_ = rows_ - 1;
          drag_ = kind;
        }
        break;
      case DragRows:
        if (row >= 0 && cols_ > fixed_cols_) {
          move_current(row, fixed_cols_);
          col_sel_ = cols_ - 1;
          drag_ = kind;
        }
        break;
      case DragNone:
        break;
    }
    viewport()->update();
  }
  // Set for a left press even where no cell was hit, so the empty area and the corner give a Click
  // too.
  click_pending_ = left;
  // Positions from the bands, the corner and the cells all get the grid's own origin before they
  // become twips.
  const QPoint at = source->mapTo(this, event->position().toPoint());
  emit MouseDown(button_code(event->button()), shift_state(event->modifiers()),
                 static_cast<float>(twips_from_pixels(at.x())), static_cast<float>(twips_from_pixels(at.y())));
}

void FlexGrid::release(QMouseEvent* event) {
  drag_ = DragNone;
  if (event->button() == Qt::LeftButton && click_pending_) {
    // Cleared before the signal, so that one press gives one Click at most.
    click_pending_ = false;
    emit Click();
  }
}

void FlexGrid::double_click(QMouseEvent* event) {
  // Qt sends the double-click in place of the second press. With nothing pending, the release
  // after it stays silent, and the user's two clicks give Click, then DblClick.
  click_pending_ = false;
  if (event->button() == Qt::LeftButton) emit DblClick();
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  // The view's model leaves out the fixed rows and columns, so they are added back: with one fixed
  // row, view row 0 is grid row 1.
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid())
    press(event, viewport(), index.row() + fixed_rows_, index.column() + fixed_cols_, DragCells);
  else
    press(event, viewport(), -1, -1, DragNone);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
  if (drag_ == DragCells && (event->buttons() & Qt::LeftButton)) drag_to(event->position().toPoint());
}

void FlexGrid::drag_to(const QPoint& pos) {
  // Past an edge the view scrolls on by one row or column a move.
  const QRect area = viewport()->rect();
  // Scrolling comes before the lookup of the cell, so that rowAt and columnAt answer for the view
  // as it now stands.
  if (pos.y() < 0) verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
  if (pos.y() >= area.height()) verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
  if (pos.x() < 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 1);
  if (pos.x() >= area.width()) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + 1);
  const QPoint inside(std::clamp(pos.x(), 0, std::max(0, area.width() - 1)),
                      std::clamp(pos.y(), 0, std::max(0, area.height() - 1)));
  int r = rowAt(inside.y());
  int c = columnAt(inside.x());
  // Inside the viewport rowAt finds nothing only where no row lies, such as below a short grid's
  // last row; the block then reaches to that last row.
  if (r < 0) r = pos.y() < 0 ? 0 : rows_ - fixed_rows_ - 1;
  if (c < 0) c = pos.x() < 0 ? 0 : cols_ - fixed_cols_ - 1;
  // Still negative when the grid has no scrollable row or column.
  if (r < 0 || c < 0) return;
  select_by_user(r + fixed_rows_, c + fixed_cols_, true);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) { release(event); }

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index.isValid()) {
    const std::int32_t r = index.row() + fixed_rows_, c = index.column() + fixed_cols_;
    // A double-click within the selected block leaves it whole; elsewhere it selects the cell
    // first, so that DblClick finds it current.
    if (!in_block(r, c)) select_by_user(r, c, false);
  }
  double_click(event);
}

void FlexGrid::header_press(FlexGridHeader* header, QMouseEvent* event) {
  // Past the last section the index is negative and becomes -1, which press takes as no hit. The 0
  // for the other direction goes unread, since press looks at just one of them for a heading.
  const int section = header->logicalIndexAt(event->position().toPoint());
  if (header == column_heads_)
    press(event, header, 0, section < 0 ? -1 : section + fixed_cols_, DragColumns);
  else
    press(event, header, section < 0 ? -1 : section + fixed_rows_, 0, DragRows);
}

void FlexGrid::header_drag(FlexGridHeader* header, int section) {
  // Only the band where the drag began may extend it, and only the moving end follows.
  if (header == column_heads_ && drag_ == DragColumns)
    col_sel_ = section + fixed_cols_;
  else if (header == row_heads_ && drag_ == DragRows)
    row_sel_ = section + fixed_rows_;
  else
    return;
  viewport()->update();
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
  // The item view's own handling would move its own current index; this grid keeps its own.
  QAbstractScrollArea::focusInEvent(event);
  // paint_cell frames the current cell by whether the grid has the focus, so both focus events
  // repaint.
  viewport()->update();
  if (user_focus_change(*this, *event, {})) emit GotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
  // LostFocus goes out at once when user_focus_change says so; the callback handed over lets it go
  // out from there instead.
  if (user_focus_change(*this, *event, [this] { emit LostFocus(); })) emit LostFocus();
}

void FlexGrid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  // The default row height follows the font, so rows without a height of their own need measuring
  // again.
  if (event->type() == QEvent::FontChange) apply_all_sizes();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps the corner widget from its own handling, which in a table view would draw
  // a button and select everything.
  if (watched == corner_ && corner_ != nullptr) {
    switch (event->type()) {
      case QEvent::Paint: {
        QPainter painter(corner_);
        // The corner shows cell (0, 0), which is a heading only while both a fixed row and a fixed
        // column exist.
        if (fixed_rows_ > 0 && fixed_cols_ > 0) paint_fixed_cell(painter, corner_->rect(), 0, 0);
        return true;
      }
      case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent*>(event), corner_, -1, -1, DragNone);
        return true;
      case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent*>(event));
        return true;
      case QEvent::MouseButtonDblClick:
        double_click(static_cast<QMouseEvent*>(event));
        return true;
      default:
        break;
    }
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace zorvak
