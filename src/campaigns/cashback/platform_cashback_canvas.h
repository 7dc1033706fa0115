/*
 * Declares the canvas that owns navigation in the cashback tab. Cards, pages and onboarding talk
 * to it through static events, which need no pointer to the canvas, and the top bar listens to the
 * instance's own event. Initialize has to come before ActivateCanvas, as it hands each page the
 * pointer it works with.
 */
#pragma once

#include "campaigns/cashback/cashback_pages.h"

namespace campaigns {

// The cashback tab: a main page, and the history of the sub-pages opened from it.
class PlatformCashbackCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(campaigns::MainPage*, mainPage)
  AUTHORED(campaigns::BaseCashbackPage*, categoriesPage)
  AUTHORED(campaigns::BaseCashbackPage*, categoryPage)
  AUTHORED(campaigns::BaseCashbackPage*, brandsPage)

 public:
  static inline engine::Event<backend::CampaignCategory> OnCampaignCategoryCardClicked;
  static inline engine::Event<const backend::Campaign&, bool /* isSpecialCard */> OnCampaignSelected;
  static inline engine::Event<const backend::Campaign&> OnCampaignLikeUpdated;
  static inline engine::Event<> OnPageBackClicked;
  // True holds the main page still.
  static inline engine::Event<bool> OnBoardingStatusUpdated;
  // For the top bar.
  engine::Event<bool /* isMainPage */> OnPageStatusChanged;

  void Initialize();
  void ActivateCanvas();
  void DeactivateCanvas();
  // The main page is the first entry, so a size of 1 means main and 2 or more a sub-page. An empty
  // history, as after DeactivateCanvas, also gives false.
  bool IsOnSubPage() const { return pageHistory_.size() > 1; }

  void CategoriesContainerOnViewAllClicked();
  void BrandsOnViewAllClicked(bool isLikedBrandsClicked);
  bool IsLikedBrandsClicked() const { return isLikedBrandsClicked_; }
  std::optional<CategoryData> ReturnClickedCategoryData() const;
  QString GetCurrentPagePlacement() const;

 protected:
  void OnEnabled() override;

 private:
  void OpenNewPage(BaseCashbackPage* newPage);
  void ClosePage();
  void CheckPageStatus() { OnPageStatusChanged.Raise(!IsOnSubPage()); }
  void OpenCategory(backend::CampaignCategory category);
  void OpenCampaign(const backend::Campaign& campaign, bool isSpecialCard);

  // Oldest first, with the page on show at the back.
  std::vector<QPointer<BaseCashbackPage>> pageHistory_;
  // Holds the last category clicked and is not reset when its page closes.
  backend::CampaignCategory clickedCampaignCategory_{};
  bool isLikedBrandsClicked_ = false;
};

}  // namespace campaigns
