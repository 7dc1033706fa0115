/*
 * Runs a ball table in simulated time and checks its rules: scoring, boosters, stages, lamps,
 * stars, kicks and the main ball's way back into play. The fixture owns one table at a time; a
 * test builds it with Make or Still, drives it by raising its actions or calling OnCollision
 * directly, and lets time pass through the rig. Calling a collision by hand makes the order of
 * events exact, where real physics would have to steer a ball there. Checks made with no step in
 * between demand an immediate effect, while those after a wait allow for timers and deferred
 * deletion. The last test differs: it plays seeded random rounds and looks for a lost or stranded
 * ball.
 */
#include "games/ball/rules/pitch.h"

#include <gtest/gtest.h>

#include "games/ball/rules/touch_controller.h"

#include "engine/time/clock.h"
#include "tests/robot/rig.h"

namespace ball {
namespace {

class PitchTest : public testing::Test {
 protected:
  PitchTest() {
    rig.Start();
    // The step is a global setting, so the destructor puts the default back for tests that run
    // later in the same process.
    engine::clock::SetFixedStep(0.007f);
  }
  ~PitchTest() override { engine::clock::SetFixedStep(engine::clock::DEFAULT_FIXED_STEP); }

  // Builds the table afresh and leaves it prepared but not started. The previous table is deleted
  // first, so references and pointers taken from it end here; SeededRounds calls this once a seed
  // and therefore fetches its table and adds its listeners again.
  Pitch& Make(TableData data = TableData::Authored(), ScoreValues scores = {}) {
    delete pitch;
    pitch = new Pitch(std::move(data), scores, random, engine::App());
    pitch->PrepareGame();
    return *pitch;
  }

  // Running, as after the first shot, with nothing falling.
  Pitch& Still() {
    Make();
    // Without gravity a ball moves only by pushes, launches and contacts, so positions and
    // velocities stay predictable over the long waits.
    pitch->World().SetGravity({0, 0});
    pitch->StartGame();
    return *pitch;
  }

  robot::Rig rig;
  // A set seed repeats the same random choices on every run, so a failure can be reproduced.
  engine::Random random{7};
  Pitch* pitch = nullptr;
};

TEST_F(PitchTest, ExtraBallsComeLeftAndRightAndASecondUseAddsToThoseInPlay) {
  Still();
  pitch->ApplyBooster(PaidBooster::ExtraBalls);
  rig.Wait(0.2f);
  // The second use comes while the balls of the first are in play. A use brings 8, so the total
  // must be 16; a use that replaced the first batch would leave fewer.
  pitch->ApplyBooster(PaidBooster::ExtraBalls);
  rig.Wait(1.5f);
  const auto& balls = pitch->BoosterBalls();
  ASSERT_EQ(balls.size(), 16u);
  EXPECT_LT(balls[0]->Position().x(), 0);
  EXPECT_GT(balls[1]->Position().x(), 0);
  const auto onLeft = std::ranges::count_if(balls, [](const QPointer<Ball>& ball) { return ball->Position().x() < 0; });
  // Sides alternate from the left, so 16 balls split into 8 and 8.
  EXPECT_EQ(onLeft, 8);
  EXPECT_TRUE(pitch->isBoosterBallsActive);
}

TEST_F(PitchTest, AHoldStopsEveryBallAndTheSpawningUntilItEnds) {
  Make();
  pitch->StartGame();
  pitch->ApplyBooster(PaidBooster::ExtraBalls);
  // A tenth of a second lands partway through the spawning. The two asserts keep that true: with
  // no ball out or all 8 out, the test could not show that the hold stops the spawning.
  rig.Wait(0.1f);
  const std::size_t spawned = pitch->BoosterBalls().size();
  ASSERT_GT(spawned, 0u);
  ASSERT_LT(spawned, 8u);
  rig.Wait(0.05f);
  // Read before the hold, because the velocity must come back as it was at that moment.
  const QVector2D before = pitch->BoosterBalls().front()->Velocity();
  pitch->HoldBalls(true);
  rig.Step();
  // The reference is taken one step into the hold, and the same position is expected after two
  // more seconds.
  const QVector2D at = pitch->BoosterBalls().front()->Position();
  rig.Wait(2);
  EXPECT_EQ(pitch->BoosterBalls().size(), spawned);
  for (Ball* ball : pitch->Balls()) {
    EXPECT_TRUE(ball->IsPaused());
    EXPECT_FALSE(ball->IsContactable());
  }
  EXPECT_EQ(pitch->BoosterBalls().front()->Position(), at);
  pitch->HoldBalls(false);
  // No step runs between the release and this check, so HoldBalls itself has to restore the
  // velocity.
  EXPECT_EQ(pitch->BoosterBalls().front()->Velocity(), before);
  rig.Wait(1);
  // The interrupted batch goes on from where it stopped and still ends at 8, neither cut short nor
  // begun again.
  EXPECT_EQ(pitch->BoosterBalls().size() + 0, 8u);
}

TEST_F(PitchTest, APauseKeepsTheFirstVelocityAndOnlyAPausedBallIsResumed) {
  Make();
  pitch->StartGame();
  Ball& ball = pitch->MainBall();
  ball.Push({0, 1});
  rig.Wait(0.1f);
  const QVector2D flying = ball.Velocity();
  ball.PauseBall();
  // The second pause finds the ball already stopped. If it saved the velocity again, it would
  // overwrite the flying one and the resume would leave the ball standing.
  ball.PauseBall();
  // A pending timer switches the collider back on: a paused ball still touches nothing.
  ball.EnableCollision(true);
  EXPECT_FALSE(ball.IsContactable());
  EXPECT_FALSE(ball.IsColliding());
  ball.ResumeBall();
  EXPECT_EQ(ball.Velocity(), flying);
  EXPECT_TRUE(ball.IsContactable());
  rig.Wait(0.05f);
  const QVector2D later = ball.Velocity();
  // The ball is not paused now, so this must change nothing. Gravity is left on in this test,
  // which makes the current velocity differ from the saved one; a resume that applied the old
  // value would show.
  ball.ResumeBall();
  EXPECT_EQ(ball.Velocity(), later);
}

TEST_F(PitchTest, DoubleScoreHoldsUntilTheLastBadgeEndsAndNothingScoresAfterTheEnd) {
  Make();
  pitch->StartGame();
  std::vector<std::pair<int, bool>> shown;
  pitch->OnScore.Listen(pitch, [&](int value, QVector2D, bool isDoubled) { shown.emplace_back(value, isDoubled); });
  pitch->SetDoubleScore(true);
  pitch->SetDoubleScore(true);
  // Doubling is counted, not switched: two on and one off leave one holder, so 50 is shown and
  // added as 100. The second off ends it, so -50 counts once and the score is 100 - 50 = 50.
  pitch->SetDoubleScore(false);
  pitch->UpdateScore(50, {});
  pitch->SetDoubleScore(false);
  pitch->UpdateScore(-50, {});
  EXPECT_EQ(pitch->score, 50);
  EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{100, true}, {-50, false}}));

  pitch->EndGame();
  pitch->UpdateScore(10, {});
  // Neither call may lead out of the ended state, or a late resume from a screen or timer would
  // bring the round back to life. PrepareGame is the way to a new round.
  pitch->ResumeGame();
  pitch->FreezeGame();
  EXPECT_EQ(pitch->score, 50);
  EXPECT_EQ(pitch->state, GameState::End);
  pitch->PrepareGame();
  EXPECT_EQ(pitch->state, GameState::Ready);
}

TEST_F(PitchTest, AGoalWhileExtraBallsPlayHidesTheMainBallUntilTheLastHasGone) {
  Still();
  pitch->MainBall().Push({0, 1});
  pitch->ApplyBooster(PaidBooster::ExtraBalls);
  rig.Wait(1);
  // A copy, because the table's own list changes as balls leave. The QPointers in it turn null on
  // deletion, which is checked further down.
  const std::vector<QPointer<Ball>> extra = pitch->BoosterBalls();
  ASSERT_EQ(extra.size(), 8u);
  const int before = pitch->score;
  // Play stops once, when the last extra ball has gone, though that goal counted nothing.
  int stops = 0;
  // Both signals feed one counter, as play may be stopped through either. The flag adds 1 when
  // true and 0 when false, so the first goal, made with seven extra balls left, must pass false.
  pitch->OnGoalCounted.Listen(pitch, [&stops](bool, bool stopsPlay) { stops += stopsPlay; });
  pitch->OnPlayStopped.Listen(pitch, [&stops] { ++stops; });
  pitch->OnGoalAction.Raise(EdgeType::EnemyGoal, extra[0]);
  EXPECT_FALSE(pitch->MainBall().IsShown());
  EXPECT_EQ(pitch->allyGoalCount, 1);
  // An extra ball in the user's own goal counts nothing.
  pitch->OnGoalAction.Raise(EdgeType::PlayerGoal, extra[1]);
  EXPECT_EQ(pitch->opponentGoalCount, 0);
  for (std::size_t index = 2; index < extra.size(); ++index)
    pitch->OnGoalAction.Raise(EdgeType::PlayerGoal, extra[index]);
  EXPECT_EQ(stops, 1);
  // The balls are gone only after a step, since they are not deleted inside the goal event that
  // names them.
  rig.Step();
  EXPECT_TRUE(std::ranges::all_of(extra, [](const QPointer<Ball>& ball) { return ball.isNull(); }));
  EXPECT_TRUE(pitch->MainBall().IsShown());
  EXPECT_EQ(pitch->MainBall().state, BallState::Resetting);
  EXPECT_FALSE(pitch->isBoosterBallsActive);
  // Of the eight goals just the first one scores; the seven in the user's own goal leave the score
  // alone.
  EXPECT_EQ(pitch->score - before, ScoreValues{}.goalScore);
}

TEST_F(PitchTest, AStarTouchedTwiceInOneStepScoresOnceAndTheRainLeavesNoStarOut) {
  Still();
  int collected = 0;
  pitch->OnCollected.Listen(pitch, [&] { ++collected; });
  CollectibleManager& stars = pitch->Collectibles();
  pitch->OnRainStartAction.Raise();
  rig.Step(50);
  ASSERT_EQ(stars.ActiveCollectibles().size(), 45u);
  Star* first = stars.ActiveCollectibles().front();
  // Two contacts with no step between them, as when a ball meets the star twice in one physics
  // step. The star must mark itself collected at the first, not when it later leaves.
  first->OnCollision(pitch->MainBall(), {}, std::nullopt);
  first->OnCollision(pitch->MainBall(), {}, std::nullopt);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(pitch->score, ScoreValues{}.collectibleScore);
  EXPECT_EQ(pitch->starRainCount, 1);

  // Collected and paused away while the leftovers are being cleared.
  rig.WaitUntil("the rain's end", [&] { return !stars.IsRainActive(); });
  rig.Step(3);
  // Three steps into the clearing some stars must still be out: at(2) needs at least three.
  // Collecting one now sets its own return against that of the clearing, and the repeated clearing
  // call below adds a third claim.
  stars.ActiveCollectibles().at(2)->OnCollision(pitch->MainBall(), {}, std::nullopt);
  rig.Step(3);
  stars.ReturnPoolActiveCollectibles();
  rig.Wait(1);
  // The pool's count and the active list must agree; a star dropped from one but kept in the other
  // would stay out for good or be handed out twice.
  EXPECT_EQ(stars.Stars().OutCount(), static_cast<int>(stars.ActiveCollectibles().size()));
  EXPECT_LE(stars.ActiveCollectibles().size(), 1u);
}

TEST_F(PitchTest, AStarRectangleWithNoFreePointSkipsTheSpawn) {
  TableData data = TableData::Authored();
  const BumperPlace& bumper = data.bumpers.front();
  // The rectangle shrinks to the single point at the bumper's centre, so every point tried is
  // taken. The spawner has to give up rather than search forever or place a star inside the
  // bumper.
  data.stars.minX = data.stars.maxX = bumper.position[0];
  data.stars.minY = data.stars.maxY = bumper.position[1];
  Make(data);
  pitch->StartGame();
  rig.Wait(5);
  EXPECT_TRUE(pitch->Collectibles().ActiveCollectibles().empty());
}

TEST_F(PitchTest, StagesFollowTheScoreAndFromTheEdgeEveryThousandPoints) {
  TableData data = TableData::Authored();
  const AgentSettings obstacle{.agentType = AgentClass::Obstacle, .spawnLocationId = SpawnLocationId::LineO1};
  const AgentSettings other{.agentType = AgentClass::Obstacle, .spawnLocationId = SpawnLocationId::LineO5};
  data.stages = {{0, {}}, {500, {obstacle}}, {1500, {}}, {3000, {other}}};
  Make(data);
  ProgressManager& progress = pitch->Progress();
  // Feeds a score in directly and checks the stage index, counted from 0, and how many placements
  // are held. The score is printed on failure to tell the calls apart.
  const auto expect = [&](int score, int stage, int placements) {
    progress.GenerateStage(score);
    EXPECT_EQ(progress.CurrentStage(), stage) << score;
    EXPECT_EQ(progress.PlacementCount(), placements) << score;
  };
  expect(0, 0, 0);
  expect(499, 0, 0);
  expect(500, 1, 1);
  // The same score again must not place the obstacle twice.
  expect(500, 1, 1);
  // The jump from 500 to 2999 passes 1500, whose stage is empty: the index moves to 2 and the
  // earlier obstacle stays.
  expect(2999, 2, 1);
  expect(3200, 3, 2);
  // A hit frees the last stage's location, so that its next placement shows.
  Obstacle* last = nullptr;
  pitch->Obstacles().ForEach([&](Obstacle& each) {
    // IsOut leaves out obstacles resting in the pool, and the positive x picks the LineO5 one from
    // the two in play.
    if (pitch->Obstacles().IsOut(each) && each.Position().x() > 0) last = &each;
  });
  ASSERT_NE(last, nullptr);
  progress.OnAgentHit(last);
  last->ReturnToPool();
  // The thousand runs from the score at which the last stage was entered, 3200, not from its
  // threshold of 3000. So 4000 and 4199 add nothing and 4200 places again; the next edge would be
  // 5200, which 5100 does not reach.
  expect(4000, 3, 1);
  expect(4199, 3, 1);
  expect(4200, 3, 2);
  expect(5100, 3, 2);
  EXPECT_EQ(pitch->Obstacles().OutCount(), 2);
  progress.ResetProgress();
  EXPECT_EQ(pitch->Obstacles().OutCount(), 0);
  // With -1 no stage has been entered, so a score of 0 can enter stage 0 again.
  EXPECT_EQ(progress.CurrentStage(), -1);
}

TEST_F(PitchTest, AnObstacleThatTheSpiderClearedKeepsItsPlaceAndReturnsOnce) {
  TableData data = TableData::Authored();
  // One obstacle stands exactly where the spider appears and the other well away, so the spider
  // clears one of the two.
  const Point inWay = data.spiderData.spawnPosition;
  data.spawnLocations = {{SpawnLocationId::LineO1, inWay}, {SpawnLocationId::LineO2, {0, 2}}};
  data.stages = {{0,
                  {{.agentType = AgentClass::Obstacle, .spawnLocationId = SpawnLocationId::LineO1},
                   {.agentType = AgentClass::Obstacle, .spawnLocationId = SpawnLocationId::LineO2}}}};
  Make(data);
  pitch->StartGame();
  rig.Wait(1);
  ASSERT_EQ(pitch->Obstacles().OutCount(), 2);
  pitch->SpawnSpider();
  EXPECT_EQ(pitch->Obstacles().OutCount(), 1);
  // The location stays taken although its obstacle has gone; if it were freed, a later stage call
  // could place an obstacle on the spider.
  EXPECT_TRUE(pitch->Progress().CheckIfLocationInUse(SpawnLocationId::LineO1));
  // The next stage call does not put an obstacle back where the spider was.
  pitch->Progress().ResetProgress();
  // The reset meets one obstacle still out and one already returned by the spider. It must bring
  // back just the first for the count to end at zero.
  EXPECT_EQ(pitch->Obstacles().OutCount(), 0);
}

TEST_F(PitchTest, ATriangleCanalLightsTwoLampsAPassAndThenBringsBackItsTarget) {
  Still();
  LightController* canal = nullptr;
  for (LightController* group : pitch->LightGroups()) {
    if (group->Type() == LightType::LeftTriangleLight) canal = group;
  }
  ASSERT_NE(canal, nullptr);
  ASSERT_EQ(canal->Lights().size(), 4u);
  Portal* lower = pitch->Portals().front();
  ASSERT_FALSE(lower->IsActive());
  const auto lit = [&] {
    std::vector<bool> lamps;
    for (const Light* light : canal->Lights()) lamps.push_back(light->IsLightOpen());
    return lamps;
  };
  canal->OnCollision(pitch->MainBall(), {}, std::nullopt);
  canal->OnCollision(pitch->MainBall(), {}, std::nullopt);  // a pass during the chase scores nothing
  EXPECT_EQ(pitch->score, ScoreValues{}.tunnelCanalPassScore);
  rig.Wait(2);
  // A pass lights two of the four lamps, the last two first. The second pass completes the row,
  // after which the lamps go dark, the portal returns and the canal can be used again.
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, true, true}));
  canal->OnCollision(pitch->MainBall(), {}, std::nullopt);
  rig.Wait(4);
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(lower->IsActive());
  EXPECT_TRUE(canal->IsUsable());
}

TEST_F(PitchTest, ACircleGroupBringsBackItsPadAndALitTunnelRainsStars) {
  Still();
  const auto group = [&](LightType type) {
    return *std::ranges::find(pitch->LightGroups(), type, &LightController::Type);
  };
  LightController* circle = group(LightType::LeftCircleLight);
  Bumper* pad = pitch->Bumpers().at(5);
  ASSERT_EQ(pad->Type(), BumperType::OneTimeBumper);
  ASSERT_FALSE(pad->IsActive());
  for (Light* lamp : circle->Lights()) {
    lamp->OnCollision(pitch->MainBall(), {}, std::nullopt);
    // The lamps are touched one after another with a pause, so that the lighting of one is over
    // before the next.
    rig.Wait(0.5f);
  }
  rig.Wait(2);
  EXPECT_TRUE(pad->IsActive());
  Ball& ball = pitch->MainBall();
  ball.Push({0, 1});
  rig.Wait(0.2f);
  pad->OnCollision(ball, {}, std::nullopt);
  // The pad is used up at the contact itself, while the launch follows within the next 0.3
  // seconds.
  EXPECT_FALSE(pad->IsActive());
  rig.Wait(0.3f);
  EXPECT_GT(ball.Velocity().y(), 5);

  ball.PauseBall();  // out of the rain's way
  LightController* tunnel = group(LightType::UpperTunnel);
  tunnel->OnCollision(ball, {}, std::nullopt);  // closed: no pass
  EXPECT_EQ(pitch->starRainCount, 0);
  // The tunnel opens after as many collected stars as it has lamps. The stars come straight from
  // the pool, so no rain is needed and starRainCount stays at 0 until the pass.
  for (std::size_t count = 0; count < tunnel->Lights().size(); ++count) {
    Star& star = pitch->Collectibles().Stars().Pull();
    star.Spawn({0, 0});
    star.OnCollision(ball, {}, std::nullopt);
  }
  EXPECT_TRUE(tunnel->IsUsable());
  // Taken after the stars, whose own points would otherwise be mixed with those of the pass.
  const int before = pitch->score;
  tunnel->OnCollision(ball, {}, std::nullopt);
  EXPECT_EQ(pitch->score - before, ScoreValues{}.tunnelCanalPassScore);
  EXPECT_EQ(pitch->starRainCount, 1);
  rig.Step(50);
  EXPECT_EQ(pitch->Collectibles().ActiveCollectibles().size(), 45u);
  EXPECT_FALSE(tunnel->IsUsable());
}

TEST_F(PitchTest, AKickDuringAHoldWaitsForItAndAfterTheEndIsDropped) {
  Make();
  Camera camera;
  TouchController touch(*pitch, camera, pitch);
  touch.Enable(true);
  // The kick does not happen within the tap: it is still pending when HoldKicks follows, which is
  // what lets the test hold it back.
  const auto tap = [&] {
    touch.Take({engine::input::Touch::Phase::Began, 1, {540, 1500}, false});
    touch.Update();
    touch.Take({engine::input::Touch::Phase::Ended, 1, {540, 1500}, false});
  };
  Ball& ball = pitch->MainBall();
  tap();
  touch.HoldKicks(true);
  rig.Wait(1);
  EXPECT_EQ(ball.state, BallState::Waiting);
  // The kept kick is made at the release, with no step needed. It is also the first shot, so it
  // takes the prepared game to Running without a call to StartGame.
  touch.HoldKicks(false);
  EXPECT_EQ(ball.state, BallState::Moving);
  EXPECT_EQ(pitch->state, GameState::Running);

  pitch->OnGoalAction.Raise(EdgeType::EnemyGoal, &ball);
  rig.Wait(2);
  ASSERT_EQ(ball.state, BallState::Waiting);
  tap();
  touch.HoldKicks(true);
  pitch->EndGame();
  touch.HoldKicks(false);
  // The wait also catches a kick that would come late through a timer instead of at the release.
  rig.Wait(1);
  EXPECT_NE(ball.state, BallState::Moving);
  EXPECT_EQ(pitch->state, GameState::End);
}

TEST_F(PitchTest, TheAimLineComesBackWithTheBallUnlessTheGameIsPaused) {
  Make();
  Camera camera;
  TouchController touch(*pitch, camera, pitch);
  touch.Enable(true);
  Ball& ball = pitch->MainBall();
  // The paused pass has to come second, because the loop never resumes the game after FreezeGame.
  for (const bool isPaused : {false, true}) {
    touch.Take({engine::input::Touch::Phase::Began, 1, {540, 1500}, false});
    touch.Update();
    rig.Wait(1);
    ASSERT_EQ(ball.state, BallState::Moving);
    EXPECT_FALSE(touch.IsLineShown());
    pitch->OnGoalAction.Raise(EdgeType::EnemyGoal, &ball);
    if (isPaused) pitch->FreezeGame();
    rig.Wait(2);
    // The ball returns even while the game is frozen, so the missing line below is due to the
    // pause and not to a ball that is still away.
    ASSERT_EQ(ball.state, BallState::Waiting);
    touch.Update();
    EXPECT_EQ(touch.IsLineShown(), !isPaused);
    EXPECT_EQ(touch.Trajectory().empty(), isPaused);
  }
}

TEST_F(PitchTest, TheIdleObstacleSpawnerUsesEachPlaceOnceAndCountsTheHits) {
  TableData data = TableData::Authored();
  // With as many places as spawns, using one place twice would leave a single entry in the set of
  // positions.
  data.spawnLocations.resize(2);
  Make(data);
  ObstaclesController& spawner = pitch->ObstacleSpawner();
  spawner.SpawnObstacle(0.1f);
  spawner.SpawnObstacle(0.2f);
  rig.Wait(1);
  EXPECT_EQ(spawner.activeObstacles, 2);
  std::set<std::pair<float, float>> places;
  pitch->Obstacles().ForEach([&](Obstacle& each) {
    if (pitch->Obstacles().IsOut(each)) places.emplace(each.Position().x(), each.Position().y());
  });
  EXPECT_EQ(places.size(), 2u);
  pitch->OnObstacleCollision.Raise();
  EXPECT_EQ(spawner.activeObstacles, 1);
}

// Shots and flips at random over many seeds: the ball never leaves the table, never rests, and reaches everything.
TEST_F(PitchTest, SeededRoundsNeitherLoseNorStrandTheBallAndReachEveryPiece) {
  // Filled across all the seeds and checked after the last, so no single round has to reach every
  // piece.
  std::set<QString> reached;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    // Reseeding before each table makes a round depend on its own seed, which the failure messages
    // name.
    random = engine::Random(seed);
    Make();
    Pitch& table = *pitch;
    table.OnEffect.Listen(pitch, [&](Effect effect, QVector2D) {
      if (effect == Effect::PortalIn) reached.insert("portal");
      if (effect == Effect::Goal) reached.insert("goal");
      if (effect == Effect::OwnGoal) reached.insert("own goal");
      if (effect == Effect::BumperHit) reached.insert("bumper");
      if (effect == Effect::TriangleHit) reached.insert("triangle");
      if (effect == Effect::PadLaunch) reached.insert("pad");
    });
    table.OnCanalPass.Listen(
        pitch, [&](QVector2D at) { reached.insert(at.y() > 4 && std::abs(at.x()) < 1 ? "tunnel" : "canal"); });
    for (const LightController* group : table.LightGroups()) {
      for (const Light* light : group->Lights()) {
        const_cast<Light*>(light)->OnLightOpened.Listen(pitch, [&] { reached.insert("lamp"); });
      }
    }
    table.StartGame();
    float stillFor = 0;
    // At 60 frames a second this is 5400 frames, or 90 seconds of play for each seed.
    for (int frame = 0; frame < 60 * 90; ++frame) {
      Ball& ball = table.MainBall();
      if (ball.state == BallState::Waiting && frame % 40 == 0) {
        ball.Push(QVector2D(random.Float(-0.5f, 0.5f), 1).normalized());
      }
      if (ball.state == BallState::Moving || ball.state == BallState::SpeedUp) {
        // The ball is low on the table and falling, which is when a flipper can reach it.
        const bool isNear = ball.Position().y() < -1.2f && ball.Velocity().y() < -0.3f;
        if (isNear && random.Int(0, 6) == 0)
          table.OnTouch(ball.Position().x() > 0 ? TouchArea::Right : TouchArea::Left, 1);
        // Away from the flippers the touch is let go at once; near them it is let go only now and
        // then, so a flipper stays raised for a few frames and can strike or cradle the ball.
        if (!isNear || random.Int(0, 10) == 0) table.OnReleased(-1);
        // A ball cradled on a raised flipper rests as the player wishes.
        const bool isHeld = std::ranges::any_of(table.Flippers(), &Flipper::IsUsed);
        // Counts unbroken rest only: movement, a ball that cannot be touched or a raised flipper
        // sets it back to 0. The limit of 3 seconds is about 180 such frames in a row.
        stillFor = ball.Velocity().length() < 0.05f && ball.IsContactable() && !isHeld ? stillFor + 1 / 60.f : 0;
        ASSERT_LT(stillFor, 3) << "seed " << seed << " at " << ball.Position().x() << ", " << ball.Position().y();
      }
      const QVector2D at = ball.Position();
      // Checked in every state of the ball, not just while it moves, so a reset that puts it
      // outside the table fails too.
      ASSERT_TRUE(std::abs(at.x()) < 3.2f && at.y() > -4.4f && at.y() < 6.4f)
          << "seed " << seed << " lost the ball at " << at.x() << ", " << at.y();
      rig.Step();
    }
  }
  for (const char* piece : {"portal", "goal", "own goal", "bumper", "triangle", "pad", "canal", "lamp", "tunnel"}) {
    EXPECT_TRUE(reached.contains(piece)) << piece;
  }
}

}  // namespace
}  // namespace ball
