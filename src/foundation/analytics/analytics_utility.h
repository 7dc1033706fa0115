#pragma once

#include <optional>

#include "engine/core/named_enum.h"
#include "foundation/analytics/analytics_context.h"
#include "foundation/analytics/analytics_event_names.h"
#include "sdk/event_parameters.h"
#include "sdk/store.h"

namespace foundation {

using sdk::EventParameter;
using sdk::EventParameters;

NAMED_ENUM(ZintoReceiveType, FirstGame = 1, GameEndFromScore, GameEndFromScoreDoubleWithAds, GameEndLadder, Jackpot,
           DailyRewards, DailyRewardsDoubleZinto, DailyRewardsZintoReward, ShopAds, ShopInApp);
NAMED_ENUM(ZintoSpentType, None = 0, BoosterT1, BoosterT2, BoosterT3, TournamentEntrance, GameEndRevive,
           TournamentEntranceLimited, DuelEntranceLimited);
NAMED_ENUM(SoftDollarReceiveType, None = 0, Jackpot, ConditionalReward, MiniTask, DailyReward);

// A withdrawal, as the user asked for it or as the backend booked it.
struct TransferAmounts {
  float softDollar = 0;
  float coinAmount = 0;
  QString coin;
};

struct ShopItemFacts {
  ShopType shopType{};
  QString shopId;
  std::optional<sdk::Product> product;
  std::optional<float> multiplier;  // its quantity, when the item holds one
  bool containsNoAds = false;
};

// The names of all events, and the events that several features send.
class AnalyticsUtility : public AnalyticsEventNames {
 public:
  // The parameters "zinto_balance" and "money_balance", as they are now.
  static EventParameter ZintoBalance();
  static EventParameter MoneyBalance();
  // "game_type" and "tourn_type".
  static EventParameter GameTypeParameter(GameName gameName);
  static EventParameter TournamentTypeParameter(TournamentType type);

  static QString ReturnGameTypeEventName(GameType gameType, GameName gameName, bool isStart);
  static QString ReturnGameTutorialStepEventName(GameName gameName, int step);
  static QString ReturnFirstGameTutorialEventName(bool isStart);
  static EventParameters ReturnTournamentGameEventParameters(const TournamentFacts& tournament);

  static void SendZintoReceivedEvent(ZintoReceiveType type, float amount);
  static void SendZintoSpentEvent(ZintoSpentType type, float amount, std::optional<GameName> game = std::nullopt);
  static void SendSoftDollarReceivedEvent(SoftDollarReceiveType type, float amount);

  static void SendOnBoardingEvent(OnBoardingType type);
  static void SendAllGamesPlayedEvent();
  static void SendSurveyCompletedEvent(const QString& question, const QString& answer, int surveyId);
  static void SendCampaignTaskCompletedEvent(const QString& campaignName, int taskNo);

  static void SendWalletTransferClickEvent(const TransferAmounts& requested, const QString& paymentId,
                                           const QString& paymentMethod);
  // What the backend booked, when it answered with a transaction, is sent in place of what was requested.
  static void SendWalletTransferCompleteEvent(const std::optional<TransferAmounts>& booked,
                                              const QString& completeStatus, const TransferAmounts& requested,
                                              const QString& paymentId, const QString& paymentMethod);

  // A successful purchase is also counted, reported as revenue, and starts its multiplier's record.
  static void SendIapItemPurchaseEvent(bool isPurchased, const ShopItemFacts& item, const QString& purchaseInfo,
                                       bool isRestorePurchase);
  static void SendIapMultiplierItemPurchasedEvent(const ShopItemFacts& item, int multiplier);
  static void SendIapNoAdsItemPurchasedEvent(const ShopItemFacts& item);
};

}  // namespace foundation
