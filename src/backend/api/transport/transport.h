#pragma once

#include <optional>

#include "backend/api/models/common.h"
#include "engine/io/http.h"
#include "engine/io/json.h"

namespace backend {

struct RequestContainer {
  engine::http::Method Method{};
  QString FullUri;
  engine::http::Fields Headers;
  engine::http::Fields Content;     // no fields, no body
  bool IsAnswerSecret = false;      // it holds tokens, so it is not logged
  std::optional<int> ShownFailure;  // of the operation that sends it: the same popup is not shown again
};

// The body of a success, or what is known of a failure.
struct ApiAnswer {
  std::optional<engine::Json> body{};
  std::optional<ErrorCommon> error{};
};

// Signs the request with an id, a time stamp and a nonce, and sends it once. A failure goes to the ExceptionHandler.
engine::Task<ApiAnswer> MakeRequest(RequestContainer container, QString clientSecret);

// For a success whose body is not what the operation expects.
void ReportUnreadableAnswer(const QString& source, std::optional<int> shownFailure = {});

}  // namespace backend
