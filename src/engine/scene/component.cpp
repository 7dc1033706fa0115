#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// Asks every ancestor, because Qt tells an item of its new window before it has worked out the item's visibility.
bool IsOnStage(const QQuickItem* item) {
  if (!item->window()) return false;
  while (item && item->isVisible()) item = item->parentItem();
  return item == nullptr;
}

}  // namespace

Component::Component(QQuickItem* parent) : QQuickItem(parent) {
  // One that is made in C++ is never completed by a template, and its constructor has yet to finish.
  Post({this, [this] {
          if (!qmlContext(this)) Lifecycle::Current().Admit(this);
        }});
}

void Component::StopAllRoutines() { detail::StopRoutinesOf(this); }

void Component::componentComplete() {
  QQuickItem::componentComplete();
  Lifecycle::Current().Admit(this);
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged || change == ItemSceneChange) RefreshActivity();
}

void Component::RefreshActivity() {
  const bool isActive = isCreated_ && IsOnStage(this);
  if (std::exchange(isActive_, isActive) == isActive) return;

  if (isActive) {
    Lifecycle::Current().AddToFrames(this);
    OnEnabled();
  } else {
    StopAllRoutines();
    for (const Subscription& subscription : std::exchange(subscriptions_, {})) subscription.Remove();
    OnDisabled();
  }
}

}  // namespace engine
