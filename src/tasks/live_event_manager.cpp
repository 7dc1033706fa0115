/*
 * Keeps the live events and the jackpot's state in one State per run, and works out from them
 * whether the jackpot is on for the user. Initialize fetches the list first; then SetJackpotEvent
 * tries the user's own period and, failing that, the common event. The getters answer from that
 * state at once and never compare its end with the clock.
 */
#include "tasks/live_event_manager.h"

#include <algorithm>

#include "backend/api/zinto_client_api.h"
#include "foundation/time/safe_date_time.h"

namespace tasks {
namespace {

using backend::LiveEvent;
using backend::LiveEventType;
using backend::ZintoClientApi;

struct State {
  std::optional<std::vector<LiveEvent>> liveEvents;
  bool isJackpotEventActive = false;
  bool isUserOnboardedForJackpot = false;
  QDateTime jackpotEndsAt = engine::MinDate();
};

State& TheState() { return engine::PerRun<State>(); }

// False, and nothing changes, when that time has come already.
bool RunJackpotUntil(const QDateTime& endsAt) {
  // An end that equals the present moment counts as past.
  if (endsAt <= foundation::SafeDateTime::UtcNow()) return false;
  TheState().isJackpotEventActive = true;
  TheState().jackpotEndsAt = endsAt;
  return true;
}

}  // namespace

engine::Task<> LiveEventManager::Initialize() {
  co_await FetchLiveEvents();
  co_await SetJackpotEvent();
}

void LiveEventManager::ResetLiveEvents() {
  // The old list goes first, so a failed fetch leaves no list at all. Initialize is not awaited:
  // the jackpot's flags keep their old values until it gets to them.
  TheState().liveEvents.reset();
  Initialize();
}

engine::Task<> LiveEventManager::FetchLiveEvents() {
  if (const auto result = co_await ZintoClientApi::GetLiveEvents()) TheState().liveEvents = result->LiveEvents;
}

engine::Task<std::optional<LiveEvent>> LiveEventManager::GetLiveEvent(LiveEventType liveEventType) {
  // A reference, so that the checks below see what the fetch has stored meanwhile.
  const auto& list = TheState().liveEvents;
  if (!list) co_await FetchLiveEvents();
  if (!list) co_return std::nullopt;
  const auto found = std::ranges::find(*list, liveEventType, &LiveEvent::Id);
  co_return found == list->end() ? std::nullopt : std::optional(*found);
}

engine::Task<> LiveEventManager::SetJackpotEvent() {
  const backend::User* user = ZintoClientApi::StaticClient();
  if (!user || !user->LiveEventStatuses) co_return OnJackpotTaskEnd();

  const auto own = std::ranges::find(*user->LiveEventStatuses, LiveEventType::Jackpot, &backend::LiveEventStatus::Id);
  if (own != user->LiveEventStatuses->end() && RunJackpotUntil(own->EndsAt)) co_return;

  // Reached without an own period or after its end. Nothing here sets it back to false.
  TheState().isUserOnboardedForJackpot = true;
  const auto global = co_await GetLiveEvent(LiveEventType::Jackpot);
  if (!global || !global->IsActive || !RunJackpotUntil(global->EndsAt)) OnJackpotTaskEnd();
}

void LiveEventManager::OnJackpotTaskEnd() { TheState().isJackpotEventActive = false; }

bool LiveEventManager::IsJackpotEventActive() { return TheState().isJackpotEventActive; }
bool LiveEventManager::IsUserOnboardedForJackpot() { return TheState().isUserOnboardedForJackpot; }
QDateTime LiveEventManager::JackpotEndsAt() { return TheState().jackpotEndsAt; }

}  // namespace tasks
