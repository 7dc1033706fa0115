/*
 * Plays the duel and tournament buttons against a local server and checks what an entry costs,
 * which requests it sends and whether a game opens. Two fixtures put one button on a PlatformRig;
 * a test activates it, taps it and reads the server's wallet, the event log and the session state.
 * The tests between them mostly call the fee calculator or the payment directly. Prices depend on
 * the entries already recorded, so the order of plays within a test is part of its set-up.
 */
#include "engine/io/storage.h"
#include "engine/scene/scene.h"
#include "engine/text/terms.h"
#include "platform/fees/duel_game_play_button.h"
#include "platform/fees/game_entrance_transaction_calculator.h"
#include "platform/fees/limited_entry.h"
#include "platform/navigator.h"
#include "platform/tests/platform_rig.h"
#include "platform/tournaments/tournament_game_play_button.h"

namespace platform {
namespace {

using foundation::TransactionCurrency;
using server::Fault;

constexpr auto REGISTER = "session/register/";
constexpr auto UPDATE_ZINTO = "wallet/zinto/";

template <class Button>
Button* ShowButton(PlatformRig& rig, const QByteArray& view) {
  return rig.Show<Button>("import Zinto.Platform\n" + view + " { anchors.centerIn: parent }");
}

class DuelEntry : public testing::Test {
 protected:
  void Activate() {
    button->ActivateButton({button, [this] { Sessions::OnDuelGameOpened(rig.game); }}, rig.game);
  }

  // Three duels use up the free entries, so the next one costs 10. The button is activated after
  // them to take up that price.
  void UseUpFreeDuels() {
    for (int duel = 0; duel < 3; ++duel) rig.Play(GameType::Duel, 0);
    Activate();
  }

  // Declared before the button because members are initialised in order and the button is shown
  // through the rig.
  PlatformRig rig;
  DuelGamePlayButton* button = ShowButton<DuelGamePlayButton>(rig, "DuelGamePlayButtonView");
};

TEST_F(DuelEntry, IsLockedThenFreeThenDearerAndFreeAgainTheNextDay) {
  Activate();
  rig.Tap("DuelButton");
  EXPECT_FALSE(Sessions::IsSessionOpen());
  rig.Screenshot("duel_button_locked");

  rig.Play(GameType::Free, 0);
  for (const char* price : {"FREE", "FREE", "FREE", "x10", "x10", "x20", "x30"}) {
    Activate();
    EXPECT_EQ(rig.TextOf("Price"), price);
    rig.Tap("DuelButton");
    // A second tap before the game has opened must not be charged. The paid rounds cost 10 + 10 +
    // 20 + 30 = 70, which takes the wallet from 500 to 430 with four spend events.
    rig.TapAt(QPointF(540, 960));
    rig.Finish(0);
  }
  EXPECT_EQ(rig.Server().Wallet().zinto, 430);
  EXPECT_EQ(rig.Events().Count("pltf_zinto_spent"), 4);
  Activate();
  rig.Screenshot("duel_button_fee");

  // The records must outlast a restart: with seven duels entered, the eighth costs 50. From here
  // on the calculator is asked directly and the button is not used.
  rig.Restart();
  const auto fee = [] {
    return GameEntranceTransactionCalculator::ReturnGameEnterTransactionZintoAmount(GameType::Duel, "Duel");
  };
  EXPECT_EQ(fee(), 50);
  // 24 * 3600 seconds is exactly one day, and the duel count starts again with the day.
  rig.Minimise(24 * 3600);
  EXPECT_EQ(fee(), 0);
}

TEST_F(DuelEntry, CostsNothingAndStaysUsableWhenItCannotHappen) {
  UseUpFreeDuels();
  rig.game->isReady = false;
  rig.Tap("DuelButton");
  rig.DismissInfoPopup();
  rig.game->isReady = true;

  const QString gameTemplate = std::exchange(rig.game->gameTemplate, "Probe/Missing");
  rig.Tap("DuelButton");
  rig.DismissInfoPopup();
  EXPECT_FALSE(rig.TakeFaults().isEmpty());
  rig.game->gameTemplate = gameTemplate;

  int shortfalls = 0;
  PlatformManager::OnZintoInsufficient.Listen(button, [&] { ++shortfalls; });
  // The fourth duel costs 10, so 9 is one short: the shortfall is announced and no debit is sent.
  // The count of 0 also covers the two refused taps above.
  rig.SetWallet({.zinto = 9});
  rig.Tap("DuelButton");
  EXPECT_EQ(shortfalls, 1);
  EXPECT_EQ(rig.RequestsTo(UPDATE_ZINTO), 0);

  rig.SetWallet({.zinto = 10});
  // The debit is cut off, so no game may open. The next tap succeeds and leaves 10 - 10 = 0, which
  // shows that the failed try took nothing.
  rig.Server().Force(UPDATE_ZINTO, Fault::CutOff());
  rig.Tap("DuelButton");
  rig.Wait(1);
  EXPECT_FALSE(Sessions::IsSessionOpen());

  rig.Tap("DuelButton");
  rig.WaitForGame();
  EXPECT_EQ(rig.Server().Wallet().zinto, 0);
}

TEST_F(DuelEntry, ALockedButtonTakesNoFeeOfAnEarlierGame) {
  UseUpFreeDuels();
  rig.game->gameName = GameName::bolvo;
  Activate();
  rig.Tap("DuelButton");
  rig.Wait(1);
  EXPECT_EQ(rig.RequestsTo(UPDATE_ZINTO), 0);
  EXPECT_FALSE(Sessions::IsSessionOpen());
}

TEST_F(DuelEntry, AFeePaidForAGameThatWentMeanwhileIsReportedForThatGame) {
  UseUpFreeDuels();
  auto* leaving = new ProbeDescriptor;
  leaving->gameName = GameName::bolvo;
  const auto paid = PayLimitedEntry(GameType::Duel, GameEntranceTransactionCalculator::DUEL_KEY, leaving);
  // The descriptor goes before the payment is awaited, so the payment has to hold the game's name
  // by now; the event must still say bolvo.
  delete leaving;
  EXPECT_TRUE(rig.Await(paid));
  EXPECT_EQ(rig.Server().Wallet().zinto, 490);
  EXPECT_EQ(rig.Events().Last("pltf_zinto_spent").Get<QString>("game_type"), "bolvo");
}

TEST(EntranceRecords, SurviveADamagedFileAndAMissingTournamentList) {
  using Calculator = GameEntranceTransactionCalculator;
  PlatformRig rig;
  engine::storage::Write("gameEntranceTransaction.json", "{\"gameEntranceTransactionList\": 7");
  Calculator::Initialize();

  // No tournament list has been fetched yet, so nothing can tell that this key is stale, and the
  // duel entered next must not drop it.
  Calculator::OnGameEntered(GameType::Tournament, "unlisted");
  Calculator::OnGameEntered(GameType::Duel, "Duel");
  EXPECT_TRUE(Calculator::IsGameEntranceExists(GameType::Tournament, "unlisted"));

  // Called for its fetch alone; the tournament it returns is not used. With the list at hand, the
  // next entry drops the key that is not on it.
  rig.TournamentPaidIn(TransactionCurrency::None);
  Calculator::OnGameEntered(GameType::Duel, "Duel");
  EXPECT_FALSE(Calculator::IsGameEntranceExists(GameType::Tournament, "unlisted"));
}

TEST(EntranceRecords, AreNotKeptWhenTheRuleIsOff) {
  PlatformRig rig(engine::Json{{"GameEntranceTransactionActive", false}});
  for (int duel = 0; duel < 3; ++duel) rig.Play(GameType::Duel, 0);
  EXPECT_FALSE(GameEntranceTransactionCalculator::IsGameEnterTransactionLimited(GameType::Duel, "Duel"));
  EXPECT_FALSE(engine::storage::Exists("gameEntranceTransaction.json"));
}

class TournamentEntry : public testing::Test {
 protected:
  // Plays one entry from activation to the end of the game. Finish waits for the game to open, so
  // the event and the options are read after the entry has gone through.
  void Enter(TransactionCurrency currency, const QString& price, const QString& entryMethod) {
    button->ActivateButton(rig.TournamentPaidIn(currency));
    EXPECT_EQ(rig.TextOf("Price"), price);
    rig.Screenshot("tournament_button_" + entryMethod);
    rig.Tap("TournamentPlayButton");
    rig.TapAt(QPointF(540, 960));
    rig.Finish(0);
    EXPECT_EQ(rig.Events().Last("tourn_bingo_start").Get<QString>("entry_method"), entryMethod);
    EXPECT_EQ(rig.Options().isCreatedGameOpenedWithRewarded, entryMethod == "Rewarded");
  }

  PlatformRig rig;
  TournamentGamePlayButton* button = ShowButton<TournamentGamePlayButton>(rig, "TournamentGamePlayButtonView");
};

TEST_F(TournamentEntry, TakesEachCurrencyOnce) {
  rig.SetWallet({.zinto = 50, .soft_dollar = 1});
  Enter(TransactionCurrency::None, "FREE", "Free");
  Enter(TransactionCurrency::Zinto, "x50", "Zinto");
  Enter(TransactionCurrency::SoftDollar, "$0.25", "SoftDollar");

  EXPECT_EQ(rig.RequestsTo(REGISTER), 2);
  EXPECT_EQ(rig.Server().Wallet().zinto, 0);
  EXPECT_EQ(rig.Events().Last("pltf_zinto_spent").Get<float>("amount"), 50);
  EXPECT_FALSE(engine::storage::Exists("gameEntranceTransaction.json"));
}

TEST_F(TournamentEntry, ThreeCostACreditOrAnAdAndTheFourthTokens) {
  int offers = 0;
  Navigator::Current().CheckSkipAdsOffers = {button, [&](engine::Callback<> onClosed, engine::Callback<>) {
                                               ++offers;
                                               onClosed();
                                             }};
  engine::terms::SetLanguage("Turkish");
  rig.SetWallet({.zinto = 10, .skip_ads = 2});
  Enter(TransactionCurrency::SkipAds, "x1", "SkipAds");
  Enter(TransactionCurrency::SkipAds, "x1", "SkipAds");
  Enter(TransactionCurrency::SkipAds, "Reklam izle", "Rewarded");
  EXPECT_EQ(offers, 1);

  // Five credits are in hand, yet the fourth entry must take the 10 tokens and leave the credits
  // as they are.
  rig.SetWallet({.zinto = 10, .skip_ads = 5});
  Enter(TransactionCurrency::SkipAds, "x10", "LimitedZinto");
  EXPECT_EQ(rig.Server().Wallet(), (server::Balances{.skip_ads = 5}));
  EXPECT_EQ(rig.RequestsTo(REGISTER), 2);
}

TEST_F(TournamentEntry, IsHiddenForACurrencyThatIsNoEntryAndSaysSoForOneItDoesNotKnow) {
  const auto showPaidIn = [this](TransactionCurrency currency) {
    // Works on a copy, so the currency set here does not reach the tournament that the manager
    // lists.
    auto tournament = std::make_shared<Tournament>(*rig.TournamentPaidIn(TransactionCurrency::Zinto));
    tournament->session.EntranceCurrency = currency;
    button->ActivateButton(tournament);
    rig.Step();
  };
  showPaidIn(TransactionCurrency::JackpotDraw);
  EXPECT_FALSE(rig.Sees("TournamentPlayButton"));
  EXPECT_FALSE(rig.HasLogged("transactionCurrency"));

  showPaidIn(TransactionCurrency::Zinto);
  EXPECT_TRUE(rig.Sees("TournamentPlayButton"));
  showPaidIn(static_cast<TransactionCurrency>(7));
  EXPECT_FALSE(rig.Sees("TournamentPlayButton"));
  EXPECT_TRUE(rig.HasLogged("transactionCurrency is out of range: 7"));
}

TEST_F(TournamentEntry, ARefusalOpensNothingAndGivesInputBack) {
  const auto expectRefused = [this](TransactionCurrency currency) {
    button->ActivateButton(rig.TournamentPaidIn(currency));
    rig.Tap("TournamentPlayButton");
    rig.Wait(2);
    EXPECT_TRUE(rig.IsInputOn() && !rig.Sees("Busy") && !Sessions::IsSessionOpen());
  };
  // The empty wallet serves two cases: it refuses the token entry, and with no credits the next
  // entry has to turn to the ad, which is abandoned.
  rig.SetWallet({});
  expectRefused(TransactionCurrency::Zinto);

  rig.Services().ads.prompt.automatic = sdk::local::AdAnswer::Abandoned;
  expectRefused(TransactionCurrency::SkipAds);

  rig.game->isReady = false;
  expectRefused(TransactionCurrency::None);
  EXPECT_TRUE(rig.Sees("InfoPopup"));
}

TEST_F(TournamentEntry, AGameThatCannotBeBuiltTakesNoFee) {
  rig.SetWallet({.zinto = 50});
  // The game has to be built before the fee is taken, so a missing template must leave no register
  // request and all 50 tokens.
  rig.game->gameTemplate = "Probe/Missing";
  button->ActivateButton(rig.TournamentPaidIn(TransactionCurrency::Zinto));
  rig.Tap("TournamentPlayButton");
  rig.DismissInfoPopup();
  EXPECT_FALSE(rig.TakeFaults().isEmpty());
  EXPECT_EQ(rig.RequestsTo(REGISTER), 0);
  EXPECT_EQ(rig.Server().Wallet().zinto, 50);
  EXPECT_TRUE(rig.IsInputOn() && !rig.Sees("Busy") && !Sessions::IsSessionOpen());
}

TEST_F(TournamentEntry, APaidEntryIsPlayedEvenIfItsButtonHasGone) {
  button->ActivateButton(rig.TournamentPaidIn(TransactionCurrency::Zinto));
  // Holding the answer keeps the entry between payment and opening, which is when the button is
  // destroyed. Its pointer is dead after that and must not be used, yet the game still has to open
  // once the answer is released.
  rig.Server().Force(REGISTER, Fault::HoldAnswer());
  rig.Tap("TournamentPlayButton");
  rig.WaitFor("Busy");
  rig.Wait(0.5f);
  rig.Screenshot("tournament_button_busy");
  engine::Destroy(button);
  rig.Step(2);
  rig.Server().Release();
  rig.WaitForGame();
}

}  // namespace
}  // namespace platform
