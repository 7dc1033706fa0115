#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/time/routine.h"
#include "foundation/enums.h"

namespace foundation {

// Starts the social network's service, and reads the link that brought the user to install.
class FacebookManager {
 public:
  // With the app's games, in the order of its list.
  static engine::Task<> Start(std::vector<GameName> games);
  // True also after a start that failed.
  static bool IsInitialized();

  static void OnHideApp(bool isGameShown);
  static void DeferredDeepLinkCb(const std::optional<QString>& deepLinkURL);
  // The first game of the list that the link names.
  static std::optional<GameName> DeepLinkGame();
};

}  // namespace foundation
