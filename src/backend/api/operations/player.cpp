/*
 * Each operation here builds a Call and hands it to Perform, which sends it, reads the answer and
 * then calls onSuccess or onFailure. None of them sets an access, so the default FreshToken
 * applies: without a user, Fill logs the lack, nothing goes out and onFailure runs. The endpoint
 * texts are keys into the address table, not addresses. Two operations also change the User,
 * through effects that run before onSuccess: linking an account and claiming the welcome prize.
 * The others pass the response to the callback and leave the User as it was.
 */
#include "backend/api/transport/operation.h"

namespace backend {

ApiTask<LinkWithGoogleResponse> ZintoClientApi::LinkWithGoogle(LinkWithGoogleRequest request,
                                                               ApiSuccess<LinkWithGoogleResponse> onSuccess,
                                                               ApiFailure onFailure) {
  // The tokens belong to the sign-in that asked for them, and the address to the account.
  const auto link = [sender = StaticClient(), email = request.Email](User& user,
                                                                     const LinkWithGoogleResponse& response) {
    // Later requests build their Authorization header from the sender's JWTAccessToken, so the new
    // pair has to be in place before onSuccess can start one. Perform skips this effect when the
    // sender has signed out in the meantime. For a response type whose Data has HasTokens,
    // detail::Read turns an answer without tokens into a failure, and then this is not reached
    // either.
    sender->JWTAccessToken = response.Data->AccessToken;
    sender->JWTRefreshToken = response.Data->RefreshToken;
    user.AuthenticationStatus = foundation::AuthenticationStatus::GoogleSignedIn;
    user.SetEMail(email);
  };
  // The effect holds its own copy of the address because it runs when the answer arrives, long
  // after this function has returned and its request is gone.
  return Perform({.method = PUT, .endpoint = "LINK_GOOGLE_URL", .form = {{"email", request.Email}}}, onSuccess,
                 onFailure, {.before = link});
}

ApiTask<LinkAdIdResponse> ZintoClientApi::SetAdIds(LinkAdIdRequest request, ApiSuccess<LinkAdIdResponse> onSuccess,
                                                   ApiFailure onFailure) {
  // Fill adds each form field without looking at its value, so an id that is empty still goes
  // along with the other two.
  return Perform({.method = PUT,
                  .endpoint = "LINK_ADID_URI",
                  .form = {{"adid", request.DeviceAdId}, {"idfa", request.Idfa}, {"gps_adid", request.GoogleAdid}}},
                 onSuccess, onFailure);
}

ApiTask<LinkFirebaseIdResponse> ZintoClientApi::LinkFirebaseId(LinkFirebaseIdRequest request,
                                                               ApiSuccess<LinkFirebaseIdResponse> onSuccess,
                                                               ApiFailure onFailure) {
  return Perform(
      {.method = PUT, .endpoint = "LINK_FIREBASE_ID_URI", .form = {{"firebase_app_instance_id", request.FirebaseId}}},
      onSuccess, onFailure);
}

ApiTask<GetUserAvatarsResponse> ZintoClientApi::GetUserAvatars(GetUserAvatarsRequest,
                                                               ApiSuccess<GetUserAvatarsResponse> onSuccess,
                                                               ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "USER_AVATARS_URI"}, onSuccess, onFailure);
}

ApiTask<AddAvatarToUserResponse> ZintoClientApi::AddAvatarToUser(AddAvatarToUserRequest request,
                                                                 ApiSuccess<AddAvatarToUserResponse> onSuccess,
                                                                 ApiFailure onFailure) {
  // The endpoint key is the one that GetUserAvatars reads from; only the method tells the write
  // from the read, so the two must change together if the key does.
  return Perform({.method = POST, .endpoint = "USER_AVATARS_URI", .form = {{"avatar_id", request.AvatarId}}}, onSuccess,
                 onFailure);
}

ApiTask<GetUserTutorialProgressResponse> ZintoClientApi::GetUserTutorialProgresses(
    GetUserTutorialProgressRequest, ApiSuccess<GetUserTutorialProgressResponse> onSuccess, ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "USER_TUTORIAL_PROGRESSES_URI"}, onSuccess, onFailure);
}

ApiTask<CreateUserTutorialProgressResponse> ZintoClientApi::CreateUserTutorialProgresses(
    CreateUserTutorialProgressRequest request, ApiSuccess<CreateUserTutorialProgressResponse> onSuccess,
    ApiFailure onFailure) {
  // FormField takes text, an int or a named enum, and sends the enum as its number: an enumerator
  // with the value 3 goes out as "3". If TutorialStep is such an enum, renumbering it changes what
  // the server is told.
  return Perform(
      {.method = POST, .endpoint = "USER_TUTORIAL_PROGRESSES_URI", .form = {{"tutorial_id", request.TutorialStep}}},
      onSuccess, onFailure);
}

ApiTask<GetUserDetailsResponse> ZintoClientApi::GetUserDetails(GetUserDetailsRequest,
                                                               ApiSuccess<GetUserDetailsResponse> onSuccess,
                                                               ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "USER_DETAILS_URI"}, onSuccess, onFailure);
}

ApiTask<UpdateUserDetailsResponse> ZintoClientApi::UpdateUserDetails(UpdateUserDetailsRequest request,
                                                                     ApiSuccess<UpdateUserDetailsResponse> onSuccess,
                                                                     ApiFailure onFailure) {
  // A request holds one key and one value, so changing two details takes two calls, and either can
  // fail without the other.
  return Perform({.method = PUT,
                  .endpoint = "USER_DETAILS_URI",
                  .form = {{"detail_key", request.DetailKey}, {"detail_value", request.DetailValue}}},
                 onSuccess, onFailure);
}

ApiTask<WelcomePrizeResponse> ZintoClientApi::ClaimWelcomePrize(WelcomePrizeRequest,
                                                                ApiSuccess<WelcomePrizeResponse> onSuccess,
                                                                ApiFailure onFailure) {
  // TAKE_WALLET does not fit here, because it takes Data itself for the wallet, while this answer
  // has the wallet inside Data. Either may be missing: without Data nothing is called, and without
  // a wallet ReplaceWallet keeps the old balances.
  const auto takeWallet = [](User& user, const WelcomePrizeResponse& response) {
    if (response.Data) ReplaceWallet(user, response.Data->Wallet);
  };
  return Perform({.method = POST, .endpoint = "WELCOME_PRIZE_URI"}, onSuccess, onFailure, {.before = takeWallet});
}

ApiTask<GetLevelThresholdsResponse> ZintoClientApi::GetLevelThresholds(GetLevelThresholdsRequest,
                                                                       ApiSuccess<GetLevelThresholdsResponse> onSuccess,
                                                                       ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "LEVEL_THRESHOLDS_URI"}, onSuccess, onFailure);
}

ApiTask<GetUserExperienceResponse> ZintoClientApi::GetUserExperience(GetUserExperienceRequest,
                                                                     ApiSuccess<GetUserExperienceResponse> onSuccess,
                                                                     ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "USER_EXPERIENCE_URI"}, onSuccess, onFailure);
}

ApiTask<UpdateExperienceActionResponse> ZintoClientApi::UpdateUserExperience(
    UpdateExperienceActionRequest request, ApiSuccess<UpdateExperienceActionResponse> onSuccess, ApiFailure onFailure) {
  // JsonField packs the whole value into the text of one field, so a list does not become one form
  // field for each element.
  return Perform({.method = POST,
                  .endpoint = "USER_EXPERIENCE_URI",
                  .form = {{"experience_action_types", JsonField(request.ExperienceActionTypes)}}},
                 onSuccess, onFailure);
}

}  // namespace backend
