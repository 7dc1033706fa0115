/*
 * Holds the data exchanged for the server token, the version check and the bank link. Each
 * Describe ties members to JSON keys, and the replies inherit a default Accept that the token
 * reply replaces with its own.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "backend/kit/kit_result.h"

namespace backend {

struct OAuthServerRequest {
  QString TokenType;
  float ExpiresIn = 0;  // plays no part: see TokenManager::LIFETIME_SECONDS
  QString AccessToken;
  QString RefreshToken;

  void Describe(auto& field) {
    field("token_type", TokenType)("expires_in", ExpiresIn)("access_token", AccessToken)("refresh_token", RefreshToken);
  }
};

struct OAuthServerResponse : OAuthServerRequest, CorvaneResponseCommon {
  QDateTime EndsAt;

  // Both bases have a Describe, so each is called by name, with EndsAt in between.
  // TokenManager::GetCachedToken compares EndsAt after reading a token file, so it has to stay
  // among the described fields.
  void Describe(auto& field) {
    OAuthServerRequest::Describe(field);
    CorvaneResponseCommon::Describe(field("EndsAt", EndsAt));
  }
  bool Accept();
};

struct CheckVersionRequest {
  QString ClientVersion;
};

struct PlatformVersionResponse {
  bool Success = false;  // the version may be used
  QString Message;
  std::optional<QString> Offer;  // there is a newer one

  void Describe(auto& field) { field("success", Success)("message", Message)("offer", Offer); }
};

struct CheckVersionResponse : CorvaneResponseCommon {
  std::optional<PlatformVersionResponse> AndroidVersionResponse;
  std::optional<PlatformVersionResponse> IosVersionResponse;

  // This hides the base's Describe, so Request and CustomData take no part in this reply.
  void Describe(auto& field) { field("android", AndroidVersionResponse)("ios", IosVersionResponse); }
};

struct GetPlaidLinkRequest {};

struct GetPlaidLinkResponse : CorvaneResponseCommon {
  QString Link;
  QString Message;

  void Describe(auto& field) { field("link", Link)("message", Message); }
};

}  // namespace backend
