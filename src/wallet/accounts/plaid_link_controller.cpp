#include "wallet/accounts/plaid_link_controller.h"

#include "backend/kit/corvane_server_api.h"
#include "platform/platform_manager.h"
#include "ui/wait/wait_overlay.h"
#include "wallet/accounts/web_view_mediator.h"

namespace wallet {

engine::Task<> PlaidLinkController::OpenPlaid() {
  platform::PlatformManager::SetEventSystem(false);
  ui::Loading::LoadingCanvas::Activate();
  // By callback, which also hears of a request that is sent again after a 401.
  co_await backend::CorvaneServerApi::GetPlaidLink(
      {}, {this, [](const backend::GetPlaidLinkResponse& response) { WebViewMediator::OpenPlaid(response.Link); }});
  ui::Loading::LoadingCanvas::Deactivate();
  platform::PlatformManager::SetEventSystem(true);
}

}  // namespace wallet
