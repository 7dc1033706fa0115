/*
 * Files each question under a category and a difficulty, and draws from those pools. A drawn
 * question is taken out of both, so it doesn't come up again until AddRemovedQuestion puts it
 * back. Questions with too few answers are dropped as they are drawn, not when they are added.
 */
#include "games/trivia/rules/question_pools.h"

#include <algorithm>

namespace trivia {
namespace {

constexpr int ENDLESS_INDEX = 2;
constexpr int REPEATS_BEFORE_RELOAD = 2;

bool FillsTheCards(const QuestionPtr& question) { return question->answers.size() >= ANSWER_COUNT; }

template <class Pools, class Key>
void PutBack(Pools& pools, Key key, const QuestionPtr& question) {
  const auto pool = pools.find(key);
  // A question already in the pool isn't added twice, and a key without a pool is passed over.
  if (pool != pools.end() && std::ranges::count(pool->second, question) == 0) pool->second.push_back(question);
}

template <class Pools, class Key>
void TakeOut(Pools& pools, Key key, const QuestionPtr& question) {
  if (const auto pool = pools.find(key); pool != pools.end()) std::erase(pool->second, question);
}

}  // namespace

std::vector<QuestionAnswer> ArrangeAnswers(const Question& question, engine::Random& random) {
  std::vector<QuestionAnswer> answers;
  // The first answer in the data is the right one, and is marked before the shuffle moves it.
  for (int i = 0; i < ANSWER_COUNT; ++i) answers.push_back({question.answers.value(i), i == 0});
  // Each place swaps with itself or a later one, which gives every order the same chance if the
  // random numbers are even.
  for (int i = 0; i < ANSWER_COUNT; ++i) std::swap(answers[i], answers[random.Int(i, ANSWER_COUNT)]);
  return answers;
}

void QuestionPools::Add(const QuestionPtr& question, Category filedUnder) {
  categoryQuestions_[filedUnder].push_back(question);
  difficultyQuestions_[question->difficulty].push_back(question);
}

void QuestionPools::AddRemovedQuestion(const QuestionPtr& question) {
  PutBack(difficultyQuestions_, question->difficulty, question);
  PutBack(categoryQuestions_, question->category, question);
}

// Taken by value, so that the question outlives its own pool entry even if a caller passes that
// entry.
void QuestionPools::RemoveQuestion(QuestionPtr question) {
  TakeOut(difficultyQuestions_, question->difficulty, question);
  TakeOut(categoryQuestions_, question->category, question);
}

int QuestionPools::Count(Difficulty difficulty) const {
  return Has(difficulty) ? static_cast<int>(difficultyQuestions_.at(difficulty).size()) : 0;
}

template <class Choose>
QuestionPools::Draw QuestionPools::DrawFrom(Difficulty difficulty, Choose choose) {
  Draw draw;
  // Each turn removes a question, so the loop ends with a usable one or an empty pool. If two are
  // rejected and the third fits, `repeats` is 2 and the draw carries the reload mark.
  for (int repeats = 0; Count(difficulty) > 0 && !draw.question; ++repeats) {
    const QuestionPtr question = difficultyQuestions_[difficulty][choose(Count(difficulty))];
    RemoveQuestion(question);
    draw = {FillsTheCards(question) ? question : nullptr, repeats >= REPEATS_BEFORE_RELOAD};
  }
  return draw;
}

QuestionPools::Draw QuestionPools::ReturnRandomQuestion(Difficulty difficulty, engine::Random& random) {
  return DrawFrom(difficulty, [&random](int count) { return random.Int(0, count); });
}

QuestionPools::Draw QuestionPools::ReturnEndlessModeQuestion(Difficulty difficulty) {
  // Takes the third question, or the last one in a shorter pool: with two left, index 1.
  return DrawFrom(difficulty, [](int count) { return std::min(ENDLESS_INDEX, count - 1); });
}

QuestionPtr QuestionPools::ReturnQuestionWithSameCategoryAndDifficulty(const QuestionPtr& question,
                                                                       engine::Random& random) {
  const auto pool = categoryQuestions_.find(question->category);
  // A pool of one or none has no other question to offer, so the caller gets its own back.
  if (pool == categoryQuestions_.end() || pool->second.size() <= 1) return question;

  // A copy, because RemoveQuestion changes the pool while the candidates are being tried.
  Pool candidates = pool->second;
  std::erase_if(candidates, [&question](const QuestionPtr& other) {
    return other == question || other->difficulty != question->difficulty;
  });
  while (!candidates.empty()) {
    const QuestionPtr drawn = random.Pick(candidates);
    RemoveQuestion(drawn);
    if (FillsTheCards(drawn)) return drawn;
    std::erase(candidates, drawn);
  }
  // No candidate could fill the cards, so the question stays as it was. The rejected ones are gone
  // from the pools.
  return question;
}

}  // namespace trivia
