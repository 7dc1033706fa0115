#pragma once

#include "engine/scene/component.h"
#include "foundation/enums.h"
#include "hub/games/free_game_enter_overlay.h"
#include "hub/games/game_cards_overlay.h"

namespace hub {

class PlatformBottomCanvas;

// The games tab: the cards, one game's entry panel, and what the tab brings up by itself when it opens.
class PlatformGamesCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(hub::GameCardsOverlay*, gameCardsOverlay)
  AUTHORED(hub::FreeGameEnterOverlay*, freeGameEnterOverlay)
  // The copy of a card's icon that flies between the two layers.
  AUTHORED(hub::GameCardAnimationController*, cardIcon)
  SHOWN(QUrl, cardIconArt)

 public:
  // Set when a duel closes: the next opening shows the exchange's reminder.
  bool isForceOpenBinanceOffer = false;
  // The tab is open, nothing else claims the player, and enough games are unlocked for daily rewards.
  engine::Event<> OnDailyRewardActivateRequested;

  void Initialize(PlatformBottomCanvas* bottomCanvas);
  void ActivateCanvas();
  // Straight to the game's entry panel.
  void ActivateCanvas(platform::Game* game);
  void DeactivateCanvas();

  // `none` unless an entry panel is open.
  foundation::GameName SelectedGameName() const { return selectedGameName_; }
  void OnGameCardClicked(platform::Game* game, QQuickItem* cardRect);
  // Also for the back key. Does nothing unless an entry panel is open.
  void OnFreeGameEnterBackButtonClicked();

  void CheckGamePageOnBoardingScenarios(engine::Callback<> onChecked = {});
  platform::Game* ReturnFirstCardRelatedGame() const { return gameCardsOverlay->ReturnFirstGameCardRelatedGame(); }

 private:
  engine::Routine OnGameCardClickedPlayOpenFadeInAnimation(QPointer<QQuickItem> from);
  engine::Routine OnBackToGamesPagePlayCloseFadeOutAnimation(QPointer<QQuickItem> home);
  void Fly(engine::Routine flight);
  void ClosePanel();

  engine::Routine CheckC2AScenarios();
  engine::Task<bool> CheckC2ATasks();
  void CheckDailyRewards();

  QPointer<PlatformBottomCanvas> bottomCanvas_;
  foundation::GameName selectedGameName_ = foundation::GameName::none;
  engine::Routine flight_;
  engine::Routine scenarios_;
};

}  // namespace hub
