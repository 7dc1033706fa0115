#pragma once

#include <type_traits>

#include "backend/kit/corvane_http.h"
#include "backend/kit/kit_result.h"

namespace backend {

// Runs an operation that renews the server token, and outlasts a 401: it ends with the outcome of the request that
// is sent again, or with the 401 once the renewal has been given up.
template <class Request, class Reply>
KitTask<Reply> FinalResult(KitTask<Reply> (*operation)(Request, KitSuccess<Reply>, KitFailure),
                           std::type_identity_t<Request> request) {
  QObject listener;
  std::optional<KitResult<Reply>> result;
  const auto onSuccess = [&result](const Reply& reply) { result = {.reply = reply}; };
  const auto onFailure = [&](const QString& error, int code) {
    const KitResult<Reply> failure{.error = error, .code = code};
    if (code == HTTP_UNAUTHORIZED) {
      CorvaneHTTP::OnRenewalAbandoned.Replace(&listener, [&result, failure] { result = failure; });
    } else {
      result = failure;
    }
  };
  operation(std::move(request), {&listener, onSuccess}, {&listener, onFailure});
  co_await engine::Until([&result] { return result.has_value(); });
  co_return *result;
}

}  // namespace backend
