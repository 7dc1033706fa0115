#pragma once

namespace trivia {

// The time left for a question, and the score that falls with it once a second.
class QuestionClock {
 public:
  static constexpr float TIMER_LIMIT = 1;
  static constexpr float TIMER_HURRY_LIMIT = 3;

  enum class Pace { Frozen = 0, Normal = 1, Double = 2 };
  enum class Beat { None, Tick, Tock };

  struct Moment {
    bool hasExpired = false;
    bool beginsHurry = false;
    Beat beat = Beat::None;
  };

  explicit QuestionClock(float timePerQuestion = 0) : timePerQuestion_(timePerQuestion) {}

  // The time is wound up when the cards are called, and the score is set when they have arrived.
  void WindUp() { questionTime_ = timePerQuestion_; }
  void Begin(float maxScore);

  Moment Advance(float frameTime, Pace pace);
  void AddTime(float seconds) { questionTime_ += seconds; }
  // The time that the app was away counts against the question.
  void SkipAway(float seconds);
  void ForfeitScore() { questionScore_ = 0; }

  float QuestionTime() const { return questionTime_; }
  float QuestionScore() const { return questionScore_; }
  float Rate() const { return questionTime_ / timePerQuestion_; }
  bool IsInHurry() const { return isTimerHurry_; }
  int WholeSecondsTaken() const;

 private:
  void UpdateScore();

  float timePerQuestion_;
  float questionTime_ = 0;
  float questionScore_ = 0;
  float questionMaxScore_ = 0;
  float timer_ = 0;
  bool isTick_ = true;
  bool isTimerHurry_ = false;
};

}  // namespace trivia
