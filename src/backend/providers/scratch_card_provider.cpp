/*
 * Tracks the player's scratch cards. The count is cached and fetched again only while
 * IsForceUpdateRequired is set, which a scratch or the purchase of a multiplier does. The check at
 * the end puts the subscription, the count and the balances together and passes them on to
 * PlayerPrefsManager.
 */
#include "backend/providers/scratch_card_provider.h"

#include "backend/api/zinto_client_api.h"
#include "backend/providers/subscription_status.h"
#include "engine/core/log.h"
#include "foundation/enums.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace backend {
namespace {

engine::Task<> FetchLimits(RowCache<ScratchCardLimit>& cache) {
  if (const auto result = co_await ZintoClientApi::GetScratchCardsLimits()) cache.value = result->ScratchCardLimits;
}

// Needs a current user, which is why CheckMultiplierEndCondition tests for one before it calls
// this.
SubscriptionStatus& Subscriptions() { return *ZintoClientApi::StaticClient()->SubscriptionStatus; }

}  // namespace

// The limits are cached in the provider itself, so they last as long as it does and not for the
// whole run.
ScratchCardProvider::ScratchCardProvider(User* user) : UserProvider(user), cardLimits_(&FetchLimits, Overlap::Wait) {
  ListenUntilReplaced(ZintoClientApi::OnSubscriptionBought, this, &ScratchCardProvider::OnSubscriptionBought);
}

engine::Task<std::optional<ScratchCardLimit>> ScratchCardProvider::GetScratchCardLimit(QString productId) {
  co_return FirstWith(co_await cardLimits_.Read(), &ScratchCardLimit::ProductId, productId);
}

engine::Task<int> ScratchCardProvider::GetScratchCardAmount() {
  // The flag starts out set, so the first call fetches.
  if (!IsForceUpdateRequired) co_return scratchCardAmount_;

  const auto result = co_await ZintoClientApi::GetScratchCardAmount();
  // A failure, or a reply without data, leaves the flag set: the caller gets the last known count,
  // and the next call asks again.
  if (result && result->Data) {
    IsForceUpdateRequired = false;
    scratchCardAmount_ = result->Data->Amount;
  }
  // The multiplier may have ended with its last card.
  if (scratchCardAmount_ <= 0) Subscriptions().FetchSubscriptions();
  co_return scratchCardAmount_;
}

engine::Task<int> ScratchCardProvider::ScratchCard() {
  // Without an active multiplier no request is sent.
  if (!Subscriptions().IsSubscriptionActive(SubscriptionId::Multiplier)) co_return NOT_SCRATCHED;

  const auto result = co_await ZintoClientApi::ScratchCard();
  if (!result || !result->Data) co_return NOT_SCRATCHED;
  // The count is not lowered here but asked for anew: with 3 cards, scratchCardAmount_ still says
  // 3 until the next GetScratchCardAmount.
  IsForceUpdateRequired = true;
  // Goes up even when two cards in a row hide the same value, so the two can be told apart.
  ++scratchCount_;
  IsActiveScratchExist = true;
  ActiveScratchValue = result->Data->Amount;
  co_return ActiveScratchValue;
}

void ScratchCardProvider::OnSubscriptionBought(const QString& productId) {
  using enum foundation::ShopType;
  const auto product = engine::ParseEnum<foundation::ShopType>(productId);
  // Other purchases leave the cached count valid.
  if (product == small_multiplier || product == medium_multiplier || product == large_multiplier) {
    IsForceUpdateRequired = true;
  }
}

engine::Task<> CheckMultiplierEndCondition() {
  if (!ZintoClientApi::StaticClient())
    co_return engine::log::Error("The multiplier was not checked: there is no user.");
  // Read before the count, because GetScratchCardAmount starts a new fetch of the subscriptions
  // when no cards are left. The report thus gets the state from before that.
  const bool isActive = Subscriptions().IsSubscriptionActive(SubscriptionId::Multiplier);
  const int amount = co_await ZintoClientApi::StaticClient()->ScratchCardProvider->GetScratchCardAmount();

  // Still set, the read has failed, and its 0 would end a multiplier that is running.
  const User* user = ZintoClientApi::StaticClient();
  // The user is looked up again after the wait, since the earlier one may have been replaced or be
  // gone.
  if (!user || user->ScratchCardProvider->IsForceUpdateRequired) {
    co_return engine::log::Error("The multiplier was not checked: its cards could not be fetched.");
  }
  foundation::PlayerPrefsManager::CheckMultiplierEndCondition(
      {isActive, amount, user->GameWallet.Zinto, user->GameWallet.SoftDollar});
}

}  // namespace backend
