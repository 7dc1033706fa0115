/*
 * Carries avatars, tutorial progress, player details and the welcome prize. Payload types hold
 * avatars and tutorial steps as enums, while the requests that write them back take plain ints, so
 * the caller converts before sending.
 */
#pragma once

#include "backend/api/models/wallet.h"

namespace backend {

using foundation::AvatarType;

// Steps count up from None = 0, so FirstGamePlay is 1 and WalletIcon is 10. A step inserted in the
// middle renumbers all those after it.
NAMED_ENUM(TutorialStep, None = 0, FirstGamePlay, DuelGamePlay, CampaignCard, JackpotTaskClaim, TournamentsPage,
           JackpotDraw, BinanceTaskVerifyButton, BinanceTaskFindIdButton, BinanceTaskTradeButton, WalletIcon);

struct UserAvatar {
  backend::AvatarType AvatarType{};
  QString AvatarName{};
  backend::TransactionCurrency TransactionCurrency{};
  float price = 0;
  bool AdRequired = false;
  bool IapRequired = false;
  bool IsOwnedByUser = false;

  void Describe(auto& field) {
    // Two keys differ from their members: avatar_id fills the AvatarType enum, and currency fills
    // TransactionCurrency.
    field("avatar_id", AvatarType)("avatar_name", AvatarName)("currency", TransactionCurrency)("price", price);
    field("ad_required", AdRequired)("iap_required", IapRequired)("is_owned_by_user", IsOwnedByUser);
  }
};

struct UserTutorialProgress {
  backend::TutorialStep TutorialStep{};
  bool IsTutorialDone = false;

  void Describe(auto& field) { field("tutorial_id", TutorialStep)("is_tutorial_done", IsTutorialDone); }
};

struct UserDetails {
  int TotalGameCount = 0;

  void Describe(auto& field) { field("total_game_count", TotalGameCount); }
};

struct GetUserAvatarsRequest {};
API_RESPONSE(GetUserAvatarsResponse, std::vector<UserAvatar>, UserAvatars);

struct AddAvatarToUserRequest {
  int AvatarId = 0;
};
using AddAvatarToUserResponse = ResponseCommon;

struct GetUserTutorialProgressRequest {};
API_RESPONSE(GetUserTutorialProgressResponse, std::vector<UserTutorialProgress>, UserTutorialProgresses);

struct CreateUserTutorialProgressRequest {
  int TutorialStep = 0;
};
using CreateUserTutorialProgressResponse = ResponseCommon;

struct GetUserDetailsRequest {};
// The payload's name equals its type's name, hence the qualified type.
API_RESPONSE(GetUserDetailsResponse, backend::UserDetails, UserDetails);

struct UpdateUserDetailsRequest {
  // One request changes one detail. Both halves are text, so a number has to be formatted by the
  // caller.
  QString DetailKey;
  QString DetailValue;
};
using UpdateUserDetailsResponse = ResponseCommon;

struct WelcomePrizeRequest {};
struct WelcomePrizeResponseData {
  // Empty when the answer brought no wallet, which is different from a wallet of zero balances.
  // Check it before replacing the balances on show.
  std::optional<GameWallet> Wallet;
  float WelcomePrizeAmount = 0;

  void Describe(auto& field) { field("wallet", Wallet)("welcome_prize_amount", WelcomePrizeAmount); }
};
API_RESPONSE(WelcomePrizeResponse, WelcomePrizeResponseData, Data);

}  // namespace backend
