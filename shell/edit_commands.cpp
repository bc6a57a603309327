// The Edit menu: Cut, Copy, Paste Overwrite, Paste Insert and the four row
// commands of the airway table; Paste_Picture; the Edit keys of text boxes.
#include "shell/edit_commands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <exception>

#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "model/conversions/number_parse.h"
#include "model/network/network.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/grid_clipboard.h"
#include "shell/picture_printing.h"
#include "shell/picture_window.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

constexpr std::int32_t kLastAirwayRow = static_cast<std::int32_t>(capacity::airway_rows);

// ---- What the Tag of mnuEditCom names ----------------------------------------------

// A grid that Cut, Copy and Paste Overwrite work on, with the edit flag its
// table keeps (none for the result grids). A table that holds a fixed number
// of rows (its grid has them all) is named, for the message about pasted rows
// beyond its last one; a paste never adds rows to it, as its check would
// read only the rows it holds.
struct GridTarget {
  const char* tag;
  ChildKind window;
  const char* grid;
  std::int16_t Network::*edit_flag;
  const char* fixed_table = nullptr;
};

const GridTarget kGridTargets[] = {
    {"node", ChildKind::Database, "grdNode", &Network::Edit_Flag_Node},
    {"airway", ChildKind::Database, "grdRoot", &Network::Edit_Flag_Airway},
    {"Inlet", ChildKind::Database, "grdInlet", &Network::Edit_Flag_Inlet, "Intakes Folder"},
    {"mainfan", ChildKind::Database, "grdMFan", &Network::Edit_Flag_MainFan, "Fan H-Q"},
    {"assistfan", ChildKind::Database, "grdAFan", &Network::Edit_Flag_AssistFan, "Assist Fan Folder"},
    {"thermal", ChildKind::Database, "grdThermo", &Network::Edit_Flag_Thermal, "Thermal Folder"},
    {"flow", ChildKind::Analysis, "grdFlow", nullptr},
    {"pressure", ChildKind::Analysis, "grdPress", nullptr},
};

const GridTarget* grid_target(const std::string& tag) {
  for (const GridTarget& t : kGridTargets)
    if (tag == t.tag) return &t;
  return nullptr;
}

FlexGrid* find_grid(ChildKind window, const char* name) {
  return qobject_cast<FlexGrid*>(shell_registry().control(window, name));
}

// A text box of the database window: "datatext1" .. "datatext6" are
// txtData(1) .. txtData(6), "datatextM" txtMine, "datatextT" txtTime.
struct TextTarget {
  const char* name;
  std::int16_t index;
};

bool text_target(const std::string& tag, TextTarget& target) {
  if (tag == "datatextM") {
    target = {"txtMine", -1};
    return true;
  }
  if (tag == "datatextT") {
    target = {"txtTime", -1};
    return true;
  }
  if (tag.size() == 9 && tag.compare(0, 8, "datatext") == 0 && tag[8] >= '1' && tag[8] <= '6') {
    target = {"txtData", static_cast<std::int16_t>(tag[8] - '0')};
    return true;
  }
  return false;
}

QLineEdit* find_text_box(const TextTarget& target) {
  return qobject_cast<QLineEdit*>(shell_registry().control(ChildKind::Database, target.name, target.index));
}

// The picture window a Tag names, with the kind it is.
bool picture_kind(const std::string& tag, ChildKind& kind) {
  if (tag == "cad") {
    kind = ChildKind::Cad;
    return true;
  }
  if (tag == "graphic") {
    kind = ChildKind::Graphic;
    return true;
  }
  return false;
}

PicturePrinting* printing(const char* what) {
  PicturePrinting* p = shell_registry().picture_printing();
  if (p == nullptr) shell_registry().report(what);
  return p;
}

// ---- The airway table ----------------------------------------------------------------

FlexGrid* airway_table() { return find_grid(ChildKind::Database, "grdRoot"); }

// The clipboard text as the grid paste reads it.
PastedText clipboard_grid_text() {
  return read_pasted_text(from_qstring(QGuiApplication::clipboard()->text(QClipboard::Clipboard)));
}

// The current row of the airway table, at least 1.
std::int32_t current_row(const FlexGrid& grid) { return std::max<std::int32_t>(grid.Row(), 1); }

// A typed row count: false when nothing was typed (or the box was
// cancelled) or the text is not a number (after Msg_Numeric_Data). The number
// becomes a whole number, a half going to the even one; one of any size is
// taken, so that the command can tell how many rows the table takes.
bool ask_row_count(const char* prompt, const char* title, double& count) {
  const std::string answer = input_box().ask(prompt, title, "");
  if (answer.empty()) return false;
  if (!is_numeric(answer)) {
    Msg_Numeric_Data();
    return false;
  }
  count = std::nearbyint(parse_strict_double(answer));
  return true;
}

// A typed count brought into lo..hi (hi at least lo).
std::int32_t count_within(double count, std::int32_t lo, std::int32_t hi) {
  return static_cast<std::int32_t>(std::clamp(count, static_cast<double>(lo), static_cast<double>(std::max(lo, hi))));
}

// Inserts `count` empty rows into the airway table below row r and moves the
// picture names by the rows that were inserted, also when an insert fails.
void insert_rows(Network& net, FlexGrid& grid, std::int32_t r, std::int32_t count) {
  const std::int32_t last = grid.Rows() - 1;
  std::int32_t inserted = 0;
  try {
    RedrawPause pause(grid);
    for (; inserted < count; ++inserted) grid.AddItem(std::string(), r + 1 + inserted);
  } catch (...) {
    Insert_Row_Pictures(net, r + 1, inserted, last);
    throw;
  }
  Insert_Row_Pictures(net, r + 1, inserted, last);
}

// Removes rows r .. r + count - 1 of the airway table, the highest first, and
// moves the picture names by the rows that went, also when a removal fails.
// The grid keeps at least one data row: the last one left is emptied instead.
void delete_rows(Network& net, FlexGrid& grid, std::int32_t r, std::int32_t count) {
  const std::int32_t last = grid.Rows() - 1;
  std::int32_t removed = 0;
  try {
    RedrawPause pause(grid);
    for (; removed < count; ++removed) {
      const std::int32_t row = r + count - 1 - removed;
      if (grid.Rows() - grid.FixedRows() > 1) {
        grid.RemoveItem(row);
      } else {
        for (std::int32_t c = grid.FixedCols(); c < grid.Cols(); ++c) grid.Set_TextMatrix(row, c, std::string());
      }
    }
  } catch (...) {
    Delete_Row_Pictures(net, r + count - removed, removed, last);
    throw;
  }
  Delete_Row_Pictures(net, r, removed, last);
}

// Whether the airway table can take `added` more data rows; else shows
// Msg_Airway_Total.
bool airway_room_for(const FlexGrid& grid, std::int32_t added) {
  if (grid.Rows() - 1 + added <= kLastAirwayRow) return true;
  Msg_Airway_Total();
  return false;
}

// ---- Text boxes ---------------------------------------------------------------------

void copy_text_box(QLineEdit& box) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(box.selectedText());
}

// Replaces the box's selection with the clipboard text: the text before the
// selection, the clipboard text and the text after it, joined.
void paste_text_box(QLineEdit& box) {
  const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
  const QString text = box.text();
  const std::int16_t start = to_int16(box.hasSelectedText() ? box.selectionStart() : box.cursorPosition());
  const std::int16_t length = to_int16(box.selectedText().size());
  const std::int16_t after = to_int16(start + length + 1);  // where the right part begins, counted from 1
  const QString left = text.left(start);
  const QString right = text.mid(after - 1);
  box.setText(left + pasted + right);
  box.setCursorPosition(static_cast<int>(left.size() + pasted.size()));
}

}  // namespace

// ---- Picture names --------------------------------------------------------------------

namespace {

bool has_names(std::int32_t row) { return row >= 1 && row <= kLastAirwayRow; }

void copy_names(Network& net, std::int32_t from, std::int32_t to) {
  if (!has_names(to)) return;
  for (Index p = 1; p <= capacity::pictures; ++p)
    net.Airway_Row_Picture(to, p) = has_names(from) ? net.Airway_Row_Picture(from, p) : std::string();
}

void clear_names(Network& net, std::int32_t row) {
  if (!has_names(row)) return;
  for (Index p = 1; p <= capacity::pictures; ++p) net.Airway_Row_Picture(row, p).clear();
}

}  // namespace

void Insert_Row_Pictures(Network& net, std::int32_t at, std::int32_t count, std::int32_t last) {
  if (count <= 0) return;
  const std::int32_t top = std::min(last, kLastAirwayRow);
  for (std::int32_t i = top; i >= at; --i) copy_names(net, i, i + count);
  for (std::int32_t i = at; i < at + count && i <= kLastAirwayRow; ++i) clear_names(net, i);
}

void Delete_Row_Pictures(Network& net, std::int32_t at, std::int32_t count, std::int32_t last) {
  if (count <= 0) return;
  const std::int32_t top = std::min(last, kLastAirwayRow + count);
  for (std::int32_t i = std::max(at + count, 1); i <= top; ++i) copy_names(net, i, i - count);
  for (std::int32_t i = std::max(last - count + 1, at); i <= std::min(last, kLastAirwayRow); ++i) clear_names(net, i);
}

// ---- Pictures ----------------------------------------------------------------------------

bool Paste_Picture(PictureWindow& window) {
  const QImage bitmap = QGuiApplication::clipboard()->image(QClipboard::Clipboard);
  if (bitmap.isNull()) return false;
  QImage& drawing = window.drawing();
  const QPoint at = window.paste_position();
  window.picTemp() = QImage();
  window.picSave() = QImage();
  window.picTemp() = bitmap.convertToFormat(drawing.format());
  const QImage& pasted = window.picTemp();
  window.picSave() = drawing.copy(QRect(at, pasted.size()));
  {
    QPainter painter(&drawing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, pasted);
  }
  window.picDraw().repaint();
  window.picDraw().setCursor(Qt::SizeAllCursor);
  return true;
}

// ---- The handlers ------------------------------------------------------------------------

void ZORVAK60::mnuEditComCopy_Click() {
  try {
    Set_Tag("mnuEditComCopy", "copy");
    Set_Tag("mnuFileComPrint", "");
    const std::string tag = Tag("mnuEditCom");
    TextTarget text;
    ChildKind picture;
    if (const GridTarget* target = grid_target(tag)) {
      if (FlexGrid* grid = find_grid(target->window, target->grid)) Copy_Grid_Cells(*grid);
    } else if (picture_kind(tag, picture)) {
      if (PicturePrinting* p = printing("DlgPrint_Option")) p->DlgPrint_Option_Show();
    } else if (text_target(tag, text)) {
      if (QLineEdit* box = find_text_box(text)) copy_text_box(*box);
    }
    item("mnuEditComPaste")->setEnabled(true);
    button("paste")->setEnabled(true);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Copy command");
  }
}

void ZORVAK60::mnuEditComCut_Click() {
  try {
    const std::string tag = Tag("mnuEditCom");
    ChildKind picture;
    if (const GridTarget* target = grid_target(tag)) {
      if (FlexGrid* grid = find_grid(target->window, target->grid)) {
        if (target->edit_flag != nullptr) the_network().*(target->edit_flag) = 1;
        Cut_Grid_Cells(*grid);
      }
    } else if (picture_kind(tag, picture)) {
      PictureWindow* window = picture_window(picture);
      PicturePrinting* p = printing("Copy_Picture");
      if (window != nullptr && p != nullptr) {
        const AreaRect a = window->area();
        const Network& net = the_network();
        p->Copy_Picture(picture, a.x0, a.y0, a.x1, a.y1, net.Print_Reverse, net.Print_Zoom);
      }
    }
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Cut command");
  }
}

void ZORVAK60::mnuEditComPaste_Click() {
  try {
    const std::string tag = Tag("mnuEditCom");
    TextTarget text;
    ChildKind picture;
    if (const GridTarget* target = grid_target(tag)) {
      FlexGrid* grid = find_grid(target->window, target->grid);
      if (grid == nullptr) return;
      Network& net = the_network();
      const bool airways = target->edit_flag == &Network::Edit_Flag_Airway;
      const PastedText pasted = clipboard_grid_text();
      const PastePlan plan = plan_paste_overwrite(grid->Row(), grid->Col(), grid->Rows(), grid->Cols(), pasted);
      if (airways && !airway_room_for(*grid, plan.new_rows)) return;
      if (target->edit_flag != nullptr) net.*(target->edit_flag) = 1;
      const std::int32_t rows_before = grid->Rows();
      const bool fixed = target->fixed_table != nullptr;
      const std::int32_t left_out = Paste_Grid_Text(*grid, !fixed);
      if (airways) Insert_Row_Pictures(net, rows_before, grid->Rows() - rows_before, rows_before - 1);
      if (left_out > 0)
        Msg_Rows_Not_Kept(target->fixed_table, grid->Rows() - grid->FixedRows(), pasted.rows - left_out, left_out);
    } else if (picture_kind(tag, picture)) {
      PictureWindow* window = picture_window(picture);
      if (window != nullptr && Paste_Picture(*window))
        Set_Tag(picture == ChildKind::Cad ? "mnuCADCom" : "mnuGraphcom", "paste");
    } else if (text_target(tag, text)) {
      if (QLineEdit* box = find_text_box(text)) paste_text_box(*box);
    }
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Paste command");
  }
}

void ZORVAK60::mnuEditComPasteIns_Click() {
  try {
    FlexGrid* grid = airway_table();
    if (grid == nullptr) return;
    Network& net = the_network();
    const PastedText pasted = clipboard_grid_text();
    if (!airway_room_for(*grid, pasted.rows)) return;
    net.Edit_Flag_Airway = 1;
    const std::int32_t r = grid->Row();
    const std::int32_t rows_before = grid->Rows();
    try {
      Paste_Grid_Insert(*grid);
    } catch (...) {
      Insert_Row_Pictures(net, r + 1, grid->Rows() - rows_before, rows_before - 1);
      throw;
    }
    Insert_Row_Pictures(net, r + 1, grid->Rows() - rows_before, rows_before - 1);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Paste Insert command");
  }
}

void ZORVAK60::mnuEditComInsert1_Click() {
  try {
    FlexGrid* grid = airway_table();
    if (grid == nullptr) return;
    if (grid->Rows() - 1 >= kLastAirwayRow) {
      Msg_Airway_Total();
      return;
    }
    insert_rows(the_network(), *grid, current_row(*grid), 1);
  } catch (const std::exception&) {
    Msg_Error_On("Insert Row command");
  }
}

void ZORVAK60::mnuEditComInserts_Click() {
  try {
    FlexGrid* grid = airway_table();
    if (grid == nullptr) return;
    const std::int32_t r = current_row(*grid);
    const std::int32_t last = grid->Rows() - 1;
    if (last >= kLastAirwayRow) {
      Msg_Airway_Total();
      return;
    }
    double n = 0;
    if (!ask_row_count("Please input any rows to insert.", "Insert rows", n)) return;
    const std::int32_t count = count_within(n, 1, kLastAirwayRow - last);
    insert_rows(the_network(), *grid, r, count);
    // More rows than the table takes: it holds them up to its limit, and says so.
    if (n > count) Msg_Airway_Total();
  } catch (const std::exception&) {
    Msg_Error_On("Insert Row command");
  }
}

void ZORVAK60::mnuEditComDel1_Click() {
  try {
    FlexGrid* grid = airway_table();
    if (grid == nullptr) return;
    delete_rows(the_network(), *grid, current_row(*grid), 1);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Delete Row command");
  }
}

void ZORVAK60::mnuEditComDels_Click() {
  try {
    FlexGrid* grid = airway_table();
    if (grid == nullptr) return;
    const std::int32_t r = current_row(*grid);
    double n = 0;
    if (!ask_row_count("Please input any rows to delete.", "Delete rows", n)) return;
    const std::int32_t count = count_within(n, 1, grid->Rows() - r);
    delete_rows(the_network(), *grid, r, count);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Delete Row command");
  }
}

// ---- Keys of the text boxes --------------------------------------------------------

namespace {

const char* const kKeyItems[] = {"mnuEditComCut", "mnuEditComCopy", "mnuEditComPaste", "mnuEditComPasteIns"};

// The enabled Edit item whose shortcut the key is, or null.
QAction* edit_item_for(const QKeyEvent& key) {
  ZORVAK60* main = zorvak60_if_loaded();
  if (main == nullptr) return nullptr;
  const QKeySequence typed(key.keyCombination());
  for (const char* name : kKeyItems) {
    QAction* item = main->item(name);
    if (item->isEnabled() && item->shortcut() == typed) return item;
  }
  return nullptr;
}

}  // namespace

EditMenuKeys::EditMenuKeys(QWidget& box) : QObject(&box) { box.installEventFilter(this); }

EditMenuKeys* EditMenuKeys::watch(QWidget& box) { return new EditMenuKeys(box); }

bool EditMenuKeys::eventFilter(QObject* /*watched*/, QEvent* event) {
  // The box claims these keys before the menus (ShortcutOverride); the key
  // press that follows reaches it here and runs the item instead.
  if (event->type() != QEvent::KeyPress) return false;
  QAction* item = edit_item_for(*static_cast<QKeyEvent*>(event));
  if (item == nullptr) return false;
  item->trigger();
  return true;
}

}  // namespace zorvak
