#pragma once

#include "games/bingo/round/game_manager.h"
#include "platform/play/score_popups.h"
#include "ui/controls/button.h"

namespace bingo {

// The bingo button, and what the screen does for a claim and for a wrong daub.
class UiManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(bingo::GameManager*, game)
  AUTHORED(ui::Button*, bingoButton)
  AUTHORED(platform::ScorePopups*, popups)
  AUTHORED(QQuickItem*, popupSpawn)
  AUTHORED(QQuickItem*, timeLossSpawn)
  AUTHORED(QObject*, claimEffect)
  AUTHORED(QObject*, lineEffect)
  AUTHORED(QObject*, errorFlash)

 public:
  // Nothing in the game calls it: the button follows the open lines.
  void BingoButtonActivation(bool isActive) { bingoButton->SetInteractable(isActive); }

 protected:
  void OnStarted() override;

 private:
  engine::Routine BingoScoreAnimation(int lines);
  void DecreaseTimeAnim();
};

}  // namespace bingo
