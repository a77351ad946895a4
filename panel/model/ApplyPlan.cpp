/*
 * Turns collected settings into an Apply plan and formats each PPD value as an lpoptions argument.
 */
#include "ApplyPlan.h"

QString lpoptionsOption(const QString& keyword, const QString& value) {
  // An empty value is not plain, so it is written as keyword="".
  bool plain = !value.isEmpty();
  for (QChar ch : value)
    if (ch.isSpace() || ch == '"' || ch == '\'' || ch == '\\' || ch == ',' || ch == '{' || ch == '}') plain = false;
  if (plain) return keyword + "=" + value;
  QString quoted;
  for (QChar ch : value) {
    if (ch == '"' || ch == '\\') quoted += '\\';
    quoted += ch;
  }
  return keyword + "=\"" + quoted + "\"";
}

QStringList ApplyPlan::lpoptionsArguments(const QString& printer) const {
  // An empty list lets the caller skip running lpoptions.
  if (setOptions.isEmpty() && removeOptions.isEmpty()) return {};
  QStringList args = {"-p", printer};
  for (const QString& option : setOptions) args << "-o" << option;
  for (const QString& keyword : removeOptions) args << "-r" << keyword;
  return args;
}

ApplyPlan buildApplyPlan(const SettingsList& settings, const QStringList& ppdKeywords, const QStringList& previousKeys) {
  ApplyPlan plan;
  plan.configLines = settings;
  for (const QString& keyword : ppdKeywords) {
    QString value;
    // When a key repeats, its first non-empty value wins. A keyword with only empty values counts
    // as not collected, so it is removed if it was set before.
    for (const auto& entry : settings)
      if (entry.first == keyword && !entry.second.isEmpty()) {
        value = entry.second;
        break;
      }
    if (!value.isEmpty()) plan.setOptions << lpoptionsOption(keyword, value);
    else if (previousKeys.contains(keyword)) plan.removeOptions << keyword;
  }
  return plan;
}
