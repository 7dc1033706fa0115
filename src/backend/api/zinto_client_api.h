#pragma once

#include "backend/api/api_result.h"
#include "backend/api/models/account_links.h"
#include "backend/api/models/authentication.h"
#include "backend/api/models/campaigns.h"
#include "backend/api/models/experience.h"
#include "backend/api/models/game_settings.h"
#include "backend/api/models/games.h"
#include "backend/api/models/payments.h"
#include "backend/api/models/player.h"
#include "backend/api/models/rewards.h"
#include "backend/api/models/store.h"
#include "backend/api/models/survey.h"
#include "backend/api/models/tasks.h"
#include "backend/api/models/wallet.h"
#include "backend/api/user.h"
#include "engine/core/event.h"

namespace backend {

// The game API.
//
//   const auto result = co_await ZintoClientApi::GetBoosterData();
//   if (result && result->Data) Show(*result->Data);
//
// Every operation calls one of its two callbacks in a later frame, and then ends its task. A failure has already been
// handed to the ExceptionHandler. What an answer does to the user, such as a new wallet, is done even when the
// callbacks' owner has gone, but not once another account has signed in.
class ZintoClientApi {
 public:
  // Null before the first sign-in, and replaced by each later one.
  static User* StaticClient();
  static bool IsClientLoggedIn() { return StaticClient() != nullptr; }

  // Draw from the argument: during a sign-in it is raised before StaticClient is the new user.
  static inline engine::Event<const GameWallet&> OnWalletUpdated;
  // With the previous user, as soon as StaticClient is the new one. It may be the same account.
  static inline engine::Event<User&> OnUserReplaced;
  static inline engine::Event<> OnClientAuthenticated;
  // After every purchase, with the product's id.
  static inline engine::Event<const QString&> OnSubscriptionBought;
  // A task's progress or a survey's answer has been accepted, so the cached task statuses are out of date. Raised
  // before the callback.
  static inline engine::Event<> OnTaskProgressReported;

  // For watchers of the traffic, such as the monkey: an operation that checks the token raises the first as it begins,
  // and the second as it ends, with how many times its request went and whether something that it needs was missing
  // (a lack that is logged).
  static inline engine::Event<> OnOperationBegun;
  static inline engine::Event<int, bool> OnOperationEnded;

  // Every operation but the next four begins with this. It refreshes an expired token, one refresh at a time; a caller
  // that finds one in flight waits for its end and goes on with whatever token there is then. No request is held back
  // for its token's age: the server judges it.
  static engine::Task<> RefreshTokenIfExpired();

  // A sign-in makes the user, calls back, uploads a new session key and raises OnClientAuthenticated.
  static ApiTask<SignInResponse> SignUp(SignUpRequest request, ApiSuccess<SignInResponse> onSuccess = {},
                                        ApiFailure onFailure = {});
  static ApiTask<SignInResponse> SignIn(SignInRequest request, ApiSuccess<SignInResponse> onSuccess = {},
                                        ApiFailure onFailure = {});
  static ApiTask<RefreshTokenResponse> RefreshToken(RefreshTokenRequest request,
                                                    ApiSuccess<RefreshTokenResponse> onSuccess = {},
                                                    ApiFailure onFailure = {});
  // With a public key that cannot be read it fails without a callback.
  static ApiTask<SaveAesKeyResponse> SaveAesKey(SaveAesKeyRequest request = {},
                                                ApiSuccess<SaveAesKeyResponse> onSuccess = {},
                                                ApiFailure onFailure = {});

  // These two set the wallet before they call back.
  static ApiTask<GetWalletResponse> GetUserWallet(GetWalletRequest request = {},
                                                  ApiSuccess<GetWalletResponse> onSuccess = {},
                                                  ApiFailure onFailure = {});
  static ApiTask<UpdateSoftDollarResponse> UpdateSoftDollar(UpdateSoftDollarRequest request,
                                                            ApiSuccess<UpdateSoftDollarResponse> onSuccess = {},
                                                            ApiFailure onFailure = {});
  // These three set it afterwards.
  static ApiTask<UpdateZintoResponse> UpdateZinto(UpdateZintoRequest request,
                                                  ApiSuccess<UpdateZintoResponse> onSuccess = {},
                                                  ApiFailure onFailure = {});
  static ApiTask<UpdateSkipAdsResponse> UpdateSkipAds(UpdateSkipAdsRequest request,
                                                      ApiSuccess<UpdateSkipAdsResponse> onSuccess = {},
                                                      ApiFailure onFailure = {});
  static ApiTask<UpdateJackpotTicketResponse> UpdateJackpotTicket(
      UpdateJackpotTicketRequest request, ApiSuccess<UpdateJackpotTicketResponse> onSuccess = {},
      ApiFailure onFailure = {});

  static ApiTask<ZintoHistoryResponse> GetZintoHistory(GetZintoHistoryRequest request = {},
                                                       ApiSuccess<ZintoHistoryResponse> onSuccess = {},
                                                       ApiFailure onFailure = {});
  static ApiTask<GetSoftDollarHistoryResponse> GetSoftDollarHistory(
      GetSoftDollarHistoryRequest request, ApiSuccess<GetSoftDollarHistoryResponse> onSuccess = {},
      ApiFailure onFailure = {});

  static ApiTask<GetPaymentMethodsResponse> GetPaymentMethods(GetPaymentMethodsRequest request = {},
                                                              ApiSuccess<GetPaymentMethodsResponse> onSuccess = {},
                                                              ApiFailure onFailure = {});
  static ApiTask<LinkPaymentMethodResponse> LinkPaymentMethod(LinkPaymentMethodRequest request,
                                                              ApiSuccess<LinkPaymentMethodResponse> onSuccess = {},
                                                              ApiFailure onFailure = {});
  // Reads the wallet before it calls back; the payout has succeeded even when that read fails.
  static ApiTask<CreateTransactionResponse> CreateTransaction(CreateTransactionRequest request,
                                                              ApiSuccess<CreateTransactionResponse> onSuccess = {},
                                                              ApiFailure onFailure = {});
  static ApiTask<PaymentTransactionHistoryResponse> GetPaymentHistory(
      PaymentTransactionHistoryRequest request, ApiSuccess<PaymentTransactionHistoryResponse> onSuccess = {},
      ApiFailure onFailure = {});
  static ApiTask<GetZiveDuvodRefCodeResponse> GetZiveDuvodRefCode(
      GetZiveDuvodRefCodeRequest request = {}, ApiSuccess<GetZiveDuvodRefCodeResponse> onSuccess = {},
      ApiFailure onFailure = {});

  static ApiTask<LinkWithGoogleResponse> LinkWithGoogle(LinkWithGoogleRequest request,
                                                        ApiSuccess<LinkWithGoogleResponse> onSuccess = {},
                                                        ApiFailure onFailure = {});
  static ApiTask<LinkAdIdResponse> SetAdIds(LinkAdIdRequest request, ApiSuccess<LinkAdIdResponse> onSuccess = {},
                                            ApiFailure onFailure = {});
  static ApiTask<LinkFirebaseIdResponse> LinkFirebaseId(LinkFirebaseIdRequest request,
                                                        ApiSuccess<LinkFirebaseIdResponse> onSuccess = {},
                                                        ApiFailure onFailure = {});

  static ApiTask<GetUserAvatarsResponse> GetUserAvatars(GetUserAvatarsRequest request = {},
                                                        ApiSuccess<GetUserAvatarsResponse> onSuccess = {},
                                                        ApiFailure onFailure = {});
  static ApiTask<AddAvatarToUserResponse> AddAvatarToUser(AddAvatarToUserRequest request,
                                                          ApiSuccess<AddAvatarToUserResponse> onSuccess = {},
                                                          ApiFailure onFailure = {});
  static ApiTask<GetUserTutorialProgressResponse> GetUserTutorialProgresses(
      GetUserTutorialProgressRequest request = {}, ApiSuccess<GetUserTutorialProgressResponse> onSuccess = {},
      ApiFailure onFailure = {});
  static ApiTask<CreateUserTutorialProgressResponse> CreateUserTutorialProgresses(
      CreateUserTutorialProgressRequest request, ApiSuccess<CreateUserTutorialProgressResponse> onSuccess = {},
      ApiFailure onFailure = {});
  static ApiTask<GetUserDetailsResponse> GetUserDetails(GetUserDetailsRequest request = {},
                                                        ApiSuccess<GetUserDetailsResponse> onSuccess = {},
                                                        ApiFailure onFailure = {});
  static ApiTask<UpdateUserDetailsResponse> UpdateUserDetails(UpdateUserDetailsRequest request,
                                                              ApiSuccess<UpdateUserDetailsResponse> onSuccess = {},
                                                              ApiFailure onFailure = {});

  // These four set the wallet before they call back.
  static ApiTask<WelcomePrizeResponse> ClaimWelcomePrize(WelcomePrizeRequest request = {},
                                                         ApiSuccess<WelcomePrizeResponse> onSuccess = {},
                                                         ApiFailure onFailure = {});
  static ApiTask<RegisterTournamentResponse> RegisterTournament(RegisterTournamentRequest request,
                                                                ApiSuccess<RegisterTournamentResponse> onSuccess = {},
                                                                ApiFailure onFailure = {});
  static ApiTask<PostUseBoosterResponse> PostUseBooster(PostUseBoosterRequest request,
                                                        ApiSuccess<PostUseBoosterResponse> onSuccess = {},
                                                        ApiFailure onFailure = {});
  static ApiTask<ClaimTaskResponse> ClaimTask(ClaimTaskRequest request, ApiSuccess<ClaimTaskResponse> onSuccess = {},
                                              ApiFailure onFailure = {});

  static ApiTask<GetQuestionResponse> GetQuestions(GetQuestionRequest request,
                                                   ApiSuccess<GetQuestionResponse> onSuccess = {},
                                                   ApiFailure onFailure = {});
  static ApiTask<GetBoosterDataResponse> GetBoosterData(GetBoosterDataRequest request = {},
                                                        ApiSuccess<GetBoosterDataResponse> onSuccess = {},
                                                        ApiFailure onFailure = {});

  static ApiTask<GetDailyRewardStatusResponse> GetDailyRewardStatus(
      GetDailyRewardStatusRequest request = {}, ApiSuccess<GetDailyRewardStatusResponse> onSuccess = {},
      ApiFailure onFailure = {});
  static ApiTask<GetDailyRewardsDataResponse> GetDailyRewardsData(
      GetDailyRewardsDataRequest request = {}, ApiSuccess<GetDailyRewardsDataResponse> onSuccess = {},
      ApiFailure onFailure = {});
  // Starts a read of the wallet after it has called back. After the other rewards, that is the caller's to do.
  static ApiTask<ClaimDailyRewardResponse> ClaimDailyRewards(ClaimDailyRewardRequest request,
                                                             ApiSuccess<ClaimDailyRewardResponse> onSuccess = {},
                                                             ApiFailure onFailure = {});
  static ApiTask<GetJackpotDataResponse> GetJackpotBallData(GetJackpotDataRequest request = {},
                                                            ApiSuccess<GetJackpotDataResponse> onSuccess = {},
                                                            ApiFailure onFailure = {});
  static ApiTask<DrawJackpotBallResponse> DrawJackpotBall(DrawJackpotBallRequest request = {},
                                                          ApiSuccess<DrawJackpotBallResponse> onSuccess = {},
                                                          ApiFailure onFailure = {});
  static ApiTask<GetConditionalRewardLimitsResponse> GetConditionalRewardLimits(
      GetConditionalRewardLimitsRequest request = {}, ApiSuccess<GetConditionalRewardLimitsResponse> onSuccess = {},
      ApiFailure onFailure = {});
  static ApiTask<EarnConditionalRewardResponse> EarnConditionalReward(
      EarnConditionalRewardRequest request, ApiSuccess<EarnConditionalRewardResponse> onSuccess = {},
      ApiFailure onFailure = {});
  static ApiTask<GetScratchCardResponse> GetScratchCardAmount(GetScratchCardRequest request = {},
                                                              ApiSuccess<GetScratchCardResponse> onSuccess = {},
                                                              ApiFailure onFailure = {});
  static ApiTask<ScratchCardLimitsResponse> GetScratchCardsLimits(ScratchCardLimitsRequest request = {},
                                                                  ApiSuccess<ScratchCardLimitsResponse> onSuccess = {},
                                                                  ApiFailure onFailure = {});
  static ApiTask<ScratchCardResponse> ScratchCard(ScratchCardRequest request = {},
                                                  ApiSuccess<ScratchCardResponse> onSuccess = {},
                                                  ApiFailure onFailure = {});
  static ApiTask<SpinPrizeWheelResponse> SpinPrizeWheel(SpinPrizeWheelRequest request,
                                                        ApiSuccess<SpinPrizeWheelResponse> onSuccess = {},
                                                        ApiFailure onFailure = {});

  static ApiTask<GetLiveEventsResponse> GetLiveEvents(GetLiveEventsRequest request = {},
                                                      ApiSuccess<GetLiveEventsResponse> onSuccess = {},
                                                      ApiFailure onFailure = {});
  static ApiTask<GetAllTasksResponse> GetAllTasks(GetAllTasksRequest request,
                                                  ApiSuccess<GetAllTasksResponse> onSuccess = {},
                                                  ApiFailure onFailure = {});
  static ApiTask<GetUserTaskStatusResponse> GetUserTaskStatus(GetUserTaskStatusRequest request = {},
                                                              ApiSuccess<GetUserTaskStatusResponse> onSuccess = {},
                                                              ApiFailure onFailure = {});
  static ApiTask<UpdateUserTaskStatusResponse> UpdateUserTaskStatus(
      UpdateUserTaskStatusRequest request, ApiSuccess<UpdateUserTaskStatusResponse> onSuccess = {},
      ApiFailure onFailure = {});
  static ApiTask<GetCampaignsResponse> GetActiveCampaigns(GetCampaignsRequest request = {},
                                                          ApiSuccess<GetCampaignsResponse> onSuccess = {},
                                                          ApiFailure onFailure = {});
  static ApiTask<GetSurveyResponse> GetActiveSurveys(GetSurveyRequest request = {},
                                                     ApiSuccess<GetSurveyResponse> onSuccess = {},
                                                     ApiFailure onFailure = {});
  static ApiTask<backend::CreateSurveyResponse> CreateSurveyResponse(
      CreateSurveyResponseRequest request, ApiSuccess<backend::CreateSurveyResponse> onSuccess = {},
      ApiFailure onFailure = {});

  static ApiTask<GetUserSubscriptionsResponse> GetUserSubscriptions(
      GetUserSubscriptionsRequest request = {}, ApiSuccess<GetUserSubscriptionsResponse> onSuccess = {},
      ApiFailure onFailure = {});
  static ApiTask<GetIapProductsResponse> GetIapProducts(GetIapProductsRequest request = {},
                                                        ApiSuccess<GetIapProductsResponse> onSuccess = {},
                                                        ApiFailure onFailure = {});
  static ApiTask<GetIapHistoryResponse> GetIapHistory(GetIapHistoryRequest request = {},
                                                      ApiSuccess<GetIapHistoryResponse> onSuccess = {},
                                                      ApiFailure onFailure = {});
  // Leaves the wallet alone, although its answer holds one.
  static ApiTask<PurchaseIapProductResponse> PurchaseIapProduct(PurchaseIapProductRequest request,
                                                                ApiSuccess<PurchaseIapProductResponse> onSuccess = {},
                                                                ApiFailure onFailure = {});

  static ApiTask<GetGameSettingsResponse> GetGameSettings(GetGameSettingsRequest request = {},
                                                          ApiSuccess<GetGameSettingsResponse> onSuccess = {},
                                                          ApiFailure onFailure = {});
  static ApiTask<GetCountryC2AResponse> GetCountryC2A(GetCountryC2ARequest request = {},
                                                      ApiSuccess<GetCountryC2AResponse> onSuccess = {},
                                                      ApiFailure onFailure = {});
  static ApiTask<GetLevelThresholdsResponse> GetLevelThresholds(GetLevelThresholdsRequest request = {},
                                                                ApiSuccess<GetLevelThresholdsResponse> onSuccess = {},
                                                                ApiFailure onFailure = {});
  static ApiTask<GetUserExperienceResponse> GetUserExperience(GetUserExperienceRequest request = {},
                                                              ApiSuccess<GetUserExperienceResponse> onSuccess = {},
                                                              ApiFailure onFailure = {});
  static ApiTask<UpdateExperienceActionResponse> UpdateUserExperience(
      UpdateExperienceActionRequest request, ApiSuccess<UpdateExperienceActionResponse> onSuccess = {},
      ApiFailure onFailure = {});
};

}  // namespace backend
