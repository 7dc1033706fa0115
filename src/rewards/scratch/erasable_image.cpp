/*
 * Turns the first held touch into strokes on the foil over a card and reports when enough of it is
 * gone. Scratch lays a new foil and samples the touch once a frame; each move is mapped to the
 * foil's pixels, rubbed, redrawn and tested against the threshold. OnEraseCompleted is raised only
 * after the cover has faded out.
 */
#include "rewards/scratch/erasable_image.h"

#include "audio/sounds.h"
#include "engine/input/input.h"
#include "engine/scene/items.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"

namespace rewards {
namespace {

constexpr double SOUND_SECONDS = 0.16;

QImage CoverPicture() {
  QImage picture(":/qt/qml/Zinto/Rewards/art/cover.svg");
  if (picture.isNull()) {
    // A plain sheet replaces a picture that cannot be loaded. An empty foil would never pass its
    // threshold, and the card could not be finished.
    picture = QImage(200, 200, QImage::Format_ARGB32);
    picture.fill(Qt::magenta);
  }
  return picture;
}

}  // namespace

engine::Routine ErasableImage::Scratch() {
  foil_ = Foil(CoverPicture(), eraseSize);
  image->SetImage(foil_.Picture());
  image->setOpacity(1);
  isTouched = false;
  eraseDone_ = false;
  scratchText->setOpacity(1);
  while (!eraseDone_) {
    co_await NextFrame();
    FollowFinger();
  }
}

void ErasableImage::FollowFinger() {
  const auto& touches = engine::input::HeldTouches();
  // The point (-1, -1) lies outside the item, so no touch is treated like a finger that has left
  // the cover.
  const QPointF point = touches.empty() ? QPointF(-1, -1) : engine::FromCanvas(this, touches.front().position);
  if (!contains(point)) {
    isDrawing = false;
    // Forgets the last point, so a finger that comes back elsewhere does not rub a line across the
    // cover.
    return foil_.Lift();
  }
  // A resting finger needs no redraw. A new touch on the very same point still counts, because
  // isDrawing is false by then.
  if (*isDrawing && point == *finger) return;

  finger = point;
  isDrawing = true;
  isTouched = true;
  const QSize pixels = foil_.Picture().size();
  // On an item 300 wide with a picture of 200 pixels, x = 150 becomes pixel 100.
  UpdateTexture({static_cast<int>(point.x() * pixels.width() / width()),
                 static_cast<int>(point.y() * pixels.height() / height())});
}

void ErasableImage::UpdateTexture(QPoint pixel) {
  foil_.RubTo(pixel);
  image->SetImage(foil_.Picture());
  if (engine::clock::Time() >= nextSoundAt_) {
    nextSoundAt_ = engine::clock::Time() + SOUND_SECONDS;
    audio::Sound("Rewards/scratch").Play();
  }
  if (foil_.IsClearedBeyond(thresholdPercent)) CompleteErase();
}

engine::Task<> ErasableImage::CompleteErase() {
  // Set before the first suspension, so Scratch's loop ends and the erasing cannot complete twice.
  eraseDone_ = true;
  isDrawing = false;
  engine::tween::Fade(scratchText, 0, 0.4f).Ease(QEasingCurve::OutCubic);
  co_await engine::tween::Fade(image, 0, 0.8f).Ease(QEasingCurve::OutCubic);
  OnEraseCompleted.Raise();
}

}  // namespace rewards
