/*
 * Takes the rate prompt through its three reactions, and the store's review through its failures,
 * against a local review service. The first test counts callers that are still waiting, the second
 * counts opened links and launched reviews.
 */
#include <gmock/gmock.h>

#include "engine/text/terms.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/services/share.h"
#include "overlays/review/app_review_manager.h"
#include "sdk/local/stand_ins.h"
#include "tests/robot/rig.h"

namespace overlays {
namespace {

using enum AppReviewSourceType;
using sdk::local::StandIns;

TEST(RateUs, AsksUntilAReviewIsRequestedAndHoldsItsCallerMeanwhile) {
  robot::Rig rig;
  rig.Start();
  StandIns& services = StandIns::Current();
  // The local review prompt answers by itself with five stars.
  services.review.prompt.automatic = 5;
  foundation::AnalyticsManager::Initialize();
  AppReviewManager::InitReview();
  int waiting = 0;
  // True when the prompt is seen and the caller is still held. When none is due the callback runs
  // at once, the count is back at 0, and this returns false.
  const auto prompts = [&](AppReviewSourceType source) {
    ++waiting;
    AppReviewManager::CheckAppReviewPopUp(source, {engine::App(), [&] { --waiting; }});
    rig.Wait(0.5f);
    return waiting == 1 && rig.Sees("RateUs");
  };
  const auto react = [&](const QString& reaction) {
    // The prompt cannot be closed before a reaction is picked.
    EXPECT_FALSE(rig.CanTap("Close"));
    rig.Screenshot("rate-us-before-" + reaction);
    rig.Tap(reaction);
    rig.Wait(0.6f);
    rig.Screenshot("rate-us-" + reaction);
    EXPECT_EQ(services.analytics.events.Last("pltf_rate_popup_click").Get<QString>("reaction"), reaction.toLower());
    // Low offers no review, and High has already requested one by itself, so the button is left to
    // Medium.
    EXPECT_EQ(rig.CanTap("Rate"), reaction == "Medium");
    rig.Tap("Close");
    EXPECT_EQ(waiting, 0);
  };

  ASSERT_TRUE(prompts(TournamentGameEnd));
  react("Low");
  // A tournament's end asks once, even though the prompt was closed without a review. The wallet
  // transfers below ask again.
  EXPECT_FALSE(prompts(TournamentGameEnd));
  engine::terms::SetLanguage("Turkish");
  ASSERT_TRUE(prompts(WalletTransfer));
  react("Medium");
  // Medium merely offers the review; nobody pressed its button.
  EXPECT_TRUE(services.review.prompt.asked.empty());
  ASSERT_TRUE(prompts(WalletTransfer));
  react("High");
  EXPECT_EQ(services.review.stars, 5);
  EXPECT_FALSE(prompts(WalletTransfer));
  EXPECT_EQ(waiting, 0);
  EXPECT_TRUE(rig.OpenedLinks().isEmpty());
}

// With one failed request, the early fetch fails and the second try succeeds, so no link opens.
// Two failures use up both tries, and a failed launch is not repeated: each opens the page once.
TEST(AppReview, FallsBackOnTheStorePageOnce) {
  const struct {
    int requestFailures;
    int launchFailures;
    int links;
  } cases[] = {{1, 0, 0}, {2, 0, 1}, {0, 1, 1}};
  for (const auto& [requestFailures, launchFailures, links] : cases) {
    robot::Rig rig;
    rig.Start();
    auto& review = StandIns::Current().review;
    review.prompt.automatic = 5;
    review.requestFailures = requestFailures;
    review.launchFailures = launchFailures;
    AppReviewManager::InitReview();
    // Lets the early fetch finish, so that its failure is the one counted first.
    rig.Step(3);
    AppReviewManager::RequestAppReview();
    rig.Step(9);
    EXPECT_EQ(rig.OpenedLinks(), QStringList(links, foundation::StorePageLink()));
    // A review or a link, never both: 1 - 0 = 1 review asked, or 1 - 1 = 0.
    EXPECT_EQ(std::ssize(review.prompt.asked), 1 - links);
  }
}

}  // namespace
}  // namespace overlays
