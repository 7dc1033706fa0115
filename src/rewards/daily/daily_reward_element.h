/*
 * Declares a calendar day, which gets its status and rewards from the manager, and the picture row
 * it shows for a reward.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/list_model.h"
#include "rewards/daily/daily_rules.h"
#include "ui/controls/button.h"

namespace rewards {

// One picture of a day: the icon's name, and the row's RewardSize as its grade.
struct DayGift {
  Q_GADGET
  FIELD(QString, currency)
  FIELD(int, grade)
};

// One day of the calendar.
class DailyRewardElement : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isClaimed)
  SHOWN(bool, isClaimable)
  SHOWN(QString, rewardText)
  SHOWN(engine::RowModel*, gifts, &gifts_)
  AUTHORED(int, dayIndex)
  AUTHORED(ui::Button*, button)
  AUTHORED(QObject*, claimedAnimation)

 public:
  void Initialize(DayStatus status, std::vector<backend::DailyReward> rewards);
  // Already DayClaimed while a claim awaits its answer, and DayClaimable again if that is a no.
  DayStatus Status() const { return status_; }
  const std::vector<backend::DailyReward>& Rewards() const { return rewards_; }

  engine::Task<> ClaimReward();

  engine::Event<> OnDayClaimStart;
  // After the animation and the backend's answer, with whether that was a yes.
  engine::Event<bool> OnDayClaimEnd;

 protected:
  void OnCreated() override { button->OnClick.Listen(this, &DailyRewardElement::ClaimReward); }
  // Builds the text anew, so terms are looked up again whenever the tile is enabled.
  void OnEnabled() override { Redraw(); }

 private:
  void Redraw();

  DayStatus status_ = DayStatus::DayUnclaimable;
  std::vector<backend::DailyReward> rewards_;
  engine::ListModel<DayGift> gifts_;
  // True from a press until its shake or claim is over.
  bool isAnimating_ = false;
};

}  // namespace rewards
