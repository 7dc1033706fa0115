#pragma once

#include <QtQml/qqml.h>

#include <QQuickItem>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/properties.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"

namespace engine {

// The C++ behaviour of a piece of screen, or of a manager that lives and dies with one. It is active while it is
// effectively visible on the stage. One that is made with `new` instead of by a template is created in the next frame.
class Component : public QQuickItem {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  explicit Component(QQuickItem* parent = nullptr);

  bool IsActive() const { return isActive_; }
  // The same as setVisible. Leave `visible` unbound in the template of what is switched from C++.
  void SetActive(bool isActive) { setVisible(isActive); }

 protected:
  // When a template is made, all its components are created before any is enabled. Children come before their
  // parent, and siblings in the order written.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, in the first frame that finds it active.
  virtual void OnStarted() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  // Its routines have been stopped. Also comes before it is destroyed, while everything around it is still whole.
  virtual void OnDisabled() {}
  // Only when it goes through Destroy or the app stops, not when a view drops a delegate.
  virtual void OnDestroyed() {}

  // For OnEnabled: the listener is removed when the component is disabled.
  template <class Self, class Function, class... Args>
  void ListenWhileActive(Event<Args...>& event, Self* self, Function function) {
    subscriptions_.push_back(event.Listen(self, std::move(function)));
  }

  static Wait NextFrame() { return engine::NextFrame(); }
  static Wait EndOfFrame() { return engine::EndOfFrame(); }
  static Wait Seconds(float seconds) { return engine::Seconds(seconds); }
  static Wait RealSeconds(float seconds) { return engine::RealSeconds(seconds); }
  static Wait Until(std::function<bool()> condition) { return engine::Until(std::move(condition)); }
  static Wait Play(QObject* animation) { return engine::Play(animation); }
  void StopAllRoutines();

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  friend class Lifecycle;

  void RefreshActivity();

  bool isWoken_ = false;
  bool isCreated_ = false;
  bool isActive_ = false;
  bool isStarted_ = false;
  bool isListed_ = false;
  std::vector<Subscription> subscriptions_;
};

}  // namespace engine
