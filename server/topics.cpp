/*
 * Puts the server together by letting one topic after another register itself on the same router.
 * What a topic adds there can be tables, routes and listeners on shared hooks, as the wallet does,
 * so a new topic needs its include and a call at the right place in the sequence.
 */
#include "server/topics.h"

#include "server/accounts/players.h"
#include "server/accounts/sign_in.h"
#include "server/core/envelope.h"
#include "server/core/tokens.h"
#include "server/games/leaderboards.h"
#include "server/games/play.h"
#include "server/games/questions.h"
#include "server/games/tournaments.h"
#include "server/payments/bank_link.h"
#include "server/payments/methods.h"
#include "server/payments/payouts.h"
#include "server/player/profile.h"
#include "server/rewards/conditional_rewards.h"
#include "server/rewards/daily_rewards.h"
#include "server/rewards/draws.h"
#include "server/store/purchases.h"
#include "server/store/scratch_cards.h"
#include "server/store/subscriptions.h"
#include "server/tasks/live_events.h"
#include "server/tasks/survey.h"
#include "server/tasks/tasks.h"
#include "server/wallet/wallet.h"
#include "server/web/pictures.h"
#include "server/web/site.h"
#include "server/world/world.h"

namespace server {

// Listeners run in this order, so the wallet comes before all that pays into it.
void AddAllTopics(Router& router) {
  AddTokens(router);
  AddEnvelopes(router);
  AddPlayers(router);
  AddSignIn(router);
  // On a new account the wallet's listener overwrites the four balances. A topic that credits the
  // player from the same hook must be added later, or its credit would be lost.
  AddWallet(router);
  AddProfile(router);
  AddWorld(router);
  AddLeaderboards(router);
  AddTournaments(router);
  AddQuestions(router);
  AddPlay(router);
  AddDailyRewards(router);
  AddDraws(router);
  AddConditionalRewards(router);
  AddSubscriptions(router);
  AddScratchCards(router);
  AddPurchases(router);
  AddLiveEvents(router);
  AddTasks(router);
  AddSurvey(router);
  AddPaymentMethods(router);
  AddPayouts(router);
  AddBankLink(router);
  AddPictures(router);
  AddSite(router);
}

}  // namespace server
