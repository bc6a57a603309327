// The node renumbering dialog "The number of Band-Matrix factor": CAD >
// Renumbering Nodes shows it modally (through ShellRegistry::dialog
// ("DlgRenum_Node")). Start computes new node numbers that follow each node's
// distance from the first intake (engine/node_numbering.h) and shows, per
// node with airways, its level, its smoothed value and its new number; Print
// prints that table. Closing the dialog after a successful Start asks whether
// to apply the new numbers and, on Yes, rewrites the network
// (engine/renumber_network.h), refills the database grids and rebuilds the
// CAD picture.
//
// The caption of the hidden label lblFlag is the dialog's state: "exit"
// (nothing to apply) or "Do" (new numbers ready). Start runs once per
// opening. It exists at most once: instance() creates and loads it, closing
// it in any way releases it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/node_numbering.h"
#include "platform/qt/form_dialog.h"

class QLabel;
class QPushButton;

namespace zorvak {

class FlexGrid;

class DlgRenum_Node : public FormDialog {
  Q_OBJECT

 public:
  // The dialog, created and loaded (hidden) when it is not loaded.
  static DlgRenum_Node& instance();
  // The loaded dialog, or null.
  static DlgRenum_Node* loaded();

  // ---- Controls -----------------------------------------------------------
  FlexGrid* grdRenum_Node;
  QLabel* lblFlag;
  std::array<QLabel*, 2> lblTitle{};
  std::array<QLabel*, 2> lblDisp{};
  QPushButton* cmdStart;
  QPushButton* cmdPrint;
  QPushButton* cmdClose;

  // ---- Form data ------------------------------------------------------------
  NodeValues Node_Value;
  NodeNumbers New_Node_No;

  // ---- Events ---------------------------------------------------------------
  void Form_Load();
  void cmdStart_Click();
  void cmdPrint_Click();
  void cmdClose_Click();
  // Applies the new numbers unless the state is "exit"; never keeps the
  // dialog open.
  void Form_QueryUnload() override;
  void Form_Unload() override;

 private:
  DlgRenum_Node();

  void Init_Renum_Grid();
  void Show_Renum_Progress(float largest_change, std::int16_t passes);
  // Fills `col` of every node row with the node's text and repaints the grid.
  template <class Text>
  void fill_column(std::int32_t col, Text text);
  void Change_Node_No();

  // The node of each grid row 1, 2, ...
  std::vector<std::int16_t> row_nodes_;
};

}  // namespace zorvak
