// CAD > Edit Frame: the modal dialog "CAD  Frame" that moves every CAD
// position to leave a margin, in percent of the picture, at each side of the
// CAD picture; a negative margin (down to -50) spreads the drawing towards
// that side. The margins are not remembered: every opening starts from 0.
//
// It exists at most once: instance() creates and loads it; closing it in any
// way unloads and releases it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/qt/form_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvak {

struct Network;

// The margins of the frame in percent; each at least -50.
struct FrameMargins {
  int up = 0;
  int down = 0;
  int left = 0;
  int right = 0;
};

// Moves the CAD positions of nodes 1..NNode by the margins: with u, d, l and
// r the margins times 0.01, y becomes (y + u) / (1 + u) / (1 + d) and x
// becomes (x + l) / (1 + l) / (1 + r). In the unit square a positive Up frees
// the share u / (1 + u) at the y = 0 side and a positive Down pulls the y = 1
// side in to 1 / (1 + d); Left and Right do the same for x = 0 and x = 1.
void Frame_CAD_Positions(Network& net, const FrameMargins& margins);

// The first node 1..NNode whose position the margins would move beyond what
// the data file keeps (kept_cad_positions.h); 0 when there is none. A
// position already beyond (read from a file written elsewhere) may move, but
// not farther out, so that positive margins bring it back step by step.
std::int16_t First_Node_Framed_Beyond(const Network& net, const FrameMargins& margins);

// The CAD menu's Edit Frame command: ends the pending CAD mouse mode and
// shows the dialog modally. A failure shows "Error occured on Edit Frame
// menu.".
void mnuCADComFrm_Click();

class DlgFrame : public FormDialog {
  Q_OBJECT

 public:
  // The dialog, created (without an owner) and loaded when it is not loaded.
  static DlgFrame& instance();
  // The loaded dialog, or null.
  static DlgFrame* loaded();

  // ---- Controls -----------------------------------------------------------
  // The margins Up, Down, Left and Right, in percent.
  std::array<QLineEdit*, 4> txtValue{};
  std::array<QLabel*, 4> lblName{};
  std::array<QLabel*, 4> lblPercent{};
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

  // ---- Events -------------------------------------------------------------
  // Puts "0" into the four boxes.
  void Form_Load();
  // Checks the four margins in the order of the boxes, moves the positions,
  // rebuilds and redraws the CAD picture, and closes. A margin that is not a
  // number (or too large for a 16-bit whole number) shows "Please input
  // numeric data."; one below -50 shows "More than -50%". Either puts the
  // focus on its box with its text selected and changes nothing. Margins that
  // would move a node beyond what the data file keeps are refused naming the
  // node and the positions the file keeps, the focus on the first negative
  // margin, and change nothing: a save would fail on such a position.
  void cmdOK_Click();
  void cmdCancel_Click();
  void Form_Unload() override;

 private:
  DlgFrame();
  // Focuses box i with its whole text selected.
  void select_box(std::size_t i);
};

}  // namespace zorvak
