// The analysis window as the engine's display: what a calculation writes
// while it runs.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <bitset>
#include <functional>
#include <vector>

#include "analysis/mdi_ana.h"
#include "platform/qt/text.h"
#include "platform/qt/vector_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// A calculation repaints after every step; the screen is painted at most
// about 30 times a second.
constexpr qint64 kFrameMs = 33;

// Runs each with the index of every label pending.
template <class Bits>
void for_each_pending(const Bits& pending, const std::function<void(int)>& each) {
  for (std::size_t i = 0; i < pending.size(); ++i)
    if (pending.test(i)) each(static_cast<int>(i));
}

}  // namespace

void MDIAna::do_set_caption(LabelArray labels, int index, const std::string& text) {
  panels_written();
  caption_slot(labels, index) = text;
  // During a run a calculation writes its labels many times a frame, and
  // only the caption of the next paint shows: the label takes it then.
  if (frame_clock_.isValid()) {
    (labels == LabelArray::lblTitle ? pending_titles_ : pending_values_).set(static_cast<std::size_t>(index));
    return;
  }
  label(labels, index)->setText(to_display_text(text));  // schedules the label's paint
}

void MDIAna::do_set_label_visible(LabelArray labels, int index, bool visible) {
  panels_written();
  label(labels, index)->setVisible(visible);
}

void MDIAna::do_repaint(LabelArray labels, int index) { paint_throttled(label(labels, index)); }

void MDIAna::do_set_percent(int bar, std::int16_t percent) {
  panels_written();
  const auto b = static_cast<std::size_t>(bar);
  // During a run the bar, like a label, takes the value of the next paint.
  if (frame_clock_.isValid()) {
    pending_percent_.at(b) = percent;
  } else {
    show_percent(b, percent);
  }
  paint_throttled(pgbPercent.at(b));
}

void MDIAna::show_percent(std::size_t bar, int percent) {
  QProgressBar* p = pgbPercent.at(bar);
  if (p->value() == percent) return;
  // A progress bar repaints itself at once when its value shows a change;
  // the throttle decides when the panel paints, so the bar only schedules
  // its paint (updates enabled again).
  p->setUpdatesEnabled(false);
  p->setValue(percent);
  p->setUpdatesEnabled(true);
}

void MDIAna::show_pending_captions() {
  for (const LabelArray labels : {LabelArray::lblTitle, LabelArray::lblDisp}) {
    for_each_pending(labels == LabelArray::lblTitle ? pending_titles_ : pending_values_,
                     [&](int index) { label(labels, index)->setText(to_display_text(caption(labels, index))); });
  }
  pending_titles_.reset();
  pending_values_.reset();
  for (std::size_t bar = 0; bar < pending_percent_.size(); ++bar) {
    if (pending_percent_[bar] >= 0) show_percent(bar, pending_percent_[bar]);
    pending_percent_[bar] = -1;
  }
}

void MDIAna::paint_throttled(QWidget* control) {
  // The first write of a run starts its frame clock, and the run paints a
  // frame later at the earliest: a run shorter than a frame costs no paint.
  // The event loop ends the run: the labels take their last captions and
  // the loop paints every control changed since the last paint, so the
  // run's last state always shows; the next run starts a clock of its own.
  if (!frame_clock_.isValid()) {
    frame_clock_.start();
    QTimer::singleShot(0, this, [this] {
      frame_clock_.invalidate();
      show_pending_captions();
    });
    return;
  }
  if (frame_clock_.elapsed() < kFrameMs) return;
  frame_clock_.start();
  // A paint due paints the whole panels of the control and of the labels
  // written since the last one, so that they show together.
  std::vector<QWidget*> panels{control->parentWidget() != nullptr ? control->parentWidget() : control};
  const auto add_panel_of = [&](LabelArray labels, int index) {
    QWidget* panel = label(labels, index)->parentWidget();
    if (std::find(panels.begin(), panels.end(), panel) == panels.end()) panels.push_back(panel);
  };
  for_each_pending(pending_titles_, [&](int index) { add_panel_of(LabelArray::lblTitle, index); });
  for_each_pending(pending_values_, [&](int index) { add_panel_of(LabelArray::lblDisp, index); });
  show_pending_captions();
  for (QWidget* panel : panels) panel->repaint();
  // The calculation goes on from here: the paint left the vector registers
  // as Qt's fills leave them (platform/qt/vector_state.h).
  leave_vector_state_clean();
}

bool MDIAna::page_size_changed_only() {
  const QSize strip = tabAna->tabBar()->sizeHint();
  if (strip != laid_out_strip_) {
    laid_out_strip_ = strip;
    passed_on_hint_ = passed_on_minimum_ = QSize();  // the next request goes on to the window
    return false;
  }
  const QSize hint = tabAna->sizeHint();
  const QSize minimum = tabAna->minimumSizeHint();
  if (hint != passed_on_hint_ || minimum != passed_on_minimum_) {
    passed_on_hint_ = hint;
    passed_on_minimum_ = minimum;
    tabAna->updateGeometry();
  }
  return true;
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
  panels_written();
  if (QWidget* own = own_control(control)) {
    own->setEnabled(enabled);
  } else {
    zorvak60().item(control.name, static_cast<std::int16_t>(control.index))->setEnabled(enabled);
  }
}

void MDIAna::do_set_visible(const ControlName& control, bool visible) {
  panels_written();
  QWidget* own = own_control(control);
  if (own == nullptr) zorvak::raise(ErrorCode::InvalidCall, "no frame " + control.name + " in the analysis window");
  own->setVisible(visible);
}

void MDIAna::do_set_tag(const std::string& tag) {
  panels_written();
  Tag = tag;
}

}  // namespace zorvak
