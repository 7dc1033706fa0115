#pragma once

#include "engine/scene/component.h"
#include "foundation/core/scene_singleton.h"
#include "rewards/daily/daily_reward_ad_controller.h"
#include "rewards/daily/daily_reward_element.h"

namespace rewards {

// The seven-day gift calendar. It is fetched once in a run.
class DailyRewardsManager : public engine::Component, public foundation::SceneSingleton<DailyRewardsManager> {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, hasClaimableDay)
  SHOWN(bool, showsBonus)
  SHOWN(bool, showsWheelButton)
  AUTHORED(ui::Button*, claimButton)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(ui::Button*, prizeWheelButton)
  AUTHORED(rewards::DailyRewardAdController*, dailyRewardAdController)
  AUTHORED(QObject*, opening)
  AUTHORED(QObject*, closing)
  AUTHORED(QObject*, confetti)

 public:
  // From start-up, before the hub exists: fetches the calendar, once in a run.
  static engine::Task<> Initialize();
  void OpenUI() { EnableCanvas(true); }
  void EnableCanvas(bool isEnabled);

  static inline engine::Event<bool> OnClaimableDayExist;
  // Opens the calendar, once in a run, if a day can be claimed.
  static inline engine::Event<> OnDailyRewardActivateRequested;

 protected:
  void OnCreated() override;

 private:
  void DrawTiles();
  engine::Task<> OpenByItself();
  engine::Task<> Open();
  engine::Task<> Close();
  DailyRewardElement* ClaimableTile() const;
  bool IsClaimableDayExist();
  void Claim();
  void OnDayClaimStart(const DailyRewardElement& tile);
  engine::Task<> OnDailyRewardClaimedAnimationDone(int dayIndex);
  void OnDayClaimRefused();
  void SpinWheel();
  void ExplodeConfetties() { Play(confetti); }

  std::vector<DailyRewardElement*> tiles_;
  ClaimedAmounts claimed_;
  bool isAllowedToOpen_ = false;
  bool isAllowedToEnable_ = true;
  bool isShowedOnce_ = false;
  bool isForceOpened_ = false;
};

}  // namespace rewards
