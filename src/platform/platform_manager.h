#pragma once

#include <vector>

#include "engine/core/event.h"
#include "foundation/enums.h"

namespace platform {

class Game;
class GameScreens;

using foundation::GameName;
using foundation::GameType;
using foundation::PageType;
using foundation::PlatformState;
using foundation::TournamentType;

// The hub's shared state: the games, the page in view, the busy switch and the clocks that the pages follow.
class PlatformManager {
 public:
  static constexpr int FETCH_TOURNAMENTS_INTERVAL = 120;  // ticks of the countdown

  // The app calls these three once each, in this order.
  // At launch. It takes the games over, and from then on hands them their remote values.
  static void Install(std::vector<Game*> games);
  // When the hub's scene starts: from then on games can be opened.
  static void Start(GameScreens* screens);
  // When the hub is ready: loads the entry records, starts the countdown and notes the day.
  static void OnPlatformInitializeCompleted();

  static bool HasStarted();
  static const std::vector<Game*>& Games();
  static bool IsFirstSessionForToday();

  // The busy switch: off before a backend call or a blocking animation, on again after it. Not a counter.
  static void SetEventSystem(bool isEnabled);

  static PlatformState CurrentPlatformState();
  static PlatformState LastPlatformState();
  static PageType CurrentPageType();
  // Both raise their event also when nothing changes.
  static void SetPlatformState(PlatformState state);
  static void SetPageType(PageType pageType);

  // The mode last asked of Game::AvailableToOpen, which is before the session's record is filled.
  static GameType RequestedGameType();
  static void SetRequestedGameType(GameType gameType);
  // FreeToPlay outside a tournament.
  static TournamentType ReturnCurrentTournamentType();

  static void OnZintoInsufficientForGame() { OnZintoInsufficient.Raise(); }

  static inline engine::Event<PlatformState> OnPlatformStateChanged;
  static inline engine::Event<PageType> OnPageTypeChanged;
  // With the seconds spent in the background.
  static inline engine::Event<float> OnPlatformResumed;
  // Once a second, after the tournaments have aged.
  static inline engine::Event<> OnCountDown;
  static inline engine::Event<> OnSyncRemainingTimes;
  static inline engine::Event<> OnZintoInsufficient;
};

}  // namespace platform
