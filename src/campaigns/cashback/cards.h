#pragma once

#include <QColor>
#include <QUrl>
#include "campaigns/cashback/category_data.h"
#include "engine/scene/bitmap.h"
#include "ui/controls/button.h"

namespace campaigns {

class BaseBrandCard : public ui::Button {
  Q_OBJECT
  QML_ANONYMOUS
  SHOWN(QString, brandName)
  // Both are empty for an unknown kind of reward.
  SHOWN(QString, rewardTerm)
  SHOWN(QString, amount)
  AUTHORED(engine::Bitmap*, picture)

 public:
  virtual void ActivateCard(const backend::Campaign& campaign, bool isMainPage) = 0;
  const backend::Campaign& Campaign() const { return campaign_; }

 protected:
  void Present(const backend::Campaign& campaign, const QString& termPrefix, const QString& moneyFormat);

 private:
  backend::Campaign campaign_;
};

class BrandCard : public campaigns::BaseBrandCard {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isOnMainPage, true)
  SHOWN(bool, isBrandLiked)
  AUTHORED(ui::Button*, likeButton)

 public:
  void ActivateCard(const backend::Campaign& campaign, bool isMainPage) override;

 protected:
  void OnEnabled() override;

 private:
  void OnLikeButtonClicked();
};

class SpecialBrandCard : public campaigns::BaseBrandCard {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QColor, textColor, Qt::white)

 public:
  void ActivateCard(const backend::Campaign& campaign, bool isMainPage) override;
};

class CategoryCard : public ui::Button {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isOnMainPage, true)
  SHOWN(QUrl, icon)
  SHOWN(QString, nameTerm)

 public:
  void ActivateCard(const CategoryData& categoryData, bool isMainPage);
};

// A row or a grid of brand cards, one for each campaign. New ones go to the end.
class BrandShelf : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, count)
  AUTHORED(QQuickItem*, cardParent)
  TUNED(QString, cardTemplate, "Campaigns/BrandCardView")
  TUNED(bool, isMainPage, false)

 public:
  using Filter = std::function<bool(const backend::Campaign&)>;

  void Add(const backend::Campaign& campaign);
  void RemoveIf(const Filter& isUnwanted);
  void Clear();
  // Afterwards it holds those of the campaigns that are wanted; cards that stay keep their order.
  void Show(const std::vector<backend::Campaign>& list, const Filter& isWanted);
  // Adds the campaign when it is liked, and else takes it off.
  void FollowLike(const backend::Campaign& campaign);
  BaseBrandCard* First() const { return cards_.empty() ? nullptr : cards_.front().data(); }

 private:
  std::vector<QPointer<BaseBrandCard>> cards_;
};

bool IsLiked(const backend::Campaign& campaign);
void AddCategoryCards(QQuickItem* parent, bool isMainPage);

}  // namespace campaigns
