/*
 * Runs the lesson of the current board. Begin picks it from the board's step, and the routine in
 * running_ closes a window onto the lesson's target. Drag lessons then start a second routine,
 * hand_, which repeats the gesture until it is closed; booster lessons point at the button
 * instead. HideGuide stops both routines and the window's tweens together, but does not end the
 * lesson: isActive_ stays set until a completion or Close clears it.
 */
#include "games/wordsearch/flow/tutorial.h"

#include <algorithm>

#include "engine/scene/items.h"
#include "engine/tween/tweens.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "games/wordsearch/flow/board.h"
#include "ui/tutorial/cut_out.h"

namespace wordsearch {

using foundation::AnalyticsManager;
using foundation::PlayerPrefsManager;

void Tutorial::Begin() {
  BoosterManager& boosters = *board_.ui.boosterManager;
  const int tier = TaughtTier(board_.step);
  // A booster without a fee cannot be taught.
  if (tier != 0 && !boosters.WorkingButton(tier))
    board_.step = static_cast<OnBoardingState>(static_cast<int>(board_.step) + 1);
  boosters.onBoardingState = board_.step;

  isActive_ = true;
  if (board_.step == OnBoardingState::Mechanic) {
    board_.sessionState = SessionState::GameTutorial;
    AnalyticsManager::SendGameTutorialStepEvent(1);
    running_ = StartInteractiveTutorial();
  } else if (board_.step == OnBoardingState::ConditionalReward) {
    board_.sessionState = SessionState::ConditionalRewardTutorial;
    running_ = StartConditionalRewardTutorial();
  } else if (TaughtTier(board_.step) != 0) {
    board_.sessionState = SessionState::BoosterTutorial;
    running_ = tier == 1   ? StartFirstBoosterTutorial()
               : tier == 2 ? StartSecondBoosterTutorial()
                           : StartThirdBoosterTutorial();
  } else {
    isActive_ = false;
    board_.sessionState = SessionState::Working;
  }
}

void Tutorial::Close() {
  HideGuide();
  isActive_ = false;
}

// During a lesson only the word's first letter may be pressed. While firstTile_ is empty, as when
// the window is still moving or a booster is taught, it equals no index and every press is
// refused.
bool Tutorial::IsInteractiveTutorialClickOkay(int tile) const { return !isActive_ || firstTile_ == tile; }

void Tutorial::OpenTutorial() {
  // Asks whether a tile is set, not for its index, so a word starting at tile 0 gets its hand too.
  if (firstTile_ && !hand_.IsRunning()) hand_ = HandTutorialCoroutine();
}

void Tutorial::CloseTutorial() {
  // Stopped at once, so that the next release starts the hand from the first letter.
  hand_.Stop();
  board_.ui.tutorialParent->setVisible(false);
  EndTutorialHandTweening();
}

void Tutorial::EndTutorialHandTweening() { engine::tween::KillAll(board_.ui.tutorialHand); }

engine::Routine Tutorial::HandTutorialCoroutine() {
  QQuickItem* parent = board_.ui.tutorialParent;
  QQuickItem* hand = board_.ui.tutorialHand;
  parent->setVisible(true);
  // For a five-letter word the drag takes 5 * 0.12 = 0.6 seconds and a pass 0.45 + 0.7 + 0.3 =
  // 1.45. Visibility is checked only between passes, so CloseTutorial stops the routine as well.
  while (parent->isVisible()) {
    engine::SetCanvasCentre(hand, handWay_.p1());
    hand->setOpacity(0);
    engine::tween::Fade(hand, 1, 0.45f);
    co_await engine::Seconds(0.45f);
    engine::tween::MoveOnCanvas(hand, handWay_.p2(), handMoveSeconds_).Ease(QEasingCurve::Linear);
    co_await engine::Seconds(handMoveSeconds_ + 0.1f);
    engine::tween::Fade(hand, 0, 0.25f);
    co_await engine::Seconds(0.3f);
  }
  EndTutorialHandTweening();
}

// The routine stops first, or it could resume and show the guide again. Emptying firstTile_ keeps
// OpenTutorial from bringing the hand back. isActive_ is left alone because a booster press comes
// through here, and EndBoosterTutorial must still find the lesson active.
void Tutorial::HideGuide() {
  running_.Stop();
  engine::tween::KillAll(this);
  CloseTutorial();
  firstTile_.reset();
  board_.ui.guide->Hide();
}

// The tween belongs to this object, which lets HideGuide kill it. Corner and size are blended
// separately: halfway from 2500 wide to 100, the window is 1300 wide. Both rectangles are in
// board_.ui's space and are mapped to the guide's at each step.
engine::Tween Tutorial::MoveWindow(QRectF from, QRectF to, float seconds) {
  return engine::tween::Value(this, 0, 1, seconds, [=, this](float along) {
    const QRectF area(from.topLeft() + (to.topLeft() - from.topLeft()) * along,
                      from.size() * (1 - along) + to.size() * along);
    board_.ui.guide->cutOut->area = board_.ui.guide->mapRectFromItem(&board_.ui, area);
  });
}

// The window shrinks onto its target by that much, about the target's centre, so that it passes over nothing else.
engine::Tween Tutorial::CloseInOn(QRectF area, qreal shrink) {
  // Going from scale 10 to 0.4 is a factor of 25, so a panel 100 wide starts with a window 2500
  // wide.
  QRectF wide(QPointF(), area.size() * shrink);
  wide.moveCenter(area.center());
  board_.ui.guide->Show({.area = wide, .showsHand = false});
  return MoveWindow(wide, area, 0.3f);
}

void Tutorial::TeachDrag(const Session& session, const QString& term) {
  const TileGrid& grid = *board_.ui.grid;
  const QPointF offset = board_.ui.tutorialHandOffset;
  const auto centre = [&](int tile) { return engine::CanvasCentre(&grid.At(tile)) + offset; };
  board_.ui.guide->Show({.term = term, .area = grid.AreaOf(session.wordTiles), .showsHand = false});
  // This and the hand's path must be set before OpenTutorial, which does nothing without a first
  // tile and whose routine reads the path.
  firstTile_ = session.wordTiles.front();
  handWay_ = {centre(session.wordTiles.front()), centre(session.wordTiles.back())};
  handMoveSeconds_ = static_cast<float>(session.word.size()) * 0.12f;
  OpenTutorial();
}

engine::Routine Tutorial::StartInteractiveTutorial() {
  const Session* session = board_.layout.FirstWanted();
  if (!session) co_return;
  const QRectF panel = engine::CanvasRect(&board_.ui.PanelOf(board_.layout, *session));
  co_await CloseInOn(panel, TutorialHighlightMaxScale / TutorialHighlightTargetWordScale);
  board_.ui.guide->Show({.term = "LXImgTutorialText1", .area = panel, .showsHand = false});
  co_await engine::Seconds(1);
  board_.ui.guide->term = QString();
  co_await MoveWindow(panel, board_.ui.grid->AreaOf(session->wordTiles), 0.4f).Ease(QEasingCurve::Linear);
  TeachDrag(*session, board_.layout.sessionList.front().isFound ? "LXImgTutorialText3" : "LXImgTutorialText2");
}

engine::Routine Tutorial::StartConditionalRewardTutorial() {
  const std::vector<Session>& sessions = board_.layout.sessionList;
  const auto reward = std::ranges::find_if(sessions, &Session::isConditionalReward);
  // Copied, so the routine keeps its own session across the waits. With no reward word the first
  // session is taught, so the list must not be empty.
  const Session session = reward == sessions.end() ? sessions.front() : *reward;
  co_await CloseInOn(board_.ui.grid->AreaOf(session.wordTiles),
                     TutorialHighlightMaxScale / TutorialHighlightInputWordScale);
  TeachDrag(session, "LXConditionalRewardInfoText");
}

engine::Routine Tutorial::StartBoosterTutorial(int tier) {
  platform::BaseBoosterButton* button = board_.ui.boosterManager->WorkingButton(tier);
  // The button may still be sliding in.
  co_await CloseInOn(engine::CanvasRect(button).translated(0, -button->y()),
                     TutorialHighlightMaxScale / TutorialBoosterButtonScale);
  board_.ui.guide->Show({.term = button->boosterData->boosterInformation, .target = button});
  board_.ui.boosterManager->ActivateBoosterOnBoarding(tier);
}

void Tutorial::InteractiveTutorialWordFound(const Session& session) {
  HideGuide();
  if (board_.layout.FirstWanted()) running_ = GoOnAfter(session);
}

// Takes its own copy, since the routine outlives the call that passed the session. Five letters
// wait four staggers plus 0.35 seconds. Then an ordinary word leads on to the next, while the
// reward word ends the lesson.
engine::Routine Tutorial::GoOnAfter(Session found) {
  co_await engine::Seconds(static_cast<float>(found.word.size() - 1) * FLIP_STAGGER + 0.35f);
  if (!found.isConditionalReward) {
    co_await StartInteractiveTutorial();
    co_return;
  }
  isActive_ = false;
  board_.sessionState = SessionState::Working;
  board_.ui.boosterManager->onBoardingState = OnBoardingState::ConditionalRewardFinished;
}

void Tutorial::EndBoosterTutorial(int tier) {
  // A completion outside a lesson or for another tier changes nothing. Close clears isActive_, so
  // a repeat is ignored too.
  if (!isActive_ || TaughtTier(board_.step) != tier) return;
  Close();
  using enum OnBoardingState;
  board_.ui.boosterManager->onBoardingState = tier == 1   ? FirstBoosterFinished
                                              : tier == 2 ? SecondBoosterFinished
                                                          : Finished;
  // Tier 2 stores no preference here. Step 1 is sent by the drag lesson, so tiers 1 to 3 send 2 to
  // 4.
  if (tier == 1) PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(GAME, true);
  if (tier == 3) PlayerPrefsManager::SetGameTwoBoosterTutorialDone(GAME);
  AnalyticsManager::SendGameTutorialStepEvent(tier + 1);
}

}  // namespace wordsearch
