/*
 * Holds the typed settings of the remote configuration, their defaults and the small decisions
 * drawn from them. Each section is a plain struct whose Describe pairs its members with their
 * names in the configuration, and RemoteConfigRecords gathers them all. The defaults matter,
 * because they stand until a section is read and, for some sections, fill in for missing fields
 * afterwards. Most getters only return a value, but those that roll a chance can answer
 * differently on each call, and the unlock queries also depend on the stored count of games
 * played.
 */
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "foundation/enums.h"
#include "foundation/web_images/web_texture.h"

// What operators can change without a new build. Probabilities are in percent, and times in seconds.
namespace foundation {

// A fresh roll from 0 to 100, both included, passes when it is at most the probability.
bool RollChance(float probability, engine::Random& random = engine::PlayRandom());

// Replaces all of one game's authored values.
struct GameDataConfig {
  // A field left out of an entry keeps the value given here, and that zero, false or empty list
  // then takes the place of the authored one. An entry must therefore be complete.
  GameName gameName{};
  bool locked = false;
  bool haveClassics = false;
  bool haveWeeklies = false;
  int gameCardOrder = 0;
  int tournamentCardOrder = 0;
  float firstGameDuration = 0;
  float secondGameDuration = 0;
  float defaultGameDuration = 0;
  float tournamentGameDuration = 0;
  std::vector<float> freeGameRewards;
  std::vector<int> fgZintoRewardScoreLimits;
  float reviveExtraTime = 0;

  // The strings are the names used in the configuration, so they must stay in step with it. The
  // calls are chained, so field has to return something that can be called again.
  void Describe(auto& field) {
    field("gameName", gameName)("locked", locked)("haveClassics", haveClassics)("haveWeeklies", haveWeeklies);
    field("gameCardOrder", gameCardOrder)("tournamentCardOrder", tournamentCardOrder);
    field("firstGameDuration", firstGameDuration)("secondGameDuration", secondGameDuration);
    field("defaultGameDuration", defaultGameDuration)("tournamentGameDuration", tournamentGameDuration);
    field("freeGameRewards", freeGameRewards)("fgZintoRewardScoreLimits", fgZintoRewardScoreLimits);
    field("reviveExtraTime", reviveExtraTime);
  }
};

struct GameDataConfigCollection {
  // Without a value when the section has no list. ReturnGameDataConfig then finds nothing, just as
  // it does for an empty list.
  std::optional<std::vector<GameDataConfig>> gameDataConfigs;

  // The last entry that names the game. With none, the game keeps its authored values.
  std::optional<GameDataConfig> ReturnGameDataConfig(GameName gameName) const;

  void Describe(auto& field) { field("gameDataConfigs", gameDataConfigs); }
};

struct GameUnlockSettingsConfig {
  // Total games played that each index needs. Index 0 is open from the start, index 1 needs one
  // game and index 2 needs three. Any index from 6 up needs seven.
  std::vector<int> gameUnlockCounts{0, 1, 3, 4, 5, 6, 7};

  // An index outside the list takes the nearest entry.
  int ReturnTargetGameUnlockNumber(int index) const;
  // Open as soon as the total reaches the target: index 2 opens at 3 games and stays open at 4. If
  // the list is empty the target is 0, so every index is open.
  bool IsGameUnlocked(int index) const { return ReturnNeededGameUnlockCount(index) == 0; }
  int ReturnNeededGameUnlockCount(int index) const;

  void Describe(auto& field) { field("gameUnlockCounts", gameUnlockCounts); }
};

struct ZintoSettingsConfig {
  std::vector<float> freeGameZintoRewardsWithScore{10, 12, 14, 16, 18, 20};

  void Describe(auto& field) { field("freeGameZintoRewardsWithScore", freeGameZintoRewardsWithScore); }
};

// The section is read over the current values, so one that gives only interstitialGap as 45 leaves
// the first-session delay at 180 and the daily reward at 50.
struct AdsSettingsConfig {
  bool isInterstitialAvailable = true;
  bool isInterstitialAvailableIos = true;
  float interstitialFirstSessionDelay = 180;
  float interstitialFirstSessionDelayIos = 180;
  float interstitialGap = 30;
  float interstitialGapIos = 30;
  int dailyRewardAdsZintoReward = 50;

  bool IsInterstitialAvailable() const { return isInterstitialAvailable; }
  float ReturnInterstitialFirstSessionDelay() const { return interstitialFirstSessionDelay; }
  float ReturnInterstitialGap() const { return interstitialGap; }

  void Describe(auto& field) {
    field("isInterstitialAvailable", isInterstitialAvailable)("isInterstitialAvailableIos", isInterstitialAvailableIos);
    field("interstitialFirstSessionDelay", interstitialFirstSessionDelay);
    field("interstitialFirstSessionDelayIos", interstitialFirstSessionDelayIos);
    field("interstitialGap", interstitialGap)("interstitialGapIos", interstitialGapIos);
    field("dailyRewardAdsZintoReward", dailyRewardAdsZintoReward);
  }
};

// One limit for each kind of tournament. A limit that the section leaves out keeps its value from
// here.
struct BoosterSettingsConfig {
  int highScoreTournamentUseLimit = 3;
  int totalScoreTournamentUseLimit = 3;
  int freeToPlayUseLimit = 100;

  void Describe(auto& field) {
    field("highScoreTournamentUseLimit", highScoreTournamentUseLimit);
    field("totalScoreTournamentUseLimit", totalScoreTournamentUseLimit)("freeToPlayUseLimit", freeToPlayUseLimit);
  }
};

struct BingoGameSettings {
  // Zero here, although RemoteConfigRecords starts its own copy at 4. A section that is present
  // without this field brings back the zero.
  float ballRewardTime = 0;

  void Describe(auto& field) { field("ballRewardTime", ballRewardTime); }
};

// Four chances that are rolled apart, so one passing says nothing of the others. More than one
// condition can appear together, or none.
struct LexovaGameConditionalRewardSettingsConfig {
  float firstConditionAppearProbability = 0;
  float secondConditionAppearProbability = 0;
  float thirdConditionAppearProbability = 0;
  float fourthConditionAppearProbability = 0;

  // Each call rolls again, so a caller that needs one lasting answer has to keep the result. A
  // probability of 25 passes on rolls up to and including 25, and 100 passes on any roll.
  bool IsFirstConditionAppear() const { return RollChance(firstConditionAppearProbability); }
  bool IsSecondConditionAppear() const { return RollChance(secondConditionAppearProbability); }
  bool IsThirdConditionAppear() const { return RollChance(thirdConditionAppearProbability); }
  bool IsFourthConditionAppear() const { return RollChance(fourthConditionAppearProbability); }

  void Describe(auto& field) {
    field("firstConditionAppearProbability", firstConditionAppearProbability);
    field("secondConditionAppearProbability", secondConditionAppearProbability);
    field("thirdConditionAppearProbability", thirdConditionAppearProbability);
    field("fourthConditionAppearProbability", fourthConditionAppearProbability);
  }
};

// A money reward that may appear, and then stays only for a while.
struct TimedConditionalRewardSettings {
  float conditionAppearProbability = 0;
  // Starts at ten seconds, and a section that sets only the probability leaves it so.
  float conditionDisappearTime = 10;

  bool IsConditionAppear() const { return RollChance(conditionAppearProbability); }
  float ReturnConditionDisappearTime() const { return conditionDisappearTime; }

  // The Seruna and Bolvo sections both use this type, so renaming a key or adding a field changes
  // what both of them accept.
  void Describe(auto& field) {
    field("conditionAppearProbability", conditionAppearProbability)("conditionDisappearTime", conditionDisappearTime);
  }
};
using SerunaGameConditionalRewardSettingsConfig = TimedConditionalRewardSettings;
using BolvoGameConditionalRewardSettingsConfig = TimedConditionalRewardSettings;

// The first two conditions have two chances each, one for appearing and one for choosing between
// two question numbers. The third has only the chance to appear.
struct TriviaGameConditionalRewardSettingsConfig {
  float firstConditionAppearProbability = 0;
  float firstConditionSelectProbability = 0;
  float secondConditionAppearProbability = 0;
  float secondConditionSelectProbability = 0;
  float thirdConditionAppearProbability = 0;

  bool IsFirstConditionAppear() const { return RollChance(firstConditionAppearProbability); }
  bool IsSecondConditionAppear() const { return RollChance(secondConditionAppearProbability); }
  bool IsThirdConditionAppear() const { return RollChance(thirdConditionAppearProbability); }
  // With a select probability of 70, a roll of 70 or less gives question 3 and a higher one gives
  // question 4. The number comes back whether or not the condition appeared, so
  // IsFirstConditionAppear() has to be asked separately. Asking twice can give both numbers, so
  // the result must be kept for the round.
  int ReturnFirstConditionQuestionNumber() const { return RollChance(firstConditionSelectProbability) ? 3 : 4; }
  // Chosen like the first, from a later pair that does not overlap with it.
  int ReturnSecondConditionQuestionNumber() const { return RollChance(secondConditionSelectProbability) ? 6 : 7; }

  void Describe(auto& field) {
    field("firstConditionAppearProbability", firstConditionAppearProbability);
    field("firstConditionSelectProbability", firstConditionSelectProbability);
    field("secondConditionAppearProbability", secondConditionAppearProbability);
    field("secondConditionSelectProbability", secondConditionSelectProbability);
    field("thirdConditionAppearProbability", thirdConditionAppearProbability);
  }
};

struct K2048GameConditionalRewardSettingsConfig {
  int cubeNumber = 16383;

  void Describe(auto& field) { field("cubeNumber", cubeNumber); }
};

// Shared by the four payment methods through aliases, so a change here reaches all of them. The
// records fill it by position, with the general limit first and the first-withdrawal limit second:
// {15, 10} means 15 in general and 10 for the first withdrawal. Swapping the members would swap
// those limits without an error.
struct BasePaymentSettingsConfig {
  float minWithdrawLimit = 0;
  float minFirstWithdrawLimit = 0;

  float ReturnWithdrawLimit() const { return minWithdrawLimit; }
  float ReturnFirstWithdrawLimit() const { return minFirstWithdrawLimit; }

  void Describe(auto& field) {
    field("minWithdrawLimit", minWithdrawLimit)("minFirstWithdrawLimit", minFirstWithdrawLimit);
  }
};
using PaymentBinanceSettingsConfig = BasePaymentSettingsConfig;
using PaymentOKXSettingsConfig = BasePaymentSettingsConfig;
using PaymentZiveDuvodSettingsConfig = BasePaymentSettingsConfig;
using PaymentPlaidSettingsConfig = BasePaymentSettingsConfig;

struct DuelSettingsConfig {
  float duelWinRate = 5;

  void Describe(auto& field) { field("duelWinRate", duelWinRate); }
};

struct BinanceCoinPromotionConfig {
  bool isActive = false;
  QString coinName;
  QString coinPromoteUrl;
  QString binancePromoteUrl;
  // Optional, so that a missing address can be told from an empty one. It is passed on to the
  // texture as it is.
  std::optional<QString> coinsIconUrl;
  std::optional<QString> coinsVisualUrl;

  // Nothing while the promotion is inactive.
  std::optional<WebTexture> CoinsImage() const;
  std::optional<WebTexture> CoinsVisualImage() const;
  // Needs the caller's campaign check as well as the flag. The two image methods look at the flag
  // alone, so they can return a texture while this is false.
  bool IsBinanceCoinPromotionActive(bool isBinanceCampaignAvailable) const {
    return isBinanceCampaignAvailable && isActive;
  }

  void Describe(auto& field) {
    field("isActive", isActive)("coinName", coinName);
    field("coinPromoteUrl", coinPromoteUrl)("binancePromoteUrl", binancePromoteUrl);
    field("coinsIconUrl", coinsIconUrl)("coinsVisualUrl", coinsVisualUrl);
  }
};

// All of them, at first with their defaults.
struct RemoteConfigRecords {
  GameDataConfigCollection gameDataConfigCollection;
  GameUnlockSettingsConfig gameUnlockSettingsConfig;
  ZintoSettingsConfig zintoSettingsConfig;
  AdsSettingsConfig adsSettingsConfig;
  BoosterSettingsConfig boosterSettingsConfig;
  // The 4 overrides the zero of the type and lasts until a section is read.
  BingoGameSettings bingoGameSettings{4};
  LexovaGameConditionalRewardSettingsConfig lexovaGameConditionalRewardSettingsConfig;
  SerunaGameConditionalRewardSettingsConfig serunaGameConditionalRewardSettingsConfig;
  TriviaGameConditionalRewardSettingsConfig triviaGameConditionalRewardSettingsConfig;
  BolvoGameConditionalRewardSettingsConfig bolvoGameConditionalRewardSettingsConfig;
  K2048GameConditionalRewardSettingsConfig k2048GameConditionalRewardSettingsConfig;
  // This and the other plain numbers and flags below keep their defaults only while no remote
  // configuration is read. Once one is, a value missing from it becomes zero or false.
  int wordPoolIndex = 1;
  PaymentBinanceSettingsConfig paymentBinanceSettingsConfig{15, 10};
  // Has no starting limits of its own, so both are zero until the configuration sets them, unlike
  // the other three payment methods.
  PaymentOKXSettingsConfig paymentOKXSettingsConfig;
  PaymentZiveDuvodSettingsConfig paymentZiveDuvodSettingsConfig{15, 15};
  PaymentPlaidSettingsConfig paymentPlaidSettingsConfig{15, 15};
  DuelSettingsConfig duelSettingsConfig;
  float gameReviveZintoFeeAmount = 200;
  int gameInterAdsPlacement = 1;  // 1 is at a game's end
  bool gameEntranceTransactionActive = true;
  BinanceCoinPromotionConfig binanceCoinPromotionConfig;
};

}  // namespace foundation
