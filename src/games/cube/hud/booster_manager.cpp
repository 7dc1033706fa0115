/*
 * Runs the booster bar from its entry after the first throw to the end of the round. A press is
 * passed on as a choice, and the use is settled when OnBoosterActuallyUsed is called, for free if
 * a lesson still owed it.
 */
#include "games/cube/hud/booster_manager.h"

#include "engine/tween/tween.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/platform_manager.h"

namespace cube {
namespace {

using foundation::GameName;
using foundation::PlayerPrefsManager;

// A free function, so that input comes back even when the game has gone.
engine::Task<> HoldInput(float seconds) {
  platform::PlatformManager::SetEventSystem(false);
  co_await engine::RealSeconds(seconds);
  platform::PlatformManager::SetEventSystem(true);
}

}  // namespace

void CubeBoosterManager::OnStarted() {
  if (!PlayerPrefsManager::IsGameTutorialAndOneBoosterTutorialDone(GameName::k2048)) freeUses_.insert(Booster::Mergy);
  if (!PlayerPrefsManager::IsGameTwoBoosterTutorialDone(GameName::k2048)) {
    freeUses_.insert({Booster::Bomb, Booster::LaneCleaner});
  }
  LockCheckBoosters(GameName::k2048);
}

engine::Routine CubeBoosterManager::SlideIn() {
  co_await SetUpBoosters();
  co_await Seconds(1);
  // Set before the refresh, which does nothing while the bar is not shown.
  isShown = isUseAvailable;
  ActivateCheckBoosters();
}

void CubeBoosterManager::ActivateCheckBoosters() {
  if (isShown && !isTeaching) BaseBoosterManager::ActivateCheckBoosters();
}

void CubeBoosterManager::GameEndDeactivateBoosters() {
  isShown = false;
  DeactivateBoosters();
}

void CubeBoosterManager::OnBoosterClicked(platform::BoosterData* data) {
  const auto booster = static_cast<Booster>(data->tier);
  // The refresh goes first, as it could make the pressed button usable again.
  ActivateCheckBoosters();
  // Once its press has shown.
  engine::DelayedCall(this, 0.15f, [this, booster] { ButtonOf(booster)->SetButtonAsNonUsable(); });
  HoldInput(0.5f);
  OnBoosterClick.Raise(booster);
}

void CubeBoosterManager::OnBoosterActuallyUsed(Booster booster) {
  // erase returns 1 only the first time, so each lesson booster is free once and charged from then
  // on.
  OnBoosterUsed(ButtonOf(booster)->boosterData, freeUses_.erase(booster) > 0);
  DeactivateCheckBoosters();
}

platform::BaseBoosterButton* CubeBoosterManager::ButtonOf(Booster booster) const {
  // Booster and tier share their numbers, so a cast leads from one to the other.
  return ReturnTierBoosterButton(static_cast<platform::BoosterTier>(booster));
}

}  // namespace cube
