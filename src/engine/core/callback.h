#pragma once

#include <QObject>
#include <QPointer>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

// A function that dies with its owner: calling it afterwards, or calling an empty one, does nothing.
//
//   Callback<int> a{this, [this](int score) { ... }};
//   Callback<int> b{this, &Board::ShowScore};
//
// The function may leave out all the arguments.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <std::derived_from<QObject> Owner, class Function>
  Callback(Owner* owner, Function function) : owner_(owner) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      if constexpr (std::invocable<Function, Owner*, Args...>) {
        Keep([owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
      } else {
        Keep([owner, function](Args...) { (owner->*function)(); });
      }
    } else if constexpr (std::invocable<Function&, Args...>) {
      Keep(std::move(function));
    } else {
      Keep([function = std::move(function)](Args...) mutable { function(); });
    }
  }

  explicit operator bool() const { return owner_ && function_; }
  QObject* Owner() const { return owner_; }

  void operator()(Args... args) const {
    if (!*this) return;
    // The function may overwrite or destroy this very callback.
    const auto function = function_;
    (*function)(std::forward<Args>(args)...);
  }

 private:
  using Stored = std::function<void(Args...)>;

  void Keep(Stored function) {
    if (function) function_ = std::make_shared<Stored>(std::move(function));
  }

  QPointer<QObject> owner_;
  std::shared_ptr<Stored> function_;
};

}  // namespace engine
