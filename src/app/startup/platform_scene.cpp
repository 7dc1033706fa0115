/*
 * Readies the hub behind the loading screen and hands over by events. Initialize keeps input off
 * while games, tournaments and pages start, and then raises OnPlatformSceneInitialized. When
 * InitManager has put the loading screen away it raises OnPlatformSceneActivated, and only then
 * does the hub take input and count the session.
 */
#include "app/startup/platform_scene.h"

#include "app/startup/init_manager.h"
#include "campaigns/nudges/nudges.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/attribution/adjust_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/games/game.h"
#include "platform/platform_manager.h"
#include "platform/tournaments/tournament_manager.h"

namespace app {

using foundation::AdjustEventType;
using foundation::AdjustManager;
using foundation::PlayerPrefsManager;
using platform::PlatformManager;
using platform::TournamentManager;

engine::Task<> PlatformScene::Initialize() {
  PlatformManager::SetEventSystem(false);
  PlatformManager::Start(&uiManager->GameRelated());
  PlatformManager::SetPlatformState(foundation::PlatformState::Initialization);
  // Listened for before OnPlatformSceneInitialized is raised, since that is what leads to this
  // event.
  InitManager::OnPlatformSceneActivated.Listen(this, &PlatformScene::OnPlatformSceneActivatedDone);
  TournamentManager::GetTournaments();
  uiManager->Initialize();

  // The very first start shows a complete hub; later ones let the rest arrive behind it.
  if (PlayerPrefsManager::IsPlatformOpenedBefore()) {
    // Started without co_await, so the loop goes on before a game is ready.
    for (platform::Game* game : PlatformManager::Games()) game->Initialize();
    TournamentManager::GetTournaments();
  } else {
    // One game after another: the next begins when the last is ready.
    for (platform::Game* game : PlatformManager::Games()) co_await game->Initialize();
    co_await TournamentManager::WaitForTournaments();
  }
  OnPlatformInitializeCompleted();
}

void PlatformScene::OnPlatformInitializeCompleted() {
  AdjustManager::SendAdjustEvent(AdjustEventType::first_loading_complete);
  PlatformManager::OnPlatformInitializeCompleted();
  // Raised last, since it lets the loading screen run out.
  InitManager::OnPlatformSceneInitialized.Raise();
}

void PlatformScene::OnPlatformSceneActivatedDone() {
  PlatformManager::SetEventSystem(true);
  // Counted here and not at launch, so a start that ends behind the loading screen adds nothing.
  PlayerPrefsManager::SetEnteredSessionCount(PlayerPrefsManager::EnteredSessionCount() + 1);
  PlayerPrefsManager::SetSessionEnteredGameCount(0);
  uiManager->OnPlatformInitializationCompleted();
  campaigns::CampaignsReminder::Initialize();
  foundation::AnalyticsManager::SendEvent(foundation::AnalyticsUtility::PlatformSessionStartEventName);
  AdjustManager::SendAdjustEvent(AdjustEventType::pltf_session_start);
}

}  // namespace app
