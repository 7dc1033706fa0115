#pragma once

#include "backend/kit/corvane_client_api.h"

namespace hub {

// As the kit knows it; empty before the first login.
inline QString PlayerName() {
  const auto* player = backend::CorvaneClientApi::StaticClient();
  return player ? player->DisplayName : QString();
}

}  // namespace hub
