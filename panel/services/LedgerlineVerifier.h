// The Print Panel's check of Ledgerline credentials: the same login request the filters send
// (form body, headers, user agent; login_exchange.h), over Qt's network classes, with the
// certificate chain and host name checked against the same trust as the filters (the system
// settings' CABundle, else the system's store), a time limit, and the reply judged by the
// filters' rules. Runs asynchronously on the GUI thread; each request has a number, so a reply
// to an older request is told apart from the current one.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include "ledgerline.h"

class QNetworkAccessManager;
class QNetworkReply;

struct LedgerlineVerification {
  enum Outcome {
    Accepted,             // the reply holds a policy: the filters will print with it
    CredentialsRejected,  // the server rejected the user name or password
    Unusable,             // a reply without a policy (an error page...): every job would be refused
    Untrusted,            // the server's certificate or name did not pass the checks
    Unreachable,          // no answer: no connection, a time-out, a network error
  };
  quint64 request = 0;
  Outcome outcome = Unreachable;
  norvik::LedgerlinePolicy policy;  // Accepted only
  QString detail;                   // the network error text, for Untrusted and Unreachable
};

class LedgerlineVerifier : public QObject {
  Q_OBJECT
 public:
  explicit LedgerlineVerifier(QObject* parent = nullptr);
  ~LedgerlineVerifier() override;

  // Starts a login to `baseUrl` (https://server:port) and returns the request's number. A
  // request still running is abandoned: its reply is never reported.
  quint64 verify(const QUrl& baseUrl, const QString& user, const QString& password);
  // Abandons the running request, if any.
  void cancel();
  quint64 currentRequest() const { return current_; }
  bool running() const { return reply_ != nullptr; }
  // Time limit of one request (connection and reply), in milliseconds.
  void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

 signals:
  void finished(const LedgerlineVerification& result);

 private:
  void replyFinished(QNetworkReply* reply, quint64 request);

  QNetworkAccessManager* network_;
  QNetworkReply* reply_ = nullptr;
  quint64 current_ = 0;
  int timeoutMs_ = 10000;
};
