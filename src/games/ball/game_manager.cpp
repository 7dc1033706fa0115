/*
 * Runs a round from start-up to the hand-over of its score, between the pitch, the touch input,
 * the boosters and the screens. StartUp prepares everything, the first shot starts the clock, and
 * Countdown ends in TimeOut, which either revives the round or opens the end screen. Pausing and
 * the revive offer can overlap, so each has its own flag, and play goes on only when neither holds
 * it. A further flag lets the end screen and the exit from the settings hand the game over just
 * once between them.
 */
#include "games/ball/game_manager.h"

#include "audio/sounds.h"
#include "engine/core/log.h"
#include "engine/scene/items.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "foundation/haptics/haptic_manager.h"
#include "games/ball/bolvo_game.h"
#include "games/ball/scene/pool_manager.h"
#include "platform/games/game.h"
#include "platform/session/platform_game_session_handler.h"

namespace ball {
namespace {

using foundation::GameEndFailType;
using foundation::GameEndStatus;
using foundation::HapticManager;
using foundation::HapticType;
using Sessions = platform::PlatformGameSessionHandler;

constexpr auto GAME = foundation::GameName::bolvo;

// Fractions are cut off, so 59.9 seconds show as 59.
QString ClockText(float seconds) { return engine::MinutesText(engine::TruncateToInt(seconds)); }

}  // namespace

GameManager::GameManager() = default;

void GameManager::OnStarted() {
  // Read before it is overwritten, because Restore gives this value back.
  defaultFixedDeltaTime_ = engine::clock::FixedStep();
  engine::clock::SetFixedStep(FIXED_DELTA_TIME);
  engine::input::SetMultiTouch(true);

  camera_.canvas = size();
  camera_.centre = ToVector(TableData::Authored().cameraCentre);
  pitch_ = new Pitch(TableData::Authored(), BolvoGame::Scores(), engine::PlayRandom(), this);
  touch_ = new TouchController(*pitch_, camera_, this);
  touch_->OnShoot.Listen(this, &GameManager::OnShoot);
  touch_->OnTouch.Listen(this, [] { HapticManager::CallHaptic(HapticType::LightImpact); });
  pitch_->OnScore.Listen(this, &GameManager::OnScore);
  pitch_->OnGoalCounted.Listen(this, &GameManager::OnGoalCounted);
  pitch_->OnPlayStopped.Listen(this, &GameManager::StopPlay);
  engine::input::OnTouch.Listen(this, [this](engine::input::Touch touch) {
    if (touch_) touch_->Take(touch);
  });
  settingsButton->OnClick.Listen(this, [this] {
    EnableTouchController(false);
    OnSettingsPressed();
  });
  StartUp();
}

engine::Routine GameManager::StartUp() {
  if (conditionalRewardController) conditionalRewardController->Initialize(this);
  // Touches stay off during the waits below, until the pools and the scene are ready.
  EnableTouchController(false);
  co_await scene->pools->Initialize(pitch_);
  scene->Attach(*pitch_);
  co_await NextFrame();
  scene->Show(*pitch_, camera_, *touch_);
  if (boosterManager) {
    boosterManager->Initialize(this);
    boosterManager->GameStartActivateBoosters();
  }
  // The settings open with the first shot, in OnShoot.
  EnableSettings(false);
  if (endScreenController) endScreenController->Initialize(this);
  if (tutorialManager) tutorialManager->Initialize(this, boosterManager, conditionalRewardController);
  // Until the first tick the clock shows the whole round.
  const platform::Game* game = Sessions::ReturnGame(GAME);
  time = ClockText(game ? game->ReturnGameDuration() : 0);
  PrepareGame();
  EnableTouchController(true);
}

// Resets a round without starting its clock, which waits for the first shot. It serves the
// start-up as well as a new round after the end.
void GameManager::PrepareGame() {
  showsStartCircle = true;
  isTimePressure = false;
  allyGoals = 0;
  opponentGoals = 0;
  elapsedTime_ = 0;
  pitch_->PrepareGame();
  score = 0;
  const platform::Game* game = Sessions::ReturnGame(GAME);
  timeRemaining_ = game ? game->ReturnGameDuration() : 0;
  touch_->EnableLine(true);
  // An earlier round's loop is stopped first, or two crowds would sound at once.
  crowd_ = crowd_.Stop();
  crowd_ = audio::Sound("Ball/crowd").Play().SetLoop(audio::LOOP_FOREVER);
  EnableTouchController(true);
  // Both are seconds of play that Countdown compares for equality, so they have to be whole. The
  // two ranges lie apart, so the spawns never fall together.
  spiderFirstSpawnTime_ = engine::PlayRandom().Int(20, 50);
  spiderSecondSpawnTime_ = engine::PlayRandom().Int(70, 100);
  isHandedOver_ = false;
}

void GameManager::OnFrame() {
  if (!pitch_) return;
  // Taken anew on each frame, so that a resized canvas is followed before touches and scene use
  // the camera.
  camera_.canvas = size();
  touch_->Update();
  scene->Show(*pitch_, camera_, *touch_);
  gameState = static_cast<int>(pitch_->state);
}

void GameManager::EnableTouchController(bool isEnabled) {
  if (touch_) touch_->Enable(isEnabled);
}

// Locked, not disabled: a disabled item lets its tap through to the pitch.
void GameManager::EnableSettings(bool isEnabled) { settingsButton->SetInteractable(isEnabled); }

void GameManager::EnableBoosters(bool isEnabled) {
  if (!boosterManager) return;
  isEnabled ? boosterManager->ActivateCheckBoosters() : boosterManager->DeactivateBoosters();
}

// Each shot makes boosters and settings available again after a goal has locked them, but in the
// tutorial the boosters are left as they are.
void GameManager::OnShoot() {
  if (pitch_->shootCount == 0) {
    StartGame();
    showsStartCircle = false;
  }
  if (!IsTutorialActive()) EnableBoosters(true);
  EnableSettings(true);
  HapticManager::CallHaptic(HapticType::Success);
  // Counted last, since the test above needs the first shot to find zero.
  ++pitch_->shootCount;
}

void GameManager::StartGame() {
  // Countdown waits a second before it looks at the pitch's state, so it may be launched ahead of
  // the pitch's own start.
  Countdown();
  pitch_->OnEffect.Raise(Effect::Start, pitch_->MainBall().Position());
  pitch_->StartGame();
  if (conditionalRewardController) conditionalRewardController->EnableRewardRoutine();
  if (!IsTutorialActive()) EnableBoosters(true);
}

engine::Routine GameManager::Countdown() {
  while (true) {
    co_await Seconds(1);
    const bool ticks = pitch_->state == GameState::Running;
    if (ticks) {
      ++elapsedTime_;
      timeRemaining_ -= 1;
    }
    // Tested even when the second did not count, because OnPlatformResumed can take time away
    // during a pause. Zero is still shown for a second: a round of 60 ends on the 61st tick.
    if (timeRemaining_ < 0) {
      TimeOut();
      co_return;
    }
    UpdateTime();
    if (!ticks) continue;
    if (elapsedTime_ == spiderFirstSpawnTime_ || elapsedTime_ == spiderSecondSpawnTime_) pitch_->SpawnSpider();
    if (timeRemaining_ == BolvoGame::TimePressureStartLimit()) isTimePressure = true;
  }
}

void GameManager::UpdateTime() { time = ClockText(timeRemaining_); }

void GameManager::OnScore(int value, QVector2D position, bool isDoubled) {
  score = pitch_->score;
  if (!popups) return;
  QPointF at = scene->CanvasPoint(position);
  const platform::ScorePopups::Look look;
  // A popup climbs by its rise, so it starts low enough to end below the HUD. With an edge at 200,
  // a rise of 80 and a size of 50, it starts no higher than 330.
  const qreal lowest = engine::ToCanvas(this, QPointF(0, hudBottom)).y() + look.rise + look.size;
  at.setY(std::max(at.y(), lowest));
  // The value is already doubled here, so 20 is shown as "10 x 2".
  if (isDoubled) {
    popups->Show(QString("%1 x 2").arg(value / 2), at,
                 {.color = QColor::fromRgbF(1, 0.92156863f, 0.015686275f), .size = 64});
  } else {
    popups->Show(QString::number(value), at, {.color = Qt::white, .size = 64});
  }
  // Each popup ends with a tap of the hand.
  engine::DelayedCall(this, look.seconds, [] { HapticManager::CallHaptic(HapticType::MediumImpact); });
}

void GameManager::OnGoalCounted(bool isAlly, bool stopsPlay) {
  allyGoals = pitch_->allyGoalCount;
  opponentGoals = pitch_->opponentGoalCount;
  isAllyGoal = isAlly;
  // Two goals in a row by one side leave isAllyGoal unchanged, but this number changes with each
  // goal.
  goalPops = goalPops + 1;
  score = pitch_->score;
  if (stopsPlay) StopPlay();
}

// Reached from a goal that stops play and from the pitch's own signal. The next shot undoes the
// locks.
void GameManager::StopPlay() {
  EnableSettings(false);
  const ShakeData& shake = pitch_->Data().goalShake;
  Shake(shake.duration, shake.strength, shake.vibrato);
  EnableBoosters(false);
}

void GameManager::OnBoosterClicked(PaidBooster tier) {
  // The booster bar casts the tier from a plain number, so a value outside the enum's range can
  // arrive.
  if (tier < PaidBooster::Shield || tier > PaidBooster::DoubleScore) {
    engine::log::Error(engine::Format("No booster of tier {0}", static_cast<int>(tier)));
    return;
  }
  pitch_->ApplyBooster(tier);
}

// Freezes balls and kicks while the revive offer is open, then either resumes with extra time or
// ends the round.
engine::Routine GameManager::TimeOut() {
  EnableTouchController(false);
  EnableSettings(false);
  pitch_->HoldBalls(true);
  touch_->HoldKicks(true);
  const QPointer<GameManager> self = this;
  // Set before the wait, so that closing the settings meanwhile does not release the balls.
  isOfferOpen_ = true;
  const bool isRevived = co_await CheckGameEndRevive(GameEndFailType::BolvoTimeRevive);
  // During the wait this object may have been destroyed, or the game handed over by the exit from
  // the settings.
  if (!self || isHandedOver_) co_return;
  isOfferOpen_ = false;
  if (isRevived) {
    EnableSettings(true);
    // Under a pause panel that is still open, play waits for the panel to close.
    if (!isSettingsOpen_) {
      EnableTouchController(true);
      pitch_->HoldBalls(false);
      touch_->HoldKicks(false);
    }
    // Assigned, not added, so a remainder below zero does not shorten the extra time.
    timeRemaining_ = Sessions::ReturnGameReviveExtraTime(GAME);
    // The earlier countdown returned when it called TimeOut, so a new one has to run.
    Countdown();
    co_return;
  }
  pitch_->EndGame();
  OnGameTimeEnd();
  if (boosterManager) boosterManager->GameEndDeactivateBoosters();
  // The end screen's last step calls OnEndAnimationFinish, which hands the score over.
  if (endScreenController)
    endScreenController->StartEndScreenAnimation(pitch_->allyGoalCount, pitch_->opponentGoalCount);
  EnableTouchController(false);
  crowd_ = crowd_.Stop();
  touch_->HoldKicks(false);
  touch_->EnableLine(false);
}

void GameManager::OnEndAnimationFinish() {
  // The flag is shared with OnExitFromSettings, so whichever comes first hands over, and
  // PrepareGame clears it for the next round.
  if (std::exchange(isHandedOver_, true)) return;
  score = pitch_->score;
  // Opened outside a session, nothing takes the game away, so the next tap starts a new one here. Asked first: the
  // hand-over closes the session.
  const bool isAlone = !Sessions::IsSessionOpen();
  OnGameEnd(GameEndStatus::timeover, 0);
  if (isAlone) PrepareGame();
}

void GameManager::OnSettingsPressed() {
  if (!pitch_ || pitch_->state == GameState::End || isSettingsOpen_) return;
  isSettingsOpen_ = true;
  // Any state but Running stops Countdown from counting seconds, though its loop goes on.
  pitch_->state = GameState::Paused;
  pitch_->HoldBalls(true);
  EnableTouchController(false);
  touch_->HoldKicks(true);
  pitch_->Collectibles().ReturnPoolActiveCollectibles();
  BasePlatformGame::OnSettingsPressed();
}

void GameManager::OnSettingsCanvasClosed() {
  // The exchange stands first, so the panel counts as closed even when the other conditions leave
  // play alone.
  if (!std::exchange(isSettingsOpen_, false) || !pitch_ || pitch_->state == GameState::End || isHandedOver_) return;
  pitch_->state = GameState::Running;
  // The revive offer that came up under the panel holds play until it is answered.
  if (isOfferOpen_) return;
  pitch_->HoldBalls(false);
  EnableTouchController(true);
  pitch_->Collectibles().EnableSpawn(true);
  touch_->HoldKicks(false);
}

// The time away comes off the round. If that takes it below zero, Countdown notices at its next
// second.
void GameManager::OnPlatformResumed(float elapsedSeconds) { timeRemaining_ -= elapsedSeconds; }

void GameManager::OnExitFromSettings(int shownScore) {
  if (std::exchange(isHandedOver_, true)) return;
  // Ends the countdown too, so no time-out can follow the exit.
  StopAllRoutines();
  EnableTouchController(false);
  BasePlatformGame::OnExitFromSettings(shownScore);
}

void GameManager::RestartGame() {
  PrepareGame();
  engine::log::Info("Implement Restart");
}

void GameManager::SendGameDataToAnalytics(GameEndStatus status) {
  Sessions::SendGameEndEvent(
      status,
      {
          {"score", score},
          {"goal_score",
           QString("%1-%2").arg(pitch_ ? pitch_->allyGoalCount : 0).arg(pitch_ ? pitch_->opponentGoalCount : 0)},
          {"star_rain", pitch_ ? pitch_->starRainCount : 0},
          {"game_duration", elapsedTime_},
      });
}

void GameManager::OnDisabled() { Restore(); }

// Every way out gives the step and the single touch back.
void GameManager::Restore() {
  if (std::exchange(isRestored_, true)) return;
  // A step that was never saved, or is not above zero, gives way to the engine's default.
  engine::clock::SetFixedStep(defaultFixedDeltaTime_ > 0 ? defaultFixedDeltaTime_ : engine::clock::DEFAULT_FIXED_STEP);
  engine::input::SetMultiTouch(false);
  crowd_ = crowd_.Stop();
}

}  // namespace ball
