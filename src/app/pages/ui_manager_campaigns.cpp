/*
 * Connects the cashback page, the task page and the call to action banner to the hub. Each
 * Initialize fills in Navigator entries, so other screens can open these canvases without knowing
 * the handlers. The banner is made at run time in a slot of the games tab's cards and exchanges
 * events with the cards and the jackpot.
 */
#include "app/pages/ui_manager_campaigns.h"

#include "app/pages/ui_manager.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "rewards/jackpot/jackpot_manager.h"

namespace app {

using campaigns::CallToActionOverlay;
using foundation::PageType;
using platform::Navigator;
using platform::PlatformManager;

void UIManagerCashback::Initialize() {
  platformCashbackCanvas->Initialize();
  platformCashbackCanvas->OnPageStatusChanged.Listen(Ui().platformTopCanvas.data(),
                                                     &hub::PlatformTopCanvas::OnCashbackPageStatusChanged);
  Navigator::Current().OpenCampaignCoinPromotion = {this, [this] { campaignCoinPromotionCanvas->ActivateCanvas(); }};
}

bool UIManagerCashback::OnBack() {
  // With both open, the first press closes the promotion and the next one leaves the sub page.
  if (campaignCoinPromotionCanvas->IsActive()) {
    campaignCoinPromotionCanvas->DeactivateCanvas();
    return true;
  }
  if (!platformCashbackCanvas->IsOnSubPage()) return false;
  campaigns::PlatformCashbackCanvas::OnPageBackClicked.Raise();
  return true;
}

void UIManagerC2ATask::Initialize() {
  campaignTaskManager->Initialize();
  Navigator::Current().OpenC2ATasks = {this, [this] { campaignTaskManager->ActivateCanvas(std::nullopt); }};
  Navigator::Current().MicroTasksAlreadyHavePaymentAccountClickedAction = {
      this, &UIManagerC2ATask::MicroTasksAlreadyHavePaymentAccountClickedAction};
  AddBanner();
}

void UIManagerC2ATask::AddBanner() {
  hub::GameCardsOverlay* cards = platformGamesCanvas->gameCardsOverlay;
  auto* banner = engine::Instantiate<CallToActionOverlay>("Campaigns/CallToActionOverlayView", cards->callToActionSlot);
  if (!banner) return;
  cards->OnActivated.Listen(banner, &CallToActionOverlay::OnActivated);
  banner->OnTypeDecided.Listen(
      cards, [cards](backend::C2AType type) { cards->isCallToActionOnTasks = type == backend::C2AType::C2ATASKS; });
  banner->OnJackpotRequested.Listen(this, [] {
    if (auto* jackpot = rewards::JackpotManager::Instance()) jackpot->ActivateCanvas();
  });
  // Comes after the listeners are in place, so a type decided while it runs already reaches the
  // cards.
  banner->Initialize();
}

bool UIManagerC2ATask::OnBack() {
  if (!campaignTaskManager->OpenContainer()) return false;
  campaignTaskManager->DeactivateCanvas();
  return true;
}

void UIManagerC2ATask::MicroTasksAlreadyHavePaymentAccountClickedAction() {
  if (PlatformManager::CurrentPageType() == PageType::Wallet) return;
  // Input is off for 0.3 seconds and comes back just before the wallet opens; without the second
  // call the hub would stay deaf.
  PlatformManager::SetEventSystem(false);
  engine::DelayedCall(this, 0.3f, [] {
    PlatformManager::SetEventSystem(true);
    Ui().OpenTargetPage(PageType::Wallet);
  });
}

}  // namespace app
