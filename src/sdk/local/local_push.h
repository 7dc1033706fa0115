/*
 * Simulates the push service from public fields. The asynchronous calls read those fields after
 * waiting a frame, so a change made in the meantime still counts. Events are logged at once, in
 * the order of the calls.
 */
#pragma once

#include <QObject>

#include "sdk/local/event_log.h"
#include "sdk/local/failures.h"
#include "sdk/local/stable_id.h"
#include "sdk/push.h"

namespace sdk::local {

// Tokens and messages come on demand: raise their events.
class LocalPush final : public QObject, public Push {
 public:
  DependencyStatus status = DependencyStatus::Available;
  Failures instanceIdFailures;

  QString userId;
  EventLog events;

  QString AppName() const override { return "Zinto"; }
  void SetUserId(const QString& id) override { userId = id; }
  void LogEvent(const QString& name, const EventParameters& parameters) override {
    events.all.push_back({name, parameters});
  }

  engine::Task<DependencyStatus> CheckAndFixDependencies() override {
    co_await engine::NextFrame();
    // The status is returned as it was set; nothing is repaired on the way.
    co_return status;
  }

  engine::Task<std::optional<QString>> AppInstanceId() override {
    co_await engine::NextFrame();
    // A strike gives no id instead of an error.
    if (instanceIdFailures.Strikes()) co_return std::nullopt;
    co_return StableId("appInstance");
  }
};

}  // namespace sdk::local
