#include "platform/qt/text.h"

#include "platform/core/cp1252.h"

namespace zorvak {

QString to_qstring(const std::string& bytes) { return QString::fromStdString(cp1252_to_utf8(bytes)); }

std::string from_qstring(const QString& text) { return utf8_to_cp1252(text.toStdString()); }

QString to_display_text(const std::string& bytes) {
  QString s = to_qstring(bytes);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

}  // namespace zorvak
