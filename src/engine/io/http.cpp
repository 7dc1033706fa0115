#include "engine/io/http.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>
#include <list>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/time/clock.h"

namespace engine::http {
namespace {

struct Exchange {
  Request request;
  double deadline = 0;
  Promise<Response> promise;
  QNetworkReply* reply = nullptr;
  std::optional<Response> response;

  bool IsUnsent() const { return !reply && !response; }
  bool IsInFlight() const { return reply && !response; }
};

// Qt silently sends a request again when a kept connection breaks, although the host may have applied it by then. It
// does not if it cannot rewind the body. (A QBuffer would not do: Qt reads that one's bytes directly.)
class OneShotBody : public QIODevice {
 public:
  explicit OneShotBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

  qint64 size() const override { return bytes_.size(); }
  bool reset() override { return false; }

 private:
  qint64 readData(char* data, qint64 room) override {
    const qint64 count = std::min(room, size() - pos());
    std::copy_n(bytes_.constData() + pos(), count, data);
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  const QByteArray bytes_;
};

class Client : public QObject {
 public:
  ~Client() override {
    waitsForSettle = false;
    for (Exchange& exchange : exchanges) Close(exchange, {});
    for (QNetworkReply* reply : std::exchange(abandoned, {})) {
      reply->disconnect(this);
      reply->abort();
    }
  }

  void Dispatch(Exchange& exchange) {
    const Request& request = exchange.request;
    const QUrl url(request.url);
    if (!IsWebAddress(url)) return Close(exchange, {.error = "The address is not http or https."});
    if (!Device::Current().isNetworkReachable) return Close(exchange, {.error = "The network is unreachable."});

    QNetworkRequest message(url);
    message.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    message.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Qt itself follows only http and https, but would carry a request's credentials along to another host.
    const bool isPlainGet = request.method == Method::Get && request.headers.empty();
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, isPlainGet
                                                                       ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                       : QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers)
      message.setRawHeader(name.toUtf8(), value.toUtf8().replace('\r', ' ').replace('\n', ' '));
    if (request.method == Method::Post && !message.hasRawHeader("Content-Type")) {
      message.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    }

    QNetworkReply* reply = Transmit(request, message);
    exchange.reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, [this, &exchange, reply] {
      if (reply->bytesAvailable() > MAX_BODY_BYTES) Close(exchange, {.error = "The answer is too large."});
    });
    connect(reply, &QNetworkReply::finished, this, [this, &exchange, reply] { Close(exchange, Read(*reply)); });
  }

  void Close(Exchange& exchange, Response response) {
    if (exchange.response) return;
    exchange.response = std::move(response);
    QNetworkReply* const reply = exchange.reply;
    if (!reply) return;
    reply->disconnect(this);
    // In a stepped run, a request given up (timed out) may still be held or worked on by the server: it counts as in
    // flight until the server has let it go, so that no later request runs beside it. Its answer is dropped.
    if (waitsForSettle && !reply->isFinished()) {
      abandoned.push_back(reply);
      connect(reply, &QNetworkReply::finished, this, [this, reply] {
        std::erase(abandoned, reply);
        reply->deleteLater();
      });
      return;
    }
    reply->abort();
    reply->deleteLater();
  }

  std::list<Exchange> exchanges;
  bool waitsForSettle = false;
  std::vector<QNetworkReply*> abandoned;  // closed, but not yet let go of by the server

 private:
  QNetworkReply* Transmit(const Request& request, const QNetworkRequest& message) {
    if (!network_) network_ = new QNetworkAccessManager(this);
    if (request.method == Method::Get) return network_->get(message);
    auto* body = new OneShotBody(request.body);
    QNetworkReply* reply =
        request.method == Method::Post ? network_->post(message, body) : network_->put(message, body);
    body->setParent(reply);
    return reply;
  }

  static Response Read(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt's lower codes are the failures of the connection itself; an answer cut short has one beside its status.
    const bool isBroken = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    if (status == 0 || isBroken) return {.error = reply.errorString()};
    return {.status = status, .body = reply.readAll()};
  }

  QNetworkAccessManager* network_ = nullptr;
};

QByteArray Escape(const QString& text) { return QUrl::toPercentEncoding(text, " ").replace(' ', '+'); }

}  // namespace

Task<Response> Send(Request request) {
  Client& client = PerRun<Client>();
  Exchange& exchange = client.exchanges.emplace_back();
  exchange.deadline = request.timeout > 0 ? clock::RealTime() + request.timeout : qInf();
  exchange.request = std::move(request);
  if (!client.waitsForSettle) client.Dispatch(exchange);
  return exchange.promise.Result();
}

QByteArray EncodeForm(const Fields& fields) {
  QByteArrayList pairs;
  for (const auto& [name, value] : fields) pairs << Escape(name) + '=' + Escape(value);
  return pairs.join('&');
}

int PendingCount() { return static_cast<int>(PerRun<Client>().exchanges.size()); }

void Settle(const std::function<int()>& heldByServer) {
  using namespace std::chrono_literals;
  Client& client = PerRun<Client>();
  if (client.exchanges.empty() && client.abandoned.empty()) return;

  QTimer waker;  // nothing tells the event loop that the server has begun to hold a request
  waker.start(1ms);
  const QDeadlineTimer patience(60s);
  while (!patience.hasExpired()) {
    const auto inFlight = std::ranges::count_if(client.exchanges, &Exchange::IsInFlight) + std::ssize(client.abandoned);
    if (inFlight > heldByServer()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      continue;
    }
    const auto next = std::ranges::find_if(client.exchanges, &Exchange::IsUnsent);
    if (next == client.exchanges.end()) return;
    client.Dispatch(*next);
  }
  log::Fault("A request was neither answered nor held.");
}

void detail::Start(bool waitsForSettle) { PerRun<Client>().waitsForSettle = waitsForSettle; }

void detail::DeliverArrived() {
  Client& client = PerRun<Client>();
  std::list<Exchange> arrived;
  for (auto next = client.exchanges.begin(); next != client.exchanges.end();) {
    const auto exchange = next++;
    if (clock::RealTime() >= exchange->deadline) client.Close(*exchange, {.error = "The request timed out."});
    if (exchange->response) arrived.splice(arrived.end(), client.exchanges, exchange);
  }
  for (Exchange& exchange : arrived) exchange.promise.Resolve(std::move(*exchange.response));
}

}  // namespace engine::http
