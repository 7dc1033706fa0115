/*
 * Gives the player's general preferences typed getters and setters: identity and sign-in status,
 * session counts, and marks for what was already shown or done. The methods go straight to the
 * preference store and hold no state. Keys are fixed texts or are built from an enum's name or an
 * index. The generic methods take the key from the caller, so they reach the same values as the
 * named ones.
 */
#include "foundation/preferences/player_prefs_manager.h"

#include "engine/io/preferences.h"
#include "foundation/attribution/adjust_event_type.h"
#include "foundation/preferences/encodings.h"

namespace foundation {
namespace {

using namespace engine::preferences;
using namespace encodings;
using engine::NameOf;

// The values are saved under these texts, so a changed one loses sight of what is stored. No two
// may be the same.
constexpr const char* USER_ID = "UserID";
constexpr const char* AUTHENTICATION_STATUS = "AUTHENTICATION_STATUS";
constexpr const char* AVATAR_INDEX = "AvatarIndex";
constexpr const char* PLATFORM_FIRST_LOADING_START_EVENT_SEND = "PlatformFirstLoadingStartEventSend";
constexpr const char* IS_PLATFORM_OPENED_BEFORE = "IsPlatformOpenedBefore";
constexpr const char* PLATFORM_LAST_OPENED_DATE = "PlatformLastOpenedDate";
constexpr const char* ENTERED_SESSION_COUNT = "EnteredSessionCount";
constexpr const char* SESSION_ENTERED_GAME_COUNT = "SessionEnteredGameCount";
constexpr const char* PLATFORM_GAMES_CANVAS_OPENING_COUNT = "PlatformGamesCanvasOpeningCount";
constexpr const char* IS_RATE_US_POP_UP_SHOWED = "IsRateUsPopUpShowed";
constexpr const char* PLAYED_JACKPOT_COUNT = "PlayedJackpotCount";
constexpr const char* QUESTION_FETCH_COUNT_PREF = "QuestionFetchCountPref";
constexpr const char* WORD_POOL_INDEX = "WordPoolIndex";

}  // namespace

// The guest id opens the player's account, and the status says which way to sign in: neither can be made again.
void PlayerPrefsManager::KeepSignInApart() {
  KeepApart(USER_ID);
  KeepApart(AUTHENTICATION_STATUS);
}

// Takes the full key as stored, for instance one from IsGameUnlockAnimationPlayedString.
bool PlayerPrefsManager::HasKey(const QString& prefName) { return Has(prefName); }
void PlayerPrefsManager::DeleteKey(const QString& prefName) { Delete(prefName); }

int PlayerPrefsManager::GetIntPlayerData(const QString& prefName, int defaultValue) {
  return GetInt(prefName, defaultValue);
}
void PlayerPrefsManager::SetIntPlayerData(const QString& prefName, int data) { SetInt(prefName, data); }

float PlayerPrefsManager::GetFloatPlayerData(const QString& prefName, float defaultValue) {
  return GetFloat(prefName, defaultValue);
}
void PlayerPrefsManager::SetFloatPlayerData(const QString& prefName, float data) { SetFloat(prefName, data); }

QString PlayerPrefsManager::GetStringPlayerData(const QString& prefName, const QString& defaultValue) {
  return GetString(prefName, defaultValue);
}
// A text written through here skips what a named setter adds: saving UserID this way would not
// call KeepSignInApart.
void PlayerPrefsManager::SetStringPlayerData(const QString& prefName, const QString& data) {
  SetString(prefName, data);
}

QString PlayerPrefsManager::UserID() { return GetString(USER_ID); }
void PlayerPrefsManager::SetUserID(const QString& id) {
  SetString(USER_ID, id);
  // Repeated at each write, after the value is stored; SetAuthenticationStatus does the same for
  // both keys.
  KeepSignInApart();
}
bool PlayerPrefsManager::IsUserIDSetBefore() { return Has(USER_ID); }

AuthenticationStatus PlayerPrefsManager::AuthenticationStatus() {
  // The status is saved as the enum's number and read without a range check, so giving the
  // enumerators other numbers would change the meaning of what players have stored. The type is
  // written with its namespace because the method has the same name and hides it here.
  return static_cast<foundation::AuthenticationStatus>(GetInt(AUTHENTICATION_STATUS));
}
void PlayerPrefsManager::SetAuthenticationStatus(foundation::AuthenticationStatus status) {
  SetInt(AUTHENTICATION_STATUS, static_cast<int>(status));
  KeepSignInApart();
}

int PlayerPrefsManager::UserAvatarIndex() { return GetInt(AVATAR_INDEX); }
void PlayerPrefsManager::SetUserAvatarIndex(int index) { SetInt(AVATAR_INDEX, index); }

bool PlayerPrefsManager::IsPlatformFirstLoadingStartEventSend() { return Has(PLATFORM_FIRST_LOADING_START_EVENT_SEND); }
void PlayerPrefsManager::SetIsPlatformFirstLoadingStartEventSend(bool value) {
  SetFlag(PLATFORM_FIRST_LOADING_START_EVENT_SEND, value);
}

bool PlayerPrefsManager::IsPlatformOpenedBefore() { return Has(IS_PLATFORM_OPENED_BEFORE); }
void PlayerPrefsManager::SetIsPlatformOpenedBefore(bool value) { SetFlag(IS_PLATFORM_OPENED_BEFORE, value); }

QDateTime PlayerPrefsManager::PlatformLastOpenedDate() {
  // A getter that writes: the first call stores the present moment, so from then on the key
  // exists.
  if (!Has(PLATFORM_LAST_OPENED_DATE)) SetPlatformLastOpenedDate(WallNow());
  // A stored text that is not valid gives the present moment too, but is left in place, and so is
  // logged again at the next call.
  const QDateTime date = WallDate(PLATFORM_LAST_OPENED_DATE).value_or(WallNow());
  // Leaving out the zone makes Qt take the reading as local time: 14:30 marked as UTC becomes
  // 14:30 on this device, with no shift.
  return {date.date(), date.time()};
}

void PlayerPrefsManager::SetPlatformLastOpenedDate(const QDateTime& date) {
  SetWallDate(PLATFORM_LAST_OPENED_DATE, date);
}

int PlayerPrefsManager::EnteredSessionCount() { return GetInt(ENTERED_SESSION_COUNT); }
// Stores the count as given. Unlike Increase it adds nothing, so the caller has to read, add and
// set.
void PlayerPrefsManager::SetEnteredSessionCount(int count) { SetInt(ENTERED_SESSION_COUNT, count); }

int PlayerPrefsManager::SessionEnteredGameCount() { return GetInt(SESSION_ENTERED_GAME_COUNT); }
void PlayerPrefsManager::SetSessionEnteredGameCount(int count) { SetInt(SESSION_ENTERED_GAME_COUNT, count); }

int PlayerPrefsManager::PlatformGamesCanvasOpeningCount() { return GetInt(PLATFORM_GAMES_CANVAS_OPENING_COUNT); }
void PlayerPrefsManager::SetPlatformGamesCanvasOpeningCount(int count) {
  SetInt(PLATFORM_GAMES_CANVAS_OPENING_COUNT, count);
}

bool PlayerPrefsManager::IsRateUsPopUpShowed() { return Has(IS_RATE_US_POP_UP_SHOWED); }
void PlayerPrefsManager::SetIsRateUsPopUpShowed(bool value) { SetFlag(IS_RATE_US_POP_UP_SHOWED, value); }

int PlayerPrefsManager::PlayedJackpotCount() { return GetInt(PLAYED_JACKPOT_COUNT); }
void PlayerPrefsManager::SetPlayedJackpotCount(int count) { SetInt(PLAYED_JACKPOT_COUNT, count); }

int PlayerPrefsManager::QuestionFetchCount() { return GetInt(QUESTION_FETCH_COUNT_PREF); }
void PlayerPrefsManager::SetQuestionFetchCount(int count) { SetInt(QUESTION_FETCH_COUNT_PREF, count); }

int PlayerPrefsManager::WordPoolIndex() { return GetInt(WORD_POOL_INDEX); }
void PlayerPrefsManager::SetWordPoolIndex(int index) { SetInt(WORD_POOL_INDEX, index); }

QString PlayerPrefsManager::ReturnClickedPageCountString(PageType page) {
  // Here the name stands at the end: a page named Shop is counted under
  // ClickedPageCountPrefs_Shop.
  return "ClickedPageCountPrefs_" + NameOf(page);
}
int PlayerPrefsManager::ReturnPageClickCount(PageType page) { return GetInt(ReturnClickedPageCountString(page)); }
void PlayerPrefsManager::IncreasePageClickedCount(PageType page) { Increase(ReturnClickedPageCountString(page)); }

QString PlayerPrefsManager::AppReviewSourceTypeRequestedString(AppReviewSourceType source) {
  // Whatever NameOf gives is part of the key; if that changes for a source, its request looks
  // undone.
  return NameOf(source) + "IsAppReviewSourceTypeRequested";
}
bool PlayerPrefsManager::IsAppReviewSourceTypeRequested(AppReviewSourceType source) {
  return Has(AppReviewSourceTypeRequestedString(source));
}
void PlayerPrefsManager::SetAppReviewSourceTypeRequestedAsDone(AppReviewSourceType source) {
  SetFlag(AppReviewSourceTypeRequestedString(source));
}

QString PlayerPrefsManager::IsGameUnlockAnimationPlayedString(int index) {
  // Index 3 is kept under IsGameUnlockAnimationPlayed_GameIndex3. The flag belongs to the index,
  // so a game that gets another index takes over that one's flag.
  return "IsGameUnlockAnimationPlayed_GameIndex" + QString::number(index);
}
bool PlayerPrefsManager::IsGameUnlockAnimationPlayed(int index) {
  return Has(IsGameUnlockAnimationPlayedString(index));
}
void PlayerPrefsManager::SetGameUnlockAnimationPlayed(int index) { SetFlag(IsGameUnlockAnimationPlayedString(index)); }

QString PlayerPrefsManager::ReturnAdjustEventTypeString(AdjustEventType type) { return "AdjustEvent_" + NameOf(type); }
int PlayerPrefsManager::ReturnAdjustEventSentCount(AdjustEventType type) {
  return GetInt(ReturnAdjustEventTypeString(type));
}
// Only counts; the event itself is not sent from here.
void PlayerPrefsManager::SendAdjustEventType(AdjustEventType type) { Increase(ReturnAdjustEventTypeString(type)); }

bool PlayerPrefsManager::IsAdjustEventSentSavedBefore(AdjustEventType type) {
  // Reads the counter's own key, so it turns true with the first SendAdjustEventType and needs no
  // flag.
  return Has(ReturnAdjustEventTypeString(type));
}

}  // namespace foundation
