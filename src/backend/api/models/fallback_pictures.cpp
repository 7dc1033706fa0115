/*
 * Builds the pictures of payment methods and campaigns, with the fallback assets handed in through
 * FallbackPictures. The setters fill a per-run store, which is read each time a picture is built.
 */
#include "backend/api/models/fallback_pictures.h"

#include <QMap>

#include "backend/api/models/payments.h"
#include "engine/core/per_run.h"

namespace backend {

namespace {

struct Fallbacks {
  QString walletIcon;
  QMap<CampaignCategory, QString> categoryHeaders;
};

Fallbacks& Current() { return engine::PerRun<Fallbacks>(); }

}  // namespace

void FallbackPictures::SetWalletIcon(const QString& asset) { Current().walletIcon = asset; }

// A second call for the same category replaces the first asset.
void FallbackPictures::SetCategoryHeader(CampaignCategory category, const QString& asset) {
  Current().categoryHeaders[category] = asset;
}

foundation::WebTexture PaymentMethodResponse::IconImage() const {
  return {PaymentName, "payment_icons", IconData, IconVersion, IsIconBase64Encoded, Current().walletIcon};
}

foundation::WebTexture Campaign::LogoImage() const { return {CampaignName, "campaigns_logos", LogoUri, ImageVersion}; }

foundation::WebTexture Campaign::TitleImage() const {
  // CampaignCategory is the member here, not the type. A category without an asset gives an empty
  // name and adds no entry.
  const QString fallback = Current().categoryHeaders.value(CampaignCategory);
  return {CampaignName, "campaigns_title_images", TitleImageUri, ImageVersion, false, fallback};
}

}  // namespace backend
