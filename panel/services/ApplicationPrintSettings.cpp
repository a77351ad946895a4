/*
 * Clears the print choices that desktop applications keep for themselves under one home directory.
 * The three-argument resetApplicationPrintSettings builds a list of configuration directories: the
 * XDG one and one Flatpak directory per application id. In each it deletes fixed per-application
 * settings files, rewrites or deletes the page-setup file using text from gtkPageSetupText, and
 * switches off Collate lines in the office registry. A path is changed only after plainFileBelow
 * accepts it, and paths that are handled end up in the removed, rewritten or skipped lists of the
 * returned result. The one-argument overload finds the home directory and delegates.
 */
#include "ApplicationPrintSettings.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// One row of the page table: the PPD size name that selects it, then the strings written into the
// key file. They are kept as text so each number is written exactly as it stands here.
struct PageSetup {
  const char* ppdName;
  const char* displayName;
  const char* width;
  const char* height;
  const char* top;
  const char* bottom;
  const char* left;
  const char* right;
};

// Margin strings shared by many rows; each row lists its margins in the order top, bottom, left,
// right.
const char* kM1 = "3.5277777777777777";
const char* kM2 = "4.2333333333333325";
const char* kM3 = "2.822222222222222";
const char* kM4 = "3.8805555555555551";

// Rows are found by an exact, case-sensitive match on the first column. For example, "B5" yields
// display name JB5 with its own left and right margins, while "ISOB5" yields display name B5.
const PageSetup kPageSetups[] = {
    {"A3", "A3", "297", "420", kM1, kM1, kM2, kM2},
    {"SRA3", "SRA3", "319.96944444444443", "449.79166666666663", kM1, kM1, kM2, kM2},
    {"A4", "A4", "210", "297", kM1, kM1, kM2, kM2},
    {"A5", "A5", "148", "210", kM1, kM1, kM2, kM2},
    {"A6", "A6", "105", "148", kM1, kM1, kM2, kM2},
    {"B4", "JB4", "257", "364", kM1, kM1, kM2, kM2},
    {"B5", "JB5", "182", "257", kM1, kM1, "7.4083333333333323", "7.4083333333333323"},
    {"ISOB5", "B5", "176", "250", kM2, kM2, kM2, kM2},
    {"B6", "JB6", "128", "182", kM1, kM1, kM2, kM2},
    {"OficioII", "Oficio II", "215.89999999999998", "330.19999999999999", kM2, kM2, kM2, kM2},
    {"Folio", "Folio", "210", "330", kM2, kM2, kM2, kM2},
    {"Statement", "Invoice", "139.69999694824219", "215.89999389648438", kM2, kM2, kM2, kM2},
    {"P8K", "8K", "273.04999999999995", "393.69999999999999", kM4, kM2, kM2, kM4},
    {"P16K", "16K", "196.84999999999999", "273.04999999999995", kM4, kM2, kM2, kM4},
    {"OficioMX", "216 x 340 mm", "215.89999999999998", "340.07777777777773", kM2, kM2, kM2, kM2},
    {"P12X18", "12 x 18", "304.79999999999995", "457.19999999999993", "12.699999999999999", "12.699999999999999", kM4,
     kM4},
    {"Letter", "US Letter", "215.89999389648438", "279.39999389648438", kM3, kM3, kM2, kM2},
    {"Legal", "US Legal", "215.89999389648438", "355.60000610351562", kM3, kM3, kM2, kM2},
    {"Executive", "Executive", "184.14999389648438", "266.70001220703125", kM3, kM3, kM2, kM2},
    {"Tabloid", "Ledger 11x17", "279.39999999999998", "431.79999999999995", kM3, kM3, kM2, kM2},
    {"EnvPersonal", "Personal Envelope", "92.074996948242188", "165.10000610351562", kM3, kM3, kM2, kM2},
    {"Env9", "#9 Envelope", "98.425003051757812", "225.42500305175781", kM3, kM3, kM2, kM2},
    {"Env10", "#10 Envelope", "104.77500152587891", "241.30000305175781", kM3, kM3, kM2, kM2},
    {"EnvMonarch", "Monarch Envelope", "98.425003051757812", "190.5", kM3, kM3, kM2, kM2},
    {"EnvDL", "DL Envelope", "110", "220", kM1, kM1, kM2, kM2},
    {"EnvC5", "C5", "162", "229", kM1, kM1, kM2, kM2},
    {"EnvC4", "C4", "229", "324", kM1, kM1, kM2, kM2},
    {"OficioI", "8.5x13.5", "215.89999999999998", "342.89999999999998", kM2, kM2, kM2, kM2},
};

// The applications' files below a configuration directory.
const char* kRemoved[] = {"gedit/gedit-print-settings", "evince/print-settings", "eog/eog-print-settings.ini"};
const char* kPageSetupFile = "gedit/gedit-page-setup";
const char* kOfficeRegistry = "libreoffice/4/user/registrymodifications.xcu";
// Flatpak applications keep their own configuration directory: ~/.var/app/<id>/config.
const char* kFlatpakIds[] = {"org.gnome.gedit", "org.gnome.Evince", "org.gnome.eog", "org.libreoffice.LibreOffice"};

// True when `path` is a regular file reached from `home` through no link: neither the file nor
// any directory between `home` and it is a link. (`home` itself may be one.)
bool plainFileBelow(const QString& home, const QString& path) {
  // The trailing slash in the prefix test rejects a sibling directory: for home /h, the path /h2/x
  // fails. It also rejects a path equal to home.
  if (!path.startsWith(home + "/")) return false;
  QString walked = home;
  const QStringList parts = path.mid(home.size() + 1).split('/', Qt::SkipEmptyParts);
  for (int i = 0; i < parts.size(); ++i) {
    walked += "/" + parts[i];
    const QFileInfo info(walked);
    if (info.isSymLink()) return false;
    // isSymLink is tested first because isDir and isFile follow links. Every step before the last
    // must be a directory, and the last must be a regular file.
    if (i + 1 < parts.size() ? !info.isDir() : !info.isFile()) return false;
  }
  return true;
}

// The LibreOffice registry with every Collate value switched off; false when nothing changes.
bool collateOff(QByteArray& text) {
  // Works line by line, so only lines naming the Collate property are edited; a value on a
  // separate line from its name is left alone. Splitting and joining on '\n' keeps every other
  // byte unchanged.
  bool changed = false;
  QList<QByteArray> lines = text.split('\n');
  for (QByteArray& line : lines) {
    if (!line.contains("name=\"Collate\"")) continue;
    const QByteArray before = line;
    line.replace("<value>true</value>", "<value>false</value>");
    // Stays false when every Collate line already reads false, so the caller does not rewrite the
    // file.
    changed |= line != before;
  }
  text = lines.join('\n');
  return changed;
}

}  // namespace

// QString::arg with eight strings fills %1 to %8 in order. A size missing from the table gets the
// empty string.
QString gtkPageSetupText(const QString& pageSize) {
  for (const PageSetup& p : kPageSetups) {
    if (pageSize != QLatin1String(p.ppdName)) continue;
    return QString("[Page Setup]\nPPDName=%1\nDisplayName=%2\nWidth=%3\nHeight=%4\nMarginTop=%5\nMarginBottom=%6\n"
                   "MarginLeft=%7\nMarginRight=%8\nOrientation=portrait\n")
        .arg(p.ppdName, p.displayName, p.width, p.height, p.top, p.bottom, p.left, p.right);
  }
  return QString();
}

ApplicationSettingsReset resetApplicationPrintSettings(const QString& home, const QString& configHome,
                                                       const QString& pageSize) {
  ApplicationSettingsReset result;
  // An empty or relative home yields an empty result and touches nothing.
  if (home.isEmpty() || !QDir::isAbsolutePath(home)) return result;
  const QString root = QDir::cleanPath(home);
  // An empty or relative XDG_CONFIG_HOME is ignored in favour of ~/.config, as the XDG base
  // directory rules require.
  QStringList configs = {configHome.isEmpty() || !QDir::isAbsolutePath(configHome) ? root + "/.config"
                                                                                     : QDir::cleanPath(configHome)};
  for (const char* id : kFlatpakIds) configs << root + "/.var/app/" + id + "/config";
  // Computed once; the same text goes to every configuration directory.
  const QString pageSetup = gtkPageSetupText(pageSize);

  for (const QString& config : configs) {
    // A configuration directory outside the home directory is walked from itself.
    const QString base = config.startsWith(root + "/") ? root : QFileInfo(config).path();
    for (const char* name : kRemoved) {
      const QString path = config + "/" + name;
      // exists follows links, so a dangling link reports false; the isSymLink test makes such a
      // link land in skipped instead of being passed over.
      if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) continue;
      // A path that fails the check, or whose removal fails, is recorded as skipped.
      if (plainFileBelow(base, path) && QFile::remove(path)) result.removed << path;
      else result.skipped << path;
    }
    const QString setup = config + "/" + kPageSetupFile;
    if (QFileInfo::exists(setup) || QFileInfo(setup).isSymLink()) {
      if (!plainFileBelow(base, setup)) {
        result.skipped << setup;
      } else if (pageSetup.isEmpty()) {
        // A size the page setup cannot name: no page setup at all rather than an empty one.
        if (QFile::remove(setup)) result.removed << setup;
      } else {
        // QSaveFile writes a temporary file and renames it over setup only on commit.
        QSaveFile file(setup);
        if (file.open(QIODevice::WriteOnly) && file.write(pageSetup.toUtf8()) >= 0 && file.commit())
          result.rewritten << setup;
        else result.skipped << setup;
      }
    }
    const QString registry = config + "/" + kOfficeRegistry;
    if (QFileInfo::exists(registry) || QFileInfo(registry).isSymLink()) {
      QFile in(registry);
      QByteArray text;
      // A registry that fails the check or cannot be opened is skipped. The continue skips nothing
      // else, because the registry is the last step of each directory.
      if (!plainFileBelow(base, registry) || !in.open(QIODevice::ReadOnly)) {
        result.skipped << registry;
        continue;
      }
      text = in.readAll();
      in.close();
      // A registry with nothing to change is left untouched and recorded in no list.
      if (!collateOff(text)) continue;
      // Written beside it and renamed over it: the office suite never finds a half file.
      QSaveFile out(registry);
      // Success needs every byte written and the rename done; otherwise the old file stays and the
      // path is skipped.
      if (out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit()) result.rewritten << registry;
      else result.skipped << registry;
    }
  }
  return result;
}

ApplicationSettingsReset resetApplicationPrintSettings(const QString& pageSize) {
  // HOME takes precedence over the password entry, even when the two differ.
  QString home = qEnvironmentVariable("HOME");
  if (home.isEmpty()) {
    if (const struct passwd* pw = getpwuid(getuid())) home = QFile::decodeName(pw->pw_dir);
  }
  if (home.isEmpty()) return {};  // no home directory: nothing to reset
  return resetApplicationPrintSettings(home, qEnvironmentVariable("XDG_CONFIG_HOME"), pageSize);
}
