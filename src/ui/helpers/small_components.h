#pragma once

#include <QUrl>
#include <optional>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace ui {

// Goes, with the effect inside it, that many seconds of game time after it has started.
class ParticleAutoDestroy : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  TUNED(float, destroyTime)

 protected:
  void OnStarted() override;
};

// Lets an animation tell C++ of a moment: ScriptAction { script: helper.onAnimatorEventTrigger() }
class AnimatorEventHelper : public engine::Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  engine::Event<> OnTriggerEvent;

  Q_INVOKABLE void onAnimatorEventTrigger() { OnTriggerEvent.Raise(); }
};

// Lies over a list, and logs how far down each drag that began on it has come.
class RefreshableListView : public engine::Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnEnabled() override { ListenWhileActive(engine::input::OnTouch, this, &RefreshableListView::OnTouch); }
  void OnDisabled() override { pressY_.reset(); }

 private:
  void OnTouch(engine::input::Touch touch);

  std::optional<qreal> pressY_;
};

// An author's note of how a picture is sliced. It does nothing.
class NineSliceHelper : public engine::Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum NineSliceType { Two, Four };
  Q_ENUM(NineSliceType)

  TUNED(NineSliceType, nineSliceType, Two)
  TUNED(QUrl, nineSliceSprite)
  TUNED(QString, parentSuffix, "_parent")
};

}  // namespace ui
