/*
 * Schedules the coroutines of one run of the app. Adopt puts a flow in the scheduler's list, which
 * keeps it and its frame until FreeEnded. A waiting flow sits in the list of its phase with a
 * condition, or among the waiters of the flow it awaits, and goes on through Resume. Stop and
 * Finish only mark a flow and pass on its waiters; destroying the frame is left to FreeEnded,
 * which must not run inside a coroutine.
 */
#include "engine/time/flow.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace engine {
namespace detail {

class Scheduler {
 public:
  struct Waiting {
    std::shared_ptr<Flow> flow;
    std::function<bool()> isDue;
    qint64 since;
  };

  static Scheduler& Current() { return PerRun<Scheduler>(); }

  ~Scheduler() { EndAll(); }

  std::vector<Waiting>& WaitingIn(Phase phase) { return phase == Phase::Routines ? forRoutines_ : forEndOfFrame_; }

  void Run(Phase phase) {
    if (phase == Phase::Routines) {
      for (const auto& waiter : std::exchange(orphans, {})) waiter();
    }
    // Those that wait on keep their order, ahead of those that begin to wait meanwhile.
    auto& list = WaitingIn(phase);
    std::vector<Waiting> kept;
    // The list is taken out first, because a resumed flow may add its next wait to it.
    for (Waiting& waiting : std::exchange(list, {})) {
      if (!waiting.flow->IsRunning()) continue;
      // A wait begun earlier in this same frame is not checked yet, so NextFrame really reaches
      // the next frame. Waits for the end of the frame are exempt and may end in the frame they
      // began in.
      const bool isFresh = phase == Phase::Routines && waiting.since == clock::Frame();
      if (!isFresh && waiting.isDue()) {
        waiting.flow->Resume();
      } else {
        kept.push_back(std::move(waiting));
      }
    }
    list.insert(list.begin(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
  }

  void StopRoutinesOf(const QObject* owner) {
    // Stop only queues waiters and calls none, so the list cannot change during this loop.
    for (const auto& flow : flows) {
      if (flow->lifetime_ == Lifetime::WhileActive && flow->owner_ == owner) flow->Stop();
    }
  }

  void FreeEnded() {
    std::vector<std::shared_ptr<Flow>> ended;
    // Flows leave the list before their frames are destroyed, since destructors of their locals
    // may start or stop others.
    std::erase_if(flows, [&ended](const auto& flow) {
      if (flow->IsRunning()) return false;
      ended.push_back(flow);
      return true;
    });
    for (const auto& flow : ended) {
      // A flow whose owner is gone was never marked over; this hands on its waiters.
      flow->Stop();
      std::exchange(flow->frame_, {}).destroy();
    }
  }

  void EndAll() {
    // Destroying frames and callbacks may add new work, hence the loop until nothing is left.
    // Waiters are dropped here without being called.
    while (!flows.empty() || !orphans.empty() || !posted.empty()) {
      for (const auto& flow : flows) flow->Stop();
      FreeEnded();
      std::exchange(orphans, {});
      std::exchange(posted, {});
    }
    std::exchange(forRoutines_, {});
    std::exchange(forEndOfFrame_, {});
  }

  std::vector<std::shared_ptr<Flow>> flows;
  std::vector<std::function<void()>> orphans;  // the waiters of stopped flows
  std::vector<Callback<>> posted;

 private:
  std::vector<Waiting> forRoutines_;
  std::vector<Waiting> forEndOfFrame_;
};

void Flow::Adopt(std::coroutine_handle<> frame) {
  frame_ = frame;
  Scheduler::Current().flows.push_back(shared_from_this());
}

void Flow::ResumeWhen(std::function<bool()> isDue, Phase phase) {
  Scheduler::Current().WaitingIn(phase).push_back({shared_from_this(), std::move(isDue), clock::Frame()});
}

void Flow::ResumeAfter(const std::shared_ptr<Flow>& awaited, bool isNested) {
  nested_ = isNested && awaited->owner_ == owner_ ? awaited : nullptr;
  if (IsRunning()) {
    awaited->WhenOver([self = shared_from_this()] { self->Resume(); });
  } else if (const auto nested = nested_.lock()) {
    // The waiter was stopped before it came to this await, so its nested routine must stop too.
    nested->Stop();
  }
}

void Flow::Resume() {
  // A waiter or condition can outlast the flow it would resume; this check keeps a destroyed frame
  // from being entered.
  if (IsRunning()) frame_.resume();
}

void Flow::Finish() {
  isOver_ = true;
  for (const auto& waiter : std::exchange(waiters_, {})) waiter();
}

void Flow::Stop() {
  if (std::exchange(isOver_, true)) return;
  for (auto& waiter : std::exchange(waiters_, {})) Scheduler::Current().orphans.push_back(std::move(waiter));
  if (const auto nested = nested_.lock()) nested->Stop();
}

void ReportException() {
  try {
    // Rethrows the current exception to learn its type, so this must be called while one is being
    // handled.
    throw;
  } catch (const std::exception& error) {
    log::Fault(QString("A routine ended with an exception: ") + error.what());
  } catch (...) {
    log::Fault("A routine ended with an unknown exception.");
  }
}

void RunPosted() {
  // What a callback posts goes into the fresh list and waits for the next call.
  for (const Callback<>& callback : std::exchange(Scheduler::Current().posted, {})) callback();
}

void RunWaiting(Phase phase) { Scheduler::Current().Run(phase); }
void StopRoutinesOf(const QObject* owner) { Scheduler::Current().StopRoutinesOf(owner); }
void FreeEndedFlows() { Scheduler::Current().FreeEnded(); }
void EndAllFlows() { Scheduler::Current().EndAll(); }

}  // namespace detail

void Post(Callback<> callback) { detail::Scheduler::Current().posted.push_back(std::move(callback)); }

}  // namespace engine
