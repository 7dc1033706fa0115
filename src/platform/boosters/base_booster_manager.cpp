/*
 * Runs a game's boosters: it hands each button its fee, keeps a local balance, charges for uses
 * and switches the buttons on, off or locked. SetUpBoosters must have fetched the fees before a
 * booster can count as available. A paid use lowers the local balance at once, and the next wallet
 * update replaces it with the backend's figure. Games choose the moments at which the buttons are
 * checked again, as a changed balance does not touch them here.
 */
#include "platform/boosters/base_booster_manager.h"

#include <algorithm>

#include "audio/sounds.h"
#include "backend/api/zinto_client_api.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/scene/items.h"
#include "engine/text/terms.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace platform {
namespace {

using backend::ZintoClientApi;
using foundation::PlayerPrefsManager;

void PlayIfSet(const QString& sound) {
  if (!sound.isEmpty()) audio::Sound(sound).Play();
}

}  // namespace

void BaseBoosterManager::OnCreated() {
  // Collected once, so buttons added below this item later are not managed.
  boosterButtons_ = engine::FindBelow<BaseBoosterButton>(this);
  localZintoAmount = BackendZintoAmount();
}

void BaseBoosterManager::OnEnabled() {
  ListenWhileActive(PlatformGameSessionHandler::OnGameTimeEnd, this, &BaseBoosterManager::OnGameTimeEnd);
  ListenWhileActive(ZintoClientApi::OnWalletUpdated, this, &BaseBoosterManager::OnWalletUpdated);
}

engine::Task<> BaseBoosterManager::SetUpBoosters() {
  // Until the first answer arrives no tier has a fee, and IsBoosterUseAvailable is false for every
  // booster.
  boosterTypeDataArray_ = co_await PlatformBoosters::OnGameOpenedGetBoosterDataArray();
  for (BaseBoosterButton* button : boosterButtons_) {
    // A tier missing from the answer leaves its button without a manager, which is what
    // IsInitialized reports.
    if (const auto typeData = ReturnBoosterTypeData(button->Tier())) {
      button->Initialize(this, *typeData, {this, &BaseBoosterManager::OnBoosterClicked});
    }
  }
}

// Returns whether the use took place, so the caller knows whether to apply the effect. A tutorial
// use is free, posts nothing to the backend and is allowed even after the game's time is up. For a
// paid use with a balance of 3.4 and a fee of 0.5, the local amount is 2.9 right away.
bool BaseBoosterManager::OnBoosterUsed(const BoosterData* boosterData, bool isForTutorial) {
  if (!boosterData || (!isForTutorial && !isUseAvailable)) return false;

  const BoosterTier tier = boosterData->Tier();
  const float fee = isForTutorial ? 0 : ReturnBoosterTierUseFee(tier);
  if (!isForTutorial) {
    // The effect does not wait for the charge, and stays when that fails.
    localZintoAmount = localZintoAmount - fee;
    // The answer goes through OnWalletUpdated, which overwrites the local estimate and tells the
    // listeners.
    ZintoClientApi::PostUseBooster({.BoosterTier = tier}, {this, &BaseBoosterManager::OnWalletUpdated});
  }
  PlayIfSet(boosterData->boosterSound);
  PlatformBoosters::OnGameBoosterUsed(tier, isForTutorial, fee);
  return true;
}

bool BaseBoosterManager::IsBoosterUseAvailable(BoosterTier tier) const {
  const auto typeData = ReturnBoosterTypeData(tier);
  // Three conditions: the game allows boosters, the tier has a fee, and the balance covers it. A
  // balance equal to the fee is enough.
  return PlatformBoosters::IsGameBoosterUseAvailable() && typeData && localZintoAmount >= typeData->UsageFee;
}

// An unknown tier gives 0, the same as a free one. IsBoosterUseAvailable therefore asks for the
// type data itself.
float BaseBoosterManager::ReturnBoosterTierUseFee(BoosterTier tier) const {
  const auto typeData = ReturnBoosterTypeData(tier);
  return typeData ? typeData->UsageFee : 0;
}

std::optional<backend::BoosterTypeData> BaseBoosterManager::ReturnBoosterTypeData(BoosterTier tier) const {
  const auto found = std::ranges::find(boosterTypeDataArray_, tier, &backend::BoosterTypeData::BoosterTier);
  return found == boosterTypeDataArray_.end() ? std::nullopt : std::optional(*found);
}

float BaseBoosterManager::BackendZintoAmount() { return backend::BackendManager::UserZintoBalance(); }

QString BaseBoosterManager::ZintoAmountText() const { return engine::NumberText(localZintoAmount); }

void BaseBoosterManager::OnWalletUpdated() {
  localZintoAmount = BackendZintoAmount();
  // Raised after the amount is set, so listeners that read it get the new one.
  OnWalletZintoChanged.Raise();
}

void BaseBoosterManager::OnGameTimeEnd() {
  GameEndDeactivateBoosters();
  // From here on OnBoosterUsed refuses paid uses, even if a button were made usable again.
  isUseAvailable = false;
}

void BaseBoosterManager::PlayBoosterLockSound(BoosterTier tier) const {
  // The lookup skips buttons without data, so boosterData is set here.
  if (const BaseBoosterButton* button = ReturnTierBoosterButton(tier)) PlayIfSet(button->boosterData->boosterLockSound);
}

QString BaseBoosterManager::ReturnLocalizedBoosterInformationText(const BoosterData* boosterData) {
  return boosterData ? engine::terms::Text(boosterData->boosterInformation) : QString();
}

BaseBoosterButton* BaseBoosterManager::ReturnTierBoosterButton(BoosterTier tier) const {
  const auto found = std::ranges::find_if(boosterButtons_, [tier](const BaseBoosterButton* button) {
    // Tier() returns a default value for a button without data, which could pass for a real tier.
    // Hence the test for data first.
    return button->boosterData && button->Tier() == tier;
  });
  return found == boosterButtons_.end() ? nullptr : *found;
}

void BaseBoosterManager::ActivateCheckBoosters() {
  for (BaseBoosterButton* button : boosterButtons_) {
    // SetButtonAsUsable would take the lock away, so locked buttons are left to the tutorial.
    if (button->isLocked) continue;
    IsBoosterUseAvailable(button->Tier()) ? button->SetButtonAsUsable() : button->SetButtonAsNonUsable();
  }
}

void BaseBoosterManager::DeactivateBoosters() {
  for (BaseBoosterButton* button : boosterButtons_) button->SetButtonAsNonUsable();
}

// Switches off what can no longer be paid for, and switches nothing on. That makes it fit for use
// after a purchase, when other buttons may be off for a reason of the game's.
void BaseBoosterManager::DeactivateCheckBoosters() {
  for (BaseBoosterButton* button : boosterButtons_) {
    if (!IsBoosterUseAvailable(button->Tier())) button->SetButtonAsNonUsable();
  }
}

// Leaves the given tier as it is: if it was non-usable, it stays so.
void BaseBoosterManager::DisableBoosterExcluded(BoosterTier tier) {
  for (BaseBoosterButton* button : boosterButtons_) {
    if (button->Tier() != tier) button->SetButtonAsNonUsable();
  }
}

// Locks what the player has not learned yet. With the game's tutorial done, or both booster
// lessons, nothing is locked. With the first lesson alone, every button but Tier1Booster is
// locked; with none, all are.
void BaseBoosterManager::LockCheckBoosters(foundation::GameName gameName) {
  if (PlayerPrefsManager::IsGameTutorialDone(gameName)) return;
  const bool knowsFirst = PlayerPrefsManager::IsGameTutorialAndOneBoosterTutorialDone(gameName);
  if (knowsFirst && PlayerPrefsManager::IsGameTwoBoosterTutorialDone(gameName)) return;

  for (BaseBoosterButton* button : boosterButtons_) {
    if (!knowsFirst || button->Tier() != BoosterTier::Tier1Booster) button->SetButtonAsLocked();
  }
}

// Opens one lock with its animation. A tier without a button is ignored.
void BaseBoosterManager::UnlockBooster(BoosterTier tier) {
  if (BaseBoosterButton* button = ReturnTierBoosterButton(tier)) button->SetButtonFromLockedToUsableForTutorial();
}

}  // namespace platform
