/*
 * Checks what the saved preferences remember and derive: play counts, dates, tutorial flags, the
 * multiplier's record and the bank number. The tests write through the manager and then look at
 * the raw keys, the stored file or the events sent. Restarts, clock jumps and damaged values show
 * what survives and what is read as missing.
 */
#include <gmock/gmock.h>

#include "engine/io/storage.h"
#include "engine/time/clock.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/utilities/iban_utility.h"
#include "sdk/local/stand_ins.h"
#include "tests/robot/rig.h"

namespace foundation {
namespace {

using Prefs = PlayerPrefsManager;
using testing::ElementsAre;

// In seconds, the unit in which the tests move the clock.
constexpr double HOUR = 3600;

sdk::local::EventLog& Events() { return sdk::local::StandIns::Current().analytics.events; }

TEST(PlayCounters, OpenTournamentsAfterTwoCountedPlaysAndSurviveARestart) {
  robot::Rig rig;
  rig.Start();
  std::vector<int> totals;
  // Reads the total inside the event, so the list also proves that the count is raised before the
  // listeners are told.
  Prefs::OnTotalPlayedGameCountUpdated.Listen(engine::App(), [&] { totals.push_back(Prefs::PlayedTotalGameCount()); });

  Prefs::IncreaseFreeGameTypeCount(GameName::bingo);
  Prefs::IncreaseTournamentGameTypeCount(GameName::bingo, TournamentType::FreeToPlay);
  Prefs::IncreaseDuelGameTypeCount(GameName::lexova);
  // Bingo has one counted play so far: the FreeToPlay tournament does not count towards the
  // unlock, and the duel was lexova's.
  EXPECT_FALSE(Prefs::IsGameTournamentUnlocked(GameName::bingo));
  Prefs::IncreaseTournamentGameTypeCount(GameName::bingo, TournamentType::HighScore);
  EXPECT_THAT(totals, ElementsAre(1, 2, 3, 4));

  // From here on the numbers must come from storage.
  rig.Restart();
  for (const char* key : {"PlayedFreeGameCount", "PlayedDuelGameCount", "bingoPlayedFreeGameTypeCount",
                          "lexovaPlayedDuelGameTypeCount", "bingoHighScorePlayedTournamentGameTypeCount"}) {
    EXPECT_EQ(Prefs::GetIntPlayerData(key), 1) << key;
  }
  EXPECT_TRUE(Prefs::IsGameTournamentUnlocked(GameName::bingo));
  // One free play and one HighScore tournament of bingo plus one duel of lexova make 3; the
  // FreeToPlay play is in the overall total of 4 only.
  EXPECT_EQ(Prefs::ReturnTotalPlayedGameCount({GameName::bingo, GameName::lexova}), 3);
  EXPECT_EQ(Prefs::ReturnTotalPlayedTournamentCount(), 1);

  // Leaves bingo with its one tournament play, below the two needed, so it locks again. The
  // overall total is not lowered.
  Prefs::ResetFreeGameTypeCount(GameName::bingo);
  EXPECT_FALSE(Prefs::IsGameTournamentUnlocked(GameName::bingo));
  EXPECT_EQ(Prefs::PlayedTotalGameCount(), 4);
}

TEST(PreferenceDates, TodayIsTwentyFourHoursEitherWayAndDamageReadsAsNothing) {
  robot::Rig rig;
  rig.Start();
  EXPECT_FALSE(Prefs::IsUserPlayedFreeGameTypeToday(GameName::tullik));
  Prefs::SetFreeGamePlayDate(GameName::tullik);
  // The steps add up: the clock stands at 23, 25, -23 and -25 hours from the play, and only those
  // within 24 hours count as today.
  for (const auto& [hours, isToday] : {std::pair{23, true}, {2, false}, {-48, true}, {-2, false}}) {
    rig.Clock().Advance(hours * HOUR);
    EXPECT_EQ(Prefs::IsUserPlayedFreeGameTypeToday(GameName::tullik), isToday) << hours;
  }
  // Cancels the -25 hours, so the clock is back at its start.
  rig.Clock().Advance(25 * HOUR);

  EXPECT_EQ(Prefs::PlatformLastOpenedDate().date(), engine::clock::LocalNow().date());
  // Nothing was saved before, so the read above has stored the date it returned.
  EXPECT_TRUE(Prefs::HasKey("PlatformLastOpenedDate"));
  const QDateTime end({2026, 5, 3}, {23, 34, 56, 123}, Qt::UTC);
  Prefs::SetPlatformLastOpenedDate(end);
  // This date is kept to the second and without its zone: 23:34:56.123 UTC reads back as 23:34:56
  // local time. The campaign's end below keeps its exact moment.
  EXPECT_EQ(Prefs::PlatformLastOpenedDate(), QDateTime(end.date(), {23, 34, 56}));
  Prefs::SaveBinanceCampaignRemainderTime(end);
  EXPECT_EQ(Prefs::GetBinanceCampaignRemainderTime(), end);

  for (const char* key : {"tullikFreeGameTypeDate", "PlatformLastOpenedDate", "BinanceCampaignRemainderTimer"}) {
    // Text that is no date, for the three kinds of saved date.
    Prefs::SetStringPlayerData(key, "soon");
  }
  EXPECT_FALSE(Prefs::IsUserPlayedFreeGameTypeToday(GameName::tullik));
  EXPECT_FALSE(Prefs::IsBinanceCampaignRemainderTimerSavedBefore());
  EXPECT_EQ(Prefs::PlatformLastOpenedDate(), engine::clock::LocalNow());
  // Unlike a missing date, an unreadable one is not replaced by the read: it gives the present
  // time and leaves the text alone.
  EXPECT_EQ(Prefs::GetStringPlayerData("PlatformLastOpenedDate"), "soon");
}

TEST(TutorialFlags, ArePresenceTestsAndReportTheFirstTutorial) {
  robot::Rig rig;
  rig.Start();
  Prefs::SetGameTwoBoosterTutorialDone(GameName::seruna);
  EXPECT_EQ(Prefs::GetIntPlayerData("SerunaTwoBoosterTutorialPlayedBefore"), 1);
  // Finishing the later tutorial also marks the game itself as played.
  EXPECT_EQ(Prefs::GetIntPlayerData("IsSerunaPlayedBefore"), 1);
  // The flag counts because the key exists, whatever its text says, so the total is 2 with
  // seruna's.
  Prefs::SetStringPlayerData("WordSearchPlayedBefore", "False");
  EXPECT_EQ(Prefs::ReturnTotalCompletedGameTutorialCount(), 2);
  Prefs::ResetGameTutorial(GameName::lexova);
  EXPECT_FALSE(Prefs::IsGameTutorialDone(GameName::lexova));

  Prefs::SetGameTutorialAndOneBoosterTutorialDone(GameName::tullik, false);
  EXPECT_EQ(Prefs::GetStringPlayerData("TriviaGameAndOneBoosterTutorialPlayedBefore"), "True");
  // The second argument was false, so the combined flag is set but the game's own tutorial stays
  // open.
  EXPECT_FALSE(Prefs::IsGameTutorialDone(GameName::tullik));
  ASSERT_THAT(Events().Names(), ElementsAre("pltf_first_tutorial_complete"));
  EXPECT_EQ(Events().all[0].Get<QString>("game_type"), "tullik");

  Events().Clear();
  // With two games already played, the next tutorial still sends one event, but no longer the one
  // for a first tutorial.
  Prefs::SetPlayedTotalGameCount(2);
  Prefs::SetGameTutorialAndOneBoosterTutorialDone(GameName::tradesimulator, true);
  EXPECT_EQ(Prefs::ReturnTotalCompletedGameTutorialAndOneBoosterTutorialCount(), 1);
  EXPECT_EQ(Events().all.size(), 1);
  EXPECT_EQ(Events().Count("pltf_first_tutorial_complete"), 0);
}

TEST(MultiplierRecord, CountsUntilTheMultiplierIsOverAndIsReportedOnce) {
  robot::Rig rig;
  rig.Start();
  // With no multiplier started there is nothing to count in, and no record may be created.
  Prefs::OnMultiplierEndedGameEnded();
  EXPECT_FALSE(Prefs::IsMultiplierEndedFileExists());

  // Two ways of being over: the flag is set with 0 left, or it is off with 3 left. The status with
  // the flag and 1 left, checked further down, lets the record go on.
  for (const MultiplierStatus& over : {MultiplierStatus{true, 0, 40, 1.5f}, MultiplierStatus{false, 3, 40, 1.5f}}) {
    Events().Clear();
    Prefs::OnMultiplierStarted("small");
    Prefs::OnMultiplierEndedGameEnded();
    Prefs::OnMultiplierEndedGameEnded();
    Prefs::OnMultiplierEndedScratched();
    Prefs::OnMultiplierEndedConditionalRewardReceived(0.5f);
    Prefs::CheckMultiplierEndCondition({true, 1});
    // Two games, one scratch card and the reward of 0.5 are on disk, so a restart would not lose
    // them.
    EXPECT_EQ(engine::storage::Read("multiplierendeddata.json").value(),
              R"({"productId":"small","gameCount":2,"gameConditionalRewardWon":0.5,"scratchCardUsed":1})");

    Prefs::CheckMultiplierEndCondition(over);
    // The first check has closed the record, so the second finds nothing and sends no event.
    Prefs::CheckMultiplierEndCondition(over);
    ASSERT_THAT(Events().Names(), ElementsAre("pltf_multiplier_ended"));
    const sdk::EventParameters expected{{"multiplier_type", "small"},     {"zinto_balance", 40.f},
                                        {"money_balance", 1.5f},          {"game_count", 2},
                                        {"conditional_reward_won", 0.5f}, {"scratch_card_used", 1}};
    // A superset, because the event carries further parameters, such as those added to all events.
    EXPECT_THAT(Events().all[0].parameters, testing::IsSupersetOf(expected));
  }

  // A record cut off in the middle is neither counted in, reported nor overwritten.
  engine::storage::Write("multiplierendeddata.json", "{\"gameCo");
  Prefs::OnMultiplierEndedScratched();
  Prefs::CheckMultiplierEndCondition({});
  EXPECT_EQ(engine::storage::Read("multiplierendeddata.json").value(), "{\"gameCo");
  // The one event is from the loop's last pass, which cleared the list at its start.
  EXPECT_EQ(Events().all.size(), 1);
}

TEST(Iban, NeedsTheBanksCodeInPlaceAndTwentyFourCharacters) {
  robot::Rig rig;
  rig.Start();
  // The code 00067 must follow the first two characters, so 00068 fails, and so does a number one
  // digit short. A space after the code is accepted; one before it moves the code out of place.
  const std::pair<const char*, bool> cases[] = {
      {"120006700000000000000001", true},  {"12000670000000000000001", false},   {"120006800000000000000001", false},
      {"1200067 00000000000000001", true}, {"12 0006700000000000000001", false}, {"", false}};
  for (const auto& [number, isValid] : cases) {
    Prefs::SetUserZiveDuvodIBANNumber(number);
    EXPECT_EQ(IbanUtility::IsZiveDuvodIbanValid(), isValid) << number;
  }
  // Passed directly and not saved first. It ends inside the bank's code, which must give false and
  // not a read past the end.
  EXPECT_FALSE(IbanUtility::IsZiveDuvodIbanValid("120006"));
}

}  // namespace
}  // namespace foundation
