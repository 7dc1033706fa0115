/*
 * Opens a hosted bank link in the web view and, once the page calls back on the app's own scheme,
 * closes the view and asks for the payment methods again. OpenPlaid sets its listeners before it
 * opens the view, and OnReceivedData ends the visit. Apart from that path, ParsePlaidLink turns a
 * callback address into PlaidLinkData, which either sender can pass to its backend.
 */
#include "wallet/accounts/web_view_mediator.h"

#include <QUrlQuery>

#include "backend/api/zinto_client_api.h"
#include "backend/kit/corvane_client_api.h"
#include "backend/providers/payment_methods_provider.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "sdk/services.h"
#include "sdk/web_view.h"
#include "ui/wait/wait_overlay.h"
#include "wallet/page/payout_rules.h"

namespace wallet {

using backend::PlaidLinkData;
using engine::log::Info;

namespace {

// Owns the listeners, so that a later opening replaces them.
struct Visit : QObject {};

void OnReceivedData(const sdk::WebViewMessage& message) {
  Info(engine::Format("OpenPlaid OnReceivedData 1, message: {0}!", QString(message.scheme + "://" + message.path)));
  Info("OpenPlaid OnReceivedData 1, message scheme: " + message.scheme + "!");
  // A message on another scheme leaves the view open, so the visit goes on.
  if (message.scheme != WebViewMediator::ZintoCustomScheme) return;
  sdk::Services::Current().webView.Close();
  // The flow has linked the bank on the backend by now, and only a list fetched anew shows its card.
  backend::PaymentMethodsProvider::SetForceUpdatePaymentMethods();
  backend::PaymentMethodsProvider::GetPaymentMethods();
}

void LogWithoutToken(const PlaidLinkData& data) {
  // The public token and the account's id, name and mask stay out of the log. A missing value is
  // logged as an empty string, so the four positions hold: with just a name, the line ends in ",
  // Name, , ".
  const QStringList fields{data.institution_id.value_or(""), data.institution_name.value_or(""),
                           data.account_type.value_or(""), data.link_session_id.value_or("")};
  Info(engine::Format("SendDataToZintoBackend: {0}", fields.join(", ")));
}

}  // namespace

void WebViewMediator::OpenPlaid(const QString& url) {
  if (url.isEmpty()) return Info("HostedLink is null!");
  Info("OpenPlaid!");
  sdk::WebView& view = sdk::Services::Current().webView;
  Visit* visit = &engine::PerRun<Visit>();
  view.OnFinishedInit.Replace(visit, [] { Info("OpenPlaid OnFinishedInit!"); });
  view.OnReceivedData.Replace(visit, &OnReceivedData);
  view.Open(url, {.allowsJavaScript = true,
                  .allowsScriptedWindows = true,
                  .allowsMultipleWindows = true,
                  .usesWideViewPort = true,
                  .loadsInOverviewMode = true,
                  .customSchemes = {ZintoCustomScheme}});
}

PlaidLinkData WebViewMediator::ParsePlaidLink(const QString& link) {
  // QUrlQuery does not read '+' as a space, so it is rewritten while the query is still encoded.
  // "First+Bank" becomes "First%20Bank" and decodes to "First Bank", while a real plus, sent as
  // "%2B", is untouched and survives. After decoding, the two could not be told apart.
  const QUrlQuery query(QUrl(link).query(QUrl::FullyEncoded).replace('+', "%20"));
  const auto value = [&query](const QString& key) -> std::optional<QString> {
    // An absent key yields an empty string here, so absent and blank values both end as nullopt.
    const QString text = query.queryItemValue(key, QUrl::FullyDecoded);
    return text.isEmpty() ? std::nullopt : std::optional(text);
  };
  return {
      .public_token = value("public_token"),
      .account_id = value("account_id"),
      .account_mask = value("account_mask"),
      .account_name = value("account_name"),
      .account_subtype = value("account_subtype"),
      .account_type = value("account_type"),
      .accounts = engine::FromJsonText<std::vector<PlaidLinkData::Account>>(value("accounts").value_or("").toUtf8()),
      .institution_id = value("institution_id"),
      .institution_name = value("institution_name"),
      .link_session_id = value("link_session_id"),
  };
}

engine::Task<> WebViewMediator::SendDataToZintoBackend(PlaidLinkData data) {
  ui::Loading::LoadingCanvas::Activate();
  LogWithoutToken(data);
  const auto result = co_await backend::ZintoClientApi::LinkPaymentMethod(
      {PLAID_METHOD_ID, data.account_id.value_or(""), data.institution_id.value_or("")});
  // The list is fetched again just when the link succeeded; the loading canvas comes down in both
  // cases.
  if (result) {
    backend::PaymentMethodsProvider::SetForceUpdatePaymentMethods();
    co_await backend::PaymentMethodsProvider::GetPaymentMethods();
  }
  ui::Loading::LoadingCanvas::Deactivate();
}

void WebViewMediator::SendDataToCorvane(const PlaidLinkData& data) {
  LogWithoutToken(data);
  // Nothing waits for the outcome here, and the caller gets no result.
  backend::CorvaneClientApi::AddPlaidBankAccount({data});
}

}  // namespace wallet
