// The About box: the program's icon, its title and version, and a line of
// notice text. Help > About shows it modally; it is created on first use and
// released when it unloads, so every About shows a freshly loaded box.
#pragma once

#include <array>

#include "platform/core/program_title.h"
#include "platform/qt/form_dialog.h"

class QLabel;
class QPushButton;

namespace zorvak {

// The program's version as the About box shows it, beside kProgramTitle.
inline constexpr int kVersionMajor = 6;
inline constexpr int kVersionMinor = 2;

class DlgAbout : public FormDialog {
  Q_OBJECT

 public:
  // The box, created (and loaded) when it is not loaded.
  static DlgAbout& instance();
  // The loaded box, or null.
  static DlgAbout* loaded();

  // ---- Controls -----------------------------------------------------------
  QLabel* imgIcon;
  // (0) title and version, (1) the notice line, (3) an empty label; there is
  // no (2).
  std::array<QLabel*, 4> lblTitle{};
  QPushButton* cmdOK;

  // ---- Events -------------------------------------------------------------
  void Form_Load();
  void cmdOK_Click();
  void Form_Unload() override;

 private:
  DlgAbout();
};

}  // namespace zorvak
