/*
 * Runs the end screen of a duel. A reset activation stores the game and score and starts Present,
 * which shows an interstitial if one is due, fills the shown values, animates the outcome and then
 * opens the buttons. The outcome is read from CreatedGameOptions, while the money lives in the
 * soft dollar container, whose starting balance must be noted before this overlay becomes active.
 * Button presses go on to the GameEndCanvas, so Initialize has to come first.
 */
#include "hub/game_end/duel_game_end_overlay.h"

#include "ads/ads_manager.h"
#include "audio/sounds.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "hub/chrome/player_name.h"
#include "hub/game_end/game_end_canvas.h"
#include "hub/game_end/token_rewards.h"
#include "platform/avatars/avatar_data.h"
#include "platform/loading/duel_loading_canvas.h"
#include "platform/money/conditional_reward_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/session/duel_rules.h"

namespace hub {

using ads::AdsManager;
using foundation::GameType;
using platform::AvatarData;
using platform::CreatedGameOptions;

void DuelGameEndOverlay::Initialize(GameEndCanvas* gameEndCanvas) { gameEndCanvas_ = gameEndCanvas; }

void DuelGameEndOverlay::OnEnabled() {
  ListenWhileActive(backButton->OnClick, this, &DuelGameEndOverlay::BackButtonAction);
  ListenWhileActive(returnHomePageButton->OnClick, this, &DuelGameEndOverlay::ReturnHomePageButtonAction);
}

void DuelGameEndOverlay::BackButtonAction() { gameEndCanvas_->ReturnButtonAction(false); }

void DuelGameEndOverlay::ReturnHomePageButtonAction() {
  // Stops a second press while the return is under way; ActivateCanvas switches the button on
  // again for the next result.
  returnHomePageButton->SetInteractable(false);
  gameEndCanvas_->ReturnButtonAction(false);
}

void DuelGameEndOverlay::ActivateCanvas(platform::Game* game, int newScore, bool isReset) {
  // Showing again keeps the score, texts and buttons of the last result and plays nothing.
  if (!isReset) return SetActive(true);

  game_ = game;
  score = newScore;
  isPrepared = false;
  showsButtons = false;
  freeGameEndSoftDollarContainer->NoteStartingBalance();
  SetActive(true);
  duelGamePlayButton->ActivateButton({this, &DuelGameEndOverlay::PlayAgainButtonAction}, game);
  returnHomePageButton->SetInteractable(true);
  Present();
}

engine::Routine DuelGameEndOverlay::Present() {
  // A game that was revived with a rewarded ad gets no interstitial on top.
  if (!CreatedGameOptions::Current().isCreatedGameRevivedWithRewarded && AdsManager::IsGameInterstitialAtEnd()) {
    co_await AdsManager::ShowInterstitialAd(ads::InterstitialType::DuelGameEnd);
  }
  // isPrepared turns true in here, after the ad, so the sound and the rise in AnimateEnd meet
  // filled values.
  PrepareOverlay();
  co_await AnimateEnd();
  OpenEndButtons();
}

// Only a player who has duelled before is offered another duel; after the first, the way home alone.
void DuelGameEndOverlay::OpenEndButtons() {
  offersReplay = foundation::PlayerPrefsManager::PlayedDuelGameCount() > 1;
  showsButtons = true;
}

void DuelGameEndOverlay::PrepareOverlay() {
  const auto& options = CreatedGameOptions::Current();
  isUserWin = options.isUserWinDuel;
  rivalScore = options.duelRivalGameScore;
  userAvatarIcon = AvatarData::ReturnCurrentAvatarIcon();
  rivalAvatarIcon = AvatarData::ReturnAvatarIcon(options.duelRivalAvatarId);
  userDisplayName = platform::DuelDisplayName(PlayerName());
  rivalDisplayName = platform::DuelDisplayName(options.duelRivalDisplayName);
  earnedZintoWithScoreText = engine::NumberText(ArrangeZintoEarningWithScore(game_, score), engine::Culture::Invariant);
  // The last AnimateEnd may have left the factor faded out on top of the amount, so it goes back
  // to its centre at full opacity.
  FreeGameEndSoftDollarContainer::PutBack(outcomeEffect);
  isPrepared = true;
}

engine::Routine DuelGameEndOverlay::AnimateEnd() {
  const float earned = platform::ConditionalRewardManager::TotalRawRewardAmount();
  audio::Sound(isUserWin ? "Hub/duelWon" : "Hub/duelLost").Play();
  co_await Play(winnerRise);
  // With no money there is nothing to multiply, and Present goes straight on to the buttons.
  if (earned <= 0) co_return;

  freeGameEndSoftDollarContainer->JumpOntoText(outcomeEffect, 450);
  // The jump is not awaited: it takes 0.4 s, and the fade starts at 0.35 s, just before the
  // landing.
  co_await engine::tween::Fade(outcomeEffect, 0, 0.4f).Ease(QEasingCurve::InExpo).Delay(0.35f);
  // A lost duel counts the raw amount down to 0, so 1.5 becomes 0, and the multiplier pack's badge
  // is left for wins.
  co_await freeGameEndSoftDollarContainer->MultiplySoftDollarTextWithAnimation(
      isUserWin ? platform::duel::WON_MONEY_MULTIPLIER : 0);
  if (isUserWin) co_await freeGameEndSoftDollarContainer->AnimateMultiplierTextIfAvailable();
}

engine::Routine DuelGameEndOverlay::PlayAgainButtonAction() {
  // The QPointer turns null when the game object is destroyed.
  if (!game_) co_return;
  if (co_await game_->AvailableToOpen(GameType::Duel)) {
    gameEndCanvas_->OpenGame(GameType::Duel);
  } else {
    gameEndCanvas_->OnGameNotAvailableToOpen();
  }
}

}  // namespace hub
