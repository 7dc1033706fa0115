/*
 * Declares the tournaments tab's component and the row type behind its cards. Initialize has to
 * run before ActivateCanvas, which needs the bottom bar and the slider's games; after that the
 * page calls in with card indexes.
 */
#pragma once

#include <QColor>
#include <vector>

#include "hub/tournaments/tournament_slider.h"
#include "platform/tournaments/tournament.h"

namespace hub {

class PlatformBottomCanvas;

// Worked out once when the cards are arranged; afterwards only timeLeft is rewritten.
struct TournamentCard {
  Q_GADGET
  QML_ANONYMOUS
  FIELD(QString, nameTerm)
  FIELD(QString, typeTerm)
  FIELD(QString, prize)
  FIELD(QString, timeLeft)
  FIELD(QColor, colour)
  FIELD(QUrl, icon)
  FIELD(bool, isUnlocked)
  FIELD(bool, isUnplayedToday)
};

// The tournaments tab: a carousel of games, and a card for each tournament of the one selected.
class PlatformTournamentCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(engine::RowModel*, cards, &cards_)
  SHOWN(platform::Game*, selectedGame)
  SHOWN(bool, isLoading)
  SHOWN(bool, hasNoTournaments)
  AUTHORED(hub::TournamentSlider*, tournamentSlider)
  AUTHORED(QColor, cardDefaultColor)
  AUTHORED(QColor, cardLockedColor)

 public:
  void Initialize(PlatformBottomCanvas* bottomCanvas);
  void ActivateCanvas();
  void DeactivateCanvas() { SetActive(false); }

  // An index outside the current cards is ignored, here and in OnInfoClicked.
  Q_INVOKABLE void OnCardClicked(int index);
  Q_INVOKABLE void OnInfoClicked(int index);

 protected:
  void OnEnabled() override;

 private:
  engine::Routine WaitForTournaments();
  void TournamentGameButtonClickedAction(platform::Game* game, SlideDirection direction);
  void ArrangeTournamentCards();
  TournamentCard CreateTournamentCard(const platform::Tournament& tournament) const;
  void TournamentCardClickedAction(const platform::TournamentPtr& tournament);
  void OnTournamentCardLockInfoClickedOpenPlatformGames(platform::Game* game);
  void OnSyncRemainingTimes();
  // Also removes ended tournaments, so a card's index can change with each call.
  void UpdateTime();

  // Not owned, but it must be set and alive whenever ActivateCanvas runs.
  QPointer<PlatformBottomCanvas> bottomCanvas_;
  engine::ListModel<TournamentCard> cards_;
  std::vector<platform::TournamentPtr> tournaments_;  // one for each card
};

}  // namespace hub
