/*
 * Defines the named enums for environments, games, pages, on-boarding, transactions and shop items
 * that the other code shares. Members without a number take the previous one plus one, so
 * inserting or reordering members shifts those that follow; new ones belong at the end. Some enums
 * start at 1 and some have None at -1, so a zero value does not mean the same thing everywhere.
 */
#pragma once

#include "engine/core/named_enum.h"

// What several floors share. Names end up in preference keys and analytics, and numbers on the wire: change neither.
namespace foundation {

// PROD is 1, not 0, so a zero value means STAGE. Environment() names PROD explicitly as its
// fallback.
NAMED_ENUM(EnvironmentType, STAGE = 0, PROD, LOCAL, STAGE_DEMO);
NAMED_ENUM(AuthenticationStatus, NotSignedIn = 0, GuestSignedIn, GoogleSignedIn);
NAMED_ENUM(InitFailureType, ServerTokenFetch = 0, GuestSignIn, GoogleSignIn);

// These names become parts of event names and keys, as in "game_lexova_start" and "lexova_count".
// The member none stands for no game and has to be filtered out when the members are listed.
NAMED_ENUM(GameName, none = 0, lexova, seruna, tullik, bolvo, k2048, bingo, tradesimulator);
NAMED_ENUM(GameType, None = 0, Free, Tournament, Duel);
NAMED_ENUM(TournamentType, HighScore = 0, TotalScore, FreeToPlay);
NAMED_ENUM(GameEndStatus, timeover = 1, exit, fail, success);
NAMED_ENUM(GameEndFailType, LexovaTimeRevive = 1, SerunaTimeRevive, SerunaFailRevive, TullikFailRevive, BolvoTimeRevive,
           K2048TimeRevive, K2048FailRevive, BingoTimeRevive);
NAMED_ENUM(BoosterTier, Tier1Booster = 1, Tier2Booster, Tier3Booster);

NAMED_ENUM(PageType, Tournament = 1, Games, Wallet, Shop, Cashback);
// None is -1, so Initialization is 0 and is what a zero value means.
NAMED_ENUM(PlatformState, None = -1, Initialization, PlatformTournament, PlatformGames, PlatformWallet, PlatformShop,
           PlatformCampaigns, Profile, ProfileAvatar, FreeGameEnterOverlay, TournamentGame, FreeGamePlaying,
           TournamentGamePlaying, DuelGamePlaying, FreeGameEnd, TournamentGameEnd, DuelGameEnd, SoftDollarHistory,
           DailyReward);
NAMED_ENUM(PopupType, Info = 0, Error, ProcessTimeInfo, SessionExpired, Maintenance, IapOffer, ClaimTask, ReminderPopup,
           ZiveDuvodEarnAsAge);
// The explicit 10 leaves a gap: JackpotTasks is 8, 9 has no member, and the count goes on from
// TournamentsPage to WalletIcon at 16.
NAMED_ENUM(OnBoardingType, None = 0, FirstGameCard, FirstGamePlay, AllGameCards, DuelGamePlay, EndScreenBackButton,
           CampaignsBar, FirstCampaign, JackpotTasks, TournamentsPage = 10, JackpotTaskClaim, JackpotDraw,
           BinanceTaskVerifyButton, BinanceTaskFindIdButton, BinanceTaskTradeButton, WalletIcon);
NAMED_ENUM(AppReviewSourceType, TournamentGameEnd = 1, WalletTransfer);

// With None at -1, Zinto is 0, so a zero value here is a real currency and not a missing one.
NAMED_ENUM(TransactionCurrency, None = -1, Zinto, SoftDollar, JackpotDraw, SkipAds, PRIZE_WHEEL);
NAMED_ENUM(TransactionType, None = 0, Trade, Reward, Use, Buy, DailyReward, JackpotReward, Entrance, TournamentReward,
           F2PReward, Iap, Ads, TaskReward, ConditionalReward, PrizeWheelMicroTask, PrizeWheelDailyReward);
NAMED_ENUM(PaymentMethod, None = 0, Binance, OKX, ZiveDuvod, Plaid);
// Counting starts at 1, so a value-initialised ShopType, as in a fresh ShopItemFacts, matches no
// member.
NAMED_ENUM(ShopType, small_size_zinto = 1, medium_size_zinto, large_size_zinto, xlarge_size_zinto, xxlarge_size_zinto,
           small_size_skipads, medium_size_skipads, large_size_skipads, infinite_size_noads, small_size_noads,
           medium_size_noads, large_size_noads, first_time_welcome_pack, jackpot_joy_pack, coin_rush_pack,
           small_multiplier, medium_multiplier, large_multiplier);

// The number in each name equals the member's value, across all three groups: Avatar_12 is 12,
// Avatar_Animal_13 is 13 and Avatar_Flag_71 is 71. Leaving one out would break this for all that
// follow.
NAMED_ENUM(AvatarType, Avatar_1 = 1, Avatar_2, Avatar_3, Avatar_4, Avatar_5, Avatar_6, Avatar_7, Avatar_8, Avatar_9,
           Avatar_10, Avatar_11, Avatar_12, Avatar_Animal_13, Avatar_Animal_14, Avatar_Animal_15, Avatar_Animal_16,
           Avatar_Animal_17, Avatar_Animal_18, Avatar_Animal_19, Avatar_Animal_20, Avatar_Animal_21, Avatar_Animal_22,
           Avatar_Flag_23, Avatar_Flag_24, Avatar_Flag_25, Avatar_Flag_26, Avatar_Flag_27, Avatar_Flag_28,
           Avatar_Flag_29, Avatar_Flag_30, Avatar_Flag_31, Avatar_Flag_32, Avatar_Flag_33, Avatar_Flag_34,
           Avatar_Flag_35, Avatar_Flag_36, Avatar_Flag_37, Avatar_Flag_38, Avatar_Flag_39, Avatar_Flag_40,
           Avatar_Flag_41, Avatar_Flag_42, Avatar_Flag_43, Avatar_Flag_44, Avatar_Flag_45, Avatar_Flag_46,
           Avatar_Flag_47, Avatar_Flag_48, Avatar_Flag_49, Avatar_Flag_50, Avatar_Flag_51, Avatar_Flag_52,
           Avatar_Flag_53, Avatar_Flag_54, Avatar_Flag_55, Avatar_Flag_56, Avatar_Flag_57, Avatar_Flag_58,
           Avatar_Flag_59, Avatar_Flag_60, Avatar_Flag_61, Avatar_Flag_62, Avatar_Flag_63, Avatar_Flag_64,
           Avatar_Flag_65, Avatar_Flag_66, Avatar_Flag_67, Avatar_Flag_68, Avatar_Flag_69, Avatar_Flag_70,
           Avatar_Flag_71);

}  // namespace foundation
