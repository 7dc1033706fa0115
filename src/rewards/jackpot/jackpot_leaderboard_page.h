#pragma once

#include "backend/kit/client_models.h"
#include "engine/scene/component.h"
#include "engine/scene/list_model.h"
#include "rewards/jackpot/jackpot_prizes.h"
#include "ui/controls/button.h"

namespace rewards {

struct JackpotLeaderboardElement {
  Q_GADGET
  FIELD(int, rank)
  FIELD(QString, displayName)
  FIELD(QString, rewardText)
};

// A row by its place in the list, whatever rank the server gave it.
JackpotLeaderboardElement ConfigureCell(int index, const backend::LeaderboardResponseRow& row);

// What surrounds the draw machine: the spin button, the table of balls and the list of winners.
class JackpotLeaderboardPage : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isLoadingWinners)
  SHOWN(bool, isLoadingBalls)
  SHOWN(engine::RowModel*, winners, &winners_)
  SHOWN(engine::RowModel*, balls, &balls_)
  SHOWN(QString, spinRightsText)
  SHOWN(qreal, spinTextOpacity, 1)
  SHOWN(qreal, spinImageOpacity, 1)
  AUTHORED(ui::Button*, spinButton)
  AUTHORED(ui::Button*, infoPageButton)
  AUTHORED(ui::Button*, closeInfoPageButton)
  AUTHORED(QQuickItem*, infoPage)

 public:
  void ActivatePage();
  void DeactivatePage();
  // The ticket count, and whether the spin button can be pressed.
  void SpinRights();
  // Adds money won to the player's entry.
  void SendWin(float reward);
  // Once set, the list is fetched at every showing.
  void SetForceUpdateLeaderBoard(bool isForced) { forceUpdateLeaderBoard_ = isForced; }

 protected:
  void OnCreated() override;

 private:
  engine::Routine CheckDrawOnBoarding();
  void ActivateLeaderboard();
  engine::Task<> StartLeaderboardRequest();
  void OnFetchLeaderboard(const backend::GetLeaderboardResponse& answer);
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
