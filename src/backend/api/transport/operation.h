#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "backend/api/transport/transport.h"
#include "backend/api/zinto_client_api.h"

namespace backend {

// The one shape of all operations. Only their sources include this.

inline constexpr auto GET = engine::http::Method::Get;
inline constexpr auto POST = engine::http::Method::Post;
inline constexpr auto PUT = engine::http::Method::Put;

struct FormField {
  FormField(const char* name, QString value) : name(name), value(std::move(value)) {}
  FormField(const char* name, int value) : FormField(name, QString::number(value)) {}
  FormField(const char* name, engine::NamedEnum auto value) : FormField(name, static_cast<int>(value)) {}

  const char* name;
  QString value;
};

// Without its value, the request is not sent.
struct RequiredHeader {
  const char* name;
  std::optional<QString> value;
};

enum class Access {
  FreshToken,    // the user's access token, refreshed first if it has expired
  HeldToken,     // the same as it stands
  WithoutToken,  // there must be a user all the same
  Anonymous,
};

struct Call {
  engine::http::Method method = GET;
  const char* endpoint = "";
  QString query{};
  Access access = Access::FreshToken;
  std::vector<RequiredHeader> headers{};  // after "Authorization"
  std::optional<QString> amount{};        // goes before the form's fields, encrypted with the session key
  std::vector<FormField> form{};
  std::optional<int> shownFailure{};  // the code of a failure that the operation has shown already
};

// What a success does to the signed-in user, before and after the callback.
template <class Response>
struct Effects {
  std::function<void(User&, const Response&)> before{};
  std::function<void(User&, const Response&)> after{};
};

inline RequiredHeader AcceptJson() { return {"Accept", "application/json"}; }
// The kit's server token, behind the prefix.
RequiredHeader ServerToken(const QString& prefix = {});

// An answer without a wallet leaves the balances alone.
void ReplaceWallet(User& user, const std::optional<GameWallet>& wallet);
inline constexpr auto TAKE_WALLET = [](User& user, const auto& response) { ReplaceWallet(user, response.Data); };

template <class T>
QString JsonField(const T& value) {
  return QString::fromUtf8(engine::JsonText(engine::ToJson(value)));
}

namespace detail {

template <class Response>
concept CarriesTokens = requires(Response response) {
  response.Data->HasTokens();
};

// Waits for a session key under way, and uploads one again for a signed-in user who has none.
engine::Task<> SessionKeyReady();
// What a request went with, for a refusal of its token to be judged by.
struct SentToken {
  QString token;
  int refreshesEnded = 0;         // in the run, once the refresh that it relies on has ended
  bool isRefreshAwaited = false;  // its check waits on that refresh, so its failure is the request's own
};
// Taken before the token check: the refreshes ended so far, and the one that the check will start or wait on.
SentToken TokenRelied();
// After the server refused a token: waits on the refresh under way, or starts one when none has ended since the one
// that the request relied on. True when the signed-in user's token is another by then, so that the request may go once
// more.
engine::Task<bool> RenewRefusedToken(SentToken sent);

// What cannot be sent is logged, and fails in the next frame with no error record and no popup; a repeat that cannot
// be sent leaves the refusal of the first as the answer.
engine::Task<ApiAnswer> Send(Call call, User* sender, bool isAnswerSecret);

template <class Response>
ApiResult<Response> Read(const Call& call, const ApiAnswer& answer) {
  if (!answer.body) return {.error = answer.error};

  auto response = engine::FromJson<Response>(*answer.body);
  if constexpr (CarriesTokens<Response>) {
    if (response && !(response->Data && response->Data->HasTokens())) response.reset();
  }
  if (!response) ReportUnreadableAnswer(call.endpoint, call.shownFailure);
  return {.response = std::move(response)};
}

}  // namespace detail

template <class Response>
ApiTask<Response> Perform(Call call, ApiSuccess<Response> onSuccess, ApiFailure onFailure,
                          Effects<Response> effects = {}) {
  User* const sender = ZintoClientApi::StaticClient();
  auto result = detail::Read<Response>(call, co_await detail::Send(call, sender, detail::CarriesTokens<Response>));
  if (!result) {
    onFailure(result.error);
    co_return result;
  }

  const auto apply = [&](const auto& effect) {
    if (effect && sender && sender->IsSignedIn()) effect(*ZintoClientApi::StaticClient(), *result);
  };
  apply(effects.before);
  onSuccess(*result);
  apply(effects.after);
  co_return result;
}

}  // namespace backend
