/*
 * Finishes replies that have just arrived. The two token replies stamp their own end time and are
 * refused when the token or id is empty, while the session list drops the entries whose dates
 * cannot be read.
 */
#include "backend/kit/client_models.h"
#include "backend/kit/server_models.h"
#include "backend/kit/token_manager.h"
#include "engine/text/date_text.h"

namespace backend {

bool OAuthServerResponse::Accept() {
  EndsAt = TokenManager::EndOfFreshToken();
  return !AccessToken.isEmpty();
}

bool LoginResponse::Accept() {
  EndsAt = TokenManager::EndOfFreshToken();
  return !Token.isEmpty() && !CorvaneId.isEmpty();
}

// A text that does not parse gives an invalid QDateTime, which is what the filter below looks for.
QDateTime Session::StartsAt() const { return engine::ParseDate(StartTime).value_or(QDateTime()); }
QDateTime Session::EndsAt() const { return engine::ParseDate(EndTime).value_or(QDateTime()); }

bool GetAllActiveSessionsResponse::Accept() {
  const auto isUndated = [](const Session& session) {
    return !session.StartsAt().isValid() || !session.EndsAt().isValid();
  };
  // One undated session costs only itself, and a missing list stays missing.
  if (Sessions) std::erase_if(*Sessions, isUndated);
  return true;
}

}  // namespace backend
