#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "foundation/enums.h"
#include "foundation/preferences/multiplier_ended.h"

namespace foundation {

enum class AdjustEventType;

// Everything that the app keeps in the preferences, and the keys it is kept under. Writes go through at once. A flag
// is set when its key exists, whatever that holds, so only deleting the key clears it.
class PlayerPrefsManager {
 public:
  // For features that keep keys of their own.
  static bool HasKey(const QString& prefName);
  static int GetIntPlayerData(const QString& prefName, int defaultValue = 0);
  static void SetIntPlayerData(const QString& prefName, int data);
  static float GetFloatPlayerData(const QString& prefName, float defaultValue = 0);
  static void SetFloatPlayerData(const QString& prefName, float data);
  static QString GetStringPlayerData(const QString& prefName, const QString& defaultValue = {});
  static void SetStringPlayerData(const QString& prefName, const QString& data);
  static void DeleteKey(const QString& prefName);

  // The player.
  static QString UserID();
  static void SetUserID(const QString& id);
  static bool IsUserIDSetBefore();
  static foundation::AuthenticationStatus AuthenticationStatus();
  static void SetAuthenticationStatus(foundation::AuthenticationStatus status);
  // Copies the sign-in apart, for a folder kept from before that copy was made.
  static void KeepSignInApart();
  static int UserAvatarIndex();
  static void SetUserAvatarIndex(int index);

  // The hub.
  static bool IsPlatformFirstLoadingStartEventSend();
  static void SetIsPlatformFirstLoadingStartEventSend(bool value = true);
  static bool IsPlatformOpenedBefore();
  static void SetIsPlatformOpenedBefore(bool value = true);
  // Stored without a zone: the fields come back as they were written, in local time. The first read stores now.
  static QDateTime PlatformLastOpenedDate();
  static void SetPlatformLastOpenedDate(const QDateTime& date);
  static int EnteredSessionCount();
  static void SetEnteredSessionCount(int count);
  static int SessionEnteredGameCount();
  static void SetSessionEnteredGameCount(int count);
  static int PlatformGamesCanvasOpeningCount();
  static void SetPlatformGamesCanvasOpeningCount(int count);
  static bool IsRateUsPopUpShowed();
  static void SetIsRateUsPopUpShowed(bool value = true);
  static int PlayedJackpotCount();
  static void SetPlayedJackpotCount(int count);
  static int QuestionFetchCount();
  static void SetQuestionFetchCount(int count);
  static int WordPoolIndex();
  static void SetWordPoolIndex(int index);

  static QString ReturnClickedPageCountString(PageType page);
  static int ReturnPageClickCount(PageType page);
  static void IncreasePageClickedCount(PageType page);
  static QString AppReviewSourceTypeRequestedString(AppReviewSourceType source);
  static bool IsAppReviewSourceTypeRequested(AppReviewSourceType source);
  static void SetAppReviewSourceTypeRequestedAsDone(AppReviewSourceType source);
  static QString IsGameUnlockAnimationPlayedString(int index);
  static bool IsGameUnlockAnimationPlayed(int index);
  static void SetGameUnlockAnimationPlayed(int index);

  // How often each attribution event was sent.
  static QString ReturnAdjustEventTypeString(AdjustEventType type);
  static int ReturnAdjustEventSentCount(AdjustEventType type);
  static bool IsAdjustEventSentSavedBefore(AdjustEventType type);
  static void SendAdjustEventType(AdjustEventType type);

  // Purchases and payouts.
  static QString IapBoughtItemCountString(const QString& itemId);
  static int ReturnIapBoughtItemCount(const QString& itemId);
  static void IncreaseIapBoughtItemCount(const QString& itemId);
  static int SoftDollarLastSeenNotifID();
  static void SetSoftDollarLastSeenNotifID(int id);

  static QString BinancePayID();
  static void SetBinancePayID(const QString& id);
  static bool IsAlreadyHaveBinanceAccountClick();
  static void SetIsAlreadyHaveBinanceAccountClick(bool value = true);
  // A date that does not parse counts as not saved.
  static bool IsBinanceCampaignRemainderTimerSavedBefore();
  static std::optional<QDateTime> GetBinanceCampaignRemainderTime();
  static void SaveBinanceCampaignRemainderTime(const QDateTime& time);

  static QString UserZiveDuvodNameSurname();
  static void SetUserZiveDuvodNameSurname(const QString& name);
  static bool IsUserZiveDuvodNameSurnameSetBefore();
  // Without its two country letters, which ReturnUserZiveDuvodIBAN adds.
  static QString UserZiveDuvodIBANNumber();
  static void SetUserZiveDuvodIBANNumber(const QString& number);
  static bool IsUserZiveDuvodIBANNumberSetBefore();
  static QString ReturnUserZiveDuvodIBAN();
  static bool IsUserZiveDuvodAccountDetailsSaved();
  static void SetIsUserZiveDuvodAccountDetailsSaved(bool value = true);
  static bool IsUserTickZiveDuvodTermsConditions2();
  static void SetIsUserTickZiveDuvodTermsConditions2(bool value = true);

  static QString IsPaymentSignUpClickedString(PaymentMethod method);
  static bool IsPaymentSignUpClicked(PaymentMethod method);
  static void SetPaymentSignUpAsClicked(PaymentMethod method);
  static QString IsAlreadyHavePaymentAccountClickedString(PaymentMethod method);
  static bool IsAlreadyHavePaymentAccountClicked(PaymentMethod method);
  static void SetAlreadyHavePaymentAccountAsClicked(PaymentMethod method);
  static QString IsPaymentVerificationCompletedString(PaymentMethod method);
  static bool IsPaymentVerificationCompleted(PaymentMethod method);
  static void SetPaymentVerificationAsCompleted(PaymentMethod method);
  static QString IsPaymentTradeClickedString(PaymentMethod method);
  static bool IsPaymentTradeClicked(PaymentMethod method);
  static void SetPaymentTradeAsClicked(PaymentMethod method);
  static QString IsPaymentFirstTradeCompletedString(PaymentMethod method);
  static bool IsPaymentFirstTradeCompleted(PaymentMethod method);
  static void SetPaymentFirstTradeAsCompleted(PaymentMethod method);

  // Games played. Each Increase also raises the totals; a Reset leaves them.
  static inline engine::Event<> OnTotalPlayedGameCountUpdated;
  static int PlayedTotalGameCount();
  static void SetPlayedTotalGameCount(int count);
  static int PlayedFreeGameCount();
  static void SetPlayedFreeGameCount(int count);
  static int PlayedDuelGameCount();
  static void SetPlayedDuelGameCount(int count);

  static QString PlayedFreeGameTypeCountString(GameName game);
  static int ReturnPlayedFreeGameTypeCount(GameName game);
  static void IncreaseFreeGameTypeCount(GameName game);
  static void ResetFreeGameTypeCount(GameName game);
  static QString PlayedDuelGameTypeCountString(GameName game);
  static int ReturnPlayedDuelGameTypeCount(GameName game);
  static void IncreaseDuelGameTypeCount(GameName game);
  static void ResetDuelGameTypeCount(GameName game);
  static QString PlayedTournamentGameTypeCountString(GameName game, TournamentType type);
  static int ReturnPlayedTournamentGameTypeCount(GameName game, TournamentType type);
  static void IncreaseTournamentGameTypeCount(GameName game, TournamentType type);
  static void ResetTournamentGameTypeCount(GameName game, TournamentType type);

  // FreeToPlay tournaments count only where that type is asked for.
  static int ReturnTotalPlayedGameCount(GameName game);
  static int ReturnTotalPlayedGameCount(const std::vector<GameName>& games);
  static int ReturnTotalPlayedGameCountWithTournamentType(const std::vector<GameName>& games, TournamentType type);
  static int ReturnTotalPlayedTournamentCount();
  static bool IsGameTournamentUnlocked(GameName game);

  // "Today" is within 24 hours of the device's local time, either way.
  static QString FreeGameTypeDateString(GameName game);
  static void SetFreeGamePlayDate(GameName game);
  static bool IsUserPlayedFreeGameTypeToday(GameName game);
  static QString TournamentGameTypeDateString(GameName game, const QString& tournamentKey);
  static void SetTournamentGamePlayDate(GameName game, const QString& tournamentKey);
  static bool IsUserPlayedTournamentGameTypeToday(GameName game, const QString& tournamentKey);

  // Three tutorials for each game. The trade simulator has none.
  static bool IsGameTutorialDone(GameName game);
  static void SetGameTutorialDone(GameName game);
  static void ResetGameTutorial(GameName game);
  static int ReturnTotalCompletedGameTutorialCount();
  static bool IsGameTutorialAndOneBoosterTutorialDone(GameName game);
  static void SetGameTutorialAndOneBoosterTutorialDone(GameName game, bool sendGameTutorialEvent = true);
  static void ResetGameTutorialAndOneBoosterTutorial(GameName game);
  static int ReturnTotalCompletedGameTutorialAndOneBoosterTutorialCount();
  static bool IsGameTwoBoosterTutorialDone(GameName game);
  // Also marks the plain tutorial as done.
  static void SetGameTwoBoosterTutorialDone(GameName game);
  static void ResetGameTwoBoosterTutorial(GameName game);
  static int ReturnTotalCompletedGameTwoBoosterTutorialCount();

  // The record of a bought multiplier. A new one replaces the last unreported; the updates need one to be running.
  static constexpr const char* MultiplierEndedFileName = "multiplierendeddata.json";
  static void OnMultiplierStarted(const QString& productId);
  static void OnMultiplierEndedGameEnded();
  static void OnMultiplierEndedScratched();
  static void OnMultiplierEndedConditionalRewardReceived(float amount);
  static bool IsMultiplierEndedFileExists();
  static void SaveMultiplierEndedFile(const MultiplierEnded& record);
  static void DeleteMultiplierEndedFile();
  // Reports and ends the record once the multiplier is over. backend::CheckMultiplierEndCondition() finds the status.
  static void CheckMultiplierEndCondition(const MultiplierStatus& status);
  static void SendMultiplierEndedEvent(const MultiplierEnded& record, float zintoBalance, float moneyBalance);
};

}  // namespace foundation
