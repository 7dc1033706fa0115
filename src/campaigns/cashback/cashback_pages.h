/*
 * Declares the pages that the cashback canvas switches between, built on a base that handles
 * activation, the open event and the back button. The canvas calls Initialize once per page, which
 * stores the canvas pointer, and then ActivatePage and DeactivatePage as the user moves about.
 * Pages reach back through Canvas() to read what was clicked or to open another page, and publish
 * their state to QML through the SHOWN properties.
 */
#pragma once

#include "campaigns/cashback/cards.h"
#include "campaigns/cashback/search_brands_container.h"
#include "engine/time/routine.h"

namespace campaigns {

// Declared rather than included, since the canvas's header includes this one.
class PlatformCashbackCanvas;

class BaseCashbackPage : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS
  // What analytics calls it.
  AUTHORED(QString, placement)
  TUNED(ui::Button*, backButton)

 public:
  // Must run before ActivatePage, which uses the canvas stored here. Overrides call the base
  // version first so that Canvas() is valid in the rest of their setup.
  virtual void Initialize(PlatformCashbackCanvas* canvas);
  virtual void ActivatePage();
  void DeactivatePage() { SetActive(false); }

 protected:
  // Dereferences without a check, so it may be called only after Initialize.
  PlatformCashbackCanvas& Canvas() const { return *canvas_; }

 private:
  PlatformCashbackCanvas* canvas_ = nullptr;  // its parent
};

class MainPage : public campaigns::BaseCashbackPage {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(float, topBgPos, 658)
  SHOWN(bool, isSearchingActive)
  SHOWN(bool, scrolls, true)
  AUTHORED(campaigns::SearchBrandsContainer*, searchContainer)
  AUTHORED(campaigns::BrandShelf*, specialBrands)
  AUTHORED(campaigns::BrandShelf*, brands)
  AUTHORED(campaigns::BrandShelf*, likedBrands)
  AUTHORED(QQuickItem*, categoriesParentRect)
  AUTHORED(ui::Button*, allCategoriesButton)
  AUTHORED(ui::Button*, allBrandsButton)
  AUTHORED(ui::Button*, allLikedBrandsButton)

 public:
  // Has to equal the initial value of topBgPos above, or the background would shift at the first
  // activation.
  static constexpr float TopBgDefaultPos = 658;
  static constexpr float TopBgMovePos = 525;

  void Initialize(PlatformCashbackCanvas* canvas) override;
  void ActivatePage() override;
  void ChangeSearchingCondition(bool isSearchActive);
  void SetTopBgAnchorPos(float value) { topBgPos = value; }
  BaseBrandCard* ReturnFirstSpecialBrandCard() const { return specialBrands->First(); }

 protected:
  void OnEnabled() override;

 private:
  engine::Task<> Fill(QPointer<BrandShelf> shelf, BrandShelf::Filter isWanted, float retrySeconds);
  engine::Routine UpdateLikedBrands();
};

class CategoriesPage : public campaigns::BaseCashbackPage {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QQuickItem*, cardParent)

 public:
  void Initialize(PlatformCashbackCanvas* canvas) override;
};

// A sub-page of brands, which lists them anew at each opening.
class BrandListPage : public campaigns::BaseCashbackPage {
  Q_OBJECT
  QML_NAMED_ELEMENT(BrandListPage)
  QML_UNCREATABLE("A base")
  SHOWN(QUrl, headerIcon)
  SHOWN(QString, headerTerm)
  SHOWN(QString, infoHeaderTerm)
  SHOWN(QString, infoTerm)
  AUTHORED(campaigns::BrandShelf*, shelf)

 protected:
  // A routine, so that a list that arrives after the page has closed is dropped.
  engine::Routine List(BrandShelf::Filter isWanted);
  // Empties the shelf on closing, so that the next opening does not begin with the previous
  // category's or list's brands while the new ones are on their way.
  void OnDisabled() override { shelf->Clear(); }
};

class CategoryPage : public campaigns::BrandListPage {
  Q_OBJECT
  QML_ELEMENT

 public:
  void ActivatePage() override;
};

class BrandsPage : public campaigns::BrandListPage {
  Q_OBJECT
  QML_ELEMENT

 public:
  void ActivatePage() override;
};

}  // namespace campaigns
