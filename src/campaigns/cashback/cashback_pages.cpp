/*
 * Implements the pages of the cashback tab: opening them, filling their shelves with campaigns and
 * passing clicks on to the canvas. The main page fills its shelves once, at initialization, with
 * retries, and refreshes the liked shelf whenever it is enabled. The category and brand pages
 * instead ask the canvas what was clicked at each opening and list the matching campaigns. Lists
 * arrive asynchronously, so a page is already visible while its shelf is still being filled.
 */
#include "campaigns/cashback/cashback_pages.h"

#include "backend/providers/campaigns_provider.h"
#include "campaigns/cashback/cashback_page_analytics_helper.h"
#include "campaigns/cashback/platform_cashback_canvas.h"
#include "engine/core/log.h"
#include "engine/io/storage.h"

namespace campaigns {

using backend::Campaign;
using backend::CampaignsProvider;

namespace {

constexpr int FETCH_RETRIES = 5;

bool IsAny(const Campaign&) { return true; }

}  // namespace

void BaseCashbackPage::Initialize(PlatformCashbackCanvas* canvas) {
  canvas_ = canvas;
  // A page without a back button is allowed. The click goes out as a static event, which the
  // canvas answers while it is active.
  if (backButton) backButton->OnClick.Listen(this, [] { PlatformCashbackCanvas::OnPageBackClicked.Raise(); });
}

void BaseCashbackPage::ActivatePage() {
  SetActive(true);
  // The placement is empty while the canvas has no page in its history and no search is running,
  // and then no open event is sent.
  if (const QString current = canvas_->GetCurrentPagePlacement(); !current.isEmpty())
    CashbackPageAnalyticsHelper::SendCashbackPageOpenEvent(current);
}

void MainPage::Initialize(PlatformCashbackCanvas* canvas) {
  BaseCashbackPage::Initialize(canvas);
  searchContainer->OnSearchingChange.Listen(this, &MainPage::ChangeSearchingCondition);
  Fill(specialBrands, &Campaign::IsTopBrand, 1);
  AddCategoryCards(categoriesParentRect, true);
  Fill(brands, IsAny, 0.5f);

  allCategoriesButton->OnClick.Listen(this, [this] {
    Canvas().CategoriesContainerOnViewAllClicked();
    engine::log::Info("CategoriesContainer, ViewAllButtonAction!");
  });
  allBrandsButton->OnClick.Listen(this, [this] { Canvas().BrandsOnViewAllClicked(false); });
  allLikedBrandsButton->OnClick.Listen(this, [this] { Canvas().BrandsOnViewAllClicked(true); });
}

void MainPage::ActivatePage() {
  BaseCashbackPage::ActivatePage();
  topBgPos = TopBgDefaultPos;
}

void MainPage::OnEnabled() {
  ListenWhileActive(PlatformCashbackCanvas::OnBoardingStatusUpdated, this,
                    [this](bool isOnBoardingActive) { scrolls = !isOnBoardingActive; });
  ListenWhileActive(PlatformCashbackCanvas::OnCampaignLikeUpdated, likedBrands.data(), &BrandShelf::FollowLike);
  UpdateLikedBrands();
}

void MainPage::ChangeSearchingCondition(bool isSearchActive) {
  // The search container raises true again for each further change of the text, so repeats of the
  // current state end here.
  if (*isSearchingActive == isSearchActive) return;
  isSearchingActive = isSearchActive;
  topBgPos = isSearchActive ? TopBgMovePos : TopBgDefaultPos;
}

engine::Task<> MainPage::Fill(QPointer<BrandShelf> shelf, BrandShelf::Filter isWanted, float retrySeconds) {
  // Makes at most FETCH_RETRIES + 1 = 6 attempts, the first without a wait. With retrySeconds at
  // 0.5 the waits add up to 2.5 seconds on top of the fetches; after that the shelf is left as it
  // was.
  for (int retries = 0; retries <= FETCH_RETRIES; ++retries) {
    if (retries > 0) co_await RealSeconds(retrySeconds);
    if (const auto list = co_await CampaignsProvider::GetCampaigns()) co_return shelf->Show(*list, isWanted);
  }
}

// A single attempt is made here; the next enabling of the page tries again.
engine::Routine MainPage::UpdateLikedBrands() {
  if (const auto list = co_await CampaignsProvider::GetCampaigns()) likedBrands->Show(*list, IsLiked);
}

void CategoriesPage::Initialize(PlatformCashbackCanvas* canvas) {
  BaseCashbackPage::Initialize(canvas);
  AddCategoryCards(cardParent, false);
}

engine::Routine BrandListPage::List(BrandShelf::Filter isWanted) {
  if (const auto list = co_await CampaignsProvider::GetCampaigns()) shelf->Show(*list, isWanted);
}

void CategoryPage::ActivatePage() {
  BaseCashbackPage::ActivatePage();
  const auto category = Canvas().ReturnClickedCategoryData();
  // With no entry for the clicked category, the page stays open with its header texts unchanged
  // and no list is requested.
  if (!category) return;
  headerIcon = engine::AssetUrl(category->topHeaderIcon);
  headerTerm = category->localizationNameKey;
  infoHeaderTerm = category->categoryPageInfoHeaderKey;
  infoTerm = category->categoryPageInfoKey;
  // The category is captured by value because the filter runs when the list arrives, after this
  // method has returned.
  List([wanted = category->campaignCategory](const Campaign& campaign) { return campaign.CampaignCategory == wanted; });
}

void BrandsPage::ActivatePage() {
  BaseCashbackPage::ActivatePage();
  // One page object serves both lists, so icon, terms and filter are all set again at each
  // opening. For liked brands the header term becomes "campaigns/likedBrandsHeader", otherwise
  // "campaigns/brandsHeader".
  const bool isLikedBrandsPage = Canvas().IsLikedBrandsClicked();
  const QString prefix = isLikedBrandsPage ? "campaigns/likedBrands" : "campaigns/brands";
  headerIcon =
      engine::AssetUrl(isLikedBrandsPage ? "Campaigns/art/liked_header.svg" : "Campaigns/art/brands_header.svg");
  headerTerm = prefix + "Header";
  infoHeaderTerm = prefix + "InfoHeader";
  infoTerm = prefix + "Info";
  // Liked brands can change while this page is open, so its shelf follows them. The full list does
  // not depend on likes.
  if (isLikedBrandsPage)
    ListenWhileActive(PlatformCashbackCanvas::OnCampaignLikeUpdated, shelf.data(), &BrandShelf::FollowLike);
  List(isLikedBrandsPage ? IsLiked : IsAny);
}

}  // namespace campaigns
