/*
 * Finds what lies under a click in the 2D picture and opens the matching viewer. Pick_Graph_Item
 * returns a node with slot 0, or a node with the slot of one of its airways, and View_Graph_Item
 * chooses the dialog from that pair.
 */
#include "graphic/graph_pick.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVariant>
#include <cmath>
#include <cstdlib>
#include <string>

#include "database/dlg_show.h"
#include "database/dlg_view.h"
#include "graphic/graph_symbol_size.h"
#include "graphic/graph_symbols.h"
#include "messages/calc_file_messages.h"
#include "model/network/network.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/shell_registry.h"

namespace zorvak {
namespace {

int sign(float v) { return (v > 0.0f) - (v < 0.0f); }

// Shows the view-select dialog for the kind at the node (and slot): the
// node number and the slot as digits in the Tags the dialog reads.
void show_view_select(const std::string& kind, std::int16_t node, std::int16_t slot) {
  QWidget* dialog = shell_registry().dialog(dialog_name::DlgSlct);
  if (dialog == nullptr) return;
  dialog->setProperty("Tag", QString::fromStdString(kind));
  if (auto* label = dialog->findChild<QLabel*>("lblDisp")) label->setProperty("Tag", QString::number(node));
  // Slot 0 means a node, and the button's Tag is then left as it was.
  if (slot != 0)
    if (auto* ok = dialog->findChild<QPushButton*>("cmdOK")) ok->setProperty("Tag", QString::number(slot));
  if (auto* modal = qobject_cast<QDialog*>(dialog)) modal->exec();
}

}  // namespace

GraphPick Pick_Graph_Item(const Network& net, float X, float Y, float M) {
  // All nodes are tried before any airway, so a node wins where both are in reach; among
  // overlapping nodes the lowest number wins.
  for (std::int16_t i = 1; i <= net.NNode; ++i) {
    const float gx = net.Graph_X(i), gy = net.Graph_Y(i);
    if (gx - M < X && X < gx + M && gy - M < Y && Y < gy + M) return {i, 0};
  }
  const float R = M * M;
  // Widest miss accepted, narrowed with each better airway; on a tie the first found stays.
  float T = 2.0f * M;
  GraphPick picked;
  for (std::int16_t i = 1; i <= net.NNode; ++i) {
    const float dx = X - net.Graph_X(i);
    const float dy = Y - net.Graph_Y(i);
    const float d = std::sqrt(dx * dx + dy * dy);
    for (std::int16_t j = 1; j <= net.Node_NRow(i); ++j) {
      const std::int16_t s = net.Node_Row_Junc(i, j);
      const float m1 = Graph_Airway_Mark1(i, s);
      const float m2 = Graph_Airway_Mark2(i, s);
      const float m3 = Graph_Airway_Mark3(i, s);
      // Farther from node i than the airway reaches, or behind the node.
      if (d - m3 + M > 0.0f) continue;
      // Only signs are compared, so one agreeing and one opposing direction sum to 0 and pass.
      if (sign(static_cast<float>(sign(m1) * sign(dx) + sign(m2) * sign(dy))) < 0) continue;
      float e;
      // The miss is measured along one axis, and the test also rules out dividing by zero. With M
      // 0.02, m1 1, m2 0.5, dx 0.2 and dy 0.11, e is 0.01, under the starting 0.04, so the airway
      // is picked.
      if (std::fabs(m1 * dx) > R) {
        e = std::fabs(m2 / m1 * dx - dy);
      } else if (std::fabs(m2 * dy) > R) {
        e = std::fabs(m1 / m2 * dy - dx);
      } else {
        // Too close to the node along both axes to judge a direction.
        continue;
      }
      if (e < T) {
        T = e;
        picked = {i, s};
      }
    }
  }
  return picked;
}

void View_Graph_Item(float X, float Y) {
  const Network& net = the_network();
  const GraphPick pick = Pick_Graph_Item(net, X, Y, Graph_Marks.size);
  if (!pick.found()) {
    Msg_View_File_Missing();
    return;
  }
  const std::int16_t i = pick.node;
  if (pick.slot == 0) {
    const std::int16_t kind = net.Node_Kind(i);
    if (kind == 1) {
      show_view_select("Inlet", i, 0);
    } else if (kind == 2 || kind == 3) {
      show_view_select("mainfan", i, 0);
    } else {
      ViewFileNames names;
      // The picture names are numbered from 1 to 3.
      for (std::int16_t p = 1; p <= 3; ++p) names(p) = net.Node_Picture(i, p);
      Show_View_File(names);
    }
    return;
  }
  if (std::abs(net.Airway_Type(i, pick.slot)) == 2) {
    show_view_select("airway", i, pick.slot);
  } else {
    Show_Airway_Viewer(i, pick.slot);
  }
}

}  // namespace zorvak
