// The analysis window, from which the calculations are started, their
// progress watched and their results read.
//
// One tabbed control, tabAna, with three pages: "&Analyze" (the five
// calculation buttons and the two summary panels, "Pressure Analysis" and
// "Temperature Analysis" with the wetness selection), "&Nodal Results"
// (grdPress) and " Airways &Results" (grdFlow). While it is open the main
// window's Analysis menu is shown; which of its items are enabled follows
// the page shown and the kind of the last calculation.
//
// The window is the engine's AnalysisDisplay: the flow, annual and seasonal
// calculations write its labels, progress bars, menu items, frames, options
// and Tag through it while they run. Its files: mdi_ana.cpp (loading,
// activation, page switch, events), ana_panels.cpp (the controls and their
// layout), ana_display.cpp (the display interface), result_grids.cpp (the
// grids' layout and filling).
#pragma once

#include <QElapsedTimer>
#include <QSize>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "analysis/result_grids.h"
#include "engine/analysis_display.h"
#include "platform/qt/after_commands.h"
#include "shell/mdi_child.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zorvak {

class FlexGrid;

class MDIAna : public MdiChildWindow, public AnalysisDisplay {
  Q_OBJECT

 public:
  MDIAna();

  // The loaded window, or null.
  static MDIAna* instance();

  // ---- Controls ---------------------------------------------------------------
  QTabWidget* tabAna = nullptr;
  QPushButton* Com_Calc_Flow = nullptr;
  QPushButton* Com_Calc_Annu = nullptr;
  std::array<QPushButton*, 1> Com_Calc_Season{};
  QPushButton* Com_Set_Temp = nullptr;
  QPushButton* Com_EditPara = nullptr;
  std::array<QGroupBox*, 2> fraBase{};
  QGroupBox* fraSprtr = nullptr;
  std::array<QRadioButton*, 2> optWetR{};
  std::array<QLabel*, lblTitle_last + 1> lblTitle{};  // 4 and 7 stay null
  std::array<QLabel*, lblDisp_last + 1> lblDisp{};
  std::array<QProgressBar*, pgbPercent_last + 1> pgbPercent{};
  FlexGrid* grdPress = nullptr;
  FlexGrid* grdFlow = nullptr;

  // ---- State ------------------------------------------------------------------
  // The kind of the last calculation: "none" (no valid results),
  // "Flow-Given", "Annual-Flow" or "Seasonal-Flow".
  std::string Tag;
  // The result grid that last had the focus: "none" (page 0 shown), "flow"
  // or "pressure"; empty until first set.
  std::string tabAna_Tag;
  // 0 while the window is being opened and while it is inactive: a page
  // switch then does nothing and the tab strip pops up no menu.
  std::int16_t Ana_Ready = 0;
  // Which junction each row of grdFlow shows.
  FlowRowMap Flow_Row;

  // The caption last set on a label, as the program's bytes (a carriage
  // return where the screen breaks the line).
  std::string caption(LabelArray labels, int index) const;

  // ---- Events -----------------------------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload() override;
  void tabAna_Click(int PreviousTab);
  void optWetR_Click(int Index);
  void grdFlow_GotFocus();
  void grdPress_GotFocus();

  // Sets Ana_Ready to the absolute value of State and enables or disables
  // the grids, the progress bars and the two panels by it.
  void Set_Analysis_State(std::int16_t& State);

  // ---- The result grids (result_grids.h) ---------------------------------------
  void Init_Grid_Press();
  void Init_Grid_Flow();
  void Display_Data_Press();
  void Display_Data_Flow();
  // After a calculation: every result grid that is filled shows the results
  // now in the network (the current cell and the rows in view stay where they
  // were), or, when the calculation left no valid results, is emptied, to be
  // filled by the first visit of its page once there are results again.
  void Show_New_Results();
  // After the nodes were renumbered: the panel values that name a node (the
  // node of the largest flow imbalance, the recirculation lists, the first
  // intake as the node the climate calculation starts from, the node the
  // seasonal calculation was at) name its new number. `new_number` gives the
  // new number of each old one.
  void Renumber_Panel_Nodes(const std::function<std::int16_t(std::int16_t)>& new_number);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  void do_set_caption(LabelArray labels, int index, const std::string& text) override;
  void do_set_label_visible(LabelArray labels, int index, bool visible) override;
  void do_repaint(LabelArray labels, int index) override;
  void do_set_percent(int bar, std::int16_t percent) override;
  void do_set_enabled(const ControlName& control, bool enabled) override;
  void do_set_visible(const ControlName& control, bool visible) override;
  void do_set_tag(const std::string& tag) override;

 private:
  // ana_panels.cpp
  void build_controls();
  QWidget* build_analyze_page();
  // A title, value and unit label on one line of a panel (unit -1: none).
  struct PanelLine {
    int title;
    int value;
    int unit;
    const char* title_text;
    const char* unit_text;
  };
  QGroupBox* begin_panel(int index, const char* caption, QGridLayout*& grid);
  void add_lines(QGridLayout& grid, int& row, std::initializer_list<PanelLine> lines);
  void end_panel(QGridLayout& grid, int row, int index);
  QGroupBox* build_pressure_panel();
  QGroupBox* build_temperature_panel();
  QLabel* add_label(LabelArray labels, int index, const char* designed);
  // The frame, option or label a display call names; null for a main-window item.
  QWidget* own_control(const ControlName& control) const;
  QLabel* label(LabelArray labels, int index) const;
  // The caption last set on a label, as the program's bytes.
  std::string& caption_slot(LabelArray labels, int index);
  std::array<std::string, lblTitle_last + 1> title_captions_;
  std::array<std::string, lblDisp_last + 1> disp_captions_;
  // The captions as the window was built: what a window made anew shows.
  std::array<std::string, lblTitle_last + 1> designed_titles_;
  std::array<std::string, lblDisp_last + 1> designed_values_;

  // mdi_ana.cpp
  // The calculation page as results of `kind` leave it ("none": no valid
  // results): the Tag, the Analysis items that need results, and the
  // temperature panel with its wetness selection.
  void show_results_kind(const std::string& kind);
  // The pressure panel of a flow run that has not run: iteration and time
  // 0, each main fan's line with its stored pressure (0 without valid
  // results: a fan pressure is a result, shown only beside them) and a flow
  // of 0, the largest error 0 on node 0.
  void show_fan_panel_at_rest();
  // The window as a window made anew on the network shows it, as before any
  // calculation: every label with the caption it was built with and shown,
  // the shut-off heads of the fans now, the kind of the results the network
  // holds ("none" without valid results: nothing that needs results offered,
  // the temperature panel hidden), the pressure panel at rest, both bars at
  // 0, and the items of a result page as its page offers them. Without valid
  // results the result grids are empty and hidden, and the page names no
  // grid (tabAna_Tag empty, the Edit items off when the window is active), so
  // that Display/Refresh, Find and the switch act on none.
  void show_at_rest();
  // After every command: when the results are no longer valid (a data check,
  // the main-fan panel, a deleted node, a refused or failed calculation), or
  // the air of the nodes is no longer the air of the run or of the results
  // the window shows (Set Const. Temp), it shows itself at rest. The one place
  // the window follows what the results are.
  void follow_result_validity();
  // A display call wrote the panels: they show a run (or the results read),
  // no longer the window at rest, for air to be taken at the command's end.
  void panels_written();
  bool at_rest_ = false;             // the window shows itself at rest, written by nothing since
  bool at_rest_on_results_ = false;  // and the network held valid results then
  // The air of the nodes (Node_Temp, Node_Hum) when the panels last showed a
  // run or the results read; none until the end of the command that wrote them.
  struct NodeAir {
    NodeTable<float> temp;
    NodeTable<float> hum;
  };
  std::optional<NodeAir> shown_air_;
  void show_shut_off_heads();
  void switch_page_zero();
  // The items a result page offers with or without results: Display/Refresh
  // and Find, and on the airway page (flow true) the switch of its columns.
  void enable_result_page_items(bool flow);
  void popup_analysis_menu();
  // A right button pressed on the control pops up the Analysis menu; on the
  // tab strip (strip true) only while the window is ready.
  void watch_right_button(QWidget* control, bool strip);
  void connect_events();

  // Paints a control now when a frame has passed since the run began or
  // the window last painted; what is skipped is painted by the event loop
  // when the run ends.
  void paint_throttled(QWidget* control);
  QElapsedTimer frame_clock_;  // from the last paint, or the run's start; invalid between runs
  // The labels and progress bars written during a run since the last
  // paint; they take their captions and values at the next paint or when
  // the run ends (a bar's value -1: none waits).
  void show_pending_captions();
  void show_percent(std::size_t bar, int percent);
  using PendingLabels = std::bitset<lblTitle_last + 1>;  // by index, lblDisp's beyond lblDisp_last unused
  PendingLabels pending_titles_, pending_values_;
  std::array<int, pgbPercent_last + 1> pending_percent_{-1, -1};
  // A layout request that reaches tabAna from a page whose size hint changed
  // (a label with a new caption) leaves the tab control's own layout as it
  // is, and is taken here, so that the tab control does not repaint all of
  // itself after every calculation. The request goes on to the window only
  // when the tab control's own size hints changed with the page: the
  // window's layout and the sub-window's size limits depend on nothing else
  // of it. False (the tab control lays itself out) when its tab strip
  // changed.
  bool page_size_changed_only();
  QSize laid_out_strip_;
  QSize passed_on_hint_, passed_on_minimum_;  // the tab control's size hints the window last heard of

  int current_page_ = 0;
  bool activating_ = false;  // from an activation until the event loop runs again

  // Last, so that it goes first: no check runs on a window being destroyed.
  AfterEachCommand result_validity_{[this] { follow_result_validity(); }};
};

}  // namespace zorvak
