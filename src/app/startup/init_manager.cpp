/*
 * Runs start-up as coroutines that talk to the loading screen and the hub through static events.
 * The hub begins to load first; meanwhile the server token, the version check, the sign-in and the
 * services follow one another. Once the hub is activated, PlatformScene raises
 * OnPlatformSceneInitialized, the ring runs to its end, and OnSimulatedProgressDone removes the
 * loading screen and raises OnPlatformSceneActivated, at which the hub takes input.
 */
#include "app/startup/init_manager.h"

#include "app/startup/app_update_manager.h"
#include "backend/api/user.h"
#include "backend/kit/corvane_server_api.h"
#include "backend/providers/campaigns_provider.h"
#include "backend/providers/iap_product_items_status.h"
#include "backend/rates/exchange_rates_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "foundation/attribution/adjust_manager.h"
#include "foundation/core/environment.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/services/engine_services_manager.h"
#include "foundation/time/safe_date_time.h"
#include "foundation/time/time_counter.h"
#include "foundation/utilities/duel_user_finder.h"
#include "overlays/popups/popup_manager.h"
#include "platform/free_play/free_to_play_manager.h"
#include "platform/tournaments/leader_board_manager.h"
#include "platform/words/word_resource_manager.h"
#include "rewards/daily/daily_rewards_manager.h"
#include "tasks/live_event_manager.h"
#include "wallet/offers/iap_offer_controller.h"
#include "wallet/purchases/iap_manager.h"

namespace app {
namespace {

using backend::BackendManager;
using foundation::PlayerPrefsManager;

constexpr int SERVER_TOKEN_TRIES = 4;

// A guest is known by an id made on this device. It is made only while none is set, so that later
// starts sign in with the same one. Outside production it begins with Testing_.
void SignInAsAGuest() {
  if (!PlayerPrefsManager::IsUserIDSetBefore()) {
    const bool isProduction = foundation::Environment() == foundation::EnvironmentType::PROD;
    PlayerPrefsManager::SetUserID((isProduction ? "" : "Testing_") + engine::NewGuid());
  }
  BackendManager::SignInAsGuest();
}

}  // namespace

void InitManager::OnCreated() {
  PlayerPrefsManager::KeepSignInApart();
  foundation::SafeDateTime::Initialize();
  wallet::IapOfferController::Install();
  // Listened for here, before OnStarted begins to load the hub that raises this event.
  OnPlatformSceneInitialized.Listen(engine::App(), &wallet::IapOfferController::OnCheckOpeningOffers);
  foundation::TimeCounterProvider::Initialize(this);
}

void InitManager::OnStarted() {
  foundation::DuelUserFinder::Initialize();
  LoadingControllerUI* ring = loadingCanvas->loadingController;
  OnPlatformSceneInitialized.Listen(ring, &LoadingControllerUI::CompleteSimulatedProgress);
  ring->OnSimulatedProgressDone.Listen(this, &InitManager::OnSimulatedProgressDone);

  BackendManager::Initialize();
  BackendManager::OnInitializeFailed.Listen(this, &OnInitializeFailed);
  backend::ExchangeRatesProvider::Initialize();
  FetchServerToken();
  Initialize();
}

engine::Task<> InitManager::OnInitializeFailed(foundation::InitFailureType failure) {
  engine::log::Error(engine::NameOf(failure));
  // A frame passes first, so that a popup opened in answer to the same failure can be up before
  // the wait looks for one. With no popup the app ends right after.
  co_await engine::NextFrame();
  co_await engine::Until([] { return !overlays::PopupManager::IsShowingPopup(); });
  engine::Quit(EXIT_FAILURE);
}

engine::Task<> InitManager::FetchServerToken() {
  // Each try follows the last at once, and the first success ends the task. After four failures
  // the app is told to end, while Initialize still stands at its wait for the token.
  for (int attempt = 0; attempt < SERVER_TOKEN_TRIES; ++attempt) {
    if (co_await backend::CorvaneServerApi::AuthenticateWithServer()) co_return;
  }
  OnInitializeFailed(foundation::InitFailureType::ServerTokenFetch);
}

engine::Routine InitManager::Initialize() {
  auto* hub = new engine::SceneLoad("App/PlatformSceneView", engine::LayerItem(engine::Layer::Hub), this);
  OnLoadingTargetProgressChanged.Raise(20);
  // It writes a record for each game, which the first frame need not wait for.
  co_await engine::AfterFirstFrame();
  platform::FreeToPlayManager::Initialize();
  co_await Until(&backend::CorvaneServerApi::IsAuthenticated);
  // A forced update ends the routine here: nobody is signed in, and the hub, though it loads, is
  // not activated.
  if (!co_await AppUpdateManager::Initialize()) co_return;

  co_await SignIn();
  co_await StartServices();

  // A failed load must end the wait too, or start-up would stand still at 95 percent.
  co_await Until([hub] { return hub->IsReady() || hub->HasFailed(); });
  if (!hub->Activate()) engine::Quit(EXIT_FAILURE);
}

engine::Task<> InitManager::SignIn() {
  const bool hasGoogleAccount =
      PlayerPrefsManager::AuthenticationStatus() == foundation::AuthenticationStatus::GoogleSignedIn;
  hasGoogleAccount ? BackendManager::SilentSignIn() : SignInAsAGuest();
  OnLoadingTargetProgressChanged.Raise(60);
  // StartServices reads the user's id as its first step, so the sign-in has to be over before this
  // task returns.
  co_await Until(&BackendManager::IsInitializedDone);
}

// This platform asks for no tracking permission, so the services follow the sign-in at once.
engine::Task<> InitManager::StartServices() {
  const QString userId = BackendManager::User()->UserId;
  foundation::EngineServicesManager::Initialize(userId);
  OnLoadingTargetProgressChanged.Raise(70);
  rewards::DailyRewardsManager::Initialize();
  tasks::LiveEventManager::Initialize();
  backend::IapProductItemsStatus::Initialize();
  backend::CampaignsProvider::Initialize();
  OnLoadingTargetProgressChanged.Raise(80);
  co_await Until(&foundation::EngineServicesManager::IsInitialized);

  platform::WordResourceManager::Initialize();
  OnLoadingTargetProgressChanged.Raise(90);
  foundation::AdjustManager::InitializeAdjust(userId);
  wallet::IapManager::InitializePurchasing();
  platform::LeaderBoardManager::Initialize(engine::Setting("/app/isTestBuild", false));
  OnLoadingTargetProgressChanged.Raise(95);
}

void InitManager::OnSimulatedProgressDone() {
  loadingCanvas->SetActive(false);
  engine::Destroy(loadingCanvas);
  // PlatformScene turns input on at this event, so the loading screen is put away first.
  OnPlatformSceneActivated.Raise();
  // What start-up alone used (its screen, sign-in, the first answers) has gone by now.
  engine::ReleaseFreeMemory();
}

}  // namespace app
