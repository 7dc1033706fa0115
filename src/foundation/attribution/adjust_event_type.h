/*
 * Lists the milestones and revenue events that can be reported for attribution, and the currencies
 * revenue can be given in. Each game has one free start and three tournament starts ending in hs,
 * ts and pr, but their numbers follow no formula: lexova has 0 and 5 to 7, while bingo has 47 and
 * 49 to 51. A lookup from game to event therefore needs a table. The numbers are written out, so a
 * new member does not shift the others, and they have a gap: 62 is followed by 64.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace foundation {

// A member's name is part of a preference key, so none may be renamed.
NAMED_ENUM(AdjustEventType, game_lexova_start = 0, game_seruna_start = 1, game_tullik_start = 2, game_bolvo_start = 3,
           game_k2048_start = 4, tourn_lexova_start_hs = 5, tourn_lexova_start_ts = 6, tourn_lexova_start_pr = 7,
           tourn_seruna_start_hs = 8, tourn_seruna_start_ts = 9, tourn_seruna_start_pr = 10, tourn_bolvo_start_hs = 11,
           tourn_bolvo_start_ts = 12, tourn_bolvo_start_pr = 13, tourn_tullik_start_hs = 14, tourn_tullik_start_ts = 15,
           tourn_tullik_start_pr = 16, tourn_k2048_start_hs = 17, tourn_k2048_start_ts = 18, tourn_k2048_start_pr = 19,
           pltf_loading_start = 20, pltf_session_start = 21, pltf_wallet_binance_signup = 22,
           pltf_wallet_google_signup = 23, pltf_wallet_transfer = 24, ecpm_100 = 25, ecpm_500 = 26, ecpm_1000 = 27,
           ecpm_2000 = 28, ecpm_5000 = 29, ecpm_10000 = 30, ecpm_20000 = 31, iap_complete = 32,
           minitask_completed_step_1 = 33, minitask_completed_step_2 = 34, minitask_completed_step_3 = 35,
           minitask_completed_step_4 = 36, minitask_completed_step_5 = 37, minitask_completed_step_5_cost = 38,
           minitask_pay_id = 39, first_trade_complete = 40, binance_verification_complete = 41, rewarded_view = 42,
           interstitial_view = 43, okx_verification_complete = 44, okx_sign_up_button = 45,
           okx_already_user_button = 46, game_bingo_start = 47, first_loading_complete = 48, tourn_bingo_start_hs = 49,
           tourn_bingo_start_ts = 50, tourn_bingo_start_pr = 51, game_continue_rewarded = 52, game_trade_start = 53,
           tourn_trade_start_hs = 54, tourn_trade_start_ts = 55, tourn_trade_start_pr = 56, onboard_1_firstgame = 57,
           onboard_2_secondgame = 58, onboard_3_backbutton = 59, onboard_4_cashback_icon = 60,
           onboard_5_cashback_page = 61, onboard_6_jackpot_task = 62, onboard_8_tournament_page = 64,
           onboard_9_jackpot_claim = 65, onboard_10_jackpot_draw = 66);

// The member's name itself is sent as the currency code, so USD goes out as "USD". A new member
// must be spelled as its ISO code.
NAMED_ENUM(CurrencyCode, TRY = 0, USD = 1);

}  // namespace foundation
