/*
 * Checks the offer to go on after a lost game: how it is paid with tokens, a credit or an ad, and
 * how it ends unpaid. The canvas returns a task, kept in answer, which runs while the offer is
 * open and ends with true for a revive and false otherwise. The tests tap the offer's buttons or
 * raise session events, then read the wallet, the event log and the options.
 */
#include "ads/ads_manager.h"
#include "engine/text/terms.h"
#include "platform/revive/game_end_revive_canvas.h"
#include "platform/tests/mid_game.h"

namespace platform {
namespace {

using foundation::GameEndFailType;
using sdk::local::AdAnswer;

constexpr char DEBIT[] = "PUT wallet/zinto/";
constexpr char REVIVED[] = "game_continue_rewarded";

class Revive : public MidGame {
 protected:
  void Offer(GameEndFailType type = GameEndFailType::BingoTimeRevive) {
    answer = canvas->ActivateCanvas(type);
    rig.Wait(1.1f);
  }

  // The base class has opened a game on the rig before this member is initialised, so the canvas
  // comes up over a running game.
  GameEndReviveCanvas* canvas =
      engine::Instantiate<GameEndReviveCanvas>("Platform/GameEndReviveCanvasView", engine::Layer::GameOverlay);
  engine::Task<bool> answer;
};

TEST_F(Revive, NeedsTheWholeFeeOrAnAdAndCanBeDeclined) {
  // One token short of the fee of 200, with no credit and no ad to be had, so both ways to pay are
  // shut.
  rig.SetWallet({.zinto = 199});
  rig.Services().ads.hasFill = false;
  engine::terms::SetLanguage("Turkish");
  Offer(GameEndFailType::TullikFailRevive);
  rig.Screenshot("revive_fail_tr");
  EXPECT_FALSE(rig.CanTap("Tokens"));
  EXPECT_FALSE(rig.CanTap("Rewarded"));

  rig.Tap("Close");
  EXPECT_FALSE(rig.Await(answer, 1));
  EXPECT_FALSE(rig.Sees("Revive"));
  EXPECT_EQ(rig.Events().Count(REVIVED), 0);
}

TEST_F(Revive, APaymentUnderWayShutsOutEverythingElse) {
  rig.SetWallet({.zinto = 200, .skip_ads = 1});
  answer = canvas->ActivateCanvas(GameEndFailType::BingoTimeRevive);
  rig.Wait(0.75f);
  rig.Server().Force(DEBIT, server::Fault::Hold());
  rig.TapAt(rig.CentreOf("Tokens"));
  rig.Wait(1);
  // The debit is held, so these taps fall into an open payment. Afterwards the wallet has lost 200
  // once and still has its credit.
  for (const char* button : {"Rewarded", "Tokens", "Close", "Decline"}) rig.TapAt(rig.CentreOf(button));
  rig.Wait(0.2f);
  EXPECT_TRUE(answer.IsRunning());

  rig.Server().Release();
  EXPECT_TRUE(rig.Await(answer));
  EXPECT_EQ(rig.Server().Wallet(), (server::Balances{.zinto = 0, .skip_ads = 1}));
  const auto& event = rig.Events().Last(REVIVED);
  EXPECT_EQ(event.Get<QString>("game_type"), "bingo");
  EXPECT_EQ(event.Get<QString>("reason"), "time_over");
  EXPECT_EQ(event.Get<QString>("revive_type"), "zinto");
  EXPECT_EQ(rig.Events().Count("pltf_zinto_spent"), 1);
  EXPECT_FALSE(rig.Options().isCreatedGameRevivedWithRewarded);
}

TEST_F(Revive, AFailedPaymentLeavesTheOfferOpenForACredit) {
  rig.SetWallet({.zinto = 500, .skip_ads = 1});
  rig.Services().ads.hasFill = false;
  Offer();
  rig.Server().Force(DEBIT, server::Fault::CutOff());
  rig.Tap("Tokens");
  rig.Wait(0.5f);
  EXPECT_TRUE(rig.CanTap("Tokens"));

  // With no ad to be had, the credit is spent instead: the tokens stay at 500 and the flag for an
  // ad stays off.
  rig.Tap("Rewarded");
  EXPECT_TRUE(rig.Await(answer));
  EXPECT_EQ(rig.Server().Wallet(), server::Balances{.zinto = 500});
  EXPECT_EQ(rig.Events().Last(REVIVED).Get<QString>("revive_type"), "skip_ads");
  EXPECT_FALSE(rig.Options().isCreatedGameRevivedWithRewarded);
}

TEST_F(Revive, OnlyAnAdWatchedToItsEndCounts) {
  rig.SetWallet({.zinto = 1250});
  rig.WaitUntil("an ad", &ads::AdsManager::IsRewardedAvailable);
  Offer();
  rig.Screenshot("revive_time");
  // An abandoned ad must leave the offer open, so that the same button works again below.
  rig.Services().ads.prompt.automatic = AdAnswer::Abandoned;
  rig.Tap("Rewarded");
  rig.Wait(1);
  EXPECT_TRUE(answer.IsRunning());

  rig.Services().ads.prompt.automatic = AdAnswer::Watched;
  rig.Tap("Rewarded");
  EXPECT_TRUE(rig.Await(answer));
  EXPECT_TRUE(rig.Options().isCreatedGameRevivedWithRewarded);
  EXPECT_EQ(rig.Events().Last(REVIVED).Get<QString>("revive_type"), "rewarded_ad");
}

TEST_F(Revive, KeepsThePausePanelShutAndGoesWithItsGame) {
  engine::Instantiate("Platform/GameSettingsCanvasView", engine::Layer::GameOverlay);
  Offer();
  // Without an offer on screen this would open the pause panel and count a pause; the count of 0
  // shows that it was ignored.
  Sessions::OnSettingsClickedWithScore.Raise(10);
  EXPECT_EQ(rig.Options().createdGamePauseCount, 0);

  Sessions::OnGameEnd.Raise(10);
  EXPECT_FALSE(rig.Await(answer, 1));
  EXPECT_FALSE(rig.Sees("Revive"));
}

TEST_F(Revive, EveryWayOfLosingHasARowWithAText) {
  for (const GameEndFailType type : engine::MembersOf<GameEndFailType>()) {
    EXPECT_EQ(FindFailRow(type).gameEndFailType, type);
    EXPECT_TRUE(engine::terms::Has(FindFailRow(type).infoTextKey));
  }
  // Empty braces give the enumeration's zero value, which must end on the row of LexovaTimeRevive.
  EXPECT_EQ(FindFailRow({}).gameEndFailType, GameEndFailType::LexovaTimeRevive);
}

}  // namespace
}  // namespace platform
