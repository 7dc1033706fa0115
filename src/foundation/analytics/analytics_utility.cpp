/*
 * Turns product facts into named events with parameters and passes each to
 * AnalyticsManager::SendEvent through the local Send helper. Balances are not passed in by
 * callers: they are read from AnalyticsContext while the parameter list is built, so an event
 * reports the balance of that moment. On-boarding steps and successful purchases also reach
 * AdjustManager, and purchases update counters in PlayerPrefsManager. The functions here keep no
 * state of their own.
 */
#include "foundation/analytics/analytics_utility.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/attribution/adjust_manager.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace foundation {
namespace {

using engine::NameOf;

// One row ties an on-boarding step to its analytics event and, where there is one, to the
// attribution event sent after it.
struct OnBoardingEvent {
  OnBoardingType step;
  const char* name;
  std::optional<AdjustEventType> attribution;
};

// A step without a row here sends nothing. WalletIcon has a row but no attribution event, so it
// goes to analytics alone.
constexpr OnBoardingEvent ON_BOARDING_EVENTS[] = {
    {OnBoardingType::JackpotTasks, AnalyticsUtility::PlatformOnBoardingJackpotTask,
     AdjustEventType::onboard_6_jackpot_task},
    {OnBoardingType::TournamentsPage, AnalyticsUtility::PlatformOnBoardingTournamentPage,
     AdjustEventType::onboard_8_tournament_page},
    {OnBoardingType::JackpotTaskClaim, AnalyticsUtility::PlatformOnBoardingJackpotClaim,
     AdjustEventType::onboard_9_jackpot_claim},
    {OnBoardingType::JackpotDraw, AnalyticsUtility::PlatformOnBoardingJackpotDraw,
     AdjustEventType::onboard_10_jackpot_draw},
    {OnBoardingType::WalletIcon, AnalyticsUtility::PlatformOnBoardingWalletIcon, std::nullopt},
};

void Send(const QString& name, EventParameters parameters) { AnalyticsManager::SendEvent(name, std::move(parameters)); }

// The member none is a placeholder and not a game, so it is taken out before the list is used for
// counters. A game added to the enum joins the counts without a change here.
std::vector<GameName> AllGames() {
  std::vector<GameName> games = engine::MembersOf<GameName>();
  std::erase(games, GameName::none);
  return games;
}

// Shared by the click and the completion of a transfer, so that both carry the same keys. Only a
// completion has a status; for a click the key "issuccess" is left out rather than sent empty.
void SendTransfer(const QString& name, const TransferAmounts& amounts, const std::optional<QString>& status,
                  const QString& paymentId, const QString& paymentMethod) {
  EventParameters parameters{{"requested_coin", amounts.softDollar},
                             {"requested_crypto_coin", amounts.coinAmount},
                             {"requested_crypto_type", amounts.coin}};
  if (status) parameters.push_back({"issuccess", *status});
  parameters.push_back({"wallet_id", paymentId});
  parameters.push_back({"partner", paymentMethod});
  Send(name, std::move(parameters));
}

}  // namespace

// With nobody signed in, the default PlayerFacts supplies the figure, so the key is present in
// either case and callers need no check.
EventParameter AnalyticsUtility::ZintoBalance() {
  return {"zinto_balance", AnalyticsContext::Player().value_or(PlayerFacts{}).zintoBalance};
}

EventParameter AnalyticsUtility::MoneyBalance() {
  return {"money_balance", AnalyticsContext::Player().value_or(PlayerFacts{}).moneyBalance};
}

EventParameter AnalyticsUtility::GameTypeParameter(GameName gameName) { return {"game_type", NameOf(gameName)}; }

// The enum name is lowered for the wire: HighScore becomes "highscore". Renaming a member of
// TournamentType would therefore change the reported value.
EventParameter AnalyticsUtility::TournamentTypeParameter(TournamentType type) {
  return {"tourn_type", NameOf(type).toLower()};
}

// The name is prefix, game and ending put together: Tournament with lexova at the start gives
// "tourn_lexova_start", Duel with bingo at the end gives "game_1v1_bingo_end".
QString AnalyticsUtility::ReturnGameTypeEventName(GameType gameType, GameName gameName, bool isStart) {
  const QString ending = NameOf(gameName) + (isStart ? "_start" : "_end");
  switch (gameType) {
    case GameType::Free:
      return "game_" + ending;
    case GameType::Tournament:
      return "tourn_" + ending;
    case GameType::Duel:
      return "game_1v1_" + ending;
    case GameType::None:
      break;
  }
  // GameType::None has no event, and the empty string returned here tells the caller so.
  return {};
}

// For example, seruna and step 3 give "game_seruna_tutorial_step_3". The step is used as passed,
// without a range check.
QString AnalyticsUtility::ReturnGameTutorialStepEventName(GameName gameName, int step) {
  return engine::Format("game_{0}_tutorial_step_{1}", NameOf(gameName), step);
}

QString AnalyticsUtility::ReturnFirstGameTutorialEventName(bool isStart) {
  return isStart ? PlatformFirstTutorialStartEventName : PlatformFirstTutorialCompleteEventName;
}

// These three parameters identify a tournament game. The type goes through
// TournamentTypeParameter, so it is in lower case here too.
EventParameters AnalyticsUtility::ReturnTournamentGameEventParameters(const TournamentFacts& tournament) {
  return {GameTypeParameter(tournament.gameName),
          TournamentTypeParameter(tournament.type),
          {"tourn_id", tournament.sessionId}};
}

void AnalyticsUtility::SendZintoReceivedEvent(ZintoReceiveType type, float amount) {
  // An amount of zero or less is not a receipt and sends nothing. The balance is read now, so it
  // includes the amount only if the player's facts were updated before this call.
  if (amount > 0) Send(PlatformZintoReceived, {{"placement", NameOf(type)}, {"amount", amount}, ZintoBalance()});
}

void AnalyticsUtility::SendZintoSpentEvent(ZintoSpentType type, float amount, std::optional<GameName> game) {
  // A spend outside a game still sends "game_type", with the text "null", so the event has the
  // same keys in both cases. Unlike the received events, a spend of zero is sent.
  const QString gameType = game ? NameOf(*game) : "null";
  Send(PlatformZintoSpent, {{"placement", NameOf(type)}, {"amount", amount}, ZintoBalance(), {"game_type", gameType}});
}

void AnalyticsUtility::SendSoftDollarReceivedEvent(SoftDollarReceiveType type, float amount) {
  if (amount > 0) Send(PlatformSoftDollarMoneyReceived, {{"amount", amount}, {"placement", NameOf(type)}});
}

void AnalyticsUtility::SendOnBoardingEvent(OnBoardingType type) {
  // The search compares only the step field. A step that is not in the table is a normal case and
  // ends quietly.
  const auto* event = std::ranges::find(ON_BOARDING_EVENTS, type, &OnBoardingEvent::step);
  if (event == std::end(ON_BOARDING_EVENTS)) return;
  Send(event->name, {ZintoBalance(), MoneyBalance()});
  if (event->attribution) AdjustManager::SendAdjustEvent(*event->attribution);
}

void AnalyticsUtility::SendAllGamesPlayedEvent() {
  // The draw amount comes from the player, so this event is dropped without one, whereas the
  // balance parameters alone would fall back to defaults.
  const std::optional<PlayerFacts> player = AnalyticsContext::Player();
  if (!player) return engine::log::Warning("The all-games event was dropped, since nobody is signed in.");
  EventParameters parameters{ZintoBalance(), MoneyBalance(), {"draw_amount", player->jackpotDrawAmount}};
  for (const GameName game : AllGames()) {
    // Each game adds its own key, such as "lexova_count", so the number of parameters grows with
    // GameName.
    parameters.push_back({NameOf(game) + "_count", PlayerPrefsManager::ReturnTotalPlayedGameCount(game)});
  }
  Send(PlatformAllGamesPlayed, std::move(parameters));
}

void AnalyticsUtility::SendSurveyCompletedEvent(const QString& question, const QString& answer, int surveyId) {
  // Here "game_count" is one total over all games, not the count for each game that
  // SendAllGamesPlayedEvent reports.
  Send(PlatformSurveyCompleted, {ZintoBalance(),
                                 MoneyBalance(),
                                 {"game_count", PlayerPrefsManager::ReturnTotalPlayedGameCount(AllGames())},
                                 {"survey_id", surveyId},
                                 {"question", question},
                                 {"answer", answer}});
}

void AnalyticsUtility::SendCampaignTaskCompletedEvent(const QString& campaignName, int taskNo) {
  Send(PlatformCampaignTaskCompleted,
       {ZintoBalance(), MoneyBalance(), {"campaign_name", campaignName}, {"completed_task", taskNo}});
}

void AnalyticsUtility::SendWalletTransferClickEvent(const TransferAmounts& requested, const QString& paymentId,
                                                    const QString& paymentMethod) {
  SendTransfer(PlatformWalletTransferClickEventName, requested, std::nullopt, paymentId, paymentMethod);
}

void AnalyticsUtility::SendWalletTransferCompleteEvent(const std::optional<TransferAmounts>& booked,
                                                       const QString& completeStatus, const TransferAmounts& requested,
                                                       const QString& paymentId, const QString& paymentMethod) {
  // The booked amounts replace the requested ones as a whole; coin, coin amount and soft dollars
  // are never mixed from the two.
  SendTransfer(PlatformWalletTransferCompleteEventName, booked.value_or(requested), completeStatus, paymentId,
               paymentMethod);
}

void AnalyticsUtility::SendIapItemPurchaseEvent(bool isPurchased, const ShopItemFacts& item,
                                                const QString& purchaseInfo, bool isRestorePurchase) {
  // Price and currency come from the store product, so without one nothing is sent, counted or
  // reported as revenue, whatever isPurchased says.
  if (!item.product) return;
  Send(PlatformShopItemPurchaseEventName, {{"ispurchased", isPurchased},
                                           {"product", item.shopId},
                                           {"revenue", item.product->localizedPrice},
                                           {"currency", item.product->localizedPriceString},
                                           {"info", purchaseInfo},
                                           {"isRestore", isRestorePurchase}});
  // A failed purchase is still an event, with "ispurchased" false, but goes no further: the
  // counter, the follow-up events and the revenue belong to successful ones.
  if (!isPurchased) return;

  PlayerPrefsManager::IncreaseIapBoughtItemCount(item.shopId);
  // This tests whether the item holds a multiplier, not whether its value is non-zero. A pack can
  // hold both a multiplier and the removal of ads, so the two checks are independent and both
  // events may go out.
  if (item.multiplier) SendIapMultiplierItemPurchasedEvent(item, engine::TruncateToInt(*item.multiplier));
  if (item.containsNoAds) SendIapNoAdsItemPurchasedEvent(item);
  AdjustManager::SendAdjustRevenueEvent(AdjustEventType::iap_complete, item.product->localizedPrice,
                                        item.product->isoCurrencyCode);
}

// Sends the purchase and then the activation as separate events, and last records the start under
// the item's shop id.
void AnalyticsUtility::SendIapMultiplierItemPurchasedEvent(const ShopItemFacts& item, int multiplier) {
  Send(PlatformShopMultiplierItemPurchased, {{"multiplier", multiplier}});
  Send(PlatformMultiplierActivated, {{"multiplier_type", NameOf(item.shopType)}, ZintoBalance(), MoneyBalance()});
  PlayerPrefsManager::OnMultiplierStarted(item.shopId);
}

void AnalyticsUtility::SendIapNoAdsItemPurchasedEvent(const ShopItemFacts& item) {
  Send(PlatformShopNoAdsItemPurchased, {{"pack_type", NameOf(item.shopType)}});
}

}  // namespace foundation
