/*
 * Checks boosters against a test server: what a use costs, what a lesson gives for free, and how
 * many uses a mode allows. StartGame puts a PlainBoosters manager and three buttons on the game
 * layer; a tap ends in OnBoosterClicked, and its effects are compared with the wallet, the
 * requests and the events. Wallets and faults are set before StartGame where the set-up has to
 * meet them. The test of the limits needs no bar and calls PlatformBoosters directly.
 */
#include <nlohmann/json.hpp>

#include "platform/boosters/base_booster_manager.h"
#include "platform/tests/mid_game.h"

namespace platform {
namespace {

constexpr char USE[] = "POST booster";
constexpr char FEES[] = "booster/data";

constexpr char BAR[] = R"(
  import Zinto.Platform
  import Zinto.Ui
  BoosterBar {
    component Booster: BoosterData {
      game: "bingo"; boosterInformation: "Play/Score"; activatedBoosterSprite: "qrc:/qt/qml/Zinto/Ui/art/ticket.svg"
    }
    y: 1600
    BoosterButtonView { boosterData: Booster { tier: 1 } }
    BoosterButtonView { boosterData: Booster { tier: 2; activatedBoosterContainerColor: Theme.pink } }
    BoosterButtonView { boosterData: Booster { tier: 3; activatedBoosterContainerColor: Theme.teal } }
  })";

class PlainBoosters : public BaseBoosterManager {
 public:
  int effects = 0;

  // The buttons are checked only when the set-up has finished, so StartGame waits before a test
  // looks at them.
  void GameStartActivateBoosters() override { SetUpBoosters().Then(this, &PlainBoosters::ActivateCheckBoosters); }

  void OnBoosterClicked(BoosterData* data) override {
    // The exchange hands over the tutorial flag and clears it, so it covers one use. The result is
    // added as a number: a refused use leaves the count unchanged.
    effects += OnBoosterUsed(data, std::exchange(isTutorialBooster, false));
    DeactivateCheckBoosters();
  }
};

class Boosters : public MidGame {
 protected:
  void StartGame() {
    // Takes away the manager of an earlier call, so one test can start a second game.
    engine::Destroy(manager);
    QQuickItem* layer = engine::LayerItem(engine::Layer::Game);
    manager = new PlainBoosters;
    // The QObject parent owns the manager and deletes it; the parent item gives it its place in
    // the scene.
    manager->setParent(layer);
    manager->setParentItem(layer);
    QQmlComponent bar(&engine::Runtime::Current().Qml());
    bar.setData(BAR, {});
    engine::Instantiate(&bar, manager, {{"manager", QVariant::fromValue<BaseBoosterManager*>(manager)}});
    rig.Step(2);
    manager->GameStartActivateBoosters();
    rig.Wait(0.5f);
  }

  bool IsUsable(int tier) { return manager->ReturnTierBoosterButton(BoosterTier{tier})->isUsable; }

  QPointer<PlainBoosters> manager;
};

TEST_F(Boosters, AUseIsChargedAtOnceAndOnceAndTheBalanceDecidesWhatIsLeft) {
  // 69 less the first tier's fee of 20 leaves 49: enough for the second tier at 30, and one short
  // of the third at 50.
  rig.SetWallet({.zinto = 69});
  StartGame();
  EXPECT_EQ(rig.TextOf("Booster3/Fee"), "50");

  // While the request is held, the balance must already have fallen. The tap on the third booster
  // in that time must have no effect, so effects stays at 1.
  rig.Server().Force(USE, server::Fault::Hold());
  rig.Tap("Booster1");
  EXPECT_EQ(rig.TextOf("Balance"), "49");
  EXPECT_TRUE(IsUsable(2));
  EXPECT_FALSE(IsUsable(3));
  rig.Tap("Booster3");
  rig.Server().Release();
  rig.Wait(0.5f);
  rig.Screenshot("boosters");
  EXPECT_EQ(manager->effects, 1);
  EXPECT_EQ(rig.Server().Wallet().zinto, 49);
  EXPECT_EQ(rig.Events().Last("pltf_zinto_spent").Get<float>("amount"), 20);

  // A request that is cut off does not bring the fee back: 49 less 30 is 19.
  rig.Server().Force(USE, server::Fault::CutOff());
  rig.Tap("Booster2");
  rig.Wait(0.5f);
  EXPECT_EQ(manager->ReturnZintoAmount(), 19);
  rig.SetWallet({.zinto = 60});
  EXPECT_TRUE(manager->IsBoosterUseAvailable(BoosterTier::Tier3Booster));
}

TEST_F(Boosters, ALessonUnlocksOneFreeUseWhichCounts) {
  rig.SetWallet({.zinto = 0});
  StartGame();
  manager->LockCheckBoosters(GameName::bingo);
  manager->ActivateCheckBoosters();
  rig.Wait(0.3f);
  EXPECT_EQ(rig.FindAll("Lock").size(), 3u);

  // Unlocking takes time: after 0.55 seconds the button is not yet usable, and after 1.15 its lock
  // is gone.
  manager->UnlockBooster(BoosterTier::Tier1Booster);
  rig.Wait(0.55f);
  rig.Screenshot("boosters_unlocking");
  EXPECT_FALSE(IsUsable(1));
  rig.Wait(0.6f);
  EXPECT_EQ(rig.FindAll("Lock").size(), 2u);
  // The wallet is at 0, so only the lesson lets this use through. It causes no request and no
  // spending event, yet the total count rises to 1.
  rig.Tap("Booster1");
  rig.Wait(0.2f);
  EXPECT_EQ(manager->effects, 1);
  EXPECT_EQ(rig.RequestsTo(USE), 0);
  EXPECT_EQ(rig.Events().Count("pltf_zinto_spent"), 0);
  EXPECT_EQ(PlatformBoosters::ReturnGameUsedTotalBoosterCount(), 1);

  manager->LockCheckBoosters(GameName::bingo);
  rig.Wait(0.3f);
  EXPECT_EQ(rig.FindAll("Lock").size(), 3u);
}

TEST_F(Boosters, NothingIsChargedAfterTheTimeHasRunOut) {
  rig.SetWallet({.zinto = 100});
  StartGame();
  Sessions::OnGameTimeEnd.Raise();
  rig.Tap("Booster1");
  rig.Wait(0.2f);
  EXPECT_EQ(manager->effects, 0);
  EXPECT_EQ(rig.RequestsTo(USE), 0);
}

TEST_F(Boosters, FeesAreAskedForUntilTheyHaveComeAndAreServedByTier) {
  rig.SetWallet({.zinto = 100});
  // With the first and last rows swapped, front() must still cost 20, which shows that fees are
  // ordered by tier and not as they arrive.
  rig.Server().EditSeed("boosters", [](nlohmann::json& rows) { std::swap(rows[0], rows[2]); });
  rig.Server().Force(FEES, server::Fault::Garble());
  StartGame();
  EXPECT_FALSE(IsUsable(1));
  EXPECT_EQ(manager->ReturnBoosterTierUseFee(BoosterTier::Tier1Booster), 0);

  // The garbled answer was not kept, so this start asks again. The later call for the data is
  // served from what has come, which makes 2 requests and not 3.
  StartGame();
  EXPECT_TRUE(IsUsable(1));
  EXPECT_EQ(rig.Await(PlatformBoosters::OnGameOpenedGetBoosterDataArray()).front().UsageFee, 20);
  EXPECT_EQ(rig.RequestsTo(FEES), 2);
}

TEST_F(Boosters, EachModeHasItsLimit) {
  // Lies above the highest limit, 100, so a loop that gets this far has met none.
  constexpr int NO_LIMIT = 200;
  const std::tuple<GameType, TournamentType, int> cases[] = {
      {GameType::None, TournamentType::FreeToPlay, 0},
      {GameType::Free, TournamentType::FreeToPlay, 100},
      {GameType::Duel, TournamentType::FreeToPlay, 100},
      {GameType::Tournament, TournamentType::HighScore, 3},
      {GameType::Tournament, TournamentType::TotalScore, 3},
      {GameType::Tournament, TournamentType::FreeToPlay, NO_LIMIT},
  };
  const auto tournament = std::make_shared<Tournament>(rig.game, backend::Session{}, 0);
  for (const auto& [gameType, tournamentType, limit] : cases) {
    tournament->tournamentType = tournamentType;
    // A fresh record for each case starts its booster counts anew.
    rig.Options() = {.createdGameType = gameType, .createdGame = rig.game, .createdTournament = tournament};
    int uses = 0;
    for (; uses < NO_LIMIT && PlatformBoosters::IsGameBoosterUseAvailable(); ++uses) {
      // The tiers go round as 1, 2, 3, 1, so a limit of 3 is reached after one use of each.
      PlatformBoosters::OnGameBoosterUsed(BoosterTier{uses % 3 + 1}, true, 0);
    }
    EXPECT_EQ(uses, limit) << engine::NameOf(gameType).toStdString();
  }
}

}  // namespace
}  // namespace platform
