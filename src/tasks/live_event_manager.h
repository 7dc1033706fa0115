#pragma once

#include <QDateTime>
#include <optional>

#include "backend/api/models/tasks.h"
#include "engine/time/routine.h"

namespace tasks {

// The backend's time-boxed events, and whether the jackpot runs for this user.
class LiveEventManager {
 public:
  // After the sign-in. It ends when the jackpot's state is known; nobody has to wait for that.
  static engine::Task<> Initialize();
  static void ResetLiveEvents();

  static engine::Task<> FetchLiveEvents();
  // Fetches the list only when none is held.
  static engine::Task<std::optional<backend::LiveEvent>> GetLiveEvent(backend::LiveEventType liveEventType);

  static engine::Task<> SetJackpotEvent();
  // The jackpot calls this when its event has ended.
  static void OnJackpotTaskEnd();

  static bool IsJackpotEventActive();
  // The user's own first jackpot period is over, or there never was one.
  static bool IsUserOnboardedForJackpot();
  // Meaningful only while the event is active.
  static QDateTime JackpotEndsAt();
};

}  // namespace tasks
