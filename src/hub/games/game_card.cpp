/*
 * Fills a card from its game and turns a tap into a sound, the OnChosen event and an analytics
 * event. The marks for a new game and for the daily play are worked out again whenever the card is
 * enabled, so they follow what was played meanwhile.
 */
#include "hub/games/game_card.h"

#include "audio/sounds.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "hub/games/game_event.h"
#include "platform/free_play/free_to_play_manager.h"

namespace hub {

using foundation::PlayerPrefsManager;

void GameCard::InitializeGameCard(platform::Game* game) {
  game_ = game;
  gameName = engine::NameOf(game->gameName);
  nameTerm = game->gameNameLocalizationKey;
  color = game->gameColor;
  art = game->gameCardIconObject;
  CheckGameCard();
  CheckGameLockCondition();
  // Replaces the handler rather than adding one, so that filling the card again does not make one
  // tap count twice.
  OnClick.Replace(this, &GameCard::GameCardButtonAction);
}

void GameCard::OnEnabled() { CheckGameCard(); }

void GameCard::CheckGameCard() {
  // The card can be enabled before it has been given a game.
  if (!game_) return;
  awaitsDailyPlay = !platform::FreeToPlayManager::IsFreeGamePlayedToday(game_->gameName);
  isNew = PlayerPrefsManager::ReturnPlayedFreeGameTypeCount(game_->gameName) <= 0;
}

// No card shows a lock, so there is never an unlocking left to show.
void GameCard::CheckGameLockCondition() { PlayerPrefsManager::SetGameUnlockAnimationPlayed(game_->gameIndex); }

void GameCard::GameCardButtonAction() {
  // A refused tap has no effect at all: no sound, no opening, no analytics.
  if (game_->IsGameEntirelyLocked() || !game_->IsGameCardClickAvailable()) return;

  audio::Sound(game_->gameCardSound.isEmpty() ? "Hub/cardFlight" : game_->gameCardSound).Play();
  OnChosen.Raise(game_, gameIconObjectRect);
  SendGameEvent("pltf_game_card", *game_);
}

}  // namespace hub
