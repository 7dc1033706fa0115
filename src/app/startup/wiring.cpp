/*
 * Installs the floors and then joins them by listeners on the app object, so that news from one
 * service becomes a call to another. ConnectFloors installs first and connects services last,
 * because ConnectServices reads the games that were handed to PlatformManager::Install.
 */
#include "app/startup/wiring.h"

#include "ads/ads_manager.h"
#include "app/games.h"
#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/kit/corvane_client_api.h"
#include "backend/sign_in/backend_manager.h"
#include "campaigns/nudges/nudges.h"
#include "foundation/attribution/adjust_manager.h"
#include "foundation/services/engine_services_manager.h"
#include "foundation/services/facebook_manager.h"
#include "foundation/services/firebase_manager.h"
#include "overlays/overlays.h"
#include "overlays/popups/popup_manager.h"
#include "platform/platform_manager.h"
#include "tasks/game_task_manager.h"

namespace app {
namespace {

using backend::BackendManager;
using backend::ZintoClientApi;
using engine::App;
using platform::PlatformManager;

void ConnectServices() {
  // The user is read when the event comes, not now: at this point nobody has signed in yet.
  BackendManager::OnSignedIn.Listen(App(),
                                    [] { foundation::FirebaseManager::Initialize(BackendManager::User()->UserId); });
  BackendManager::OnSignInAlreadyLinkedAccount.Listen(App(), [] {
    foundation::EngineServicesManager::OnSignInAlreadyLinkedAccount(
        backend::CorvaneClientApi::StaticClient()->CorvaneId);
  });
  // This id and the advertising ids below are read by their services in their own time, so they go
  // to the backend as they arrive instead of being fetched here.
  foundation::FirebaseAnalyticsManager::OnAppInstanceIdRead.Listen(
      App(), [](const QString& id) { ZintoClientApi::LinkFirebaseId({id}); });
  foundation::AdjustManager::OnAdvertisingIdsRead.Listen(App(), [](const foundation::AdvertisingIds& ids) {
    ZintoClientApi::SetAdIds({.DeviceAdId = ids.deviceAdId, .GoogleAdid = ids.googleAdid});
  });

  // The names come from the installed games, so this has to run after PlatformManager::Install.
  std::vector<foundation::GameName> names;
  for (const platform::Game* game : PlatformManager::Games()) names.push_back(game->gameName);
  foundation::FacebookManager::Start(names);
}

}  // namespace

void ConnectFloors() {
  overlays::Install();
  tasks::GameTaskManager::Install();
  ads::AdsManager::Install();
  campaigns::Install();
  PlatformManager::Install(MakeGames());
  PlatformManager::OnPlatformStateChanged.Listen(App(), &overlays::PopupManager::OnPlatformStateChanged);
  ConnectServices();
}

}  // namespace app
