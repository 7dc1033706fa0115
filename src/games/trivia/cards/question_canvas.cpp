/*
 * Deals a question's answers to the cards, passes their clicks on, marks the result and drops the
 * canvas out of sight. The cards are found once at creation and used again for every question, so
 * ActivateCanvas must have dealt the answers before the correct card is asked for.
 */
#include "games/trivia/cards/question_canvas.h"

#include <algorithm>

#include "audio/sounds.h"
#include "engine/core/random.h"
#include "engine/scene/items.h"
#include "engine/tween/tweens.h"

namespace trivia {
namespace {
constexpr float HIDDEN_DROP = 1000;
}

void QuestionCanvas::OnCreated() {
  answerCards_ = engine::FindBelow<AnswerCard>(cardsParent);
  for (AnswerCard* card : answerCards_) card->OnClick.Listen(this, [this, card] { OnCardClicked.Raise(card); });
}

engine::Task<> QuestionCanvas::ActivateCanvas(std::vector<QuestionAnswer> answers, AnswerCard::Guidance guidance,
                                              float extraDelay) {
  drop = 0;
  SetActive(true);
  audio::Sound("Trivia/answersComing").Play();
  engine::Routine arrival;
  for (int i = 0; i < ANSWER_COUNT; ++i)
    arrival = answerCards_.at(i)->ActivateCard(answers.at(i), extraDelay + 0.15f * (i + 1), guidance);
  // The cards start 0.15 seconds apart and fade equally long, so when the last has arrived, all
  // have.
  co_await arrival;
}

engine::Routine QuestionCanvas::OnQuestionAnsweringCompleted() {
  co_await engine::tween::To(this, drop, HIDDEN_DROP, 0.45f);
  SetActive(false);
}

// One card must be correct, since the search result is used without a check.
AnswerCard& QuestionCanvas::CorrectCard() const { return **std::ranges::find_if(answerCards_, &AnswerCard::IsCorrect); }

void QuestionCanvas::ShowResult(AnswerCard& clicked) {
  clicked.mark = AnswerCard::Mark::Wrong;
  // Comes second on purpose: if the clicked card is the correct one, this replaces the Wrong just
  // set.
  CorrectCard().mark = AnswerCard::Mark::Right;
}

void QuestionCanvas::OnFiftyFiftyBoosterClicked() {
  std::vector<AnswerCard*> wrongCards = answerCards_;
  std::erase_if(wrongCards, std::mem_fn(&AnswerCard::IsCorrect));
  engine::PlayRandom().Pick(wrongCards)->Eliminate();
}

}  // namespace trivia
