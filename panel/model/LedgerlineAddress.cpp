/*
 * Checks a typed server and port and, only when every check passes, builds an https base URL from
 * them through QUrl's setters. Any failed check returns the default-constructed address, whose
 * empty URL makes valid() false.
 */
#include "LedgerlineAddress.h"

#include <QRegularExpression>

namespace {
constexpr int kServerMax = 260;
}  // namespace

LedgerlineAddress ledgerlineAddress(const QString& server, const QString& port) {
  LedgerlineAddress address;
  if (server.isEmpty() || server.size() > kServerMax) return address;
  for (const QChar c : server)
    if (c.isSpace() || c.category() == QChar::Other_Control || QStringLiteral("/@?#\\%").contains(c)) return address;

  static const QRegularExpression digits("^[0-9]{1,5}$");
  if (!digits.match(port).hasMatch()) return address;
  const int number = port.toInt();
  if (number < 1 || number > 65535) return address;

  QString host = server;
  const bool bracketed = host.startsWith('[') && host.endsWith(']');
  if (bracketed) host = host.mid(1, host.size() - 2);
  const bool ipv6 = host.contains(':');
  // Brackets are allowed only as one pair around a text containing ':'. For example, "[::1]"
  // passes, but "[host]" and "a]b" fail.
  if ((bracketed && !ipv6) || (!bracketed && (host.contains('[') || host.contains(']')))) return address;

  QUrl url;
  url.setScheme("https");
  url.setHost(host, QUrl::StrictMode);
  if (url.host().isEmpty() || !url.isValid()) return address;
  // An address with ":" is only ever an IPv6 address, never a host with a port in it.
  if (ipv6 && url.host().contains(':') == false) return address;
  url.setPort(number);
  if (!url.isValid()) return address;

  // An IPv6 host is stored in brackets around QUrl's form of it, so "::1" and "[::1]" both give
  // "[::1]". Every other server keeps its typed text.
  address.server = ipv6 ? "[" + url.host() + "]" : server;
  address.port = QString::number(number);
  address.baseUrl = url;
  return address;
}

bool validLedgerlineUser(const QString& user) {
  static const QRegularExpression rule("^\\w[\\w ]{0,63}$", QRegularExpression::UseUnicodePropertiesOption);
  return rule.match(user).hasMatch();
}
