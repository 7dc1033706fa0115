/*
 * Holds the small rules that payouts share: which overlay serves a method, how an IBAN is checked
 * and grouped, and how offer times and web addresses are built.
 */
#include "wallet/page/payout_rules.h"

#include <QUrl>

#include "backend/api/api_settings.h"
#include "backend/api/user.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/text/date_text.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/utilities/iban_utility.h"
#include "wallet/page/platform_wallet_canvas.h"

namespace wallet {

using foundation::IbanUtility;

QString OverlayNameOf(const backend::PaymentMethodResponse& method) {
  // Tested before the ids, so a bank linked through the mediator gets the shared overlay whatever
  // its id.
  if (method.IsBelongToMediator) return PlatformWalletCanvas::PlaidOverlayResourcesName;
  if (method.Id == ZIVE_DUVOD_METHOD_ID) return "WalletZiveDuvodOverlay";
  if (method.Id == BINANCE_METHOD_ID) return "WalletBinanceOverlay";
  return {};
}

bool IsIbanNumberValid(const QString& number) {
  const QString plain = foundation::RemoveWhiteSpaces(number);
  return plain.size() == IbanUtility::IbanNumberDefaultCount && IbanUtility::IsZiveDuvodIbanValid(plain);
}

QString GroupedIbanNumber(const QString& number) {
  QString grouped;
  int index = 0;
  for (const QChar character : foundation::RemoveWhiteSpaces(number)) {
    // Spaces go before characters 2, 6, 10 and so on: 330006100519 becomes 33 0006 1005 19. Low
    // surrogates aren't counted, so a pair is never split.
    if (!character.isLowSurrogate() && index++ % 4 == 2) grouped += ' ';
    grouped += character;
  }
  return grouped;
}

QString OfferTimeText(qint64 secondsLeft) {
  constexpr qint64 DAY = 24 * 60 * 60;
  // For 90000 seconds, which is 25 hours, 3600 are left and the text shows one hour.
  return engine::HoursText(secondsLeft % DAY);
}

QString BackendPageAddress(const QString& path) {
  const auto& endPoints = backend::ApiSettings::EndPoints();
  const auto base = endPoints ? endPoints->GetEnvironment() : std::nullopt;
  // The slash makes the path start at the host's root, so path must come without one of its own.
  return base ? QUrl(*base).resolved(QUrl('/' + path)).toString() : QString();
}

bool HasValidEmail() {
  const backend::User* user = backend::BackendManager::User();
  return user && user->IsEmailValid();
}

}  // namespace wallet
