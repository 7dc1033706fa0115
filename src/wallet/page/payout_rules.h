#pragma once

#include <QString>

#include "backend/api/models/payments.h"

namespace wallet {

inline constexpr int BINANCE_METHOD_ID = 1;
inline constexpr int ZIVE_DUVOD_METHOD_ID = 3;
inline constexpr int PLAID_METHOD_ID = 4;

// Empty for a method that has no overlay.
QString OverlayNameOf(const backend::PaymentMethodResponse& method);

// These two take an IBAN without its "TR", with any white space in it.
bool IsIbanNumberValid(const QString& number);
// Behind the "TR" it then reads in groups of four.
QString GroupedIbanNumber(const QString& number);

// Whole days are left out.
QString OfferTimeText(qint64 secondsLeft);

// A page on the backend's web host, by its path.
QString BackendPageAddress(const QString& path);

bool HasValidEmail();

}  // namespace wallet
