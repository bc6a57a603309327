// The analysis window as the engine sees it.
//
// The calculations run to their end inside the command that started them and
// never yield to window events; they show their progress and results by
// writing into the analysis window's two label arrays and progress bars,
// switching a few menu items, frames and options, and setting the window's
// Tag. This interface is all the engine knows of that window: the analysis
// window implements it, tests record it (tests/support/recording_display.h).
// The hourglass pointer is not part of it: the engine sets it through the
// platform's mouse_pointer().
//
// Who calls it: the flow solver and its starting values (Solve_Flow,
// Init_Fan_Point), the progress display, and the flow, annual and seasonal
// calculation drivers and their result panels.
//
// The public members check their indexes and hand on to the protected
// do_... members, so no implementation sees an index outside the window's
// control arrays: lblDisp 0..16, lblTitle 0..33 (which has no labels 4 and 7),
// pgbPercent 0..1. A bad index raises "Subscript out of range".
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/error.h"

namespace zorvak {

// The two label arrays of the analysis window.
enum class LabelArray {
  lblDisp,   // values of the progress and result panels, 0..16
  lblTitle,  // titles and units beside them, 0..33
};

// A menu item, frame or option button of the analysis and main windows, by its
// control name and, for a member of a control array, its index
// ("mnuAnalysisComDiagram"; {"optWetR", 0}; {"fraBase", 1}).
struct ControlName {
  static constexpr int no_index = -1;

  ControlName(const char* control) : name(control) {}
  ControlName(std::string control, int array_index = no_index) : name(std::move(control)), index(array_index) {}

  bool operator==(const ControlName&) const = default;

  std::string name;
  int index = no_index;
};

class AnalysisDisplay {
 public:
  static constexpr int lblDisp_last = 16;
  static constexpr int lblTitle_last = 33;
  static constexpr int pgbPercent_last = 1;

  virtual ~AnalysisDisplay() = default;

  // The caption of label `index` of `labels`; a carriage return (13) breaks the line.
  void set_caption(LabelArray labels, int index, const std::string& text) {
    check_label(labels, index);
    do_set_caption(labels, index, text);
  }
  void set_label_visible(LabelArray labels, int index, bool visible) {
    check_label(labels, index);
    do_set_label_visible(labels, index, visible);
  }
  // Paints the one label now, without letting other window events run.
  void repaint(LabelArray labels, int index) {
    check_label(labels, index);
    do_repaint(labels, index);
  }
  // Caption, then the immediate repaint: how the calculations write a label.
  void show_caption(LabelArray labels, int index, const std::string& text) {
    set_caption(labels, index, text);
    repaint(labels, index);
  }

  // pgbPercent(bar) takes a whole-number value 0..100 and shows it at once;
  // a value outside raises "Invalid procedure call".
  void set_percent(int bar, std::int16_t percent) {
    if (bar < 0 || bar > pgbPercent_last) raise(ErrorCode::SubscriptOutOfRange);
    if (percent < 0 || percent > 100) raise(ErrorCode::InvalidCall);
    do_set_percent(bar, percent);
  }

  // Enables or disables a menu item, frame or option button.
  void set_enabled(const ControlName& control, bool enabled) { do_set_enabled(control, enabled); }
  // Shows or hides a frame of the analysis window.
  void set_visible(const ControlName& control, bool visible) { do_set_visible(control, visible); }
  // The analysis window's Tag: the kind of the last calculation ("Flow-Given" ...).
  void set_tag(const std::string& tag) { do_set_tag(tag); }

 protected:
  virtual void do_set_caption(LabelArray labels, int index, const std::string& text) = 0;
  virtual void do_set_label_visible(LabelArray labels, int index, bool visible) = 0;
  virtual void do_repaint(LabelArray labels, int index) = 0;
  virtual void do_set_percent(int bar, std::int16_t percent) = 0;
  virtual void do_set_enabled(const ControlName& control, bool enabled) = 0;
  virtual void do_set_visible(const ControlName& control, bool visible) = 0;
  virtual void do_set_tag(const std::string& tag) = 0;

 private:
  static void check_label(LabelArray labels, int index) {
    bool title = labels == LabelArray::lblTitle;
    int last = title ? lblTitle_last : lblDisp_last;
    if (index < 0 || index > last || (title && (index == 4 || index == 7))) raise(ErrorCode::SubscriptOutOfRange);
  }
};

}  // namespace zorvak
