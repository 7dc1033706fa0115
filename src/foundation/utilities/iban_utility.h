#pragma once

#include <QString>

namespace foundation {

// An IBAN is given without its country letters: two check digits, then the bank's code.
class IbanUtility {
 public:
  static constexpr int IbanNumberDefaultCount = 24;
  static constexpr const char* ZiveDuvodBankNumber = "00067";

  // Looks at the bank's code alone.
  static bool IsZiveDuvodIbanValid(const QString& iban);
  // The stored number, whose length is checked too.
  static bool IsZiveDuvodIbanValid();
};

}  // namespace foundation
