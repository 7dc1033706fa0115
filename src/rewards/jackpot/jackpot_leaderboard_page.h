#pragma once

#include "engine/scene/component.h"
#include "engine/scene/list_model.h"
#include "rewards/jackpot/jackpot_prizes.h"
#include "ui/controls/button.h"

namespace rewards {

struct JackpotLeaderboardElement {
  Q_GADGET
  FIELD(QString, displayName)
  FIELD(QString, rewardText)
};

// What surrounds the draw machine: the spin button, the table of balls and the list of winners.
class JackpotLeaderboardPage : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isLoadingWinners)
  SHOWN(bool, isLoadingBalls)
  SHOWN(engine::RowModel*, winners, &winners_)
  SHOWN(engine::RowModel*, balls, &balls_)
  AUTHORED(ui::Button*, spinButton)
  AUTHORED(ui::Button*, infoPageButton)
  AUTHORED(ui::Button*, closeInfoPageButton)
  AUTHORED(QQuickItem*, infoPage)

 public:
  // Adds money won to the player's entry.
  void SendWin(float reward);
  // Once set, the list is fetched at every showing.
  void SetForceUpdateLeaderBoard(bool isForced) { forceUpdateLeaderBoard_ = isForced; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  engine::Routine CheckDrawOnBoarding();
  void StartLeaderboardRequest();
  engine::Task<> FetchWinners();
  engine::Task<> OpenInfoPage();
  engine::Task<> CloseInfoPage();
  engine::Task<> FetchBalls();
  void BindBallsData();

  engine::ListModel<JackpotLeaderboardElement> winners_;
  engine::ListModel<BallPrize> balls_;
  std::optional<std::vector<backend::JackpotBall>> jackpotBalls_;
  bool hasWinners_ = false;
  bool forceUpdateLeaderBoard_ = false;
};

}  // namespace rewards
