#pragma once

#include "foundation/enums.h"
#include "games/wordsearch/flow/game_state.h"
#include "games/wordsearch/flow/states.h"
#include "games/wordsearch/hud/ui_manager.h"
#include "platform/play/countdown.h"

namespace wordsearch {

inline constexpr auto GAME = foundation::GameName::lexova;
// Between the flips of a found word's cards, in seconds.
inline constexpr float FLIP_STAGGER = 0.05f;

// A "session" is one board. From its end until the next is in play, it is `End`.
enum class SessionState { Working, End, GameTutorial, BoosterTutorial, ConditionalRewardTutorial };

// One game: its clock and counters, and the run of boards.
class Board : public QObject {
 public:
  Board(UiManager& screen, QObject* parent);

  void Initialize();
  void LoadGame(bool isNewGame);
  void Update();
  void OnBoardDealt();
  void OnSessionEnded();
  void OnPlatformResumed(float secondsAway);
  // The points count when their lights have reached the score, or when the game ends.
  void WordFoundTileTextAnimation(const Run& tiles, float scoreIncrease);
  // A lost board's noises and face.
  void OnTimeIsUp();
  void IncreaseStreak();
  void ResetStreak(bool isNewGame);
  void EndGame();

  int SessionNumber() const { return sessionNumber_; }
  bool IsOver() const { return states_.CurrentState() == &endState_; }

  const BoardData data = BoardData::Load();
  UiManager& ui;
  Tally tally;
  Layout layout;
  StreakScoreDifficulty difficulty;
  OnBoardingState step = OnBoardingState::None;  // what this board began as
  SessionState sessionState = SessionState::End;
  bool isGameOn = false;                  // the game clock runs and input is accepted
  bool isTextAnimationCompleted = false;  // a found word's points have landed on this board

  engine::Event<float> OnScoreChanged;
  engine::Event<> OnGameEndAction;

  void ResetVariables();

 private:
  struct Flight {
    int id;
    float points;
  };

  void ResetScore();
  void SetSessionNumber(int number);
  void LandScore(const Flight& flight);
  void IncreaseScore(float scoreIncrease);
  engine::Task<> CheckGameEnd();

  StartState startState_{*this};
  PrepareState prepareState_{*this};
  GameState gameState_{*this};
  EndState endState_{*this};
  StateManager states_;
  platform::Countdown clock_;
  // Of this game alone: a new game drops them, so that a late light cannot land another game's points.
  std::vector<Flight> scoresInFlight_;
  int lastFlightId_ = 0;
  int sessionNumber_ = 1;
};

}  // namespace wordsearch
