#include <gtest/gtest.h>

#include <QPolygonF>

#include "engine/scene/items.h"
#include "engine/text/terms.h"
#include "engine/time/clock.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "games/ball/bolvo_game.h"
#include "games/ball/game_manager.h"
#include "games/ball/scene/pool_manager.h"
#include "games/ball/tests/ball_bot.h"
#include "platform/session/platform_game_session_handler.h"

namespace ball {
namespace {

using robot::GameName;

constexpr const char* END_EVENT = "game_bolvo_end";

QString Clock(int seconds) {
  return QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

class BallJourney : public testing::Test {
 protected:
  void Open(int playsBefore = 3) {
    robot.StartAsVeteran(playsBefore);
    robot.OpenFreeGame(GameName::bolvo);
    robot.Wait(1);
  }

  GameManager* Game() { return qobject_cast<GameManager*>(robot.Find("Ball")); }
  Pitch& Table() { return *Game()->GetPitch(); }
  int Score() { return Game()->property("score").toInt(); }
  int Duration() {
    return static_cast<int>(platform::PlatformGameSessionHandler::ReturnGame(GameName::bolvo)->ReturnGameDuration());
  }
  double Tokens() { return robot.Server().Wallet().zinto.ToDouble(); }
  const sdk::local::LoggedEvent& EndEvent(const char* name = END_EVENT) {
    robot.WaitUntil(name, [&] { return robot.Events().Count(name) > 0; });
    return robot.Events().Last(name);
  }
  int Shown(const QString& kind) {
    int count = 0;
    for (const PieceLook* look : bot.Scene()->Looks()) count += *look->kind == kind && *look->isShown;
    return count;
  }

  robot::Robot robot;
  Bot bot{robot};
};

TEST_F(BallJourney, TheFirstRoundTeachesTheFlippersAndThenTheMoneyPickup) {
  Open(0);
  robot.Screenshot("ball-start");
  for (const char* booster : {"Booster1/Lock", "Booster2/Lock", "Booster3/Lock"}) EXPECT_TRUE(robot.Sees(booster));
  bot.Shoot();
  robot.WaitFor("FlipperLesson");
  robot.Wait(0.3f);
  robot.Screenshot("ball-flipper-lesson");
  EXPECT_EQ(Table().state, GameState::Paused);
  // The bar runs first: a touch meanwhile works a flipper and closes nothing.
  robot.TapAt({300, 1500});
  robot.Wait(0.3f);
  EXPECT_TRUE(robot.Sees("FlipperLesson"));
  robot.WaitUntilGone("BallTutorial/TutorialDelay");
  robot.TapAt({300, 1500});
  robot.WaitUntilGone("FlipperLesson");
  EXPECT_EQ(Table().state, GameState::Running);

  // Left alone, the ball ends in some goal, and that opens the money lesson.
  robot.WaitFor("MoneyLesson", 90);
  robot.Wait(0.5f);
  robot.Screenshot("ball-money-lesson");
  // The lesson's own pickup, and perhaps one of the round's.
  const int pickups = Shown("money");
  EXPECT_GE(pickups, 1);
  EXPECT_FALSE(foundation::PlayerPrefsManager::IsGameTutorialDone(GameName::bolvo));
  robot.WaitFor(robot::Term("Ball/BVTutorialContinueText"));
  robot.Wait(0.5f);
  bot.Shoot();
  EXPECT_TRUE(foundation::PlayerPrefsManager::IsGameTutorialDone(GameName::bolvo));
  EXPECT_FALSE(robot.Sees("MoneyLesson"));
  EXPECT_TRUE(robot.Sees("Booster1/Lock"));
  // The straight shot runs through the pickup.
  robot.WaitUntil(
      "the pickup taken", [&] { return Shown("money") < pickups; }, 3);
  robot.Wait(1);
  robot.Screenshot("ball-money-taken");
  EXPECT_TRUE(robot.Sees("ConditionalRewardEffect"));

  robot.Minimise(300);
  robot.WaitFor("EndPanel");
  EXPECT_FALSE(robot.Sees("Revive"));
  robot.Wait(6);
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
  robot.LeaveGameEnd();
  // The money is paid once the round is over.
  EXPECT_EQ(robot.Server().Requests("POST conditional_reward").size(), 1u);
}

// A goal while the flipper lesson waits for its touch leads through two more screens to a free use of the shield.
TEST_F(BallJourney, AGoalDuringTheFlipperLessonTakesTheLongerWayThroughTheShield) {
  Open(0);
  bot.Shoot();
  robot.WaitFor("FlipperLesson");
  robot.WaitUntilGone("BallTutorial/TutorialDelay");
  // Nothing moves under the lesson, so the goal comes as its edge would raise it.
  Table().OnGoalAction.Raise(EdgeType::EnemyGoal, &Table().MainBall());
  robot.WaitFor("TutorialScreen2");
  EXPECT_FALSE(robot.Sees("FlipperLesson"));
  for (const Flipper* flipper : Table().Flippers()) EXPECT_EQ(flipper->sprite.order, 3);
  EXPECT_EQ(Table().state, GameState::Paused);
  EXPECT_EQ(robot.Events().Count("game_bolvo_tutorial_step_2"), 1);
  robot.WaitFor("TutorialNext");
  robot.Screenshot("ball-lesson-second-screen");
  robot.Tap("TutorialNext");
  robot.WaitFor("TutorialScreen3");
  robot.Tap("TutorialNext");
  robot.WaitUntilGone("TutorialScreen3");
  TutorialManager& lesson = *Game()->tutorialManager;
  EXPECT_EQ(lesson.Step(), TutorialStep::FirstBoosterTutorial);
  EXPECT_EQ(Table().state, GameState::Running);

  // The next goal frames the shield alone; its use is free and ends that lesson.
  Table().OnGoalAction.Raise(EdgeType::EnemyGoal, &Table().MainBall());
  robot.WaitFor("BoosterLesson");
  robot.WaitUntil("the shield unlocked", [&] { return robot.Find("Booster1")->property("isUsable").toBool(); });
  robot.Screenshot("ball-booster-lesson");
  EXPECT_EQ(Table().state, GameState::Paused);
  EXPECT_FALSE(robot.Find("Booster2")->property("isUsable").toBool());
  const double tokens = Tokens();
  robot.Tap("Booster1");
  robot.WaitUntilGone("BoosterLesson");
  EXPECT_EQ(Tokens(), tokens);
  EXPECT_TRUE(foundation::PlayerPrefsManager::IsGameTutorialAndOneBoosterTutorialDone(GameName::bolvo));
  EXPECT_EQ(robot.Events().Count("game_bolvo_tutorial_step_3"), 1);
  EXPECT_EQ(lesson.Step(), TutorialStep::ConditionalRewardTutorial);
  EXPECT_EQ(Table().state, GameState::Running);
  Table().OnGoalAction.Raise(EdgeType::EnemyGoal, &Table().MainBall());
  robot.WaitFor("MoneyLesson");
  robot.Minimise(300);
  robot.WaitFor("EndPanel");
  EXPECT_FALSE(robot.Sees("MoneyLesson"));
}

TEST_F(BallJourney, TheLessonAndTheEndSpeakTurkish) {
  robot.StartAsVeteran(0);
  engine::terms::SetLanguage("Turkish");
  robot.OpenFreeGame(GameName::bolvo);
  robot.Wait(1);
  bot.Shoot();
  robot.WaitFor(robot::Term("Ball/BVTutorialStep1Text"));
  robot.Wait(0.5f);
  robot.Screenshot("ball-lesson-tr");
  robot.Minimise(300);
  robot.WaitFor(robot::Term("Ball/TotalPoints"));
  robot.Wait(3.5f);
  robot.Screenshot("ball-end-tr");
  EXPECT_TRUE(robot.Sees(robot::Term("Ball/Others")));
  EXPECT_FALSE(robot.Sees("FlipperLesson"));
}

std::string Describe(QRectF rect) {
  return QString("%1, %2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

// In each language, since the label is as long as its text.
class MoneyLesson : public BallJourney, public testing::WithParamInterface<const char*> {
 protected:
  // On the canvas: the looks of the pieces shown, the triangles, the goals, and the field where stars may come.
  std::vector<std::pair<QString, QRectF>> Drawn() {
    std::vector<std::pair<QString, QRectF>> drawn;
    const std::function<void(const QString&, const QQuickItem*)> add = [&](const QString& kind,
                                                                           const QQuickItem* item) {
      if (!item->isVisible() || item->opacity() < 0.02) return;
      // A loader has its look's size, but not its place.
      if (!item->size().isEmpty() && !item->inherits("QQuickLoader"))
        drawn.emplace_back(kind, engine::CanvasRect(item));
      for (const QQuickItem* child : item->childItems()) add(kind, child);
    };
    const QQuickItem* stage = nullptr;
    std::vector<const QQuickItem*> pending{bot.Scene()};
    while (!pending.empty()) {
      const QQuickItem* item = pending.back();
      pending.pop_back();
      if (item->property("span").isValid() && item->property("kind").isValid()) {
        stage = item->parentItem();
        add(item->property("kind").toString(), item);
      } else {
        for (const QQuickItem* child : item->childItems()) pending.push_back(child);
      }
    }
    const auto onCanvas = [&](QRectF rect) {
      return QRectF(engine::ToCanvas(stage, rect.topLeft()), engine::ToCanvas(stage, rect.bottomRight()));
    };
    for (const QVariant& corners : *bot.Scene()->triangles) {
      QPolygonF polygon;
      for (const QVariant& corner : corners.toList()) polygon << corner.toPointF();
      drawn.emplace_back("triangle", onCanvas(polygon.boundingRect()));
    }
    for (const QVariant& goal : *bot.Scene()->goals)
      drawn.emplace_back("goal", onCanvas(goal.toMap()["rect"].toRectF()));
    const StarData& stars = Table().Data().stars;
    const QPointF corner = bot.Scene()->CanvasPoint({stars.minX - stars.radius, stars.maxY + stars.radius});
    drawn.emplace_back(
        "star field", QRectF(corner, bot.Scene()->CanvasPoint({stars.maxX + stars.radius, stars.minY - stars.radius})));
    return drawn;
  }
};

INSTANTIATE_TEST_SUITE_P(, MoneyLesson, testing::Values("English", "Turkish"),
                         [](const auto& info) { return info.param; });

TEST_P(MoneyLesson, ItsLabelStandsClearOfAllThatThePitchDraws) {
  robot.StartAsVeteran(0);
  engine::terms::SetLanguage(GetParam());
  robot.OpenFreeGame(GameName::bolvo);
  robot.Wait(1);
  bot.Shoot();
  robot.WaitFor("FlipperLesson");
  robot.WaitUntilGone("BallTutorial/TutorialDelay");
  robot.TapAt({300, 1500});
  robot.WaitUntilGone("FlipperLesson");
  robot.WaitFor("MoneyLesson", 90);
  const QQuickItem* label = robot.WaitFor(robot::Term("Ball/BVTutorialContinueText"));
  robot.Wait(0.5f);
  robot.Screenshot(QString("ball-money-lesson-label-") + GetParam());

  const QRectF shown = engine::CanvasRect(label);
  const auto drawn = Drawn();
  EXPECT_GT(drawn.size(), 20u);
  // The aim line crosses the band: on a pill that does not fade with the text, it passes behind the label.
  const QQuickItem* backing = robot.Find("MoneyLesson/TapToContinueBacking");
  ASSERT_NE(backing, nullptr);
  const QRectF pill = engine::CanvasRect(backing);
  const qreal inkWidth = label->property("contentWidth").toReal();
  EXPECT_TRUE(pill.contains(QRectF(shown.center().x() - inkWidth / 2, shown.top(), inkWidth, shown.height())))
      << Describe(pill) << " behind " << Describe(shown);
  EXPECT_EQ(backing->property("color").value<QColor>(), QColor("#140c3a"));
  for (const auto& [kind, rect] : drawn) {
    EXPECT_FALSE(shown.intersects(rect)) << kind.toStdString() << " at " << Describe(rect) << ", the label at "
                                         << Describe(shown);
    EXPECT_FALSE(pill.intersects(rect)) << kind.toStdString() << " at " << Describe(rect) << ", the pill at "
                                        << Describe(pill);
  }
  qreal faintest = 1;
  for (int step = 0; step < 12; ++step, robot.Wait(0.1f)) {
    faintest = std::min(faintest, label->opacity());
    EXPECT_TRUE(backing->isVisible() && backing->opacity() == 1);
  }
  EXPECT_LT(faintest, 0.6);
}

TEST_F(BallJourney, ARoundCountsItsClockAndSplitsTheScoreAtTheEnd) {
  Open();
  const int duration = Duration();
  EXPECT_EQ(Table().state, GameState::Ready);
  EXPECT_TRUE(robot.Sees(robot::Text(Clock(duration))));
  bot.Shoot();
  robot.Wait(0.7f);
  EXPECT_TRUE(robot.Sees(robot::Text(Clock(duration - 1))));
  bot.Play(20);
  robot.Screenshot("ball-play");
  EXPECT_LE(Table().Collectibles().ActiveCollectibles().size(), 3u);
  bot.PlayUntil("EndPanel");
  // The game is gone after the hand-over, so its counts are taken now.
  const Pitch& table = Table();
  const ScoreValues& scores = table.Scores();
  const int total = table.score;
  const int allyGoals = table.allyGoalCount;
  const int opponentGoals = table.opponentGoalCount;
  const int goals = allyGoals * scores.goalScore;
  const int against = opponentGoals * scores.enemyGoalScore;
  const int stars = table.collectedCollectibleCount * scores.collectibleScore;
  robot.Wait(3.6f);
  robot.Screenshot("ball-end");
  EXPECT_EQ(robot.TextOf("EndPanel/Points").toInt(), total);
  EXPECT_EQ(robot.TextOf("EndPanel/AllyScore/Value").toInt(), goals);
  EXPECT_EQ(robot.TextOf("EndPanel/OpponentScore/Value").toInt(), against);
  EXPECT_EQ(robot.TextOf("EndPanel/StarScore/Value").toInt(), stars);
  EXPECT_EQ(robot.TextOf("EndPanel/OtherScore/Value").toInt(), total - goals - against - stars);
  const auto& event = EndEvent();
  EXPECT_EQ(event.Get<QString>("goal_score"), QString("%1-%2").arg(allyGoals).arg(opponentGoals));
  EXPECT_EQ(event.Get<int>("game_duration"), duration + 1);
  EXPECT_EQ(event.Get<int>("score"), total);
  EXPECT_GT(total, 0);
  robot.LeaveGameEnd();
}

TEST_F(BallJourney, EachBoosterTakesItsFeeAndDoesItsWork) {
  Open();
  // What the pools make in advance covers the usual peaks, and the booster helpers come only when asked for.
  PoolManager& pools = *bot.Scene()->pools;
  const std::pair<PoolManager::EffectPool*, int> madeInAdvance[] = {
      {&pools.PuffEffectPool(), 25},   {&pools.SmallNovaEffectPool(), 7}, {&pools.BumperEffectPool(), 4},
      {&pools.GoalExplosionPool(), 1}, {&pools.LightningTrailPool(), 0},  {&pools.IceExplosionPool(), 0}};
  for (const auto& [pool, count] : madeInAdvance) EXPECT_EQ(pool->PooledCount(), count);
  EXPECT_EQ(pools.ScoreHighLightPool().IdleCount(), 10);
  EXPECT_EQ(pools.CollectiblePool().Size(), 48);
  EXPECT_EQ(pools.ObstaclePool().Size(), 6);
  EXPECT_EQ(pools.DoubleRewardControllerPool().PooledCount(), 0);
  bot.Shoot();
  robot.Wait(0.5f);
  const double tokens = Tokens();
  robot.Tap("Booster3");
  robot.Wait(1);
  EXPECT_TRUE(Table().IsDoubleScoreActive());
  EXPECT_FALSE(robot.Find("Booster3")->property("isUsable").toBool());
  EXPECT_TRUE(robot.Find("Booster2")->property("isUsable").toBool());
  robot.Tap("Booster2");
  robot.Wait(1);
  EXPECT_EQ(Table().BoosterBalls().size() + Table().allyGoalCount, 8u);
  robot.Screenshot("ball-extra-balls");
  robot.Tap("Booster1");
  robot.Wait(0.5f);
  robot.Screenshot("ball-shield-rise");
  // The big shield bursts where it lands, from a pool that makes none in advance.
  robot.Wait(0.5f);
  const auto bursts = robot.FindAll("BigLightning");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_TRUE(bursts.front()->property("isPlaying").toBool());
  // All come back at once; an extra ball may go down a lower portal again soon after, which closes it.
  bool areAllBack = false;
  for (int frame = 0; frame < 90; ++frame) {
    robot.Step();
    areAllBack = areAllBack || std::ranges::all_of(Table().Portals(), &Portal::IsActive);
  }
  EXPECT_TRUE(areAllBack);
  robot.Wait(1);
  EXPECT_LT(Tokens(), tokens);
  EXPECT_EQ(pools.ShieldBoosterSpawnPool().PooledCount(), 1);
  // The doubled time ends with the badge's trail, and the badge goes back.
  robot.Wait(8);
  EXPECT_FALSE(Table().IsDoubleScoreActive());
  EXPECT_EQ(pools.DoubleRewardControllerPool().PooledCount(), 1);
  bot.Play(5);
  robot.Tap("Ball/Hud/Pause");
  robot.Tap("PausePanel/Exit");
  robot.Wait(5);
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
}

TEST_F(BallJourney, APauseHoldsTheBallAndAReviveAddsTimeOnce) {
  const float step = engine::clock::FixedStep();
  Open();
  EXPECT_NE(engine::clock::FixedStep(), step);
  bot.Shoot();
  Ball& ball = Table().MainBall();
  robot.Press(robot.CentreOf("Ball/Hud/Pause"));
  const QVector2D flying = ball.Velocity();
  robot.Release();
  robot.Step();
  const QVector2D at = ball.Position();
  robot.Wait(2);
  EXPECT_EQ(ball.Position(), at);
  EXPECT_TRUE(Table().Collectibles().ActiveCollectibles().empty());
  robot.Press(robot.CentreOf("PausePanel/Continue"));
  robot.Release();
  for (int frame = 0; frame < 60 && ball.IsPaused(); ++frame) robot.Step();
  EXPECT_FALSE(ball.IsPaused());
  EXPECT_LT((ball.Velocity() - flying).length(), 1.f);

  const double tokens = Tokens();
  robot.Minimise(300);
  robot.Tap("Revive/Tokens");
  robot.WaitFor(
      robot::Text(Clock(platform::PlatformGameSessionHandler::ReturnGameReviveExtraTime(GameName::bolvo) - 1)));
  EXPECT_EQ(Tokens(), tokens - 200);
  robot.Minimise(300);
  robot.WaitFor("EndPanel");
  EXPECT_FALSE(robot.Sees("Revive"));
  robot.Wait(6);
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
  robot.LeaveGameEnd();
  EXPECT_EQ(engine::clock::FixedStep(), step);
}

// The pause button is locked until the first shot and again from each goal to the next shot. Locked, its tap goes to
// nothing: not to the pause, nor to the waiting ball behind it.
TEST_F(BallJourney, ALockedPauseButtonShootsNothingAndOpensNothing) {
  Open();
  Ball& ball = Table().MainBall();
  const auto tapTheLockedPause = [&] {
    ASSERT_FALSE(robot.CanTap("Ball/Hud/Pause"));
    robot.TapAt(robot.CentreOf("Ball/Hud/Pause"));
    robot.Wait(1);
    EXPECT_EQ(ball.state, BallState::Waiting);
    EXPECT_FALSE(robot.Sees("PausePanel"));
  };
  tapTheLockedPause();
  EXPECT_EQ(Table().shootCount, 0);
  EXPECT_EQ(Table().state, GameState::Ready);
  EXPECT_TRUE(robot.Sees("StartCircle"));
  robot.Screenshot("ball-pause-locked");

  bot.Shoot();
  robot.Screenshot("ball-pause-unlocked");
  // Unlocked, its press lifts no flipper either.
  robot.Press(robot.CentreOf("Ball/Hud/Pause"));
  robot.Step();
  EXPECT_FALSE(*bot.Scene()->leftPressed);
  robot.Release();
  robot.WaitFor("PausePanel");
  EXPECT_EQ(Table().state, GameState::Paused);
  robot.Tap("PausePanel/Continue");
  robot.WaitUntilGone("PausePanel");

  Table().OnGoalAction.Raise(EdgeType::EnemyGoal, &ball);
  robot.WaitUntil("the ball home again", [&] { return bot.IsAiming(); });
  tapTheLockedPause();
  EXPECT_EQ(Table().shootCount, 1);
  bot.Shoot();
  robot.Tap("Ball/Hud/Pause");
  robot.Tap("PausePanel/Exit");
  robot.Wait(5);
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
}

// Time that runs out while the pause panel is open brings the offer up over it; the ball waits for both.
TEST_F(BallJourney, AReviveOfferUnderThePausePanelHoldsPlayUntilItIsAnswered) {
  Open();
  bot.Shoot();
  robot.Tap("Ball/Hud/Pause");
  robot.Minimise(300);
  robot.WaitFor("Revive");
  robot.Screenshot("ball-revive-over-pause");
  Ball& ball = Table().MainBall();
  const QVector2D at = ball.Position();
  robot.Tap("Revive/Tokens");
  robot.WaitUntilGone("Revive");
  // Revived, but the panel is still open: the ball waits for it.
  ASSERT_TRUE(robot.Sees("PausePanel"));
  robot.Wait(1);
  EXPECT_EQ(ball.Position(), at);
  robot.Tap("PausePanel/Continue");
  robot.Wait(1.5f);
  EXPECT_NE(ball.Position(), at);
  EXPECT_EQ(Table().state, GameState::Running);
  robot.Tap("Ball/Hud/Pause");
  robot.Tap("PausePanel/Exit");
  robot.Wait(5);
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
}

TEST_F(BallJourney, TheBotPlaysATournamentRound) {
  robot.StartAsVeteran();
  robot.OpenTournament(GameName::bolvo);
  robot.Wait(1);
  // No money is put on the pitch in a tournament.
  for (int second = 0; second < 40; ++second) {
    bot.Play();
    ASSERT_EQ(Shown("money"), 0);
  }
  bot.PlayUntil("EndPanel");
  EXPECT_GT(Score(), 0);
  RecordProperty("score", Score());
  robot.LeaveGameEnd();
}

// Without the boosters' fees the bar stays off, and the round plays all the same.
TEST_F(BallJourney, TheBotPlaysADuelWithoutBoosterData) {
  robot.Server().Force("GET booster/data", server::Fault::CutOff(), server::LocalServer::ALWAYS);
  robot.StartAsVeteran();
  robot.OpenDuel(GameName::bolvo);
  robot.Wait(1);
  bot.Shoot();
  const double tokens = Tokens();
  robot.TapAt(robot.CentreOf("Booster2"));
  robot.Wait(1);
  EXPECT_TRUE(Table().BoosterBalls().empty());
  EXPECT_FALSE(robot.Find("Booster2")->property("isUsable").toBool());
  EXPECT_EQ(Tokens(), tokens);
  bot.PlayUntil("EndPanel");
  robot.Screenshot("ball-duel-end");
  EXPECT_GT(Score(), 0);
  robot.LeaveGameEnd();
}

// A round of ten minutes or more reads as one of less does; the clock drops what it holds below a second. It is read
// at its first tick, a second after the shot, in a round one second longer.
TEST(BallClock, ShowsTheMinutesWithTheDigitsTheyNeed) {
  for (const auto& [seconds, shown] : robot::LONG_CLOCKS) {
    robot::Robot robot;
    Bot bot{robot};
    robot.StartAsVeteran();
    robot::SetRoundLength(GameName::bolvo, seconds + 1);
    robot.OpenFreeGame(GameName::bolvo);
    robot.WaitUntil("the aim", [&] { return bot.IsAiming(); });
    const QString before = robot.TextOf("Hud/Time/Value");
    bot.Shoot();
    robot.WaitUntil(
        "the first tick", [&] { return robot.TextOf("Hud/Time/Value") != before; }, 2);
    EXPECT_EQ(robot.TextOf("Hud/Time/Value"), QString(shown)) << seconds;
  }
}

}  // namespace
}  // namespace ball
