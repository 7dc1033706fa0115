#pragma once

#include <QString>

#include "engine/time/routine.h"

namespace foundation {

// Starts the services' core, data collection, the anonymous sign-in, the remote configuration and analytics, in that
// order.
class EngineServicesManager {
 public:
  // After the sign-in. At the fifth failed attempt it quits the app, and IsInitialized stays false.
  static engine::Task<> Initialize(QString userId);
  static bool IsInitialized();

  static void SetExternalUserId(const QString& userId);
  // The app calls this when the backend has signed in to an account that was linked already.
  static void OnSignInAlreadyLinkedAccount(const QString& kitPlayerId) { SetExternalUserId(kitPlayerId); }
};

}  // namespace foundation
