/*
 * Builds and runs a child window that shows one network as seven tabbed pages of fields and grids.
 * The constructor creates the controls in tab order, then connects their signals; Form_Load lays
 * out the grids, turns Grids_Active on and opens the airway page. After that a tab change goes
 * through tabData_Click, which hides the old page's controls, keeps the page key as the Tag of
 * tabData and shows what the new page needs. Form_Activate reads that Tag to restore the focus.
 * Grids_Active is the shared gate: while it is 0, page switches and the tab menu do nothing.
 */
#include "database/mdi_data.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

#include "database/control_layout.h"
#include "database/data_pages.h"
#include "platform/core/error.h"
#include "platform/qt/event_loop_work.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/scrolled_panel.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// The page keys of the seven pages, by page.
const char* const kPageKeys[] = {"network", "airway", "node", "Inlet", "mainfan", "assistfan", "thermal"};

// One shade for the fixed cells of two grids and for the two version labels of the basic page.
const QColor kLightGrey(224, 224, 224);

}  // namespace

// Pages must be added in the order of kPageKeys, because tabData_Click turns the tab index into a
// key: the fourth page added has index 3 and gets "Inlet". Signals are connected last, when the
// grids and editors exist, so adding the first tab does not already run tabData_Click.
MDIData::MDIData() : MdiChildWindow(ChildKind::Database) {
  setObjectName("MDIData");
  QWidget* body = widget();
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(pixels_from_twips(45), 0, pixels_from_twips(45), pixels_from_twips(45));
  tabData = named(new QTabWidget(body), "tabData");
  layout->addWidget(tabData);

  auto* basic = new QWidget;
  build_basic_page(basic);
  tabData->addTab(scrolled_panel(basic), "&Basic Data");
  grdRoot = add_grid_page("&Airways", "grdRoot", 0);
  grdNode = add_grid_page("&Nodes", "grdNode", 1);
  grdInlet = add_grid_page("&Intake", "grdInlet", 2);
  auto* fans = new QWidget;
  build_main_fan_page(fans);
  tabData->addTab(scrolled_panel(fans), "&Main Fans");
  grdAFan = add_grid_page("Assist &Fans", "grdAFan", 4);
  grdThermo = add_grid_page("&Thermal Cond.", "grdThermo", 5);

  // The picture list laid over the picture cells of the airway, node, intake
  // and assist-fan grids (moved to the page of the grid it serves). Its three
  // entries are replaced in place; no entry is selected until one is chosen.
  cboView[0] = named(new QComboBox(grdRoot->parentWidget()), "cboView", 0);
  cboView[0]->addItems({QString(), QString(), QString()});
  cboView[0]->setCurrentIndex(-1);
  cboView[0]->hide();

  // grdMFan is created by build_main_fan_page, so this loop has to stay below that call.
  for (FlexGrid* grid : {grdRoot, grdNode, grdInlet, grdMFan, grdAFan, grdThermo}) {
    grid->Set_ForeColor(Qt::blue);
    grid->setStyleSheet("QTableView { gridline-color: rgb(192, 192, 192); }");
  }
  grdNode->Set_BackColorFixed(kLightGrey);
  grdAFan->Set_BackColorFixed(kLightGrey);

  // The tab bar is a child widget with mouse events of its own, so eventFilter must watch it as
  // well as tabData to catch a right click on a tab.
  tabData->installEventFilter(this);
  tabData->tabBar()->installEventFilter(this);
  connect(tabData, &QTabWidget::currentChanged, this, [this] { tabData_Click(); });
  // Passing this as the context ends the connection with the window; the clipboard object outlives
  // it.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { Form_Paint(); });
  connect_cell_editing();
  connect_main_fan_panel();
  resize(pixels_from_twips(10000), pixels_from_twips(6600));
}

// Adds a page holding one grid and its hidden text box, and returns the grid. The editor number is
// one less than the page index, because page 0 has no grid: the thermal page is page 6 and uses
// txtEdit[5]. The main-fan page, built separately, takes number 3.
FlexGrid* MDIData::add_grid_page(const char* caption, const char* grid_name, std::int16_t editor) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(pixels_from_twips(90), pixels_from_twips(90), pixels_from_twips(90),
                             pixels_from_twips(90));
  auto* grid = named(new FlexGrid(page), grid_name);
  layout->addWidget(grid);
  // The editor lies beside the grid, over its cells: keys it leaves unhandled
  // must not reach the grid as typing.
  txtEdit[editor] = named(new QLineEdit(page), "txtEdit", editor);
  txtEdit[editor]->hide();
  tabData->addTab(page, caption);
  return grid;
}

void MDIData::build_basic_page(QWidget* page) {
  Frm_Mine = named(new QGroupBox("Mine Data", page), "Frm_Mine");
  Frm_Mine->setGeometry(twips_rect(120, 120, 6615, 1750));
  // The page needs the frame and as much room beyond it as before it.
  page->setMinimumSize(pixels_from_twips(120 + 6615 + 120), pixels_from_twips(120 + 1750 + 120));
  const char* const captions[] = {"Name of &Mine :", "&Revised Date :", "Picture File :", "Data Version :"};
  const int tops[] = {360, 765, 1170, 360};
  for (int i = 0; i < 4; ++i) {
    lblDisp[i] = named(new QLabel(captions[i], Frm_Mine), "lblDisp", i);
    // The fourth label starts a second column: its top of 360 equals that of the first label, but
    // it begins at 4020 instead of 240.
    lblDisp[i]->setGeometry(i == 3 ? twips_rect(4020, tops[i], 1515, 255) : twips_rect(240, tops[i], 1725, 240));
  }
  txtMine = named(new QLineEdit(Frm_Mine), "txtMine");
  txtMine->setGeometry(twips_rect(1980, 360, 1500, 285));
  txtTime = named(new QLineEdit(Frm_Mine), "txtTime");
  txtTime->setGeometry(twips_rect(1980, 765, 1500, 285));
  cboView[2] = named(new QComboBox(Frm_Mine), "cboView", 2);
  cboView[2]->setGeometry(twips_rect(1995, 1170, 1500, 315));
  DataVer = named(new QLabel(Frm_Mine), "DataVer");
  DataVer->setGeometry(twips_rect(5700, 360, 615, 255));
  // A buddy makes the mnemonic in the label's caption, such as Alt+M for the mine name, move the
  // focus to the field.
  lblDisp[0]->setBuddy(txtMine);
  lblDisp[1]->setBuddy(txtTime);
  for (QLabel* grey : {lblDisp[3], DataVer}) {
    // A label normally lets its parent show through; without the automatic fill the palette colour
    // set below would not be painted.
    grey->setAutoFillBackground(true);
    QPalette palette = grey->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    grey->setPalette(palette);
  }
}

void MDIData::build_main_fan_page(QWidget* page) {
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(pixels_from_twips(150), pixels_from_twips(150), pixels_from_twips(90),
                             pixels_from_twips(90));

  auto* buttons = new QVBoxLayout;
  lblTitle[0] = named(new QLabel(page), "lblTitle", 0);
  cmdPlus = named(new QPushButton("+", page), "cmdPlus");
  cmdMinus = named(new QPushButton("-", page), "cmdMinus");
  Com_Graph = named(new QPushButton("Draw Graph", page), "Com_Graph");
  cmdPlus->setFixedSize(pixels_from_twips(645), pixels_from_twips(420));
  cmdMinus->setFixedSize(pixels_from_twips(645), pixels_from_twips(420));
  // At least the designed width, and wide enough for the caption in any
  // font: a least width set below the caption's would let a narrow window
  // cut the caption.
  Com_Graph->setMinimumWidth(std::max(pixels_from_twips(975), Com_Graph->sizeHint().width()));
  Com_Graph->setFixedHeight(pixels_from_twips(495));
  buttons->addWidget(lblTitle[0]);
  buttons->addSpacing(pixels_from_twips(200));
  buttons->addWidget(cmdPlus, 0, Qt::AlignHCenter);
  buttons->addWidget(cmdMinus, 0, Qt::AlignHCenter);
  buttons->addSpacing(pixels_from_twips(300));
  buttons->addWidget(Com_Graph, 0, Qt::AlignHCenter);
  buttons->addStretch();
  layout->addLayout(buttons);

  auto* panel_side = new QVBoxLayout;
  panel_side->setSpacing(0);
  // A bare tab bar has no pages of its own: the fans share the one set of fields in fraContena,
  // which is refilled when another tab is selected.
  tabFan = named(new QTabBar(page), "tabFan");
  tabFan->setExpanding(false);
  fraContena = named(new QGroupBox(page), "fraContena");
  panel_side->addWidget(tabFan);
  panel_side->addWidget(fraContena, 1);
  layout->addLayout(panel_side, 1);

  auto* panel = new QHBoxLayout(fraContena);
  auto* fields = new QGridLayout;
  const char* const labels[] = {"&1. Suction Node", "&2. Discharge. Node", "&3. Standard r.p.m.", "&4. Driving r.p.m.",
                                "&5. Limit Flow",   "&6. Comm.",           "&7. Pic. File"};
  // Counting starts at 1 to match the control indexes, so txtData[0] stays null and lblTitle[0]
  // remains the caption beside the buttons. Label text and grid row use i - 1: field 7 takes
  // labels[6], stands in row 6 and is the picture list instead of a text box.
  for (int i = 1; i <= 7; ++i) {
    lblTitle[i] = named(new QLabel(labels[i - 1], fraContena), "lblTitle", i);
    fields->addWidget(lblTitle[i], i - 1, 0);
    QWidget* field = nullptr;
    if (i <= 6) {
      txtData[i] = named(new QLineEdit(fraContena), "txtData", i);
      field = txtData[i];
    } else {
      cboView[1] = named(new QComboBox(fraContena), "cboView", 1);
      field = cboView[1];
    }
    field->setFixedWidth(pixels_from_twips(1500));
    lblTitle[i]->setBuddy(field);
    fields->addWidget(field, i - 1, 1);
  }
  Surface_Fan = named(new QCheckBox("Surface Main Fan", fraContena), "Surface_Fan");
  Set_Fan =
      named(new QLabel("For the case of Surface Fan, Suction and Discharge Nodes are set as same number.", fraContena),
            "Set_Fan");
  Set_Fan->setWordWrap(true);
  fields->addWidget(Surface_Fan, 7, 0, 1, 2);
  fields->addWidget(Set_Fan, 8, 0, 1, 2);
  // The empty row 9 takes the spare height, which keeps rows 0 to 8 together at the top.
  fields->setRowStretch(9, 1);
  panel->addLayout(fields);
  panel->addSpacing(pixels_from_twips(300));
  grdMFan = named(new FlexGrid(fraContena), "grdMFan");
  grdMFan->setFixedWidth(pixels_from_twips(2670));
  panel->addWidget(grdMFan);
  panel->addStretch(1);
  // The editor shares its parent with grdMFan, as on the other grid pages, so both are positioned
  // in the same coordinates.
  txtEdit[3] = named(new QLineEdit(fraContena), "txtEdit", 3);
  txtEdit[3]->hide();
}

// Looks the window up without creating anything: null when the main window is not loaded, when it
// has no database child, or when that child is of another class.
MDIData* MDIData::instance() {
  ZORVAK60* main = zorvak60_if_loaded();
  return main == nullptr ? nullptr : qobject_cast<MDIData*>(main->child_window(ChildKind::Database));
}

// Unlike instance(), this may create and load the window as a side effect, so code that only wants
// to know whether it is open should call instance().
MDIData& MDIData::loaded() {
  if (MDIData* window = instance()) return *window;
  auto* window = qobject_cast<MDIData*>(zorvak60().load_child_window(ChildKind::Database));
  // Only a window put in its place (a test's stand-in) is not one.
  if (window == nullptr) zorvak::raise(ErrorCode::InvalidCall, "No database window");
  return *window;
}

std::string MDIData::tabData_Tag() const { return tabData->property("Tag").toString().toStdString(); }

void MDIData::Set_tabData_Tag(const std::string& key) { tabData->setProperty("Tag", QString::fromStdString(key)); }

// Flag and grids change together here. Because all six grids are enabled, activation also enables
// those that tabData_Click disabled on pages not in front.
void MDIData::Set_Grids_State(bool flag) {
  Grids_Active = flag ? 1 : 0;
  for (FlexGrid* grid : {grdNode, grdRoot, grdMFan, grdInlet, grdAFan, grdThermo}) grid->setEnabled(flag);
}

// Grids_Active stays 0 while the grids are laid out, so a page change in that time is ignored. It
// has to be on before tabData_Click is called at the end, or that call would return at once and
// leave the first page unprepared.
void MDIData::Form_Load() {
  ZORVAK60& main = zorvak60();
  Grids_Active = 0;
  lblDisp[3]->setVisible(true);
  DataVer->setVisible(true);
  setWindowTitle("DataBase Window");
  Set_Main_Menus(true, false, false, false);
  main.Set_Tag("mnuWindowCom", "database");
  main.item("mnuDataCom")->setVisible(true);
  Set_Menu_State(false);
  for (FlexGrid* grid : {grdRoot, grdNode, grdAFan, grdMFan, grdInlet, grdThermo}) {
    QFont font = grid->font();
    font.setPointSize(8);
    grid->setFont(font);
  }
  // The constructor fills all six slots, number 3 included, so no null check is needed. Grid and
  // editor get the same size, so text does not change size when a box opens over its cell.
  for (QLineEdit* editor : txtEdit) {
    QFont font = editor->font();
    font.setPointSize(8);
    editor->setFont(font);
  }
  Init_Grid_Thermo();
  Init_Grid_AFan();
  Init_Grid_MFan();
  lblTitle[0]->setText(to_display_text("Change\rTotal# of\r Main Fans"));
  Init_Grid_Inlet();
  Init_Grid_Node();
  Init_Grid_Root();
  Set_Grids_State(true);
  const std::int16_t selection = the_network().Opt_Grid_Sel;
  // 0 selects freely, 1 by row, and every other value by column.
  grdRoot->Set_SelectionMode(selection == 0   ? FlexGrid::SelectionFree
                             : selection == 1 ? FlexGrid::SelectionByRow
                                              : FlexGrid::SelectionByColumn);
  grdRoot->setVisible(true);
  main.Set_Tag("mnuEditCom", "airway");
  DataVer->setText(QString::number(the_network().Data_Version));
  Set_Menu_State(true);
  {
    // With the signal blocked, the page is prepared once, by the direct call below. That call is
    // needed anyway, since no signal would come if page 1 were already current.
    const QSignalBlocker quiet(tabData);
    tabData->setCurrentIndex(1);
  }
  Set_tabData_Tag("airway");
  tabData_Click();
  grdRoot->Refresh();
}

void MDIData::Form_Activate() {
  Set_Grids_State(true);
  Set_Main_Menus(true, false, false, false);
  zorvak60().Set_Tag("mnuWindowCom", "database");
  const std::string key = tabData_Tag();
  // These two keys have no grid to focus, so the mine name gets the focus with its whole text
  // selected, ready to be typed over.
  if (key == "network" || key == "none") {
    txtMine->setFocus();
    txtMine->setSelection(0, static_cast<int>(txtMine->text().size()));
  } else {
    const struct {
      const char* key;
      FlexGrid* grid;
    } focus[] = {{"airway", grdRoot},  {"node", grdNode},      {"Inlet", grdInlet},
                 {"mainfan", grdMFan}, {"assistfan", grdAFan}, {"thermal", grdThermo}};
    for (const auto& f : focus)
      if (key == f.key) f.grid->SetFocus();
  }
  // Form_Paint ignores clipboard changes while another window is active, so Paste has to be
  // brought up to date on return.
  Form_Paint();
}

// The Tag of tabData is left alone, so that Form_Activate can find the page again.
void MDIData::Form_Deactivate() {
  Set_Grids_State(false);
  zorvak60().Set_Tag("mnuEditCom", "none");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

// Called on each clipboard change and on activation.
void MDIData::Form_Paint() {
  // Only the active window's state decides the Edit menu.
  ZORVAK60* main = zorvak60_if_loaded();
  if (main == nullptr || main->active_child() != this || tabData_Tag() == "none") return;
  const bool text = Clipboard_Has_Text();
  main->item("mnuEditComPaste")->setEnabled(text);
  if (QAction* paste = main->button("paste")) paste->setEnabled(text);
}

// Asks for plain text only: an image on the clipboard gives an empty string, hence false. The mode
// names the ordinary clipboard, not the mouse selection some platforms keep beside it.
bool MDIData::Clipboard_Has_Text() { return !QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty(); }

void MDIData::resizeEvent(QResizeEvent* event) {
  MdiChildWindow::resizeEvent(event);
  // A minimized window or a body without height has no usable layout, so Grids_Active is not
  // raised for it.
  if (!isMinimized() && widget()->height() > 0) Form_Resize();
}

// Sets only the flag; whether the grids are enabled is left to Set_Grids_State.
void MDIData::Form_Resize() { Grids_Active = 1; }

// Starts each switch from a bare state, with page controls hidden and disabled, then turns on what
// the current page needs. A new control that belongs to one grid page must therefore join the
// lists below and its own case.
void MDIData::tabData_Click() {
  if (Grids_Active == 0) return;
  ZORVAK60& main = zorvak60();
  Set_Menu_State(false);
  // grdMFan is absent because it lies inside fraContena and is hidden and disabled with it.
  // cboView[0] is hidden here and not shown again below, since it may still lie over a cell of the
  // page being left.
  for (QWidget* w : std::initializer_list<QWidget*>{grdRoot, grdNode, grdInlet, grdThermo, tabFan, cmdPlus, cmdMinus,
                                                    Com_Graph, lblTitle[0], fraContena, grdAFan, cboView[0]})
    w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{grdRoot, grdNode, grdInlet, grdThermo, tabFan, cmdPlus, cmdMinus,
                                                    Com_Graph, fraContena, grdAFan})
    w->setEnabled(false);
  const int page = tabData->currentIndex();
  // The index is -1 when no page is current; the Tag then keeps its last key.
  if (page >= 0 && page < 7) Set_tabData_Tag(kPageKeys[page]);
  // The order matters: Qt gives no focus to a disabled widget, so the grid is enabled before
  // SetFocus.
  auto show_grid = [](FlexGrid* grid) {
    grid->show();
    grid->setEnabled(true);
    grid->SetFocus();
  };
  switch (page) {
    case 1:
      Set_Menu_State(true);
      show_grid(grdRoot);
      break;
    case 2:
      main.item("mnuDataComFind")->setEnabled(true);
      show_grid(grdNode);
      break;
    case 3:
      show_grid(grdInlet);
      break;
    case 4:
      main.item("mnuDataComGraph")->setEnabled(true);
      for (QWidget* w : std::initializer_list<QWidget*>{cmdPlus, cmdMinus, Com_Graph}) {
        w->show();
        w->setEnabled(true);
      }
      // Must follow the loop, which enables the button regardless: with 9 fans it stays enabled,
      // with 10 it is disabled.
      cmdPlus->setEnabled(the_network().NMain_Fan < kMainFanButtonLimit);
      lblTitle[0]->show();
      tabFan->show();
      fraContena->show();
      tabFan->setEnabled(true);
      fraContena->setEnabled(true);
      fraContena->raise();
      grdMFan->SetFocus();
      break;
    case 5:
      show_grid(grdAFan);
      break;
    case 6:
      show_grid(grdThermo);
      break;
    // Page 0 needs nothing here, because its fields are not among the controls hidden above.
    default:
      break;
  }
  // The page shows; a click or a close asked meanwhile waits for the switch
  // (or the window's load) to end.
  EventLoopWork::yield();
  // Coming last, this leaves the item disabled on every page, whatever the steps above did to it.
  main.item("mnuDataComAssc")->setEnabled(false);
}

// The two focus helpers come first and end with false even when they handled the event, so the
// control still receives its own focus change.
bool MDIData::eventFilter(QObject* watched, QEvent* event) {
  if (panel_focus_event(watched, event)) return false;
  if (field_focus_event(watched, event)) return false;
  // The sub-window watches its own widget too, from before tabData exists.
  if (tabData != nullptr && (watched == tabData || watched == tabData->tabBar()) &&
      event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (Grids_Active != 0 && mouse->button() == Qt::RightButton) {
      if (QMenu* menu = zorvak60().menu("mnuDataCom")) menu->popup(mouse->globalPosition().toPoint());
      // The right click is consumed even if no menu was found; other presses go on to the base
      // class, so a left click still changes the tab.
      return true;
    }
  }
  return MdiChildWindow::eventFilter(watched, event);
}

// Takes back what Form_Load and the pages set up in the main window, which stays open after this
// window is gone.
void MDIData::Form_Unload() {
  ZORVAK60& main = zorvak60();
  main.item("mnuDataCom")->setVisible(false);
  main.Set_Tag("mnuEditCom", "none");
  main.Set_Tag("mnuDataCom", "exit");
  Set_Edit_Menus(false, false, false, false, false);
  Set_Toolbar_Buttons(false, false, false, false, false, false, false, false);
}

std::string MDIData::airway_row_label(std::int16_t row) {
  // Valid rows run from 0 to Rows() - 1: with 5 rows, 4 is read and 5 gives an empty label, so
  // callers may pass a row that no longer exists.
  if (row < 0 || row >= grdRoot->Rows()) return std::string();
  return grdRoot->TextMatrix(row, 0);
}

}  // namespace zorvak
