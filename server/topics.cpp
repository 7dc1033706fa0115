#include "server/topics.h"

#include "server/accounts/players.h"
#include "server/accounts/sign_in.h"
#include "server/core/tokens.h"
#include "server/games/leaderboards.h"
#include "server/games/play.h"
#include "server/games/questions.h"
#include "server/games/tournaments.h"
#include "server/player/profile.h"
#include "server/wallet/wallet.h"
#include "server/world/world.h"

namespace server {

// Listeners run in this order, so the wallet comes before all that pays into it.
void AddAllTopics(Router& router) {
  AddTokens(router);
  AddPlayers(router);
  AddSignIn(router);
  AddWallet(router);
  AddProfile(router);
  AddWorld(router);
  AddLeaderboards(router);
  AddTournaments(router);
  AddQuestions(router);
  AddPlay(router);
}

}  // namespace server
