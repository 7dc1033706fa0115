/*
 * Fills brand and category cards from backend data and keeps brand cards together on shelves.
 * ActivateCard prepares a card and may run again on the same one, since it replaces click handlers
 * instead of adding to them. Selections and like changes leave through the events of
 * PlatformCashbackCanvas, while the likes themselves live in BrandLikeHolder. A shelf creates and
 * destroys its own cards and updates its count after each change.
 */
#include "campaigns/cashback/cards.h"

#include "audio/sounds.h"
#include "campaigns/cashback/brand_like_holder.h"
#include "campaigns/cashback/platform_cashback_canvas.h"
#include "engine/io/storage.h"
#include "engine/scene/scene.h"
#include "engine/text/number_text.h"
#include "foundation/web_images/web_texture_loader.h"

namespace campaigns {

using foundation::WebTextureLoader;

bool IsLiked(const backend::Campaign& campaign) { return BrandLikeHolder::IsBrandLiked(campaign.CampaignName); }

void BaseBrandCard::Present(const backend::Campaign& campaign, const QString& termPrefix, const QString& moneyFormat) {
  campaign_ = campaign;
  brandName = campaign.CampaignName;
  // The handler reads campaign_ at the time of the click, so it reports the campaign the card was
  // last filled with.
  OnClick.Replace(this, [this] { PlatformCashbackCanvas::OnCampaignSelected.Raise(campaign_, campaign_.IsTopBrand); });

  // The prefix selects the wording for the kind of card, as in "campaigns/BrandCard_" +
  // "RewardMoneyText". The format then places the number at {0} and the money type at {1}: a
  // cashback of 50 becomes "50%", where the money type goes unused.
  const auto show = [&](const char* term, const QString& format) {
    rewardTerm = termPrefix + term;
    amount = engine::Format(format, engine::NumberText(campaign.UpToRewardAmount, engine::Culture::Device),
                            campaign.MoneyType);
  };
  switch (campaign.CampaignRewardType) {
    case backend::CampaignRewardType::MONEY:
      return show("RewardMoneyText", moneyFormat);
    case backend::CampaignRewardType::CASHBACK:
      return show("RewardCashbackText", "{0}%");
    case backend::CampaignRewardType::EARN_POINT:
      return show("RewardPointText", "{0} {1}");
  }
}

void BrandCard::ActivateCard(const backend::Campaign& campaign, bool isMainPage) {
  Present(campaign, "campaigns/BrandCard_", "{0} $");
  WebTextureLoader::SetAsync(picture, campaign.LogoImage());
  isOnMainPage = isMainPage;
  isBrandLiked = IsLiked(campaign);
  likeButton->OnClick.Replace(this, &BrandCard::OnLikeButtonClicked);
}

// A search result outlives the sub-pages, on which its like may have changed.
void BrandCard::OnEnabled() {
  BaseBrandCard::OnEnabled();
  isBrandLiked = IsLiked(Campaign());
}

void BrandCard::OnLikeButtonClicked() {
  *isBrandLiked ? BrandLikeHolder::UnlikeBrand(brandName) : BrandLikeHolder::LikeBrand(brandName);
  // Read back instead of flipped, because BrandLikeHolder may decline the change, for example for
  // an empty name.
  isBrandLiked = IsLiked(Campaign());
  if (*isBrandLiked) audio::Sound("Campaigns/like").Play();
  PlatformCashbackCanvas::OnCampaignLikeUpdated.Raise(Campaign());
}

void SpecialBrandCard::ActivateCard(const backend::Campaign& campaign, bool) {
  Present(campaign, "campaigns/SpecialBrandCard_", "{0}$");
  WebTextureLoader::SetAsync(picture, campaign.TitleImage());
  // The backend writes the alpha last; Qt reads it first.
  const QString& digits = campaign.TopBrandTextColor;
  // Eight digits such as "FF8800CC" become "#CCFF8800"; any other length is passed on unchanged.
  // Text that gives no valid colour leaves textColor as it was.
  const QColor color("#" + (digits.size() == 8 ? digits.right(2) + digits.left(6) : digits));
  if (color.isValid()) textColor = color;
}

void CategoryCard::ActivateCard(const CategoryData& categoryData, bool isMainPage) {
  isOnMainPage = isMainPage;
  icon = engine::AssetUrl(categoryData.icon);
  nameTerm = categoryData.localizationNameKey;
  // The category is captured by value because the handler outlives this call and its reference
  // parameter.
  OnClick.Replace(this, [category = categoryData.campaignCategory] {
    PlatformCashbackCanvas::OnCampaignCategoryCardClicked.Raise(category);
  });
}

void AddCategoryCards(QQuickItem* parent, bool isMainPage) {
  for (const CategoryData& category : CategoryDataArray()) {
    if (auto* card = engine::Instantiate<CategoryCard>("Campaigns/CategoryCardView", parent))
      card->ActivateCard(category, isMainPage);
  }
}

// Campaigns are told apart by CampaignId. Adding one that is already here changes nothing, and its
// card is not filled again.
void BrandShelf::Add(const backend::Campaign& campaign) {
  if (std::ranges::any_of(cards_, [&](const auto& card) { return card->Campaign().CampaignId == campaign.CampaignId; }))
    return;
  auto* card = engine::Instantiate<BaseBrandCard>(cardTemplate, cardParent);
  if (!card) return;
  card->ActivateCard(campaign, isMainPage);
  cards_.emplace_back(card);
  count = static_cast<int>(cards_.size());
}

void BrandShelf::RemoveIf(const Filter& isUnwanted) {
  std::erase_if(cards_, [&](const QPointer<BaseBrandCard>& card) {
    // The pointer turns null when a card was destroyed elsewhere. Such an entry is dropped without
    // asking the filter, which needs a campaign to look at.
    if (card && !isUnwanted(card->Campaign())) return false;
    engine::Destroy(card);
    return true;
  });
  count = static_cast<int>(cards_.size());
}

void BrandShelf::Clear() {
  RemoveIf([](const backend::Campaign&) { return true; });
}

void BrandShelf::Show(const std::vector<backend::Campaign>& list, const Filter& isWanted) {
  // Unwanted cards go first, and Add then skips those still present. With campaigns 1 and 2 on the
  // shelf and 2 and 3 listed and wanted, 1 is removed, 2 keeps its card and 3 is appended.
  RemoveIf(std::not_fn(isWanted));
  for (const backend::Campaign& campaign : list) {
    if (isWanted(campaign)) Add(campaign);
  }
}

void BrandShelf::FollowLike(const backend::Campaign& campaign) {
  // An unlike checks the whole shelf, so it also removes other cards whose like has ended in the
  // meantime.
  IsLiked(campaign) ? Add(campaign) : RemoveIf(std::not_fn(IsLiked));
}

}  // namespace campaigns
