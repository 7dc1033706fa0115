/*
 * These operations read the state and limits of several kinds of reward and claim them, each
 * through a single Perform call made with the user's access token. Only the daily claim has an
 * effect: it asks for the wallet again once onSuccess has run. The other claims leave the balances
 * kept in User untouched, so a caller that shows them has to go by the response or read the wallet
 * itself.
 */
#include "backend/api/transport/operation.h"

namespace backend {

ApiTask<GetDailyRewardStatusResponse> ZintoClientApi::GetDailyRewardStatus(
    GetDailyRewardStatusRequest, ApiSuccess<GetDailyRewardStatusResponse> onSuccess, ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "DAILY_REWARDS_STATUS_URL"}, onSuccess, onFailure);
}

ApiTask<GetDailyRewardsDataResponse> ZintoClientApi::GetDailyRewardsData(
    GetDailyRewardsDataRequest, ApiSuccess<GetDailyRewardsDataResponse> onSuccess, ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "DAILY_REWARDS_DATA_URL"}, onSuccess, onFailure);
}

ApiTask<ClaimDailyRewardResponse> ZintoClientApi::ClaimDailyRewards(ClaimDailyRewardRequest request,
                                                                    ApiSuccess<ClaimDailyRewardResponse> onSuccess,
                                                                    ApiFailure onFailure) {
  // The claim's own answer is not used for the balances. GetUserWallet starts a second request
  // whose TAKE_WALLET effect stores them, and the claim does not wait for it, so both onSuccess
  // and a caller that awaits this task can still see the old wallet. A failed claim starts no such
  // read.
  return Perform({.method = POST,
                  .endpoint = "DAILY_REWARDS_STATUS_URL",
                  .form = {{"dayIndex", request.DayIndex}, {"quantity", request.Quantity}}},
                 onSuccess, onFailure, {.after = [](User&, const auto&) { GetUserWallet(); }});
}

ApiTask<GetJackpotDataResponse> ZintoClientApi::GetJackpotBallData(GetJackpotDataRequest,
                                                                   ApiSuccess<GetJackpotDataResponse> onSuccess,
                                                                   ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "JACKPOT_DATA_URI"}, onSuccess, onFailure);
}

ApiTask<DrawJackpotBallResponse> ZintoClientApi::DrawJackpotBall(DrawJackpotBallRequest,
                                                                 ApiSuccess<DrawJackpotBallResponse> onSuccess,
                                                                 ApiFailure onFailure) {
  // With no form the body is empty, and Sign then leaves out the Content-Type header. If the
  // server refuses the token, Deliver may send the draw a second time; no other failure makes it
  // repeat.
  return Perform({.method = POST, .endpoint = "JACKPOT_DRAW_URI"}, onSuccess, onFailure);
}

ApiTask<GetConditionalRewardLimitsResponse> ZintoClientApi::GetConditionalRewardLimits(
    GetConditionalRewardLimitsRequest, ApiSuccess<GetConditionalRewardLimitsResponse> onSuccess, ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "CONDITIONAL_REWARD_LIMIT_URI"}, onSuccess, onFailure);
}

ApiTask<EarnConditionalRewardResponse> ZintoClientApi::EarnConditionalReward(
    EarnConditionalRewardRequest request, ApiSuccess<EarnConditionalRewardResponse> onSuccess, ApiFailure onFailure) {
  // The quantity goes as JSON text, unlike the one in ClaimDailyRewards, which FormField takes
  // directly. A number looks the same either way, 5 giving "5", but JSON would put quotes around a
  // string.
  return Perform({.method = POST,
                  .endpoint = "EARN_CONDITIONAL_REWARD_URI",
                  .form = {{"gameId", request.GameName},
                           {"gameRewardId", request.GameRewardId},
                           {"quantity", JsonField(request.Quantity)}}},
                 onSuccess, onFailure);
}

ApiTask<GetScratchCardResponse> ZintoClientApi::GetScratchCardAmount(GetScratchCardRequest,
                                                                     ApiSuccess<GetScratchCardResponse> onSuccess,
                                                                     ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "GET_SCRATCH_CARD_URI"}, onSuccess, onFailure);
}

ApiTask<ScratchCardLimitsResponse> ZintoClientApi::GetScratchCardsLimits(
    ScratchCardLimitsRequest, ApiSuccess<ScratchCardLimitsResponse> onSuccess, ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "SCRATCH_CARDS_LIMITS_URI"}, onSuccess, onFailure);
}

ApiTask<ScratchCardResponse> ZintoClientApi::ScratchCard(ScratchCardRequest, ApiSuccess<ScratchCardResponse> onSuccess,
                                                         ApiFailure onFailure) {
  // The request names no card; beyond the signing headers, the bearer token is all that tells the
  // server whose card is meant.
  return Perform({.method = PUT, .endpoint = "SCRATCH_CARD_URI"}, onSuccess, onFailure);
}

ApiTask<SpinPrizeWheelResponse> ZintoClientApi::SpinPrizeWheel(SpinPrizeWheelRequest request,
                                                               ApiSuccess<SpinPrizeWheelResponse> onSuccess,
                                                               ApiFailure onFailure) {
  // The key has no _URI or _URL ending, unlike the others here. It must match the address table
  // exactly, or Fill finds no address and the spin is not sent.
  return Perform({.method = POST, .endpoint = "SPIN_PRIZE_WHEEL", .form = {{"placement_id", request.PlacementId}}},
                 onSuccess, onFailure);
}

}  // namespace backend
