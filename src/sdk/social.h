#pragma once

#include <QString>
#include <optional>

#include "engine/core/event.h"
#include "engine/time/routine.h"

namespace sdk {

// The social network that brings installs.
class Social {
 public:
  virtual ~Social() = default;

  // Over also when the start has failed.
  virtual engine::Task<> Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  // The link that led to the install, if one did.
  virtual engine::Task<std::optional<QString>> FetchDeferredAppLink() = 0;

  // False when the network's own views cover the app, true when it shows again.
  engine::Event<bool> OnAppShown;
};

}  // namespace sdk
