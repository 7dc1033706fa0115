/*
 * Plays the campaign pages through a robot that taps named items, types and waits, then checks
 * balances, opened links, counted events and stored files. Most tests share a fixture whose
 * helpers chain together: a task is completed on the server, the statuses are marked stale, and a
 * page is opened again so that it fetches them. Two plain tests need no app run: one calls the
 * discount function directly, the other shows a scroll controller alone in a small rig.
 */
#include <gtest/gtest.h>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include "backend/sign_in/backend_manager.h"
#include "campaigns/nudges/campaign_popups.h"
#include "campaigns/task_page/task_scroll_controller.h"
#include "engine/io/storage.h"
#include "engine/scene/items.h"
#include "engine/text/terms.h"
#include "platform/session/platform_game_session_handler.h"
#include "tasks/game_task_manager.h"
#include "tests/robot/robot.h"
#include "tests/robot/sight.h"

namespace campaigns {

namespace {

// GoogleTest builds a new fixture for each test, so the robot and what it has started are not
// shared between tests. Each test starts the robot itself, which leaves room to change settings or
// seed data first.
class Campaigns : public testing::Test {
 protected:
  Campaigns() { robot.hasWalkedTheChain = false; }

  void OpenTab() {
    robot.StartAsVeteran();
    robot.Tap("BottomBar/Cashback");
  }

  // Needs an empty search field, because typed text is added to what stands there. A test that
  // searches twice taps Reset in between.
  void OpenBrand(const QString& name) {
    robot.Tap("Search");
    robot.Type(name);
    robot.Tap("Results/Brand_" + name);
  }

  // Changes the server and marks the app's statuses as stale, but leaves an open page as it is.
  // Callers therefore open the page after this, or open it again.
  void Complete(int task) {
    robot.Server().CompleteTask(task);
    tasks::GameTaskManager::SetForceUpdateRequiredForStatuses();
  }

  void ReopenChain() {
    robot.Back();
    robot.Tap("TasksBanner");
  }

  // The row is a prefix: "Task1" taps Task1/Claim and waits for Task1/Tick. The further four
  // seconds let the claim play out before a caller reads the balance or taps the next row.
  void Claim(const QString& row) {
    robot.Tap(row + "/Claim");
    robot.WaitFor(row + "/Tick");
    robot.Wait(4);
  }

  // Its buttons are wired when it has opened.
  void AwaitPopup(const char* name) {
    robot.WaitFor(name);
    robot.Wait(0.6f);
  }

  void Shoot(const QString& name) {
    robot.Wait(1.5f);
    robot.Screenshot("campaigns_" + name);
  }

  static float Money() { return backend::BackendManager::UserSoftDollarBalance(); }

  robot::Robot robot;
};

TEST(AgeDiscount, IsTheAgeInPercentOfCappedSpending) {
  // Each case is age, spending, discount. 30 percent of 1500 is 450, while 5000 gives only 600,
  // which is 30 percent of 2000. At 17 the result is 0 and not 170, and 18 percent of 1 comes down
  // to 0.
  const int cases[][3] = {{30, 1500, 450}, {30, 5000, 600}, {53, 100, 52}, {18, 1, 0}, {17, 1000, 0}, {30, 0, 0}};
  for (const auto& [age, spending, discount] : cases)
    EXPECT_EQ(ZiveDuvodEarnAsAgePopup::ReturnDiscountAmount(age, spending), discount) << age << " " << spending;
}

TEST(TaskScroll, FollowsTheFingerAndSpringsBackWithinItsLimits) {
  robot::Rig rig;
  // The handler has no target, so it moves nothing itself. It only passes on the finger's distance
  // from where it was pressed, and any movement of the content is the controller's doing.
  auto* controller = rig.Show<TaskScrollController>(R"(import QtQuick
import Zinto.Campaigns
TaskScrollController {
    id: root
    width: 1080; height: 1920
    scrollableContent: content
    upperLimit: 300; lowerLimit: -100
    Item { id: content; width: 1080; height: 3000 }
    DragHandler {
        target: null
        onActiveChanged: active ? root.OnBeginDrag() : root.OnEndDrag()
        onCentroidChanged: if (active) root.OnDrag(centroid.position.y - centroid.pressPosition.y)
    }
})");
  QQuickItem* content = controller->scrollableContent;
  const QPointF centre = rig.CentreOf(controller);
  // Leaves the finger down, so that the position can be read while the content is held. The caller
  // has to release it.
  const auto dragBy = [&](qreal dy) {
    rig.Press(centre);
    rig.MoveTo(centre + QPointF(0, dy), 0.3f);
    rig.Wait(0.1f);
  };

  // A short drag stays within the limits, so the content must rest where it was let go.
  dragBy(-60);
  const qreal heldAt = content->y();
  EXPECT_LT(heldAt, -30);
  EXPECT_GT(heldAt, -300);
  rig.Release();
  rig.Wait(1);
  EXPECT_DOUBLE_EQ(content->y(), heldAt);

  // The content's y runs from minus upperLimit to minus lowerLimit, here from -300 to 100. This
  // drag would carry it past -300, so it must come to rest exactly there.
  dragBy(-400);
  rig.Release();
  rig.Wait(1);
  EXPECT_DOUBLE_EQ(content->y(), -300);
  dragBy(400);
  rig.Release();
  rig.Wait(1);
  EXPECT_DOUBLE_EQ(content->y(), 100);

  // Deactivating also puts the content back at its origin, whatever the last drag left.
  controller->SetActive(false);
  EXPECT_EQ(content->position(), QPointF(0, 0));
}

TEST_F(Campaigns, LeadsANewPlayerIntoAFirstGame) {
  robot.Start();
  robot.WaitFor("Task1/Go", 60);
  Shoot("first_task");
  EXPECT_TRUE(robot.TextOf("Chain/Subtitle").contains("5"));
  EXPECT_FALSE(robot.Sees("Chain/Close"));
  robot.Tap("Task1/Go");
  robot.WaitForGame();
  robot.Wait(1);
  // Ends the game by raising the event directly, so nothing has to be played.
  platform::PlatformGameSessionHandler::OnGameEnd.Raise(1);
  robot.LeaveGameEnd();

  // The close button was absent before the game, and appears once the first task is done.
  robot.WaitFor("Chain/Close");
  // The hint on the claim button, by the right edge, is drawn whole.
  robot.Wait(3);
  const std::vector<QQuickItem*> hands = robot.FindAll("Task1/Claim/Hand/Picture");
  // Asserted rather than expected, because the next line reads the first element.
  ASSERT_EQ(hands.size(), 1u);
  EXPECT_TRUE(robot::sight::VisiblePart(hands[0]).contains(engine::CanvasRect(hands[0]).adjusted(1, 1, -1, -1)));
  const float before = Money();
  Claim("Task1");
  EXPECT_NEAR(Money(), before + 0.1f, 1e-4);
  EXPECT_TRUE(robot.TextOf("Task1").contains("$0.1"));
  robot.Tap("Chain/Close");
  // One claimed task of the five in the chain fills a fifth of the bar.
  EXPECT_DOUBLE_EQ(robot.WaitFor("TasksBanner/Bar")->property("value").toDouble(), 0.2);
  Shoot("banner");
}

TEST_F(Campaigns, LetsOffOnlyByTheFirstRowsOwnState) {
  // A first task that waits for a later one stays locked, whatever its own status.
  robot.Server().EditSeed("tasks", [](nlohmann::json& rows) {
    for (nlohmann::json& row : rows) {
      // Task 21 is the first row. It now waits for 22, which this test never completes.
      if (row["id"] == 21) row["dependent_task_id"] = 22;
    }
  });
  robot.StartAsVeteran();
  robot.WaitFor("Task1");
  Complete(21);
  ReopenChain();
  robot.WaitFor("Task1");
  // The checks below look for things that must be absent, so a button that came late would be
  // missed without this pause.
  robot.Wait(1);
  EXPECT_FALSE(robot.Sees("Task1/Claim"));
  EXPECT_FALSE(robot.Sees("Chain/Close"));
}

TEST_F(Campaigns, WalksTheChainToItsEnd) {
  robot.StartAsVeteran();
  robot.WaitFor("Task1/Go");
  Complete(21);
  Complete(22);
  ReopenChain();
  Claim("Task1");
  Claim("Task2");
  // Tapped before Go, this button leaves the chain for the wallet. After Go has opened the link,
  // the same button brings up ProcessTimeInfo instead.
  robot.Tap("Task3/AlreadyUser");
  robot.WaitUntilGone("TaskPage/Chain");
  robot.WaitFor("WalletPage");
  robot.Tap("BottomBar/Games");
  robot.Tap("TasksBanner");
  // Until the list has scrolled to the open row.
  robot.Wait(1);
  robot.Tap("Task3/Go");
  EXPECT_TRUE(robot.OpenedLinks().last().endsWith(QString::fromStdString(robot.Server().UserId())));
  Shoot("sign_up");
  robot.Tap("Task3/AlreadyUser");
  AwaitPopup("ProcessTimeInfo");
  robot.Tap("Ok");
  Complete(23);
  ReopenChain();
  Claim("Task3");

  Shoot("pay_id");
  robot.Tap("Task4/PayId");
  robot.Type("123456789");
  robot.Tap("Task4/Go");
  Claim("Task4");
  robot.Tap("Task5/Go");
  // The transfer empties the whole balance, so an exact comparison with zero is enough.
  robot.WaitUntil("the payout", [] { return Money() == 0; });
  EXPECT_TRUE(robot.OpenedLinks().last().endsWith("lang=en"));
  robot.Tap("Task5/Go");
  robot.WaitFor("Task5/Status");
  Shoot("transfer");
  // Counts the links opened since the start, so one opened twice along the way would show here.
  EXPECT_EQ(robot.OpenedLinks().size(), 4);

  // Nothing is completed on the server by hand here. The transfer itself has moved the task on,
  // and the app only has to fetch the statuses again.
  tasks::GameTaskManager::SetForceUpdateRequiredForStatuses();
  ReopenChain();
  Claim("Task5");
  robot.Tap("Chain/Close");
  robot.WaitFor("JackpotBanner");
}

TEST_F(Campaigns, KeepsLikesAcrossARestart) {
  robot.StartAsVeteran();
  EXPECT_TRUE(QFileInfo(robot.DataFolder() + "/BrandLikedData").isDir()) << "made at the first start, before a like";
  robot.Tap("BottomBar/Cashback");
  Shoot("main");
  EXPECT_EQ(robot.Events().Count("pltf_cashback_page_open"), 1);
  robot.Tap("Categories/ViewAll");
  Shoot("categories");
  robot.Tap("CategoriesPage/Category_food");
  robot.Tap("CategoryPage/Brand_Basketo/Like");
  Shoot("category");
  robot.Tap("CategoryPage/Back");
  robot.Back();
  robot.WaitFor("MainPage");
  EXPECT_EQ(engine::storage::Read("BrandLikedData/LikedBrands.json").value_or(""), R"({"likedBrands":["Basketo"]})");

  robot.Restart();
  robot.WaitForHub();
  robot.Tap("BottomBar/Cashback");
  robot.Tap("Liked/ViewAll");
  // That the brand is listed after the restart proves the like was kept. Tapping it a second time
  // takes the like back, and the row must leave the list.
  robot.Tap("BrandsPage/Brand_Basketo/Like");
  robot.WaitUntilGone("BrandsPage/Brand_Basketo", 0.2f);

  // A damaged file is started afresh.
  engine::storage::Write("BrandLikedData/LikedBrands.json", R"({"likedBrands":["Bask)");
  // The text just written breaks off inside a string, so it does not parse. After the restart, one
  // new like must give a list that holds that brand alone.
  robot.Restart();
  robot.WaitForHub();
  robot.Tap("BottomBar/Cashback");
  robot.Tap("Categories/ViewAll");
  robot.Tap("CategoriesPage/Category_food");
  robot.Tap("CategoryPage/Brand_Basketo/Like");
  EXPECT_EQ(engine::storage::Read("BrandLikedData/LikedBrands.json").value_or(""), R"({"likedBrands":["Basketo"]})");
}

TEST_F(Campaigns, SearchesFromTheThirdCharacter) {
  OpenTab();
  engine::terms::SetLanguage("Turkish");
  Shoot("main_tr");
  robot.Tap("Search");
  // The letters add up across the calls: "b" leaves the categories, "bA" shows neither categories
  // nor results, "bAs" finds Basketo despite its case, and "bAsx" finds nothing.
  robot.Type("b");
  EXPECT_TRUE(robot.Sees("Categories"));
  robot.Type("A");
  EXPECT_FALSE(robot.Sees("Categories") || robot.Sees("Results"));
  robot.Type("s");
  robot.WaitFor("Results/Brand_Basketo");
  robot.Type("x");
  robot.WaitFor("NoSuchBrand");
  robot.Tap("Reset");
  robot.WaitFor("Categories");
}

TEST_F(Campaigns, UnlocksABrandsTasksInOrderAndSpinsOnce) {
  OpenTab();
  // Its rows are made first, and are used again below for other tasks.
  OpenBrand("Basketo");
  robot.WaitFor("Task2");
  robot.Tap("Cash/Close");
  robot.Tap("Reset");
  OpenBrand("Zinto Club");
  Shoot("rows");
  // A smaller y is higher on the screen, so these checks prove that reused rows still stand in the
  // order of their tasks.
  const auto height = [this](const char* row) { return robot.CentreOf(row).y(); };
  EXPECT_LT(height("Task1"), height("Task2"));
  EXPECT_LT(height("Task2"), height("Task3"));
  EXPECT_TRUE(robot.TextOf("Task3").contains("Finish task 1 first"));
  robot.Tap("Task1/Go");
  Claim("Task1");
  robot.Tap("Cash/Close");
  Complete(403);
  // The search was not reset, so its results are still there and the brand can be opened without
  // typing.
  robot.Tap("Results/Brand_Zinto Club");
  robot.Tap("Task3/Claim");
  robot.WaitUntil(
      "the wheel's prize", [this] { return robot.Events().Count("pltf_minitask_wheel_reward") == 1; }, 40);
  robot.WaitFor("Task3/Tick");
}

TEST_F(Campaigns, LetsThePlayerOutAfterAFailedFetch) {
  OpenTab();
  robot.Wait(1);
  robot.Server().Force("GET task/status/", server::Fault::Garble());
  // Without this, statuses fetched when the tab opened could be used, and the forced fault would
  // not be met.
  tasks::GameTaskManager::SetForceUpdateRequiredForStatuses();
  robot.Tap("Special_Binance");
  AwaitPopup("ErrorPopup");
  robot.Tap("ErrorPopup/Ok");
  EXPECT_FALSE(robot.Sees("TaskCard"));
  robot.Tap("Cash/Close");
  // A failed fetch must not be kept as an answer: opening the same brand again has to bring its
  // card.
  robot.Tap("Special_Binance");
  robot.WaitFor("TaskCard");
}

TEST_F(Campaigns, CopiesTheBanksCodeAndCalculatesItsDiscount) {
  OpenTab();
  engine::terms::SetLanguage("Turkish");
  OpenBrand("Zive Duvod");
  robot.Tap("TaskCard/Copy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "EARNASYOUAGE");
  Shoot("bank");
  robot.Tap("TaskCard/Info");
  Shoot("referral");
  robot.Tap("ReferralInfo/Close");
  robot.Tap("TaskCard/Go");
  AwaitPopup("AgePopup");
  robot.Tap("AgePopup/Age");
  robot.Type("30");
  robot.Tap("AgePopup/Spending");
  robot.Type("1500");
  robot.PressKey(Qt::Key_Return);
  robot.Tap("AgePopup/Calculate");
  EXPECT_EQ(robot.TextOf("AgePopup/Discount"), "450");
  Shoot("age");
}

TEST_F(Campaigns, OffersThePurchaseRewardOnce) {
  robot.StartAsVeteran();
  // Completed before the tab is opened, since opening it is what offers the reward.
  Complete(501);
  const float before = Money();
  robot.Tap("BottomBar/Cashback");
  AwaitPopup("ClaimTaskPopup");
  robot.Tap("ClaimTaskPopup/Claim");
  robot.Tap("ClaimTaskPopup/Close");
  robot.Wait(1);
  EXPECT_FLOAT_EQ(Money(), before + 1);
  // The brand's page knows of the claim at once.
  OpenBrand("Bazario");
  robot.WaitFor("TaskCard/Tick");

  robot.Restart();
  robot.WaitForHub();
  robot.Tap("BottomBar/Cashback");
  // Gives the popup time to appear before its absence is checked.
  robot.Wait(2);
  EXPECT_FALSE(robot.Sees("ClaimTaskPopup"));
}

TEST_F(Campaigns, RemindsOfTheExchangeAndPromotesItsCoin) {
  // Set before the start, so that the app finds the promotion active when it reads its
  // configuration.
  robot.settings["services"]["standIns"]["remoteConfig"]["BinanceCoinPromotionConfig"]["isActive"] = true;
  robot.StartAsVeteran();
  // Five openings of a game bring up the reminder, and raising the event stands for each of them.
  for (int opening = 0; opening < 5; ++opening) platform::PlatformGameSessionHandler::OnGameOpen.Raise();
  AwaitPopup("ReminderPopup");
  robot.Tap("ReminderPopup/Go");
  robot.Tap("ReminderPopup/Close");
  robot.Tap("BottomBar/Cashback");
  Shoot("promotion");
  robot.Tap("CoinPromotion/Coin");
  // One link comes from the reminder's button and one from the coin.
  EXPECT_EQ(robot.OpenedLinks().size(), 2);
  robot.Tap("CoinPromotion/Close");
  robot.WaitUntilGone("CoinPromotion");
  // Closing the promotion lasts only for this visit; leaving the tab and returning shows it again.
  robot.Tap("BottomBar/Games");
  robot.Tap("BottomBar/Cashback");
  robot.WaitFor("CoinPromotion");
}

}  // namespace

}  // namespace campaigns
