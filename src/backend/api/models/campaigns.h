/*
 * Describes the campaigns that the backend offers, with their rewards, categories, pictures and
 * running times. Describe ties the members to the backend's field names, while the pictures are
 * put together on request from the name, address and version of the image.
 */
#pragma once

#include "backend/api/models/common.h"
#include "foundation/web_images/web_texture.h"

namespace backend {

// Counts from 1, so CASHBACK is 2 and EARN_POINT is 3. A campaign whose type was not sent keeps 0,
// which is no member.
NAMED_ENUM(CampaignRewardType, MONEY = 1, CASHBACK, EARN_POINT);

// The second is spelt as the backend spells it.
NAMED_ENUM(CampaignCategory, FOOD_GROCERIES = 1, HEALT_BEAUTY, FINANCE, HOME_DECOR, TRAVEL_ACCOMMODATIONS, ELECTRONICS,
           SOFTWARE, FASHION);

struct Campaign {
  int CampaignId = 0;
  int PaymentMethodId = 0;
  backend::CampaignRewardType CampaignRewardType{};
  backend::CampaignCategory CampaignCategory{};  // 0 when it has none
  float UpToRewardAmount = 0;
  QString MoneyType{};
  QString CampaignName{};
  std::optional<QString> LogoUri{};
  // One version for both pictures: LogoImage and TitleImage each pass it on.
  int ImageVersion = 0;
  std::optional<QString> TitleImageUri{};
  bool IsActive = false;
  bool IsTopBrand = false;
  QString TopBrandTextColor{};
  QDateTime StartedAt = engine::MinDate();
  QDateTime EndsAt = engine::MinDate();

  foundation::WebTexture LogoImage() const;
  foundation::WebTexture TitleImage() const;
  void Describe(auto& field) {
    field("campaign_id", CampaignId)("payment_method_id", PaymentMethodId);
    field("campaign_reward_type", CampaignRewardType)("campaign_category", CampaignCategory);
    field("up_to_reward_amount", UpToRewardAmount)("money_type", MoneyType)("campaign_name", CampaignName);
    field("logo_uri", LogoUri)("image_version", ImageVersion)("title_image_uri", TitleImageUri);
    field("is_active", IsActive)("is_top_brand", IsTopBrand)("top_brand_text_color", TopBrandTextColor);
    field("started_at", StartedAt)("ends_at", EndsAt);
  }
};

struct GetCampaignsRequest {};
// Without data Campaigns is empty as an optional, which differs from a list of no campaigns.
API_RESPONSE(GetCampaignsResponse, std::vector<Campaign>, Campaigns);

}  // namespace backend
