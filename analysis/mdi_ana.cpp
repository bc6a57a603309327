#include "analysis/mdi_ana.h"

#include <QAction>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVariant>
#include <cstdlib>
#include <vector>

#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/conversions/number_text.h"
#include "model/conversions/text_pieces.h"
#include "platform/qt/event_loop_work.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/menu_state.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

constexpr char CR = '\r';

// The title of value 11 in the seasonal calculation's display, where that
// value is the node it computed last.
const char* const kSeasonalNodeTitle = "Unknown Number";

// The property that marks a control whose right button pops up the Analysis
// menu, always or (the tab strip) only while the window is ready.
const char* const kRightPopup = "RightButtonPopup";
constexpr int kPopupAlways = 1;
constexpr int kPopupFromStrip = 2;

// The Analysis items that need valid results.
const char* const kResultItems[] = {"mnuAnalysisComDisp",    "mnuAnalysisComFind",    "mnuAnalysisComAnnual",
                                    "mnuAnalysisComMonthly", "mnuAnalysisComDiagram", "mnuAnalysisComGraph",
                                    "mnuAnalysisComLeng"};

// The items a page switch disables before it enables those of the new page.
const char* const kPageItems[] = {"mnuAnalysisComDisp",   "mnuAnalysisComFind",    "mnuAnalysisComPress",
                                  "mnuAnalysisComAnnual", "mnuAnalysisComMonthly", "mnuAnalysisComDiagram",
                                  "mnuAnalysisComGraph",  "mnuAnalysisComLeng",    "mnuAnalysisComSwitch"};

// What the calculation page offers after each kind of calculation: the
// Analysis items it enables, and whether the temperature panel with the
// wetness selection is shown.
struct KindRow {
  const char* kind;
  std::vector<const char*> items;
  bool temperature_panel;
};

const KindRow kKindRows[] = {
    {"none", {"mnuAnalysisComPress"}, false},
    {"Flow-Given", {"mnuAnalysisComPress", "mnuAnalysisComDiagram", "mnuAnalysisComAnnual"}, true},
    {"Annual-Flow",
     {"mnuAnalysisComPress", "mnuAnalysisComDiagram", "mnuAnalysisComAnnual", "mnuAnalysisComMonthly"},
     true},
    {"Seasonal-Flow",
     {"mnuAnalysisComPress", "mnuAnalysisComDiagram", "mnuAnalysisComAnnual", "mnuAnalysisComMonthly",
      "mnuAnalysisComGraph", "mnuAnalysisComLeng"},
     true},
};

const KindRow* kind_row(const std::string& kind) {
  for (const KindRow& row : kKindRows)
    if (kind == row.kind) return &row;
  return nullptr;
}

bool in_row(const KindRow* row, const char* item) {
  if (row == nullptr) return false;
  for (const char* name : row->items)
    if (std::string(name) == item) return true;
  return false;
}

// The kind of the calculation whose results the network holds.
std::string stored_kind(const Network& net) {
  if (net.Result_Exist == 0) return "none";
  if (net.Season_Mode == 1) return "Seasonal-Flow";
  if (net.Annual_Done != 0) return "Annual-Flow";
  return "Flow-Given";
}

// Whether some airway of the network has no volume (length or area 0): the
// flow analysis cannot run on it.
bool has_empty_airway(const Network& net) {
  for (Index n = 1; n <= net.NNode; ++n)
    for (Index k = 1; k <= net.Node_NJunc(n); ++k)
      if (net.Airway_Length(n, k) * net.Airway_Area(n, k) == 0.0f) return true;
  return false;
}

// Runs one step of an event handler; a step that fails is passed over and
// the handler goes on with the next.
template <class F>
void step(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

// "#", the fan number with its sign place, two blanks and the arrow: "# 1  -> ".
std::string fan_line_head(std::int16_t fan) { return "#" + signed_text(fan) + "  -> "; }

void enable_item(const char* item, bool enabled) { zorvak60().item(item)->setEnabled(enabled); }

void edit_and_toolbar_off() {
  zorvak60().Set_Tag("mnuEditCom", "none");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

}  // namespace

MDIAna::MDIAna() : MdiChildWindow(ChildKind::Analysis) {
  setObjectName("MDIAna");
  build_controls();
  connect_events();
  resize(900, 620);
}

MDIAna* MDIAna::instance() {
  ZORVAK60* main = zorvak60_if_loaded();
  return main == nullptr ? nullptr : qobject_cast<MDIAna*>(main->child_window(ChildKind::Analysis));
}

void MDIAna::connect_events() {
  connect(tabAna, &QTabWidget::currentChanged, this, [this](int page) {
    const int previous = current_page_;
    current_page_ = page;
    tabAna_Click(previous);
  });
  for (int i = 0; i < 2; ++i)
    connect(optWetR[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { optWetR_Click(i); });
  connect(grdFlow, &FlexGrid::GotFocus, this, &MDIAna::grdFlow_GotFocus);
  connect(grdPress, &FlexGrid::GotFocus, this, &MDIAna::grdPress_GotFocus);
  for (FlexGrid* grid : {grdFlow, grdPress}) {
    connect(grid, &FlexGrid::MouseDown, this, [this](std::int16_t Button, std::int16_t, float, float) {
      if (Button == 2) popup_analysis_menu();
    });
  }
  // The buttons run the Analysis commands of the same names.
  const std::pair<QPushButton*, const char*> commands[] = {{Com_Calc_Flow, command_name::Com_Calc_Flow_Click},
                                                           {Com_Calc_Annu, command_name::Com_Calc_Annu_Click},
                                                           {Com_Set_Temp, command_name::Com_Set_Temp_Click},
                                                           {Com_EditPara, command_name::Com_EditPara_Click}};
  for (const auto& [button, command] : commands)
    connect(button, &QPushButton::clicked, this, [name = std::string(command)] { shell_registry().run(name); });
  connect(Com_Calc_Season[0], &QPushButton::clicked, this,
          [] { shell_registry().run(command_name::Com_Calc_Season_Click, std::int16_t{0}); });
}

void MDIAna::Set_Analysis_State(std::int16_t& State) {
  Ana_Ready = static_cast<std::int16_t>(std::abs(State));
  const bool on = State != 0;
  for (QWidget* w :
       std::initializer_list<QWidget*>{grdPress, grdFlow, pgbPercent[0], pgbPercent[1], fraBase[0], fraBase[1]})
    w->setEnabled(on);
}

void MDIAna::Form_Load() {
  ZORVAK60& main = zorvak60();
  const Network& net = the_network();
  step([&] {
    Ana_Ready = 0;
    setWindowTitle("Analysis Window");
  });
  step([&] {
    Set_Main_Menus(false, true, false, false);
    main.Set_Tag("mnuWindowCom", "analysis");
  });
  step([&] { tabAna->setCurrentIndex(0); });
  step([&] { show_shut_off_heads(); });
  step([&] { main.item("mnuAnalysisCom")->setVisible(true); });
  step([&] {
    if (net.Wet_Model == 1) {
      main.Set_Tag("mnuAnalysisComAnnual", "evaporate");
      optWetR[1]->setChecked(true);
    } else if (net.Wet_Model == 2) {
      main.Set_Tag("mnuAnalysisComAnnual", "area");
      optWetR[0]->setChecked(true);
    }
  });
  step([&] { enable_item("mnuAnalysisComSwitch", false); });
  // The kind comes from what the stored results say of the calculation that
  // made them, and the items follow it as on the calculation page.
  step([&] { show_results_kind(stored_kind(net)); });
  step([&] { show_fan_panel_at_rest(); });
  step([&] { Init_Grid_Press(); });
  step([&] { Init_Grid_Flow(); });
  step([&] {
    std::int16_t on = -1;
    Set_Analysis_State(on);
    Ana_Ready = 1;
    enable_item("mnuAnalysisComPress", true);
  });
  at_rest_ = net.Result_Exist == 0;
  at_rest_on_results_ = false;
}

void MDIAna::show_shut_off_heads() {
  const Network& net = the_network();
  if (net.NMain_Fan <= 0) {
    // No fan: the heads show only their unit, as the panel was laid out.
    for (int value : {1, 3}) set_caption(LabelArray::lblTitle, value, "mmH2O");
    return;
  }
  float sum = 0.0f;
  for (std::int16_t k = 1; k <= net.NMain_Fan; ++k) {
    const float N = net.MFan_Rev_Ratio(k);
    sum += net.MFan_Coef(k, 0) * N * N;
  }
  const float Hm = sum / static_cast<float>(net.NMain_Fan);
  set_caption(LabelArray::lblTitle, 1, format_number(Hm, "###0.0##") + "mmH2O");
  set_caption(LabelArray::lblTitle, 3, format_number(-net.Init_Press_Coeff * Hm, "###0.0##") + "mmH2O");
}

void MDIAna::show_results_kind(const std::string& kind) {
  Tag = kind;
  const bool results = Tag != "none";
  const KindRow* row = kind_row(Tag);
  for (const char* name : kResultItems) {
    const bool always = std::string(name) == "mnuAnalysisComDisp" || std::string(name) == "mnuAnalysisComFind";
    enable_item(name, results && (always || in_row(row, name)));
  }
  fraSprtr->setEnabled(results);
  for (QRadioButton* o : optWetR) o->setEnabled(results);
  fraBase[1]->setVisible(results);
}

void MDIAna::show_fan_panel_at_rest() {
  const Network& net = the_network();
  const bool stored_pressures = net.Result_Exist != 0;
  std::string press_text;
  std::string flow_text;
  for (std::int16_t k = 1; k <= net.NMain_Fan; ++k) {
    const double pressure = stored_pressures ? -net.MFan_Press(k) : 0.0;
    press_text += fan_line_head(k) + format_number(pressure, "##0.00") + CR;
    flow_text += fan_line_head(k) + format_number(0.0f, "####0.0") + CR;
  }
  const std::string per_minute = "m\xB3/min";
  set_caption(LabelArray::lblTitle, 11, per_minute);
  set_caption(LabelArray::lblTitle, 13, per_minute);
  set_caption(LabelArray::lblDisp, 1, format_number(std::int16_t{0}, "##0"));
  set_caption(LabelArray::lblDisp, 2, format_number(std::int16_t{0}, "###0"));
  set_caption(LabelArray::lblDisp, 3, press_text);
  set_caption(LabelArray::lblDisp, 4, flow_text);
  set_caption(LabelArray::lblDisp, 5, format_number(0.0f, "0.00E-00"));
  set_caption(LabelArray::lblDisp, 6, format_number(std::int16_t{0}, "##0"));
}

void MDIAna::show_at_rest() {
  const Network& net = the_network();
  const bool results = net.Result_Exist != 0;
  for (const LabelArray labels : {LabelArray::lblTitle, LabelArray::lblDisp}) {
    const bool titles = labels == LabelArray::lblTitle;
    const int last = titles ? lblTitle_last : lblDisp_last;
    for (int i = 0; i <= last; ++i) {
      if (label(labels, i) == nullptr) continue;  // lblTitle has no 4 and 7
      const auto at = static_cast<std::size_t>(i);
      set_caption(labels, i, titles ? designed_titles_.at(at) : designed_values_.at(at));
      set_label_visible(labels, i, true);
    }
  }
  show_shut_off_heads();
  show_results_kind(stored_kind(net));
  show_fan_panel_at_rest();
  for (int bar = 0; bar <= pgbPercent_last; ++bar) set_percent(bar, 0);
  // A filled result grid shows the results now; without valid results it is
  // emptied, and a result page shows no grid, as its page switch leaves it.
  Show_New_Results();
  const int page = tabAna->currentIndex();
  if (!results) {
    for (FlexGrid* grid : {grdPress, grdFlow}) grid->hide();
    // A result page of a window made anew without results has given the
    // focus to no grid: no command of the page or of the Edit menu acts on one.
    if (page != 0) {
      tabAna_Tag.clear();
      if (Ana_Ready != 0) edit_and_toolbar_off();
    }
  }
  if (page != 0) {
    for (const char* name : kPageItems) enable_item(name, false);
    enable_result_page_items(page == 2);
  }
  at_rest_ = true;
  at_rest_on_results_ = results;
}

void MDIAna::panels_written() {
  at_rest_ = false;
  shown_air_.reset();
}

void MDIAna::follow_result_validity() {
  const Network& net = the_network();
  const bool results = net.Result_Exist != 0;
  if (at_rest_) {
    // At rest the window changes only where the results stop being valid.
    if (results || !at_rest_on_results_) return;
  } else if (results) {
    if (!shown_air_) {
      shown_air_ = NodeAir{net.Node_Temp, net.Node_Hum};
      return;
    }
    if (shown_air_->temp == net.Node_Temp && shown_air_->hum == net.Node_Hum) return;
  }
  step([&] { show_at_rest(); });
}

void MDIAna::Form_Activate() {
  step([&] {
    Set_Main_Menus(false, true, false, false);
    std::int16_t on = -1;
    Set_Analysis_State(on);
    zorvak60().Set_Tag("mnuWindowCom", "analysis");
  });
  step([&] {
    if (tabAna_Tag == "none") {
      tabAna_Tag = "none";
      edit_and_toolbar_off();
    } else if (tabAna_Tag == "pressure") {
      grdPress->SetFocus();
    } else if (tabAna_Tag == "flow") {
      grdFlow->SetFocus();
    }
  });
  step([&] {
    if (has_empty_airway(the_network())) enable_item("mnuAnalysisComPress", false);
  });
  // A mouse press that activated the window is still being delivered: it is
  // no press on the tab strip of a ready window. (Set last: the menu switch
  // above lets pending events run.)
  activating_ = true;
  QTimer::singleShot(0, this, [this] { activating_ = false; });
}

void MDIAna::Form_Deactivate() {
  step([&] {
    std::int16_t off = 0;
    Set_Analysis_State(off);
  });
  step([&] { edit_and_toolbar_off(); });
}

void MDIAna::Form_Unload() {
  ZORVAK60& main = zorvak60();
  main.item("mnuAnalysisCom")->setVisible(false);
  main.Set_Tag("mnuEditCom", "none");
  main.Set_Tag("mnuAnalysisCom", "exit");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

void MDIAna::tabAna_Click(int PreviousTab) {
  (void)PreviousTab;  // the page now shown decides
  if (Ana_Ready == 0) return;
  const Network& net = the_network();
  step([&] {
    for (const char* name : kPageItems) enable_item(name, false);
    fraSprtr->setEnabled(false);
    for (QRadioButton* o : optWetR) o->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{fraBase[0], fraBase[1], grdPress, grdFlow}) w->hide();
  });
  switch (tabAna->currentIndex()) {
    case 0:
      step([&] { switch_page_zero(); });
      break;
    case 1:
    case 2: {
      const bool flow = tabAna->currentIndex() == 2;
      FlexGrid* grid = flow ? grdFlow : grdPress;
      step([&] {
        if (net.Result_Exist == 0) return;
        step([&] {
          if (grid->Rows() < 2 || grid->TextMatrix(1, 1).empty()) flow ? Display_Data_Flow() : Display_Data_Press();
        });
        grid->show();
        grid->SetFocus();
      });
      step([&] { enable_result_page_items(flow); });
      break;
    }
    default:
      break;
  }
  EventLoopWork::yield();
}

void MDIAna::enable_result_page_items(bool flow) {
  enable_item("mnuAnalysisComDisp", true);
  enable_item("mnuAnalysisComFind", true);
  if (flow) enable_item("mnuAnalysisComSwitch", true);
}

void MDIAna::switch_page_zero() {
  tabAna_Tag = "none";
  edit_and_toolbar_off();
  fraBase[0]->show();
  const KindRow* row = kind_row(Tag);
  if (row == nullptr) return;
  if (row->temperature_panel) {
    fraBase[1]->show();
    fraSprtr->setEnabled(true);
    for (QRadioButton* o : optWetR) o->setEnabled(true);
  }
  for (const char* name : row->items) enable_item(name, true);
  // An airway without volume keeps the flow analysis off, as on activation.
  if (has_empty_airway(the_network())) enable_item("mnuAnalysisComPress", false);
}

void MDIAna::optWetR_Click(int Index) {
  (void)Index;  // the selected option decides
  zorvak60().Set_Tag("mnuAnalysisComAnnual", optWetR[0]->isChecked() ? "area" : "evaporate");
}

void MDIAna::grdFlow_GotFocus() {
  zorvak60().Set_Tag("mnuEditCom", "flow");
  tabAna_Tag = "flow";
  Set_Edit_Menus(true, true, false, false, false);
  Set_Toolbar_Buttons(true, true, false, false, false, false, false, true);
}

void MDIAna::grdPress_GotFocus() {
  zorvak60().Set_Tag("mnuEditCom", "pressure");
  tabAna_Tag = "pressure";
  Set_Edit_Menus(true, true, false, false, false);
  Set_Toolbar_Buttons(true, true, false, false, false, false, false, true);
}

void MDIAna::watch_right_button(QWidget* control, bool strip) {
  control->setProperty(kRightPopup, strip ? kPopupFromStrip : kPopupAlways);
  control->installEventFilter(this);
}

void MDIAna::popup_analysis_menu() {
  if (QMenu* menu = zorvak60().menu("mnuAnalysisCom")) menu->popup(QCursor::pos());
}

bool MDIAna::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabAna && event->type() == QEvent::LayoutRequest && page_size_changed_only()) return true;
  const QVariant popup = watched->property(kRightPopup);
  if (!popup.isValid()) return MdiChildWindow::eventFilter(watched, event);
  if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
    return false;
  // The tab strip pops the menu up only while the window is ready; the
  // panels and their labels always do.
  const bool strip = popup.toInt() == kPopupFromStrip;
  if (!strip || (Ana_Ready != 0 && !activating_)) popup_analysis_menu();
  return true;
}

void MDIAna::Show_New_Results() {
  const bool results = the_network().Result_Exist != 0;
  using Member = void (MDIAna::*)();
  const struct {
    FlexGrid* grid;
    Member fill;
    Member empty;
  } grids[] = {{grdPress, &MDIAna::Display_Data_Press, &MDIAna::Init_Grid_Press},
               {grdFlow, &MDIAna::Display_Data_Flow, &MDIAna::Init_Grid_Flow}};
  for (const auto& g : grids) {
    FlexGrid& grid = *g.grid;
    if (grid.Rows() < 2 || grid.TextMatrix(1, 1).empty()) continue;  // never filled since laid out
    step([&] {
      if (!results) {
        grid.Set_Rows(grid.FixedRows());  // no data row keeps a value
        (this->*g.empty)();
        return;
      }
      const std::int32_t row = grid.Row();
      const std::int32_t col = grid.Col();
      const std::int32_t top = grid.TopRow();
      (this->*g.fill)();
      if (row >= grid.Rows()) return;  // the network has fewer rows now: the filling's first cell stands
      grid.Set_Col(col);
      grid.Set_Row(row);
      grid.Set_TopRow(std::min(top, grid.Rows() - 1));
    });
  }
}

void MDIAna::Renumber_Panel_Nodes(const std::function<std::int16_t(std::int16_t)>& new_number) {
  // The air of the nodes moved with their numbers: it is taken again as the
  // panels now show it.
  shown_air_.reset();
  // A node number shown through `pattern`, and nothing else (a count of
  // nodes is shown through another pattern), whose node `follows` says the
  // value names.
  auto renumber_value = [&](int index, const char* pattern, const auto& follows) {
    step([&] {
      const std::string shown = caption(LabelArray::lblDisp, index);
      const std::string number = trim_blanks(shown);
      if (!is_numeric(number)) return;
      const std::int16_t node = parse_strict_int16(number);
      if (node < 1 || shown != format_number(node, pattern) || !follows(node)) return;
      set_caption(LabelArray::lblDisp, index, format_number(new_number(node), pattern));
    });
  };
  const auto any_node = [](std::int16_t) { return true; };
  renumber_value(6, "##0", any_node);
  // "Calculate Node" names the first intake after a flow run and before a
  // climate run ("##0"); a climate run then writes there the node it
  // computes and, after each pass, how many nodes wait (the seasonal run
  // through " ##0"). Where it names the first intake it follows it.
  const std::int16_t intake = the_network().Intake_Node(1);
  renumber_value(9, "##0", [&](std::int16_t node) { return new_number(node) == intake; });
  // The recirculation lists: each line the pass (3 characters), three
  // blanks, the node (3 characters), blanks and the ratio.
  step([&] {
    std::string list = caption(LabelArray::lblDisp, 7);
    for (std::size_t at = 0; at + 9 <= list.size();) {
      const std::size_t end = std::min(list.find(CR, at), list.size());
      const std::string node_field = trim_blanks(list.substr(at + 6, 3));
      if (end - at >= 9 && is_numeric(node_field)) {
        const std::int16_t node = parse_strict_int16(node_field);
        if (node >= 1) list.replace(at + 6, 3, right_part("   " + signed_text(new_number(node)), 3));
      }
      at = end + 1;
    }
    set_caption(LabelArray::lblDisp, 7, list);
  });
  // The seasonal display shows in value 11 the node it computed last
  // (" ##0"), and before its run the number of nodes ("##0").
  if (caption(LabelArray::lblTitle, 22) == kSeasonalNodeTitle) renumber_value(11, " ##0", any_node);
}

void MDIAna::Init_Grid_Press() { zorvak::Init_Grid_Press(*grdPress, the_network()); }
void MDIAna::Init_Grid_Flow() { zorvak::Init_Grid_Flow(*grdFlow, the_network(), Flow_Row); }
void MDIAna::Display_Data_Press() { zorvak::Display_Data_Press(*grdPress, the_network()); }
void MDIAna::Display_Data_Flow() { zorvak::Display_Data_Flow(*grdFlow, the_network(), Flow_Row); }

}  // namespace zorvak
