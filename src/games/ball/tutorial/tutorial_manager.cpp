/*
 * Leads a new player through the lessons by listening to shots, touches, goals and booster clicks,
 * with tutorialStep_ deciding what an event means. The first shot opens screen 1 on a frozen game,
 * and the next event picks the branch. A touch goes straight on to the money lesson, which the
 * next goal opens and a shot ends. A goal instead shows screens 2 and 3, then the booster lesson
 * at the following goal, and joins the money lesson after that. Listeners are switched on for the
 * awaited event, and finishing a branch records it in the preferences.
 */
#include "games/ball/tutorial/tutorial_manager.h"

#include "engine/text/terms.h"
#include "engine/tween/tweens.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "games/ball/game_manager.h"

namespace ball {
namespace {

using foundation::AnalyticsManager;
using Prefs = foundation::PlayerPrefsManager;
using platform::BoosterTier;

constexpr auto GAME = foundation::GameName::bolvo;
constexpr float MONEY_LESSON_LIFETIME = 15;
constexpr float HIGHLIGHT_TIME = 0.42f;

}  // namespace

void TutorialManager::Initialize(GameManager* gameManager, BoosterManager* boosterManager,
                                 ConditionalRewardController* conditionalRewardController) {
  gameManager_ = gameManager;
  boosterManager_ = boosterManager;
  conditionalRewardController_ = conditionalRewardController;
  showsHighlight = false;
  // A round that ends mid-lesson takes the lesson's screens with it, so that none shows under the end screen.
  gameManager->GetPitch()->OnGameEndAction.Listen(this, [this] {
    HideScreens();
    showsDelay = false;
    ResetHighlight();
  });
  SetTutorialStep();
}

void TutorialManager::SetTutorialStep() {
  // The full flag is tested first, as the weaker one can be set along with it. A player who has
  // finished one booster lesson gets no listener here, so no lesson starts; only the last branch
  // waits for the first shot.
  if (Prefs::IsGameTutorialDone(GAME)) {
    tutorialStep_ = TutorialStep::Done;
    isTutorialActive_ = false;
  } else if (Prefs::IsGameTutorialAndOneBoosterTutorialDone(GAME)) {
    isTutorialActive_ = false;
  } else {
    tutorialStep_ = TutorialStep::GameTutorial;
    isTutorialActive_ = true;
    ListenShoot(true);
  }
}

void TutorialManager::ListenShoot(bool isOn) {
  // The old subscription goes before a new one is made, so switching on twice still gives one call
  // per shot. Without a manager this only unsubscribes. The three methods below keep the same
  // pattern.
  shoot_.Remove();
  if (isOn && gameManager_) shoot_ = gameManager_->Touch()->OnShoot.Listen(this, &TutorialManager::OnShoot);
}

void TutorialManager::ListenTouch(bool isOn) {
  touch_.Remove();
  if (isOn && gameManager_) touch_ = gameManager_->Touch()->OnTouch.Listen(this, [this] { OnTouch(); });
}

void TutorialManager::ListenGoal(bool isOn) {
  goal_.Remove();
  if (isOn && gameManager_) goal_ = gameManager_->GetPitch()->OnGoalAction.Listen(this, [this] { OnGoal(); });
}

void TutorialManager::ListenBooster(bool isOn) {
  booster_.Remove();
  if (isOn && boosterManager_) {
    booster_ = boosterManager_->OnBoosterClickedAction.Listen(this, &TutorialManager::OnBoosterUsed);
  }
}

void TutorialManager::StopListening() {
  ListenShoot(false);
  ListenTouch(false);
  ListenGoal(false);
  ListenBooster(false);
}

void TutorialManager::OnShoot() {
  // One shot is enough, so listening ends before the step is looked at. The same event opens the
  // first lesson and closes the money lesson.
  ListenShoot(false);
  if (tutorialStep_ == TutorialStep::GameTutorial) {
    FirstScreen();
  } else if (tutorialStep_ == TutorialStep::ConditionalRewardTutorial) {
    EndConditionalRewardTutorial();
  }
}

engine::Routine TutorialManager::FirstScreen() {
  if (boosterManager_) boosterManager_->DeactivateBoosters();
  co_await Seconds(firstScreenActivateDelay);
  // Time has passed since the shot, so the manager is looked at again before use.
  if (!gameManager_) co_return;
  gameManager_->EnableSettings(false);
  showsTutorialUI = true;
  screen = 1;
  gameManager_->FreezeGame();
  // The 9 holds while screen 1 is up; OnTouch or OnGoal sets 3, whichever comes first.
  gameManager_->ChangeOrderOfFlippers(9);
  // Neither event is heard until the delay runs out, so a touch left over from the shot cannot
  // dismiss the screen unread.
  ActivateNextButtonDelay([this] {
    ListenTouch(true);
    ListenGoal(true);
  });
  AnalyticsManager::SendGameTutorialStepEvent(1);
}

// Runs delayFill from 1 down to 0 over tutorialDelaySecond, then calls onDone. Callers do not wait
// for it, so their next lines run while the countdown is still going. The callback is taken by
// value to outlive the caller's scope.
engine::Task<> TutorialManager::ActivateNextButtonDelay(std::function<void()> onDone) {
  const QPointer<TutorialManager> self = this;
  showsDelay = true;
  delayFill = 1;
  co_await engine::tween::To(this, delayFill, 0, tutorialDelaySecond).Ease(QEasingCurve::Linear);
  // The manager may be deleted during the countdown. The callbacks hold a plain this, so they must
  // not run after that.
  if (!self) co_return;
  onDone();
  showsDelay = false;
}

void TutorialManager::HideScreens() {
  showsTutorialUI = false;
  screen = 0;
}

void TutorialManager::OnTouch() {
  ListenTouch(false);
  if (tutorialStep_ != TutorialStep::GameTutorial || !gameManager_) return;
  HideScreens();
  gameManager_->ChangeOrderOfFlippers(3);
  gameManager_->ResumeGame();
  gameManager_->EnableSettings(true);
  // The goal listener stays on, so the next goal finds this step and opens the money lesson.
  tutorialStep_ = TutorialStep::ConditionalRewardTutorial;
}

void TutorialManager::OnGoal() {
  if (!gameManager_) return;
  // One listener serves three lessons, and the step picks which. The two Begin methods switch it
  // off; the branch below keeps it, as the goal after screen 3 has to start the booster lesson.
  if (tutorialStep_ == TutorialStep::ConditionalRewardTutorial) return BeginConditionalRewardTutorial();
  if (tutorialStep_ == TutorialStep::FirstBoosterTutorial) return BeginFirstBoosterTutorial();
  // The longer branch: the first screen gives way to the second.
  ListenTouch(false);
  gameManager_->ChangeOrderOfFlippers(3);
  gameManager_->EnableSettings(false);
  gameManager_->FreezeGame();
  gameManager_->EnableTouchController(false);
  showsTutorialUI = true;
  screen = 2;
  showsTapToContinue = false;
  ActivateNextButtonDelay([this] {
    isSecondButtonBound_ = true;
    showsTapToContinue = true;
  });
  AnalyticsManager::SendGameTutorialStepEvent(2);
}

void TutorialManager::secondTutorialButton() {
  // The flag is set when the delay ends and taken by the first press, so early and repeated
  // presses do nothing.
  if (!std::exchange(isSecondButtonBound_, false)) return;
  showsTapToContinue = false;
  ActivateNextButtonDelay([this] {
    isThirdButtonBound_ = true;
    showsTapToContinue = true;
  });
  screen = 3;
}

void TutorialManager::thirdTutorialButton() {
  if (!std::exchange(isThirdButtonBound_, false) || !gameManager_) return;
  gameManager_->ResumeGame();
  gameManager_->EnableTrajectoryLine(true);
  gameManager_->EnableSettings(true);
  HideScreens();
  gameManager_->EnableTouchController(true);
  // The next goal now leads to BeginFirstBoosterTutorial.
  tutorialStep_ = TutorialStep::FirstBoosterTutorial;
}

void TutorialManager::BeginFirstBoosterTutorial() {
  ListenGoal(false);
  HighLightBooster(static_cast<int>(BoosterTier::Tier1Booster));
}

// A tier without a fee from the backend can never be used, so its lesson is skipped.
void TutorialManager::HighLightBooster(int tier) {
  platform::BaseBoosterButton* button =
      boosterManager_ ? boosterManager_->ReturnTierBoosterButton(static_cast<BoosterTier>(tier)) : nullptr;
  if (!button || !button->IsInitialized()) {
    // Skipping tier 1 still has to move the tutorial on, so it ends as though the booster had been
    // used. For other tiers nothing is shown and the game is not frozen.
    if (tier == static_cast<int>(BoosterTier::Tier1Booster)) EndFirstBoosterTutorial();
    return;
  }
  gameManager_->EnableSettings(false);
  gameManager_->EnableTouchController(false);
  gameManager_->FreezeGame();
  ListenBooster(true);
  // The tier completes the key: tier 1 reads Ball/BVBoosterTutorialText1.
  boosterTutorialText = engine::terms::Text("Ball/BVBoosterTutorialText" + QString::number(tier));
  highlightTier = tier;
  highlightedButton = button;
  showsHighlight = true;
  // The booster becomes usable only after the highlight time. The call runs later, so it checks
  // the manager again.
  engine::DelayedCall(this, HIGHLIGHT_TIME, [this, tier] {
    if (!boosterManager_) return;
    boosterManager_->DisableBoosterExcluded(static_cast<BoosterTier>(tier));
    boosterManager_->UnlockBooster(static_cast<BoosterTier>(tier));
  });
}

void TutorialManager::OnBoosterUsed(platform::BoosterData* data) {
  if (!data) return;
  switch (data->tier) {
    case 3:
      EndLastBoosterTutorial();
      AnalyticsManager::SendGameTutorialStepEvent(5);
      return;
    case 2:
      ResetHighlight();
      // Tier 3 follows a second after tier 2 is used, and its use ends the booster lessons.
      engine::DelayedCall(this, 1, [this] { HighLightBooster(3); });
      AnalyticsManager::SendGameTutorialStepEvent(4);
      return;
    case 1:
      // The booster listener is still on after this lesson. Without the check, a later tier 1 use
      // would set the step back and send event 3 again.
      if (tutorialStep_ == TutorialStep::FirstBoosterTutorial) EndFirstBoosterTutorial();
      return;
    default:
      return;
  }
}

void TutorialManager::EndFirstBoosterTutorial() {
  if (!gameManager_) return;
  gameManager_->EnableSettings(true);
  ResetHighlight();
  // Saved here, before the money lesson, so SetTutorialStep starts no lesson the next time even if
  // that one is never finished.
  Prefs::SetGameTutorialAndOneBoosterTutorialDone(GAME, true);
  AnalyticsManager::SendGameTutorialStepEvent(3);
  gameManager_->EnableTouchController(true);
  gameManager_->ResumeGame();
  gameManager_->EnableTrajectoryLine(true);
  ListenTouch(false);
  ListenShoot(false);
  // BeginFirstBoosterTutorial switched goals off; the money lesson needs the next one.
  ListenGoal(true);
  tutorialStep_ = TutorialStep::ConditionalRewardTutorial;
}

void TutorialManager::BeginConditionalRewardTutorial() {
  ListenGoal(false);
  // Touches are off during the countdown, and the shot that ends the lesson is listened for only
  // once they are back.
  gameManager_->EnableTouchController(false);
  showsTapToContinue = false;
  ActivateNextButtonDelay([this] {
    ListenShoot(true);
    showsTapToContinue = true;
    if (gameManager_) gameManager_->EnableTouchController(true);
  });
  showsTutorialUI = true;
  screen = 4;
  // The money is optional: without a controller the screen still shows and a shot still ends the
  // lesson.
  if (conditionalRewardController_) {
    conditionalRewardController_->Spawn(QVector2D(conditionalRewardSpawnPosition), MONEY_LESSON_LIFETIME);
  }
}

void TutorialManager::EndConditionalRewardTutorial() {
  HideScreens();
  StopListening();
  tutorialStep_ = TutorialStep::Done;
  Prefs::SetGameTutorialDone(GAME);
  SetActive(false);
}

void TutorialManager::EndLastBoosterTutorial() {
  isTutorialActive_ = false;
  ResetHighlight();
  Prefs::SetGameTwoBoosterTutorialDone(GAME);
  Prefs::SetGameTutorialDone(GAME);
  if (gameManager_) {
    gameManager_->EnableTouchController(true);
    // HighLightBooster froze the game and turned touches off, so both are undone before the
    // manager goes inactive.
    gameManager_->ResumeGame();
  }
  if (boosterManager_) boosterManager_->DeactivateBoosters();
  StopListening();
  SetActive(false);
}

void TutorialManager::ResetHighlight() {
  showsHighlight = false;
  highlightedButton = nullptr;
}

void TutorialManager::OnDisabled() { StopListening(); }

}  // namespace ball
