// The reset of the print settings desktop applications remember, on a home directory with the
// applications' real files in their real formats (GTK print-settings and page-setup key files,
// a LibreOffice registrymodifications.xcu) and decoys around them: only the applications' own
// regular files change, and the page setup written is one GTK's own reader understands.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "ApplicationPrintSettings.h"
#include "harness.h"

namespace {

// GTK's page setup reader, loaded from the library the applications use.
class GtkPageSetupReader {
 public:
  GtkPageSetupReader() {
    gtk_ = dlopen("libgtk-3.so.0", RTLD_NOW | RTLD_LOCAL);
    gobject_ = dlopen("libgobject-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!gtk_ || !gobject_) throw std::runtime_error(std::string("GTK 3 cannot be loaded: ") + dlerror());
    load(newFromFile_, "gtk_page_setup_new_from_file");
    load(paperSize_, "gtk_page_setup_get_paper_size");
    load(paperName_, "gtk_paper_size_get_name");
    load(paperWidth_, "gtk_paper_size_get_width");
    load(paperHeight_, "gtk_paper_size_get_height");
    unref_ = reinterpret_cast<void (*)(void*)>(dlsym(gobject_, "g_object_unref"));
    if (!unref_) throw std::runtime_error("g_object_unref missing");
  }
  struct Paper {
    std::string name;
    double width = 0, height = 0;  // millimetres
  };
  // The paper of the page-setup file at `path`; throws when GTK cannot read it.
  Paper read(const std::string& path) {
    void* error = nullptr;
    void* setup = newFromFile_(path.c_str(), &error);
    if (!setup) throw std::runtime_error("GTK cannot read the page setup " + path);
    void* paper = paperSize_(setup);
    Paper p{paperName_(paper), paperWidth_(paper, kMillimetres), paperHeight_(paper, kMillimetres)};
    unref_(setup);
    return p;
  }

 private:
  static constexpr int kMillimetres = 3;  // GTK_UNIT_MM
  template <typename F>
  void load(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(gtk_, name));
    if (!f) throw std::runtime_error(std::string(name) + " missing from GTK");
  }
  void* gtk_ = nullptr;
  void* gobject_ = nullptr;
  void* (*newFromFile_)(const char*, void**) = nullptr;
  void* (*paperSize_)(void*) = nullptr;
  const char* (*paperName_)(void*) = nullptr;
  double (*paperWidth_)(void*, int) = nullptr;
  double (*paperHeight_)(void*, int) = nullptr;
  void (*unref_)(void*) = nullptr;
};

// What GTK writes for a printer's print settings and page setup (gtk_print_settings_to_file,
// gtk_page_setup_to_file), and a LibreOffice registry as the office suite keeps it.
const char* kPrintSettings =
    "[Print Settings]\nprinter=Office\ncollate=true\nn-copies=2\nduplex=horizontal\nprinter-lpi=300\n";
const char* kLetterSetup =
    "[Page Setup]\nPPDName=Letter\nDisplayName=US Letter\nWidth=215.9\nHeight=279.4\nMarginTop=6.35\n"
    "MarginBottom=14.224\nMarginLeft=6.35\nMarginRight=6.35\nOrientation=landscape\n";
const char* kRegistry =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Print/PrintDialog\"><prop oor:name=\"Collate\" oor:op=\"fuse\">"
    "<value>true</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Writer/Print/Content\"><prop oor:name=\"Graphic\" oor:op=\"fuse\">"
    "<value>true</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooLocale\" oor:op=\"fuse\"><value>de-DE</value>"
    "</prop></item>\n"
    "</oor:items>\n";

void put(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray text(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class ApplicationSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    home = QString::fromStdString(dir.path()) + "/home";
    config = home + "/.config";
    outside = QString::fromStdString(dir.path()) + "/elsewhere";
    put(config + "/gedit/gedit-print-settings", kPrintSettings);
    put(config + "/gedit/gedit-page-setup", kLetterSetup);
    put(config + "/evince/print-settings", kPrintSettings);
    put(config + "/eog/eog-print-settings.ini", kPrintSettings);
    put(config + "/libreoffice/4/user/registrymodifications.xcu", kRegistry);
    const QString flatpak = home + "/.var/app/org.gnome.Evince/config/evince/print-settings";
    put(flatpak, kPrintSettings);
    // Decoys: names that merely contain the applications' names, a path with blanks, a .tmp
    // copy, and a link into another directory where the viewer's file would be.
    decoys = QStringList{config + "/gedit-print-settings-old/thesis.odt", home + "/Documents/my evince/print-settings",
              config + "/evince/print-settings.tmp", config + "/gedit/gedit-print-settings backup",
              home + "/eog-print-settings.ini", outside + "/print-settings", outside + "/eog-print-settings.ini"};
    for (const QString& d : decoys) put(d, "keep me\n");
    QDir().mkpath(config + "/eog-link-target");
  }

  harness::TempDir dir{"norvik-app-settings"};
  QString home, config, outside;
  QStringList decoys;
};

TEST_F(ApplicationSettings, OwnFilesResetDecoysAndLinksUntouched) {
  // The image viewer's directory is a link to another directory: nothing is removed through it.
  QDir(config + "/eog").removeRecursively();
  ASSERT_EQ(symlink(outside.toUtf8().constData(), (config + "/eog").toUtf8().constData()), 0);
  // The document viewer's Flatpak file is a link to a file elsewhere.
  const QString flatpakLinked = home + "/.var/app/org.gnome.eog/config/eog/eog-print-settings.ini";
  QDir().mkpath(QFileInfo(flatpakLinked).path());
  ASSERT_EQ(symlink((outside + "/eog-print-settings.ini").toUtf8().constData(), flatpakLinked.toUtf8().constData()), 0);

  const ApplicationSettingsReset r = resetApplicationPrintSettings(home, QString(), "A4");
  for (const QString& gone : {config + "/gedit/gedit-print-settings", config + "/evince/print-settings",
                              home + "/.var/app/org.gnome.Evince/config/evince/print-settings"})
    EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
  for (const QString& d : decoys) EXPECT_EQ(text(d), QByteArray("keep me\n")) << d.toStdString();
  EXPECT_TRUE(QFileInfo(flatpakLinked).isSymLink());
  EXPECT_TRUE(r.skipped.contains(config + "/eog/eog-print-settings.ini"));

  // The page setup is the applied size, as GTK reads it.
  EXPECT_EQ(text(config + "/gedit/gedit-page-setup"), gtkPageSetupText("A4").toUtf8());
  GtkPageSetupReader gtk;
  auto paper = gtk.read((config + "/gedit/gedit-page-setup").toStdString());
  EXPECT_EQ(paper.name, "iso_a4");
  EXPECT_NEAR(paper.width, 210, 0.01);
  EXPECT_NEAR(paper.height, 297, 0.01);

  // LibreOffice: only the Collate value changed; written whole, by a new file.
  const QByteArray registry = text(config + "/libreoffice/4/user/registrymodifications.xcu");
  QByteArray expected = kRegistry;
  expected.replace("oor:name=\"Collate\" oor:op=\"fuse\"><value>true", "oor:name=\"Collate\" oor:op=\"fuse\"><value>false");
  EXPECT_EQ(registry, expected);
  EXPECT_TRUE(QDir(config + "/libreoffice/4/user").entryList(QDir::Files | QDir::Hidden).size() == 1);
}

TEST_F(ApplicationSettings, PageSizesAsGtkReadsThemAndUnnameableSizes) {
  GtkPageSetupReader gtk;
  const QString setup = config + "/gedit/gedit-page-setup";
  struct Case {
    const char* size;
    const char* gtkName;
    double width, height;
  } cases[] = {
      {"Letter", "na_letter", 215.9, 279.4}, {"A5", "iso_a5", 148, 210}, {"EnvDL", "iso_dl", 110, 220},
      {"Legal", "na_legal", 215.9, 355.6},
  };
  for (const auto& c : cases) {
    put(setup, kLetterSetup);
    resetApplicationPrintSettings(home, QString(), c.size);
    auto paper = gtk.read(setup.toStdString());
    EXPECT_EQ(paper.name, c.gtkName) << c.size;
    EXPECT_NEAR(paper.width, c.width, 0.05) << c.size;
    EXPECT_NEAR(paper.height, c.height, 0.05) << c.size;
  }
  // A size the page setup cannot name: no page setup rather than an empty one (which the
  // editor would read as no paper at all).
  put(setup, kLetterSetup);
  resetApplicationPrintSettings(home, QString(), "Custom.200x300mm");
  EXPECT_FALSE(QFileInfo::exists(setup));
}

TEST_F(ApplicationSettings, ConfigurationHomeAndNoHome) {
  // $XDG_CONFIG_HOME elsewhere: the files there are the applications' own.
  const QString xdg = QString::fromStdString(dir.path()) + "/xdg";
  put(xdg + "/evince/print-settings", kPrintSettings);
  resetApplicationPrintSettings(home, xdg, "A4");
  EXPECT_FALSE(QFileInfo::exists(xdg + "/evince/print-settings"));
  EXPECT_TRUE(QFileInfo::exists(config + "/evince/print-settings"));  // not the configuration directory now
  // No home directory: nothing happens.
  const ApplicationSettingsReset none = resetApplicationPrintSettings(QString(), QString(), "A4");
  EXPECT_TRUE(none.removed.isEmpty() && none.rewritten.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(config + "/gedit/gedit-print-settings"));
}

}  // namespace
