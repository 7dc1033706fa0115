#pragma once

#include "engine/tween/tween.h"
#include "games/wordsearch/flow/state.h"
#include "games/wordsearch/rules/conditional_reward_controller.h"
#include "games/wordsearch/rules/deal.h"

namespace wordsearch {

// Deals a board and reveals it.
class PrepareState : public State {
 public:
  using State::State;

  engine::Routine OnStateStart() override;
  void OnStateEnd() override { handOver_.Kill(); }

  void ForgetWords() { sessionWordList_.clear(); }

 private:
  std::vector<Session> DrawWords();
  bool IsConditionalRewardAvailable();

  QStringList sessionWordList_;  // as the pool spells them
  ConditionalRewardController rewards_;
  engine::Tween handOver_;
};

class EndState : public State {
 public:
  using State::State;

  engine::Routine OnStateStart() override;
};

}  // namespace wordsearch
