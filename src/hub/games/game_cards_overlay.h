#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/enums.h"
#include "hub/games/game_card.h"
#include "ui/controls/button.h"

namespace hub {

// The list of the games tab: the banner, a card for each game, and the survey's card.
class GameCardsOverlay : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, showsSurveyCard)
  SHOWN(bool, scrolls, true)
  // The jackpot's or the task chain's banner goes in here, and gives it its height.
  AUTHORED(QQuickItem*, callToActionSlot)
  AUTHORED(QQuickItem*, cardParentRect)
  AUTHORED(ui::Button*, surveyCard)

 public:
  // Kept by the banner: it shows the task chain rather than the jackpot.
  bool isCallToActionOnTasks = false;
  // For the banner, each time the list is shown.
  engine::Event<> OnActivated;
  // With the card's icon.
  engine::Event<platform::Game*, QQuickItem*> OnGameCardClicked;

  void Initialize();
  void ActivateOverlay();
  void DeactivateOverlay() { SetActive(false); }

  void CheckSurveyAvailability();
  void ArrangeScrollRectActivity(bool isEnabled) { scrolls = isEnabled; }
  void CheckGameCardsUnlockConditions();

  // These are null when there is no such card.
  QQuickItem* ReturnFirstGameCardIconRect() const;
  platform::Game* ReturnFirstGameCardRelatedGame() const;
  QQuickItem* ReturnGameCardIconRect(foundation::GameName gameName) const;

 private:
  void FollowSurveyProvider();

  std::vector<QPointer<GameCard>> gameCards_;
  engine::Subscription surveySubscription_;
};

}  // namespace hub
