// The Edit menu of the main window (the handlers are ZORVAK60 members, in
// edit_commands.cpp) and what they share with the windows.
//
// Cut, Copy and Paste Overwrite act on the item that has the focus, named by
// the Tag of mnuEditCom: a grid of the database or analysis window (through
// the grid clipboard procedures), a text box of the database window, or the
// drawing of the CAD or graphic window. Paste Insert and the four row
// commands always act on the airway table grdRoot. The windows' folders give
// the grids and text boxes through ShellRegistry::control; the drawings are
// PictureWindow; the picture copy and the print-or-copy dialog are
// PicturePrinting.
//
// The airway table and the picture names of its rows (Airway_Row_Picture of
// the network) stay in step: the names of a row move with it, a new row has
// none, and the table never grows past 2750 data rows, the room of the
// names. Each command changes the grid first and moves the names by what the
// grid did, so a failure half-way leaves both alike.
#pragma once

#include <QObject>
#include <cstdint>

class QWidget;

namespace zorvak {

struct Network;
class PictureWindow;

// ---- Picture names of the airway table -----------------------------------------

// Rows were inserted at `at` .. `at` + count - 1 into a table whose data
// rows were 1 .. last: the names of rows at .. last move count rows down
// (from the bottom up) and the new rows get none. Rows past the names' last
// row (2750) have no names: reading one gives none, a name moved there is
// dropped.
void Insert_Row_Pictures(Network& net, std::int32_t at, std::int32_t count, std::int32_t last);

// Rows at .. at + count - 1 were removed from a table whose data rows were
// 1 .. last: the names of rows at + count .. last move count rows up (from
// the top down) and the last count rows get none. Rows past 2750 as above.
void Delete_Row_Pictures(Network& net, std::int32_t at, std::int32_t count, std::int32_t last);

// ---- Pictures ---------------------------------------------------------------------

// Puts the clipboard's bitmap into the drawing at the paste position: picTemp
// receives the bitmap, picSave what the bitmap's block of the drawing held,
// and the drawing the bitmap; then picDraw is repainted and its pointer
// becomes the four-headed move arrow. The block has the bitmap's own size.
// Gives false, and changes nothing, when the clipboard holds no bitmap.
bool Paste_Picture(PictureWindow& window);

// ---- Keys of the text boxes ---------------------------------------------------------

// Gives the Edit menu the shortcut keys of its items (Ctrl+X, Ctrl+C, Ctrl+V,
// Ctrl+E) typed in a text box of a window, such as txtData of the database
// window, while the item is enabled: the item's command runs, as its menu
// does, instead of the box's own copy or paste. A key whose item is disabled
// stays the box's own. (A focused Qt text box takes these keys before the
// menus.) The cell editors of the grids do not use it: there the keys edit
// the cell's text.
class EditMenuKeys : public QObject {
  Q_OBJECT

 public:
  // Starts watching the box; the watcher belongs to it.
  static EditMenuKeys* watch(QWidget& box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit EditMenuKeys(QWidget& box);
};

}  // namespace zorvak
