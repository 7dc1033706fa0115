#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/named_enum.h"
#include "engine/time/routine.h"
#include "sdk/event_parameters.h"

namespace sdk {

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther);

struct PushMessage {
  QString from;
  QString text;
};

// Push messages, and the marketing analytics that come with them.
class Push {
 public:
  virtual ~Push() = default;

  virtual engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
  virtual QString AppName() const = 0;

  virtual void SetUserId(const QString& userId) = 0;
  virtual void LogEvent(const QString& name, const EventParameters& parameters) = 0;
  // Nothing when it cannot be had.
  virtual engine::Task<std::optional<QString>> AppInstanceId() = 0;

  engine::Event<QString> OnTokenReceived;  // a credential: never log it
  engine::Event<PushMessage> OnMessageReceived;
};

}  // namespace sdk
