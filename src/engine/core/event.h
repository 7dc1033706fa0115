#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

// One listener's place in an event. Dropping it does not remove the listener.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<bool> isRemoved) : isRemoved_(std::move(isRemoved)) {}

  void Remove() const {
    if (isRemoved_) *isRemoved_ = true;
  }

 private:
  std::shared_ptr<bool> isRemoved_;
};

// Calls its listeners in order of subscription, over a snapshot: one added during a raise waits for the next, one
// removed during a raise still hears it. A listener dies with its owner, so an event may be a static.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  template <class Owner, class Function>
  Subscription Listen(Owner* owner, Function function) {
    Prune();
    listeners_.push_back({{owner, std::move(function)}, std::make_shared<bool>(false)});
    return Subscription(listeners_.back().isRemoved);
  }

  // Listens in place of whatever this owner listened with before.
  template <class Owner, class Function>
  Subscription Replace(Owner* owner, Function function) {
    Remove(owner);
    return Listen(owner, std::move(function));
  }

  void Remove(const QObject* owner) {
    std::erase_if(listeners_, [owner](const Listener& listener) { return listener.callback.Owner() == owner; });
  }

  void Clear() { listeners_.clear(); }

  void Raise(Args... args) {
    Prune();
    const auto snapshot = listeners_;
    for (const Listener& listener : snapshot) listener.callback(args...);
  }

 private:
  struct Listener {
    Callback<Args...> callback;
    std::shared_ptr<bool> isRemoved;
  };

  void Prune() {
    std::erase_if(listeners_, [](const Listener& listener) { return *listener.isRemoved || !listener.callback; });
  }

  std::vector<Listener> listeners_;
};

}  // namespace engine
