#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/api/zinto_client_api.h"
#include "engine/scene/items.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "rewards/common/currency.h"
#include "rewards/jackpot/jackpot_canvas.h"
#include "rewards/jackpot/jackpot_leaderboard_page.h"
#include "rewards/jackpot/jackpot_manager.h"
#include "rewards/tests/popups.h"
#include "server/wallet/balances.h"
#include "tasks/game_task_manager.h"
#include "tests/robot/robot.h"

namespace rewards {
namespace {

void FinishBingoTask(robot::Robot& robot) {
  robot.Server().CompleteTask(3);
  tasks::GameTaskManager::SetForceUpdateRequiredForStatuses();
}

void RefuseOnce(robot::Robot& robot, const robot::Target& button) {
  robot.Wait(1);
  robot.Server().Force("", server::Fault::Refuse(9999, 400));
  robot.Tap(button);
  DismissError(robot);
}

// A panel that opens or closes in height alone, frame by frame; while it is hidden it has no size.
class Unfolding {
 public:
  explicit Unfolding(const QQuickItem* panel) : panel_(panel) {}

  void Record() {
    frames_.push_back(panel_->isVisible() ? panel_->mapRectToScene(panel_->boundingRect()).size() : QSizeF(0, 0));
  }
  void Restart() { frames_.clear(); }
  // The last frame shows it whole.
  void TakeWhole() { whole_ = frames_.back(); }

  // The frame before its height first leaves `from` of the whole.
  int Start(qreal from) const {
    int start = 0;
    while (start + 1 < Frames() && std::abs(Share(start + 1) - from) < 1e-6) ++start;
    return start;
  }

  // It goes from `from` of its whole height to `to` in `seconds`, overshooting the whole on the way: late, as an
  // ease-out does, or early, as an ease-in does. Its width stays whole.
  void Expect(qreal from, qreal to, float seconds, bool easesOut) const {
    const int start = Start(from);
    const int end = start + static_cast<int>(std::lround(seconds * engine::FRAME_RATE));
    ASSERT_LT(end, Frames());
    EXPECT_NEAR(Share(end), to, 1e-3) << "at " << seconds << " s";
    EXPECT_GT(std::abs(Share(end - 1) - to), 1e-4) << "a frame before " << seconds << " s";
    int peak = start;
    int widens = -1;
    for (int frame = start; frame <= end; ++frame) {
      if (Share(frame) > Share(peak)) peak = frame;
      if (widens < 0 && Share(frame) > 0 && std::abs(frames_[frame].width() - whole_.width()) > 1e-6)
        widens = frame - start;
    }
    EXPECT_EQ(widens, -1) << "frames in";
    EXPECT_GT(Share(peak), 1.05);
    EXPECT_EQ(peak > (start + end) / 2, easesOut) << peak - start << " frames in";
    // No dip on the way: one way up to the peak, then one way down.
    int turns = 0;
    for (int frame = start + 1; frame <= end && !turns; ++frame) {
      if (frame <= peak ? Share(frame) < Share(frame - 1) : Share(frame) > Share(frame - 1)) turns = frame - start;
    }
    EXPECT_EQ(turns, 0) << "frames in";
  }

 private:
  int Frames() const { return static_cast<int>(frames_.size()); }
  qreal Share(int frame) const { return frames_.at(frame).height() / whole_.height(); }

  const QQuickItem* panel_;
  QSizeF whole_;
  std::vector<QSizeF> frames_;
};

TEST(Jackpot, ATaskPaysTicketsThatAreDoubledAndDrawnAndRefusalsChangeNothing) {
  robot::Robot robot;
  robot.StartAsVeteran();
  robot.Restart();
  robot.WaitForHub();
  robot.Tap("BottomBar/Games");
  FinishBingoTask(robot);
  robot.Wait(1);
  robot.Screenshot("reward_icons");
  robot.Tap("JackpotIcon");
  robot.WaitFor("Task3/Claim");
  RefuseOnce(robot, "Task3/Claim");
  robot.Wait(1);
  robot.Screenshot("jackpot_tasks");
  robot.Tap("Task3/Claim");
  // The confetti flies and the offer opens as the win text starts to grow.
  QQuickItem* overlay = robot.WaitFor("ClaimOverlay");
  const auto* win = overlay->findChild<QQuickItem*>("Win");
  const auto* confetti = overlay->findChild<QQuickItem*>("Confetti");
  Unfolding offer(overlay->findChild<QQuickItem*>("Offer"));
  int grows = -1;
  int flies = -1;
  for (int frame = 0; frame < 120; ++frame, robot.Step()) {
    if (grows < 0 && win->scale() > 0) grows = frame;
    if (flies < 0 && confetti->property("running").toBool()) flies = frame;
    offer.Record();
  }
  EXPECT_GT(grows, 0);
  EXPECT_LE(std::abs(grows - flies), 1) << grows << " " << flies;
  offer.TakeWhole();
  EXPECT_EQ(offer.Start(0) + 1, grows);
  offer.Expect(0, 1, 0.6f, true);
  robot.Screenshot("jackpot_claim");

  // After the doubling it closes the other way, and is hidden once it has.
  robot.Tap("ClaimOverlay/Double");
  offer.Restart();
  for (int frame = 0; frame < 120; ++frame, robot.Step()) offer.Record();
  offer.Expect(1, 0, 0.4f, false);
  robot.Tap("Jackpot/DrawTab");
  EXPECT_EQ(robot.TextOf("DrawPage/Tickets"), "x2");
  robot.Tap("DrawPage/Info");
  robot.Wait(1);
  robot.Screenshot("jackpot_balls");
  robot.Tap("CloseInfo");

  RefuseOnce(robot, "DrawPage/Spin");
  robot.Wait(1);
  robot.Screenshot("jackpot_draw");
  const auto before = Wallet();
  robot.Tap("DrawPage/Spin");
  robot.Wait(3.4f);
  robot.Screenshot("jackpot_reveal");
  const float shown = robot.TextOf("Reveal/Prize").section(' ', 0, 0).toFloat();
  EXPECT_NEAR(Wallet().Zinto - before.Zinto + Wallet().SoftDollar - before.SoftDollar, shown, 1e-4);
  robot.Tap("Reveal/Collect");
  robot.WaitUntilGone("Reveal");
  EXPECT_EQ(robot.TextOf("DrawPage/Tickets"), "x1");

  // The last ticket spent, the button stays whole but takes no press, and its caption fades to half.
  robot.Tap("DrawPage/Spin");
  robot.Wait(3.4f);
  robot.Tap("Reveal/Collect");
  robot.WaitUntilGone("Reveal");
  robot.Wait(0.5f);
  EXPECT_EQ(robot.TextOf("DrawPage/Tickets"), "x0");
  EXPECT_FALSE(robot.CanTap("DrawPage/Spin"));
  EXPECT_DOUBLE_EQ(robot.Find("DrawPage")->property("spinTextOpacity").toReal(), 0.5);
  robot.Screenshot("jackpot_no_ticket");
  robot.Tap("Jackpot/Close");
  robot.WaitUntilGone("Jackpot");
}

TEST(Jackpot, AFreeGameTaskOpensItsCardAndPaysTicketsThatAnAdDoubles) {
  robot::Robot robot;
  robot.Server().EditSeed("tasks", [](nlohmann::json& rows) {
    for (nlohmann::json& row : rows) {
      if (row["id"] == 3) row["completion_reward"] = 2;
    }
  });
  robot.StartAsVeteran();
  robot.Restart();
  robot.WaitForHub();
  robot.Tap("BottomBar/Games");
  robot.Tap("JackpotIcon");
  robot.WaitFor("Task3/Play");
  EXPECT_TRUE(robot.TextOf("Task3").contains("x2"));
  EXPECT_TRUE(robot.TextOf("Task3").contains("0/1"));
  robot.Tap("Task3/Play");
  robot.WaitUntilGone("Jackpot");
  robot.WaitFor("EntryPanel/Play");
  EXPECT_TRUE(robot.TextOf("EntryPanel").contains("Bingo"));
  robot.Back();

  // What the end of a game raises.
  FinishBingoTask(robot);
  JackpotManager::OnJackpotClaimTaskUpdate.Raise();
  robot.WaitFor("JackpotIcon/Badge");
  robot.Tap("JackpotIcon");
  robot.Tap("Task3/Claim");
  robot.Tap("ClaimOverlay/Double");
  robot.WaitUntilGone("ClaimOverlay");
  robot.Tap("Jackpot/DrawTab");
  EXPECT_EQ(robot.TextOf("DrawPage/Tickets"), "x4");
}

BallPrize BallRow(robot::Robot& robot, int type) {
  const auto* balls = robot.Find("DrawPage")->property("balls").value<engine::RowModel*>();
  return balls->data(balls->index(type), Qt::UserRole).value<BallPrize>();
}

// The table is asked for once; a prize in a currency that is neither money nor tokens keeps its row's icon.
TEST(Jackpot, TheBallTableIsFetchedOnceAndAnOddCurrencyKeepsItsIcon) {
  robot::Robot robot;
  robot.Server().EditSeed("jackpot_balls", [](nlohmann::json& balls) { balls[4]["reward_type"] = 3; });
  robot.StartAsVeteran();
  JackpotManager::Instance()->ActivateCanvas();
  robot.Tap("Jackpot/DrawTab");
  robot.Server().ClearRequests();
  for (int opening = 0; opening < 2; ++opening) {
    robot.Tap("DrawPage/Info");
    robot.Wait(1);
    if (opening == 0) robot.Screenshot("jackpot_balls_odd_currency");
    robot.Tap("CloseInfo");
    robot.Wait(1);
  }
  EXPECT_EQ(robot.Server().Requests("jackpot/data").size(), 1u);
  EXPECT_EQ(BallRow(robot, 0).currency, "token");
  EXPECT_EQ(BallRow(robot, 3).currency, "money");
  EXPECT_EQ(BallRow(robot, 4).currency, "");
  EXPECT_FALSE(BallRow(robot, 4).rewardText.isEmpty());
}

void SeedMoneyBall(robot::Robot& robot) {
  robot.Server().EditSeed("jackpot_balls", [](nlohmann::json& balls) {
    for (nlohmann::json& ball : balls) ball["ball_pull_rate"] = ball["id"] == 2 ? 1.0 : 0.0;
    balls[1]["reward"] = 0.0125;
  });
  // Rivals who won less, so that the player heads the list.
  robot.Server().EditSeed("rivals", [](nlohmann::json& rivals) {
    rivals["jackpot"].update({{"low", 1}, {"high", 10}});
  });
}

void HoldTicketsAndADollar(robot::Robot& robot) {
  server::Balances balances = robot.Server().Wallet();
  balances.jackpot_tickets = 1;
  balances.soft_dollar = 1;
  robot.Server().SetWallet(balances);
  robot.Await(backend::ZintoClientApi::GetUserWallet());
}

TEST(Jackpot, AMoneyBallCountsUpFromTheBalanceBeforeItAndJoinsTheWinners) {
  robot::Robot robot;
  SeedMoneyBall(robot);
  robot.StartAsVeteran();
  HoldTicketsAndADollar(robot);
  // Closing before the window has loaded does nothing, and a second opening while it loads makes no second one.
  JackpotManager::Instance()->DeactivateCanvas();
  JackpotManager::Instance()->ActivateCanvas();
  JackpotManager::Instance()->ActivateCanvas();
  robot.WaitFor("DrawPage/Spin");
  EXPECT_EQ(engine::FindBelow<JackpotCanvas>(JackpotManager::Instance()).size(), 1u);
  EXPECT_EQ(robot.TextOf("DrawPage/Tickets"), "x1");

  // An answer without a ball is a failed draw.
  robot.Server().Force("POST jackpot/draw",
                       server::Fault::Answer(200, R"({"code":200,"status":"success","data":{"isSuccess":true}})"));
  robot.Tap("DrawPage/Spin");
  robot.Wait(1);
  EXPECT_FALSE(robot.Sees("Reveal"));
  EXPECT_EQ(robot.Events().Count("pltf_jackpot_draw"), 0);
  EXPECT_EQ(foundation::PlayerPrefsManager::PlayedJackpotCount(), 0);

  robot.Tap("DrawPage/Spin");
  robot.WaitFor("Reveal/Prize");
  robot.WaitFor("SoftDollarRewardEffect");
  EXPECT_EQ(robot.Find("SoftDollarRewardEffect")->property("balance").toString(), "1");
  EXPECT_TRUE(robot.TextOf("Reveal/Prize").startsWith("0.0125 "));
  EXPECT_EQ(robot.Events().Last("pltf_jackpot_draw").Get<float>("claimed_softdollar"), 0.0125f);
  EXPECT_EQ(foundation::PlayerPrefsManager::PlayedJackpotCount(), 1);
  robot.Tap("Reveal/Collect");
  robot.WaitUntilGone("Reveal");
  EXPECT_FLOAT_EQ(Wallet().SoftDollar, 1.0125f);
  EXPECT_EQ(robot.TextOf("DrawPage/Tickets"), "x0");
  EXPECT_FALSE(robot.CanTap("DrawPage/Spin"));
  EXPECT_FALSE(robot.Find("Jackpot")->property("isSpinning").toBool());
  const auto board = robot.Server().Board("jackpot");
  EXPECT_TRUE(std::ranges::any_of(board, [](const auto& row) { return row.score == 12; }));

  // A win has the list fetched at every showing; two fetches that overlap list each winner once.
  robot.Server().Force("score/getHighScoresByTournament", server::Fault::HoldAnswer(), 2);
  for (int showing = 0; showing < 2; ++showing) {
    robot.Tap("Jackpot/TasksTab");
    robot.Tap("Jackpot/DrawTab");
    robot.Wait(0.5f);
  }
  robot.Server().Release();
  robot.Wait(1);
  const auto* winners = robot.Find("DrawPage")->property("winners").value<engine::RowModel*>();
  ASSERT_TRUE(winners);
  QSet<QString> names;
  for (int row = 0; row < winners->rowCount(); ++row) {
    names << winners->data(winners->index(row), Qt::UserRole).value<JackpotLeaderboardElement>().displayName;
  }
  EXPECT_GT(winners->rowCount(), 1);
  EXPECT_EQ(names.size(), winners->rowCount());

  robot.Tap("Jackpot/Close");
  robot.WaitUntilGone("Jackpot");
  JackpotManager::Instance()->ActivateCanvas();
  robot.Tap("Jackpot/DrawTab");
  robot.WaitFor(robot::Text("$0.012"));
  robot.Screenshot("jackpot_winners");
}

TEST(Jackpot, ThreeHighlightsLeadANewcomerToTheFirstDraw) {
  using OnBoarding = overlays::PlatformOnBoardingManager;
  robot::Robot robot;
  robot.Start();
  robot.WaitFor("OnBoarding/Info", 60);
  robot.Wait(1);
  FinishBingoTask(robot);
  JackpotManager::Instance()->ActivateCanvas();
  const auto isListScrolling = [&] {
    return robot.Find("TasksPage")->property("list").value<QQuickItem*>()->property("interactive").toBool();
  };
  for (const char* highlighted : {"Jackpot/TasksTab", "Task3/Claim", "DrawPage/Spin"}) {
    robot.WaitFor(highlighted);
    robot.WaitFor("OnBoarding/Info");
    if (QString(highlighted) == "Task3/Claim") EXPECT_FALSE(isListScrolling());
    robot.Tap(highlighted);
  }
  robot.Tap("Reveal/Collect");
  EXPECT_TRUE(OnBoarding::IsOnBoardingDone(foundation::OnBoardingType::JackpotDraw));

  // The list held still for the claim's highlight, and scrolls again once it is over.
  robot.WaitUntilGone("Reveal");
  robot.Tap("Jackpot/TasksTab");
  robot.WaitFor("Task3");
  EXPECT_TRUE(isListScrolling());
}

}  // namespace
}  // namespace rewards
