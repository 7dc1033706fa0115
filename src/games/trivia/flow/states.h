#pragma once

#include "games/trivia/flow/state.h"
#include "games/trivia/rules/question_pools.h"

namespace trivia {

class QuestionPicker;

class LoadingState : public State {
 public:
  using State::State;

  void OnStateStart() override;
  void OnStateEnd() override;
};

// The ladder climbs, and the player picks a question; in the endless mode the one question picks itself.
class MenuState : public State {
 public:
  using State::State;

  void OnStateStart() override { Run(); }

 private:
  engine::Routine Run();
  // Null when the questions have run out.
  engine::Task<QuestionPicker*> OfferThreeQuestions();
  engine::Task<QuestionPicker*> OfferEndlessQuestion();
  engine::Task<QuestionPtr> Draw(Difficulty difficulty);
};

// The chosen question moves into place, and its answers come.
class PickQuestionState : public State {
 public:
  using State::State;

  void OnStateStart() override;
  void OnStateEnd() override;
  void OnPlatformResumed(float seconds) override;

 private:
  engine::Routine ArrangeAnswers();
  void ArrangeAnswersWithBooster();
  engine::Task<> CallCards(float extraDelay);
};

class EndState : public State {
 public:
  using State::State;

  void OnStateStart() override { Run(); }
  void OnStateEnd() override;

 private:
  engine::Routine Run();
  // Whether the endless popup is due.
  engine::Task<bool> ReviewRun();
  engine::Routine ContinueEndless();
  engine::Routine OnBarAnimationsCompleted();

  bool isFirstEndless_ = false;
};

}  // namespace trivia
