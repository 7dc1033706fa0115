/*
 * Carries the sign-up, sign-in, token refresh and AES key messages. Sign-up and sign-in share one
 * request type. Both token answers start with empty texts and the minimum date, so a field that
 * the backend leaves out can be recognized, and HasTokens tells whether an answer can be used.
 */
#pragma once

#include "backend/api/models/tasks.h"
#include "backend/api/models/wallet.h"

namespace backend {

struct SignInRequest {
  QString UserId;  // the kit's player id, in Base64
};
using SignUpRequest = SignInRequest;

struct SignInResponseModel {
  // Qualified because the member takes the name of its own type.
  std::optional<backend::GameWallet> GameWallet;
  QString Email;
  QString BinanceId;
  QString OkxId;
  QString Country;
  std::optional<std::vector<LiveEventStatus>> LiveEventStatuses;
  QString JWTAccessToken;
  QString JWTRefreshToken;
  QString PublicRsaKey;
  QDateTime TokenExpireDate = engine::MinDate();

  // Only the access token counts here; the refresh token may be empty.
  bool HasTokens() const { return !JWTAccessToken.isEmpty(); }
  void Describe(auto& field) {
    field("game_wallet", GameWallet)("email", Email)("binance_id", BinanceId)("okx_id", OkxId)("country", Country);
    field("live_event_status", LiveEventStatuses)("access_token", JWTAccessToken)("refresh_token", JWTRefreshToken);
    field("public_rsa_key", PublicRsaKey)("token_expire_date", TokenExpireDate);
  }
};
API_RESPONSE(SignInResponse, SignInResponseModel, Data);

struct RefreshTokenRequest {
  QString Token;
};
// Brings a new access token and its expiry, but no refresh token.
struct RefreshTokenResponseModel {
  QString AccessToken;
  QDateTime TokenExpireDate = engine::MinDate();

  bool HasTokens() const { return !AccessToken.isEmpty(); }
  void Describe(auto& field) { field("access_token", AccessToken)("token_expire_date", TokenExpireDate); }
};
API_RESPONSE(RefreshTokenResponse, RefreshTokenResponseModel, Data);

struct SaveAesKeyRequest {};
using SaveAesKeyResponse = ResponseCommon;

}  // namespace backend
