// The analysis window's controls, their designed captions and their layout.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>
#include <tuple>

#include "analysis/mdi_ana.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/scrolled_panel.h"
#include "platform/qt/text.h"

namespace zorvak {

namespace {

// The unit of the temperature panel, a degree sign in Windows-1252, shown
// before any annual calculation writes its own.
const char* const kDesignedDegree =
    "\xB0"
    "C";

// A member of a control array carries its index, so the shell finds it.
template <class W>
W* element(W* widget, const char* name, int index) {
  widget->setObjectName(name);
  widget->setProperty("Index", index);
  return widget;
}

template <class W>
W* named(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

namespace {

// Values start at one column, units beside them; the free room goes to the
// right. Labels read from their top-left corner, so a list of several lines
// starts on its title's line.
void finish_panel(QGridLayout& grid) {
  grid.setColumnMinimumWidth(1, 130);
  grid.setColumnStretch(3, 1);
  for (int i = 0; i < grid.count(); ++i)
    if (auto* l = qobject_cast<QLabel*>(grid.itemAt(i)->widget())) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

QLabel* MDIAna::add_label(LabelArray labels, int index, const char* designed) {
  const bool title = labels == LabelArray::lblTitle;
  auto* l = element(new QLabel, title ? "lblTitle" : "lblDisp", index);
  caption_slot(labels, index) = designed;
  l->setText(to_display_text(designed));
  watch_right_button(l, false);
  (title ? lblTitle.at(static_cast<std::size_t>(index)) : lblDisp.at(static_cast<std::size_t>(index))) = l;
  return l;
}

void MDIAna::build_controls() {
  // The contents fill their own background, in the colour the sub-window
  // gives them: a label's repaint then paints neither the sub-window's
  // title bar and frame nor the workspace behind it.
  widget()->setAutoFillBackground(true);
  auto* outer = new QVBoxLayout(widget());
  outer->setContentsMargins(3, 3, 3, 3);
  tabAna = named(new QTabWidget, "tabAna");
  outer->addWidget(tabAna);

  // The calculation page scrolls where the window is narrower or lower than
  // its panels: a value is shown whole or beyond a scroll bar, never cut.
  tabAna->addTab(scrolled_panel(build_analyze_page()), "&Analyze");
  grdPress = named(new FlexGrid, "grdPress");
  grdFlow = named(new FlexGrid, "grdFlow");
  for (FlexGrid* grid : {grdPress, grdFlow}) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grid);
    tabAna->addTab(page, grid == grdPress ? "&Nodal Results" : " Airways &Results");
    watch_right_button(page, true);
  }
  watch_right_button(tabAna->tabBar(), true);
  watch_right_button(tabAna, true);  // the strip beside the tabs
  designed_titles_ = title_captions_;
  designed_values_ = disp_captions_;
}

QWidget* MDIAna::build_analyze_page() {
  auto* page = new QWidget;
  watch_right_button(page, true);
  auto* layout = new QVBoxLayout(page);

  auto* buttons = new QHBoxLayout;
  Com_Calc_Flow = named(new QPushButton("Calc Flow for given Temp."), "Com_Calc_Flow");
  Com_Calc_Annu = named(new QPushButton("Calc Ann. Temp."), "Com_Calc_Annu");
  Com_Calc_Season[0] = element(new QPushButton("Calc Seasonal Var."), "Com_Calc_Season", 0);
  Com_Set_Temp = named(new QPushButton("Set Const. Temp"), "Com_Set_Temp");
  Com_EditPara = named(new QPushButton("Edit Para."), "Com_EditPara");
  for (QPushButton* b : {Com_Calc_Flow, Com_Calc_Annu, Com_Calc_Season[0], Com_Set_Temp, Com_EditPara})
    buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);

  auto* panels = new QHBoxLayout;
  for (QGroupBox* panel : {build_pressure_panel(), build_temperature_panel()}) {
    // A hidden panel keeps its place, so the other one does not spread.
    QSizePolicy policy = panel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    panel->setSizePolicy(policy);
    panels->addWidget(panel, 1);
  }
  layout->addLayout(panels, 1);
  return page;
}

QGroupBox* MDIAna::begin_panel(int index, const char* caption, QGridLayout*& grid) {
  auto* frame = element(new QGroupBox(caption), "fraBase", index);
  fraBase.at(static_cast<std::size_t>(index)) = frame;
  watch_right_button(frame, false);
  grid = new QGridLayout(frame);
  return frame;
}

void MDIAna::add_lines(QGridLayout& grid, int& row, std::initializer_list<PanelLine> lines) {
  for (const PanelLine& l : lines) {
    grid.addWidget(add_label(LabelArray::lblTitle, l.title, l.title_text), row, 0);
    grid.addWidget(add_label(LabelArray::lblDisp, l.value, ""), row, 1);
    if (l.unit >= 0) grid.addWidget(add_label(LabelArray::lblTitle, l.unit, l.unit_text), row, 2);
    ++row;
  }
}

void MDIAna::end_panel(QGridLayout& grid, int row, int index) {
  grid.setRowStretch(row++, 1);
  QProgressBar* bar = element(new QProgressBar, "pgbPercent", index);
  pgbPercent.at(static_cast<std::size_t>(index)) = bar;
  bar->setRange(0, 100);
  bar->setValue(0);
  grid.addWidget(bar, row, 0, 1, 4);
  finish_panel(grid);
}

QGroupBox* MDIAna::build_pressure_panel() {
  QGridLayout* grid = nullptr;
  QGroupBox* frame = begin_panel(0, "Pressure Analysis", grid);
  using L = LabelArray;
  int row = 0;
  // The two heads are value labels of the title array.
  for (auto [title, value, text] :
       {std::tuple{0, 1, "Ave. Shut-Out Press."}, std::tuple{2, 3, "Initial Nodal Press."}}) {
    grid->addWidget(add_label(L::lblTitle, title, text), row, 0);
    grid->addWidget(add_label(L::lblTitle, value, "mmH2O"), row++, 1);
  }
  grid->addWidget(add_label(L::lblDisp, 0, "Skyline Choleski's method"), row++, 0, 1, 3);
  add_lines(*grid, row,
            {
                {5, 1, -1, "Iteration Number", ""},
                {6, 2, -1, "Calculation Time", ""},
                {8, 3, 9, "Fan Pressure", "mmH2O"},
                {10, 4, 11, "Fan Flow Rate", ""},
                {12, 5, 13, "Max. Flow Torelance", ""},
                {14, 6, -1, "on the Nodal No.", ""},
            });
  for (int tall : {3, 4}) lblDisp[static_cast<std::size_t>(tall)]->setMinimumHeight(48);
  end_panel(*grid, row, 0);
  return frame;
}

QGroupBox* MDIAna::build_temperature_panel() {
  QGridLayout* grid = nullptr;
  QGroupBox* frame = begin_panel(1, "Temperature Analysis", grid);
  using L = LabelArray;
  int row = 0;
  grid->addWidget(add_label(L::lblTitle, 15, "Recirculation"), row++, 0, 1, 3);
  grid->addWidget(add_label(L::lblTitle, 16, "No.  Node  Ratio"), row++, 0, 1, 3);
  QLabel* list = add_label(L::lblDisp, 7, "");
  list->setMinimumHeight(48);
  grid->addWidget(list, row++, 0, 1, 3);
  add_lines(*grid, row,
            {
                {17, 8, 18, "Calculation Time", "sec"},
                {19, 9, -1, "Calculate Node", ""},
                {20, 10, 21, "Vir. Rock Temp.", kDesignedDegree},
                {22, 11, 23, "Rock Surf. Temp.", kDesignedDegree},
                {24, 12, 25, "Node D.B.Temp.", kDesignedDegree},
                {26, 13, 27, "Node W.B.Temp.", kDesignedDegree},
                {28, 14, 29, "Node Hum.", "%"},
                {30, 15, 31, "Node Enthalpy", "kcal/kg"},
                {32, 16, 33, "Absolute Hum.", "kg.Water / kg.dAir"},
            });

  fraSprtr = named(new QGroupBox("&Wetness Selection"), "fraSprtr");
  auto* options = new QHBoxLayout(fraSprtr);
  optWetR[0] = element(new QRadioButton("&Area Ratio"), "optWetR", 0);
  optWetR[1] = element(new QRadioButton("&Evaporative Ratio"), "optWetR", 1);
  optWetR[1]->setChecked(true);
  for (QRadioButton* o : optWetR) options->addWidget(o);
  grid->addWidget(fraSprtr, row++, 0, 1, 4);
  end_panel(*grid, row, 1);
  return frame;
}

QLabel* MDIAna::label(LabelArray labels, int index) const {
  // The display interface has checked the index already.
  return labels == LabelArray::lblTitle ? lblTitle.at(static_cast<std::size_t>(index))
                                        : lblDisp.at(static_cast<std::size_t>(index));
}

std::string& MDIAna::caption_slot(LabelArray labels, int index) {
  return labels == LabelArray::lblTitle ? title_captions_.at(static_cast<std::size_t>(index))
                                        : disp_captions_.at(static_cast<std::size_t>(index));
}

std::string MDIAna::caption(LabelArray labels, int index) const {
  return labels == LabelArray::lblTitle ? title_captions_.at(static_cast<std::size_t>(index))
                                        : disp_captions_.at(static_cast<std::size_t>(index));
}

}  // namespace zorvak
