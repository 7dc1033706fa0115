/*
 * Declares a component that steps through the round's lessons and publishes to QML what to draw
 * for them. The managers it works with come in through Initialize, the SHOWN values carry its
 * state out to the view, and QML calls back through the two invokable button methods. Four
 * subscriptions, each matched by a Listen method, stand beside the current step.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace platform {
class BoosterData;
}

namespace ball {

// Used here through pointers alone, so forward declarations are enough. These are ball's own
// classes: bingo has a GameManager and a BoosterManager too.
class BoosterManager;
class ConditionalRewardController;
class GameManager;

enum class TutorialStep {
  GameTutorial = 0,
  FirstBoosterTutorial = 1,
  ConditionalRewardTutorial = 2,
  LastBoosterTutorial = 3,
  Done = 4
};

// The first round's lessons: the flippers after the first shot, then the money pickup after the next goal.
class TutorialManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  TUNED(float, firstScreenActivateDelay, 0.6f)
  TUNED(float, tutorialDelaySecond, 1.6f)
  TUNED(QPointF, conditionalRewardSpawnPosition, 0, 1.6)
  SHOWN(bool, showsTutorialUI)
  SHOWN(int, screen)  // 0 none, 1 to 3 the lessons' screens, 4 the money lesson
  SHOWN(bool, showsDelay)
  SHOWN(float, delayFill)
  SHOWN(bool, showsTapToContinue)
  SHOWN(bool, showsHighlight)
  SHOWN(int, highlightTier)
  SHOWN(QQuickItem*, highlightedButton)  // the button that the booster lesson frames, null while none is
  SHOWN(QString, boosterTutorialText)

 public:
  void Initialize(GameManager* gameManager, BoosterManager* boosterManager,
                  ConditionalRewardController* conditionalRewardController);
  // A fresh manager is inactive while its step already reads GameTutorial, so the step alone does
  // not tell whether a lesson is running.
  bool IsTutorialActive() const { return isTutorialActive_; }
  TutorialStep Step() const { return tutorialStep_; }

  Q_INVOKABLE void secondTutorialButton();
  Q_INVOKABLE void thirdTutorialButton();

 protected:
  void OnDisabled() override;

 private:
  void SetTutorialStep();
  void OnShoot();
  engine::Routine FirstScreen();
  // The callable comes by value: a coroutine keeps such a parameter in its own frame, where a
  // reference could dangle across a wait.
  engine::Task<> ActivateNextButtonDelay(std::function<void()> onDone);
  void OnTouch();
  void OnGoal();
  void BeginFirstBoosterTutorial();
  void HighLightBooster(int tier);
  void OnBoosterUsed(platform::BoosterData* data);
  void EndFirstBoosterTutorial();
  void BeginConditionalRewardTutorial();
  void EndConditionalRewardTutorial();
  void EndLastBoosterTutorial();
  void ResetHighlight();
  void HideScreens();
  void ListenShoot(bool isOn);
  void ListenTouch(bool isOn);
  void ListenGoal(bool isOn);
  void ListenBooster(bool isOn);
  void StopListening();

  // A QPointer does not own its object and turns null when that object is destroyed, so test it
  // before use.
  QPointer<GameManager> gameManager_;
  QPointer<BoosterManager> boosterManager_;
  QPointer<ConditionalRewardController> conditionalRewardController_;
  TutorialStep tutorialStep_ = TutorialStep::GameTutorial;
  bool isTutorialActive_ = false;
  bool isSecondButtonBound_ = false;
  bool isThirdButtonBound_ = false;
  engine::Subscription shoot_;
  engine::Subscription touch_;
  engine::Subscription goal_;
  engine::Subscription booster_;
};

}  // namespace ball
