#pragma once

#include <QLineF>
#include <QObject>

#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "games/wordsearch/rules/deal.h"

namespace wordsearch {

class Board;

// The highlighter's scales: it closes in from the first onto the others.
inline constexpr qreal TutorialHighlightMaxScale = 10;
inline constexpr qreal TutorialHighlightTargetWordScale = 0.4;
inline constexpr qreal TutorialHighlightInputWordScale = 0.55;
inline constexpr qreal TutorialBoosterButtonScale = 0.42;

// The lesson of the current board, if it has one.
class Tutorial : public QObject {
 public:
  explicit Tutorial(Board& board) : board_(board) {}

  // Starts the board's lesson, or plain play.
  void Begin();
  // Nothing of it stays, on the screen or off.
  void Close();

  bool IsActive() const { return isActive_; }
  bool IsInteractiveTutorialClickOkay(int tile) const;
  // The hand of a drag lesson starts again, or goes away while the player drags.
  void OpenTutorial();
  void CloseTutorial();
  void InteractiveTutorialWordFound(const Session& session);
  // Takes the shade, the hand and the bubble away.
  void HideGuide();
  // Any booster press on the board.
  void OnBoosterClicked() { HideGuide(); }
  // Each ends its own lesson, and only that.
  void OnBoosterTier1TutorialCompleted() { EndBoosterTutorial(1); }
  void OnBoosterTier2TutorialCompleted() { EndBoosterTutorial(2); }
  void OnBoosterTier3TutorialCompleted() { EndBoosterTutorial(3); }

 private:
  engine::Routine StartInteractiveTutorial();
  engine::Routine StartConditionalRewardTutorial();
  engine::Routine StartFirstBoosterTutorial() { return StartBoosterTutorial(1); }
  engine::Routine StartSecondBoosterTutorial() { return StartBoosterTutorial(2); }
  engine::Routine StartThirdBoosterTutorial() { return StartBoosterTutorial(3); }
  engine::Routine StartBoosterTutorial(int tier);
  engine::Routine GoOnAfter(Session found);
  engine::Routine HandTutorialCoroutine();
  void EndTutorialHandTweening();
  engine::Tween MoveWindow(QRectF from, QRectF to, float seconds);
  engine::Tween CloseInOn(QRectF area, qreal shrink);
  void TeachDrag(const Session& session, const QString& term);
  void EndBoosterTutorial(int tier);

  Board& board_;
  engine::Routine running_;
  engine::Routine hand_;
  std::optional<int> firstTile_;
  QLineF handWay_;  // on the canvas
  float handMoveSeconds_ = 0;
  bool isActive_ = false;
};

}  // namespace wordsearch
