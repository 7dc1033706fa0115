/*
 * Gathers the fixed event names as compile-time strings in a struct without state. Senders pass
 * them to AnalyticsManager::SendEvent, where each becomes a QString. An identifier may be renamed
 * along with its uses, but changing a value starts a new event on the dashboards. The names of
 * game starts, game ends and tutorial steps come from functions of AnalyticsUtility instead.
 */
#pragma once

namespace foundation {

// Dashboards rely on these spellings. Reach them as AnalyticsUtility::PlatformSessionStartEventName.
struct AnalyticsEventNames {
  // Start-up, income, onboarding and purchases.
  static constexpr char PlatformFirstLoadingStartEventName[] = "pltf_first_loading_start";
  // Sent at every Initialize. The first-loading event above goes out before it, and just while its
  // stored flag is unset.
  static constexpr char PlatformLoadingStartEventName[] = "pltf_loading_start";
  // Income and spending are two events, not one with a signed amount.
  static constexpr char PlatformZintoReceived[] = "pltf_zinto_received";
  static constexpr char PlatformZintoSpent[] = "pltf_zinto_spent";
  // The value says plain money, so search the dashboards for that and not for the identifier.
  static constexpr char PlatformSoftDollarMoneyReceived[] = "pltf_money_received";
  static constexpr char PlatformFirstTutorialStartEventName[] = "pltf_first_tutorial_start";
  static constexpr char PlatformFirstTutorialCompleteEventName[] = "pltf_first_tutorial_complete";
  // Sent for a single game, with its order number and type; the two first-tutorial names above are
  // events of their own.
  static constexpr char PlatformCompletedGameTutorialEventName[] = "pltf_completed_game_tutorial";
  static constexpr char PlatformOnBoardingJackpotTask[] = "pltf_onboarding_jackpot_task";
  static constexpr char PlatformOnBoardingTournamentPage[] = "pltf_onboarding_tournament_page";
  // The onboarding claim and draw are separate from pltf_jackpot_task_claim and pltf_jackpot_draw
  // under Rewards. Take care to pick the right one of each pair.
  static constexpr char PlatformOnBoardingJackpotClaim[] = "pltf_onboarding_jackpot_claim";
  static constexpr char PlatformOnBoardingJackpotDraw[] = "pltf_onboarding_jackpot_draw";
  static constexpr char PlatformOnBoardingWalletIcon[] = "pltf_onboarding_wallet_icon";
  static constexpr char PlatformAllGamesPlayed[] = "pltf_all_games_played";
  static constexpr char PlatformSurveyCompleted[] = "pltf_survey_completed";
  static constexpr char PlatformCampaignTaskCompleted[] = "pltf_campaign_task_completed";
  static constexpr char PlatformWalletTransferClickEventName[] = "pltf_wallet_transfer_click";
  static constexpr char PlatformWalletTransferCompleteEventName[] = "pltf_wallet_transfer_complete";
  static constexpr char PlatformShopItemPurchaseEventName[] = "pltf_shop_item_purchase";
  // Four values in this struct lack the pltf_ prefix: this one, shop_no_ads_purchased,
  // game_continue_rewarded and conditional_reward_received. A filter on the prefix misses them.
  static constexpr char PlatformShopMultiplierItemPurchased[] = "shop_multiplier_purchased";
  // Its counterpart, pltf_multiplier_ended, stands in the next group.
  static constexpr char PlatformMultiplierActivated[] = "pltf_multiplier_activated";
  static constexpr char PlatformShopNoAdsItemPurchased[] = "shop_no_ads_purchased";

  // The platform.
  static constexpr char PlatformSessionStartEventName[] = "pltf_session_start";
  // Values shorten tournament to tourn, except in pltf_onboarding_tournament_page.
  static constexpr char PlatformTournamentGamePlayClickEventName[] = "pltf_tourn_play_button";
  // Here playagain is one word, as it is in the free games' name.
  static constexpr char PlatformTournamentGamePlayAgainClickEventName[] = "pltf_tourn_playagain_button";
  static constexpr char PlatformMultiplierEnded[] = "pltf_multiplier_ended";

  // The hub.
  static constexpr char PlatformTournamentIconClickEventName[] = "pltf_tourn_icon";
  // The value has game in the singular, unlike the identifier.
  static constexpr char PlatformGamesIconClickEventName[] = "pltf_game_icon";
  static constexpr char PlatformWalletIconClickEventName[] = "pltf_wallet_icon";
  static constexpr char PlatformCashbackIconClickEventName[] = "pltf_cashback_icon";
  // The three profile events spell it profil; the values must keep that spelling to stay the same
  // events.
  static constexpr char PlatformProfileIconClickEventName[] = "pltf_profil_icon";
  // The value writes call to action as c2a.
  static constexpr char PlatformCallToActionClickEventName[] = "pltf_game_c2a_open";
  // A different event from pltf_money_received, which has no first in it.
  static constexpr char PlatformFirstMoneyReceivedEventName[] = "pltf_first_money_received";
  static constexpr char PlatformTournamentCarouselSwipeEventName[] = "pltf_tourn_carousel";
  // The value ends in open where the identifier says click.
  static constexpr char PlatformTournamentGameCardClickEventName[] = "pltf_tourn_card_open";
  static constexpr char PlatformTournamentGameBackClickEventName[] = "pltf_tourn_back_button";
  static constexpr char PlatformRatePopUpShowEventName[] = "pltf_rate_popup_show";
  static constexpr char PlatformRatePopUpClickEventName[] = "pltf_rate_popup_click";
  static constexpr char PlatformProfileNameChangeEventName[] = "pltf_profil_name_change";
  static constexpr char PlatformProfileAvatarChangeEventName[] = "pltf_profil_avatar_change";
  // The identifiers of this run of five say free game, but their values just say game. The
  // tournament counterparts are told apart by tourn.
  static constexpr char PlatformFreeGameCardClickEventName[] = "pltf_game_card";
  static constexpr char PlatformFreeGamePlayClickEventName[] = "pltf_game_play_button";
  static constexpr char PlatformFreeGamePlayAgainButtonClickEventName[] = "pltf_game_playagain_button";
  static constexpr char PlatformFreeGameTournamentButtonClickEventName[] = "pltf_game_tourn_button";
  static constexpr char PlatformFreeGameBackButtonClickEventName[] = "pltf_game_back_button";
  // The value shares little with the identifier: look for continue, not revive.
  static constexpr char PlatformGameEndRevived[] = "game_continue_rewarded";

  // Wallet, shop and ads.
  static constexpr char PlatformShopIconEventName[] = "pltf_shop_icon";
  // A click on an item; the purchase has its own name, pltf_shop_item_purchase, in the first
  // group.
  static constexpr char PlatformShopItemClickEventName[] = "pltf_shop_item_click";
  // The values shorten the two kinds of ad to inter and rew.
  static constexpr char PlatformInterAdView[] = "pltf_inter_ad_view";
  static constexpr char PlatformRewardedAdView[] = "pltf_rew_ad_view";
  static constexpr char PlatformWalletGoogleSignUpOpenEventName[] = "pltf_wallet_google_signup_open";
  static constexpr char PlatformWalletGoogleSignUpButtonEventName[] = "pltf_wallet_google_signup_button";
  // This value is also the beginning of the two above it, so a search by prefix finds all three;
  // match the whole name to get this event alone.
  static constexpr char PlatformWalletGoogleSignUpEventName[] = "pltf_wallet_google_signup";
  // The value leaves out the word payment.
  static constexpr char PlatformWalletPaymentCardOpen[] = "pltf_wallet_card_open";
  static constexpr char PlatformWalletBinanceSignUpClickEventName[] = "pltf_wallet_binance_signup";
  static constexpr char PlatformWalletBinanceTutorialClickEventName[] = "pltf_wallet_binance_tutorial";
  static constexpr char PlatformWalletBinanceLinkClickEventName[] = "pltf_wallet_binance_link_click";
  static constexpr char PlatformWalletBinanceLinkCompleteEventName[] = "pltf_wallet_binance_link_complete";
  // Differs from pltf_minitask_already_user_button in the next group by its ending alone.
  static constexpr char PlatformMiniTaskAlreadyUser[] = "pltf_minitask_already_user";
  static constexpr char PlatformWalletZiveDuvodNameChange[] = "pltf_wallet_ziveduvod_name_change";
  static constexpr char PlatformWalletZiveDuvodIbanChange[] = "pltf_wallet_ziveduvod_iban_change";
  static constexpr char PlatformWalletZiveDuvodSaveButton[] = "pltf_wallet_ziveduvod_save_button";

  // Campaigns, tasks and live events.
  static constexpr char PlatformMiniTaskShow[] = "pltf_minitask_show";
  // The number is part of the name, not a parameter.
  static constexpr char PlatformMiniTaskGo_1[] = "pltf_minitask_go_1";
  static constexpr char PlatformMiniTaskRegisterButton[] = "pltf_minitask_register_button";
  static constexpr char PlatformMiniTaskRegister[] = "pltf_minitask_register";
  static constexpr char PlatformMiniTaskAlreadyUserButton[] = "pltf_minitask_already_user_button";
  static constexpr char PlatformMiniTaskVerifyStatus[] = "pltf_minitask_verify_status";
  static constexpr char PlatformMiniTaskTransferButton[] = "pltf_minitask_transfer_button";
  static constexpr char PlatformMiniTaskTransferStatus[] = "pltf_minitask_transfer_status";
  static constexpr char PlatformMiniTaskSignUpButton[] = "pltf_minitask_sign_up_button";
  // Five steps have five names, so a sixth claim would need a constant of its own.
  static constexpr char PlatformMiniTaskClaim_1[] = "pltf_minitask_claim_1";
  static constexpr char PlatformMiniTaskClaim_2[] = "pltf_minitask_claim_2";
  static constexpr char PlatformMiniTaskClaim_3[] = "pltf_minitask_claim_3";
  static constexpr char PlatformMiniTaskClaim_4[] = "pltf_minitask_claim_4";
  static constexpr char PlatformMiniTaskClaim_5[] = "pltf_minitask_claim_5";
  static constexpr char PlatformMiniTaskPayIdEnter[] = "pltf_minitask_pay_id_enter";
  // The identifiers of this and the next two lack the word Platform, yet their values carry the
  // pltf_ prefix like their neighbours.
  static constexpr char MiniTaskOKXRegisterButton[] = "pltf_minitask_okx_register_button";
  // The value leaves out already, unlike pltf_minitask_already_user_button.
  static constexpr char MiniTaskOKXAlreadyUserButton[] = "pltf_minitask_okx_user_button";
  static constexpr char MiniTaskWheelReward[] = "pltf_minitask_wheel_reward";
  static constexpr char PlatformCoinPromotionOpenCoin[] = "pltf_coin_promotion_open_coin";
  static constexpr char PlatformCoinPromotionGoPartner[] = "pltf_coin_promotion_go_partner";
  // The page opening is counted apart from the click on the hub's icon, pltf_cashback_icon.
  static constexpr char PlatformCashbackPageOpen[] = "pltf_cashback_page_open";
  static constexpr char PlatformCashbackPageBackClick[] = "pltf_cashback_page_back_click";
  static constexpr char PlatformCashbackViewAllClick[] = "pltf_cashback_view_all_click";
  static constexpr char PlatformCashbackCategoryCardClick[] = "pltf_cashback_category_card_click";
  static constexpr char PlatformCashbackBrandCardClick[] = "pltf_cashback_brand_card_click";
  // Special brand cards have their own name, so the ordinary brand card event does not stand for
  // them.
  static constexpr char PlatformCashbackSpecialBrandCardClick[] = "pltf_cashback_special_brand_card_click";
  // Like and unlike are two events, not one with a flag.
  static constexpr char PlatformCashbackBrandLikeClick[] = "pltf_cashback_brand_like_click";
  static constexpr char PlatformCashbackBrandUnlikeClick[] = "pltf_cashback_brand_unlike_click";
  static constexpr char PlatformCashbackSearchCampaign[] = "pltf_cashback_search_campaign";
  // These four say tasks in the plural, while pltf_campaign_task_completed in the first group has
  // the singular.
  static constexpr char PlatformCampaignTasksOpen[] = "pltf_campaign_tasks_open";
  static constexpr char PlatformCampaignTasksBackClick[] = "pltf_campaign_tasks_back_click";
  static constexpr char PlatformCampaignTasksProduceClick[] = "pltf_campaign_tasks_produce_click";
  static constexpr char PlatformCampaignTasksClaimClick[] = "pltf_campaign_tasks_claim_click";

  // Rewards.
  static constexpr char PlatformJackpotIconEventName[] = "pltf_jackpot_icon";
  // Each of the two tabs has its own event, so no parameter is needed to tell them apart.
  static constexpr char PlatformJackpotTaskTabEventName[] = "pltf_jackpot_task_tab";
  static constexpr char PlatformJackpotLotteryTabEventName[] = "pltf_jackpot_lottery_tab";
  static constexpr char PlatformJackpotDrawEventName[] = "pltf_jackpot_draw";
  static constexpr char PlatformJackpotTaskClaimEventName[] = "pltf_jackpot_task_claim";
  static constexpr char PlatformDailyRewardShowEventName[] = "pltf_daily_reward_show";
  // The value ends in claim, without the click of the identifier.
  static constexpr char PlatformDailyRewardClaimClickEventName[] = "pltf_daily_reward_claim";
  static constexpr char ConditionalRewardReceived[] = "conditional_reward_received";
};

}  // namespace foundation
