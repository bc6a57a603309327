/*
 * Filters a field's text by whole code points and repairs the field before the message appears;
 * text that fits the code page leaves the field untouched.
 */
#include "database/field_text.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <cstdint>

#include "messages/data_messages.h"
#include "platform/qt/text.h"

namespace zorvak {

std::string kept_field_text(QLineEdit& field) {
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
      // Counted in UTF-16 units, as the caret is: with "aЖb" and the caret at 2, Ж at 1 moves it
      // to 1.
      caret -= static_cast<int>(character.size());
    }
    at += static_cast<int>(character.size());
  }
  {
    // Otherwise setText would re-enter the change handler that called this.
    const QSignalBlocker quiet(&field);
    field.setText(kept);
    field.setCursorPosition(caret);
  }
  Msg_Field_Character_Not_Stored(outside.toStdString(), static_cast<std::int32_t>(outside.toUcs4().value(0)));
  return from_qstring(kept);
}

}  // namespace zorvak
