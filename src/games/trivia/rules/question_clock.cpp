/*
 * Counts a question's time down frame by frame, and lowers the score on each one-second beat.
 * WindUp sets the time and Begin the score, and both come before Advance.
 */
#include "games/trivia/rules/question_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/text/number_text.h"

namespace trivia {

void QuestionClock::Begin(float maxScore) {
  questionScore_ = questionMaxScore_ = maxScore;
  timer_ = 0;
  isTick_ = true;
  isTimerHurry_ = false;
}

QuestionClock::Moment QuestionClock::Advance(float frameTime, Pace pace) {
  questionTime_ -= frameTime * static_cast<float>(pace);

  Moment moment{.hasExpired = questionTime_ <= 0};
  // The exchange runs just when time is short, so the hurry is announced once, even if time is
  // added later.
  moment.beginsHurry = questionTime_ <= TIMER_HURRY_LIMIT && !std::exchange(isTimerHurry_, true);
  timer_ += frameTime;
  if (timer_ >= TIMER_LIMIT) {
    UpdateScore();
    timer_ = 0;
    moment.beat = std::exchange(isTick_, !isTick_) ? Beat::Tick : Beat::Tock;
  }
  return moment;
}

void QuestionClock::SkipAway(float seconds) {
  questionTime_ -= seconds;
  // Puts the next beat back on a whole second: with 12.3 s left the timer stands at 0.7.
  timer_ = TIMER_LIMIT - std::fmod(questionTime_, TIMER_LIMIT);
  UpdateScore();
}

void QuestionClock::UpdateScore() {
  // With 20 s, 100 points and 4.4 s left, 15.6 rounds to 16 and the score is 20.
  const auto elapsed = static_cast<float>(engine::RoundToInt(timePerQuestion_ - questionTime_));
  questionScore_ = std::max(0.0f, questionMaxScore_ - elapsed * (questionMaxScore_ / timePerQuestion_));
}

int QuestionClock::WholeSecondsTaken() const {
  return engine::TruncateToInt(std::trunc(timePerQuestion_) - std::trunc(questionTime_));
}

}  // namespace trivia
