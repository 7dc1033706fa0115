#include "games/wordblock/words/touch_controller.h"

#include <QQuickWindow>
#include "engine/core/device.h"
#include "engine/scene/items.h"
#include "engine/time/clock.h"

namespace wordblock {

namespace {

constexpr float ENABLE_ROTATION_TIME = 0.3f;
constexpr float ROTATION_TIME = 0.25f;
constexpr float ROTATION_REST = 0.6f;
constexpr qreal LOWER_STRIP_DEPTH = 110;

}  // namespace

void TouchController::OnEnabled() {
  engine::input::SetMultiTouch(false);
  ListenWhileActive(engine::input::OnTouch, this, &TouchController::OnTouch);
  ListenWhileActive(engine::OnBackground, this, &TouchController::ReturnWordDefaultPos);
  if (window()) window()->installEventFilter(this);
}

// A cancelled touch, or one cut short by a lost focus, arrives as one that ended, which would drop the word.
bool TouchController::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::TouchCancel || event->type() == QEvent::FocusOut) ReturnWordDefaultPos();
  return false;
}

void TouchController::SetInputOn(bool isOn) {
  isOn_ = isOn;
  if (!isOn) ReturnWordDefaultPos();
}

void TouchController::OnTouch(const engine::input::Touch& touch) {
  using Phase = engine::input::Touch::Phase;
  if (!isOn_ || touch.isOverControl) return;
  const QPointF point = engine::FromCanvas(words, touch.position);
  if (touch.phase == Phase::Began) Begin(point);
  if (!selected_) return;
  Follow(point);
  if (touch.phase == Phase::Ended) Drop();
}

void TouchController::Begin(QPointF point) {
  ReturnWordDefaultPos();
  if (Word* word = words->SelectableWordAt(point)) {
    selected_ = word;
    rotateableAt_ = engine::clock::Time() + ENABLE_ROTATION_TIME;
    word->OnFingerDown();
  } else if (const Word* grouped = words->ExplodableWordAt(point)) {
    words->ExplodeAdjacentLetters(*grouped);
  }
}

void TouchController::Follow(QPointF point) {
  selected_->setPosition({point.x(), std::max(point.y() - yOffset, BoardManager::PITCH / 2)});
  Steer();
}

// A word that rests on a strip turns as soon as it may.
void TouchController::OnFrame() {
  if (selected_) Steer();
  holdsHorizontal = selected_ && !selected_->isVertical;
  holdsVertical = selected_ && selected_->isVertical;
}

WordRotation TouchController::StripAt(QPointF point) const {
  const qreal below = point.y() - BoardManager::EXTENT;
  if (below > stripDistance && below < stripDistance + LOWER_STRIP_DEPTH) return WordRotation::Horizontal;
  const bool isBeside = point.x() < -stripDistance || point.x() > BoardManager::EXTENT + stripDistance;
  return isBeside && below < 0 ? WordRotation::Vertical : WordRotation::None;
}

void TouchController::Steer() {
  bool touchesStrip = false;
  for (int i = 0; i < selected_->Content().Length(); ++i) {
    const QPointF letter = selected_->LetterPosition(i);
    const WordRotation wanted = StripAt(letter);
    if (wanted == WordRotation::None) continue;
    touchesStrip = true;
    const bool isAllowed = !selected_->tutorialPlacement || selected_->tutorialPlacement->rotation == wanted;
    if (wanted == selected_->Rotation() || !isAllowed || engine::clock::Time() < rotateableAt_) continue;
    rotateableAt_ = engine::clock::Time() + ROTATION_REST;
    turnsUntil_ = engine::clock::Time() + ROTATION_TIME;
    // At the first letter when that is the one at the strip, else at the last.
    const int end = i == 0 ? 0 : selected_->Content().Length() - 1;
    words->effects->Throw(PoolManager::Rotation, selected_->LetterPosition(end));
    selected_->RotateWord();
    break;
  }
  // A word that is still turning takes no cell, so it cannot be dropped until its letters are in line.
  if (touchesStrip || engine::clock::Time() < turnsUntil_) return Hover(std::nullopt);
  // Off the board, the last cell holds.
  if (const auto cell = BoardManager::SpotAt(selected_->LetterPosition(0))) Hover(cell);
}

void TouchController::Hover(std::optional<Spot> cell) {
  if (std::exchange(currentCell_, cell) == cell) return;
  words->board->UnhoverAll();
  if (!cell) return;
  const Placement at{*cell, selected_->Rotation()};
  if (words->Fits(*selected_, at)) words->board->HoverWord(at, selected_->Content().Length());
}

Word* TouchController::Release() {
  Hover(std::nullopt);
  return std::exchange(selected_, nullptr);
}

void TouchController::Drop() {
  // The board may have changed since the hover, so the fit is asked anew.
  const Placement at{currentCell_.value_or(Spot()), selected_->Rotation()};
  if (!currentCell_ || !words->Fits(*selected_, at)) return ReturnWordDefaultPos();
  words->PlaceWord(*Release(), at);
}

void TouchController::ReturnWordDefaultPos() {
  if (Word* word = Release()) word->ReturnWordDefault();
}

}  // namespace wordblock
