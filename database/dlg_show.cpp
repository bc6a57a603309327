/*
 * Runs the picture viewer as one shared modal dialog around a PicturePanel. Show_View_File loads
 * the names into the panel, shows the first and waits until the viewer closes. Later choices in
 * the list go through cboView_Click, and Copy and Max Display are passed on to the panel.
 * Form_Unload gives up the shared pointer, so the next instance() builds a new viewer.
 */
#include "database/dlg_show.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "platform/core/services.h"
#include "platform/qt/text.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

QPointer<DlgShow> g_show;

// Places in pixels, from the viewer's design in twips at 15 a pixel.
constexpr QRect kViewport(0, 32, 400, 400);
// Starts just right of lblDisp, which ends at 136, and stays above the viewport, which begins at
// 32.
constexpr QRect kList(138, 3, 196, 22);

QPushButton* button(QWidget* parent, const char* caption, const char* name, int top) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(414, top, 94, 25);
  // Leaves Enter to Close, the button later made the default, wherever the focus is among the
  // buttons.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

void Show_View_File(const ViewFileNames& names) {
  const std::int16_t saved_pointer = mouse_pointer().get();
  mouse_pointer().set(pointer::Hourglass);
  DlgShow& viewer = DlgShow::instance();
  // Title, list and first picture are separate steps, so that trouble in one does not hold back
  // the next.
  skip_failing_step([&] { viewer.setWindowTitle(to_qstring(names(1)).toUpper()); });
  skip_failing_step([&] { viewer.panel.Fill_List({names(1), names(2), names(3)}); });
  skip_failing_step([&] {
    viewer.panel.cboView->setCurrentIndex(0);
    // Called directly because setCurrentIndex does not emit activated, the signal connected to
    // this handler; that one comes from the user's choice only.
    viewer.cboView_Click();
  });
  viewer.exec();
  mouse_pointer().set(saved_pointer);
}

DlgShow* DlgShow::loaded() { return g_show.data(); }

DlgShow& DlgShow::instance() {
  if (g_show.isNull()) g_show = new DlgShow;
  return *g_show;
}

// The panel is built before the body runs, so its cboView already exists when it becomes the
// label's buddy.
DlgShow::DlgShow() : FormDialog(zorvak60_if_loaded()), panel(*this, kList, kViewport, false) {
  setObjectName("DlgShow");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(515, 432);

  lblDisp = new QLabel("&View File Name :", this);
  lblDisp->setObjectName("lblDisp");
  lblDisp->setGeometry(15, 6, 121, 16);
  lblDisp->setBuddy(panel.cboView);
  QPalette blue = lblDisp->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  blue.setColor(QPalette::Text, Qt::blue);
  blue.setColor(QPalette::Base, Qt::white);
  lblDisp->setPalette(blue);
  panel.cboView->setPalette(blue);

  cmdClose = button(this, "Close", "cmdClose", 42);
  cmdClose->setDefault(true);
  cmdCopy = button(this, "&Copy", "cmdCopy", 72);
  // Starts disabled, and no method of this class enables it; the panel receives the button through
  // copy_button below.
  cmdCopy->setEnabled(false);
  cmdMax = button(this, "&Max Display", "cmdMax", 99);
  panel.copy_button = cmdCopy;

  connect(panel.cboView, &QComboBox::activated, this, [this] { cboView_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &DlgShow::cmdClose_Click);
  connect(cmdCopy, &QPushButton::clicked, this, &DlgShow::cmdCopy_Click);
  connect(cmdMax, &QPushButton::clicked, this, &DlgShow::cmdMax_Click);
}

void DlgShow::cboView_Click() {
  skip_failing_step([&] { setWindowTitle(to_qstring(panel.Chosen_Name()).toUpper()); });
  panel.Show_Chosen();
}

void DlgShow::cmdCopy_Click() { panel.Copy_Command("Copy command"); }

void DlgShow::cmdMax_Click() { panel.Show_Max(*this); }

void DlgShow::cmdClose_Click() { accept(); }

void DlgShow::Form_Unload() {
  if (g_show == this) g_show = nullptr;
  deleteLater();
}

}  // namespace zorvak
