#pragma once

#include <QString>
#include <exception>
#include <variant>

#include "backend/kit/kit_result.h"
#include "engine/core/event.h"
#include "engine/io/http.h"

namespace backend {

enum class ApiCallType { Get = 1, Put, Post };
enum class TokenType { None = 0, ClientToken, ServerToken };

// One request, as it is sent and sent again.
struct CallRequestContainer {
  QString FullUrl;
  backend::ApiCallType ApiCallType = backend::ApiCallType::Post;
  // The token that a 401 renews, which is not always the one that was sent.
  backend::TokenType TokenType = backend::TokenType::None;
  // This chooses the method: none is a GET, a text goes with Put, and a form is a POST.
  std::variant<std::monostate, engine::http::Fields, QString> Payload;
  engine::http::Fields RequestHeaders;
};

// Runs the kit's requests. It sets no time-out, and repeats nothing unless the player asks.
class CorvaneHTTP {
 public:
  template <class Reply>
  static KitTask<Reply> MakeApiCall(CallRequestContainer call, KitSuccess<Reply> onSuccess, KitFailure onFailure) {
    const engine::http::Response response = co_await Send(call);
    const auto result = response.IsSuccess() ? Deliver(response.body, onSuccess)
                                             : KitResult<Reply>{.error = response.error, .code = response.status};
    if (result) co_return result;

    onFailure(result.error, result.code);
    const auto sendAgain = [onSuccess, onFailure](const CallRequestContainer& renewed) {
      MakeApiCall(renewed, onSuccess, onFailure);
    };
    ReissueRequest(result.code, call, {engine::App(), sendAgain});
    co_return result;
  }

  // The player has agreed to sign in again, after the backend turned their login token down.
  static inline engine::Event<> OnSignInRequired;
  // A request that was refused for its server token will not be sent again: the player declined, or no new token came.
  static inline engine::Event<> OnRenewalAbandoned;

 private:
  // Every failure comes with an error text.
  static engine::Task<engine::http::Response> Send(CallRequestContainer call);
  static void ReissueRequest(int responseCode, const CallRequestContainer& call,
                             const engine::Callback<const CallRequestContainer&>& sendAgain);
  static QString Logged(const QString& error);

  template <class Reply>
  static KitResult<Reply> Deliver(const QByteArray& body, const KitSuccess<Reply>& onSuccess) {
    auto reply = engine::FromJsonText<Reply>(body);
    if (!reply || !reply->Accept()) return {.error = Logged("The kit's answer cannot be read.")};
    try {
      onSuccess(*reply);
    } catch (const std::exception& error) {
      return {.error = Logged(error.what())};
    }
    return {.reply = std::move(reply)};
  }
};

}  // namespace backend
