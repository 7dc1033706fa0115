/*
 * Carries the requests and answers for linking a player to a Google account, to advertising ids
 * and to a Firebase id.
 */
#pragma once

#include "backend/api/models/common.h"

namespace backend {

struct LinkWithGoogleRequest {
  QString Email;
};
struct LinkWithGoogleResponseModel {
  QString AccessToken;
  QString RefreshToken;

  // Both tokens are required: an answer with only one of them counts as having none.
  bool HasTokens() const { return !AccessToken.isEmpty() && !RefreshToken.isEmpty(); }
  void Describe(auto& field) { field("access_token", AccessToken)("refresh_token", RefreshToken); }
};
API_RESPONSE(LinkWithGoogleResponse, LinkWithGoogleResponseModel, Data);

struct LinkAdIdRequest {
  QString DeviceAdId{};
  QString Idfa{};
  QString GoogleAdid{};
};
using LinkAdIdResponse = ResponseCommon;

struct LinkFirebaseIdRequest {
  QString FirebaseId;
};
using LinkFirebaseIdResponse = ResponseCommon;

}  // namespace backend
