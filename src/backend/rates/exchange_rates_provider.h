#pragma once

#include <QString>

#include "engine/time/routine.h"

namespace backend {

// The public exchange rates, as they stood at start-up.
class ExchangeRatesProvider {
 public:
  static constexpr char BASE_CURRENCY[] = "BNB";

  static engine::Task<> Initialize() { return FetchExchangeRates(); }
  // A failure leaves the rates as they were.
  static engine::Task<> FetchExchangeRates();
  // How many units of a currency one US dollar buys; 0 when that is not known.
  static float GetExchangeRate(const QString& currency);
  // So many dollars in a currency, worked out exactly from the decimal texts of the table and rounded once, halves away
  // from zero, to the significant digits that a float's text shows and at most `places` decimals; 0 when not known.
  static float ConvertDollars(float dollars, const QString& currency, int places);
};

}  // namespace backend
