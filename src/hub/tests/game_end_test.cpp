/*
 * Plays games to their end and checks what the result pages pay and show: welcome prize, score
 * tokens, ladder, doubled offer, duels and tournaments. The fixture adds helpers over the robot
 * that find money in a game, follow a reward to its balance and force a scratch card's multiplier.
 * Cases start the hub, open a game, finish it with a chosen score and then compare the texts on
 * the page with expected amounts or the wallet. What is changed on the server directly has to be
 * fetched before the game starts, or the client goes on with its old state.
 */
#include <nlohmann/json.hpp>

#include "ads/ads_manager.h"
#include "audio/cadenzo.h"
#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/scratch_card_provider.h"
#include "backend/providers/subscription_status.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/device.h"
#include "engine/io/preferences.h"
#include "engine/text/number_text.h"
#include "hub/game_end/duel_game_end_overlay.h"
#include "hub/game_end/game_end_canvas.h"
#include "hub/tests/hub_journey.h"
#include "platform/free_play/free_to_play_manager.h"
#include "platform/money/conditional_reward_manager.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/tournaments/tournament_manager.h"

namespace hub {
namespace {

using backend::BackendManager;
using foundation::GameName;
using platform::ConditionalRewardManager;
using platform::FreeToPlayManager;

class GameEnd : public HubJourney {
 protected:
  // Gives the amount.
  float FindMoneyInTheGame() {
    robot.WaitForGame();
    robot.Await(ConditionalRewardManager::EarnConditionalReward(GameName::tullik, 0, {}));
    // The four seconds let the reward's effect play out before the total is read.
    robot.Wait(4);
    return ConditionalRewardManager::TotalRawRewardAmount();
  }

  // The balance that a reward flies to, as the reward sets off and once it has arrived.
  std::pair<QString, QString> Flight(const QString& effect, const QString& screenshot) {
    const QString balance = effect + "/Balance";
    // Read as soon as the balance appears, because the wait below ends when the text differs from
    // it. The short pause after that wait lets the text settle before the final reading.
    const QString before = robot.TextOf(robot.WaitFor(balance));
    robot.Wait(0.5f);  // the banner has dropped in
    robot.Screenshot(screenshot + "-start");
    robot.WaitUntil("the reward to reach its balance", [&] { return robot.TextOf(balance) != before; });
    robot.Wait(0.4f);
    robot.Screenshot(screenshot + "-end");
    return {before, robot.TextOf(balance)};
  }

  // Every card of the multiplier then shows this.
  void BuyMultiplierThatShows(int multiplier) {
    // Equal least, threshold and greatest amounts leave no range for another multiplier.
    robot.Server().EditSeed("scratch_limits", [multiplier](nlohmann::json& limits) {
      for (nlohmann::json& limit : limits)
        limit["min_amount"] = limit["threshold_amount"] = limit["max_amount"] = multiplier;
    });
    robot.Server().Purchase("small_multiplier");
    // The purchase is made on the server alone, so the client has to fetch its subscriptions, and
    // its scratch card is marked for a forced update.
    const backend::User* user = backend::ZintoClientApi::StaticClient();
    robot.Await(user->SubscriptionStatus->FetchSubscriptions());
    user->ScratchCardProvider->IsForceUpdateRequired = true;
  }

  void RubOffTheCard() {
    robot.WaitFor("ScratchCard/Cover");
    robot.Wait(0.6f);
    const QPointF centre = robot.CentreOf("ScratchCard/Cover");
    // Six strokes at y -330, -200, -70, 60, 190 and 320, each 760 wide, go over the cover.
    for (int y = -330; y <= 330; y += 130) robot.Drag(centre + QPointF(-380, y), centre + QPointF(380, y));
    robot.WaitUntilGone("ScratchCard");
  }
};

// Pairs a device locale with a language and the texts expected there, as the decimal sign differs
// between the two cultures.
struct Culture {
  QLocale::Language language;
  QLocale::Country country;
  const char* name;
  const char* earned;   // as the end card reads it
  const char* balance;  // once the money has landed

  // GoogleTest finds this function by its name and prints the language for a failed case instead
  // of raw bytes.
  friend void PrintTo(const Culture& culture, std::ostream* out) { *out << culture.name; }
};

class WelcomeGift : public GameEnd, public testing::WithParamInterface<Culture> {};

// The balance before the gift is worked out from the wallet that holds it, and must read as the wallet held it.
TEST_P(WelcomeGift, FliesFromTheBalanceThatTheGameLeft) {
  const Culture culture = GetParam();
  // The hook puts the locale in place before the app starts. It captures a copy, so it does not
  // depend on this local variable.
  robot.beforeStart = [culture] { engine::Device::Current().locale = QLocale(culture.language, culture.country); };
  StartOnGames();
  engine::terms::SetLanguage(culture.name);
  robot.OpenFreeGame(GameName::tullik);
  robot.Await(ConditionalRewardManager::EarnConditionalReward(GameName::tullik, 0, {}));
  robot.Wait(4);
  Finish(1);
  robot.Tap("WelcomePrize/Collect");
  // One cent was found and the gift is half a dollar: the flight starts at 0.01 and ends at 0.51.
  const auto [before, after] = Flight("SoftDollarRewardEffect", QString("welcome-flight-") + culture.name);
  EXPECT_EQ(before, QString(culture.earned));
  EXPECT_EQ(after, QString(culture.balance));
  EXPECT_EQ(robot.TextOf("TopBar/Money"), QString("$") + culture.balance);
}

INSTANTIATE_TEST_SUITE_P(BothCultures, WelcomeGift,
                         testing::Values(Culture{QLocale::English, QLocale::UnitedStates, "English", "0.01", "0.51"},
                                         Culture{QLocale::Turkish, QLocale::Turkey, "Turkish", "0,01", "0,51"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cent has no exact binary form, so adding it up six times can drift; the texts must still read
// 0.05 and then 0.06.
TEST_F(GameEnd, SixPickupsOfACentMakeSixCents) {
  StartOnGames();
  robot.OpenFreeGame(GameName::tullik);
  robot.WaitForGame();
  std::pair<QString, QString> lastFlight;
  for (int pickup = 0; pickup < 6; ++pickup) {
    robot.Await(ConditionalRewardManager::EarnConditionalReward(GameName::tullik, 0, {}));
    lastFlight = Flight("ConditionalRewardEffect", "six-cents");
    // Lets this flight end before the next pickup, whose balance could otherwise be mixed up with
    // it.
    robot.Wait(3);
  }
  EXPECT_EQ(lastFlight.first, QString("0.05"));
  EXPECT_EQ(lastFlight.second, QString("0.06"));
  Finish(1);
  robot.WaitFor("WelcomePrize/Collect");
  EXPECT_EQ(robot.TextOf("GameMoney/Amount"), QString("0.06"));
}

TEST_F(GameEnd, FirstFreeGamePaysScoreLadderWelcomePrizeAndDouble) {
  StartOnGames();
  // Worked out before the game: the present balance, 10 tokens for the score and the reward of the
  // first ladder step.
  const float tokens = BackendManager::UserZintoBalance() + 10 + FreeToPlayManager::ReturnGameReward(Trivia(), 1);
  PlayFreeGame(1);

  robot.WaitFor("WelcomePrize/Collect");
  robot.Wait(1);
  robot.Screenshot("welcome-prize");
  EXPECT_EQ(robot.TextOf("WelcomePrize/Amount"), "$0.5");
  robot.Tap("WelcomePrize/Collect");
  robot.WaitFor("FreeEnd/Home");
  robot.Wait(3);
  robot.Screenshot("free-end-first");
  EXPECT_EQ(robot.TextOf("TopBar/Tokens"), engine::NumberText(tokens));
  EXPECT_EQ(robot.TextOf("TopBar/Money"), "$0.5");
  EXPECT_TRUE(robot.Sees("Step1/Tick"));
  EXPECT_FALSE(robot.Sees("Step2/Tick"));
  EXPECT_EQ(robot.TextOf("DoubleOffer/Earned"), "10");
  EXPECT_EQ(robot.TextOf("DoubleOffer/Doubled"), "20");
  EXPECT_FALSE(robot.Sees("FreeEnd/TryAgain"));
  EXPECT_EQ(robot.TextOf("GameTokens/Amount"), "10");

  robot.Tap("DoubleOffer/Double");
  robot.WaitUntilGone("DoubleOffer/Double");
  // Doubling pays the 10 tokens once more, and so the card goes from 10 to 20.
  EXPECT_EQ(BackendManager::UserZintoBalance(), tokens + 10);
  // The card says what the score has paid in all.
  EXPECT_EQ(robot.TextOf("GameTokens/Amount"), "20");
  robot.Wait(1);
  robot.Screenshot("free-end-doubled");
  robot.Tap("FreeEnd/Home");
  robot.WaitFor("Card_tullik");
  EXPECT_FALSE(robot.Sees("Card_tullik/New"));
}

TEST_F(GameEnd, ATurkishDeviceReadsEveryAmountWithItsComma) {
  // Only the locale changes here, not the language, so the comma has to come from the device.
  robot.beforeStart = [] { engine::Device::Current().locale = QLocale(QLocale::Turkish, QLocale::Turkey); };
  StartOnGames();
  robot.OpenFreeGame(GameName::tullik);
  robot.Await(ConditionalRewardManager::EarnConditionalReward(GameName::tullik, 0, {}));
  EXPECT_EQ(robot.TextOf(robot.WaitFor("ConditionalRewardEffect/Amount")), "$0,01");
  robot.Wait(4);
  Finish(1);
  robot.WaitFor("WelcomePrize/Collect");
  EXPECT_EQ(robot.TextOf("WelcomePrize/Amount"), "$0,5");
  // The wallet already holds the gift before it is collected: 0.01 + 0.5. The game's own card
  // later leaves the gift out and shows 0,01.
  EXPECT_EQ(robot.TextOf("TopBar/Money"), "$0,51");
  robot.Tap("WelcomePrize/Collect");
  robot.WaitFor("FreeEnd/Home");
  EXPECT_EQ(robot.TextOf("GameMoney/Amount"), "0,01");
}

TEST_F(GameEnd, GoesOnWhenNothingCanBePaid) {
  StartOnGames();
  // A single refusal would be made good by the repeat, and the prize would be paid after all.
  robot.Server().Force("player/welcome_prize", server::Fault::Refuse(401), 2);  // it goes once more after a refresh
  PlayFreeGame(0);
  robot.WaitFor("FreeEnd/Home");
  EXPECT_EQ(robot.TextOf("FreeEnd/Headline"), engine::terms::Text("EndScreenHeadlineText2"));
  EXPECT_FALSE(robot.Sees("DoubleOffer"));
  EXPECT_EQ(Events().Count("pltf_first_money_received"), 0);
  robot.Tap("FreeEnd/Home");
}

TEST_F(GameEnd, LaterFreeGamesOfferAReplayAndTheTournaments) {
  StartOnGames();
  // A first game is played beforehand, since the page after it offers no replay.
  PlayFirstGame();
  engine::terms::SetLanguage("Turkish");
  PlayFreeGame(4820);
  robot.WaitFor("FreeEnd/TryAgain");
  robot.Wait(1);
  robot.Screenshot("free-end-tr");
  EXPECT_EQ(robot.CentreOf("FreeEnd/TryAgain").x(), 540 - 245);
  // Shown again without a new result, it keeps the last one.
  auto* canvas = qobject_cast<GameEndCanvas*>(robot.Find("GameEnd"));
  ASSERT_TRUE(canvas);
  // The score of 7 passed here must not show up.
  canvas->ActivateCanvas(7, foundation::GameType::Free, Trivia(), nullptr, false);
  robot.Step();
  EXPECT_EQ(robot.TextOf("FreeEnd/Score"), "4820");
  EXPECT_TRUE(robot.CanTap("FreeEnd/TryAgain"));

  // Level 30 puts the ladder at its end without playing every step.
  FreeToPlayManager::SetPlayedFreeGameTypeLevelForRewarding(GameName::tullik, 30);
  robot.Tap("FreeEnd/TryAgain");
  Finish(0);
  robot.WaitFor("Ladder/LeftTime");
  robot.Wait(2);
  robot.Screenshot("free-end-ladder-done-tr");
  robot.Tap("FreeEnd/Tournaments");
  EXPECT_EQ(platform::PlatformManager::CurrentPageType(), foundation::PageType::Tournament);
}

TEST_F(GameEnd, AGameLeftFromThePausePanelPaysNoLadderAndTheMusicStaysOff) {
  StartOnGames();
  PlayFirstGame();
  // Noted so that it can be compared after the exit: leaving by the pause panel must not change
  // it.
  const int level = FreeToPlayManager::ReturnPlayedFreeGameTypeLevelForRewarding(GameName::tullik);
  robot.OpenFreeGame(GameName::tullik);
  robot.WaitForGame();
  robot.Tap("Pause");
  robot.Tap("PausePanel/Music");
  robot.Tap("PausePanel/Continue");
  // A second pause, which makes the reported pause_count 2.
  robot.Tap("Pause");
  robot.Tap("PausePanel/Exit");

  robot.WaitFor("FreeEnd/TryAgain");
  EXPECT_EQ(robot.CentreOf("FreeEnd/TryAgain").x(), 540 - 245);
  EXPECT_TRUE(robot.Sees("FreeEnd/Tournaments"));
  EXPECT_TRUE(robot.Sees("FreeEnd/Back"));
  EXPECT_FALSE(robot.Sees("FreeEnd/Home"));
  EXPECT_EQ(FreeToPlayManager::ReturnPlayedFreeGameTypeLevelForRewarding(GameName::tullik), level);
  robot.Tap("FreeEnd/Back");
  // The end event can come later than the tap, so it is waited for before its fields are read.
  robot.WaitUntil("the end of the game to be told", [] { return Events().Count("game_tullik_end") > 0; });
  EXPECT_EQ(Events().Last("game_tullik_end").Get<int>("pause_count"), 2);

  // The restart shows that the music setting was stored and is applied again, not merely held in
  // memory.
  robot.Restart();
  robot.WaitForHub();
  EXPECT_EQ(engine::preferences::GetString("IsMusicOn"), "False");
  EXPECT_TRUE(audio::Cadenzo::Instance().IsMusicMuted());
}

TEST_F(GameEnd, MoneyPaidDuringTheInterstitialIsNotCountedTwice) {
  robot.StartAsVeteran(10);
  auto& ad = robot::Robot::Services().ads.prompt;
  robot.OpenFreeGame(GameName::tullik);
  const QString found = engine::NumberText(FindMoneyInTheGame());
  robot.WaitUntil("an interstitial to be due", ads::AdsManager::IsInterstitialAvailable, 200);
  // Without an automatic answer the ad stays open until it is answered below, which leaves time
  // for the money to be paid behind it.
  ad.automatic.reset();
  Finish(0);
  robot.WaitUntil("the money to be paid", [] { return BackendManager::UserSoftDollarBalance() > 0; });
  EXPECT_FALSE(robot.Sees("FreeEnd"));

  ad.Answer(sdk::local::AdAnswer::Watched);
  robot.WaitFor("SoftDollarRewardEffect/Balance");
  // The wallet is already filled, yet the flight has to start at 0, the balance before the game.
  EXPECT_EQ(engine::ParseFloat(robot.TextOf("SoftDollarRewardEffect/Balance").remove('$')), 0);
  robot.WaitFor("GameMoney/Amount");
  EXPECT_EQ(robot.TextOf("GameMoney/Amount"), found);
  EXPECT_FALSE(robot.Sees("GameMoney/Multiplier"));
}

TEST_F(GameEnd, DuelDoublesTheMoneyOfAWinAndTakesThatOfALoss) {
  // How far the user's side stands above the rival's, by their name plates.
  const auto plateY = [&](const QString& side) {
    return robot.Find(side + "/Name")->mapToItem(robot.Find(side), QPointF()).y();
  };
  // y grows downwards, so a positive lead means that the user's plate is the higher one.
  const auto userLead = [&] { return plateY("Rival") - plateY("User"); };
  constexpr qreal WINNER_RISE = DuelGameEndOverlay::AvatarWinAnchorY - DuelGameEndOverlay::AvatarMainAnchorY;
  StartOnGames();
  PlayFirstGame();
  robot.Tap("Card_tullik");
  robot.Tap("EntryPanel/DuelButton");
  const float found = FindMoneyInTheGame();
  ASSERT_GT(found, 0);
  // 22 characters, of which the page keeps 16 and adds three dots.
  platform::CreatedGameOptions::Current().duelRivalDisplayName = "Tidewalker the Bravest";
  Finish(900);
  robot.WaitFor("DuelEnd/Home");
  robot.Wait(3);
  robot.Screenshot("duel-won");
  EXPECT_EQ(robot.TextOf("DuelEnd/Headline"), engine::terms::Text("DuelEndWinText"));
  EXPECT_EQ(robot.TextOf("Rival/Name"), "Tidewalker the B...");
  EXPECT_EQ(robot.TextOf("GameMoney/Amount"), engine::NumberText(2 * found));
  EXPECT_DOUBLE_EQ(userLead(), WINNER_RISE);
  robot.Tap("DuelEnd/Home");

  // A later duel that is this short is always lost.
  engine::terms::SetLanguage("Turkish");
  robot.Tap("Card_tullik");
  robot.Tap("EntryPanel/DuelButton");
  FindMoneyInTheGame();
  const float tokens = BackendManager::UserZintoBalance();
  Finish(1);
  robot.WaitFor("DuelEnd/Back");
  robot.Wait(1);
  robot.Screenshot("duel-lost-tr");
  // A loss takes the money found but still pays 10 tokens, and the lead turns negative by the same
  // amount.
  EXPECT_EQ(robot.TextOf("GameMoney/Amount"), "0");
  EXPECT_DOUBLE_EQ(userLead(), -WINNER_RISE);
  EXPECT_EQ(BackendManager::UserZintoBalance(), tokens + 10);
  robot.Tap("DuelEnd/DuelButton");
  robot.WaitUntilGone("DuelEnd");
}

TEST_F(GameEnd, ASubscriberWithoutAScratchCardWinsTheDuelsMoneyUnmultiplied) {
  robot.StartAsVeteran();
  // Every request for a card is answered with 0, so the subscription is bought but there is
  // nothing to multiply with.
  robot.Server().Force(
      "GET scratch_card",
      server::Fault::Answer(200, R"({"code":200,"data":{"scratch_card_amount":0},"status":"success"})"),
      server::LocalServer::ALWAYS);
  robot.Tap("BottomBar/Shop");
  robot.Tap("small_multiplier/Buy");
  robot.WaitFor(robot::Term("Shop/PurchaseSuccess"));
  robot.Tap("ShopPayment/Overlay");
  robot.Tap("BottomBar/Games");

  robot.Tap("Card_tullik");
  robot.Tap("EntryPanel/DuelButton");
  const float found = FindMoneyInTheGame();
  // A score this high wins the duel, so the money is doubled by the win alone.
  Finish(99999);
  const QString landed = Flight("SoftDollarRewardEffect", "duel-flight-unmultiplied").second;
  robot.WaitFor("DuelEnd/Home");
  robot.Wait(3);
  EXPECT_TRUE(platform::CreatedGameOptions::Current().isUserWinDuel);
  EXPECT_FALSE(robot.Sees("GameMoney/Multiplier"));
  EXPECT_EQ(robot.TextOf("GameMoney/Amount"), engine::NumberText(2 * found));
  EXPECT_EQ(robot.TextOf("TopBar/Money"), "$" + landed);
}

class DuelFlight : public GameEnd, public testing::WithParamInterface<Culture> {};

// A won duel is paid twice what was found in it, and the scratch card multiplies that: the banner lands where the top
// bar does.
TEST_P(DuelFlight, EndsAtTheBalanceThatTheWalletHolds) {
  const Culture culture = GetParam();
  robot.beforeStart = [culture] { engine::Device::Current().locale = QLocale(culture.language, culture.country); };
  robot.StartAsVeteran();
  engine::terms::SetLanguage(culture.name);
  // Credited on the server, so the wallet is fetched before the duel; the client would otherwise
  // start from its old balance.
  robot.Server().Credit(server::Currency::SoftDollar, 0.7682);
  robot.Await(backend::ZintoClientApi::GetUserWallet());
  BuyMultiplierThatShows(4);
  robot.Tap("Card_tullik");
  robot.Tap("EntryPanel/DuelButton");
  RubOffTheCard();
  FindMoneyInTheGame();
  Finish(900);
  const auto [before, after] = Flight("SoftDollarRewardEffect", QString("duel-flight-") + culture.name);
  robot.WaitFor("DuelEnd/Home");
  robot.Wait(2);
  robot.Screenshot(QString("duel-flight-") + culture.name + "-settled");
  EXPECT_TRUE(platform::CreatedGameOptions::Current().isUserWinDuel);
  EXPECT_EQ(before, engine::NumberText(0.7682f));
  EXPECT_EQ(robot.TextOf("GameMoney/Amount"), QString(culture.earned));
  // The banner, the top bar and the wallet must agree down to the fourth decimal.
  EXPECT_EQ(after, QString(culture.balance));
  EXPECT_EQ(robot.TextOf("TopBar/Money"), "$" + after);
  EXPECT_EQ(after, engine::NumberText(BackendManager::UserSoftDollarBalance()));
}

// 0.01 found, times 2 for the win and 4 for the card, is 0.08; added to the credited 0.7682 it
// gives 0.8482.
INSTANTIATE_TEST_SUITE_P(BothCultures, DuelFlight,
                         testing::Values(Culture{QLocale::English, QLocale::UnitedStates, "English", "0.08", "0.8482"},
                                         Culture{QLocale::Turkish, QLocale::Turkey, "Turkish", "0,08", "0,8482"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameEnd, OnlyTheFirstTournamentAsksForARatingBeforeItsResult) {
  StartOnGames();
  const auto tournament = platform::TournamentManager::ReturnGameTournamentsList(Trivia()).at(0);
  Sessions::OnTournamentGameOpened(tournament);
  Finish(4820);
  // The rating holds the result back; even a low rating leaves it hidden until the panel is
  // closed.
  robot.Tap("RateUs/Low");
  EXPECT_FALSE(robot.Sees("TournamentEnd"));
  robot.Tap("RateUs/Close");
  robot.WaitFor("TournamentEnd/Ranks");
  EXPECT_EQ(robot.TextOf("TournamentEnd/Score"), "4820");
  EXPECT_FALSE(robot.Sees("TournamentEnd/TournamentPlayButton"));
  robot.Tap("TournamentEnd/ReturnToGames");

  // The same tournament again: this time no rating comes first and the play button is there.
  Sessions::OnTournamentGameOpened(tournament);
  Finish(5100);
  robot.WaitFor("TournamentEnd/Ranks");
  robot.Wait(1);
  robot.Screenshot("tournament-end");
  EXPECT_TRUE(robot.Sees("TournamentEnd/TournamentPlayButton"));
  robot.Tap("TournamentEnd/Return");
  robot.Step();
  // Two results have been left by now, but only the Return button counts as going back.
  EXPECT_EQ(Events().Count("pltf_tourn_back_button"), 1);
}

}  // namespace
}  // namespace hub
