/*
 * Recognises an IBAN of one bank by its prefix, and the stored one by its length too.
 */
#include "foundation/utilities/iban_utility.h"

#include "foundation/extensions/string_extensions.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace foundation {

bool IbanUtility::IsZiveDuvodIbanValid(const QString& iban) {
  constexpr int CHECK_DIGITS = 2;
  // "1200067..." loses its first two characters and then matches; shorter text fails.
  return iban.mid(CHECK_DIGITS).startsWith(ZiveDuvodBankNumber);
}

bool IbanUtility::IsZiveDuvodIbanValid() {
  const QString iban = PlayerPrefsManager::UserZiveDuvodIBANNumber();
  return ReturnCharCountWithoutWhiteSpace(iban) == IbanNumberDefaultCount && IsZiveDuvodIbanValid(iban);
}

}  // namespace foundation
