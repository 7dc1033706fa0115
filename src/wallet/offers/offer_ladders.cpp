/*
 * Picks the next pack to offer from a fixed ladder for each kind of offer, asking the caller's
 * isBought for the player's history.
 */
#include "wallet/offers/offer_ladders.h"

#include <algorithm>
#include <vector>

namespace wallet {

using foundation::ShopType;

namespace {

// From the smallest pack to the largest.
std::vector<ShopType> LadderOf(OfferKind kind) {
  using enum ShopType;
  switch (kind) {
    case OfferKind::Opening:
      return {first_time_welcome_pack, jackpot_joy_pack};
    case OfferKind::NoAds:
      return {small_size_noads, medium_size_noads, large_size_noads, infinite_size_noads};
    case OfferKind::Multiplier:
      return {small_multiplier, medium_multiplier, large_multiplier};
    case OfferKind::Tokens:
      return {small_size_zinto, medium_size_zinto, large_size_zinto, xlarge_size_zinto, xxlarge_size_zinto};
    case OfferKind::SkipAds:
      break;
  }
  // SkipAds breaks out to here, so that every path returns a ladder that is not empty, as
  // NextOffer needs.
  return {small_size_skipads, medium_size_skipads, large_size_skipads};
}

}  // namespace

ShopType NextOffer(OfferKind kind, const std::function<bool(ShopType)>& isBought) {
  const std::vector<ShopType> ladder = LadderOf(kind);
  const auto top = ladder.end() - 1;
  // Tokens fill the first gap; the others go one above the largest pack bought.
  if (kind == OfferKind::Tokens) return *std::find_if_not(ladder.begin(), top, isBought);
  const bool topRepeats = kind == OfferKind::Multiplier || kind == OfferKind::SkipAds;
  if (topRepeats && isBought(*top)) return *top;
  // The search runs down from just below the top, and base() is the pack one above the match. With
  // small and medium no-ads bought it stops at medium and gives large; with none bought it gives
  // the smallest.
  return *std::find_if(std::reverse_iterator(top), ladder.rend(), isBought).base();
}

}  // namespace wallet
