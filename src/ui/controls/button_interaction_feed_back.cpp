#include "ui/controls/button_interaction_feed_back.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/tween/tweens.h"
#include "ui/controls/button_interaction_feed_back_data.h"

namespace ui {
namespace {

// On the axes, so that `scale` stays free for whoever shows and hides the button; and on real time, so that the
// buttons of a paused game move too.
void ScaleTo(QQuickItem* item, QPointF scale, float seconds, QEasingCurve::Type ease) {
  engine::tween::ScaleX(item, scale.x(), seconds).Ease(ease).Unscaled();
  engine::tween::ScaleY(item, scale.y(), seconds).Ease(ease).Unscaled();
}

}  // namespace

const ButtonInteractionFeedBackData* ButtonInteractionFeedBack::Data() const {
  return ButtonInteractionFeedBackDataProvider::GetInteractionData(type);
}

void ButtonInteractionFeedBack::OnPointerDown() {
  const auto* data = Data();
  if (!data || !animatedRoot || std::exchange(isPressedDown_, true)) return;
  const auto& scale = engine::AxisScale::Of(animatedRoot);
  ScaleTo(animatedRoot, {scale.X() - data->ScaleDownVector.x, scale.Y() - data->ScaleDownVector.y}, data->ScaleDownTime,
          data->ScaleDownEase);
}

void ButtonInteractionFeedBack::OnPointerExit() {
  if (!std::exchange(isPressedDown_, false)) return;
  if (const auto* data = Data()) ScaleTo(animatedRoot, {1, 1}, data->ScaleUpTime, data->ScaleUpEase);
}

void ButtonInteractionFeedBack::OnPointerClick() {
  const auto* data = Data();
  if (!data) return;
  foundation::HapticManager::CallHaptic(data->HapticType);
  if (playSound && !data->Sound.isEmpty()) audio::Sound(data->Sound).Play();
}

}  // namespace ui
