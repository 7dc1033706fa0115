#pragma once

#include <vector>

#include "engine/io/json.h"
#include "foundation/enums.h"

namespace bingo {

// The timed record of a tournament round, which goes to the backend with the score. In other modes it does nothing.
class GameTracker {
 public:
  void GameStart();
  void Numbers(const std::vector<int>& numbers) { Append({{"a", "n"}, {"n", numbers}}); }
  void Daub(bool isDaubCorrect, int number, int score);
  void NumberAppeared(int number) { Append({{"a", "na"}, {"ts", TimeSpan()}, {"v", number}}); }
  void Revive() { Append({{"a", "r"}, {"ts", TimeSpan()}}); }
  void Pause() { Append({{"a", "p"}, {"ts", TimeSpan()}}); }
  void Bingo(int lines, int score) { Append({{"a", "b"}, {"ts", TimeSpan()}, {"c", lines}, {"s", score}}); }
  void BoosterUse(int tier) { Append({{"a", "bu"}, {"ts", TimeSpan()}, {"t", tier}}); }
  // Closes the log and sends it, once and without a retry.
  void GameEnd(foundation::GameEndStatus status, int score);

 private:
  void Append(engine::Json entry);
  engine::Json TimeSpan() const;

  bool isRecording_ = false;
  QDateTime gameStartTime_;
  engine::Json entries_ = engine::Json::array();
};

}  // namespace bingo
