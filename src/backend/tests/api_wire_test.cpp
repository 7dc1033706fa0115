/*
 * Runs the game API over a real loopback socket and checks the request heads, the number of sends
 * and the https certificate check. A host writes its own address into the shared endpoint table,
 * so it must be constructed before the requests it should receive. Sign-in comes earlier still,
 * because the host's answer is just an empty JSON object. Heads are stored before the answer or
 * hang-up, so the tests can also count requests that got no reply.
 */
#include <openssl/pem.h>

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>

#include "backend/api/api_settings.h"
#include "backend/tests/api_rig.h"
#include "engine/crypto/handles.h"

namespace backend {
namespace {

using engine::crypto::Handle;

const QByteArray SUCCESS = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";

// A bare host that takes the game API's place, and keeps the head of each request as it came.
template <class Listener>
class BareHost : public Listener {
 public:
  // No port is passed to listen, so the system picks a free one and the address can be built only
  // afterwards. It says localhost because that is the name in the certificate.
  explicit BareHost(const QString& scheme) {
    EXPECT_TRUE(this->listen(QHostAddress::LocalHost));
    ApiSettings::EndPoints()->BaseAddresses["LOCAL"] =
        QString("%1://localhost:%2/").arg(scheme).arg(this->serverPort());
    // A QSslServer queues a socket once its handshake has succeeded, so a client that refuses the
    // certificate never gets as far as Answer.
    QObject::connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] {
      QTcpSocket* socket = this->nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(*socket); });
    });
  }

  QStringList heads;
  bool hangsUp = false;

 private:
  void Answer(QTcpSocket& socket) {
    const QString text = socket.readAll();
    // A head is recognised by its request line and has to arrive in one read.
    if (!text.contains(" HTTP/1.1\r\n")) return;  // the rest of a body
    heads << text.section("\r\n\r\n", 0, 0);
    if (hangsUp) return socket.close();
    socket.write(SUCCESS);
  }
};

// Subject and issuer are the same name and the key signs itself, so the certificate can serve as
// its own CA. It is valid from one hour ago for two hours.
QSslConfiguration SelfSignedForLocalhost() {
  const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  const Handle<X509, X509_free> certificate(X509_new());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const Handle<BIO, BIO_free_all> memory(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(memory.get(), certificate.get());
  PEM_write_bio_PrivateKey(memory.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  char* text = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &text);
  // The BIO owns the text, so it is copied here. It holds two PEM blocks, and the certificate and
  // key parsers each pick their own.
  const QByteArray pem(text, size);

  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(QSslCertificate(pem));
  configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  return configuration;
}

TEST(ApiWire, HeadersGoInOrderAndEndInTheNonce) {
  ApiRig rig;
  rig.SignIn();
  BareHost<QTcpServer> host("http");
  ASSERT_TRUE(rig.Run(Api::GetPaymentMethods));
  ASSERT_TRUE(rig.Run(Api::GetUserWallet));

  const QRegularExpression ours(
      "\r\nAuthorization: Bearer \\w+\r\nAccept: application/json\r\n"
      "request_id: ([0-9a-f]{8}(?:-[0-9a-f]{4}){3}-[0-9a-f]{12})\r\n"
      "time_stamp: (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\dZ)\r\nnonce: (\\w+)");
  const QRegularExpressionMatch match = ours.match(host.heads.at(0));
  ASSERT_TRUE(match.hasMatch()) << host.heads.at(0).toStdString();
  // The nonce is the lowercase hex SHA-256 of request id, time stamp and client secret, joined
  // without separators.
  const QString signedText = match.captured(1) + match.captured(2) + ApiSettings::SharedSettings()->ClientSecret;
  EXPECT_EQ(match.captured(3).toUtf8(),
            QCryptographicHash::hash(signedText.toUtf8(), QCryptographicHash::Sha256).toHex());
  EXPECT_FALSE(host.heads.at(1).contains("Accept:"));
  EXPECT_FALSE(host.heads.at(1).contains(match.captured(1)));
}

// A host may have applied a request before its connection broke, so a second one could charge or pay twice.
TEST(ApiWire, AChangeIsNotSentAgainWhenTheHostHangsUp) {
  ApiRig rig;
  rig.SignIn();
  BareHost<QTcpServer> host("http");
  const std::function<void()> changes[] = {[&] { rig.Run(Api::UpdateZinto, {-10}); },
                                           [&] { rig.Run(Api::DrawJackpotBall); }, [&] { rig.Run(Api::ScratchCard); }};
  for (const auto& change : changes) {
    host.heads.clear();
    // The answered pass leaves its connection open, so the hang-up can hit a reused one. Two heads
    // mean one send per pass; a silent resend would make three.
    for (const bool hangsUp : {false, true}) {
      host.hangsUp = hangsUp;
      change();
    }
    EXPECT_EQ(host.heads.size(), 2);
    EXPECT_EQ(rig.TakeDiary(), "success failure");
  }
}

TEST(ApiWire, OverHttpsOnlyATrustedHostGetsTheToken) {
  ApiRig rig;
  rig.SignIn();
  BareHost<QSslServer> host("https");
  host.setSslConfiguration(SelfSignedForLocalhost());
  EXPECT_FALSE(rig.Run(Api::GetUserWallet));
  EXPECT_TRUE(host.heads.isEmpty());

  const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
  // The default configuration is shared by the whole process, so it is put back for later tests
  // even when this one fails.
  const auto restore = qScopeGuard([&usual] { QSslConfiguration::setDefaultConfiguration(usual); });
  QSslConfiguration trusting = usual;
  trusting.addCaCertificate(host.sslConfiguration().localCertificate());
  QSslConfiguration::setDefaultConfiguration(trusting);
  BareHost<QSslServer> trusted("https");
  trusted.setSslConfiguration(host.sslConfiguration());
  EXPECT_TRUE(rig.Run(Api::GetUserWallet));
}

}  // namespace
}  // namespace backend
