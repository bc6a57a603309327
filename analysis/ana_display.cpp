// The analysis window as the engine's display: what a calculation writes
// while it runs.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

#include "analysis/mdi_ana.h"
#include "platform/qt/text.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// A calculation repaints after every step; the screen is painted at most
// about 30 times a second.
constexpr qint64 kFrameMs = 33;

}  // namespace

void MDIAna::do_set_caption(LabelArray labels, int index, const std::string& text) {
  QLabel* l = label(labels, index);
  l->setProperty("Caption", QByteArray::fromStdString(text));
  l->setText(to_display_text(text));  // schedules the label's paint
}

void MDIAna::do_set_label_visible(LabelArray labels, int index, bool visible) {
  label(labels, index)->setVisible(visible);
}

void MDIAna::do_repaint(LabelArray labels, int index) { paint_throttled(label(labels, index)); }

void MDIAna::do_set_percent(int bar, std::int16_t percent) {
  QProgressBar* p = pgbPercent.at(static_cast<std::size_t>(bar));
  p->setValue(percent);
  paint_throttled(p);
}

void MDIAna::paint_throttled(QWidget* control) {
  // A paint due paints the whole panel, so that the labels written since the
  // last one show together; a skipped one waits for the event loop, which
  // paints every changed control when the calculation returns to it.
  if (last_paint_.isValid() && last_paint_.elapsed() < kFrameMs) return;
  last_paint_.start();
  QWidget* panel = control->parentWidget();
  (panel != nullptr ? panel : control)->repaint();
}

QWidget* MDIAna::own_control(const ControlName& control) const {
  const auto at = [&](auto& array) -> QWidget* {
    if (control.index < 0 || static_cast<std::size_t>(control.index) >= array.size())
      zorvak::raise(ErrorCode::SubscriptOutOfRange);
    return array.at(static_cast<std::size_t>(control.index));
  };
  if (control.name == "fraBase") return at(fraBase);
  if (control.name == "optWetR") return at(optWetR);
  if (control.name == "fraSprtr" && control.index == ControlName::no_index) return fraSprtr;
  return nullptr;
}

void MDIAna::do_set_enabled(const ControlName& control, bool enabled) {
  if (QWidget* own = own_control(control)) {
    own->setEnabled(enabled);
  } else {
    zorvak60().item(control.name, static_cast<std::int16_t>(control.index))->setEnabled(enabled);
  }
}

void MDIAna::do_set_visible(const ControlName& control, bool visible) {
  QWidget* own = own_control(control);
  if (own == nullptr) zorvak::raise(ErrorCode::InvalidCall, "no frame " + control.name + " in the analysis window");
  own->setVisible(visible);
}

void MDIAna::do_set_tag(const std::string& tag) { Tag = tag; }

}  // namespace zorvak
