#pragma once

#include "engine/core/callback.h"
#include "engine/core/per_run.h"
#include "foundation/enums.h"
#include "platform/tournaments/tournament.h"

namespace platform {

// What features ask of the UI root. Each page handler of the app fills in its own entries; one that is not filled does
// nothing. Games are opened through PlatformGameSessionHandler.
//
//   Navigator::Current().OpenPage(PageType::Wallet);
//   Navigator::Current().OpenPage = {this, &UIManagerPage::OpenPage};
struct Navigator {
  static Navigator& Current() { return engine::PerRun<Navigator>(); }

  engine::Callback<foundation::PageType> OpenPage;

  // Shows that game's entry panel on the games page. Null does nothing.
  engine::Callback<Game*> OnTargetFreeGameCardOpened;
  engine::Callback<> CheckGamesPageOnBoardings;

  engine::Callback<TournamentPtr> OnTournamentCardClickedAction;
  engine::Callback<Game*> OnTournamentCardLockedForFreeGameOpenFreeGame;
  engine::Callback<> TournamentGameCanvasBackButtonAction;
  engine::Callback<> TournamentGameCanvasOnTournamentExpired;

  // Leaves a game-end overlay; true asks for the tournaments page.
  engine::Callback<bool> OnGameEndReturnMenuAction;

  engine::Callback<> OpenProfilePanel;
  engine::Callback<> ProfileBackButtonAction;
  engine::Callback<> ProfileAvatarButtonAction;
  engine::Callback<> OpenSurvey;

  engine::Callback<> OnTopBarSoftDollarButtonClickedAction;
  engine::Callback<> OpenGoogleSignIn;
  engine::Callback<> OpenBinanceReminder;
  engine::Callback<> OpenBinanceSignUp;

  engine::Callback<> OpenShopPage;
  // These two call back when what they show has closed. With no offer to make, that is at once.
  engine::Callback<engine::Callback<>> OpenShopPaymentCanvas;
  engine::Callback<engine::Callback<> /* onClosed */, engine::Callback<> /* onGoToMarket */> CheckSkipAdsOffers;

  engine::Callback<foundation::GameName, bool /* isFreeGame */> OpenJackpotTaskTargetGame;

  engine::Callback<> OpenC2ATasks;
  engine::Callback<> C2AGameTaskOpenGame;
  engine::Callback<> MicroTasksAlreadyHavePaymentAccountClickedAction;
  engine::Callback<> OpenCampaignCoinPromotion;
};

}  // namespace platform
