// The airway viewer: the data of one airway beside its pictures. The values
// can be changed, computed from each other with five Calc buttons and stored
// with OK into both copies of the airway (one under each end node). The CAD
// and graphic windows and the view-selection dialog open it with
// Show_Airway_Viewer.
//
// Each value box keeps the exact value it was filled with (or that a Calc
// button wrote); OK stores that value while the box still shows its text, so
// a value nobody changed is stored without the rounding of its display.
//
// The boxes keep, besides their own limits, what the data file keeps of the
// airway table's columns of the same values (model/kept_value_check.h): the
// check refuses a value the file cannot keep, or would keep as 0 though it is
// not 0, and shows, in the box, the value the file keeps, which OK stores.
// The note is refused when it holds a line break, and a character Windows-1252
// lacks is refused as it is typed (database/field_text.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "database/picture_panel.h"
#include "platform/qt/form_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvak {

// Opens the viewer modally on the airway of junction slot `slot` of `node`
// and returns when it is closed.
void Show_Airway_Viewer(const std::int16_t& node, const std::int16_t& slot);

class DlgView : public FormDialog {
  Q_OBJECT

 public:
  // The open viewer, or null.
  static DlgView* loaded();
  // The viewer, created (and loaded) when it is not open.
  static DlgView& instance();

  // ---- Controls -------------------------------------------------------------
  // Boxes 0..7 and 9 (there is no 8) and their labels.
  std::array<QLineEdit*, 10> txtData{};
  std::array<QLabel*, 10> lblTitle{};
  QComboBox* cboSpprt = nullptr;
  QComboBox* cboCurve = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdView = nullptr;
  QPushButton* cmdMax = nullptr;
  std::array<QPushButton*, 5> cmdCalc{};
  // cboView, picShade, picView, hsbControl, vsbControl and the rectangle.
  PicturePanel panel;

  // ---- Events ---------------------------------------------------------------
  void Form_Load();
  void Form_Unload() override;
  void cboView_Click();
  void cmdView_Click();
  void cmdMax_Click();
  void cmdCalc_Click(std::int16_t Index);
  void cmdOK_Click();
  void cmdCancel_Click();
  void txtData_GotFocus(std::int16_t Index);
  // The note box (9) takes out a character the data cannot keep, after its
  // message.
  void txtData_Change(std::int16_t Index);

  // ---- Procedures -----------------------------------------------------------
  // Checks boxes 0..7, each against its limit and its field of the data file,
  // and then the note; on the first failure shows its message, puts the focus
  // on the box and sets error to 1. A value the file keeps with fewer
  // decimals is written into its box as the file keeps it.
  void Check_Viewer_Data(std::int16_t& error);
  // The boxes and lists into both copies of the airway, with its element
  // kind set again from the resistance.
  void Store_Viewer_Data();
  // The node and slot the viewer was opened with (its Tag "node,slot").
  void Find_Viewer_Airway(std::int16_t& node, std::int16_t& slot) const;

  // Fills box `Index` with `value` through `pattern` and keeps the value.
  void Set_Box(std::int16_t Index, float value, const char* pattern);
  // The comment box shows the whole comment and keeps it.
  void Set_Note(const std::string& comment);
  // Takes what the dialog shows now as its unchanged state.
  void Mark_Unchanged();
  // Whether a box, a list or a Calc result differs from the unchanged state.
  bool Anything_Changed() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DlgView();
  // The value of box `Index`: the kept one while the box shows the text it
  // was given, else the number of its text.
  double box_value(std::int16_t Index) const;
  // The comment the note box gives: the whole comment while the box shows
  // what it was filled with, else its text.
  std::string note_text() const;

  struct KeptBox {
    QString shown;   // the text the box was given
    double value{};  // the value behind that text
  };
  std::array<KeptBox, 10> kept_{};
  std::string comment_;
  // The unchanged state: the boxes' texts and values, the lists' entries.
  std::array<KeptBox, 10> unchanged_{};
  int unchanged_kind_ = -1;
  int unchanged_wind_ = -1;
};

}  // namespace zorvak
