/*
 * Leads the user through linking a Binance account to the wallet: from the page to the id field,
 * on to the backend call, and back to the page as an event. BinanceLinkPage listens to the id
 * panel, opens the tutorial when asked and passes the completed link on. Linking and the
 * tutorial's opening switch input off through PlatformManager while they wait, and on again
 * afterwards. The trade director stands apart and opens its tasks only once they are reported
 * ready.
 */
#include "wallet/accounts/binance_link_page.h"

#include "backend/api/zinto_client_api.h"
#include "engine/core/device.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/attribution/adjust_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/services/firebase_manager.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "tasks/game_task_manager.h"
#include "wallet/page/payout_rules.h"

namespace wallet {

using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;
using foundation::PaymentMethod;
using foundation::PlayerPrefsManager;
using platform::Navigator;
using platform::PlatformManager;

void BinanceIDController::OnCreated() {
  idInputField->OnSelect.Listen(this, [this] { OnBinanceIdSelectEdit(idInputField->Text()); });
  idInputField->OnDeselect.Listen(this, [this] { OnBinancePayIdDeselectEdit(idInputField->Text()); });
  idInputField->OnEndEdit.Listen(this, &BinanceIDController::OnEndEdit);
  // Not only at the end of the edit: the button reads as off while an id is being typed.
  idInputField->OnValueChanged.Listen(this, [this](const QString&) { CheckLinkButtonForID(); });
  linkIDButton->OnClick.Listen(this, &BinanceIDController::LinkIDButtonAction);
  tutorialButton->OnClick.Listen(this, &BinanceIDController::TutorialButtonAction);
}

void BinanceIDController::ActivateController() {
  SetActive(true);
  // Setting the text from code raises no event, so the button has to be checked by hand.
  idInputField->SetText({});
  CheckLinkButtonForID();
}

void BinanceIDController::DeactivateController() {
  SetActive(false);
  isTyping = false;
}

void BinanceIDController::CheckLinkButtonForID() { linkIDButton->SetInteractable(!idInputField->Text().isEmpty()); }

void BinanceIDController::OnEndEdit(const QString& payId) {
  CheckLinkButtonForID();
  // Ending the edit with an id links at once, without the button. A tap on the button also ends
  // the edit, so two calls can come from one tap.
  if (!payId.isEmpty()) LinkIDButtonAction();
}

engine::Task<> BinanceIDController::LinkIDButtonAction() {
  // A second call stops here while the first still awaits the backend.
  if (isLinking) co_return;
  PlatformManager::SetEventSystem(false);
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformWalletBinanceLinkClickEventName);
  isLinking = true;

  // Taken before the wait, so the id that was sent is also the one reported below, whatever the
  // field holds by then.
  const QString payId = idInputField->Text();
  const auto result = co_await backend::ZintoClientApi::LinkPaymentMethod({BINANCE_METHOD_ID, payId});

  PlatformManager::SetEventSystem(true);
  sdk::EventValue reason;
  // On success the reason keeps its default; a failure without details gives an empty string.
  if (!result) reason = result.error ? result.error->ErrorMessage : QString();
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformWalletBinanceLinkCompleteEventName,
                              {{"issuccess", QString(result ? "True" : "False")}, {"fail_reason", reason}});
  // Sent after a failed link as well. An id that does not parse as an integer is reported as 0.
  AnalyticsManager::SendEvent(
      AnalyticsUtility::PlatformMiniTaskAlreadyUser,
      {{"button_placement", QString("wallet")}, {"pay_id", engine::ParseInt(payId).value_or(0)}});
  // Cleared before the event, so a listener that starts another link is not turned away.
  isLinking = false;
  if (result) OnAccountLinkCompleted.Raise();
}

void BinanceIDController::TutorialButtonAction() {
  OnTutorialClicked.Raise();
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformWalletBinanceTutorialClickEventName);
}

void BinanceIDTutorialController::OnCreated() {
  tutorialCloseButton->OnClick.Listen(this, &BinanceIDTutorialController::DeactivateController);
  // The address is built at the click, from what getIdUri holds then.
  idTutorialGetIdButton->OnClick.Listen(this, [this] { engine::OpenLink(BackendPageAddress(getIdUri)); });
}

engine::Task<> BinanceIDTutorialController::ActivateController() {
  SetActive(true);
  PlatformManager::SetEventSystem(false);
  // Grows from nothing to full size in a quarter of a second, going slightly past it on the way
  // because of OutBack. Input is off meanwhile, so that a tap does not close the panel half grown.
  idTutorialOverlayRect->setScale(0);
  co_await engine::tween::Scale(idTutorialOverlayRect, 1, 0.25f).Ease(QEasingCurve::OutBack);
  PlatformManager::SetEventSystem(true);
}

void BinanceLinkPage::OnCreated() {
  signUpButton->OnClick.Listen(this, &BinanceLinkPage::SignUpButtonAction);
  alreadyHaveAccountButton->OnClick.Listen(this, &BinanceLinkPage::AlreadyHaveAccountButtonAction);
  binanceIDController->OnTutorialClicked.Listen(this, [this] { binanceIDTutorialController->ActivateController(); });
  binanceIDController->OnAccountLinkCompleted.Listen(this, [this] { OnAccountLinkCompleted.Raise(); });
}

void BinanceLinkPage::ActivatePage() {
  BaseWalletPaymentPage::ActivatePage();
  // A page that is opened again starts over: both panels are closed, and the button that
  // AlreadyHaveAccountButtonAction hid is back.
  binanceIDController->DeactivateController();
  binanceIDTutorialController->DeactivateController();
  alreadyHaveAccountButton->SetActive(true);
}

void BinanceLinkPage::SignUpButtonAction() {
  foundation::AdjustManager::SendAdjustEvent(foundation::AdjustEventType::pltf_wallet_binance_signup);
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformWalletBinanceSignUpClickEventName);
  foundation::FirebaseAnalyticsManager::SendBinanceSignUpButtonEvent("LinkPage");
  // The tap is reported and remembered first, and the sign-up opens last.
  PlayerPrefsManager::SetPaymentSignUpAsClicked(PaymentMethod::Binance);
  Navigator::Current().OpenBinanceSignUp();
}

void BinanceLinkPage::AlreadyHaveAccountButtonAction() {
  PlayerPrefsManager::SetAlreadyHavePaymentAccountAsClicked(PaymentMethod::Binance);
  ActivatePaymentIDController();
  alreadyHaveAccountButton->SetActive(false);
}

void BinanceTradeDirector::OnEnabled() {
  ListenWhileActive(directorButton->OnClick, this, &BinanceTradeDirector::DirectorButtonAction);
  // Asked at each enabling, so the lock follows a task that has become ready in the meantime.
  CheckDirectCondition();
}

engine::Routine BinanceTradeDirector::CheckDirectCondition() {
  const bool isReady = co_await tasks::GameTaskManager::IsC2ATradeTaskReadyToDirect();
  // Until the answer comes, isLocked keeps its earlier value.
  isLocked = !isReady;
}

void BinanceTradeDirector::DirectorButtonAction() {
  if (!isLocked) Navigator::Current().OpenC2ATasks();
}

}  // namespace wallet
