// The two fields of the Basic Data page: the mine's name and the date of the
// last revision. What is typed goes straight into the network data; neither
// field marks a table as edited. The data keep Windows-1252 text: a character
// the code page lacks is refused as the grids refuse it, with the message
// that names it, and the field keeps its text without it.
#include <QAction>
#include <QLineEdit>
#include <QSignalBlocker>

#include "database/mdi_data.h"
#include "messages/data_messages.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/skip_failing_step.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// The mine's name is held as exactly this many characters.
constexpr std::size_t kMineNameLength = 12;

// The field's text as the data keep it. Characters the code page lacks are
// taken out of the field again (the caret stays where the typing left it),
// after the message that names the first of them.
std::string kept_text(QLineEdit& field) {
  const QString text = field.text();
  const QString outside = first_character_outside_code_page(text);
  if (outside.isEmpty()) return from_qstring(text);
  QString kept;
  int caret = field.cursorPosition();
  int at = 0;
  for (const char32_t c : text.toUcs4()) {
    const QString character = QString::fromUcs4(&c, 1);
    if (first_character_outside_code_page(character).isEmpty()) {
      kept += character;
    } else if (at < field.cursorPosition()) {
      caret -= static_cast<int>(character.size());
    }
    at += static_cast<int>(character.size());
  }
  {
    const QSignalBlocker quiet(&field);
    field.setText(kept);
    field.setCursorPosition(caret);
  }
  Msg_Field_Character_Not_Stored(outside.toStdString(), static_cast<std::int32_t>(outside.toUcs4().value(0)));
  return from_qstring(kept);
}

void disable_import_picture() {
  skip_failing_step([] { zorvak60().item("mnuDataComAssc")->setEnabled(false); });
}

}  // namespace

void MDIData::txtMine_Change() {
  std::string name = kept_text(*txtMine);
  name.resize(kMineNameLength, ' ');
  the_network().Mine_Name = name;
}

void MDIData::txtTime_Change() { the_network().Revised_Date = kept_text(*txtTime); }

void MDIData::txtMine_GotFocus() {
  skip_failing_step([] {
    zorvak60().Set_Tag("mnuEditCom", "datatextM");
    const bool paste = Clipboard_Has_Text();
    Set_Edit_Menus(true, true, false, paste, false);
    Set_Toolbar_Buttons(true, true, false, paste, false, false, false, false);
  });
}

void MDIData::txtTime_GotFocus() {
  skip_failing_step([] {
    zorvak60().Set_Tag("mnuEditCom", "datatextT");
    Set_Edit_Menus(true, true, false, Clipboard_Has_Text(), false);
  });
}

void MDIData::txtMine_LostFocus() { disable_import_picture(); }

void MDIData::txtTime_LostFocus() { disable_import_picture(); }

}  // namespace zorvak
