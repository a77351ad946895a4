/*
 * Reads and writes the plain-text profile format: a "[Profile]" header line, a bracketed model
 * line, and a ProfileDescription line whose line breaks are stored as a backslash followed by n,
 * with other key lines following. It also checks profile names, both for saving and for listing.
 */
#include "ProfileFormat.h"

#include <QList>

namespace profile {

const char* const kHeaderLine = "[Profile]";
const char* const kDescriptionKey = "ProfileDescription";

// A name equal to one of these, ignoring case and extra blanks, is reserved.
const QStringList& factoryDefaultNames() {
  static const QStringList names = {
      QStringLiteral("Factory Default"),
      QString::fromUtf8("Paramètres du fabricant"),
      QStringLiteral("Werkseinstellung"),
      QStringLiteral("Impostazioni fabbrica"),
      QString::fromUtf8("Valor predeterminado de fábrica"),
      QString::fromUtf8("Padrão de fábrica"),
  };
  return names;
}

bool isReservedName(const QString& name, const QSet<QString>& queueNames) {
  // simplified() trims and collapses inner blanks, so " factory   default " matches "Factory
  // Default".
  const QString simple = name.simplified();
  for (const QString& reserved : factoryDefaultNames())
    if (simple.compare(reserved, Qt::CaseInsensitive) == 0) return true;
  for (const QString& queue : queueNames)
    if (simple.compare(queue.simplified(), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Looser than checkName: names with '"' or ';', and reserved names, are still listed.
bool isListableName(const QString& name) {
  if (name.isEmpty() || name.startsWith('.')) return false;
  for (QChar c : name)
    if (c == '/' || c == '\n' || c == '\r') return false;
  // The limit counts UTF-8 bytes, so accented letters reach it at fewer characters.
  return name.toUtf8().size() <= kNameBytesMax;
}

NameProblem checkName(const QString& name, const QString& description, const QSet<QString>& queueNames) {
  // Only the first problem is reported, in this order; the description is checked last, so a bad
  // name hides a description that is too long.
  if (name.isEmpty()) return NameProblem::Empty;
  if (name.startsWith('.')) return NameProblem::Hidden;
  for (QChar c : name)
    if (c == '/' || c == '"' || c == '`' || c == ';' || c.category() == QChar::Other_Control ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return NameProblem::Character;
  if (name.toUtf8().size() > kNameBytesMax) return NameProblem::TooLong;
  if (isReservedName(name, queueNames)) return NameProblem::Reserved;
  if (description.size() > kDescriptionMax) return NameProblem::DescriptionTooLong;
  return NameProblem::None;
}

namespace {

// The lines of a text, each without its line feed; a last line without one counts too.
QList<QByteArray> linesOf(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  // Only one trailing empty piece is dropped: "a\n" gives one line and "a\n\n" gives two.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

bool isProfileText(const QByteArray& text) {
  const int end = text.indexOf('\n');
  // Only the first line is compared, and exactly, so a "\r" before its line feed makes the check
  // fail.
  return text.left(end < 0 ? text.size() : end) == kHeaderLine;
}

QString encodeDescription(const QString& description) {
  QString stored = description;
  // CR LF and a lone CR both become LF before encoding, so "a\r\nb" is stored as a, backslash, n,
  // b.
  stored.replace("\r\n", "\n");
  stored.replace('\r', '\n');
  stored.replace("\n", "\\n");
  return stored;
}

QString decodeDescription(const QString& stored) {
  QString text = stored;
  return text.replace("\\n", "\n");
}

QStringList headerLines(const QString& modelName, const QString& description) {
  return {QString(kHeaderLine), "[" + modelName + "]", QString(kDescriptionKey) + "=" + encodeDescription(description)};
}

QString modelOf(const QByteArray& text) {
  if (!isProfileText(text)) return QString();
  const QList<QByteArray> lines = linesOf(text);
  if (lines.size() < 2) return QString();
  const QString line = QString::fromUtf8(lines[1]);
  // For example, "[X]" gives "X", while "[]" is refused for being shorter than three characters.
  if (line.size() < 3 || !line.startsWith('[') || !line.endsWith(']')) return QString();
  const QString model = line.mid(1, line.size() - 2);
  // A model name with '/' or ".." returns empty.
  if (model.contains('/') || model.contains("..")) return QString();
  return model;
}

QString descriptionOf(const QByteArray& text) {
  const QByteArray key = QByteArray(kDescriptionKey) + "=";
  for (const QByteArray& line : linesOf(text))
    if (line.startsWith(key)) return decodeDescription(QString::fromUtf8(line.mid(key.size())));
  return QString();
}

QByteArray withDescription(const QByteArray& text, const QString& description) {
  const QByteArray key = QByteArray(kDescriptionKey) + "=";
  const QByteArray replacement = key + encodeDescription(description).toUtf8();
  QList<QByteArray> lines = linesOf(text);
  bool found = false;
  for (QByteArray& line : lines)
    if (line.startsWith(key)) {
      line = replacement;
      found = true;
    }
  // Every matching line is replaced. When there is none, the line goes after the header and model
  // lines, or at the end of a shorter text.
  if (!found) lines.insert(qMin(2, lines.size()), replacement);
  // The result always ends with exactly one line feed.
  return lines.join('\n') + '\n';
}

}  // namespace profile
