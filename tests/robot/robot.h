#pragma once

#include <functional>

#include "foundation/enums.h"
#include "sdk/local/stand_ins.h"
#include "tests/robot/served_rig.h"

namespace robot {

using foundation::GameName;

// These make the robot's player, in a run whose app has not drawn its first frame. The stand-ins agree to everything
// and show no sheet, the gift calendar does not open by itself, and where told so the exchange's chain was walked long
// ago, so that the games page does not open it: both would otherwise stand in the way of every journey.
void PrepareThePlayer(server::LocalServer& server, bool hasWalkedTheChain);
// As someone who has played each game that often. From three plays on, no game has a tutorial left.
void RememberPlays(int playsOfEachGame);
// From now on every round of the game, in any mode, lasts that long, as a remote configuration could have it.
void SetRoundLength(GameName game, float seconds);

// Plays the whole app.
class Robot : public ServedRig {
 public:
  explicit Robot(std::uint64_t seed = 1) : ServedRig(seed) {}

  // Opens the app, as a tap on its icon would, and does not wait for anything.
  void Start() override;
  // Until the loading screen has gone.
  void WaitForHub();
  // Starts on the games page, as someone who knows the hub and has played each game that often. From three plays on,
  // no game has a tutorial left.
  void StartAsVeteran(int playsOfEachGame = 3);

  // From the games page. Each ends when the game is running.
  void OpenFreeGame(GameName game);
  void OpenDuel(GameName game);
  // The first one of that game.
  void OpenTournament(GameName game);
  void WaitForGame();
  bool IsInGame() const;
  // Taps its way from the end of a game, past whatever comes first, back to the hub's pages.
  void LeaveGameEnd();

  // They are new at every start.
  static sdk::local::StandIns& Services() { return sdk::local::StandIns::Current(); }
  static sdk::local::EventLog& Events() { return Services().analytics.events; }

  // Runs at every start, when the run exists but the app has not begun: the time to steer the stand-ins. Unless it
  // says otherwise, they agree to everything and show no sheet.
  std::function<void()> beforeStart;
  // Unless told otherwise, the player has walked the exchange's chain long ago, so that the games page does not open
  // it by itself: its journeys meet it afresh.
  bool hasWalkedTheChain = true;

 protected:
  // What the games page opens by itself (the call-to-action list, the exchange's reminders) is closed when it stands in
  // the way of a tap, and only then: the journeys that are about it meet it as it comes.
  bool ClearTheWay(const QString& obstacle) override;

 private:
  void Open(const std::function<void()>& prepare);
};

// Clocks of ten minutes and more, and what they read: the minutes take the digits they need, and a fraction of a second
// is dropped.
struct ClockReading {
  float seconds;
  const char* shown;
};
inline constexpr ClockReading LONG_CLOCKS[] = {{599, "09:59"}, {599.9f, "09:59"}, {600, "10:00"}, {3599, "59:59"}};
// Opens the game, as a veteran, for a free round that lasts that long, and gives what its clock first shows.
QString FirstClockOf(Robot& robot, GameName game, float roundSeconds);

}  // namespace robot
