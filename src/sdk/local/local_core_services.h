/*
 * Simulates the common start and the anonymous sign-in, each answering after a frame with the next
 * outcome of its own failure counter.
 */
#pragma once

#include <QObject>

#include "sdk/core_services.h"
#include "sdk/local/failures.h"

namespace sdk::local {

class LocalCoreServices final : public QObject, public CoreServices {
 public:
  Failures initializeFailures;
  Failures signInFailures;
  bool isSignedIn = false;

  QString externalUserId;
  // Raised as the call is made, so failed attempts count too.
  int initializeCount = 0;
  int signInCount = 0;

  void SetExternalUserId(const QString& userId) override { externalUserId = userId; }
  bool IsSignedIn() const override { return isSignedIn; }

  engine::Task<Outcome> Initialize() override {
    ++initializeCount;
    co_await engine::NextFrame();
    co_return initializeFailures.NextOutcome();
  }

  engine::Task<Outcome> SignInAnonymously() override {
    ++signInCount;
    co_await engine::NextFrame();
    const Outcome outcome = signInFailures.NextOutcome();
    // A failed attempt also ends an earlier sign-in. With signInFailures = 2, the third attempt
    // sets this to true.
    isSignedIn = outcome.isSuccess;
    co_return outcome;
  }
};

}  // namespace sdk::local
