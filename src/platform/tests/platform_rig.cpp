/*
 * Brings up a platform with one probe game and a signed-in guest, and gives tests short steps to
 * open, play and end games. Start works in a fixed order: local services, descriptors and
 * managers, sign-in, then the platform itself. Open, Finish and Play rest on WaitForGame, which
 * returns once a game runs and input is open, so their callers need no waits of their own.
 */
#include "platform/tests/platform_rig.h"

#include "ads/ads_manager.h"
#include "backend/api/zinto_client_api.h"
#include "backend/kit/corvane_server_api.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/input/input.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/services/engine_services_manager.h"
#include "foundation/utilities/duel_user_finder.h"
#include "platform/free_play/free_to_play_manager.h"
#include "platform/tournaments/tournament_manager.h"
#include "tasks/game_task_manager.h"

namespace platform {

PlatformRig::PlatformRig(engine::Json remoteValues) : remoteValues_(std::move(remoteValues)) {
  // A static local is initialised once in a process, so the type is registered once however many
  // rigs are built.
  [[maybe_unused]] static const int probeType = qmlRegisterType<ProbeGame>("Zinto.Probe", 1, 0, "ProbeGame");
  Start();
}

void PlatformRig::Start() {
  ServedRig::Start();
  Services().AgreeToEverything();
  // Merged before the managers below are set up, so that the test's values are in place for them.
  // An empty object changes nothing.
  Services().remoteConfig.published.merge_patch(remoteValues_);

  game = new ProbeDescriptor;
  screens = new ProbeScreens(engine::App());
  PlatformManager::Install({game});
  FreeToPlayManager::Initialize();
  foundation::DuelUserFinder::Initialize();
  ads::AdsManager::Install();
  tasks::GameTaskManager::Install();

  foundation::PlayerPrefsManager::SetUserID("Testing_00000000-0000-4000-8000-000000000001");
  backend::BackendManager::Initialize();
  Await(backend::CorvaneServerApi::AuthenticateWithServer());
  // Listening begins before the sign-in, or a raise during that call would be missed.
  const auto signedIn = engine::NextRaise(backend::BackendManager::OnSignedIn);
  backend::BackendManager::SignInAsGuest();
  Await(signedIn);
  Await(foundation::EngineServicesManager::Initialize("player"));

  PlatformManager::Start(screens);
  PlatformManager::OnPlatformInitializeCompleted();
}

bool PlatformRig::IsInputOn() { return engine::input::IsOpen(engine::input::Gate::App); }

ProbeGame* PlatformRig::Open(GameType gameType, TournamentPtr tournament) {
  Sessions::HandleGameOpen(gameType, game, std::move(tournament));
  return WaitForGame();
}

ProbeGame* PlatformRig::WaitForGame() {
  WaitUntil("the game to run", [] { return Sessions::RunningGame() && IsInputOn(); });
  // The cast is unchecked and holds because the probe is the one game installed.
  return static_cast<ProbeGame*>(Sessions::RunningGame());
}

void PlatformRig::Finish(int score) {
  ProbeGame* running = WaitForGame();
  running->score = score;
  running->OnGameEnd(GameEndStatus::fail);
  Step(2);
}

void PlatformRig::Play(GameType gameType, int score) {
  Open(gameType);
  Finish(score);
}

void PlatformRig::DismissInfoPopup() {
  WaitFor("InfoPopup");
  Wait(0.5f);  // its button works once it has opened
  Tap("InfoPopup/Ok");
  WaitUntilGone("InfoPopup");
}

TournamentPtr PlatformRig::TournamentPaidIn(foundation::TransactionCurrency currency) {
  if (!TournamentManager::HasFetchedTournamentSessions()) Await(TournamentManager::GetTournaments());
  for (const TournamentPtr& tournament : TournamentManager::GameTournaments()) {
    if (tournament->EntranceCurrency() == currency) return tournament;
  }
  // Fail must not return, since there is no tournament to hand back here.
  Fail("No tournament is paid in " + engine::NameOf(currency));
}

void PlatformRig::SetWallet(const server::Balances& balances) {
  // The server's balance is set first; the fetch then brings the client's copy in line with it.
  Server().SetWallet(balances);
  Await(backend::ZintoClientApi::GetUserWallet());
}

}  // namespace platform
