/*
 * Declares the overlay that presents a free game's result and leads on to a replay, the home page
 * or the tournaments. Its QML-side parts are wired up in Initialize, and each new result enters
 * through ActivateCanvas.
 */
#pragma once

#include "engine/scene/component.h"
#include "hub/game_end/first_game_earn_money_overlay.h"
#include "hub/game_end/free_game_end_ads_overlay.h"
#include "hub/game_end/free_game_end_soft_dollar_container.h"
#include "hub/game_end/reward_ladder.h"
#include "platform/games/game.h"
#include "ui/controls/button.h"

namespace hub {

// Declared without its header, because game_end_canvas.h includes this one.
class GameEndCanvas;

// Where a free game pays out: the score's tokens, the day's ladder, the welcome prize and the offer to double.
class FreeGameEndOverlay : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, score)
  SHOWN(QString, earnedZintoWithScoreText)
  SHOWN(bool, isZintoEarned)
  SHOWN(bool, showsButtons)
  SHOWN(bool, isFirstFreeGame)
  SHOWN(bool, isTournamentUnlocked)
  SHOWN(bool, needsAd)
  SHOWN(bool, showsSkipAds)
  AUTHORED(QObject*, entrance)
  AUTHORED(hub::TokenShower*, earnedZintoWithScoreParticleUi)
  AUTHORED(hub::RewardLadder*, ladder)
  AUTHORED(hub::FreeGameEndSoftDollarContainer*, softDollarContainer)
  AUTHORED(hub::FreeGameEndAdsOverlay*, freeGameEndAdsOverlay)
  AUTHORED(hub::FirstGameEarnMoneyOverlay*, firstGameEarnMoneyOverlay)
  AUTHORED(ui::Button*, tryAgainButton)
  AUTHORED(ui::Button*, returnButton)
  AUTHORED(ui::Button*, returnTournamentsPageButton)
  AUTHORED(ui::Button*, returnHomePageButton)
  AUTHORED(ui::Button*, backButton)

 public:
  // Must come before ActivateCanvas, as the buttons act through the canvas given here.
  void Initialize(GameEndCanvas* gameEndCanvas);
  // With isReset the result is rewarded and presented afresh; without it the overlay is just made
  // active.
  void ActivateCanvas(platform::Game* game, int newScore, bool isReset);
  void DeactivateCanvas();

 private:
  void OnActivatedResetAndArrangeUi();
  // Sets isZintoEarned from the ladder's reward; ActivateCanvas adds the score's part afterwards.
  void CheckGameRewarding();
  engine::Task<> Present(float scoreReward);
  void ActivateClickMethods();
  engine::Task<> TryAgain();
  void Leave(ui::Button* pressed);

  QPointer<GameEndCanvas> gameEndCanvas_;
  QPointer<platform::Game> game_;
  // The undoubled amount, kept so that OnDoubled can show the sum: 5 and a doubling of 5 give 10.
  float scoreReward_ = 0;
  engine::Task<> presentation_;
  engine::Task<> replay_;
};

}  // namespace hub
