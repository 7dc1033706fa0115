/*
 * Drives the running app with a robot and gathers frame times and memory use into one set of
 * figures. Run reads the hub's memory first, then opens the pages, scrolls a short and a long
 * board, and plays the games, so the later readings have a base to be compared with. A callback
 * feeds each frame to shared meters, and each step clears the meters it needs before its stretch
 * and reads them after it. The steps run under Guard, so one that throws leaves its missing
 * figures empty and the next still runs.
 */
#include "tests/bench/in_app.h"

#include <malloc.h>

#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "engine/io/json.h"
#include "games/ball/tests/ball_bot.h"
#include "games/bingo/tests/bingo_bot.h"
#include "games/cube/tests/cube_bot.h"
#include "games/trade/tests/trade_bot.h"
#include "games/trivia/tests/trivia_bot.h"
#include "games/wordblock/tests/wordblock_bot.h"
#include "games/wordsearch/tests/word_search_bot.h"
#include "platform/session/platform_game_session_handler.h"
#include "tests/bench/frame_meter.h"
#include "tests/robot/robot.h"

namespace bench {
namespace {

using foundation::GameName;
using robot::Robot;

constexpr float SETTLE_SECONDS = 2;
constexpr float PAGE_SECONDS = 1.5f;
// Seconds, as the two above: a round gets 900 of them before the wait for its end gives up.
constexpr float ROUND_PATIENCE = 15 * 60;
constexpr int SHORT_BOARD = 100;
constexpr int LONG_BOARD = 10'000;
constexpr int SCROLL_DRAGS = 12;

bool quitsBackAtHub = false;
bool quitsAtHub = false;

// A line of /proc/self/status, in megabytes.
std::optional<double> StatusMb(const QByteArray& key) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
  for (const QByteArray& line : status.readAll().split('\n')) {
    // From "VmRSS:   204800 kB" the key and colon are cut, the first word is 204800, and that over
    // 1024 gives 200 MB. The colon in the test keeps a longer key with the same beginning from
    // matching.
    if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed().split(' ').front().toDouble() / 1024;
  }
  return std::nullopt;
}

void Note(const QString& what) { std::fprintf(stderr, "bench: %s\n", qUtf8Printable(what)); }

// How much of the heap is used, and how much is free but not given back: what holds memory, or what only was held.
void NoteHeap(const QString& where) {
  // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so the
  // memory in use is the sum of both. The fields of mallinfo2 are of size_t and do not wrap at 2
  // GB as those of mallinfo do.
  const struct mallinfo2 heap = mallinfo2();
  constexpr double MB = 1024 * 1024;
  Note(QString("%1: resident %2 MB, heap in use %3 MB, free in the heap %4 MB")
           .arg(where)
           .arg(StatusMb("VmRSS").value_or(0), 0, 'f', 1)
           .arg((heap.uordblks + heap.hblkhd) / MB, 0, 'f', 1)
           .arg(heap.fordblks / MB, 0, 'f', 1));
}

// An empty name takes every game that the session handler knows. A name that matches none gives an
// empty list, and then no round is played.
std::vector<GameName> Games(const QString& only) {
  std::vector<GameName> games;
  for (const GameName game : engine::MembersOf<GameName>()) {
    if (game == GameName::none || !platform::PlatformGameSessionHandler::ReturnGame(game)) continue;
    if (only.isEmpty() || engine::NameOf(game) == only) games.push_back(game);
  }
  return games;
}

// Says no to every revive until the game is over.
void PlayOut(Robot& robot) {
  // The condition acts as well as tests: a check that finds the decline button taps it before it
  // looks whether the game is over.
  robot.WaitUntil(
      "the end of the round",
      [&] {
        if (robot.CanTap("Revive/Decline")) robot.Tap("Revive/Decline");
        return !robot.IsInGame();
      },
      ROUND_PATIENCE);
}

// PlayOut follows whatever the bot did, so a bot may return before its round is over.
void PlayRound(Robot& robot, GameName game) {
  switch (game) {
    case GameName::tullik:
      trivia::Bot(robot).PlayRound();
      break;
    case GameName::lexova:
      wordsearch::Bot(robot).PlayRound();
      break;
    case GameName::seruna:
      wordblock::Bot(robot).PlayRound();
      break;
    case GameName::bingo:
      bingo::Bot(robot).PlayRound();
      break;
    case GameName::k2048:
      cube::Bot(robot).PlayUntil("EndPanel");
      break;
    case GameName::bolvo:
      ball::Bot(robot).PlayUntil("EndPanel");
      break;
    case GameName::tradesimulator:
      trade::Bot(robot).FollowTheNews();
      break;
    default:  // the clock ends it
      break;
  }
  PlayOut(robot);
}

// The score falls as the rank grows, 99'999 for rank 1 and 90'000 for rank 10'000, so sorting by
// either gives the same order.
engine::Json BoardRow(int rank) {
  return {{"qel_id", std::to_string(rank)},
          {"max_score", 100'000 - rank},
          {"rank", rank},
          {"user", {{"name", "Rival" + std::to_string(rank)}, {"avatar_id", rank % 40}, {"is_verified", false}}}};
}

// Whatever the number of rows, they all come as page 1 of 1, so a long board arrives in one
// answer.
engine::Json BoardPage(int rows) {
  engine::Json data = engine::Json::array();
  for (int rank = 1; rank <= rows; ++rank) data.push_back(BoardRow(rank));
  return {{"current_page", 1}, {"total_page", 1}, {"data", data}};
}

// The longest frame of a stretch, and how much of it was logic.
struct Longest {
  double ms = 0;
  double logicMs = 0;

  void Add(double logic, double drawn) {
    // The logic time belongs to the longest frame and is not the longest logic time: after (3, 10)
    // and (8, 9) the result is 10 ms with 3 ms of logic.
    if (drawn <= ms) return;
    ms = drawn;
    logicMs = logic;
  }
};

class Measurer {
 public:
  // The callback keeps a pointer to this object, so a Measurer has to stay where it was built
  // while its robot runs.
  Measurer() {
    robot_.makesInSteps = true;
    robot_.onFrame = [this](double logicMs, double drawnMs) {
      logic_.Add(logicMs);
      drawn_.Add(drawnMs);
      opening_.Add(logicMs, drawnMs);
      // The way back begins in the frame that ends the game, which may come before the round's bot has finished.
      if (watchesTheEnd_ && !robot_.IsInGame()) leaving_.Add(logicMs, drawnMs);
    };
  }

  InAppFigures Run(int rounds, const QString& onlyGame) {
    robot_.StartAsVeteran();
    robot_.drawsFrames = true;
    robot_.Wait(SETTLE_SECONDS);
    // Read before any page or game is opened, as BackAtHub subtracts it from its own reading.
    figures_.hubRssMb = StatusMb("VmRSS");
    NoteHeap("at the hub");
    // _Exit runs no destructors and no atexit handlers, so nothing is freed between the reading
    // and the end of the process.
    if (quitsAtHub) std::_Exit(EXIT_SUCCESS);
    Guard("pages", [this] { OpenPages(); });
    Guard("the long board", [this] { figures_.longListRatio = ScrollRatio(); });
    Guard("the games", [&] { PlayGames(rounds, onlyGame); });
    // VmHWM is the highest resident size since the process began, so it is read after all the
    // steps.
    figures_.peakRssMb = StatusMb("VmHWM");
    figures_.worstStallMs = stall_;
    for (const QString& fault : robot_.TakeFaults()) Note("logged fault: " + fault);
    return figures_;
  }

 private:
  // One figure group that fails leaves the others.
  void Guard(const QString& what, const std::function<void()>& measure) {
    // What the step wrote to the figures before it threw is kept.
    try {
      measure();
    } catch (const std::exception& failure) {
      Note(what + " failed: " + failure.what());
    }
  }

  // The wait belongs to the stretch, so frames in which the page is still building after the tap
  // count as well.
  void Watch(const QString& what, const std::function<void()>& opening) {
    opening_ = {};
    opening();
    robot_.Wait(PAGE_SECONDS);
    KeepStall("opening " + what, opening_);
  }

  void KeepStall(const QString& way, const Longest& longest) {
    Note(QString("%1: the longest frame %2 ms, %3 ms of it logic")
             .arg(way)
             .arg(longest.ms, 0, 'f', 1)
             .arg(longest.logicMs, 0, 'f', 1));
    // On a tie the earlier way stays: of 40, 55 and 55 ms the second is kept.
    if (longest.ms <= stall_) return;
    stall_ = longest.ms;
    figures_.worstStallAt = way;
  }

  void OpenPages() {
    for (const char* tab :
         {"BottomBar/Shop", "BottomBar/Tournament", "BottomBar/Wallet", "BottomBar/Cashback", "BottomBar/Games"}) {
      Watch(tab, [&] { robot_.Tap(tab); });
    }
    Watch("TopBar/Profile", [&] { robot_.Tap("TopBar/Profile"); });
    robot_.Back();
    robot_.Wait(PAGE_SECONDS);
    // Both taps fall into one stretch, so its longest frame may come from the tab or from the page
    // behind the card.
    Watch("TournamentCard", [&] {
      robot_.Tap("BottomBar/Tournament");
      robot_.Tap("TournamentCard");
    });
    robot_.Tap("TournamentPage/Back");
    robot_.Tap("BottomBar/Games");
  }

  // A scrolling frame of a long board over one of a short board.
  double ScrollRatio() {
    // 4 ms for 100 rows and 6 ms for 10'000 give 1.5. Near 1, the number of rows hardly matters to
    // a frame.
    const double shortFrame = ScrollFrame(SHORT_BOARD);
    const double longFrame = ScrollFrame(LONG_BOARD);
    return longFrame / shortFrame;
  }

  double ScrollFrame(int rows) {
    // Both answers are set before the taps, so the board already has this many rows when it opens.
    robot_.Server().Force("score/getHighScoresByTournament", server::Fault::Answer(200, BoardPage(rows).dump()));
    // The board shows its rows only to a player who is on it.
    robot_.Server().Force("score/getHighScoreByTournamentAndUser",
                          server::Fault::Answer(200, BoardRow(rows / 2).dump()));
    robot_.Tap("BottomBar/Tournament");
    robot_.Tap("TournamentCard");
    robot_.WaitFor("Leaderboard/Ranks");
    robot_.Wait(PAGE_SECONDS);
    const QPointF middle = robot_.CentreOf("Leaderboard");
    // Cleared once the page has settled, to keep the frames of its opening out of the median.
    drawn_.Clear();
    // Each drag goes from 250 below the middle to 250 above it, which moves the list on towards
    // the lower ranks.
    for (int drag = 0; drag < SCROLL_DRAGS; ++drag) robot_.Drag(middle + QPointF(0, 250), middle - QPointF(0, 250));
    // The median, so that a few slow frames do not decide the ratio.
    const double frame = drawn_.Percentile(0.5);
    robot_.Tap("TournamentPage/Back");
    robot_.Tap("BottomBar/Games");
    return frame;
  }

  void PlayGames(int rounds, const QString& onlyGame) {
    std::optional<double> afterFirst;
    for (int round = 0; round < rounds; ++round) {
      // Only the first round is drawn and measured. Later rounds serve the memory growth.
      robot_.drawsFrames = round == 0;
      for (const GameName game : Games(onlyGame)) PlayMeasured(game, round == 0);
      if (round == 0) afterFirst = BackAtHub();
    }
    if (afterFirst && rounds > 1) {
      robot_.Wait(SETTLE_SECONDS);
      // Counted from the end of the first round, so what the games load once on their first
      // opening is not taken for growth. With a single round the figure stays empty.
      if (const auto last = StatusMb("VmRSS")) figures_.growthMb = *last - *afterFirst;
    }
  }

  // What the hub holds once every game has been opened and left again.
  std::optional<double> BackAtHub() {
    robot_.Wait(SETTLE_SECONDS);
    const auto resident = StatusMb("VmRSS");
    NoteHeap("back at the hub");
    if (resident && figures_.hubRssMb) figures_.backAtHubMb = *resident - *figures_.hubRssMb;
    if (quitsBackAtHub) std::_Exit(EXIT_SUCCESS);
    return resident;
  }

  void PlayMeasured(GameName game, bool isMeasured) {
    Watch(engine::NameOf(game), [&] { robot_.OpenFreeGame(game); });
    // Cleared after the opening, which has its own figure, so the percentiles cover the round
    // alone.
    logic_.Clear();
    drawn_.Clear();
    leaving_ = {};
    watchesTheEnd_ = isMeasured;
    PlayRound(robot_, game);
    if (!isMeasured) {
      robot_.LeaveGameEnd();
      return;
    }
    const QString name = engine::NameOf(game);
    // Has to come before the game's end is left, or the frames of the way back would enter the
    // percentiles.
    Keep(name);
    robot_.LeaveGameEnd();
    // The game's release goes on behind its end screens, and the free pages that they left go back once the hub is in.
    robot_.Wait(PAGE_SECONDS);
    watchesTheEnd_ = false;
    KeepStall("leaving " + name, leaving_);
    NoteHeap("after " + name);
  }

  void Keep(const QString& game) {
    // The worst game is kept separately for logic and for drawing, so the two names may differ.
    const double logic = logic_.Percentile(0.99);
    const double drawn = drawn_.Percentile(0.95);
    Note(QString("%1: logic p99 %2 ms, drawn p95 %3 ms over %4 frames")
             .arg(game)
             .arg(logic)
             .arg(drawn)
             .arg(logic_.Count()));
    if (!figures_.logicP99Ms || logic > *figures_.logicP99Ms) {
      figures_.logicP99Ms = logic;
      figures_.worstLogicGame = game;
    }
    if (!figures_.drawnP95Ms || drawn > *figures_.drawnP95Ms) {
      figures_.drawnP95Ms = drawn;
      figures_.worstDrawnGame = game;
    }
  }

  Robot robot_{7};
  FrameMeter logic_, drawn_;
  Longest opening_;
  Longest leaving_;  // from the frame that ends the game until the hub has settled
  bool watchesTheEnd_ = false;
  double stall_ = 0;
  InAppFigures figures_;
};

}  // namespace

void QuitBackAtHub() { quitsBackAtHub = true; }

void QuitAtHub() { quitsAtHub = true; }

InAppFigures MeasureInApp(int roundsOfEachGame, const QString& onlyGame) {
  return Measurer().Run(roundsOfEachGame, onlyGame);
}

}  // namespace bench
