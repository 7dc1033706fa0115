/*
 * Writes a play into CreatedGameOptions in steps that the session handler calls in order:
 * RecordOpening replaces the whole record and counts the play for its mode, RecordEntry notes the
 * entry, and RecordOutcome adds the score and settles the rewards. The outcome works from what the
 * opening stored, such as the start time and the duel's rolled result. SessionFacts reads the same
 * record, so what it gives depends on how far these steps have come.
 */
#include "platform/session/session_record.h"

#include "backend/kit/corvane_client_api.h"
#include "engine/time/clock.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/attribution/adjust_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "foundation/utilities/duel_user_finder.h"
#include "platform/avatars/avatar_data.h"
#include "platform/fees/game_entrance_transaction_calculator.h"
#include "platform/free_play/free_to_play_manager.h"
#include "platform/money/conditional_reward_manager.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/session/duel_rules.h"
#include "platform/session/platform_game_handler.h"

namespace platform {
namespace {

using foundation::AdjustManager;
using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;
using foundation::PlayerPrefsManager;

void OpenFreeGame(CreatedGameOptions& options, GameName gameName) {
  PlatformManager::SetPlatformState(PlatformState::FreeGamePlaying);
  options.createdGameTypeId = "F2P";
  PlayerPrefsManager::IncreaseFreeGameTypeCount(gameName);
  PlayerPrefsManager::SetFreeGamePlayDate(gameName);
  // Asked after the increase above, so the limit is 1 and not 0.
  if (PlayerPrefsManager::PlayedTotalGameCount() <= 1)
    AnalyticsManager::SendEvent(AnalyticsUtility::ReturnFirstGameTutorialEventName(true),
                                {AnalyticsUtility::GameTypeParameter(gameName)});
  AdjustManager::SendFreeGameAdjustEvent(gameName);
}

void OpenTournamentGame(CreatedGameOptions& options, GameName gameName) {
  // Needs the tournament that RecordOpening has just stored; HandleGameOpen turns away a
  // tournament play without one.
  const Tournament& tournament = *options.createdTournament;
  PlatformManager::SetPlatformState(PlatformState::TournamentGamePlaying);
  options.createdGameTypeId = tournament.session.SessionId;
  PlayerPrefsManager::IncreaseTournamentGameTypeCount(gameName, tournament.tournamentType);
  PlayerPrefsManager::SetTournamentGamePlayDate(gameName, tournament.tournamentKey);
  AdjustManager::SendTournamentGameAdjustEvent(gameName, tournament.tournamentType);
}

void OpenDuel(CreatedGameOptions& options, GameName gameName) {
  PlatformManager::SetPlatformState(PlatformState::DuelGamePlaying);
  options.createdGameTypeId = GameEntranceTransactionCalculator::DUEL_KEY;
  PlayerPrefsManager::IncreaseDuelGameTypeCount(gameName);

  // Read after the increase, so it includes the duel now opening. SettleDuel reads the count again
  // at the end, without another increase in between here.
  const int duelCount = PlayerPrefsManager::ReturnPlayedDuelGameTypeCount(gameName);
  // Only a provisional result: SettleDuel hands it to SettleWin with the score and the time
  // played, and the answer replaces it.
  options.isUserWinDuel = duel::RollWin(
      duelCount, foundation::RemoteConfigManager::Records().duelSettingsConfig.duelWinRate, engine::PlayRandom());
  options.isDuelGameTutorial = duel::IsTutorial(duelCount);
  if (options.isDuelGameTutorial) {
    options.duelRivalDisplayName = "Tutorial";
    options.duelRivalAvatarId = AvatarData::ReturnDefaultAvatarId();
  } else {
    const auto* player = backend::CorvaneClientApi::StaticClient();
    options.duelRivalDisplayName = foundation::DuelUserFinder::GetRandomDisplayName(player ? player->DisplayName : "");
    options.duelRivalAvatarId = AvatarData::ReturnRandomAvatarId();
  }
}

// Needs createdGameScore to be written already. The win is settled before the rival's score is
// asked for, so that score is made from the final result and not from the roll.
void SettleDuel(CreatedGameOptions& options) {
  const int duelCount = PlayerPrefsManager::ReturnPlayedDuelGameTypeCount(options.createdGame->gameName);
  // The cast below keeps the fraction of a second: 12345 milliseconds become 12.345, where a
  // whole-number division would give 12.
  const auto playedMilliseconds = options.createdGameStartDateTime.msecsTo(engine::clock::LocalNow());
  options.isUserWinDuel = duel::SettleWin(duelCount, options.isUserWinDuel, options.createdGameScore,
                                          static_cast<double>(playedMilliseconds) / 1000);
  options.duelRivalGameScore = options.createdGame->ReturnRivalScore(options.createdGameScore, options.isUserWinDuel);
}

}  // namespace

void RecordOpening(GameType gameType, Game* game, TournamentPtr tournament) {
  // The new record is built in full before it is assigned, so its initializers can still read the
  // old entry type and rewarded flag. The rewarded flag survives only into a tournament. Fields
  // not named fall back to their defaults, so booster counts and a duel's rival do not leak into
  // the next play.
  CreatedGameOptions& options = CreatedGameOptions::Current();
  const bool isTournament = gameType == GameType::Tournament;
  // Only what the registration has just noted carries over.
  options = {
      .createdGameType = gameType,
      .createdGame = game,
      .createdGameStartDateTime = engine::clock::LocalNow(),
      .createdTournament = isTournament ? std::move(tournament) : nullptr,
      .createdTournamentEntryType = options.createdTournamentEntryType,
      .isCreatedGameOpenedWithRewarded = isTournament && options.isCreatedGameOpenedWithRewarded,
  };
  PlayerPrefsManager::SetSessionEnteredGameCount(PlayerPrefsManager::SessionEnteredGameCount() + 1);
  // Must stay ahead of the mode functions below, which raise the play counters; after them, this
  // play would pass for an earlier one.
  PlatformGameHandler::GameStartCheckGameTutorials(game->gameName);

  if (gameType == GameType::Free) OpenFreeGame(options, game->gameName);
  if (gameType == GameType::Tournament) OpenTournamentGame(options, game->gameName);
  if (gameType == GameType::Duel) OpenDuel(options, game->gameName);

  // Sent last, when the mode's function has filled in the type id and any rival. Facts() is
  // reached only for a tournament, as createdTournament is null in the other modes.
  AnalyticsManager::SendGameStartEvent(gameType, game->gameName,
                                       isTournament ? std::optional(options.createdTournament->Facts()) : std::nullopt);
}

void RecordEntry() {
  const CreatedGameOptions& options = CreatedGameOptions::Current();
  const TournamentPtr& tournament = options.createdTournament;
  // Free plays and duels have no tournament and are counted. A tournament is counted only when its
  // entrance currency is SkipAds.
  if (tournament && tournament->EntranceCurrency() != foundation::TransactionCurrency::SkipAds) return;
  GameEntranceTransactionCalculator::OnGameEntered(options.createdGameType, options.createdGameTypeId);
}

void RecordOutcome(int score, bool isGameOver) {
  CreatedGameOptions& options = CreatedGameOptions::Current();
  options.createdGameScore = score;
  options.isCreatedGameGameOver = isGameOver;

  if (options.createdGameType == GameType::Free) {
    // A score of 0, or quitting from the pause panel, leaves the level where it was; the earnings
    // are flushed in either case.
    if (score > 0 && isGameOver)
      FreeToPlayManager::IncreasePlayedFreeGameTypeLevelForRewardingByOne(options.createdGame->gameName);
    ConditionalRewardManager::FlushEarnedConditionalRewards(1);
  } else if (options.createdGameType == GameType::Duel) {
    SettleDuel(options);
    // Reads the settled result, so it must follow SettleDuel. A lost duel flushes nothing, and a
    // tournament enters neither branch.
    if (options.isUserWinDuel) ConditionalRewardManager::FlushEarnedConditionalRewards(duel::WON_MONEY_MULTIPLIER);
  }
  if (options.isGameMultiplierActive) PlayerPrefsManager::OnMultiplierEndedGameEnded();
  // Set once the score and the duel are settled, because SendEndEventWhenDue holds the end event
  // back until this is true.
  options.isGameEventAvailableToSend = true;
}

std::optional<foundation::CreatedGameFacts> SessionFacts() {
  const CreatedGameOptions& options = CreatedGameOptions::Current();
  // There are no facts before a game is recorded. RecordOutcome leaves createdGame in place, so an
  // end event sent after it still finds them.
  if (!options.createdGame) return std::nullopt;
  return foundation::CreatedGameFacts{
      .gameName = options.createdGame->gameName,
      .typeId = options.createdGameTypeId,
      .tournamentType = PlatformManager::ReturnCurrentTournamentType(),
      .tournamentEntryType = options.createdTournamentEntryType,
      .boosterUseCounts = {options.createdGameTier1BoosterUseCount, options.createdGameTier2BoosterUseCount,
                           options.createdGameTier3BoosterUseCount},
      .duelRivalDisplayName = options.duelRivalDisplayName,
      .duelRivalGameScore = options.duelRivalGameScore,
  };
}

}  // namespace platform
