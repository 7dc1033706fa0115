/*
 * Sends the kit's requests and deals with a refused token. MakeApiCall has Send turn the call into
 * an engine request, and hands the code of a failed call to ReissueRequest. On a 401 that deletes
 * the cached token file and shows a popup, which leads to a sign-in for the player's token and to
 * RenewServerToken for the server's. A declined or failed renewal raises OnRenewalAbandoned, on
 * which FinalResult relies to end its wait.
 */
#include "backend/kit/corvane_http.h"

#include <algorithm>
#include <memory>

#include "backend/kit/corvane_client_api.h"
#include "backend/kit/corvane_server_api.h"
#include "backend/popup_notice.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/text/terms.h"

namespace backend {
namespace {

using engine::http::Fields;
using engine::http::Method;

// The name must match exactly, case included. The pointer leads into the list itself, so adding a
// header can leave it dangling.
QString* FindHeader(Fields& headers, const QString& name) {
  const auto header = std::ranges::find(headers, name, &Fields::value_type::first);
  return header == headers.end() ? nullptr : &header->second;
}

// Nothing when the payload does not fit the method.
std::optional<engine::http::Request> RequestOf(const CallRequestContainer& call) {
  engine::http::Request request{.url = call.FullUrl, .headers = call.RequestHeaders, .timeout = 0};
  for (const auto& header : Fields{{"Accept", "application/json"}, {"client_version", engine::AppVersion()}}) {
    if (!FindHeader(request.headers, header.first)) request.headers.push_back(header);
  }

  const bool isPut = call.ApiCallType == ApiCallType::Put;
  if (const auto* text = std::get_if<QString>(&call.Payload)) {
    if (!isPut) return std::nullopt;
    request.method = Method::Put;
    request.body = text->toUtf8();
  } else if (const auto* form = std::get_if<Fields>(&call.Payload)) {
    if (isPut) return std::nullopt;
    request.method = Method::Post;
    request.body = engine::http::EncodeForm(*form);
  }
  return request;
}

engine::Task<> RenewServerToken(CallRequestContainer call, engine::Callback<const CallRequestContainer&> sendAgain) {
  if (!co_await CorvaneServerApi::AuthenticateWithServer()) co_return CorvaneHTTP::OnRenewalAbandoned.Raise();
  // After a true result the server token is set, so the pointer read below is not null. A call
  // without an Authorization header is sent again unchanged.
  if (QString* authorization = FindHeader(call.RequestHeaders, "Authorization")) {
    *authorization = "Bearer " + CorvaneServerApi::OAuthServerResponse()->AccessToken;
  }
  sendAgain(call);
}

void ShowSessionExpired(engine::Callback<> onConfirmed, engine::Callback<> onClosed = {}) {
  OnPopupRequested.Raise({.popupType = foundation::PopupType::SessionExpired,
                          .message = engine::terms::Text("PopUpServerSessionExpired"),
                          .onConfirmed = std::move(onConfirmed),
                          .onClosed = std::move(onClosed)});
}

void OfferRenewal(const CallRequestContainer& call, const engine::Callback<const CallRequestContainer&>& sendAgain) {
  // Both callbacks hold copies of one pointer to this flag, so a popup that reports its closing
  // after a confirmation does not also raise OnRenewalAbandoned.
  const auto isAccepted = std::make_shared<bool>(false);
  const auto onConfirmed = [=] {
    *isAccepted = true;
    RenewServerToken(call, sendAgain);
  };
  const auto onClosed = [=] {
    if (!*isAccepted) CorvaneHTTP::OnRenewalAbandoned.Raise();
  };
  ShowSessionExpired({engine::App(), onConfirmed}, {engine::App(), onClosed});
}

}  // namespace

engine::Task<engine::http::Response> CorvaneHTTP::Send(CallRequestContainer call) {
  const auto request = RequestOf(call);
  if (!request) {
    // Without this wait the failure would reach the caller's callbacks before MakeApiCall had
    // returned its task.
    co_await engine::NextFrame();
    co_return {.error = Logged("The payload of a kit request does not fit its method.")};
  }
  auto response = co_await engine::http::Send(*request);
  if (response.IsSuccess()) co_return response;

  // An HTTP failure may bring no error text of its own: a 404 then becomes "HTTP status 404".
  if (response.error.isEmpty()) response.error = engine::Format("HTTP status {0}", response.status);
  if (request->method != Method::Get) engine::log::Info(engine::Format("{0} {1}", response.error, response.status));
  co_return response;
}

void CorvaneHTTP::ReissueRequest(int responseCode, const CallRequestContainer& call,
                                 const engine::Callback<const CallRequestContainer&>& sendAgain) {
  if (responseCode != HTTP_UNAUTHORIZED) return;
  switch (call.TokenType) {
    case TokenType::ClientToken:
      CorvaneClientApi::RevokeCachedToken();
      return ShowSessionExpired({engine::App(), [] { OnSignInRequired.Raise(); }});
    case TokenType::ServerToken:
      // The file must go first, or AuthenticateWithServer would read the refused token back from
      // it instead of fetching a new one.
      CorvaneServerApi::RevokeCachedToken();
      return OfferRenewal(call, sendAgain);
    case TokenType::None:
      return;
  }
}

QString CorvaneHTTP::Logged(const QString& error) {
  engine::log::Error(error);
  return error;
}

}  // namespace backend
