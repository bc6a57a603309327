// What the analysis window's calculation page shows, read from its controls:
// the caption and visibility of every title and value label of both panels,
// whether the temperature panel is shown, both progress bars and the kind of
// calculation the window says it shows (its Tag). Two states compare equal
// when a user could tell them by nothing on that page.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/mdi_ana.h"

namespace zorvak::testing {

struct PanelState {
  std::vector<std::string> labels;  // "lblDisp(3) = ..." for every label, "(hidden)" after a hidden one
  bool temperature_panel = false;
  std::vector<int> bars;
  std::string kind;
  bool operator==(const PanelState&) const = default;
};

inline PanelState panel_state(const MDIAna& ana) {
  PanelState state;
  const auto read = [&](const char* name, const auto& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const QLabel* label = labels[i];
      if (label == nullptr) continue;
      std::string text = std::string(name) + "(" + std::to_string(i) + ") = " + label->text().toStdString();
      if (!label->isVisibleTo(label->parentWidget())) text += " (hidden)";
      state.labels.push_back(text);
    }
  };
  read("lblTitle", ana.lblTitle);
  read("lblDisp", ana.lblDisp);
  state.temperature_panel = ana.fraBase[1]->isVisibleTo(ana.fraBase[1]->parentWidget());
  for (const QProgressBar* bar : ana.pgbPercent) state.bars.push_back(bar->value());
  state.kind = ana.Tag;
  return state;
}

inline void PrintTo(const PanelState& state, std::ostream* os) {
  for (const std::string& l : state.labels) *os << "\n  " << l;
  *os << "\n  temperature panel " << state.temperature_panel << ", bars";
  for (int b : state.bars) *os << " " << b;
  *os << ", kind " << state.kind;
}

}  // namespace zorvak::testing
