#pragma once

#include <QObject>

#include "engine/time/routine.h"

namespace trivia {

class GameManager;

// One stage of the game. Whatever routine it has running stops when it ends.
class State : public QObject {
 public:
  explicit State(GameManager& game) : game_(game) {}

  virtual void OnStateStart() = 0;
  virtual void OnStateUpdate() {}
  virtual void OnStateEnd() {}
  // The app is back after that long in the background.
  virtual void OnPlatformResumed(float /*seconds*/) {}

 protected:
  GameManager& game_;
};

class StateManager {
 public:
  State* CurrentState() const { return currentState_; }

  void Initialize(State& state) {
    currentState_ = &state;
    state.OnStateStart();
  }

  // Nothing before Initialize. A change to the current state starts it afresh.
  void ChangeState(State& target) {
    if (!currentState_) return;
    engine::detail::StopRoutinesOf(currentState_);
    currentState_->OnStateEnd();
    Initialize(target);
  }

 private:
  State* currentState_ = nullptr;
};

}  // namespace trivia
