/*
 * Offers a table of named debug actions that print, raise, complete or reset the user's data,
 * along with a control for the speed of time. Entries hands out the table and Run starts one of
 * its rows. Run is also the guard: several actions use the signed-in user without a check, so they
 * must not be started around it. Most calls to the backend are sent without waiting, and their
 * outcome is not printed.
 */
#include "app/debug/debug_options.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/user_tutorial_progress_provider.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/text/number_text.h"
#include "engine/time/clock.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/fees/game_entrance_transaction_calculator.h"
#include "platform/words/word_resource_manager.h"
#include "sdk/ads.h"
#include "sdk/services.h"
#include "tasks/game_task_manager.h"
#include "wallet/purchases/iap_manager.h"

namespace app {
namespace {

using backend::ZintoClientApi;
using foundation::GameName;
using foundation::TournamentType;
using foundation::TransactionType;
using Prefs = foundation::PlayerPrefsManager;

// As warnings, which the console shows without being asked.
void Print(const QString& pattern, const auto&... arguments) {
  engine::log::Warning(engine::Format(pattern, arguments...));
}

// Needs a signed-in user, which Run has made sure of.
backend::UserTutorialProgressProvider& Tutorials() {
  return *ZintoClientApi::StaticClient()->UserTutorialProgressProvider;
}

void UpdateUserWallet() {
  // Bound to the app, so the result is printed even if the panel has been closed by then.
  ZintoClientApi::GetUserWallet({}).Then(engine::App(), [](const auto& result) {
    Print(result ? "The wallet was read." : "The wallet could not be read.");
  });
}

void DebugUserData() {
  const backend::User& user = *ZintoClientApi::StaticClient();
  Print("User DisplayName: {0}", user.DisplayName);
  Print("User UserId: {0}", user.UserId);
  Print("User EMail: {0}", user.EMail);
  Print("User AuthenticationStatus: {0}", engine::NameOf(user.AuthenticationStatus));
  Print("User GameWallet SoftDollar: {0}", user.GameWallet.SoftDollar);
  Print("User GameWallet Zinto: {0}", user.GameWallet.Zinto);
  Print("User AvatarIndex: {0}", Prefs::UserAvatarIndex());
}

void DebugAllResolutions() {
  // The lowest result is 60: screens at 48 and 50 Hz still give 60, while one at 120 Hz gives 120.
  int fastest = 60;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const int rate = qRound(screen->refreshRate());
    Print("Screen - resolution: {0}, refresh rate: {1}",
          engine::Format("{0} x {1}", screen->size().width(), screen->size().height()), rate);
    fastest = std::max(fastest, rate);
    // The highest rate so far, so it may belong to a screen printed earlier.
    Print("Screen - max refresh: {0}", fastest);
  }
  Print("Screen - highFPSRate: {0}", fastest);
}

void DebugZiveDuvodData() {
  Print("Zive Duvod Name Surname: {0}", Prefs::UserZiveDuvodNameSurname());
  Print("Zive Duvod Iban: {0}", Prefs::UserZiveDuvodIBANNumber());
}

void DeleteZiveDuvodData() {
  // The keys are spelled out here, so one that is renamed where it is stored must be renamed here
  // too, or its value stays behind.
  for (const char* key : {"UserZiveDuvodNameSurname", "UserZiveDuvodIBANNumber", "IsUserAccountDetailsSaved",
                          "ZiveDuvodTermsConditions1", "ZiveDuvodTermsConditions2"}) {
    Prefs::DeleteKey(key);
  }
}

void CompleteAllGamesOnBoardings() {
  constexpr int PLAYS = 3;
  // Set outright, while the counts per game below are raised. A second run leaves this at 100 but
  // adds another three plays to each game.
  Prefs::SetPlayedFreeGameCount(100);
  for (const GameName game : engine::MembersOf<GameName>()) {
    for (int play = 0; play < PLAYS; ++play) Prefs::IncreaseFreeGameTypeCount(game);
    for (int play = 0; play < PLAYS; ++play) {
      // Both tournament types are counted apart, so each needs its own three plays.
      Prefs::IncreaseTournamentGameTypeCount(game, TournamentType::HighScore);
      Prefs::IncreaseTournamentGameTypeCount(game, TournamentType::TotalScore);
    }
    Prefs::SetGameTutorialDone(game);
    Prefs::SetGameTutorialAndOneBoosterTutorialDone(game, true);
    Prefs::SetGameTwoBoosterTutorialDone(game);
  }
}

void CompleteAllOnBoardings() {
  for (const auto step : engine::MembersOf<backend::TutorialStep>()) {
    // Leaves out the enum's zero value and the steps already done, so that no finished step is
    // reported twice. The reports are not awaited, so the games below are completed before the
    // backend has answered.
    if (step != backend::TutorialStep{} && !Tutorials().IsTutorialDone(step)) Tutorials().DoneTutorial(step);
  }
  CompleteAllGamesOnBoardings();
}

// Adds one free game's worth of progress for each game in the enum, as if each had been played
// once.
void IncreaseJackpotTaskUpdate() {
  for (const GameName game : engine::MembersOf<GameName>())
    tasks::GameTaskManager::UpdateTaskProgress(game, foundation::GameType::Free);
}

// A campaign task belongs to no game, hence the none. The user is passed as onboarded whatever the
// tutorials say.
void ReportTask(backend::TaskType type) {
  ZintoClientApi::UpdateUserTaskStatus({.TaskGame = GameName::none, .TaskType = type, .IsUserOnboarded = true});
}

// Takes back for this one game what CompleteAllGamesOnBoardings sets, and clears its duel count as
// well. The overall count of free games is left alone, since it is not kept per game.
void Delete2048GameData() {
  constexpr GameName GAME = GameName::k2048;
  Prefs::ResetGameTutorial(GAME);
  Prefs::ResetGameTutorialAndOneBoosterTutorial(GAME);
  Prefs::ResetGameTwoBoosterTutorial(GAME);
  Prefs::ResetFreeGameTypeCount(GAME);
  Prefs::ResetTournamentGameTypeCount(GAME, TournamentType::HighScore);
  Prefs::ResetTournamentGameTypeCount(GAME, TournamentType::TotalScore);
  Prefs::ResetDuelGameTypeCount(GAME);
}

}  // namespace

const std::vector<DebugOptions::Entry>& DebugOptions::Entries() {
  // Built on the first call and kept for the rest of the program, so references to its entries
  // stay valid.
  static const std::vector<Entry> ENTRIES{
      {"Methods", "IncreaseZintoByThousand",
       [] {
         ZintoClientApi::UpdateZinto({1000, TransactionType::None});
       }},
      {"Methods", "IncreaseSkipAdsByOne",
       [] {
         // The positive amount makes this a gain; SpendSkipAds sends the same type with a negative
         // one.
         ZintoClientApi::UpdateSkipAds({1, TransactionType::Use});
       }},
      {"Methods", "IncreaseJackpotTicketByOne",
       [] {
         ZintoClientApi::UpdateJackpotTicket({1, TransactionType::Use});
       }},
      {"Methods", "UpdateUserWallet", &UpdateUserWallet},
      {"Methods", "UpdateJackpotTicket",
       [] {
         // Ten tickets at once and under another transaction type than the single ticket above.
         ZintoClientApi::UpdateJackpotTicket({10, TransactionType::None});
       }},
      {"Methods", "DebugUserData", &DebugUserData},
      {"Methods", "DebugAllResolutions", &DebugAllResolutions},
      {"Methods", "DeleteAllData", &engine::preferences::DeleteAll},
      {"Methods", "DebugZiveDuvodData", &DebugZiveDuvodData},
      {"Methods", "DeleteZiveDuvodData", &DeleteZiveDuvodData},
      {"Methods", "DebugGameEntranceTransactionInfo",
       &platform::GameEntranceTransactionCalculator::DebugGameEntranceTransactionData},
      {"On Boarding", "CompleteAllOnBoardings", &CompleteAllOnBoardings},
      {"On Boarding", "CompleteAllGamesOnBoardings", &CompleteAllGamesOnBoardings},
      {"On Boarding", "ResetBackendOnBoardings", [] { Tutorials().ResetLocalAllTutorialSteps(); }},
      {"On Boarding", "DebugBackendOnBoardings", [] { Tutorials().DebugTutorialStepsConditions(); }},
      {"Language", "DeleteWordPoolCSVFilesInWordResourceManager",
       &platform::WordResourceManager::DeleteWordPoolCsvFiles},
      {"Jackpot", "IncreaseJackpotTaskUpdate", &IncreaseJackpotTaskUpdate},
      {"Subscription", "SRRestorePurchase", &wallet::IapManager::RestorePurchase},
      {"Campaign Task", "SignUpBinance", [] { ReportTask(backend::TaskType::SignUpBinance); }},
      {"Campaign Task", "FirstTrade", [] { ReportTask(backend::TaskType::FirstTrade); }},
      {"Applovin", "OpenApplovinMediationDebugger", [] { sdk::Services::Current().ads.ShowMediationDebugger(); }},
      {"Game/2048", "Delete2048GameData", &Delete2048GameData},
  };
  return ENTRIES;
}

void DebugOptions::Run(const Entry& entry) {
  // Holds for every entry, even for those that touch only local data, such as DeleteAllData.
  if (!ZintoClientApi::StaticClient()) return Print("{0} needs a signed-in user.", entry.name);
  entry.run();
}

float DebugOptions::TimeScale() { return engine::clock::TimeScale(); }

void DebugOptions::SetTimeScale(float scale) {
  // A scale of -1 becomes 0, and anything above the maximum becomes the maximum.
  scale = std::clamp(scale, 0.0f, MAX_TIME_SCALE);
  engine::clock::SetTimeScale(scale);
  // Tweens have a scale of their own. Without this line animations would keep their old speed
  // while the clock changes.
  engine::clock::SetTweenTimeScale(scale);
  // Raised last, so that a listener reading TimeScale gets the clamped value and not the one asked
  // for.
  OnPropertyChanged.Raise("TimeScale");
}

}  // namespace app
