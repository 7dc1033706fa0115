#include <gmock/gmock.h>

#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "sdk/local/stand_ins.h"
#include "tests/robot/rig.h"

namespace foundation {
namespace {

class RemoteConfig : public testing::Test {
 protected:
  RemoteConfig() { rig.Start(); }

  static sdk::local::LocalRemoteConfig& Service() { return sdk::local::StandIns::Current().remoteConfig; }

  const RemoteConfigRecords& Fetch(const char* published = nullptr) {
    if (published) Service().published = engine::ParseJson(published).value();
    rig.Await(RemoteConfigManager::Initialize());
    EXPECT_TRUE(RemoteConfigManager::IsInitialized());
    return RemoteConfigManager::Records();
  }

  robot::Rig rig;
};

TEST_F(RemoteConfig, ThePublishedOneIsWholeAndSettingsAreLaidOverIt) {
  rig.localAddress = "http://localhost:1";
  rig.settings["services"]["standIns"]["remoteConfig"]["GameReviveZintoFee"] = 50;
  // Only one key of the section is set: its other keys must still come from the published
  // document.
  rig.settings["services"]["standIns"]["remoteConfig"]["BinanceCoinPromotionConfig"]["isActive"] = true;
  rig.Restart();
  const RemoteConfigRecords& records = Fetch();
  EXPECT_EQ(Service().published.size(), 21);
  EXPECT_FALSE(rig.HasLogged("does not parse"));
  EXPECT_EQ(records.gameReviveZintoFeeAmount, 50);
  EXPECT_GT(records.bolvoGameConditionalRewardSettingsConfig.conditionAppearProbability, 0);
  EXPECT_EQ(records.binanceCoinPromotionConfig.CoinsImage(),
            (WebTexture{"Nova Coin_coins", "coin_promotion", "http://localhost:1/pictures/badge/coin.png", 1}));
}

TEST_F(RemoteConfig, OnlyARealFetchChangesTheDefaults) {
  int adsReads = 0;
  RemoteConfigManager::OnAdsSettingsRead.Listen(engine::App(), [&] { ++adsReads; });
  // Remote has to come last: the listener and its count live through the whole loop, so the count
  // stays 0 twice and then reaches 1.
  for (const auto origin : {sdk::ConfigOrigin::Default, sdk::ConfigOrigin::Cached, sdk::ConfigOrigin::Remote}) {
    Service().origin = origin;
    const bool isReal = origin == sdk::ConfigOrigin::Remote;
    EXPECT_EQ(Fetch(R"({"GameReviveZintoFee": 50})").gameReviveZintoFeeAmount, isReal ? 50 : 200);
    EXPECT_EQ(adsReads, isReal ? 1 : 0);
  }

  rig.settings["services"]["useRemote"] = false;
  rig.Restart();
  EXPECT_EQ(Fetch().duelSettingsConfig.duelWinRate, 5);
  EXPECT_EQ(Service().fetchCount, 0);
}

TEST_F(RemoteConfig, AbsentAndBrokenSectionsKeepTheirDefaultsButScalarsReadZero) {
  const RemoteConfigRecords& records = Fetch(R"({
    "BoosterSettingsConfig": {"freeToPlayUseLimit": 7},
    "AdsSettingsConfig": {"isInterstitialAvailable": false, "interstitialGap": []},
    "PaymentBinanceSettingsConfig": {"minWithdrawLimit": 20},
    "PaymentPlaidSettingsConfig": "broken"})");
  EXPECT_EQ(records.boosterSettingsConfig.freeToPlayUseLimit, 7);
  EXPECT_EQ(records.boosterSettingsConfig.highScoreTournamentUseLimit, 3);
  // One field of the wrong kind, the list given for interstitialGap, costs the whole section:
  // false was published, yet the default true is read.
  EXPECT_TRUE(records.adsSettingsConfig.isInterstitialAvailable);
  EXPECT_EQ(records.paymentBinanceSettingsConfig.minWithdrawLimit, 20);
  // A field left out of a section that is present reads 0 here, while the booster limit above
  // keeps its 3.
  EXPECT_EQ(records.paymentBinanceSettingsConfig.minFirstWithdrawLimit, 0);
  EXPECT_EQ(records.paymentPlaidSettingsConfig.minWithdrawLimit, 15);
  EXPECT_EQ(records.paymentZiveDuvodSettingsConfig.minFirstWithdrawLimit, 15);
  EXPECT_EQ(records.bingoGameSettings.ballRewardTime, 4);
  // Left out of a real answer, this reads 0, not the 200 that stands when no real fetch came.
  EXPECT_EQ(records.gameReviveZintoFeeAmount, 0);
  EXPECT_EQ(records.wordPoolIndex, 0);
  EXPECT_FALSE(records.gameEntranceTransactionActive);
  EXPECT_FALSE(records.binanceCoinPromotionConfig.CoinsImage());
  EXPECT_TRUE(rig.HasLogged("gameDataConfigCollection gameDataConfigs is null!"));
}

TEST_F(RemoteConfig, AGameTakesTheLastEntryThatNamesIt) {
  const auto& games = Fetch(R"({"GameDataConfigCollection": {"gameDataConfigs": [
    {"gameName": 6, "reviveExtraTime": 5}, {"gameName": 99}, {"gameName": 6, "reviveExtraTime": 9}]}})")
                          .gameDataConfigCollection;
  // Game 6 is listed with 5 and then 9, so 9 holds; the entry for 99 between them does no harm.
  EXPECT_EQ(games.ReturnGameDataConfig(GameName::bingo).value().reviveExtraTime, 9);
  EXPECT_FALSE(games.ReturnGameDataConfig(GameName::lexova));
}

TEST_F(RemoteConfig, UnlocksAndChancesHoldAtTheirEnds) {
  PlayerPrefsManager::SetPlayedTotalGameCount(2);
  const GameUnlockSettingsConfig unlocks;
  for (const auto& [index, needed] : {std::pair{-1, 0}, {1, 0}, {2, 1}, {9, 5}}) {
    EXPECT_EQ(unlocks.ReturnNeededGameUnlockCount(index), needed) << index;
  }
  EXPECT_TRUE(GameUnlockSettingsConfig{{}}.IsGameUnlocked(6));

  // The rolls take one draw each, in order: 0 passes at 0 and fails at -1, 1 passes at 100 and
  // fails at 99.9. The bound itself therefore counts as a hit.
  engine::PlayRandom().Script({0, 0, 1, 1});
  EXPECT_TRUE(RollChance(0));
  EXPECT_FALSE(RollChance(-1));
  EXPECT_TRUE(RollChance(100));
  EXPECT_FALSE(RollChance(99.9f));
}

}  // namespace
}  // namespace foundation
