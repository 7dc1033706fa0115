/*
 * Declares the trivia's descriptor, which owns the question pools, their cache for each language
 * and the supply settings read from an asset. Fetches fill the pools, the game draws on them
 * through Pools(), and IsReadyToOpen judges them before each opening.
 */
#pragma once

#include <map>

#include "games/trivia/rules/question_pools.h"
#include "platform/games/game.h"

namespace backend {
struct Question;
}

namespace trivia {

// The trivia's descriptor. It keeps the questions for the whole run, and opens only with enough of them.
class TullikGame : public platform::Game {
 public:
  TullikGame();

  engine::Task<> Initialize() override;
  // Appends whatever comes.
  engine::Task<> FetchQuestionsForReload() { return FetchQuestions(); }

  // A mutable reference to the live pools. A change of language replaces their content in place.
  QuestionPools& Pools() { return pools_; }
  // Refreshed by IsReadyToOpen, and only once there are enough questions; until then it is false.
  bool IsConditionalRewardAvailable() const { return isConditionalRewardAvailable_; }

 protected:
  engine::Task<bool> IsReadyToOpen() override;

 private:
  struct Supply {
    int questionPerDifficulty = 0;
    int difficultyQuestionCheckLimit = 0;
    bool isFetchQuestionOnEveryOpenTry = false;

    void Describe(auto& field) {
      field("questionPerDifficulty", questionPerDifficulty)("difficultyQuestionCheckLimit",
                                                            difficultyQuestionCheckLimit);
      field("isFetchQuestionOnEveryOpenTry", isFetchQuestionOnEveryOpenTry);
    }
  };

  engine::Task<> FetchQuestions();
  void AddQuestionToList(const backend::Question& question);
  void OnLanguageChanged();
  bool HasEnoughQuestions() const;

  const Supply supply_;
  QuestionPools pools_;
  std::map<QString, QuestionPools> cachedPools_;  // by language code
  // The language that pools_ belongs to, and so the key under which they are cached when the
  // language changes.
  QString currentQuestionsLanguage_;
  bool isConditionalRewardAvailable_ = false;
};

}  // namespace trivia
