/*
 * Signs a filled container, sends it and sorts the outcome into an ApiAnswer: a parsed body on
 * success, an error record if the server sent a readable one, or neither. Each failure is reported
 * to ExceptionHandler here, so callers need not show it again.
 */
#include "backend/api/transport/transport.h"

#include "backend/api/encryption.h"
#include "backend/api/exception_handler.h"
#include "engine/core/random.h"
#include "foundation/core/custom_logger.h"
#include "foundation/time/safe_date_time.h"

namespace backend {

namespace {

using foundation::CustomLogger;

// A time stamp, a request id or a session key that the server does not accept. Its popup, from the exception table,
// asks for a restart; the stamp, the likeliest of the three, is mended sooner by the world time read again.
constexpr int REFUSED_SIGNING = 14001;

engine::http::Request Sign(const RequestContainer& container, const QString& clientSecret) {
  const QString id = engine::NewGuid();
  const QString time = engine::UniversalText(foundation::SafeDateTime::UtcNow());

  engine::http::Fields headers = container.Headers;
  headers.emplace_back("request_id", id);
  headers.emplace_back("time_stamp", time);
  // The hash must cover the same id and time texts that go out as headers. The secret enters only
  // the hash.
  headers.emplace_back("nonce", HashHelper::CreateHash(id + time + clientSecret));
  if (!container.Content.empty()) headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  return {.method = container.Method,
          .url = container.FullUri,
          .headers = std::move(headers),
          .body = engine::http::EncodeForm(container.Content)};
}

void ReportFailure(const QString& source, const QString& reason, std::optional<int> shownFailure) {
  CustomLogger::LogError("The request to " + source + " failed: " + reason);
  ExceptionHandler::OnExceptionRaised(0, shownFailure);
}

}  // namespace

engine::Task<ApiAnswer> MakeRequest(RequestContainer container, QString clientSecret) {
  const engine::http::Response response = co_await engine::http::Send(Sign(container, clientSecret));
  // Status 0 means that no HTTP answer came, so there is no error record to pass on.
  if (response.status == 0) {
    ReportFailure(container.FullUri, response.error, container.ShownFailure);
    co_return {};
  }
  if (!container.IsAnswerSecret) CustomLogger::Log(QString::fromUtf8(response.body));

  if (!response.IsSuccess()) {
    // An unreadable error body leaves this empty, and Deliver then sees no refused token and does
    // not repeat.
    const auto error = engine::FromJsonText<ErrorCommon>(response.body);
    if (error && error->StatusCode == REFUSED_SIGNING) foundation::SafeDateTime::FetchDate();
    ExceptionHandler::OnExceptionRaised(error, container.ShownFailure);
    co_return {.error = error};
  }

  auto body = engine::ParseJson(response.body);
  // A success whose body is not JSON ends as an empty answer, which Perform treats as a failure.
  if (!body) ReportUnreadableAnswer(container.FullUri, container.ShownFailure);
  co_return {.body = std::move(body)};
}

void ReportUnreadableAnswer(const QString& source, std::optional<int> shownFailure) {
  ReportFailure(source, "its answer cannot be read.", shownFailure);
}

}  // namespace backend
