#pragma once

#include <QString>

#include "engine/core/event.h"
#include "engine/core/named_enum.h"
#include "engine/time/routine.h"

namespace foundation {

NAMED_ENUM(FirebaseEvent, app_first_open = 1, binance_sign_up_button, binance_verified, binance_id_complete);

// Starts the push service.
class FirebaseManager {
 public:
  // After every sign-in.
  static engine::Task<> Initialize(QString userId);
};

// The marketing events that go through the push service.
class FirebaseAnalyticsManager {
 public:
  static void Initialize(const QString& userId);

  static engine::Task<> SendFirstLoginEvent();
  // Follows the first login's event. The app links the id to the user on the backend.
  static inline engine::Event<QString> OnAppInstanceIdRead;

  static void SendBinanceSignUpButtonEvent(const QString& placement);
  static void SendBinanceIdCompleteEvent();

  // Echoes to the log while the setting services.isPushEventLogEnabled is on.
  static void LogEvent(FirebaseEvent event);
};

}  // namespace foundation
