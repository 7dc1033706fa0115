#pragma once

#include <QObject>
#include <QPointer>
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine::detail {

enum class Lifetime { WhileActive, UntilDone };
enum class Phase { Routines, EndOfFrame };

// The life of one coroutine, shared by its handles. Stopping only marks it: its frame is freed at the end of the
// app's frame, so a coroutine may stop itself, or be stopped by something that it called.
class Flow : public std::enable_shared_from_this<Flow> {
 public:
  Flow(QObject* owner, Lifetime lifetime) : owner_(owner), lifetime_(lifetime) {}

  bool IsRunning() const { return !isOver_ && owner_; }

  void Adopt(std::coroutine_handle<> frame);
  void ResumeWhen(std::function<bool()> isDue, Phase phase);
  void ResumeAfter(const std::shared_ptr<Flow>& awaited, bool isNested);
  void WhenOver(std::function<void()> waiter) { waiters_.push_back(std::move(waiter)); }

  // Waiters go on at once after a finish, and with the next routines after a stop.
  void Finish();
  void Stop();

 private:
  friend class Scheduler;

  void Resume();

  QPointer<QObject> owner_;
  Lifetime lifetime_;
  std::coroutine_handle<> frame_;
  bool isOver_ = false;
  std::vector<std::function<void()>> waiters_;
  std::weak_ptr<Flow> nested_;
};

// Logs the exception in flight as a fault.
void ReportException();

void RunPosted();
void RunWaiting(Phase phase);
void StopRoutinesOf(const QObject* owner);
void FreeEndedFlows();
void EndAllFlows();

}  // namespace engine::detail
