/*
 * Moves text through UTF-8 and the code page, and paths through QFile's name encoding, so the two
 * never mix.
 */
#include "platform/qt/text.h"

#include <QFile>

#include "platform/core/cp1252.h"

namespace zorvak {

QString to_qstring(const std::string& bytes) { return QString::fromStdString(cp1252_to_utf8(bytes)); }

std::string from_qstring(const QString& text) { return utf8_to_cp1252(text.toStdString()); }

QString to_display_text(const std::string& bytes) {
  QString s = to_qstring(bytes);
  // CR LF goes first: after the lone-CR step, "a\r\nb" would show two line breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QString path_to_qstring(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string path_from_qstring(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString first_character_outside_code_page(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, n);
    // A character the code page lacks comes back as '?' and differs; a real '?' matches itself.
    if (to_qstring(from_qstring(character)) != character) return character;
    i += n - 1;
  }
  return {};
}

}  // namespace zorvak
