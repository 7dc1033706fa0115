/*
 * Stores the player's payment choices and progress as preferences, each under a fixed key or one
 * built from an item id or a payment method. Plain texts and numbers pass straight through, while
 * the steps of a payment method are presence flags that share the MethodFlag helper. The end of
 * the exchange's offer is kept as text and parsed at each read. Nothing is cached here, so a
 * getter asks the preferences anew.
 */
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/text/date_text.h"
#include "foundation/preferences/encodings.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace foundation {
namespace {

using namespace engine::preferences;
using namespace encodings;
using engine::NameOf;

// These texts are the keys in the player's saved preferences; after a change, what was stored
// under the old text is no longer found.
constexpr const char* SOFT_DOLLAR_LAST_SEEN_NOTIF_ID = "SoftDollarLastSeenNotifID";
constexpr const char* BINANCE_PAY_ID = "BinancePayID";
constexpr const char* IS_ALREADY_HAVE_BINANCE_ACCOUNT_CLICK = "IsAlreadyHaveBinanceAccountClick";
constexpr const char* BINANCE_CAMPAIGN_REMAINDER_TIMER = "BinanceCampaignRemainderTimer";
constexpr const char* USER_ZIVE_DUVOD_NAME_SURNAME = "UserZiveDuvodNameSurname";
constexpr const char* USER_ZIVE_DUVOD_IBAN_NUMBER = "UserZiveDuvodIBANNumber";
constexpr const char* IS_USER_ACCOUNT_DETAILS_SAVED = "IsUserAccountDetailsSaved";
constexpr const char* ZIVE_DUVOD_TERMS_CONDITIONS2 = "ZiveDuvodTermsConditions2";

// A presence flag kept for each payment method, under the method's name followed by the flag's.
struct MethodFlag {
  const char* name;

  // The method comes first: for one named Card, SIGN_UP_CLICKED gives CardIsPaymentSignUpClicked.
  QString Key(PaymentMethod method) const { return NameOf(method) + name; }
  // The key's presence is the whole answer; the stored text is not read.
  bool IsSet(PaymentMethod method) const { return Has(Key(method)); }
  void Set(PaymentMethod method) const { SetFlag(Key(method)); }
};

// Each flag stands alone: none checks that an earlier step was taken. The five texts must differ,
// or two steps would share a key.
constexpr MethodFlag SIGN_UP_CLICKED{"IsPaymentSignUpClicked"};
constexpr MethodFlag ACCOUNT_CLAIMED{"IsAlreadyHavePaymentAccountClicked"};
constexpr MethodFlag VERIFICATION_COMPLETED{"IsPaymentVerificationCompleted"};
constexpr MethodFlag TRADE_CLICKED{"IsPaymentTradeClicked"};
constexpr MethodFlag FIRST_TRADE_COMPLETED{"IsPaymentFirstTradeCompleted"};

}  // namespace

// The id comes first, so an item gem5 is counted under gem5IapBoughtItemCount.
QString PlayerPrefsManager::IapBoughtItemCountString(const QString& itemId) { return itemId + "IapBoughtItemCount"; }
int PlayerPrefsManager::ReturnIapBoughtItemCount(const QString& itemId) {
  return GetInt(IapBoughtItemCountString(itemId));
}
void PlayerPrefsManager::IncreaseIapBoughtItemCount(const QString& itemId) {
  Increase(IapBoughtItemCountString(itemId));
}

int PlayerPrefsManager::SoftDollarLastSeenNotifID() { return GetInt(SOFT_DOLLAR_LAST_SEEN_NOTIF_ID); }
// Takes the id as it is; a lower one than before also replaces it.
void PlayerPrefsManager::SetSoftDollarLastSeenNotifID(int id) { SetInt(SOFT_DOLLAR_LAST_SEEN_NOTIF_ID, id); }

QString PlayerPrefsManager::BinancePayID() { return GetString(BINANCE_PAY_ID); }
void PlayerPrefsManager::SetBinancePayID(const QString& id) { SetString(BINANCE_PAY_ID, id); }

bool PlayerPrefsManager::IsAlreadyHaveBinanceAccountClick() { return Has(IS_ALREADY_HAVE_BINANCE_ACCOUNT_CLICK); }
void PlayerPrefsManager::SetIsAlreadyHaveBinanceAccountClick(bool value) {
  SetFlag(IS_ALREADY_HAVE_BINANCE_ACCOUNT_CLICK, value);
}

bool PlayerPrefsManager::IsBinanceCampaignRemainderTimerSavedBefore() {
  // Goes through the parsing, so a stored text that is no date counts as not saved and logs an
  // error too.
  return GetBinanceCampaignRemainderTime().has_value();
}

std::optional<QDateTime> PlayerPrefsManager::GetBinanceCampaignRemainderTime() {
  const auto time = engine::ParseDate(GetString(BINANCE_CAMPAIGN_REMAINDER_TIMER));
  // Both cases give null, but only a text that is there and cannot be parsed is logged; a missing
  // key is the normal state before the first save.
  if (!time && Has(BINANCE_CAMPAIGN_REMAINDER_TIMER))
    engine::log::Error("The end of the exchange's offer is not a date.");
  return time;
}

void PlayerPrefsManager::SaveBinanceCampaignRemainderTime(const QDateTime& time) {
  // Pairs with the plain ParseDate above. WallDate accepts just the pattern of UniversalText, so
  // the reader does not go through it.
  SetString(BINANCE_CAMPAIGN_REMAINDER_TIMER, engine::RoundTripText(time));
}

QString PlayerPrefsManager::UserZiveDuvodNameSurname() { return GetString(USER_ZIVE_DUVOD_NAME_SURNAME); }
void PlayerPrefsManager::SetUserZiveDuvodNameSurname(const QString& name) {
  SetString(USER_ZIVE_DUVOD_NAME_SURNAME, name);
}
// Asks for the key and not for the text, so it says nothing about what the name holds.
bool PlayerPrefsManager::IsUserZiveDuvodNameSurnameSetBefore() { return Has(USER_ZIVE_DUVOD_NAME_SURNAME); }

QString PlayerPrefsManager::UserZiveDuvodIBANNumber() { return GetString(USER_ZIVE_DUVOD_IBAN_NUMBER); }
void PlayerPrefsManager::SetUserZiveDuvodIBANNumber(const QString& number) {
  SetString(USER_ZIVE_DUVOD_IBAN_NUMBER, number);
}
bool PlayerPrefsManager::IsUserZiveDuvodIBANNumberSetBefore() { return Has(USER_ZIVE_DUVOD_IBAN_NUMBER); }

// The prefix is added at each read, so the number is to be saved without it: 12 gives TR12, but
// TR12 would give TRTR12.
QString PlayerPrefsManager::ReturnUserZiveDuvodIBAN() { return "TR" + UserZiveDuvodIBANNumber(); }

bool PlayerPrefsManager::IsUserZiveDuvodAccountDetailsSaved() { return Has(IS_USER_ACCOUNT_DETAILS_SAVED); }
void PlayerPrefsManager::SetIsUserZiveDuvodAccountDetailsSaved(bool value) {
  // False has to remove the key, because the getter above looks at its presence alone.
  value ? SetFlag(IS_USER_ACCOUNT_DETAILS_SAVED) : Delete(IS_USER_ACCOUNT_DETAILS_SAVED);
}

bool PlayerPrefsManager::IsUserTickZiveDuvodTermsConditions2() { return Has(ZIVE_DUVOD_TERMS_CONDITIONS2); }
void PlayerPrefsManager::SetIsUserTickZiveDuvodTermsConditions2(bool value) {
  SetFlag(ZIVE_DUVOD_TERMS_CONDITIONS2, value);
}

// Hands out the very key that the flag uses, so it matches what the two methods below read and
// write.
QString PlayerPrefsManager::IsPaymentSignUpClickedString(PaymentMethod method) { return SIGN_UP_CLICKED.Key(method); }
bool PlayerPrefsManager::IsPaymentSignUpClicked(PaymentMethod method) { return SIGN_UP_CLICKED.IsSet(method); }
void PlayerPrefsManager::SetPaymentSignUpAsClicked(PaymentMethod method) { SIGN_UP_CLICKED.Set(method); }

QString PlayerPrefsManager::IsAlreadyHavePaymentAccountClickedString(PaymentMethod method) {
  return ACCOUNT_CLAIMED.Key(method);
}
bool PlayerPrefsManager::IsAlreadyHavePaymentAccountClicked(PaymentMethod method) {
  return ACCOUNT_CLAIMED.IsSet(method);
}
void PlayerPrefsManager::SetAlreadyHavePaymentAccountAsClicked(PaymentMethod method) { ACCOUNT_CLAIMED.Set(method); }

QString PlayerPrefsManager::IsPaymentVerificationCompletedString(PaymentMethod method) {
  return VERIFICATION_COMPLETED.Key(method);
}
bool PlayerPrefsManager::IsPaymentVerificationCompleted(PaymentMethod method) {
  return VERIFICATION_COMPLETED.IsSet(method);
}
void PlayerPrefsManager::SetPaymentVerificationAsCompleted(PaymentMethod method) { VERIFICATION_COMPLETED.Set(method); }

QString PlayerPrefsManager::IsPaymentTradeClickedString(PaymentMethod method) { return TRADE_CLICKED.Key(method); }
bool PlayerPrefsManager::IsPaymentTradeClicked(PaymentMethod method) { return TRADE_CLICKED.IsSet(method); }
void PlayerPrefsManager::SetPaymentTradeAsClicked(PaymentMethod method) { TRADE_CLICKED.Set(method); }

QString PlayerPrefsManager::IsPaymentFirstTradeCompletedString(PaymentMethod method) {
  return FIRST_TRADE_COMPLETED.Key(method);
}
bool PlayerPrefsManager::IsPaymentFirstTradeCompleted(PaymentMethod method) {
  return FIRST_TRADE_COMPLETED.IsSet(method);
}
void PlayerPrefsManager::SetPaymentFirstTradeAsCompleted(PaymentMethod method) { FIRST_TRADE_COMPLETED.Set(method); }

}  // namespace foundation
