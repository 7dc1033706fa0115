/*
 * Declares the state in which a board is played; its members hold the current drag, a countdown
 * separate from the game clock, and the routines that lead from a win to the next deal.
 */
#pragma once

#include "games/wordsearch/flow/state.h"
#include "games/wordsearch/flow/tutorial.h"
#include "games/wordsearch/rules/play_rules.h"
#include "platform/boosters/booster_data.h"

namespace wordsearch {

// Plays one board: the drag, the countdown, the boosters and the board's end.
class GameState : public State {
 public:
  explicit GameState(Board& board);

  engine::Routine OnStateStart() override;
  void OnStateUpdate() override;
  void OnStateEnd() override;

 private:
  bool TakesInput() const;
  void OnClickTile(int tile);
  void OnEnterTile(int tile);
  void OnExitTile(int tile);
  void CheckTiles();
  bool CheckIfWordFound();
  void OnReleaseTile();
  void ResetTileInputs();
  void WordNotFound();
  void WordFound(Session& session);
  engine::Routine BoardWon();

  void OnBoosterUsed(platform::BoosterData* boosterData);
  void RenewTheBoard();
  engine::Routine ActivateFanBooster();
  void BoosterRotateSomeTilesThatDontIncludeWord();
  void HighlightTargetWord();
  void OnHighlightTargetWordBoosterUsed();
  void OnBoosterEffectCompletedAction(int tier);

  void SessionEnd(bool isWin, bool isWithBooster);
  engine::Routine DealNextBoard(float delay);

  Tutorial tutorial_;
  BoardClock clock_;
  // Set while a drag is on; without it the enter, exit and release handlers do nothing.
  std::optional<int> clickedTile_;
  // Empty once the pointer has left the tile without reaching another.
  std::optional<int> targetTile_;
  Run selection_;
  // Runs between the last word and SessionEnd; OnStateEnd completes the win if this is cut short.
  engine::Routine winning_;
  engine::Routine nextDeal_;
};

}  // namespace wordsearch
