/*
 * Implements the tasks that take a user through an exchange: signing up and verifying, linking an
 * account id, and making a first trade. Each class builds on GenericTask and overrides what
 * happens on activation, on the produce button and on claiming. Progress that must outlast the
 * element, such as a sign-up click or a paid transfer, is kept in player preferences, which later
 * presses and activations consult. Claims go through SendChainClaimEvents with the analytics and
 * attribution events of their own step.
 */
#include "campaigns/elements/exchange_tasks.h"

#include "backend/api/zinto_client_api.h"
#include "backend/providers/payments_history_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "campaigns/campaign_settings.h"
#include "campaigns/task_page/campaign_task_manager.h"
#include "engine/core/device.h"
#include "engine/text/terms.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/attribution/adjust_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/services/firebase_manager.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "overlays/popups/popup_manager.h"
#include "platform/navigator.h"
#include "tasks/game_task_manager.h"

namespace campaigns {

namespace {

using backend::ZintoClientApi;
using foundation::AdjustEventType;
using foundation::AdjustManager;
using foundation::AnalyticsManager;
using foundation::PaymentMethod;
using overlays::PlatformOnBoardingManager;
using Names = foundation::AnalyticsUtility;
using Prefs = foundation::PlayerPrefsManager;

constexpr auto VERIFY_STEP = foundation::OnBoardingType::BinanceTaskVerifyButton;
constexpr int EXCHANGE_METHOD_ID = static_cast<int>(PaymentMethod::Binance);

// Keeps the language part of the locale name, so "en_US" gives "en".
QString LanguageCode() { return engine::Device::Current().locale.name().left(2); }

void ShowVerificationStatus() {
  overlays::PopupManager::ShowPopup({.popupType = foundation::PopupType::ProcessTimeInfo,
                                     .message = engine::terms::Text("MicrotaskCheckYourVerificationStatusPopUp")});
}

}  // namespace

void OkxVerifyTask::OnActivated() {
  GenericTask::OnActivated();
  // The base call has settled the status by now. A claimable task means that verification is done,
  // and the stored flag keeps later activations from reporting it again.
  if (*status != Claimable || Prefs::IsPaymentVerificationCompleted(PaymentMethod::OKX)) return;
  Prefs::SetPaymentVerificationAsCompleted(PaymentMethod::OKX);
  AdjustManager::SendAdjustEvent(AdjustEventType::okx_verification_complete);
}

void OkxVerifyTask::OnProduceButtonClick() {
  isSignUpPressed = true;
  // Checked before the flag is set below, so attribution gets the first press only, while the
  // analytics event goes out on every press.
  if (!Prefs::IsPaymentSignUpClicked(PaymentMethod::OKX))
    AdjustManager::SendAdjustEvent(AdjustEventType::okx_sign_up_button);
  Prefs::SetPaymentSignUpAsClicked(PaymentMethod::OKX);
  AnalyticsManager::SendEvent(Names::MiniTaskOKXRegisterButton, {{"placement", QString("minitask")}});
}

void OkxVerifyTask::SendTaskClaimEvent() {
  SendChainClaimEvents(Names::PlatformMiniTaskClaim_2, AdjustEventType::minitask_completed_step_2);
}

void BinanceVerifyTask::OnCreated() {
  GenericTask::OnCreated();
  alreadyUserButton->OnClick.Listen(this, &BinanceVerifyTask::OnAlreadyUserButtonClick);
}

void BinanceVerifyTask::OnActivated() {
  GenericTask::OnActivated();
  wantsProduceHint = true;
  // The produce hint returns with each activation, whereas this one stays away once the verify
  // step has been recorded as done.
  wantsOpenHint = !PlatformOnBoardingManager::IsOnBoardingDone(VERIFY_STEP);
  if (*status != Claimable || Prefs::IsPaymentVerificationCompleted(PaymentMethod::Binance)) return;
  Prefs::SetPaymentVerificationAsCompleted(PaymentMethod::Binance);
  AnalyticsManager::SendEvent(Names::PlatformMiniTaskRegister);
}

// Either button ends both hints. The step is recorded just once, after which wantsOpenHint stays
// false on later activations.
void BinanceVerifyTask::EndHints() {
  if (!PlatformOnBoardingManager::IsOnBoardingDone(VERIFY_STEP))
    PlatformOnBoardingManager::SetOnBoardingAsDone(VERIFY_STEP);
  wantsProduceHint = false;
  wantsOpenHint = false;
}

void BinanceVerifyTask::OnProduceButtonClick() {
  SendProduceClickEvent();
  EndHints();
  // OnAlreadyUserButtonClick reads this flag to tell a user who has been sent to sign up from one
  // who has not.
  Prefs::SetPaymentSignUpAsClicked(PaymentMethod::Binance);
  isSignUpPressed = true;
  AnalyticsManager::SendEvent(Names::PlatformMiniTaskRegisterButton);
  foundation::FirebaseAnalyticsManager::SendBinanceSignUpButtonEvent("VerifyTask");
  OpenRelevantUrl();
}

void BinanceVerifyTask::OnAlreadyUserButtonClick() {
  EndHints();
  // After an earlier sign-up click the user is shown the verification notice and the task's page.
  // Otherwise the task page closes and the navigator's action for users with an existing account
  // takes over.
  if (Prefs::IsPaymentSignUpClicked(PaymentMethod::Binance)) {
    ShowVerificationStatus();
    OpenRelevantUrl();
    AnalyticsManager::SendEvent(Names::PlatformMiniTaskVerifyStatus);
  } else {
    CampaignTaskManager::Instance()->DeactivateCanvas(
        platform::Navigator::Current().MicroTasksAlreadyHavePaymentAccountClickedAction);
    AnalyticsManager::SendEvent(Names::PlatformMiniTaskAlreadyUserButton);
  }
}

void BinanceVerifyTask::SendTaskClaimEvent() {
  SendChainClaimEvents(Names::PlatformMiniTaskClaim_3, AdjustEventType::minitask_completed_step_3);
}

void BinanceIdLinkTask::OnCreated() {
  GenericTask::OnCreated();
  payIdField->OnSelect.Listen(this, [this] { isFieldRaised = true; });
  payIdField->OnDeselect.Listen(this, [this] { isFieldRaised = false; });
  getPayIdButton->OnClick.Listen(
      this, [] { engine::OpenLink(ExchangeAddress() + LanguageCode() + "/my/wallet/account/payment/dashboard"); });
}

// Takes the id by value, because the coroutine goes on after the caller's temporary string is
// gone.
engine::Task<> BinanceIdLinkTask::Link(QString payId) {
  SendProduceClickEvent();
  SetBusy(true);
  const bool isLinked = static_cast<bool>(
      co_await ZintoClientApi::LinkPaymentMethod({.PaymentMethodId = EXCHANGE_METHOD_ID, .AccountId = payId}));
  SetBusy(false);
  if (isLinked) {
    // The backend now holds a newer status than the one fetched earlier, so the next read has to
    // fetch it. Setting status below makes the reward claimable at once, without another
    // activation.
    tasks::GameTaskManager::SetForceUpdateRequiredForStatuses();
    status = Claimable;
  }

  // The number is needed for the events alone. An id that does not parse has still been sent and
  // its result applied above; it just goes unreported.
  const auto number = engine::ParseInt(payId);
  if (!number) co_return;
  AnalyticsManager::SendEvent(Names::PlatformMiniTaskPayIdEnter,
                              {{"button_placement", QString("minitask")}, {"pay_id", *number}, {"success", isLinked}});
  if (isLinked) AdjustManager::SendAdjustEvent(AdjustEventType::minitask_pay_id);
}

void BinanceIdLinkTask::SendTaskClaimEvent() {
  SendChainClaimEvents(Names::PlatformMiniTaskClaim_4, AdjustEventType::minitask_completed_step_4);
}

void BinanceFirstTradeTask::OnCreated() {
  GenericTask::OnCreated();
  statusButton->OnClick.Listen(this, [] {
    ShowVerificationStatus();
    AnalyticsManager::SendEvent(Names::PlatformMiniTaskTransferStatus);
  });
}

void BinanceFirstTradeTask::OnActivated() {
  GenericTask::OnActivated();
  // Stored on each activation in this state; no event hangs on it, so repeating it does no harm.
  if (*status == Claimable) Prefs::SetPaymentFirstTradeAsCompleted(PaymentMethod::Binance);
}

void BinanceFirstTradeTask::OnProduceButtonClick() {
  SendProduceClickEvent();
  // The flag is set by a successful Transfer. The first press therefore pays, and a later one
  // shows the status button and opens the address without paying again.
  showsStatusButton = Prefs::IsPaymentTradeClicked(PaymentMethod::Binance);
  if (*showsStatusButton) {
    OpenRelevantUrl();
  } else {
    Transfer();
  }
  AnalyticsManager::SendEvent(Names::PlatformMiniTaskTransferButton);
}

engine::Task<> BinanceFirstTradeTask::Transfer() {
  // Read before the request, as the payment may change the balance. It is negated to report a
  // cost: a balance of 5 is sent as -5.
  const float cost = -backend::BackendManager::UserSoftDollarBalance();
  SetBusy(true);
  const bool isPaid =
      static_cast<bool>(co_await ZintoClientApi::CreateTransaction({.PaymentMethodId = EXCHANGE_METHOD_ID}));
  SetBusy(false);
  // A failed payment leaves the flag unset, so the next press starts the transfer again.
  if (!isPaid) co_return;

  Prefs::SetPaymentTradeAsClicked(PaymentMethod::Binance);
  // The new payment is not in a history fetched earlier, so the next read must fetch it anew.
  backend::PaymentsHistoryProvider::SetForceUpdate();
  OpenRelevantUrl();
  AdjustManager::SendAdjustRevenueEvent(AdjustEventType::minitask_completed_step_5_cost, cost, QString("USD"));
}

void BinanceFirstTradeTask::OpenRelevantUrl() {
  // Unlike the base version, this puts the language code in place of "{0}" and appends no user id,
  // so it needs no signed-in user. The address is copied because replace changes the string it is
  // called on.
  if (!GameTask().TaskUrl.isEmpty()) engine::OpenLink(QString(GameTask().TaskUrl).replace("{0}", LanguageCode()));
}

void BinanceFirstTradeTask::SendTaskClaimEvent() {
  SendChainClaimEvents(Names::PlatformMiniTaskClaim_5, AdjustEventType::minitask_completed_step_5);
}

}  // namespace campaigns
