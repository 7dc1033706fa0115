#pragma once

#include <QHash>

#include "engine/tween/tween.h"
#include "games/wordsearch/flow/state.h"
#include "games/wordsearch/rules/conditional_reward_controller.h"
#include "games/wordsearch/rules/deal.h"

namespace wordsearch {

// The board before its first game: nothing shown, and the cards laid out face down.
class StartState : public State {
 public:
  using State::State;

  engine::Routine OnStateStart() override;
};

// Deals a board and reveals it.
class PrepareState : public State {
 public:
  using State::State;

  engine::Routine OnStateStart() override;
  void OnStateEnd() override { handOver_.Kill(); }

  void ForgetWords() { sessionWordList_.clear(); }

 private:
  // Empty outside the lesson of the drag.
  QStringList ReturnTutorialWords() const;
  // In upper case, none lying inside a word of this game or of the board so far.
  QString DrawWord(int length, const QStringList& chosen);
  bool IsConditionalRewardAvailable();

  QStringList sessionWordList_;        // as the pool spells them
  QHash<QString, QString> spellings_;  // the board's words, from upper case to as the pool spells them
  ConditionalRewardController rewards_;
  engine::Tween handOver_;
};

class EndState : public State {
 public:
  using State::State;

  engine::Routine OnStateStart() override;
};

}  // namespace wordsearch
