// Profiles: named snapshots of the panel's settings for one printer model, kept as files
// "<name>.cfg" in the user's directory beside the printer configuration files. This is the
// text format and the rules for names, without any file access:
//
//   [Profile]
//   [<model name>]
//   ProfileDescription=<description, line breaks written as \n>
//   key=value ...            (the collected settings of every page)
//
// A file is a profile when its first line is exactly "[Profile]"; printer configuration files
// are only key=value lines and never start so.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace profile {

constexpr int kMaxProfiles = 25;
constexpr int kNameBytesMax = 251;
constexpr int kDescriptionMax = 1024;
extern const char* const kHeaderLine;      // "[Profile]"
extern const char* const kDescriptionKey;  // "ProfileDescription"

// The built-in entry that stands for the PPD defaults, in the six panel languages.
const QStringList& factoryDefaultNames();

// Why a name (with its description) cannot be saved; None when it can.
enum class NameProblem { None, Empty, Reserved, Hidden, Character, TooLong, DescriptionTooLong };

// True for a factory-default name in any panel language, or a name that equals one of
// `queueNames` (the scheduler's queues), compared after whitespace simplification and
// without case.
bool isReservedName(const QString& name, const QSet<QString>& queueNames);

// The rules a new or renamed profile's name and description must meet: not empty, not
// reserved, not beginning with ".", none of / " ` ; or a line break, at most 251 bytes of
// UTF-8, a description of at most 1024 characters.
NameProblem checkName(const QString& name, const QString& description, const QSet<QString>& queueNames);

// True when `name` could name a profile file at all (what the list accepts from the directory).
bool isListableName(const QString& name);

// True when the text is a profile (first line exactly "[Profile]").
bool isProfileText(const QByteArray& text);

// A description as stored (line breaks as the two characters \ and n) and back.
QString encodeDescription(const QString& description);
QString decodeDescription(const QString& stored);

// The header lines of a new profile for `modelName`.
QStringList headerLines(const QString& modelName, const QString& description);

// The model name of a profile's second line "[<model>]"; empty when there is none, or when it
// holds "/" or ".." (a name read from a file never becomes part of a path, and a model name of
// the suite holds neither).
QString modelOf(const QByteArray& text);
// The stored description, decoded; empty when there is none.
QString descriptionOf(const QByteArray& text);

// The profile text with its description changed: only a line whose key is exactly
// "ProfileDescription" is rewritten (one is added after the header when there is none);
// every other line stays byte for byte.
QByteArray withDescription(const QByteArray& text, const QString& description);

}  // namespace profile
