#pragma once

#include <set>

#include "games/trivia/flow/answer_state.h"
#include "games/trivia/flow/states.h"
#include "games/trivia/flow/ui_manager.h"
#include "games/trivia/rules/question_clock.h"
#include "games/trivia/rules/run_record.h"

namespace trivia {

class TriviaManager;
class TullikGame;

// What the states share about the game being played.
struct Run {
  int currentQuestion = 1;
  QPointer<QuestionPicker> picker;
  QuestionClock clock;
  float passingScore = 0;    // won since the last checkpoint
  bool boosterUsed = false;  // the question is being swapped
  bool isAllQuestionsSuccess = false;
  bool isOutOfQuestions = false;

  bool endlessModeContinue = false;
  bool endlessModeEnded = false;
  int questionNumberEndless = 0;
  int totalScoreWithoutEndless = 0;

  float duration = 0;
  RunRecord record;
};

// Holds the run and drives its states.
class GameManager : public QObject {
 public:
  GameManager(TriviaManager& root, UiManager& ui, TullikGame& descriptor);

  void Initialize();
  void Update();
  void OnNewGameLoad();

  void SetScore(int value);
  void ChangeScore(int change);
  void OnQuestionPickerPicked(QuestionPicker& picker);
  // The score stays as it is.
  void EndForLackOfQuestions();

  bool IsMoneyQuestion(int question) const { return moneyQuestions_.contains(question); }
  void EarnMoney();

  TriviaManager& root;
  UiManager& ui;
  TullikGame& descriptor;
  const TriviaData data;
  Run run;

  StateManager states;
  LoadingState loadingState{*this};
  MenuState menuState{*this};
  PickQuestionState pickQuestionState{*this};
  AnswerState answerState{*this};
  EndState endState{*this};

 private:
  void DrawMoneyQuestions();
  void InitializeLoadingState();
  void OnBoosterClicked(platform::BoosterData* booster);

  std::set<int> moneyQuestions_;
};

}  // namespace trivia
