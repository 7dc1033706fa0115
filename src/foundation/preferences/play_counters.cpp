/*
 * Counts plays per game and mode, adds them up, and remembers on which day a game was last played.
 * Each Increase method raises the counter of its game and the grand total, then announces the
 * change; free and duel plays also have a count over all games. The sums are worked out from the
 * counters per game and do not use the grand total. Dates are written by calls of their own, so
 * counting a play does not mark the day.
 */
#include "engine/io/preferences.h"
#include "foundation/extensions/math_extensions.h"
#include "foundation/preferences/encodings.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace foundation {
namespace {

using namespace engine::preferences;
using namespace encodings;
using engine::NameOf;

constexpr const char* PLAYED_TOTAL_GAME_COUNT = "PlayedTotalGameCount";
constexpr const char* PLAYED_FREE_GAME_COUNT = "PlayedFreeGameCount";
constexpr const char* PLAYED_DUEL_GAME_COUNT = "PlayedDuelGameCount";

constexpr int PLAYS_THAT_OPEN_TOURNAMENTS = 2;

void CountPlay(const QString& key) {
  Increase(key);
  Increase(PLAYED_TOTAL_GAME_COUNT);
  // Raised after both counters are stored, so that a listener that asks for them gets the new
  // values.
  PlayerPrefsManager::OnTotalPlayedGameCountUpdated.Raise();
}

int RankedTournamentCount(GameName game) {
  // A tournament play counted under another type is not part of this sum.
  return PlayerPrefsManager::ReturnPlayedTournamentGameTypeCount(game, TournamentType::HighScore) +
         PlayerPrefsManager::ReturnPlayedTournamentGameTypeCount(game, TournamentType::TotalScore);
}

int SumOver(const std::vector<GameName>& games, auto countOf) {
  int sum = 0;
  // No games give 0, and a game that is listed twice counts twice.
  for (const GameName game : games) sum += countOf(game);
  return sum;
}

bool IsToday(const QString& key) {
  const auto date = WallDate(key);
  // A missing or unreadable date counts as not today. Both sides are wall readings, so the
  // comparison involves no change of zone.
  return date && DaysBetween(*date, WallNow()) == 0;
}

}  // namespace

int PlayerPrefsManager::PlayedTotalGameCount() { return GetInt(PLAYED_TOTAL_GAME_COUNT); }

void PlayerPrefsManager::SetPlayedTotalGameCount(int count) {
  SetInt(PLAYED_TOTAL_GAME_COUNT, count);
  OnTotalPlayedGameCountUpdated.Raise();
}

int PlayerPrefsManager::PlayedFreeGameCount() { return GetInt(PLAYED_FREE_GAME_COUNT); }
void PlayerPrefsManager::SetPlayedFreeGameCount(int count) { SetInt(PLAYED_FREE_GAME_COUNT, count); }

int PlayerPrefsManager::PlayedDuelGameCount() { return GetInt(PLAYED_DUEL_GAME_COUNT); }
void PlayerPrefsManager::SetPlayedDuelGameCount(int count) { SetInt(PLAYED_DUEL_GAME_COUNT, count); }

QString PlayerPrefsManager::PlayedFreeGameTypeCountString(GameName game) {
  return NameOf(game) + "PlayedFreeGameTypeCount";
}
int PlayerPrefsManager::ReturnPlayedFreeGameTypeCount(GameName game) {
  return GetInt(PlayedFreeGameTypeCountString(game));
}
// Clears this game's counter alone: the count of free plays over all games and the grand total
// keep theirs.
void PlayerPrefsManager::ResetFreeGameTypeCount(GameName game) { SetInt(PlayedFreeGameTypeCountString(game), 0); }

void PlayerPrefsManager::IncreaseFreeGameTypeCount(GameName game) {
  // Comes before CountPlay, whose event would otherwise go out while this count is still the old
  // one.
  Increase(PLAYED_FREE_GAME_COUNT);
  CountPlay(PlayedFreeGameTypeCountString(game));
}

QString PlayerPrefsManager::PlayedDuelGameTypeCountString(GameName game) {
  return NameOf(game) + "PlayedDuelGameTypeCount";
}
int PlayerPrefsManager::ReturnPlayedDuelGameTypeCount(GameName game) {
  return GetInt(PlayedDuelGameTypeCountString(game));
}
void PlayerPrefsManager::ResetDuelGameTypeCount(GameName game) { SetInt(PlayedDuelGameTypeCountString(game), 0); }

void PlayerPrefsManager::IncreaseDuelGameTypeCount(GameName game) {
  Increase(PLAYED_DUEL_GAME_COUNT);
  CountPlay(PlayedDuelGameTypeCountString(game));
}

QString PlayerPrefsManager::PlayedTournamentGameTypeCountString(GameName game, TournamentType type) {
  return NameOf(game) + NameOf(type) + "PlayedTournamentGameTypeCount";
}
int PlayerPrefsManager::ReturnPlayedTournamentGameTypeCount(GameName game, TournamentType type) {
  return GetInt(PlayedTournamentGameTypeCountString(game, type));
}
void PlayerPrefsManager::ResetTournamentGameTypeCount(GameName game, TournamentType type) {
  SetInt(PlayedTournamentGameTypeCountString(game, type), 0);
}
void PlayerPrefsManager::IncreaseTournamentGameTypeCount(GameName game, TournamentType type) {
  // There is no count over all games to raise; ReturnTotalPlayedTournamentCount adds that up when
  // asked.
  CountPlay(PlayedTournamentGameTypeCountString(game, type));
}

int PlayerPrefsManager::ReturnTotalPlayedGameCount(GameName game) {
  // For example, 2 free plays, 1 duel, 3 high score and 1 total score plays give 7.
  return ReturnPlayedFreeGameTypeCount(game) + ReturnPlayedDuelGameTypeCount(game) + RankedTournamentCount(game);
}

int PlayerPrefsManager::ReturnTotalPlayedGameCount(const std::vector<GameName>& games) {
  // The lambda picks the overload for one game; the bare name would be ambiguous for SumOver's
  // auto parameter.
  return SumOver(games, [](GameName game) { return ReturnTotalPlayedGameCount(game); });
}

int PlayerPrefsManager::ReturnTotalPlayedGameCountWithTournamentType(const std::vector<GameName>& games,
                                                                     TournamentType type) {
  return SumOver(games, [type](GameName game) { return ReturnPlayedTournamentGameTypeCount(game, type); });
}

int PlayerPrefsManager::ReturnTotalPlayedTournamentCount() {
  return SumOver(engine::MembersOf<GameName>(), RankedTournamentCount);
}

bool PlayerPrefsManager::IsGameTournamentUnlocked(GameName game) {
  // The modes count together: one free play and one duel open the game's tournaments, one play
  // alone does not. Since the counters can be reset, an opened game can close again.
  return ReturnTotalPlayedGameCount(game) >= PLAYS_THAT_OPEN_TOURNAMENTS;
}

QString PlayerPrefsManager::FreeGameTypeDateString(GameName game) { return NameOf(game) + "FreeGameTypeDate"; }
void PlayerPrefsManager::SetFreeGamePlayDate(GameName game) { SetWallDate(FreeGameTypeDateString(game), WallNow()); }
bool PlayerPrefsManager::IsUserPlayedFreeGameTypeToday(GameName game) { return IsToday(FreeGameTypeDateString(game)); }

QString PlayerPrefsManager::TournamentGameTypeDateString(GameName game, const QString& tournamentKey) {
  // The tournament's key is part of the name, so each tournament has a day of its own for the same
  // game.
  return NameOf(game) + tournamentKey + "TournamentGameTypeDate";
}
void PlayerPrefsManager::SetTournamentGamePlayDate(GameName game, const QString& tournamentKey) {
  SetWallDate(TournamentGameTypeDateString(game, tournamentKey), WallNow());
}
bool PlayerPrefsManager::IsUserPlayedTournamentGameTypeToday(GameName game, const QString& tournamentKey) {
  return IsToday(TournamentGameTypeDateString(game, tournamentKey));
}

}  // namespace foundation
