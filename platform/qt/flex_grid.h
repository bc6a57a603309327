// The flexible grid: the table control of every data, result and parameter
// grid of the program.
//
// A QTableView over a text model of its own that behaves as the windows
// expect of their grids:
// - Cells are addressed by (row, column) from 0, the fixed (heading) rows and
//   columns first. Cell texts are Windows-1252 bytes; in a fixed cell a lone
//   carriage return (or CR LF) breaks the line on screen.
// - Row/Col is the current cell and the anchor of the selection; RowSel/ColSel
//   is the other corner. Setting Row or Col (from code, the keyboard or the
//   mouse) collapses the selection onto the current cell; to select a block
//   from code, set Row and Col first, then RowSel and ColSel.
// - Column widths and row heights are in twips (15 twips a pixel); a size of
//   0 hides the row or column.
// - The grid never edits a cell itself: it opens no editor, searches nothing
//   by typed keys and copies nothing on Ctrl+C. Typed characters reach the
//   owner as KeyPress; the owner lays its own editor over the cell (see
//   shell/grid_edit.h).
//
// Events are Qt signals named as the events the windows handle (Click,
// DblClick, KeyPress, KeyDown, GotFocus, LostFocus, LeaveCell, MouseDown);
// connect them directly (same thread), since KeyPress and KeyDown hand the
// key code by reference. Their order on a mouse click is the one the
// windows' handlers rely on: GotFocus (when the grid did not have the focus), then
// LeaveCell (when the click moves the current cell, before it moves), then
// MouseDown, then Click on the button's release. Focus changes caused by
// opening a menu (also the menu bar by the Alt key) or switching windows
// raise neither GotFocus nor LostFocus (platform/qt/control_focus.h).
//
// At most one fixed row and one fixed column (every grid of the program has
// at most one of each): the fixed row is drawn as the column heading band and
// the fixed column as the row heading band, and neither scrolls away.
#pragma once

#include <QColor>
#include <QTableView>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QKeyEvent;

namespace zorvak {

class FlexGridModel;
class FlexGridHeader;

class FlexGrid : public QTableView {
  Q_OBJECT

 public:
  // Alignment codes of ColAlignment and FixedAlignment.
  enum Alignment : std::int16_t {
    AlignLeftTop = 0,
    AlignLeftCenter = 1,
    AlignLeftBottom = 2,
    AlignCenterTop = 3,
    AlignCenterCenter = 4,
    AlignCenterBottom = 5,
    AlignRightTop = 6,
    AlignRightCenter = 7,
    AlignRightBottom = 8,
    AlignGeneral = 9,  // vertically centred; a number to the right, other text to the left
  };
  // Selection modes: what a click or an arrow key selects.
  enum Selection : std::int16_t { SelectionFree = 0, SelectionByRow = 1, SelectionByColumn = 2 };

  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;

  // ---- Shape ----------------------------------------------------------------
  // Rows and Cols count the fixed ones too; at least 1 each. New rows and
  // columns come at the end, empty; fewer drop the last ones. FixedRows and
  // FixedCols are 0 or 1, never more than Rows or Cols. An invalid value
  // raises InvalidCall.
  std::int32_t Rows() const { return rows_; }
  void Set_Rows(std::int32_t value);
  std::int32_t Cols() const { return cols_; }
  void Set_Cols(std::int32_t value);
  std::int32_t FixedRows() const { return fixed_rows_; }
  void Set_FixedRows(std::int32_t value);
  std::int32_t FixedCols() const { return fixed_cols_; }
  void Set_FixedCols(std::int32_t value);

  // ---- Current cell and selection ------------------------------------------
  // Setting Row or Col raises LeaveCell first when the current cell changes,
  // resets RowSel and ColSel to the new current cell, and scrolls the cell
  // into view. A fixed cell may be made current from code. A value outside
  // the grid raises InvalidCall ("Invalid Row value", "Invalid Col value").
  std::int32_t Row() const { return row_; }
  void Set_Row(std::int32_t value);
  std::int32_t Col() const { return col_; }
  void Set_Col(std::int32_t value);
  std::int32_t RowSel() const { return row_sel_; }
  void Set_RowSel(std::int32_t value);
  std::int32_t ColSel() const { return col_sel_; }
  void Set_ColSel(std::int32_t value);
  // By row: a click or an arrow key selects whole rows (Col becomes the first
  // scrollable column, ColSel the last); by column likewise whole columns.
  std::int16_t SelectionMode() const { return selection_mode_; }
  void Set_SelectionMode(std::int16_t value);

  // ---- View -----------------------------------------------------------------
  // The first scrollable row and column in view. Setting scrolls as far as
  // the grid can (the last rows fill the view at most).
  std::int32_t TopRow() const;
  void Set_TopRow(std::int32_t value);
  std::int32_t LeftCol() const;
  void Set_LeftCol(std::int32_t value);
  // False stops repainting (size changes wait too) until it is set true again.
  bool Redraw() const { return redraw_; }
  void Set_Redraw(bool value);
  // Repaints the grid at once.
  void Refresh();

  // ---- Sizes (twips) --------------------------------------------------------
  std::int32_t RowHeight(std::int32_t row) const;
  void Set_RowHeight(std::int32_t row, std::int32_t twips);
  std::int32_t ColWidth(std::int32_t col) const;
  void Set_ColWidth(std::int32_t col, std::int32_t twips);
  // No shown row is lower than this (a row of height 0 stays hidden).
  std::int32_t RowHeightMin() const { return row_height_min_; }
  void Set_RowHeightMin(std::int32_t twips);

  // A 32-bit number kept with each row and column for the program; it moves
  // with its row when rows are added or removed.
  std::int32_t RowData(std::int32_t row) const;
  void Set_RowData(std::int32_t row, std::int32_t value);
  std::int32_t ColData(std::int32_t col) const;
  void Set_ColData(std::int32_t col, std::int32_t value);
  // A number the owner keeps with each row to know what the row was filled
  // from. It moves with its row as RowData does, a row added by AddItem or
  // Set_Rows gets 0, and nothing else writes it (the clipboard procedures
  // park sizes in RowData).
  std::int32_t row_key(std::int32_t row) const;
  void set_row_key(std::int32_t row, std::int32_t value);

  // ---- Text ---------------------------------------------------------------------
  std::string TextMatrix(std::int32_t row, std::int32_t col) const;
  void Set_TextMatrix(std::int32_t row, std::int32_t col, const std::string& text);
  // The text of the current cell.
  std::string Text() const;
  // Read: the texts of the selected block, a tab between the cells of a row
  // and a carriage return between rows (none after the last). Set: text of
  // the same form spread over the selected block from its top-left cell;
  // cells of the text beyond the block are dropped, cells of the block beyond
  // the text keep their texts.
  std::string Clip() const;
  void Set_Clip(const std::string& text);

  // ---- Kept values ------------------------------------------------------------------
  // A cell may keep, beside the text it shows, the exact value that text was
  // made from (a number shown rounded through a pattern, a text shown
  // reformatted), so that reading the cell back loses nothing. The value
  // moves with its row. It is dropped when the cell's text changes: by
  // Set_TextMatrix with another text, Set_Clip, or the cell leaving the grid.
  // Sets the cell's text and keeps `value` with it.
  void Set_CellValue(std::int32_t row, std::int32_t col, const std::string& text, const std::string& value);
  // Whether the cell keeps a value.
  bool HasCellValue(std::int32_t row, std::int32_t col) const;
  // The cell's value: the kept value while the cell still shows the text it
  // was kept with, else the cell's text.
  std::string CellValue(std::int32_t row, std::int32_t col) const;

  // ---- Rows ---------------------------------------------------------------------
  // Inserts a row at index (FixedRows to Rows); item holds its cells' texts
  // separated by tabs. The current cell keeps its numbers.
  void AddItem(const std::string& item, std::int32_t index);
  // Removes row index (FixedRows to Rows - 1); the rows below move up. The
  // last scrollable row cannot be removed: InvalidCall ("Cannot remove last
  // non-fixed row").
  void RemoveItem(std::int32_t index);

  // ---- Geometry -------------------------------------------------------------------
  // The current cell's rectangle relative to the grid, in twips.
  std::int32_t CellLeft() const;
  std::int32_t CellTop() const;
  std::int32_t CellWidth() const;
  std::int32_t CellHeight() const;
  // The grid's position in its parent, in twips.
  std::int32_t Left() const;
  std::int32_t Top() const;
  // The rectangle of a cell relative to the grid, in pixels (editors are laid
  // over it).
  QRect cell_rect(std::int32_t row, std::int32_t col) const;

  // Gives the grid the keyboard focus (GotFocus runs at once when the window
  // is active).
  void SetFocus();

  // ---- Look -----------------------------------------------------------------------
  std::int16_t ColAlignment(std::int32_t col) const;
  void Set_ColAlignment(std::int32_t col, std::int16_t value);
  std::int16_t FixedAlignment(std::int32_t col) const;
  void Set_FixedAlignment(std::int32_t col, std::int16_t value);
  // Colours of the data cells and of the fixed cells; an invalid colour
  // (the default) takes the palette's (base and text, button and button text).
  QColor ForeColor() const { return fore_color_; }
  void Set_ForeColor(const QColor& color);
  QColor BackColor() const { return back_color_; }
  void Set_BackColor(const QColor& color);
  QColor ForeColorFixed() const { return fore_color_fixed_; }
  void Set_ForeColorFixed(const QColor& color);
  QColor BackColorFixed() const { return back_color_fixed_; }
  void Set_BackColorFixed(const QColor& color);

  // The control's Tag: a text the owning window keeps with the grid.
  std::string Tag;

  // The character of the last KeyPress as it was typed, so that one the code
  // page lacks (KeyAscii -1) is not lost.
  const QString& last_typed() const { return last_typed_; }

  // The base class selects all from the corner button and Ctrl+A; this grid
  // selects only as described above.
  void selectAll() override {}
  void keyboardSearch(const QString&) override {}

 signals:
  void Click();
  void DblClick();
  // A typed character as its Windows-1252 code: 13 Enter, 27 Escape, 8
  // Backspace, 32 and up printable characters, -1 for one the code page
  // lacks (last_typed() holds it). Keys held with Ctrl or Alt type nothing.
  void KeyPress(std::int16_t& KeyAscii);
  // Every key going down, as its virtual-key code (38 Up ...; 0 for a key
  // without one), with the shift state (1 Shift, 2 Ctrl, 4 Alt).
  void KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
  void GotFocus();
  void LostFocus();
  // The current cell is about to change; Row and Col still name the cell
  // being left.
  void LeaveCell();
  // Button: 1 left, 2 right, 4 middle; X and Y in twips from the grid's
  // top-left corner.
  void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  friend class FlexGridModel;
  friend class FlexGridHeader;
  friend class FlexGridCellPainter;

  void check_row(std::int32_t row) const;
  void check_col(std::int32_t col) const;
  // Writes a cell's text; a text other than the cell's drops its kept value.
  void write_cell(std::int32_t row, std::int32_t col, const std::string& text);
  // Moves the current cell (LeaveCell first when it changes) and collapses
  // the selection onto it.
  void move_current(std::int32_t row, std::int32_t col);
  // Current cell and selection after a click or an arrow key, by the
  // selection mode; extend keeps the current cell and moves the other corner.
  void select_by_user(std::int32_t row, std::int32_t col, bool extend);
  void navigate(const QKeyEvent& event);
  void scroll_to_cell(std::int32_t row, std::int32_t col);
  bool in_block(std::int32_t row, std::int32_t col) const;

  // Mouse handling shared by the cells, the heading bands and the corner. A
  // press on a cell selects cells, on the heading band over the columns whole
  // columns, on the band beside the rows whole rows; row or col is -1 for a
  // press beside every cell.
  enum Drag { DragNone, DragCells, DragColumns, DragRows };
  void press(QMouseEvent* event, QWidget* source, std::int32_t row, std::int32_t col, Drag kind);
  void release(QMouseEvent* event);
  void double_click(QMouseEvent* event);
  void drag_to(const QPoint& viewport_pos);
  void header_press(FlexGridHeader* header, QMouseEvent* event);
  void header_drag(FlexGridHeader* header, int section);

  // Sizes in pixels and their application to the view.
  int default_row_pixels() const;
  int row_pixels(std::int32_t row) const;  // 0 for a hidden row
  int col_pixels(std::int32_t col) const;
  void apply_row_size(std::int32_t row);
  void apply_col_size(std::int32_t col);
  void apply_all_sizes();
  void update_headers();
  void changed_cells();
  void lay_out_now() const;

  // What the view paints.
  void paint_fixed_cell(QPainter& painter, const QRect& rect, std::int32_t row, std::int32_t col) const;
  void paint_cell(QPainter& painter, const QRect& rect, std::int32_t row, std::int32_t col) const;
  QColor cell_fore() const;
  QColor cell_back() const;
  QColor fixed_fore() const;
  QColor fixed_back() const;

  FlexGridModel* model_;
  FlexGridHeader* column_heads_;
  FlexGridHeader* row_heads_;
  QAbstractButton* corner_ = nullptr;

  std::int32_t rows_ = 2;
  std::int32_t cols_ = 2;
  std::int32_t fixed_rows_ = 1;
  std::int32_t fixed_cols_ = 1;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
  // [row][col]: the kept value of a cell, or none; rows as cells_, a row
  // without any kept value may be shorter than Cols.
  std::vector<std::vector<std::optional<std::string>>> kept_;
  std::vector<std::int32_t> row_height_;  // twips; -1 the default height
  std::vector<std::int32_t> col_width_;   // twips; -1 the default width
  std::vector<std::int32_t> row_data_;
  std::vector<std::int32_t> row_key_;
  std::vector<std::int32_t> col_data_;
  std::vector<std::int16_t> col_alignment_;
  std::vector<std::int16_t> fixed_alignment_;
  std::int32_t row_height_min_ = 0;

  std::int32_t row_ = 1;
  std::int32_t col_ = 1;
  std::int32_t row_sel_ = 1;
  std::int32_t col_sel_ = 1;
  std::int16_t selection_mode_ = SelectionFree;

  bool redraw_ = true;
  bool sizes_pending_ = false;  // sizes changed while repainting was stopped

  QColor fore_color_, back_color_, fore_color_fixed_, back_color_fixed_;

  Drag drag_ = DragNone;        // what moving the mouse with the left button down selects
  bool click_pending_ = false;  // a release of the left button raises Click
  QString last_typed_;          // see last_typed()
};

// Windows virtual-key code of a key (13 Enter, 27 Escape, 37 to 40 the
// arrows, 65 to 90 the letters ...), 0 for a key without one.
std::int16_t virtual_key_code(const QKeyEvent& event);
// Shift state of the modifiers: 1 Shift, 2 Ctrl, 4 Alt, added.
std::int16_t shift_state(Qt::KeyboardModifiers modifiers);

}  // namespace zorvak
