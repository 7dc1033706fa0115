/*
 * Drives a trivia game through the test robot: it reads the question on the screen, looks up the
 * stored answer and taps a card. Pick has to come before Answer, because it waits until the cards
 * can be tapped. Climb repeats that pair, and PlayRound adds the way out of the game.
 */
#pragma once

#include <map>

#include "engine/io/storage.h"
#include "tests/robot/robot.h"

namespace trivia {

// Plays by what the screen shows. It has read the question bank, as a good quizzer might have.
class Bot {
 public:
  explicit Bot(robot::Robot& robot) : robot_(robot) {
    for (const char* language : {"en", "tr"}) {
      for (const engine::Json& entry : engine::JsonAsset(QString("Server/data/questions/%1.json").arg(language))) {
        // The first listed answer is taken as the right one. Both languages share one map, so the
        // lookup needs no language.
        rightAnswers_[*engine::FromJson<QString>(entry["question"])] = *engine::FromJson<QString>(entry["answers"][0]);
      }
    }
  }

  // Ends when the clock has begun to run.
  void Pick(const QString& difficulty = "Easy") {
    robot_.Tap("Trivia/" + difficulty);
    WaitForAnswers();
  }

  void WaitForAnswers() {
    robot_.WaitUntil("the answers", [this] {
      const auto cards = robot_.FindAll("Trivia/Answer");
      return robot_.Sees("Trivia/Question") && cards.size() == 3 && robot_.CanTap(RightCard()) &&
             RightCard()->opacity() == 1;
    });
    robot_.Wait(0.35f);
  }

  void Answer(bool isRight) {
    robot_.Tap(isRight ? RightCard() : WrongCard());
    if (isRight) robot_.WaitUntilGone("Trivia/Answer");
  }

  void Climb(int questions, const QString& difficulty = "Easy") {
    for (int i = 0; i < questions; ++i) {
      Pick(difficulty);
      Answer(true);
    }
  }

  // Right answers, ten by default, to the end of the game.
  void PlayRound(int questions = 10) {
    Climb(questions, "Hard");
    robot_.WaitUntil("the end of the game", [this] {
      // The tap is part of the condition, so it is tried at each check until the robot has left
      // the game.
      if (robot_.CanTap("EndlessPopup/Quit")) robot_.Tap("EndlessPopup/Quit");
      return !robot_.IsInGame();
    });
  }

  QQuickItem* RightCard() { return Card(true); }
  QQuickItem* WrongCard() { return Card(false); }

 private:
  QQuickItem* Card(bool isRight) {
    const QString right = rightAnswers_[robot_.TextOf("Trivia/Question")];
    for (QQuickItem* wording : robot_.FindAll("Trivia/Answer/Wording")) {
      const QString text = wording->property("text").toString();
      // With "Paris" as the right answer, Card(false) passes over "Paris" and any empty wording,
      // and stops at "Rome".
      if (text.isEmpty() || (text == right) != isRight) continue;
      while (wording->objectName() != "Answer") wording = wording->parentItem();
      return wording;
    }
    return nullptr;
  }

  robot::Robot& robot_;
  std::map<QString, QString> rightAnswers_;
};

}  // namespace trivia
