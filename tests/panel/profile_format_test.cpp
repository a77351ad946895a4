// Profiles without a display: the name rules, the file format's header and description line,
// the model line read from a file, and the readable details of a profile.
#include <gtest/gtest.h>

#include <QMap>

#include "PpdReader.h"
#include "ProfileDetails.h"
#include "ProfileFormat.h"

namespace {

// Each case runs checkName on a name and description against the queue names, and the expected
// problem states the rule. Length is counted in UTF-8 bytes, not characters: 251 'x' pass and 252
// fail, and 126 copies of U+00FC also fail because each takes two bytes. A description may hold
// 1024 characters but not 1025.
TEST(ProfileNames, RulesOfSaveAndRename) {
  // Queue names are reserved without regard to case or blanks: " c4  second floor " matches "C4
  // Second Floor" even with its doubled inner space.
  const QSet<QString> queues = {"Office", "C4 Second Floor"};
  const struct {
    QString name;
    QString description;
    profile::NameProblem problem;
  } cases[] = {
      {"Drafts", "", profile::NameProblem::None},
      {"", "", profile::NameProblem::Empty},
      {"office", "", profile::NameProblem::Reserved},
      {" c4  second floor ", "", profile::NameProblem::Reserved},
      {"FACTORY DEFAULT", "", profile::NameProblem::Reserved},
      {QString::fromUtf8("paramètres du fabricant"), "", profile::NameProblem::Reserved},
      {"Impostazioni fabbrica", "", profile::NameProblem::Reserved},
      {QString::fromUtf8("valor predeterminado de FÁBRICA"), "", profile::NameProblem::Reserved},
      {".profile", "", profile::NameProblem::Hidden},
      {"..", "", profile::NameProblem::Hidden},
      {"../up", "", profile::NameProblem::Hidden},
      {"a/b", "", profile::NameProblem::Character},
      {"a\"b", "", profile::NameProblem::Character},
      {"a`b", "", profile::NameProblem::Character},
      {"a;b", "", profile::NameProblem::Character},
      {"a\nb", "", profile::NameProblem::Character},
      {QString(252, 'x'), "", profile::NameProblem::TooLong},
      {QString(126, QChar(0xfc)), "", profile::NameProblem::TooLong},  // 252 bytes in UTF-8
      {QString(251, 'x'), "", profile::NameProblem::None},
      {"Drafts", QString(1025, 'd'), profile::NameProblem::DescriptionTooLong},
      {"Drafts", QString(1024, 'd'), profile::NameProblem::None},
  };
  // The name is streamed into the failure message, so a failing case identifies itself.
  for (const auto& c : cases)
    EXPECT_EQ(profile::checkName(c.name, c.description, queues), c.problem) << c.name.toStdString();
}

TEST(ProfileText, HeaderDescriptionAndModelLine) {
  // The header is the marker line, then the model in brackets, then the description with each
  // newline written as a backslash and n.
  EXPECT_EQ(profile::headerLines("Norvik C4 PS", "one\ntwo"),
            QStringList({"[Profile]", "[Norvik C4 PS]", "ProfileDescription=one\\ntwo"}));
  EXPECT_TRUE(profile::isProfileText("[Profile]\n[x]\n"));
  EXPECT_FALSE(profile::isProfileText("[Profile]=\n[x]=\n"));  // what the old writer left
  // The marker only counts as the first line of the text.
  EXPECT_FALSE(profile::isProfileText("Duplex=None\n[Profile]\n"));
  const QByteArray text = "[Profile]\n[Norvik C4 PS]\nProfileDescription=one\\ntwo\nDuplex=None\n";
  EXPECT_EQ(profile::modelOf(text), "Norvik C4 PS");
  EXPECT_EQ(profile::descriptionOf(text), "one\ntwo");
  // modelOf gives an empty string for a bracketed model that holds a slash or is "..", and also
  // when the second line is not bracketed.
  for (const char* planted : {"[Profile]\n[../../etc/passwd]\n", "[Profile]\n[a/b]\n", "[Profile]\n[..]\n",
                              "[Profile]\nDuplex=None\n"})
    EXPECT_EQ(profile::modelOf(planted), QString()) << planted;

  // Only the line whose key is exactly ProfileDescription changes.
  const QByteArray other = "[Profile]\n[m]\nProfileDescription=old\nCustomJobName=ProfileDescription=x\n"
                           "MyProfileDescription=y\nDuplex=None";
  // The input has no final newline, but the output ends with one. Lines whose key only contains or
  // ends with ProfileDescription are left as they are.
  EXPECT_EQ(profile::withDescription(other, "new\nline"),
            QByteArray("[Profile]\n[m]\nProfileDescription=new\\nline\nCustomJobName=ProfileDescription=x\n"
                       "MyProfileDescription=y\nDuplex=None\n"));
  // With no description line present, one is inserted directly after the model line.
  EXPECT_EQ(profile::withDescription("[Profile]\n[m]\nDuplex=None\n", "d"),
            QByteArray("[Profile]\n[m]\nProfileDescription=d\nDuplex=None\n"));
}

// Rows are keyed as "title/label", and QMap::insert keeps the last row when two rows share a key.
QMap<QString, QString> flatten(const QVector<ProfileDetailGroup>& groups) {
  QMap<QString, QString> shown;
  for (const auto& g : groups)
    for (const auto& r : g.rows) shown.insert(g.title + "/" + r.label, r.text);
  return shown;
}

TEST(ProfileDetails, DisplayRulesInOrder) {
  kOptionSet model;
  // ASSERT stops the test here, because the lookups below dereference options of this model.
  ASSERT_TRUE(loadOptionSetFromFile(PANEL_FIXTURES "/panel-c500-ps.ppd", model));
  // UserLoginPass and QLV_password hold secret values, which the loop at the end checks never
  // reach a shown row.
  const QByteArray text =
      "[Profile]\n[Norvik C500 MFP]\nProfileDescription=a\\nb\nDuplex=DuplexTumble\nKCCollate1=Custom1\n"
      "Stpl=Nonsense\nKmCoverModeEnabled=True\nEMailNotification=kim@example.org\nQLV_enabled=ON\n"
      "UserLogin=False\nUserLoginPass=00112233445566778899aabbccddeeff\nQLV_password=aabbcc\n";
  const QMap<QString, QString> shown = flatten(profileDetails(text, &model));
  EXPECT_EQ(shown.value("Profiles/Description"), "a\nb");
  // The expectation comes from the model's own choice text, so it follows the fixture rather than
  // a fixed string.
  EXPECT_EQ(shown.value("Basic/Duplex"), model.findOption("Duplex")->findChoice("DuplexTumble")->text());
  EXPECT_EQ(shown.value("Job/Job settings"), "Custom Box");  // the model's own text for Custom1
  EXPECT_EQ(shown.value("Finishing/Staple"), "ERROR 1");     // no such choice
  EXPECT_EQ(shown.value("Job/Job e-mail notification"), "kim@example.org");
  // The stored False is shown as "Off", and QLV_enabled=ON below is shown as "On".
  EXPECT_EQ(shown.value("Job/User login"), "Off");
  EXPECT_EQ(shown.value("Ledgerline/Ledgerline"), "On");
  for (const QString& value : shown) {
    EXPECT_FALSE(value.contains("0011223344"));
    EXPECT_FALSE(value.contains("aabbcc"));
  }
  // The group order, and no group without a stored key.
  QStringList titles;
  for (const auto& g : profileDetails(text, &model)) titles << g.title;
  EXPECT_EQ(titles, QStringList({"Profiles", "Basic", "Finishing", "Job", "Ledgerline"}));

  // No installed model: every row says so.
  for (const QString& value : flatten(profileDetails(text, nullptr))) EXPECT_EQ(value, "ERROR 3");
  // A generic model shows no Job, Watermark or Ledgerline group.
  QByteArray generic = text;
  // The same option set is still passed, so only the model line in the text decides which groups
  // appear.
  generic.replace("[Norvik C500 MFP]", "[Norvik Generic PS]");
  titles.clear();
  for (const auto& g : profileDetails(generic, &model)) titles << g.title;
  EXPECT_EQ(titles, QStringList({"Profiles", "Basic", "Finishing"}));
}

}  // namespace
