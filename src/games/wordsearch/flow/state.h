/*
 * Gives the board its states and the switch between them: a state's start runs as a routine, which
 * the next change stops.
 */
#pragma once

#include <QObject>

#include "engine/time/routine.h"

namespace wordsearch {

class Board;

class State : public QObject {
 public:
  explicit State(Board& board) : board_(board) {}

  virtual engine::Routine OnStateStart() = 0;
  virtual void OnStateUpdate() {}
  virtual void OnStateEnd() {}

 protected:
  Board& board_;
};

class StateManager {
 public:
  State* CurrentState() const { return current_; }

  // What is left of the old state's start is dropped.
  void ChangeState(State& target) {
    start_.Stop();
    // current_ still names the old state while it ends.
    if (current_) current_->OnStateEnd();
    current_ = &target;
    start_ = target.OnStateStart();
  }

 private:
  State* current_ = nullptr;
  engine::Routine start_;
};

}  // namespace wordsearch
