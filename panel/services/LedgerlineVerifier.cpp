/*
 * Sends the filters' login request to a Ledgerline server and reports through the finished signal
 * how the reply was judged. verify first cancels any running request and gives the new one a
 * number. It then builds the request with the TLS setup from verifyingConfiguration and the
 * headers and body from login_exchange, and posts it. replyFinished sorts the answer into an
 * outcome. Only one reply is tracked in reply_, and an abandoned reply is never reported.
 */
#include "LedgerlineVerifier.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>

#include "login_exchange.h"
#include "secret_memory.h"
#include "system_settings.h"

namespace {

// Largest reply read, as in the filters' client; a longer one is not a policy.
constexpr qint64 kReplyMax = 256 * 1024;

// The trust of the filters' client: the system settings' CABundle alone when it is set (an
// unreadable or empty bundle trusts nobody), else the system's store.
QSslConfiguration verifyingConfiguration() {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  // VerifyPeer makes the handshake fail unless the certificate chain and the host name check out.
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  tls.setProtocol(QSsl::SecureProtocols);
  const std::string bundle = norvik::system_setting("CABundle", "");
  if (!bundle.empty()) {
    QFile file(QString::fromStdString(bundle));
    QList<QSslCertificate> certificates;
    if (file.open(QIODevice::ReadOnly)) certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    // Set even when the list is empty, so that no authority is trusted then, instead of falling
    // back to the system's store.
    tls.setCaCertificates(certificates);
  }
  return tls;
}

}  // namespace

LedgerlineVerifier::LedgerlineVerifier(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {}

LedgerlineVerifier::~LedgerlineVerifier() { cancel(); }

void LedgerlineVerifier::cancel() {
  if (!reply_) return;
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  // Disconnecting before abort keeps the finished signal that abort raises from reaching
  // replyFinished.
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
}

quint64 LedgerlineVerifier::verify(const QUrl& baseUrl, const QString& user, const QString& password) {
  cancel();
  // Numbers start at 1, so 0 is never the number of a request.
  const quint64 request = ++current_;
  QUrl url = baseUrl;
  url.setPath(QString::fromLatin1(norvik::kLedgerlineLoginPath));
  QNetworkRequest http(url);
  http.setSslConfiguration(verifyingConfiguration());
  http.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  http.setHeader(QNetworkRequest::UserAgentHeader, norvik::kLedgerlineUserAgent);
  for (const std::string& header : norvik::ledgerline_login_headers()) {
    // Each header has the form "Name: value"; the value after the first colon is trimmed.
    const size_t colon = header.find(':');
    http.setRawHeader(QByteArray::fromStdString(header.substr(0, colon)),
                      QByteArray::fromStdString(header.substr(colon + 1)).trimmed());
  }
  // Redirects are not followed; a redirect reply has a status and is judged by its body like any
  // other.
  http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  http.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  http.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  http.setTransferTimeout(timeoutMs_);

  std::string body = norvik::ledgerline_login_body(user.toStdString(), password.toStdString());
  QByteArray bytes = QByteArray::fromStdString(body);
  // The credential-bearing body is overwritten in the local string, and later in the local array,
  // once it is no longer needed.
  norvik::wipe_secret(body);
  reply_ = network_->post(http, bytes);
  bytes.fill('\0');
  QNetworkReply* reply = reply_;
  connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
    // A reply growing past kReplyMax is aborted; it then finishes and reaches replyFinished like
    // any other.
    if (received > kReplyMax) reply->abort();
  });
  // The lambda captures the reply and its number, so replyFinished can tell a stale reply from the
  // current one.
  connect(reply, &QNetworkReply::finished, this, [this, reply, request] { replyFinished(reply, request); });
  return request;
}

void LedgerlineVerifier::replyFinished(QNetworkReply* reply, quint64 request) {
  // deleteLater runs even for an abandoned reply, so none is leaked.
  reply->deleteLater();
  if (reply != reply_) return;  // abandoned
  reply_ = nullptr;
  LedgerlineVerification result;
  result.request = request;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QByteArray body = reply->readAll();
  // A status together with a body within the limit means the whole reply arrived, and the body
  // decides the outcome.
  if (status.isValid() && body.size() <= kReplyMax) {
    // The whole reply came back: whatever its status, the body decides, as in the filters.
    switch (norvik::judge_login_reply(std::string_view(body.constData(), static_cast<size_t>(body.size())),
                                      &result.policy)) {
      case norvik::LoginReplyVerdict::Accepted: result.outcome = LedgerlineVerification::Accepted; break;
      case norvik::LoginReplyVerdict::CredentialsRejected:
        result.outcome = LedgerlineVerification::CredentialsRejected;
        break;
      case norvik::LoginReplyVerdict::Unusable: result.outcome = LedgerlineVerification::Unusable; break;
    }
  } else if (status.isValid()) {
    result.outcome = LedgerlineVerification::Unusable;
  } else if (reply->error() == QNetworkReply::SslHandshakeFailedError) {
    result.outcome = LedgerlineVerification::Untrusted;
    result.detail = reply->errorString();
  } else {
    result.outcome = LedgerlineVerification::Unreachable;
    result.detail = reply->errorString();
  }
  emit finished(result);
}
