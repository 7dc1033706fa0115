#pragma once

#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "games/trivia/rules/trivia_data.h"

namespace trivia {

inline constexpr int ANSWER_COUNT = 3;

struct Question {
  int id = 0;
  Difficulty difficulty{};
  Category category{};
  QString text;
  QStringList answers;  // the right one first
};

// Fetches may bring one question twice, so the pools know a question by its address.
using QuestionPtr = std::shared_ptr<const Question>;

struct QuestionAnswer {
  QString answer;
  bool isCorrect = false;
};

std::vector<QuestionAnswer> ArrangeAnswers(const Question& question, engine::Random& random);

// The questions at hand, each filed by its difficulty and by its category. Whatever is drawn leaves both, and a
// question with too few answers for the cards is thrown away instead of being given.
class QuestionPools {
 public:
  struct Draw {
    QuestionPtr question;  // null when the pool ran dry
    bool wantsReload = false;
  };

  void Add(const QuestionPtr& question, Category filedUnder);
  // For a question that was offered and not chosen.
  void AddRemovedQuestion(const QuestionPtr& question);

  bool Has(Difficulty difficulty) const { return difficultyQuestions_.contains(difficulty); }
  int Count(Difficulty difficulty) const;

  Draw ReturnRandomQuestion(Difficulty difficulty, engine::Random& random);
  // The third of the pool, or its last.
  Draw ReturnEndlessModeQuestion(Difficulty difficulty);
  // The same question again when there is no other.
  QuestionPtr ReturnQuestionWithSameCategoryAndDifficulty(const QuestionPtr& question, engine::Random& random);

 private:
  using Pool = std::vector<QuestionPtr>;

  template <class Choose>
  Draw DrawFrom(Difficulty difficulty, Choose choose);
  void RemoveQuestion(QuestionPtr question);

  std::map<Difficulty, Pool> difficultyQuestions_;
  std::map<Category, Pool> categoryQuestions_;
};

}  // namespace trivia
