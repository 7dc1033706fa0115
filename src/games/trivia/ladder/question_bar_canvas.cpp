/*
 * Runs the ladder between questions and at the end of a game. Before question 1 the bars open from
 * the top; before later ones the ladder starts a step back and climbs, and either way it then
 * flies off. At the end it opens again, lights the bars of the run, comes to rest where PlanReplay
 * says, and flies off or sinks to wait. Initialize has to come first, since the rest reads data_
 * and questionBars_. The coroutines share `lift` and the visibility of the bars, so two at once
 * would pull against each other.
 */
#include "games/trivia/ladder/question_bar_canvas.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/tween/tweens.h"
#include "games/trivia/flow/tutorial.h"
#include "games/trivia/rules/ladder_rules.h"
#include "platform/platform_manager.h"

namespace trivia {
namespace {

namespace tween = engine::tween;
using platform::PlatformManager;

constexpr auto EASE = QEasingCurve::OutCubic;
constexpr float STEP_TIME = 0.75f;
constexpr float CONTINUE_TIME = 0.1f;
constexpr float BAR_TRANSITION_TIME = 0.36f;
constexpr float CLOSE_DELAY_TIME = 0.7f;
constexpr qreal BARS_PARENT_SHOW_SCALE = 1.05;

// Question 1 needs a lift of 891 and each later one 192 less: question 2 gives 699, question 10
// gives -837.
constexpr qreal STEP_HEIGHT = 192;
constexpr qreal FIRST_STEP_LIFT = 891;
constexpr qreal FLOWN_AWAY_LIFT = 2500;
constexpr qreal ENDLESS_LIFT = -1745;
constexpr qreal FINISH_LIFT = -900;

// With this lift the arrow points at the question.
qreal LiftFor(int question) { return FIRST_STEP_LIFT - STEP_HEIGHT * (question - 1); }

}  // namespace

// Keeps a pointer to `data`, which must outlive the canvas. The bars are numbered from 1 in the
// order that FindBelow gives, and Bar() counts on that order.
void QuestionBarCanvas::Initialize(const TriviaData& data, const std::function<bool(int)>& isMoneyQuestion) {
  data_ = &data;
  questionBars_ = engine::FindBelow<QuestionBar>(bars);
  int index = 0;
  for (QuestionBar* bar : questionBars_) {
    bar->Initialize(++index, data);
    bar->showsMoney = isMoneyQuestion(index);
  }
  OnNewGameLoad();
}

void QuestionBarCanvas::OnNewGameLoad() {
  SetActive(false);
  backdrop->setOpacity(0);
  arrow->setScale(0);
  bars->setScale(1);
  lift = 0;
  for (QuestionBar* bar : questionBars_) bar->OnNewGameLoad();
}

engine::Task<> QuestionBarCanvas::OnMenuActivated(Climb climb) {
  currentBar = Bar(climb.question);
  co_await (climb.question == 1 ? ShowFirstStep(climb.isGuided) : ClimbOneStep(climb));
  // Not awaited, so the arrow shrinks while the ladder flies away.
  tween::Scale(arrow, 0, BAR_TRANSITION_TIME).Ease(EASE);
  co_await FlyAway(climb.question, /*isGameEnd=*/false);
}

engine::Task<> QuestionBarCanvas::ShowFirstStep(bool isGuided) {
  audio::Sound("Trivia/barOpening").Play();
  co_await OpenBars(/*isFromTheTop=*/true);

  arrowX = data_->ReturnArrowAnchorPosX(1);
  tween::Fade(backdrop, 1, STEP_TIME).Ease(EASE);
  tween::Scale(bars, BARS_PARENT_SHOW_SCALE, STEP_TIME).Ease(EASE);
  co_await LiftTo(LiftFor(1), STEP_TIME);
  co_await tween::Scale(arrow, 1, 0.5f).Ease(EASE);

  if (isGuided) {
    co_await RealSeconds(0.1f);
    co_await ladderExplanation->Show();
    tutorial::Report(tutorial::Step::LadderExplained);
    ladderExplanation->Close();
    PlatformManager::SetEventSystem(false);
  }
  if (QuestionBar* bar = Bar(1)) co_await bar->Highlight(0.5f);
  co_await RealSeconds(CONTINUE_TIME);
}

engine::Task<> QuestionBarCanvas::ClimbOneStep(Climb climb) {
  co_await RealSeconds(0.25f);
  audio::Sound("Trivia/barCorrect").Play();
  // Held and awaited further down, so that the ladder is put in place while the bars are still
  // growing.
  const engine::Tween growth = OpenBars(/*isFromTheTop=*/false);
  QuestionBar* passed = Bar(climb.question - 1);
  if (passed) {
    passed->showsMoney = false;
    passed->highlight->setOpacity(1);
  }
  // Starts one step behind, which makes the climb a single STEP_HEIGHT: for question 3 it goes
  // from 699 to 507.
  lift = LiftFor(climb.question - 1);
  tween::Fade(backdrop, 1, 0.25f).Ease(EASE);
  tween::Scale(arrow, 1, 0.25f).Ease(EASE);
  co_await growth;

  if (passed) passed->QuestionBarPassedAnimation(climb.lastScore, STEP_TIME);
  if (QuestionBar* bar = Bar(climb.question)) bar->Highlight(STEP_TIME);
  tween::To(this, arrowX, data_->ReturnArrowAnchorPosX(climb.question), STEP_TIME).Ease(EASE);
  co_await LiftTo(LiftFor(climb.question), STEP_TIME);
  co_await RealSeconds(CONTINUE_TIME);

  if (climb.question != 2 || !climb.isGuided) co_return;
  co_await RealSeconds(0.25f);
  PlatformManager::SetEventSystem(false);
  // Set before the explanation is awaited, so that input comes back on its own timer and not when
  // Show ends.
  engine::DelayedCall(this, 1, [] { PlatformManager::SetEventSystem(true); });
  co_await moneyExplanation->Show();
  co_await moneyExplanation->Close();
}

engine::Task<> QuestionBarCanvas::OnGameEnd(Ending ending) {
  audio::Sound("Trivia/barWrong").Play();
  // Starts one step past the question reached: for question 4 that is LiftFor(5), or 123. If the
  // replay settles on question 3, it moves to LiftFor(4), or 315.
  lift = ending.isCleanRun ? STEP_HEIGHT : LiftFor(ending.question + 1);
  arrow->setScale(0);
  backdrop->setOpacity(0);
  tween::Fade(backdrop, 1, 0.25f).Ease(EASE);
  for (QuestionBar* bar : questionBars_) {
    bar->showsMoney = false;
    bar->isPassed = false;
  }
  co_await OpenBars(/*isFromTheTop=*/false);

  // A question number beyond the ladder's count replays as the last one.
  const int settledOn = co_await ReplayRun(std::min(ending.question, data_->totalQuestionCount), ending.isKept);
  if (!ending.waitsForEndless) co_return co_await FlyAway(settledOn, /*isGameEnd=*/true);

  tween::Fade(backdrop, 0, BAR_TRANSITION_TIME).Ease(EASE);
  co_await LiftTo(ENDLESS_LIFT, 1);
  FadeBars(0.5);
  co_await RealSeconds(0.3f);
}

// Gives the question that the ladder comes to rest on.
engine::Task<int> QuestionBarCanvas::ReplayRun(int question, bool isKept) {
  // With no such bar nothing is lit, and the 0 leaves FlyAway no bar to zoom. The test also covers
  // the loop below, whose lights run from bar 1 to `question`.
  if (!Bar(question)) co_return 0;
  // PlanReplay is for question 2 and up, so a run that ended on the first is lit red here and
  // needs no lift.
  if (question == 1) {
    Bar(1)->OnEndColorAnimation(0, false);
    co_await RealSeconds(1);
    co_return 1;
  }

  const Replay replay = PlanReplay(question, isKept);
  int index = 0;
  for (const Replay::Light& light : replay.lights) Bar(++index)->OnEndColorAnimation(light.delay, light.isGreen);
  co_await LiftTo(LiftFor(replay.settlesOn + 1), replay.seconds, QEasingCurve::OutQuad);
  co_await RealSeconds(1.2f);
  co_return replay.settlesOn;
}

engine::Task<> QuestionBarCanvas::FinishGameNormally(int question) {
  // Undoes the dimming to 0.5 that OnGameEnd leaves behind while the popup waits.
  FadeBars(1);
  co_await LiftTo(FINISH_LIFT, STEP_TIME);
  co_await ZoomThrough(question, /*isGameEnd=*/true);
}

engine::Task<> QuestionBarCanvas::FlyAway(int question, bool isGameEnd) {
  tween::Fade(backdrop, 0, BAR_TRANSITION_TIME).Ease(EASE);
  // Not awaited: its 0.36 s are over well before the 0.7 s that ZoomThrough waits.
  LiftTo(FLOWN_AWAY_LIFT, BAR_TRANSITION_TIME);
  co_await ZoomThrough(question, isGameEnd);
}

engine::Task<> QuestionBarCanvas::ZoomThrough(int question, bool isGameEnd) {
  if (QuestionBar* bar = Bar(question))
    isGameEnd ? bar->OnEndTransitionAnimation(this) : bar->OnTransitionAnimation(this);
  co_await RealSeconds(CLOSE_DELAY_TIME);
  // Also the sign that the ladder is closed: if OpenBars shows the bars again before the delayed
  // call runs, the canvas stays active.
  bars->setVisible(false);
  // The zooming bar needs the canvas a little longer.
  engine::DelayedCall(this, 1, [this] { SetActive(bars->isVisible()); });
}

QuestionBar* QuestionBarCanvas::Bar(int question) const {
  return question >= 1 && question <= std::ssize(questionBars_) ? questionBars_[question - 1] : nullptr;
}

// Gives the growth of the bar that opens last.
engine::Tween QuestionBarCanvas::OpenBars(bool isFromTheTop) {
  SetActive(true);
  bars->setVisible(true);
  // Each bar starts 0.05 s after the one before, so with ten bars the last waits 0.45 s.
  const int count = static_cast<int>(questionBars_.size());
  engine::Tween last;
  for (int turn = 0; turn < count; ++turn)
    last = Bar(isFromTheTop ? count - turn : turn + 1)->OnBarOpened(0.05f * turn);
  return last;
}

engine::Tween QuestionBarCanvas::LiftTo(qreal height, float seconds, QEasingCurve::Type easing) {
  return tween::To(this, lift, height, seconds).Ease(easing);
}

void QuestionBarCanvas::FadeBars(qreal opacity) {
  for (QuestionBar* bar : questionBars_) tween::Fade(bar, opacity, 0.5f);
}

}  // namespace trivia
