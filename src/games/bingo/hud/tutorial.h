#pragma once

#include "games/bingo/boosters/booster_manager.h"
#include "platform/play/tutorial_guide.h"

namespace bingo {

// The first game's three panels and the second game's one. Each stops the round while it is open.
class Tutorial : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(bingo::GameManager*, game)
  AUTHORED(bingo::TileManager*, tileManager)
  AUTHORED(bingo::BallManager*, ballManager)
  AUTHORED(bingo::BoosterManager*, boosterManager)
  AUTHORED(QQuickItem*, bingoButton)
  AUTHORED(platform::TutorialGuide*, guide)
  AUTHORED(ui::Button*, closeButton)
  // The panels' texts, which do not go by the panels' order: 1, 4, 2, 3.
  AUTHORED(QString, tutorial_1_LocalizationKey)
  AUTHORED(QString, tutorial_2_LocalizationKey)
  AUTHORED(QString, tutorial_3_LocalizationKey)
  AUTHORED(QString, tutorial_4_LocalizationKey)
  // The open panel, from 1; 0 for none.
  SHOWN(int, tutorialIndex)
  SHOWN(bool, canClose)

 protected:
  void OnStarted() override;

 private:
  engine::Routine TeachDaub(int index, int cell, QString term);
  engine::Routine TeachClaim();
  engine::Routine TeachBooster();
  // Over when the panel has closed; false when the round ended instead.
  engine::Task<bool> ActivateTutorialPanel(int index, platform::TutorialGuide::Step step);
  void CloseTutorial();
  // The claim that the third panel's close makes: the money line, and the lesson stored as done.
  void BingoActivateForTutorial();

  bool isFirstBingoActive_ = true;
};

}  // namespace bingo
