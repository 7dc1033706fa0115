/*
 * Readies the push service for a signed-in user and sends the marketing events through it.
 * Initialize checks the dependencies, sets the message handlers and then hands on the user id. The
 * events go through Send, which gives them to the service first and to the log echo second.
 */
#include "foundation/services/firebase_manager.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/text/number_text.h"
#include "sdk/push.h"
#include "sdk/services.h"

namespace foundation {
namespace {

// Owns the handlers, so that each sign-in replaces those of the last.
struct Messaging : QObject {};

sdk::Push& Service() { return sdk::Services::Current().push; }

// The echo gets the event without its parameters, so a placement reaches the service but not the
// log.
void Send(FirebaseEvent event, const sdk::EventParameters& parameters = {}) {
  Service().LogEvent(engine::NameOf(event), parameters);
  FirebaseAnalyticsManager::LogEvent(event);
}

}  // namespace

engine::Task<> FirebaseManager::Initialize(QString userId) {
  const sdk::DependencyStatus status = co_await Service().CheckAndFixDependencies();
  // Without the dependencies neither the handlers nor the user id are set; the caller sees a
  // normal return and only the log tells of it.
  if (status != sdk::DependencyStatus::Available) {
    engine::log::Error(engine::Format("Could not resolve all Firebase dependencies: {0}", engine::NameOf(status)));
    co_return;
  }
  engine::log::Info("<color=cyan>FIREBASE is ready to use!</color>");
  engine::log::Info("<color=cyan>Firebase App Name: " + Service().AppName() + "</color>");

  Messaging* messaging = &engine::PerRun<Messaging>();
  // The token itself stays out of the log.
  Service().OnTokenReceived.Replace(messaging, [] { engine::log::Info("Received a registration token."); });
  Service().OnMessageReceived.Replace(messaging, [](const sdk::PushMessage& message) {
    engine::log::Info("<color=orange>Received a new message from: " + message.from + "</color>");
  });
  FirebaseAnalyticsManager::Initialize(userId);
}

void FirebaseAnalyticsManager::Initialize(const QString& userId) { Service().SetUserId(userId); }

engine::Task<> FirebaseAnalyticsManager::SendFirstLoginEvent() {
  Send(FirebaseEvent::app_first_open);
  // The event is sent before this wait, so it goes out even when no id comes back; in that case
  // OnAppInstanceIdRead is not raised.
  if (const std::optional<QString> id = co_await Service().AppInstanceId()) {
    OnAppInstanceIdRead.Raise(*id);
  } else {
    engine::log::Error("The push service gave no app instance id.");
  }
}

void FirebaseAnalyticsManager::SendBinanceSignUpButtonEvent(const QString& placement) {
  Send(FirebaseEvent::binance_sign_up_button, {{"placement", placement}});
}

void FirebaseAnalyticsManager::SendBinanceIdCompleteEvent() { Send(FirebaseEvent::binance_id_complete); }

void FirebaseAnalyticsManager::LogEvent(FirebaseEvent event) {
  // Gates the echo alone: Send has already passed the event to the service.
  if (!engine::Setting<bool>("/services/isPushEventLogEnabled")) return;
  engine::log::Info("Firebase Eventing => Firebase Event Name: " + engine::NameOf(event) + " \n");
}

}  // namespace foundation
