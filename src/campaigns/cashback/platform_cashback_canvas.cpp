/*
 * Runs the cashback tab: it opens and closes pages, keeps their history and reports navigation to
 * analytics. Card and back clicks arrive as static events, while the main page's "view all"
 * buttons call the canvas directly. Either way the choice is stored first and the page opened
 * second, because the page reads it back during activation. The last entry in the history is the
 * page on show, and its placement labels the events.
 */
#include "campaigns/cashback/platform_cashback_canvas.h"

#include "backend/providers/campaigns_provider.h"
#include "campaigns/cashback/brand_like_holder.h"
#include "campaigns/cashback/cashback_page_analytics_helper.h"
#include "campaigns/task_page/campaign_task_manager.h"
#include "foundation/haptics/haptic_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "platform/navigator.h"

namespace campaigns {

using Analytics = CashbackPageAnalyticsHelper;

void PlatformCashbackCanvas::Initialize() {
  BrandLikeHolder::Initialize();
  mainPage->Initialize(this);
  for (BaseCashbackPage* page : {categoriesPage, categoryPage, brandsPage}) page->Initialize(this);
}

void PlatformCashbackCanvas::ActivateCanvas() {
  // DeactivateCanvas clears the history without deactivating the pages, so a sub-page left open
  // last time is hidden here.
  for (BaseCashbackPage* page : {categoriesPage, categoryPage, brandsPage}) page->DeactivatePage();
  SetActive(true);
  pageHistory_.clear();
  mainPage->ActivatePage();
  // The history was cleared above, so this deactivates nothing and makes the main page its first
  // entry. The page is activated a second time here, now with a placement for its open event.
  OpenNewPage(mainPage);

  const auto& promotion = foundation::RemoteConfigManager::Records().binanceCoinPromotionConfig;
  if (promotion.IsBinanceCoinPromotionActive(backend::CampaignsProvider::IsBinanceCampaignAvailable()))
    platform::Navigator::Current().OpenCampaignCoinPromotion();
}

void PlatformCashbackCanvas::DeactivateCanvas() {
  SetActive(false);
  pageHistory_.clear();
}

void PlatformCashbackCanvas::OnEnabled() {
  ListenWhileActive(OnCampaignCategoryCardClicked, this, &PlatformCashbackCanvas::OpenCategory);
  ListenWhileActive(OnCampaignSelected, this, &PlatformCashbackCanvas::OpenCampaign);
  ListenWhileActive(OnPageBackClicked, this, [this] {
    foundation::HapticManager::CallHaptic(foundation::HapticType::Selection);
    // Sent before ClosePage, since afterwards the placement would be that of the page returned to.
    Analytics::SendCashbackPageBackClickEvent(GetCurrentPagePlacement());
    ClosePage();
  });
}

void PlatformCashbackCanvas::OpenNewPage(BaseCashbackPage* newPage) {
  if (!pageHistory_.empty()) pageHistory_.back()->DeactivatePage();
  pageHistory_.emplace_back(newPage);
  newPage->ActivatePage();
  CheckPageStatus();
}

void PlatformCashbackCanvas::ClosePage() {
  // The main page is never popped. From main, categories, category, one step back leaves main,
  // categories and reactivates categories; with main alone, only the page status is raised again.
  if (IsOnSubPage()) {
    pageHistory_.back()->DeactivatePage();
    pageHistory_.pop_back();
    pageHistory_.back()->ActivatePage();
  }
  CheckPageStatus();
}

void PlatformCashbackCanvas::CategoriesContainerOnViewAllClicked() {
  Analytics::SendMainPageViewAllClickEvent(GetCurrentPagePlacement());
  OpenNewPage(categoriesPage);
}

void PlatformCashbackCanvas::BrandsOnViewAllClicked(bool isLikedBrandsClicked) {
  Analytics::SendMainPageViewAllClickEvent(GetCurrentPagePlacement());
  // Set before the page opens, because BrandsPage::ActivatePage reads it to choose between the
  // liked and the full list.
  isLikedBrandsClicked_ = isLikedBrandsClicked;
  OpenNewPage(brandsPage);
}

void PlatformCashbackCanvas::OpenCategory(backend::CampaignCategory category) {
  // CategoryPage looks this up through ReturnClickedCategoryData while it is being activated, so
  // it must be stored before OpenNewPage.
  clickedCampaignCategory_ = category;
  Analytics::SendCategoryCardClickEvent(category, GetCurrentPagePlacement());
  OpenNewPage(categoryPage);
}

void PlatformCashbackCanvas::OpenCampaign(const backend::Campaign& campaign, bool isSpecialCard) {
  if (isSpecialCard) {
    Analytics::SendSpecialBrandCardClickEvent(campaign.CampaignName);
  } else {
    Analytics::SendBrandCardClickEvent(campaign.CampaignName, GetCurrentPagePlacement(), IsLiked(campaign));
  }
  // The task page has its own canvas, so opening a campaign adds nothing to this history.
  CampaignTaskManager::Instance()->ActivateCanvas(campaign);
}

// Returns a copy of the first entry for the clicked category, or nullopt when the asset has none.
std::optional<CategoryData> PlatformCashbackCanvas::ReturnClickedCategoryData() const {
  for (const CategoryData& category : CategoryDataArray()) {
    if (category.campaignCategory == clickedCampaignCategory_) return category;
  }
  return std::nullopt;
}

QString PlatformCashbackCanvas::GetCurrentPagePlacement() const {
  // Search takes place within the main page and adds no history entry, so it is checked first and
  // given a placement of its own.
  if (*mainPage->isSearchingActive) return "SearchPage";
  return pageHistory_.empty() ? QString() : pageHistory_.back()->placement;
}

}  // namespace campaigns
