/*
 * Takes a Call from Perform to the wire. Send raises the begun and ended events around FreshToken
 * requests, Deliver waits for the token and the session key and may send twice, and Fill turns the
 * Call into a container or reports what is lacking. The order matters: both waits come before
 * Fill, which reads the token and key from the user as they stand at that moment.
 */
#include "backend/api/transport/operation.h"

#include "backend/api/api_settings.h"
#include "backend/api/encryption.h"
#include "backend/kit/corvane_server_api.h"
#include "engine/core/log.h"

namespace backend {

namespace {

constexpr int TOKEN_REFUSED = 401;

std::nullopt_t Lacks(const Call& call, const QString& what) {
  engine::log::Error(QString("%1 was not sent: there is no %2.").arg(call.endpoint, what));
  return std::nullopt;
}

std::optional<RequestContainer> Fill(const Call& call, const User* user) {
  const auto& endPoints = ApiSettings::EndPoints();
  const auto address = endPoints ? endPoints->GetEndpoint(call.endpoint) : std::nullopt;
  if (!address) return Lacks(call, "address");
  if (!ApiSettings::SharedSettings()) return Lacks(call, "client secret");
  // This check lets the code below use user without asking again, so a Call with headers of the
  // user's token or an amount must not be Anonymous.
  if (!user && call.access != Access::Anonymous) return Lacks(call, "signed-in user");

  RequestContainer container;
  container.Method = call.method;
  container.FullUri = *address + call.query;
  container.ShownFailure = call.shownFailure;

  if (call.access == Access::FreshToken || call.access == Access::HeldToken) {
    container.Headers.emplace_back("Authorization", "Bearer " + user->JWTAccessToken);
  }
  for (const auto& [name, value] : call.headers) {
    if (!value) return Lacks(call, name);
    container.Headers.emplace_back(name, *value);
  }

  if (call.amount) {
    // The cipher is raw bytes, so it goes into the form as Base64. No cipher counts as a missing
    // session key, and the amount is never sent in the clear instead.
    const auto cipher = AesEncryptionHelper::AesEncrypt(*call.amount, user->AesSecretKey, user->AesIV);
    if (!cipher) return Lacks(call, "session key");
    container.Content.emplace_back("encryptedAmount", cipher->toBase64());
  }
  for (const auto& [name, value] : call.form) container.Content.emplace_back(name, value);
  return container;
}

}  // namespace

RequiredHeader ServerToken(const QString& prefix) {
  const auto* token = CorvaneServerApi::OAuthServerResponse();
  // Without a token the header has no value, and Fill then refuses the whole request.
  return {"server_token", token ? std::optional(prefix + token->AccessToken) : std::nullopt};
}

void ReplaceWallet(User& user, const std::optional<GameWallet>& wallet) {
  if (wallet) user.SetWallet(*wallet);
}

namespace {

struct Delivery {
  ApiAnswer answer;
  int sends = 0;
  bool isLacking = false;  // something that the request needs was missing, and the lack was logged
};

// A request refused for its token moved nothing, so after a refresh that replaced the token it goes once more, signed
// anew.
engine::Task<Delivery> Deliver(Call call, User* sender, bool isAnswerSecret) {
  const bool checksToken = call.access == Access::FreshToken;
  detail::SentToken sent = checksToken ? detail::TokenRelied() : detail::SentToken{};
  if (checksToken) co_await ZintoClientApi::RefreshTokenIfExpired();

  Delivery delivery;
  for (;;) {
    // True only on the first pass, so there are two sends at most.
    const bool mayRepeat = checksToken && delivery.sends == 0;
    if (call.amount) co_await detail::SessionKeyReady();
    // A sign-in during that wait lends its token and key only to its own account: nobody pays for another.
    if (sender && sender->IsSignedIn()) sender = ZintoClientApi::StaticClient();

    // Filled anew on each pass, so a repeat carries the renewed token.
    auto container = Fill(call, sender);
    if (!container) {
      delivery.isLacking = true;
      co_await engine::NextFrame();
      co_return delivery;  // with the refusal, where it went once
    }
    container->IsAnswerSecret = isAnswerSecret;
    // Nothing is awaited since Fill, so this is the very token in the header.
    if (sender) sent.token = sender->JWTAccessToken;
    ++delivery.sends;
    delivery.answer = co_await MakeRequest(std::move(*container), ApiSettings::SharedSettings()->ClientSecret);
    const ApiAnswer& answer = delivery.answer;
    const bool isTokenRefused = answer.error && answer.error->StatusCode == TOKEN_REFUSED;
    // The renewal stands last because it may start a refresh; any earlier condition that holds
    // spares it.
    if (!mayRepeat || !isTokenRefused || !sender || !sender->IsSignedIn() ||
        !co_await detail::RenewRefusedToken(sent)) {
      co_return delivery;
    }
  }
}

}  // namespace

engine::Task<ApiAnswer> detail::Send(Call call, User* sender, bool isAnswerSecret) {
  if (call.access != Access::FreshToken) co_return (co_await Deliver(std::move(call), sender, isAnswerSecret)).answer;

  ZintoClientApi::OnOperationBegun.Raise();
  Delivery delivery = co_await Deliver(std::move(call), sender, isAnswerSecret);
  // Sends is 0 when nothing could go, 1 as a rule and 2 after a repeat. One send with isLacking
  // set means that the repeat could not be filled.
  ZintoClientApi::OnOperationEnded.Raise(delivery.sends, delivery.isLacking);
  co_return std::move(delivery.answer);
}

}  // namespace backend
