// The Ledgerline server address as the user types it on the Ledgerline page: a host name, an
// IPv4 address or an IPv6 address (with or without brackets) and a port. The URL is built with
// QUrl from its parts, never by pasting texts, so that nothing typed can add a path, a user part,
// a query or a fragment.
#pragma once

#include <QString>
#include <QUrl>

struct LedgerlineAddress {
  QString server;  // the server as it is stored: an IPv6 address in brackets, else as typed
  QString port;    // the port as a plain decimal number
  QUrl baseUrl;    // https://server:port (the login path is the exchange's)
  bool valid() const { return baseUrl.isValid() && !baseUrl.isEmpty(); }
};

// The address of `server` and `port`; an invalid one (empty URL) when the server is empty,
// longer than 260 characters, holds a blank, a control character or one of "/ @ ? #", is not a
// valid host (an address with ":" must be an IPv6 address), or the port is not a number from 1
// to 65535.
LedgerlineAddress ledgerlineAddress(const QString& server, const QString& port);

// True for a login user name the page accepts: a word character followed by at most 63 word
// characters or blanks.
bool validLedgerlineUser(const QString& user);

// Longest password the page accepts.
constexpr int kLedgerlinePasswordMax = 64;
