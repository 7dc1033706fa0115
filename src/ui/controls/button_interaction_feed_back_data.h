#pragma once

#include <QEasingCurve>
#include <optional>

#include "foundation/haptics/haptic_manager.h"
#include "ui/controls/button_interaction_feed_back.h"

namespace ui {

struct ButtonInteractionFeedBackData {
  struct Axes {
    float x = 0;
    float y = 0;

    void Describe(auto& field) { field("x", x)("y", y); }
  };

  Axes ScaleDownVector;  // taken off the scale
  float ScaleDownTime = 0;
  float ScaleUpTime = 0;
  QEasingCurve::Type ScaleDownEase = QEasingCurve::OutCubic;
  QEasingCurve::Type ScaleUpEase = QEasingCurve::OutCubic;
  foundation::HapticType HapticType{};
  QString Sound;  // may be empty

  void Describe(auto& field) {
    field("ScaleDownVector", ScaleDownVector)("ScaleDownTime", ScaleDownTime)("ScaleUpTime", ScaleUpTime);
    field("ScaleDownEase", ScaleDownEase)("ScaleUpEase", ScaleUpEase)("HapticType", HapticType)("Sound", Sound);
  }
};

// The three presets, each read at its first use and kept for the run.
class ButtonInteractionFeedBackDataProvider {
 public:
  using Type = ButtonInteractionFeedBack::InteractionFeedBackType;

  // Null when there is no such preset.
  static const ButtonInteractionFeedBackData* GetInteractionData(Type type);
  static void SetInteractionData(Type type, std::optional<ButtonInteractionFeedBackData> data);
};

}  // namespace ui
