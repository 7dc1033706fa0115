#pragma once

#include "engine/time/routine.h"
#include "sdk/outcome.h"

namespace sdk {

// What analytics and the remote configuration stand on: a common start and an anonymous sign-in.
class CoreServices {
 public:
  virtual ~CoreServices() = default;

  virtual void SetExternalUserId(const QString& userId) = 0;
  virtual engine::Task<Outcome> Initialize() = 0;

  virtual bool IsSignedIn() const = 0;
  virtual engine::Task<Outcome> SignInAnonymously() = 0;
};

}  // namespace sdk
