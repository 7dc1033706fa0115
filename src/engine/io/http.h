#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "engine/time/routine.h"

namespace engine::http {

enum class Method { Get, Post, Put };

using Fields = std::vector<std::pair<QString, QString>>;

struct Request {
  Method method = Method::Get;
  QString url;  // http or https, also after a redirect; certificates are verified
  Fields headers;
  QByteArray body;
  float timeout = 100;  // real seconds; 0 for none
};

struct Response {
  int status = 0;  // 0 when no whole answer came
  QByteArray body;
  QString error;  // why not

  bool IsSuccess() const { return status >= 200 && status < 300; }
};

inline constexpr qint64 MAX_BODY_BYTES = 16 << 20;

// Never blocks, and answers exactly once, among the arrived answers of a later frame.
Task<Response> Send(Request request);

// As application/x-www-form-urlencoded.
QByteArray EncodeForm(const Fields& fields);

// Requests that have been made and not yet answered.
int PendingCount();

// For a stepped run, where requests wait until this is called: sends them one by one, each after the last has been
// answered or is among those that the server says it holds back. One that timed out counts until its answer comes, as
// the server may still hold it. The same calls then always give the same run.
void Settle(const std::function<int()>& heldByServer);

namespace detail {
void Start(bool waitsForSettle);
void DeliverArrived();
}  // namespace detail

}  // namespace engine::http
