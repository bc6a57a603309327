/*
 * Builds the about box, a fixed-size dialog with icon, title and version, notice and OK button,
 * and keeps one current instance. instance() creates it when there is none and fills its texts
 * once; loaded() only looks and may give null. Form_Unload forgets the dialog and schedules its
 * deletion, so the next instance() builds a new one.
 */
#include "shell/dlg_about.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <exception>

#include "messages/calc_file_messages.h"
#include "platform/qt/text.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// A QPointer turns null by itself when the dialog is destroyed, for instance together with its
// parent window.
QPointer<DlgAbout> g_about;

const char* const kNotice = "Mine ventilation network analysis: airflow, pressure, temperature and humidity.";

// The style hint guides Qt to a similar face when the family is not installed.
QFont face(const char* family, double points, bool bold, QFont::StyleHint hint) {
  QFont font(family);
  font.setStyleHint(hint);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

DlgAbout& DlgAbout::instance() {
  if (g_about.isNull()) {
    g_about = new DlgAbout;
    g_about->Form_Load();
  }
  return *g_about;
}

DlgAbout* DlgAbout::loaded() { return g_about.data(); }

DlgAbout::DlgAbout() : FormDialog(zorvak60_if_loaded()) {
  setObjectName("DlgAbout");
  setWindowTitle(kProgramTitle);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(420, 212);
  const QFont sans = face("MS Sans Serif", 9.75, true, QFont::SansSerif);

  imgIcon = new QLabel(this);
  imgIcon->setObjectName("imgIcon");
  imgIcon->setGeometry(24, 24, 32, 32);
  imgIcon->setPixmap(program_icon().pixmap(32, 32));

  lblTitle[0] = new QLabel(this);
  lblTitle[0]->setGeometry(76, 16, 320, 68);
  lblTitle[0]->setFont(face("Times New Roman", 15.75, false, QFont::Serif));
  lblTitle[1] = new QLabel(this);
  lblTitle[1]->setGeometry(24, 96, 372, 44);
  lblTitle[1]->setFont(sans);
  lblTitle[1]->setWordWrap(true);
  lblTitle[3] = new QLabel(this);
  lblTitle[3]->setGeometry(24, 140, 372, 12);
  // Index 2 is left out because no label is created for it; the loop would otherwise go through an
  // unset pointer.
  for (int i : {0, 1, 3}) {
    lblTitle[static_cast<std::size_t>(i)]->setObjectName("lblTitle");
    lblTitle[static_cast<std::size_t>(i)]->setProperty("Index", i);
  }

  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setFont(sans);
  cmdOK->setGeometry(0, 164, 100, 30);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &DlgAbout::cmdOK_Click);
}

void DlgAbout::Form_Load() {
  try {
    // Centres the button: (420 - 100) / 2 = 160, with y kept at 164.
    cmdOK->move((width() - cmdOK->width()) / 2, cmdOK->y());
    lblTitle[0]->setText(to_display_text(std::string(kProgramTitle) + "\rVersion " + std::to_string(kVersionMajor) +
                                         "." + std::to_string(kVersionMinor)));
    lblTitle[1]->setText(kNotice);
  } catch (const std::exception&) {
    Msg_Error_On("About command");
  }
}

void DlgAbout::cmdOK_Click() { accept(); }

void DlgAbout::Form_Unload() {
  // deleteLater() destroys the dialog only once control is back in the event loop, so the pointer
  // is cleared first; instance() would otherwise hand out the dying dialog.
  if (g_about == this) g_about = nullptr;
  deleteLater();
}

}  // namespace zorvak
