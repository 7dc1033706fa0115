#pragma once

#include "foundation/enums.h"
#include "games/trivia/flow/state.h"

namespace trivia {

class AnswerCard;

// The clock runs until an answer or the time-out; then the question is settled.
class AnswerState : public State {
 public:
  using State::State;

  void OnStateStart() override;
  void OnStateUpdate() override;
  void OnPlatformResumed(float seconds) override;

  // Whether a card or a booster may be used now.
  bool IsAnswerClickAvailable() const;
  void OnAnswerClicked(AnswerCard& card, bool isWithBooster);
  void OnBoosterClicked(foundation::BoosterTier tier);

 private:
  engine::Routine TeachBooster(foundation::BoosterTier tier);
  engine::Routine ChangeQuestion();
  engine::Routine FinishSwap();
  engine::Routine FiftyFifty();

  engine::Routine OnTimeExpired();
  engine::Routine OnQuestionAnswered(bool isAnswerTrue, bool isWithBooster);
  engine::Task<bool> OfferRevive();
  engine::Routine QuestionAnsweredCheckLeftQuestions(bool isAnswerTrue);
  engine::Routine Advance();
  engine::Routine Fall();

  bool isAnswerClickAvailable_ = false;
  bool isOnBoosterTutorial_ = false;
  bool changeBoosterActive_ = false;
  bool canContinueOnFail_ = true;
  engine::Routine boosterFlow_;
};

}  // namespace trivia
