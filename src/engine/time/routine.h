#pragma once

#include <QObject>
#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/time/flow.h"

namespace engine {

namespace detail {
template <class T>
struct FlowWith : Flow {
  using Flow::Flow;
  std::conditional_t<std::is_void_v<T>, std::monostate, T> result{};
};

template <class T>
struct CallbackFor {
  using Type = Callback<T>;
};
template <>
struct CallbackFor<void> {
  using Type = Callback<>;
};
}  // namespace detail

// The handle of a Routine or a Task. It may be copied, dropped or empty; the coroutine runs regardless.
template <class T, detail::Lifetime LIFETIME>
class Coroutine {
  using State = std::shared_ptr<detail::FlowWith<T>>;

 public:
  Coroutine() = default;
  explicit Coroutine(State flow) : flow_(std::move(flow)) {}

  bool IsRunning() const { return flow_ && flow_->IsRunning(); }

  void Stop() const {
    if (flow_) flow_->Stop();
  }

  // Calls back with the result when it is over: at once if it already is.
  template <class Owner, class Function>
  void Then(Owner* owner, Function function) const {
    auto deliver = [flow = flow_, callback = typename detail::CallbackFor<T>::Type(owner, std::move(function))] {
      if constexpr (std::is_void_v<T>) {
        callback();
      } else {
        callback(flow ? flow->result : T{});
      }
    };
    IsRunning() ? flow_->WhenOver(std::move(deliver)) : deliver();
  }

  // Whoever waits always goes on: with T{} when the coroutine was stopped, threw or lost its owner.
  auto operator co_await() const& { return Awaiter{flow_, false}; }
  auto operator co_await() && { return Awaiter{flow_, LIFETIME == detail::Lifetime::WhileActive}; }

 private:
  struct Awaiter {
    State awaited;
    bool isNested;

    bool await_ready() const { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) const {
      detail::Flow& waiter = *frame.promise().flow;
      if (!awaited || !awaited->IsRunning()) return !waiter.IsRunning();
      waiter.ResumeAfter(awaited, isNested);
      return true;
    }

    T await_resume() const {
      if constexpr (!std::is_void_v<T>) return awaited ? awaited->result : T{};
    }
  };

  State flow_;
};

// Both run at once up to their first wait, and die with their owner: the QObject that they are a member of (or take
// by reference as their first parameter), else the run of the app. All other parameters are taken by value. Their
// locals may be destroyed after the owner, so no destructor of one may touch it.

// Also stops when its component goes inactive, or with the routine of the same owner that called and awaits it.
using Routine = Coroutine<void, detail::Lifetime::WhileActive>;

// Goes on while its component is inactive, and may give a result.
template <class T = void>
using Task = Coroutine<T, detail::Lifetime::UntilDone>;

// Turns a callback into something to await. Copies share one result, and the first Resolve counts. When the last
// copy goes unresolved, whoever waits goes on with T{}.
template <class T = void>
class Promise {
 public:
  Task<T> Result() const { return Task<T>(shared_->flow); }

  template <class... Value>
  void Resolve(Value&&... value) const {
    const auto flow = shared_->flow;
    if (!flow->IsRunning()) return;
    ((flow->result = std::forward<Value>(value)), ...);
    flow->Finish();
  }

 private:
  struct Shared {
    std::shared_ptr<detail::FlowWith<T>> flow =
        std::make_shared<detail::FlowWith<T>>(App(), detail::Lifetime::UntilDone);
    ~Shared() { flow->Stop(); }
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// Over at the event's next raise, with its argument if it has one.
template <class... Args>
auto NextRaise(Event<Args...>& event) {
  Promise<Args...> promise;
  const auto subscription = std::make_shared<Subscription>();
  *subscription = event.Listen(App(), [promise, subscription](Args... args) {
    subscription->Remove();
    promise.Resolve(args...);
  });
  return promise.Result();
}

// Something to co_await that is checked once a frame.
struct Wait {
  std::function<bool()> isDue;
  bool mayPassAtOnce = false;
  detail::Phase phase = detail::Phase::Routines;

  bool await_ready() const { return false; }

  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) {
    detail::Flow& flow = *frame.promise().flow;
    if (!flow.IsRunning()) return true;
    if (mayPassAtOnce && isDue()) return false;
    flow.ResumeWhen(std::move(isDue), phase);
    return true;
  }

  void await_resume() const {}
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait EndOfFrame();
// For work at start-up that the window's first frame need not wait for.
[[nodiscard]] Wait AfterFirstFrame();
// These take at least one frame.
[[nodiscard]] Wait Seconds(float seconds);
[[nodiscard]] Wait RealSeconds(float seconds);
// Does not wait when the condition already holds.
[[nodiscard]] Wait Until(std::function<bool()> condition);

// Starts a QML animation from its beginning. Awaiting it goes on when it has finished, was stopped or is gone.
Wait Play(QObject* animation);
void StopAnimation(QObject* animation);

// Calls back in the next frame, among the arrived answers.
void Post(Callback<> callback);

namespace detail {

template <class T, Lifetime LIFETIME>
struct PromiseBase {
  std::shared_ptr<FlowWith<T>> flow;

  Coroutine<T, LIFETIME> Begin(std::coroutine_handle<> frame) {
    flow->Adopt(frame);
    return Coroutine<T, LIFETIME>(flow);
  }

  std::suspend_never initial_suspend() const { return {}; }
  void unhandled_exception() const { ReportException(); }

  auto final_suspend() const noexcept {
    struct Finish : std::suspend_always {
      Flow& flow;
      void await_suspend(std::coroutine_handle<>) const noexcept { flow.Finish(); }
    };
    return Finish{{}, *flow};
  }
};

template <class T, Lifetime LIFETIME>
struct ReturningPromise : PromiseBase<T, LIFETIME> {
  void return_value(T value) {
    if (this->flow->IsRunning()) this->flow->result = std::move(value);
  }
};
template <Lifetime LIFETIME>
struct ReturningPromise<void, LIFETIME> : PromiseBase<void, LIFETIME> {
  void return_void() const {}
};

template <class T, Lifetime LIFETIME, bool HAS_OWNER>
struct CoroutinePromise : ReturningPromise<T, LIFETIME> {
  template <class... Args>
  explicit CoroutinePromise(const Args&... args) {
    this->flow = std::make_shared<FlowWith<T>>(OwnerAmong(args...), LIFETIME);
  }

  auto get_return_object() { return this->Begin(std::coroutine_handle<CoroutinePromise>::from_promise(*this)); }

 private:
  static QObject* OwnerAmong() { return App(); }

  template <class First, class... Rest>
  static QObject* OwnerAmong(const First& first, const Rest&...) {
    if constexpr (HAS_OWNER) {
      return const_cast<First*>(&first);
    } else {
      return App();
    }
  }
};

template <class T, Lifetime LIFETIME, bool HAS_OWNER, class... Values>
struct CoroutineTraits {
  static_assert((!std::is_reference_v<Values> && ...),
                "A coroutine outlives its call: make it a free function or a member of a QObject (not a lambda), "
                "and take its parameters by value.");
  using promise_type = CoroutinePromise<T, LIFETIME, HAS_OWNER>;
};

}  // namespace detail
}  // namespace engine

template <class T, engine::detail::Lifetime LIFETIME, class... Args>
struct std::coroutine_traits<engine::Coroutine<T, LIFETIME>, Args...>
    : engine::detail::CoroutineTraits<T, LIFETIME, false, Args...> {};

template <class T, engine::detail::Lifetime LIFETIME, class Owner, class... Args>
requires std::derived_from<Owner, QObject>
struct std::coroutine_traits<engine::Coroutine<T, LIFETIME>, Owner&, Args...>
    : engine::detail::CoroutineTraits<T, LIFETIME, true, Args...> {
};
