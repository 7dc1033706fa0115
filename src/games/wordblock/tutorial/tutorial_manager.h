#pragma once

#include "games/wordblock/boosters/booster_manager.h"
#include "games/wordblock/words/touch_controller.h"
#include "platform/play/tutorial_guide.h"

namespace wordblock {

class GameManager;

// The first game's lesson, which comes before its round, and the booster lessons of the first two rounds.
class TutorialManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(platform::TutorialGuide*, guide)
  // The terms of the lesson's card; none without a headline.
  SHOWN(QString, headline)
  SHOWN(QString, text)
  SHOWN(bool, showsTurnHint)

 public:
  // Over when the round may start.
  engine::Routine Initialize(GameManager* game);
  void OnWordPlaced(int placedWordCount);
  void OnBoosterUsed(foundation::BoosterTier tier);

 private:
  enum class TutorialStep { GameTutorial, FirstBoosterTutorial, LastBoosterTutorial, Done };

  engine::Routine PlayGameLesson();
  engine::Routine TeachTurning(Word* word);
  void ShowDrag(const QString& term, QPointF from, QPointF to);
  QPointF FingerFor(const Word& word) const;
  void Hide();
  void PlayBoosterTutorial(foundation::BoosterTier tier);

  GameManager* game_ = nullptr;  // an ancestor
  TutorialStep tutorialStep_ = TutorialStep::Done;
  std::optional<foundation::BoosterTier> taughtTier_;
};

}  // namespace wordblock
