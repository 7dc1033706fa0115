#pragma once

#include <set>

#include "foundation/enums.h"
#include "games/bingo/round/game_tracker.h"
#include "games/bingo/round/score_manager.h"
#include "games/bingo/rules/ball_draw.h"

namespace bingo {

// The round's spine: the card, its lines and whether play goes on. The other managers meet on its events.
class GameManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(bingo::ScoreManager*, scoreManager)
  AUTHORED(QQuickItem*, conditionalRewardSpawnPosition)
  // Complete lines that wait for the bingo button, and those that it has claimed.
  SHOWN(int, activeCinkoCount)
  SHOWN(int, deactivatedCinkoCount)
  SHOWN(bool, isGameWin)
  SHOWN(bool, isGameOver)
  // A debugging switch: while it is on, every press of a cell counts as correct.
  TUNED(bool, isTestEnabled, false)

 public:
  // Each stops the round for itself, so that one's end cannot restart it behind another.
  enum class Hold { Tutorial, Chooser, TimeOver };

  bool IsGameOn() const { return holds_.empty() && !HasEnded(); }
  bool HasEnded() const { return isGameWin || isGameOver; }
  void StopGame(Hold hold) { holds_.insert(hold); }
  void ResumeGame(Hold hold);

  // A correct daub.
  void ControlCinkoSituation(int cell);
  // Claims the open lines.
  void CalculateBingoScore();
  void GameOver();
  // Starts the round again from nothing. Nothing in the game calls these two.
  void ResetGame();
  void TestToggle() { isTestEnabled = !isTestEnabled; }

  int Score() const { return scoreManager->score; }
  int FoundedTileCount() const { return foundedTileCount_; }
  bool IsBoosterLessonDue() const { return stage == TutorialStage::SecondGame && !isSecondTutorialDone_; }
  void SetFirstTutorialDone();
  void SetSecondTutorialDone();

  const BingoData data = engine::LoadAsset<BingoData>("Bingo/data/bingo.json");
  TutorialStage stage = TutorialStage::None;
  float ballRewardTime = 4;
  Card card;
  BallDraw draw;
  GameTracker tracker;

  engine::Event<int> OnCorrectTilePressed;  // with the number
  engine::Event<> OnWrongTilePressed;
  engine::Event<> OnCinkoActivated;
  engine::Event<int> OnBingoButtonPressed;  // with the lines claimed
  engine::Event<> OnTimeResume;
  engine::Event<> OnGameWin;
  engine::Event<> OnGameOver;
  engine::Event<> OnGameReset;

 protected:
  void OnCreated() override;

 private:
  void GainRealMoney(float closeDelay, int totalBingoCount);

  std::set<Hold> holds_;
  int foundedTileCount_ = 0;
  bool isSecondTutorialDone_ = false;
};

}  // namespace bingo
