/*
 * Simulates a social SDK whose answers come from public fields after a frame.
 */
#pragma once

#include <QObject>

#include "sdk/local/failures.h"
#include "sdk/social.h"

namespace sdk::local {

// It covers the app on demand: raise OnAppShown.
class LocalSocial final : public QObject, public Social {
 public:
  Failures initializeFailures;
  // Fetching does not clear it, so the same link comes back until it is changed.
  std::optional<QString> deferredLink;
  bool isInitialized = false;

  int activationCount = 0;

  bool IsInitialized() const override { return isInitialized; }
  void ActivateApp() override { ++activationCount; }

  engine::Task<> Initialize() override {
    co_await engine::NextFrame();
    // The task carries no outcome, so a failure shows only in IsInitialized.
    isInitialized = !initializeFailures.Strikes();
  }

  engine::Task<std::optional<QString>> FetchDeferredAppLink() override {
    co_await engine::NextFrame();
    co_return deferredLink;
  }
};

}  // namespace sdk::local
