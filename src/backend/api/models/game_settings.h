/*
 * Carries the game settings as pairs of texts, and the country's C2A type.
 */
#pragma once

#include "backend/api/models/common.h"

namespace backend {

NAMED_ENUM(C2AType, JACKPOT = 0, C2ATASKS);

struct GameSetting {
  int SettingId = 0;
  QString SettingKey;
  // A text whatever it holds; whoever reads the setting has to parse it.
  QString SettingValue;

  void Describe(auto& field) {
    field("setting_id", SettingId)("setting_key", SettingKey)("setting_value", SettingValue);
  }
};

// The value of the setting "welcome_prize", which is JSON inside a text.
struct WelcomePrizeModel {
  backend::TransactionCurrency TransactionCurrency{};
  float PrizeAmount = 0;

  void Describe(auto& field) { field("transaction_currency", TransactionCurrency)("prize_amount", PrizeAmount); }
};

struct GetGameSettingsRequest {};
API_RESPONSE(GetGameSettingsResponse, std::vector<GameSetting>, GameSettings);

struct GetCountryC2ARequest {};
// Must be optional: JACKPOT is 0, so a plain member could not show that the answer had no data.
API_RESPONSE(GetCountryC2AResponse, backend::C2AType, C2AType);

}  // namespace backend
