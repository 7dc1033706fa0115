/*
 * Plays through the app with a robot and a local server, to check behaviour that crosses several
 * parts: sound, play counts, languages, remote values, the debug panel, the wallet, tokens and
 * error messages. Settings and server faults are put in place first, then the robot taps its way
 * to the spot, and the result is read from the screen, the preferences, the log or the server's
 * own state. Several tests restart the app halfway, so that what they read afterwards comes from
 * storage and not from memory.
 */
#include <gmock/gmock.h>

#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/scratch_card_provider.h"
#include "backend/providers/subscription_status.h"
#include "engine/io/preferences.h"
#include "engine/io/storage.h"
#include "engine/text/terms.h"
#include "engine/time/clock.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "games/trivia/tests/trivia_bot.h"
#include "platform/games/game.h"
#include "platform/session/created_game_options.h"
#include "platform/session/platform_game_session_handler.h"
#include "tests/robot/ears.h"
#include "tests/robot/robot.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using foundation::PlayerPrefsManager;
using robot::GameName;
using robot::Term;
using server::Fault;

// What only holds when all the floors work together.
class WholeApp : public testing::Test {
 protected:
  // Set before any start. Without it F12 opens no panel and Debug() finds nothing to tap.
  WholeApp() { robot.settings["app"]["allowsDebugPanel"] = true; }

  std::size_t Calls(const char* route) { return robot.Server().Requests(route).size(); }
  int Tokens() { return robot.TextOf("TopBar/Tokens").toInt(); }

  // Leaves the app on the games page, from where a test can open a game directly.
  void Restart() {
    robot.Stop();
    robot.StartAsVeteran(0);
    robot.Tap("BottomBar/Games");
  }

  // Expects the panel to be closed, because F12 closes an open one. The wait at the end lets a
  // request made by the entry come back before the test reads its effect.
  void Debug(const char* entry) {
    robot.PressKey(Qt::Key_F12);
    robot.Tap(robot::Text(entry));
    robot.Tap("DebugPanel/Close");
    robot.Wait(2);
  }

  void QuitTheGame() {
    robot.Tap("Pause");
    robot.Tap("PausePanel/Exit");
    robot.LeaveGameEnd();
  }

  robot::Robot robot;
};

TEST_F(WholeApp, MusicStaysOffAcrossARestartWhileClicksAreHeard) {
  robot::Ears ears(robot);
  // Works from inside a running game and returns to it. It flips the setting, so the caller must
  // know which state it was in.
  const auto toggleMusic = [&] {
    robot.Tap("Trade/Pause");
    robot.Tap("PausePanel/Music");
    robot.Tap("PausePanel/Continue");
  };
  robot.StartAsVeteran();
  robot.OpenFreeGame(GameName::tradesimulator);
  robot.WaitUntil("the music", [&] { return ears.Hears("Trade/ambience"); });
  toggleMusic();
  EXPECT_FALSE(ears.Hears("Trade/ambience"));

  Restart();
  robot.OpenFreeGame(GameName::tradesimulator);
  robot.Tap("Buy");
  // Hearing the tap shows that the sound effects and the ears work, so the silence checked next
  // belongs to the music alone.
  EXPECT_TRUE(ears.Hears("Trade/buy_tap"));
  EXPECT_FALSE(ears.Hears("Trade/ambience"));
  toggleMusic();
  EXPECT_TRUE(ears.Hears("Trade/ambience"));
}

TEST_F(WholeApp, CountsPlaysAndKeepsThem) {
  robot.StartAsVeteran(0);
  for (int plays = 1; plays <= 2; ++plays) {
    robot.OpenFreeGame(GameName::tradesimulator);
    QuitTheGame();
    Restart();
    // Read after the restart, so the counts must have been stored.
    EXPECT_EQ(PlayerPrefsManager::PlayedFreeGameCount(), plays);
    EXPECT_EQ(PlayerPrefsManager::PlayedTotalGameCount(), plays);
    EXPECT_EQ(PlayerPrefsManager::ReturnTotalPlayedGameCount(GameName::tradesimulator), plays);

    platform::Game* game = platform::PlatformGameSessionHandler::ReturnGame(GameName::tullik);
    // At index 2 the game opens after three plays: one play leaves 3 - 1 = 2 to go, two plays
    // leave 1.
    game->gameIndex = 2;
    EXPECT_EQ(game->ReturnGameUnlockCount(), 3 - plays);
  }
}

TEST_F(WholeApp, ANewLanguageFetchesItsWordsAndQuestionsOnceAndIsKept) {
  const auto pickTurkish = [&] {
    // Cleared on each pick, so the counts belong to that pick alone. The first fetches words and
    // questions once, the second must fetch nothing.
    robot.Server().ClearRequests();
    robot.Tap("LanguageField");
    robot.Tap("LanguageOption1");
    robot.Wait(2);
  };
  robot.StartAsVeteran();
  robot.Wait(2);
  robot.Tap("TopBar/Profile");
  pickTurkish();
  EXPECT_EQ(Calls("word/all"), 1u);
  EXPECT_EQ(Calls("question"), 1u);
  robot.Screenshot("profile-tr");
  pickTurkish();
  EXPECT_EQ(Calls("word/all") + Calls("question"), 0u);

  Restart();
  EXPECT_EQ(engine::terms::Current().code, "tr");
  robot.OpenFreeGame(GameName::tradesimulator);
  robot.Wait(8);
  robot.Screenshot("trade-tr");
}

TEST_F(WholeApp, RemoteValuesHoldOnlyWhileTheyAreUsed) {
  // The same fee is published for both runs, so the setting alone decides which one is shown: 50
  // with remote values, 200 without.
  robot.beforeStart = [] { robot::Robot::Services().remoteConfig.published["GameReviveZintoFee"] = 50; };
  for (const bool useRemote : {true, false}) {
    robot.settings["services"]["useRemote"] = useRemote;
    robot.StartAsVeteran();
    robot.Tap("BottomBar/Games");
    robot.OpenFreeGame(GameName::tullik);
    trivia::Bot bot(robot);
    // Plays the game up to the offer of a revive, because the fee is read from there.
    bot.Climb(4);
    bot.Pick();
    bot.Answer(false);
    robot.WaitFor("Revive/Fee");
    EXPECT_EQ(robot.TextOf("Revive/Fee").toInt(), useRemote ? 50 : 200);
    robot.Stop();
  }
}

TEST_F(WholeApp, TheDebugPanelCompletesTheGamesAndFreezesTime) {
  robot.StartAsVeteran(0);
  Debug("CompleteAllGamesOnBoardings");
  EXPECT_EQ(PlayerPrefsManager::PlayedFreeGameCount(), 124);
  EXPECT_EQ(PlayerPrefsManager::PlayedTotalGameCount(), 72);

  // The panel is opened by hand here, since Debug() would close it again after one entry.
  robot.PressKey(Qt::Key_F12);
  // The order matters: 9 is cut down to the limit of 5, and x is no number, so it must leave that
  // 5 standing. The last pair puts time back to normal speed.
  for (const auto& [typed, scale] : {std::pair{"0", 0.0f}, {"9", 5.0f}, {"x", 5.0f}, {"1", 1.0f}}) {
    robot.Tap("DebugPanel/TimeScale");
    // Clears the old value, which would otherwise stay in front of what is typed.
    for (int letter = 0; letter < 6; ++letter) robot.PressKey(Qt::Key_Backspace);
    robot.Type(typed);
    robot.PressKey(Qt::Key_Return);
    EXPECT_EQ(engine::clock::TimeScale(), scale) << typed;
    // The field has to show the value in force and not the one typed: after 9 it reads 5.
    EXPECT_EQ(robot.TextOf("DebugPanel/TimeScale").toFloat(), scale) << typed;
  }
}

TEST_F(WholeApp, TheDebugPanelOpensOnlyWhereTheSettingAllowsAndNeverInProduction) {
  // Production here still reaches the local backend, so that only the environment differs.
  robot.settings["api"]["baseAddresses"]["PROD"] = "{local}/";
  // The second case differs from the first only in the setting and the third only in the
  // environment, so each is shown to keep the panel shut by itself.
  for (const auto& [environment, allows, opens] :
       {std::tuple{"LOCAL", true, true}, {"LOCAL", false, false}, {"PROD", true, false}}) {
    robot.settings["environment"] = environment;
    robot.settings["app"]["allowsDebugPanel"] = allows;
    robot.StartAsVeteran();
    robot.PressKey(Qt::Key_F12);
    EXPECT_EQ(robot.Sees("DebugPanel"), opens) << environment << allows;
    if (opens) {
      robot.PressKey(Qt::Key_F12);
      EXPECT_FALSE(robot.Sees("DebugPanel")) << "F12 closes it again";
    }
    robot.Stop();
  }
}

TEST_F(WholeApp, TheDebugPanelDumpsThePayoutDetailsAndDeletesOnlyThose) {
  robot.StartAsVeteran();
  PlayerPrefsManager::SetUserZiveDuvodNameSurname("Ada Demir");
  PlayerPrefsManager::SetUserZiveDuvodIBANNumber("330006100519786457841326");
  // A key that has nothing to do with the payout details, there to show that the deletion further
  // down leaves others alone.
  engine::preferences::SetString("Kept", "True");
  Debug("DebugZiveDuvodData");
  EXPECT_TRUE(robot.HasLogged("Zive Duvod Name Surname: Ada Demir"));
  EXPECT_TRUE(robot.HasLogged("Zive Duvod Iban: 330006100519786457841326"));
  Debug("DebugUserData");
  EXPECT_TRUE(robot.HasLogged("User UserId: " + backend::ZintoClientApi::StaticClient()->UserId));

  // Only two of its five keys are there; the rest of the store stays.
  Debug("DeleteZiveDuvodData");
  for (const char* key : {"UserZiveDuvodNameSurname", "UserZiveDuvodIBANNumber"})
    EXPECT_FALSE(engine::preferences::Has(key)) << key;
  EXPECT_TRUE(engine::preferences::Has("Kept"));
}

TEST_F(WholeApp, BeforeSignInADebugEntryOnlySaysSo) {
  // With the login held the app has no signed-in user, which is the state both entries must
  // notice.
  robot.Server().Force("login", Fault::Hold());
  robot.Start();
  robot.Wait(3);
  engine::preferences::SetString("Kept", "True");
  robot.PressKey(Qt::Key_F12);
  for (const char* entry : {"IncreaseZintoByThousand", "DeleteAllData"}) {
    robot.Tap(robot::Text(entry));
    EXPECT_TRUE(robot.HasLogged(QString(entry) + " needs a signed-in user.")) << entry;
  }
  // The log line alone would not prove that nothing was done, so the server's requests and the
  // stored key are checked too.
  EXPECT_EQ(Calls("wallet/zinto/"), 0u);
  EXPECT_TRUE(engine::preferences::Has("Kept")) << "nothing was deleted";
  robot.Server().Release();
}

TEST_F(WholeApp, TheWalletTravelsEncryptedAndTheFourthDuelCostsTokens) {
  robot.StartAsVeteran();
  const int start = Tokens();
  Debug("IncreaseZintoByThousand");
  EXPECT_EQ(Tokens(), start + 1000);

  // Three duels cost nothing. The balance is read after them, so that the 10 tokens can only come
  // from the fourth.
  for (int duel = 0; duel < 3; ++duel) {
    robot.OpenDuel(GameName::tradesimulator);
    QuitTheGame();
  }
  robot.Wait(3);
  const int before = Tokens();
  robot.OpenDuel(GameName::tradesimulator);
  // The server must have taken the fee as soon as the duel opens. The screen is compared after a
  // restart, when the balance has been fetched afresh.
  EXPECT_EQ(robot.Server().Wallet().zinto.ToDouble(), before - 10);
  Restart();
  EXPECT_EQ(Tokens(), before - 10);
}

TEST_F(WholeApp, TheThirdFreePlayBringsTheCurtainAndOneRevive) {
  robot.StartAsVeteran(0);
  for (int play = 1; play <= 3; ++play) {
    if (play == 3) {
      // Exactly the price of one revive, so paying for it must bring the wallet to 0.
      robot.Server().SetWallet({.zinto = 200});
      Debug("UpdateUserWallet");
    }
    robot.Tap("Card_bingo");
    robot.Tap("EntryPanel/Play");
    bool hasCurtain = false;
    robot.WaitUntil("the game", [&] {
      // The curtain may be gone by the time the game is ready, so each poll remembers whether it
      // has been seen.
      hasCurtain = hasCurtain || robot.Sees("GameLoading");
      return robot.IsInGame();
    });
    EXPECT_EQ(hasCurtain, play == 3) << "play " << play;
    if (play < 3) QuitTheGame();
  }

  // Five minutes away from the game end the round and bring the offer to revive.
  robot.Minimise(300);
  robot.WaitFor("Revive");
  EXPECT_EQ(robot.TextOf("Revive/Fee"), "200");
  robot.Tap("Revive/Tokens");
  robot.WaitUntilGone("Revive");
  EXPECT_EQ(robot.Server().Wallet().zinto.ToDouble(), 0);
  // The revived game is left to end by itself, and this time no second offer may appear.
  robot.WaitFor("Bingo/GameOver", 40);
  EXPECT_FALSE(robot.Sees("Revive"));
}

TEST_F(WholeApp, AScratchCardWithoutItsLimitsOrItsValueIsNeitherSpentNorShown) {
  robot.StartAsVeteran();
  robot.Server().Purchase("small_multiplier");
  const backend::User* user = backend::ZintoClientApi::StaticClient();
  // The purchase was made on the server, so the client has to fetch it before a game can offer a
  // card.
  robot.Await(user->SubscriptionStatus->FetchSubscriptions());
  // In the first round the limits are refused, so no scratch may be sent. In the second the
  // scratch itself is refused twice, which makes up the count of 2 at the end.
  for (const char* route : {"scratch_card/limits", "scratch_card/scratch"}) {
    user->ScratchCardProvider->IsForceUpdateRequired = true;
    robot.Server().Force(route, Fault::Refuse(401), 2);  // a refused token goes once more after a refresh
    robot.OpenFreeGame(GameName::tullik);
    EXPECT_FALSE(robot.Sees("ScratchCard/Cover")) << route;
    EXPECT_FALSE(platform::CreatedGameOptions::Current().isGameMultiplierActive) << route;
    EXPECT_EQ(platform::CreatedGameOptions::Current().gameMultiplierAmount, 0) << route;
    QuitTheGame();
  }
  EXPECT_EQ(Calls("scratch_card/scratch"), 2u) << "only once the limits were known, and again after the refresh";
}

TEST_F(WholeApp, AnExpiredTokenIsRenewedOnceAndUnseen) {
  robot.StartAsVeteran();
  robot.Wait(2);
  // 25 hours are passed as 90,000 seconds, long enough for the token to run out.
  robot.Minimise(std::chrono::seconds(25h).count());
  robot.OpenFreeGame(GameName::tullik);
  robot.Wait(2);
  // Opening the game must lead to a single renewal, and no message may tell the player about it.
  EXPECT_EQ(Calls("auth/token/"), 1u);
  EXPECT_FALSE(robot.Sees("Ok"));
}

TEST_F(WholeApp, ARefusalShowsTheTextOfItsCode) {
  robot.StartAsVeteran();
  const auto refuse = [&](const Fault& fault) {
    robot.Wait(2);
    // The method is part of the route, so the fault is aimed at reading the wallet.
    robot.Server().Force("GET wallet/", fault);
    Debug("UpdateUserWallet");
  };
  // A single refused token is renewed and the request repeated, so nothing is shown.
  refuse(Fault::Refuse(401));
  EXPECT_FALSE(robot.Sees("Ok"));
  // A code with a text of its own shows that text, as 17005 does. One without, such as 12345,
  // falls back to the row "0".
  for (const auto& [code, row] : {std::pair{17005, "17005"}, {12345, "0"}}) {
    refuse(Fault::Refuse(code));
    EXPECT_TRUE(robot.Sees(Term(QString("ExceptionMessages/ZINTO_API_EXCEPTION_") + row))) << code;
    robot.Tap("Ok");
  }
  refuse(Fault::Refuse(503, 500));
  EXPECT_TRUE(robot.Sees("MaintenancePopup"));
}

TEST_F(WholeApp, ABoardLoadsAfterItsSessionHasExpired) {
  robot.StartAsVeteran();
  robot.Tap("BottomBar/Tournament");
  robot.Wait(2);
  // Revoked after the tournament page has loaded, so opening the card is what runs into the
  // expired session.
  robot.Server().RevokeTokens(server::TokenKind::KitServer);
  robot.Tap("TournamentCard");
  robot.WaitFor("SessionExpiredPopup");
  // The stored session must be gone, or the next try would use the revoked token again.
  EXPECT_FALSE(engine::storage::Read("corvaneServerInfo.dat"));
  robot.Wait(1);
  robot.Tap("SessionExpiredPopup/Ok");
  robot.WaitFor(robot::Text("No score yet"));
  // One token comes from the start and one from the renewal after the popup.
  EXPECT_EQ(Calls("oauth/token"), 2u);
}

}  // namespace
}  // namespace app
