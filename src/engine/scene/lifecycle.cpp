/*
 * Takes components from waking through their frames to destruction. Admit either wakes a component
 * or queues it under a held root, whose Release wakes the whole tree, children first. RunFrame
 * starts and calls the active ones, and DestroyDoomed ends what DestroyLater has queued. Lists
 * hold QPointers because a hook may delete other components.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/per_run.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

void CollectChildrenFirst(QQuickItem* item, std::vector<QPointer<Component>>& found) {
  if (!item) return;
  for (QQuickItem* child : item->childItems()) CollectChildrenFirst(child, found);
  if (auto* component = qobject_cast<Component*>(item)) found.emplace_back(component);
}

// The visual parent goes before the owner, so an item moved under a held root counts as being
// below it.
QObject* Above(QObject* object) {
  const auto* item = qobject_cast<QQuickItem*>(object);
  return item && item->parentItem() ? item->parentItem() : object->parent();
}

// An item that was only moved under `root` belongs to someone else, and outlives it.
bool IsOwnedBy(const QObject* object, const QObject* root) {
  while (object && object != root) object = object->parent();
  return object == root;
}

}  // namespace

Lifecycle::Lifecycle() {
  clock::OnFixedStep.Listen(this, [this] { CallActive(&Component::OnFixedStep); });
}

Lifecycle& Lifecycle::Current() { return PerRun<Lifecycle>(); }

void Lifecycle::Hold(QObject* root) { held_.try_emplace(root); }

void Lifecycle::Admit(Component* component) {
  // The search begins at the component itself, which may be the held root.
  for (QObject* above = component; above; above = Above(above)) {
    if (const auto held = held_.find(above); held != held_.end()) return held->second.push_back(component);
  }
  Wake({component});
}

void Lifecycle::Release(QObject* root) {
  // Taken out before any hook runs, so that what completes under this root from now on is no
  // longer queued for it.
  const auto held = held_.extract(root);
  if (held.empty()) return;
  // Those outside the item tree come first: they are pieces of the others.
  Components components;
  for (const auto& component : held.mapped()) {
    if (component && component != root && !component->parentItem()) CollectChildrenFirst(component, components);
  }
  CollectChildrenFirst(qobject_cast<QQuickItem*>(root), components);
  // Adds the queued components that neither walk reached. Repeats do no harm, as Wake skips
  // whatever is woken already.
  components.insert(components.end(), held.mapped().begin(), held.mapped().end());
  Wake(components);
}

void Lifecycle::Wake(const Components& components) {
  Components woken;
  for (const auto& component : components) {
    // The order of the tests matters: an incomplete component is not marked as woken, so a later
    // call can still wake it.
    if (!component || !component->isComponentComplete() || std::exchange(component->isWoken_, true)) continue;
    woken.push_back(component);
    component->OnCreated();
  }
  for (const auto& component : woken) {
    if (component) component->isCreated_ = true;
  }
  // A pass of its own, so that every OnCreated of the batch has run before any component's
  // activity is refreshed.
  for (const auto& component : woken) {
    if (component) component->RefreshActivity();
  }
}

void Lifecycle::AddToFrames(Component* component) {
  if (!std::exchange(component->isListed_, true)) active_.emplace_back(component);
}

void Lifecycle::RunFrame() {
  std::erase_if(active_, [](const auto& component) {
    // Clearing the mark along with the entry lets AddToFrames list the component again later.
    if (component) component->isListed_ = component->isActive_;
    return !component || !component->isActive_;
  });
  // The size is read anew each time, so a component that OnStarted adds is started in this same
  // pass. An index stays valid when the vector grows.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Component* component = active_[i];
    if (component && component->isActive_ && !std::exchange(component->isStarted_, true)) component->OnStarted();
  }
  CallActive(&Component::OnFrame);
}

void Lifecycle::CallActive(void (Component::*hook)()) {
  // The count is fixed here, so components added by a hook wait for a later call.
  for (std::size_t i = 0, count = active_.size(); i < count; ++i) {
    Component* component = active_[i];
    if (component && component->isActive_ && component->isStarted_) (component->*hook)();
  }
}

void Lifecycle::DestroyDoomed() {
  // Hooks and destructors may doom more objects; these land in the emptied list and go in the next
  // round.
  while (!doomed_.empty()) {
    for (const QPointer<QObject>& object : std::exchange(doomed_, {})) {
      // The hooks run first, while no destructor has yet left anything half gone.
      if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setVisible(false);
        Components components;
        CollectChildrenFirst(item, components);
        for (const auto& component : components) {
          // Clearing isCreated_ gives each component one OnDestroyed at most, and none if it was
          // never created.
          if (component && IsOwnedBy(component, item) && std::exchange(component->isCreated_, false))
            component->OnDestroyed();
        }
      }
      delete object.data();
    }
  }
}

}  // namespace engine
