#pragma once

#include "games/trivia/flow/tutorial.h"
#include "platform/boosters/base_booster_manager.h"
#include "ui/controls/button.h"

namespace trivia {

// The booster bar, which is out only during an answer, and the spotlight that teaches each booster.
class BoosterManager : public platform::BaseBoosterManager {
  Q_OBJECT
  QML_NAMED_ELEMENT(TriviaBoosterManager)
  SHOWN(bool, isOut)
  SHOWN(QQuickItem*, taughtButton)  // null while no lesson is open
  SHOWN(QString, informationTerm)
  AUTHORED(ui::Button*, unmaskButton)
  AUTHORED(QObject*, spotlight)

 public:
  void GameStartActivateBoosters() override;
  void ActivateCheckBoosters() override;
  void DeactivateBoosters() override;
  void GameEndDeactivateBoosters() override { DeactivateBoosters(); }
  void OnBoosterClicked(platform::BoosterData* data) override { OnBoosterClick.Raise(data); }

  // The game hears of a click, and if an answer is open asks Admit, applies the effect and calls Charge.
  engine::Event<platform::BoosterData*> OnBoosterClick;
  bool Admit(foundation::BoosterTier tier);
  void Charge(platform::BoosterData* data);

  const tutorial::BoosterLessons& Lessons() const { return lessons_; }
  // Over when the spotlight has been pressed.
  engine::Routine OpenTutorial(foundation::BoosterTier tier);
  // The lesson's free use.
  void UnmaskButton(foundation::BoosterTier tier);
  void CloseTutorial();

 private:
  tutorial::BoosterLessons lessons_;
  bool wantsOut_ = false;
};

}  // namespace trivia
