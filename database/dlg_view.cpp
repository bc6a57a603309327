/*
 * Shows one airway of the network in a modal dialog, lets its values be edited or calculated, and
 * writes them back to both copies of the airway. Show_Airway_Viewer fills the boxes, lists and
 * pictures, notes the airway in the Tag and marks the result as unchanged before it runs the
 * dialog. Behind each box lies an exact value that counts as long as the displayed text is
 * untouched; the check, the Calc buttons and the store all read through it. OK checks and stores
 * only if something differs from the marked state, and the store then refreshes the matching row
 * of the airway table.
 */
#include "database/dlg_view.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>
#include <exception>

#include "database/check_conventions.h"
#include "database/data_pages.h"
#include "database/field_text.h"
#include "database/mdi_data.h"
#include "engine/airway_geometry.h"
#include "engine/formulas/resistance.h"
#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/derived_data.h"
#include "model/kept_value_check.h"
#include "model/network/lookup_tables.h"
#include "platform/core/error.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// A QPointer turns null by itself when the dialog is destroyed, so a deletion by the parent window
// leaves no dangling pointer here.
QPointer<DlgView> g_view;

// The value boxes in the order of the dialog, their labels and the formats
// they are filled with.
struct BoxRow {
  // Position in txtData, lblTitle and kept_, not the row on screen: the note has index 9 but
  // stands in the ninth row, because there is no box 8.
  std::int16_t index;
  const char* label;
  const char* fill;
};
constexpr BoxRow kBoxes[] = {
    {0, "&Resist (murgue)", "0.00E+00"},
    {1, "&Area (m2)", "##0.0"},
    {2, "&Perimeter (m)", "##0.0"},
    {3, "&Length (m)", "###0"},
    {4, "&Time (year)", "#0.0"},
    {5, "&Heat (kcal/h)", "####0.0"},
    {6, "&Wet area (%)", "#0.0"},
    {7, "&Friction Factor", "#####0.000000"},
    {9, "&Note", nullptr},
};

// The checks of boxes 0..7, in index order.
const ValueLimit kBoxLimits[8] = {
    {ValueLimit::Kind::AtLeast, 0, 0, "'Resist' Box", ""},
    {ValueLimit::Kind::Range, 0.001f, 1000, "'Area' Box", "Airway Data"},
    {ValueLimit::Kind::Above, 0, 0, "'Perimeter' Box", ""},
    {ValueLimit::Kind::RangeInt, 1, 9999, "'Length' Box", "Airway Folder"},
    {ValueLimit::Kind::RangeInt, 0, 100, "'Time' Box", "Airway Folder"},
    {ValueLimit::Kind::AtLeast, 0, 0, "'Heat' Box", ""},
    {ValueLimit::Kind::RangeInt, 0, 100, "'Wet Area' Box", "Airway Folder"},
    {ValueLimit::Kind::AtLeast, 0, 0, "'Friction Factor' Box", ""},
};

// The fields of boxes 0..7 in the data file: those of the airway table's
// columns of the same values, whose limits the boxes keep as well.
const FieldFormat kBoxFields[8] = {
    v6_airways::resist, v6_airways::area, v6_airways::peri, v6_airways::length,
    v6_airways::time,   v6_airways::heat, v6_airways::wet,  v6_airways::fric,
};

// The viewer, as the messages of what the data file keeps name it.
constexpr const char* kViewerPlace = "Airway Viewer";

// The Calc buttons: what each computes, the box it writes and its format.
// Each is captioned by what it computes.
struct CalcButton {
  const char* caption;
  // Index of the box that receives the result; two buttons may share one, as both friction buttons
  // write box 7.
  std::int16_t box;
  const char* format;
};
// The position in this table is the button's index and must match the cases of the switch in
// cmdCalc_Click.
constexpr CalcButton kCalc[5] = {
    {"Calc Resist.", 0, "###0.0#"},        {"Calc Length", 3, "###0.0"},          {"Calc Peri.", 2, "#0.0"},
    {"Calc Friction", 7, "#####0.000000"}, {"Def. Friction", 7, "#####0.000000"},
};

// The position of each text is the winding number stored in Airway_Wind, so reordering these would
// change the meaning of stored data.
const char* const kWindings[3] = {" A = Straight", " B = M. Curved", " C = H. Curved"};

// The single-precision pi of the viewer's perimeter.
constexpr float kPi = 3.1415927f;

// Compared with the chosen position in cboSpprt, which equals the support kind number because that
// list is filled in order from 0.
constexpr std::int16_t kAirDuct = 7;

QLabel* label(QWidget* parent, const char* caption, QRect place) {
  auto* l = new QLabel(caption, parent);
  l->setGeometry(place);
  return l;
}

QPushButton* button(QWidget* parent, const char* caption, const char* name, int top) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(462, top, 88, 25);
  // Without this, a focused push button in a dialog takes over the Enter key; here Enter stays
  // with OK, the one button made the default.
  b->setAutoDefault(false);
  return b;
}

// The perimeter of an airway of area A by its support kind: the circle's
// perimeter with 30 % more for a mine airway, without it for an air duct.
float viewer_perimeter(float area, std::int16_t kind) {
  // From A = pi r^2 follows 2 pi r = 2 sqrt(pi A). For A = 25 the circle gives about 17.72 m, and
  // a mine airway about 23.04 m.
  const float circle = 2.0f * std::sqrt(kPi * area);
  return kind == kAirDuct ? circle : circle * 1.3f;
}

// The slot of node m that holds the other copy of airway (n, k): among the
// slots of m leading back to n, the first that holds the same data, else the
// first leading back (airways side by side between two nodes each keep their
// own copies).
Index twin_slot(const Network& net, Index n, Index k, Index m) {
  // Slots count from 1, so 0 means that no slot of m leads back to n; Store_Viewer_Data then
  // writes only the one copy.
  Index first = 0;
  for (Index j = 1; j <= net.Node_NJunc(m); ++j) {
    if (net.Junc_Node(m, j) != n) continue;
    if (first == 0) first = j;
    // Exact comparison of the floats is meant: the store writes identical values to both copies,
    // so true twins agree to the bit, while a parallel airway usually differs in some field.
    if (net.Airway_Resist(m, j) == net.Airway_Resist(n, k) && net.Airway_Area(m, j) == net.Airway_Area(n, k) &&
        net.Airway_Peri(m, j) == net.Airway_Peri(n, k) && net.Airway_Length(m, j) == net.Airway_Length(n, k) &&
        net.Airway_Fric(m, j) == net.Airway_Fric(n, k) && net.Airway_Comm(m, j) == net.Airway_Comm(n, k))
      return j;
  }
  return first;
}

// Rewrites the airway table's row that lists airway (n, k) or its twin
// (m, j), when the database window is open and the row still names it; the
// other rows keep whatever was typed into them.
void show_listing_row(Index n, Index k, Index m, Index j) {
  MDIData* window = MDIData::instance();
  if (window == nullptr) return;
  const Network& net = the_network();
  const FlexGrid& grid = *window->grdRoot;
  // Counts table rows across all nodes, in the order the listing runs. With two rows under node 1
  // and none under node 2, the first row of node 3 is r = 3.
  std::int16_t r = 0;
  for (std::int16_t node = 1; node <= net.NNode; ++node) {
    if (net.Node_NJunc(node) <= 0) continue;
    for (Index i = 1; i <= net.Node_NRow(node); ++i) {
      ++r;
      const std::int16_t slot = net.Node_Row_Junc(node, i);
      if (!((node == n && slot == k) || (node == m && slot == j))) continue;
      // The label in column 0 is compared first, since the grid may have been edited and row r may
      // now name another airway, which must not be overwritten.
      if (r < grid.Rows() && grid.TextMatrix(r, 0) == Airway_Label(node, slot)) Show_Airway_Row(node, slot, r);
      return;
    }
  }
}

}  // namespace

// ---- Opening ----------------------------------------------------------------------

void Show_Airway_Viewer(const std::int16_t& node, const std::int16_t& slot) {
  mouse_pointer().set(pointer::Hourglass);
  DlgView& viewer = DlgView::instance();
  const Network& net = the_network();
  skip_failing_step([&] {
    // The title, the boxes, the note, the pictures and the two lists are filled in separate steps,
    // so that trouble in one group does not keep the others from being filled.
    viewer.setWindowTitle(to_qstring("Airway Viewer  - Airway " + format_number(node, "##0") + " -> " +
                                     format_number(net.Junc_Node(node, slot), "##0") + " -"));
  });
  skip_failing_step([&] {
    viewer.Set_Box(0, net.Airway_Resist(node, slot), "0.00E+00");
    viewer.Set_Box(1, net.Airway_Area(node, slot), "##0.0");
    viewer.Set_Box(2, net.Airway_Peri(node, slot), "##0.0");
    viewer.Set_Box(3, net.Airway_Length(node, slot), "###0");
    viewer.Set_Box(4, net.Airway_Time(node, slot), "#0.0");
    viewer.Set_Box(5, net.Airway_Heat(node, slot), "####0.0");
    viewer.Set_Box(6, net.Airway_Wet(node, slot), "#0.0");
    viewer.Set_Box(7, net.Airway_Fric(node, slot), "#####0.000000");
  });
  skip_failing_step([&] { viewer.Set_Note(net.Airway_Comm(node, slot)); });
  skip_failing_step([&] {
    viewer.panel.Fill_List(
        {net.Airway_Picture(node, slot, 1), net.Airway_Picture(node, slot, 2), net.Airway_Picture(node, slot, 3)});
    viewer.panel.cboView->setCurrentIndex(0);
    // Called directly because the constructor connects the list's activated signal, which Qt emits
    // for a user's choice but not for setCurrentIndex.
    viewer.cboView_Click();
  });
  skip_failing_step([&] {
    const QSignalBlocker quiet(viewer.cboSpprt);
    viewer.cboSpprt->clear();
    // Entries are added from 0 upward, so an entry's position is its kind number; the range test,
    // the perimeter and the store rely on this.
    for (std::size_t s = 0; s < lookup::support_names.size(); ++s)
      viewer.cboSpprt->addItem(QString::number(s) + "=" + to_qstring(net.Support_Name(static_cast<Index>(s))));
    // Clears the choice before the range test. A stored kind outside the list then leaves the
    // index at -1, which the store takes as "keep the stored kind".
    viewer.cboSpprt->setCurrentIndex(-1);
    const std::int16_t kind = net.Airway_Kind(node, slot);
    if (kind < 0 || kind >= viewer.cboSpprt->count()) raise(ErrorCode::InvalidCall, "support kind outside the list");
    viewer.cboSpprt->setCurrentIndex(kind);
  });
  skip_failing_step([&] {
    const QSignalBlocker quiet(viewer.cboCurve);
    viewer.cboCurve->clear();
    for (const char* winding : kWindings) viewer.cboCurve->addItem(winding);
    viewer.cboCurve->setCurrentIndex(-1);
    const std::int16_t wind = net.Airway_Wind(node, slot);
    // Same rule as for the kind: a winding outside 0 to 2 ends the step with no entry chosen, and
    // the stored winding survives an OK.
    if (wind < 0 || wind >= viewer.cboCurve->count()) raise(ErrorCode::InvalidCall, "winding outside the list");
    viewer.cboCurve->setCurrentIndex(wind);
  });
  // Find_Viewer_Airway reads this back, for example "12,3" for slot 3 of node 12; Calc Length and
  // the store depend on it to know their airway.
  viewer.setProperty("Tag", QString::number(node) + "," + QString::number(slot));
  // Has to follow all the filling above; anything set later would count as a change by the user
  // and make OK check and store.
  viewer.Mark_Unchanged();
  mouse_pointer().set(pointer::Default);
  // Runs an event loop until the dialog closes. The reference is not used afterwards, since an
  // unload in the meantime schedules the dialog for deletion.
  viewer.exec();
}

DlgView* DlgView::loaded() { return g_view.data(); }

DlgView& DlgView::instance() {
  if (g_view.isNull()) {
    g_view = new DlgView;
    // Runs once per created dialog, after g_view is set, so loaded() already finds the viewer
    // during the load.
    g_view->Form_Load();
  }
  return *g_view;
}

DlgView::DlgView()
    : FormDialog(zorvak60_if_loaded()), panel(*this, QRect(308, 7, 143, 22), QRect(204, 39, 247, 295), true) {
  setObjectName("DlgView");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(560, 345);

  int row = 0;
  for (const BoxRow& box : kBoxes) {
    const auto i = static_cast<std::size_t>(box.index);
    // Rows are placed by a running counter rather than by the box index: box 7 is at 8 + 28 * 7 =
    // 204, and the note, index 9, follows directly at 232.
    const int top = 8 + 28 * row++;
    lblTitle[i] = label(this, box.label, QRect(8, top + 3, 100, 16));
    lblTitle[i]->setObjectName("lblTitle");
    // All boxes and all labels share one object name each; this property tells them apart.
    lblTitle[i]->setProperty("Index", box.index);
    txtData[i] = new QLineEdit(this);
    txtData[i]->setObjectName("txtData");
    txtData[i]->setProperty("Index", box.index);
    txtData[i]->setGeometry(110, top, 88, 22);
    // Lets eventFilter see the focus arriving in a box, which QLineEdit does not report by a
    // signal of its own.
    txtData[i]->installEventFilter(this);
    // The buddy makes the label's Alt shortcut put the focus into the box.
    lblTitle[i]->setBuddy(txtData[i]);
  }
  QLabel* kind = label(this, "&Kind", QRect(8, 267, 54, 16));
  cboSpprt = new QComboBox(this);
  cboSpprt->setObjectName("cboSpprt");
  cboSpprt->setGeometry(64, 264, 134, 22);
  kind->setBuddy(cboSpprt);
  QLabel* winding = label(this, "W&inding", QRect(8, 295, 54, 16));
  cboCurve = new QComboBox(this);
  cboCurve->setObjectName("cboCurve");
  cboCurve->setGeometry(64, 292, 134, 22);
  winding->setBuddy(cboCurve);
  QLabel* view = label(this, "&View File Name", QRect(204, 10, 102, 16));
  view->setBuddy(panel.cboView);

  cmdOK = button(this, "OK", "cmdOK", 39);
  cmdOK->setDefault(true);
  cmdCancel = button(this, "Cancel", "cmdCancel", 68);
  cmdView = button(this, "Copy", "cmdView", 97);
  cmdMax = button(this, "Max Display", "cmdMax", 126);
  panel.copy_button = cmdView;
  for (std::int16_t i = 0; i < 5; ++i) {
    auto& calc = cmdCalc[static_cast<std::size_t>(i)];
    calc = button(this, kCalc[i].caption, "cmdCalc", 170 + 29 * i);
    calc->setProperty("Index", i);
    connect(calc, &QPushButton::clicked, this, [this, i] { cmdCalc_Click(i); });
  }

  // Only the note is watched while typing; the number boxes are left alone until Check_Viewer_Data
  // runs.
  connect(txtData[9], &QLineEdit::textChanged, this, [this] { txtData_Change(9); });
  connect(panel.cboView, &QComboBox::activated, this, [this] { cboView_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, &DlgView::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &DlgView::cmdCancel_Click);
  connect(cmdView, &QPushButton::clicked, this, &DlgView::cmdView_Click);
  connect(cmdMax, &QPushButton::clicked, this, &DlgView::cmdMax_Click);
}

void DlgView::Form_Load() {
  cmdView->setEnabled(false);
  // Replaces the plain "m2" caption from kBoxes with the superscript two, which is the single byte
  // B2 in Windows-1252.
  lblTitle[1]->setText(to_qstring(std::string("&Area (m") + '\xB2' + ")"));
  mouse_pointer().set(pointer::Default);
}

void DlgView::Form_Unload() {
  // deleteLater waits for the event loop, so the pointer is cleared at once; otherwise instance()
  // could hand out a dialog about to vanish. The comparison leaves a newer viewer's pointer alone.
  if (g_view == this) g_view = nullptr;
  deleteLater();
}

bool DlgView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (std::int16_t i = 0; i < static_cast<std::int16_t>(txtData.size()); ++i)
      if (watched == txtData[static_cast<std::size_t>(i)]) txtData_GotFocus(i);
  }
  // The focus event is only observed, so it is passed on and the box still handles it as usual.
  return QDialog::eventFilter(watched, event);
}

void DlgView::txtData_GotFocus(std::int16_t Index) { txtData.at(static_cast<std::size_t>(Index))->selectAll(); }

void DlgView::txtData_Change(std::int16_t Index) {
  if (Index == 9) kept_field_text(*txtData[9]);
}

// ---- The picture side ---------------------------------------------------------------

void DlgView::cboView_Click() { panel.Show_Chosen(); }

void DlgView::cmdView_Click() { panel.Copy_Command("View command"); }

void DlgView::cmdMax_Click() { panel.Show_Max(*this); }

// ---- The boxes ------------------------------------------------------------------------

void DlgView::Set_Box(std::int16_t Index, float value, const char* pattern) {
  const auto i = static_cast<std::size_t>(Index);
  // Keeps text and value together: 12.34 through "##0.0" shows 12.3, and box_value still returns
  // 12.34 until the text is changed.
  kept_.at(i).shown = to_qstring(format_number(value, pattern));
  kept_[i].value = value;
  txtData.at(i)->setText(kept_[i].shown);
  txtData[i]->setCursorPosition(0);
}

void DlgView::Set_Note(const std::string& comment) {
  // The kept texts are set before setText, because that call fires textChanged and runs
  // txtData_Change at once.
  comment_ = comment;
  kept_[9].shown = to_qstring(comment);
  txtData[9]->setText(kept_[9].shown);
  txtData[9]->setCursorPosition(0);  // the comment from its start
}

std::string DlgView::note_text() const {
  // Comparing with the filled text hands back the original string when nothing was typed, sparing
  // it a conversion there and back.
  return txtData[9]->text() == kept_[9].shown ? comment_ : from_qstring(txtData[9]->text());
}

double DlgView::box_value(std::int16_t Index) const {
  const auto i = static_cast<std::size_t>(Index);
  const QString text = txtData.at(i)->text();
  // The text alone decides, so typing a different number and then the old text again brings back
  // the exact kept value.
  if (text == kept_.at(i).shown) return kept_[i].value;
  return parse_strict_double(from_qstring(text));
}

void DlgView::Mark_Unchanged() {
  unchanged_ = kept_;
  // The boxes' real texts replace the kept ones, since the note's change handler may have altered
  // what was put in. The null test skips the gap at index 8.
  for (std::size_t i = 0; i < txtData.size(); ++i)
    if (txtData[i] != nullptr) unchanged_[i].shown = txtData[i]->text();
  unchanged_kind_ = cboSpprt->currentIndex();
  unchanged_wind_ = cboCurve->currentIndex();
}

bool DlgView::Anything_Changed() const {
  for (std::size_t i = 0; i < txtData.size(); ++i) {
    if (txtData[i] == nullptr) continue;
    // The value is compared as well as the text, because a Calc button can turn 12.34 into 12.31
    // while the box goes on showing 12.3.
    if (txtData[i]->text() != unchanged_[i].shown || kept_[i].value != unchanged_[i].value) return true;
  }
  return cboSpprt->currentIndex() != unchanged_kind_ || cboCurve->currentIndex() != unchanged_wind_;
}

// ---- Check, Calc, store -----------------------------------------------------------------

void DlgView::Check_Viewer_Data(std::int16_t& error) {
  error = 0;
  guarded_check("Viewer Data Check", error, [&] {
    for (std::int16_t i = 0; i <= 7; ++i) {
      QLineEdit& box = *txtData[static_cast<std::size_t>(i)];
      std::optional<float> kept;
      // Tested before box_value, which would otherwise have to parse text that is no number.
      if (!is_numeric(from_qstring(box.text()))) {
        Msg_Numeric_Data();
      } else {
        // The box's limit, then what the data file keeps, as the airway
        // table's check takes them; the box shows, and the store and the
        // Calc buttons take, the value the file keeps.
        const double value = box_value(i);
        kept = checked_kept_value(value, kBoxLimits[i], kBoxFields[i], {kBoxLimits[i].item, kViewerPlace, 0});
        // Rewritten only when the bits differ, so an untouched box keeps its display format and
        // the exact value behind it.
        if (kept && !same_bits(*kept, static_cast<float>(value))) Set_Box(i, *kept, "");
      }
      // Reached both by text that is not numeric and by a refused value. The first failing box
      // ends the check, but boxes already rewritten before it stay so.
      if (!kept) {
        box.setFocus();
        error = 1;
        return;
      }
    }
    // The note stays on its line of the data file.
    if (!text_kept_on_line(note_text())) {
      Msg_Text_Not_Kept("'Note' Box", kViewerPlace, 0);
      txtData[9]->setFocus();
      error = 1;
    }
  });
}

void DlgView::cmdCalc_Click(std::int16_t Index) {
  std::int16_t error = 0;
  // Every box has to pass, including those the chosen formula does not use and the one it is about
  // to overwrite.
  Check_Viewer_Data(error);
  if (error == 1) return;
  try {
    float R = static_cast<float>(box_value(0));
    float A = static_cast<float>(box_value(1));
    float P = static_cast<float>(box_value(2));
    float L = static_cast<float>(box_value(3));
    float k = static_cast<float>(box_value(7));
    const std::int16_t s = static_cast<std::int16_t>(cboSpprt->currentIndex());
    const std::int16_t w = static_cast<std::int16_t>(cboCurve->currentIndex());
    const Network& net = the_network();
    float value = 0;
    switch (Index) {
      case 0:
        value = Calc_Resistance(A, L, P, k);
        break;
      case 1: {
        std::int16_t node = 0, slot = 0;
        // The length comes from the two end nodes of the airway in the network, not from any box.
        Find_Viewer_Airway(node, slot);
        value = node_distance(net, node, net.Junc_Node(node, slot));
        break;
      }
      case 2:
        value = viewer_perimeter(A, s);
        break;
      case 3:
        value = Calc_Friction_Factor(R, A, L, P);
        break;
      case 4:
        // Looks the default factor up by the winding and support chosen in the lists now, which
        // may not be stored yet.
        value = net.Fric_Table(w, s);
        break;
      default:
        return;
    }
    // Keeps the unrounded result behind the formatted text, so a following Calc starts from it
    // unless the check replaces it by the value the file keeps.
    Set_Box(kCalc[Index].box, value, kCalc[Index].format);
  } catch (const std::exception&) {
    Msg_Error_On("Calcurate command");
  }
}

void DlgView::Find_Viewer_Airway(std::int16_t& node, std::int16_t& slot) const {
  const QStringList parts = property("Tag").toString().split(',');
  // A missing part or one that is not a number gives 0, which is no valid node or slot, as both
  // count from 1.
  node = parts.size() > 0 ? static_cast<std::int16_t>(parts[0].toShort()) : 0;
  slot = parts.size() > 1 ? static_cast<std::int16_t>(parts[1].toShort()) : 0;
}

void DlgView::Store_Viewer_Data() {
  std::int16_t node = 0, slot = 0;
  Find_Viewer_Airway(node, slot);
  Network& net = the_network();
  const Index m = net.Junc_Node(node, slot);
  // Must be found before anything is written: the search compares the data of the two copies, and
  // a half-done store would make them differ.
  const Index twin = twin_slot(net, node, slot, m);
  // All boxes are read before the first write, so a value that fails to parse leaves the network
  // as it was.
  const float resist = static_cast<float>(box_value(0));
  const float values[7] = {static_cast<float>(box_value(1)), static_cast<float>(box_value(2)),
                           static_cast<float>(box_value(3)), static_cast<float>(box_value(4)),
                           static_cast<float>(box_value(5)), static_cast<float>(box_value(6)),
                           static_cast<float>(box_value(7))};
  const std::string comment = note_text();
  const int kind = cboSpprt->currentIndex();
  const int wind = cboCurve->currentIndex();
  for (const auto& [n, k] : {std::pair<Index, Index>{node, slot}, std::pair<Index, Index>{m, twin}}) {
    // No slot leads back from the other end, so there is no second copy to write.
    if (k == 0) continue;
    net.Airway_Resist(n, k) = resist;
    net.Airway_Area(n, k) = values[0];
    net.Airway_Peri(n, k) = values[1];
    net.Airway_Length(n, k) = values[2];
    net.Airway_Time(n, k) = values[3];
    net.Airway_Heat(n, k) = values[4];
    net.Airway_Wet(n, k) = values[5];
    net.Airway_Fric(n, k) = values[6];
    net.Airway_Comm(n, k) = comment;
    // A list without a chosen entry (a stored kind outside it) keeps its value.
    if (kind >= 0) net.Airway_Kind(n, k) = static_cast<std::int16_t>(kind);
    if (wind >= 0) net.Airway_Wind(n, k) = static_cast<std::int16_t>(wind);
    // The element kind follows the resistance; an assist fan's airway keeps its mark.
    if (std::abs(net.Airway_Type(n, k)) != element_kind::AssistFan)
      net.Airway_Type(n, k) = element_kind_by_resistance(net, resist);
  }
  // Comes after both copies are written, because the row is refilled from the network; either copy
  // may be the one listed.
  show_listing_row(node, slot, m, twin);
}

void DlgView::cmdOK_Click() {
  // An unchanged airway closes without a check, so stored values outside the limits do not hold up
  // a user who only looked.
  if (Anything_Changed()) {
    std::int16_t error = 0;
    Check_Viewer_Data(error);
    // Leaves the dialog open with the focus on the refused box and nothing stored.
    if (error == 1) return;
    try {
      Store_Viewer_Data();
    } catch (const std::exception&) {
      Msg_Error_On("View command");
    }
  }
  accept();
}

void DlgView::cmdCancel_Click() { reject(); }

}  // namespace zorvak
