/*
 * Works out what a free game has paid and presents it step by step. A reset activation first
 * clears the last result, then settles the ladder and the score's tokens, and hands over to
 * Present. That coroutine runs the ad, the entrance, the ladder, the welcome prize and the
 * doubling offer in turn, and opens the buttons last. Present and TryAgain are kept as tasks, so
 * that DeactivateCanvas can stop them halfway.
 */
#include "hub/game_end/free_game_end_overlay.h"

#include "ads/ads_manager.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_utility.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "hub/game_end/game_end_canvas.h"
#include "hub/game_end/token_rewards.h"
#include "hub/games/game_event.h"
#include "hub/tournaments/target_game.h"
#include "platform/free_play/free_to_play_manager.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"

namespace hub {

using ads::AdsManager;
using foundation::GameType;
using foundation::PlayerPrefsManager;
using platform::FreeToPlayManager;
using platform::PlatformManager;

void FreeGameEndOverlay::Initialize(GameEndCanvas* gameEndCanvas) {
  gameEndCanvas_ = gameEndCanvas;
  // Keeping the task in replay_ lets DeactivateCanvas stop a replay that still waits for an ad.
  tryAgainButton->OnClick.Listen(this, [this] { replay_ = TryAgain(); });
  returnButton->OnClick.Listen(this, [this] { Leave(returnButton); });
  returnHomePageButton->OnClick.Listen(this, [this] { Leave(returnHomePageButton); });
  backButton->OnClick.Listen(this, [this] {
    SendGameEvent("pltf_game_back_button", *game_);
    Leave(backButton);
  });
  returnTournamentsPageButton->OnClick.Listen(this, [this] {
    SendGameEvent("pltf_game_tourn_button", *game_);
    // The target is set before the page is opened, so that it is in place when the tournaments
    // page comes up.
    TargetGameName() = game_->gameName;
    gameEndCanvas_->ReturnTournamentsPageButtonAction();
  });
  // The card counts all that the score has paid.
  freeGameEndAdsOverlay->freeGameEndDoubleZintoButton->OnDoubled.Listen(this, [this](int doubled) {
    earnedZintoWithScoreText = engine::NumberText(scoreReward_ + doubled, engine::Culture::Invariant);
  });
}

void FreeGameEndOverlay::ActivateCanvas(platform::Game* game, int newScore, bool isReset) {
  // Showing again does no rewarding, so the same result is not paid twice.
  if (!isReset) return SetActive(true);

  game_ = game;
  score = newScore;
  isFirstFreeGame = PlayerPrefsManager::PlayedFreeGameCount() < 2;
  // The reset notes the soft dollar balance, so it comes before the rewarding steps.
  OnActivatedResetAndArrangeUi();
  CheckGameRewarding();
  scoreReward_ = ArrangeZintoEarningWithScore(game, newScore);
  // CheckGameRewarding has just set the flag from the ladder alone, so this may raise it but not
  // clear it: a ladder reward of 0 and 5 tokens for the score give true.
  if (scoreReward_ > 0) isZintoEarned = true;
  earnedZintoWithScoreText = engine::NumberText(scoreReward_, engine::Culture::Invariant);
  presentation_ = Present(scoreReward_);
}

void FreeGameEndOverlay::DeactivateCanvas() {
  // Stopped first, or a waiting Present could go on and activate the overlay again after it was
  // hidden.
  presentation_.Stop();
  replay_.Stop();
  engine::StopAnimation(entrance);
  SetActive(false);
}

void FreeGameEndOverlay::OnActivatedResetAndArrangeUi() {
  showsButtons = false;
  // These four are switched off by their own handlers when pressed; the tournaments button is not,
  // so it is not in the list.
  for (ui::Button* button : {tryAgainButton, returnButton, returnHomePageButton, backButton})
    button->SetInteractable(true);
  // Both are opened by Present when their turn comes, and must not show the last game's content
  // before that.
  freeGameEndAdsOverlay->SetActive(false);
  firstGameEarnMoneyOverlay->SetActive(false);
  softDollarContainer->NoteStartingBalance();
}

void FreeGameEndOverlay::CheckGameRewarding() {
  const int level = FreeToPlayManager::ReturnPlayedFreeGameTypeLevelForRewarding(game_->gameName);
  // The ladder pays for a game that ended in game over, with a score above 0, at a level where
  // rewarding is available. If one of these fails the reward is 0, and the ladder is still set up,
  // as unrewarded.
  const bool isEarned = platform::CreatedGameOptions::Current().isCreatedGameGameOver && score > 0 &&
                        FreeToPlayManager::IsFreeGameRewardingAvailable(game_, level);
  const float reward = isEarned ? FreeToPlayManager::ReturnGameReward(game_, level) : 0;
  isZintoEarned = reward > 0;
  ladder->InitGameRewardingUi(game_, level, reward > 0);
  foundation::AnalyticsUtility::SendZintoReceivedEvent(foundation::ZintoReceiveType::GameEndLadder, reward);
  OnZintoEarned(reward);
}

engine::Task<> FreeGameEndOverlay::Present(float scoreReward) {
  if (AdsManager::IsGameInterstitialAtEnd())
    co_await AdsManager::ShowInterstitialAd(ads::InterstitialType::FreeGameEnd);

  // The overlay becomes active after the interstitial, so its entrance does not play behind the
  // ad.
  SetActive(true);
  co_await Play(entrance);
  co_await Seconds(0.25f);
  if (scoreReward > 0) earnedZintoWithScoreParticleUi->Pour();
  co_await Seconds(0.6f);
  co_await ladder->PlayGameRewardingUiAnimation();
  if (isFirstFreeGame) co_await firstGameEarnMoneyOverlay->GiveFirstGameMoneyReward();
  // The offer takes whole tokens: 7.9 is offered as 7, and 0.9 becomes 0, which shows no offer.
  co_await freeGameEndAdsOverlay->ActivateOverlay(engine::TruncateToInt(scoreReward));
  ActivateClickMethods();
}

void FreeGameEndOverlay::ActivateClickMethods() {
  PlatformManager::SetEventSystem(true);
  needsAd = FreeToPlayManager::IsFreeGameEntranceNeedAds(game_->gameName);
  // Asking readies the ad.
  if (needsAd) AdsManager::IsRewardedTypeAvailable(ads::RewardedType::FreeGameEntrance);
  // Decides what the button shows; TryAgain asks again at the press, since the answer may have
  // changed by then.
  showsSkipAds = ads::SkipAdsBaseButton::IsSkipAdsAvailable();
  isTournamentUnlocked = PlayerPrefsManager::IsGameTournamentUnlocked(game_->gameName);
  showsButtons = true;
}

engine::Task<> FreeGameEndOverlay::TryAgain() {
  if (!game_) co_return;
  tryAgainButton->SetInteractable(false);
  SendGameEvent("pltf_game_playagain_button", *game_);
  // Availability is settled before a skip is spent or an ad is shown, so a game that cannot open
  // costs the player nothing here.
  if (!co_await game_->AvailableToOpen(GameType::Free)) co_return gameEndCanvas_->OnGameNotAvailableToOpen();

  // A skip goes before an ad, and a game that needs no ad passes both branches.
  if (needsAd && ads::SkipAdsBaseButton::IsSkipAdsAvailable()) {
    ads::SpendSkipAds();
  } else if (needsAd) {
    const bool isWatched = co_await AdsManager::ShowRewardedAd(ads::RewardedType::FreeGameEntrance);
    PlatformManager::SetEventSystem(true);
    if (!isWatched) co_return;
  }
  gameEndCanvas_->OpenGame(GameType::Free);
}

void FreeGameEndOverlay::Leave(ui::Button* pressed) {
  pressed->SetInteractable(false);
  gameEndCanvas_->ReturnButtonAction(false);
}

}  // namespace hub
