/*
 * Plays whole game sessions on a PlatformRig: a test opens a game, lets time pass, ends or quits
 * it, and then checks what the end screens, the analytics events and the stored preferences have
 * recorded. Within one test the plays build on each other, because counts kept from earlier plays
 * decide tutorials, durations, revives and duel results, so their order can't be changed freely.
 * The last two tests leave the sessions aside and check when the stored reward level is reset and
 * how the time away is reported.
 */
#include <optional>

#include "engine/core/device.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/warm_up.h"
#include "engine/text/date_text.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/time/safe_date_time.h"
#include "platform/free_play/free_to_play_manager.h"
#include "platform/tests/platform_rig.h"

namespace platform {
namespace {

using foundation::PlayerPrefsManager;
using foundation::TransactionCurrency;

// The tests that check this level all use bingo, so one helper reads it for them.
int Level() { return FreeToPlayManager::ReturnPlayedFreeGameTypeLevelForRewarding(GameName::bingo); }

TEST(Session, AGameAppearsOnceAfterTheLoadingScreensAndGivesTheHubBack) {
  PlatformRig rig;
  const QQuickItem* hub = engine::LayerItem(engine::Layer::Hub);
  rig.screens->loadingSeconds = 2;

  // The second pass starts from what the first one left behind. It repeats every check for a game
  // that is loaded with a scene, and shows that the hub really came back.
  for (const bool isScene : {false, true}) {
    rig.game->loadGameWithScene = isScene;
    Sessions::OnFreeToPlayGameOpened(rig.game);
    // This second request arrives while the free game is still loading and must change nothing:
    // the state stays FreeGamePlaying, and only one game appears later.
    Sessions::OnDuelGameOpened(rig.game);
    EXPECT_EQ(PlatformManager::CurrentPlatformState(), PlatformState::FreeGamePlaying);
    // Loading takes 2 seconds, so at 1.9 there must be neither a game nor any input.
    rig.Wait(1.9f);
    EXPECT_FALSE(rig.Sees("ProbeGame") || rig.IsInputOn());

    // A QPointer turns null when its object is destroyed, which is how the check after Finish
    // knows that the game is really gone and not just hidden.
    const QPointer running = rig.WaitForGame();
    EXPECT_EQ(rig.FindAll("ProbeGame").size(), 1u);
    EXPECT_TRUE(!hub->isEnabled() && engine::Device::Current().keepsScreenOn);

    rig.Finish(12);
    EXPECT_FALSE(running);
    EXPECT_TRUE(hub->isEnabled() && rig.IsInputOn() && !engine::Device::Current().keepsScreenOn);
  }
  // Two passes give two scores, two starts and two ends, but the first tutorial is reported once
  // only, by the first pass.
  EXPECT_EQ(rig.screens->endScores, (std::vector{12, 12}));
  EXPECT_EQ(PlayerPrefsManager::PlayedTotalGameCount(), 2);
  EXPECT_EQ(rig.Events().Count("pltf_first_tutorial_start"), 1);
  EXPECT_EQ(rig.Events().Count("game_bingo_start"), 2);
  EXPECT_EQ(rig.Events().Count("game_bingo_end"), 2);
}

TEST(Session, ScreensThatCoverTheGameSeeItDrawnOnceAPartAFrameBeforeTheyLift) {
  PlatformRig rig;
  for (const bool covers : {true, false}) {
    rig.screens->covers = covers;
    Sessions::OnFreeToPlayGameOpened(rig.game);
    std::vector<int> steps;
    // The step of the first frame that draws it asleep: never the scene as authored.
    std::optional<int> firstDrawn;
    // Looks once per step until the game runs. The continue still goes through rig.Step(), so time
    // moves on while no single WarmUp part is there yet.
    for (; !Sessions::RunningGame(); rig.Step()) {
      const auto parts = engine::LayerItem(engine::Layer::Game)->findChildren<engine::WarmUp*>();
      if (parts.size() != 1) continue;
      steps.push_back(parts.front()->step);
      if (!firstDrawn && qobject_cast<QQuickItem*>(parts.front()->parent())->isVisible()) firstDrawn = steps.back();
    }
    // A step of -1 is dropped, so that just the numbered steps are compared. Under covering
    // screens these must be 0, 1, 2 with one look at each; without cover there must be none.
    std::erase(steps, -1);
    EXPECT_EQ(steps, (covers ? std::vector{0, 1, 2} : std::vector<int>{}));
    // Under cover the first visible frame already belongs to step 0. Without cover no warm-up part
    // is ever seen visible before the game runs.
    EXPECT_EQ(firstDrawn, covers ? std::optional{0} : std::nullopt);
    rig.Finish(1);
  }
}

TEST(Session, AGameEndForgetsTheTemplatesOfTheGamesModuleAndKeepsTheShared) {
  PlatformRig rig;
  rig.Open(GameType::Free);
  // These pointers watch the cached templates themselves: after the end the one from Probe must be
  // null, while the one from Platform must still be the same object.
  const QPointer piece = engine::Template("Probe/ProbePiece");
  const QPointer shared = engine::Template("Platform/ScorePopup");
  ASSERT_TRUE(piece && shared);

  rig.Finish(12);
  EXPECT_FALSE(piece);
  EXPECT_EQ(engine::Template("Platform/ScorePopup"), shared.data());
  // Forgetting a template doesn't make it unusable, as asking again loads it anew.
  EXPECT_NE(engine::Template("Probe/ProbePiece"), nullptr);
}

TEST(Session, AMissingTemplateLeadsBackToTheHub) {
  PlatformRig rig;
  rig.game->gameTemplate = "Probe/Missing";
  for (const bool isScene : {false, true}) {
    rig.game->loadGameWithScene = isScene;
    Sessions::OnFreeToPlayGameOpened(rig.game);
    // The popup has to be dismissed in each pass before the session counts as closed. The two
    // passes then give two returns to the hub and no end score.
    rig.DismissInfoPopup();
    EXPECT_FALSE(rig.TakeFaults().isEmpty());
    EXPECT_FALSE(Sessions::IsSessionOpen());
  }
  EXPECT_EQ(rig.screens->returns, 2);
  EXPECT_TRUE(rig.screens->endScores.empty());
}

TEST(Session, ExperienceSetsTheDurationTheTutorialsAndTheRevive) {
  PlatformRig rig;
  // Each call really asks for a revive, so calling it twice in one game is a check of its own. In
  // the conditions below it stands to the left of ||, where it is always evaluated.
  const auto revives = [&] { return rig.Await(ProbeGame::CheckGameEndRevive(GameEndFailType::BingoTimeRevive)); };

  rig.Open(GameType::Free);
  EXPECT_EQ(rig.game->ReturnGameDuration(), 150);
  EXPECT_FALSE(revives() || PlayerPrefsManager::IsGameTutorialAndOneBoosterTutorialDone(GameName::bingo));
  rig.Finish(1);
  EXPECT_TRUE(PlayerPrefsManager::IsGameTutorialAndOneBoosterTutorialDone(GameName::bingo));

  // The first finished free play brings the duration from 150 down to 120. The tutorial for two
  // boosters is still open here and is done only once this second play has ended.
  rig.Open(GameType::Free);
  EXPECT_EQ(rig.game->ReturnGameDuration(), 120);
  EXPECT_FALSE(revives() || PlayerPrefsManager::IsGameTwoBoosterTutorialDone(GameName::bingo));
  rig.Finish(1);

  // Two free plays lie behind, yet a duel offers no revive. The tournament that follows does offer
  // one, with the same count of free plays.
  rig.Open(GameType::Duel);
  EXPECT_TRUE(PlayerPrefsManager::IsGameTwoBoosterTutorialDone(GameName::bingo));
  EXPECT_FALSE(revives()) << "only free plays count";
  rig.Finish(1);

  rig.Open(GameType::Tournament, rig.TournamentPaidIn(TransactionCurrency::None));
  EXPECT_EQ(rig.game->ReturnGameDuration(), 60);
  EXPECT_TRUE(revives());
  rig.Finish(1);

  rig.Open(GameType::Free);
  EXPECT_EQ(rig.game->ReturnGameDuration(), 90);
  // The first request in this game is granted and the second refused. Together with the
  // tournament's that makes the 2 offers counted below; the refused requests showed none.
  EXPECT_TRUE(revives());
  EXPECT_FALSE(revives());
  EXPECT_EQ(rig.screens->offers, 2);
}

TEST(Session, ADelayedEndHoldsBackItsEventAndAQuitMeanwhileEndsItOnce) {
  PlatformRig rig;
  ProbeGame* running = rig.Open(GameType::Free);
  running->score = 5;
  // The end is due after 2 seconds: at 1.9 no event may have been sent, and at 2.1 it must be
  // there.
  running->OnGameEnd(GameEndStatus::timeover, 2);
  rig.Wait(1.9f);
  EXPECT_EQ(rig.Events().Count("game_bingo_end"), 0);
  rig.Wait(0.2f);
  EXPECT_EQ(rig.Events().Last("game_bingo_end").Get<QString>("end_condition"), "timeover");
  EXPECT_EQ(Level(), 1);

  Sessions::OnGameRestartAction(GameType::Free);
  running = rig.WaitForGame();
  running->score = 7;
  running->OnGameEnd(GameEndStatus::fail, 2);
  // Quitting overtakes the pending end. The second call must add nothing, so the score 7 and the
  // end event are recorded once.
  running->Quit();
  running->Quit();
  Sessions::OnGameRestartAction(GameType::Free);
  // Three seconds go past the moment when the old 2-second end was due. Had it survived the quit,
  // it would have closed the new session.
  rig.Wait(3);
  EXPECT_TRUE(Sessions::RunningGame()) << "the delayed end must not reach the next session";
  EXPECT_EQ(rig.screens->endScores, (std::vector{5, 7}));
  EXPECT_EQ(rig.Events().Count("game_bingo_end"), 2);

  // Level 1 comes from the first game, which ran out of time with a score of 5. The quit at 7 and
  // this end at 0 leave it there.
  rig.Finish(0);
  EXPECT_EQ(Level(), 1) << "neither a quit nor an empty game climbs the ladder";
}

TEST(Session, DuelsBeginWithATutorialAndThenNeedTime) {
  // The win rate of 100 takes chance out of the result, so a loss below can only come from how the
  // duel was played.
  PlatformRig rig(engine::Json{{"DuelSettingsConfig", {{"duelWinRate", 100}}}});
  rig.Play(GameType::Duel, 1);
  EXPECT_EQ(rig.Options().duelRivalDisplayName, "Tutorial");
  EXPECT_TRUE(rig.Options().isUserWinDuel && rig.Options().isDuelGameTutorial);

  // Finished without any waiting, 20 points lose to a rival of at least 25, even at this win rate.
  // After the 35 seconds of the next duel the same 20 points win against fewer than 10.
  rig.Play(GameType::Duel, 20);
  EXPECT_FALSE(rig.Options().isUserWinDuel);
  EXPECT_GE(rig.Options().duelRivalGameScore, 25);
  EXPECT_NE(rig.Options().duelRivalDisplayName, "Tutorial");
  EXPECT_EQ(rig.Events().Last("game_1v1_bingo_end").Get<int>("opponent_score"), rig.Options().duelRivalGameScore);

  rig.Open(GameType::Duel);
  rig.Wait(35);
  rig.Finish(20);
  EXPECT_TRUE(rig.Options().isUserWinDuel);
  EXPECT_LT(rig.Options().duelRivalGameScore, 10);
}

TEST(Session, RemoteValuesReplaceTheAuthoredOnes) {
  PlatformRig rig(engine::Json::parse(R"({"GameDataConfigCollection": {"gameDataConfigs": [
    {"gameName": 6, "haveWeeklies": true, "reviveExtraTime": 7, "fgZintoRewardScoreLimits": [100]}]}})"));
  // The JSON names a single game, so bingo takes the 7 from it while bolvo, which has no entry,
  // stays at 1.
  EXPECT_EQ(Sessions::ReturnGameReviveExtraTime(GameName::bingo), 7);
  EXPECT_EQ(Sessions::ReturnGameReviveExtraTime(GameName::bolvo), 1);
  EXPECT_EQ(FreeToPlayManager::ReturnFreeGameZintoRewardWithScoreLimit(rig.game, 100), 10);
  EXPECT_FALSE(rig.game->IsTournamentAvailable(TournamentType::HighScore));
  EXPECT_TRUE(rig.game->IsTournamentAvailable(TournamentType::TotalScore));
}

TEST(FreePlay, TheLadderResetsWhenItsDateIsBeforeTodayOrNotInTheStoredForm) {
  robot::Rig rig;
  rig.Start();
  const QDateTime now = foundation::SafeDateTime::UtcNow();
  // The last day of the previous year has a month and day at least as high as today's, so a
  // comparison that ignored the year would wrongly keep the level.
  const QDateTime newYearsEve({now.date().year() - 1, 12, 31}, {12, 0}, Qt::UTC);
  const QString today = engine::UniversalText(now);
  const struct {
    QString stored;
    int level;
    bool isMalformed = false;
  } cases[] = {{today, 3},
               {engine::UniversalText(now.addDays(1)), 3},
               {engine::UniversalText(now.addDays(-1)), 0},
               {engine::UniversalText(newYearsEve), 0},
               {"soon", 0, true},
               {QString(today).replace(' ', 'T'), 0, true},
               {today.chopped(1), 0, true},
               {now.toString("MM/dd/yyyy"), 0, true}};
  for (const auto& [stored, level, isMalformed] : cases) {
    engine::preferences::SetString("FREE_GAME_bingo_REWARDING_DATE_PREF", stored);
    // The level is set to 3 again for each case, because the case before may have reset it.
    engine::preferences::SetInt("bingoPlayedFreeGameTypeLevelForRewarding", 3);
    FreeToPlayManager::InitFreeGameRewardingLevel(GameName::bingo);
    EXPECT_EQ(Level(), level) << stored.toStdString();
    // Only a malformed text may be logged. A date that is merely old resets the level silently.
    EXPECT_EQ(rig.HasLogged('"' + stored + "\" is not"), isMalformed) << stored.toStdString();
  }
}

TEST(PlatformManager, ReportsTheTimeAwayButNotAResumeWithoutAPause) {
  PlatformRig rig;
  std::vector<float> absences;
  PlatformManager::OnPlatformResumed.Listen(engine::App(), [&](float seconds) { absences.push_back(seconds); });
  // This resume has no pause before it and must report nothing, so the one absence found below
  // belongs to Minimise.
  engine::OnBackground.Raise(false);
  rig.Minimise(90);
  // An assertion that stops the test, since the next line reads the first element.
  ASSERT_EQ(absences.size(), 1u);
  EXPECT_NEAR(absences[0], 90, 0.1);
}

}  // namespace
}  // namespace platform
