/*
 * Runs the coin promotion: a card whose go button opens a pop-up over it, with links to the coin
 * and to the exchange. ActivateCanvas fills in the name and pictures from the remote config and
 * then plays the opening. Each click on a link sends its analytics event first and opens the
 * address after it.
 */
#include "campaigns/nudges/campaign_coin_promotion_canvas.h"

#include "backend/providers/campaigns_provider.h"
#include "engine/core/device.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "foundation/web_images/web_texture_loader.h"

namespace campaigns {

namespace {

using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;

// Read at every use rather than kept, so texts, events and links follow the config as it stands at
// that moment.
const auto& Promotion() { return foundation::RemoteConfigManager::Records().binanceCoinPromotionConfig; }

foundation::EventParameters Parameters() {
  return {AnalyticsUtility::ZintoBalance(),
          AnalyticsUtility::MoneyBalance(),
          {"requested_crypto_type", Promotion().coinName},
          {"partner", QString(backend::CampaignsProvider::BinanceCampaignName)}};
}

// The placement is added to the common parameters and tells the card's coin button, "container",
// from the pop-up's, "popUp".
void OpenCoinUrl(const QString& placement) {
  auto parameters = Parameters();
  parameters.push_back({"placement", placement});
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformCoinPromotionOpenCoin, parameters);
  engine::OpenLink(Promotion().coinPromoteUrl);
}

void OpenBinanceSignUpUrl() {
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformCoinPromotionGoPartner, Parameters());
  engine::OpenLink(Promotion().binancePromoteUrl);
}

}  // namespace

void CampaignCoinPromotionCanvas::OnCreated() {
  containerCoinButton->OnClick.Listen(this, [] { OpenCoinUrl("container"); });
  containerGoButton->OnClick.Listen(this, [this] { showsPopUp = true; });
  containerCloseButton->OnClick.Listen(this, &CampaignCoinPromotionCanvas::DeactivateCanvas);
  popUpCoinButton->OnClick.Listen(this, [] { OpenCoinUrl("popUp"); });
  popUpBinanceSignUpButton->OnClick.Listen(this, &OpenBinanceSignUpUrl);
  popUpCloseButton->OnClick.Listen(this, [this] { showsPopUp = false; });
}

void CampaignCoinPromotionCanvas::ActivateCanvas() {
  SetActive(true);
  coinName = Promotion().coinName;
  // Without an image in the config no load is started, and the bitmap keeps what it had.
  if (const auto image = Promotion().CoinsImage()) foundation::WebTextureLoader::SetAsync(coinsImage, *image);
  if (const auto image = Promotion().CoinsVisualImage()) foundation::WebTextureLoader::SetAsync(visualImage, *image);
  ActivateMainContainer();
}

engine::Routine CampaignCoinPromotionCanvas::ActivateMainContainer() {
  // Resets what the last showing left behind, so a canvas closed with its pop-up open starts with
  // the card again. The close button stays hidden until the opening has played.
  showsPopUp = false;
  showsCloseButton = false;
  co_await Play(opening);
  showsCloseButton = true;
}

}  // namespace campaigns
