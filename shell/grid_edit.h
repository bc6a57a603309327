// The grid-cell editor shared by every window whose grids the user edits
// (the database window, the calculation- and graphic-parameter dialogs).
//
// The grids are not edited in place: the owning window keeps a text box
// (QLineEdit) or a drop-down list (QComboBox), hidden while no cell is edited,
// and these procedures lay it over the grid's current cell, fill it, show it
// and steer it. The owner decides which cells may be edited, opens the editor
// from the grid's KeyPress (with the typed character) and DblClick (with 32),
// and writes the editor's text into the cell itself, from the grid's
// GotFocus and LeaveCell handlers, taking the text box's text through
// Edit_Box_Text and hiding the box only when it gave one. So:
// - Enter, Up and Down in the editor give the grid the focus, whose GotFocus
//   handler writes the edit and hides the editor, then move the current cell
//   (its LeaveCell then finds the editor hidden);
// - Escape hides the editor first and then gives the grid the focus, so
//   nothing is written;
// - a click on another cell of the grid writes the edit the same way: the
//   grid's GotFocus runs before its LeaveCell and its Click.
//
// The editor's key-down events come from EditorKeys, which also keeps Enter,
// Up and Down away from the editor and its window once handled: a dialog's
// default button never fires and a list never changes its entry by them.
// Escape goes on to the window after the editor has handled it, so that a
// dialog whose Cancel answers Esc closes also while an editor is open.
// Ctrl+C, Ctrl+X and Ctrl+V in an open text box act on the box's text, as in
// any text box, not on the grid's cells: a block pasted into the grid while
// its editor is open would be overwritten by the edit's commit.
#pragma once

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace zorvak {

class FlexGrid;

// Lays the text box over the grid's current cell and starts it. KeyAscii
// (a Windows-1252 character code) below 0 or above 32 becomes the box's text
// with the caret after it: typing into a cell replaces its text. A negative
// code is a character the code page lacks: the box takes it as the grid
// keeps it (FlexGrid::last_typed), so that Edit_Box_Text can refuse it. From 0 to 32
// (control keys, the blank a double click sends) the box takes the cell's
// text with the caret at its end. The box is shown, raised and focused.
void Show_Edit_Box(FlexGrid& grid, QLineEdit& box, std::int16_t& KeyAscii);

// Lays the list over the grid's current cell with the cell's width (its
// height stays its own) after setting its entries 0 to count - 1 to names 1
// to count (names[0] is name 1). The list is not emptied first and keeps its
// selected entry; an entry it does not have raises InvalidCall. The list is
// shown, focused and repainted.
void Show_Edit_List(FlexGrid& grid, QComboBox& list, const std::vector<std::string>& names, std::int16_t& count);

// The text box's text as Windows-1252 bytes, for the owner to write into the
// current cell. Text holding a character the code page lacks is never
// written as '?': the edit is refused with Msg_Character_Not_Stored, which
// names the character; the box stays open over its cell with the text as
// typed and takes the focus back, and the result is empty. The grid takes no
// mouse press until the pending events have run, so the click that left the
// box neither moves the current cell nor is refused twice.
std::optional<std::string> Edit_Box_Text(FlexGrid& grid, QLineEdit& box);

// The keys that end or move an edit, by virtual-key code; every other key
// does nothing here. Shift is not read. When the owner refused the edit of a
// text box (it is still open after the grid got the focus), nothing moves.
// - 13 Enter: the grid gets the focus and pending window events run; then the
//   current cell moves one row down (the network's Opt_Move_Sel 0) or one
//   column right (1) unless it is on the last row or column. It never wraps.
// - 27 Escape: the editor is hidden, then the grid gets the focus.
// - 38 Up, 40 Down: as Enter, then one row up (never into the fixed rows) or
//   down (never past the last row), whatever Opt_Move_Sel says.
void Edit_Box_KeyDown(FlexGrid& grid, QWidget& box, std::int16_t& KeyCode, std::int16_t& Shift);

// The key-down events of an editing control, as KeyDown(KeyCode, Shift) with
// the virtual-key code and the shift state (1 Shift, 2 Ctrl, 4 Alt). Connect
// it directly to the owner's handler (txtEdit_KeyDown ...), which calls
// Edit_Box_KeyDown. After KeyDown, Enter, Up and Down are consumed; every
// other key, Escape included, goes on to the control as usual.
class EditorKeys : public QObject {
  Q_OBJECT

 public:
  // Starts watching the control; the watcher belongs to it.
  static EditorKeys* watch(QWidget& editor);

 signals:
  void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit EditorKeys(QWidget& editor);
};

}  // namespace zorvak
