/*
 * Drives the running hub through a robot that taps, waits and reads items by name, and checks the
 * games tab, its bars and its entry panel. GamesTab and NewPlayer are two names for the same
 * HubJourney fixture, so each test gets a robot of its own. Tests begin with StartOnGames, except
 * the first, which starts the robot itself because it looks at the hub while the onboarding is
 * still open. Results are read from the screen, from the event log and from the stored
 * preferences.
 */
#include "backend/api/zinto_client_api.h"
#include "hub/chrome/bottom_page_button.h"
#include "hub/chrome/platform_top_canvas.h"
#include "hub/tests/hub_journey.h"
#include "platform/platform_manager.h"

namespace hub {
namespace {

using foundation::PageType;
using foundation::PlatformState;
using platform::PlatformManager;

using GamesTab = HubJourney;

TEST_F(GamesTab, LeadsANewPlayerToTheWalletAndBack) {
  robot.Start();
  robot.WaitFor("OnBoarding/Info", 60);
  robot.Wait(1);
  EXPECT_FALSE(robot.Sees("TopBar/SkipAds"));
  // Taps the position of the shop button while the onboarding is open; the page has to stay on
  // Games.
  robot.TapAt(robot.CentreOf("BottomBar/Shop"));
  EXPECT_EQ(PlatformManager::CurrentPageType(), PageType::Games);

  robot.Tap("BottomBar/Wallet");
  EXPECT_EQ(PlatformManager::CurrentPageType(), PageType::Wallet);
  overlays::PlatformOnBoardingManager::CloseOnBoarding(true);
  robot.Tap("BottomBar/Games");
  // The tab is already open at this second tap, which must not be logged again: the count below
  // stays 1.
  robot.Tap("BottomBar/Games");
  robot.Wait(1);
  EXPECT_EQ(Events().Count("pltf_wallet_icon"), 1);
  EXPECT_EQ(Events().Count("pltf_game_icon"), 1);
  EXPECT_TRUE(robot.Sees("Card_tullik/New"));
  EXPECT_TRUE(robot.Sees("TopBar/Shop"));
  robot.Screenshot("games-tab");
}

TEST_F(GamesTab, TopBarDrawsTheWalletThatIsAnnounced) {
  StartOnGames();
  backend::GameWallet other;
  other.Zinto = 12.34567f;
  other.SoftDollar = 3;
  // Raising the event by hand puts known amounts on the bar. Tokens are rounded to four decimals,
  // so 12.34567 reads 12.3457.
  backend::ZintoClientApi::OnWalletUpdated.Raise(other);
  EXPECT_EQ(robot.TextOf("TopBar/Tokens"), "12.3457");
  EXPECT_EQ(robot.TextOf("TopBar/Money"), "$3");
}

// The largest scale of anything below the item.
qreal LargestScaleBelow(const QQuickItem* item) {
  qreal largest = item->scale();
  // Scales are compared one by one, not multiplied along the tree: a child at 1.2 inside an item
  // at 0.5 gives 1.2. An item without children gives its own scale.
  for (const QQuickItem* child : item->childItems()) largest = std::max(largest, LargestScaleBelow(child));
  return largest;
}

TEST_F(GamesTab, TheBarsKeepTheirUnusedPiecesWorking) {
  StartOnGames();
  auto* topBar = qobject_cast<PlatformTopCanvas*>(robot.Find("TopBar"));
  ASSERT_TRUE(topBar);
  // Called directly, this writes a bare 0, without the dollar sign that the wallet event puts
  // before its amount.
  topBar->SyncAmountText();
  EXPECT_EQ(robot.TextOf("TopBar/Money"), "0");

  auto* wallet = qobject_cast<BottomPageButton*>(robot.Find("BottomBar/Wallet"));
  ASSERT_TRUE(wallet);
  wallet->highlighted = true;
  qreal largest = 1;
  // The highlight is an animation, so the peak is gathered over 30 steps; one look could fall on a
  // moment at rest.
  for (int frame = 0; frame < 30; ++frame) {
    robot.Step();
    largest = std::max(largest, LargestScaleBelow(wallet));
  }
  EXPECT_GT(largest, 1.1);
  wallet->highlighted = false;
  robot.Wait(1);
  EXPECT_EQ(LargestScaleBelow(wallet), 1);
}

TEST_F(GamesTab, EntryPanelLocksInputOnlyWhileTheIconFlies) {
  StartOnGames();
  robot.Tap("Card_tullik");
  // The two waits bracket the end of the flight: Play is locked 0.8 s after the card is tapped and
  // free at 1.2 s. A new flight time must still end between them.
  robot.Wait(0.8f);
  EXPECT_FALSE(robot.CanTap("EntryPanel/Play"));
  robot.Wait(0.4f);
  EXPECT_TRUE(robot.CanTap("EntryPanel/Play"));
  EXPECT_FALSE(robot.Sees("TopBar/Profile"));
  robot.Screenshot("entry-panel");
  // A game never played calls for its first play, and keeps its duel for later.
  EXPECT_TRUE(robot.Sees(robot::Term("Games/DuelLocked")));
  // The pulse scales the button's parent, not the button itself.
  const QQuickItem* pulse = robot.Find("EntryPanel/Play")->parentItem();
  qreal largest = 1;
  for (int frame = 0; frame < 70; ++frame) {
    robot.Step();
    largest = std::max(largest, pulse->scale());
  }
  EXPECT_GT(largest, 1.05);

  robot.Back();
  robot.Wait(0.5f);
  EXPECT_FALSE(robot.Sees("EntryPanel"));
  EXPECT_EQ(PlatformManager::CurrentPlatformState(), PlatformState::PlatformGames);

  // Left in mid-flight, the panel is forgotten and the input comes back.
  robot.Tap("Card_tullik");
  // The navigator changes the page without a tap, so this works while the flight still locks the
  // input.
  platform::Navigator::Current().OpenPage(PageType::Wallet);
  robot.Tap("BottomBar/Games");
  robot.Back();
  robot.Step();
  EXPECT_TRUE(engine::input::IsOpen(engine::input::Gate::App));
}

// Every game's mark, once landed, stays between its name and its hint as it floats.
TEST_F(GamesTab, EachMarkLandsClearOfTheNameAndTheHint) {
  StartOnGames();
  // Scene coordinates make items with different parents comparable. A missing item gives an empty
  // rectangle at 0, 0 instead of a null access.
  const auto sceneRect = [&](const robot::Target& target) {
    const QQuickItem* item = robot.Find(target);
    return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
  };
  for (const auto name : engine::MembersOf<foundation::GameName>()) {
    // Skips the none value and names for which no game is returned, since these have no card to
    // tap.
    if (name == foundation::GameName::none || !Sessions::ReturnGame(name)) continue;
    SCOPED_TRACE(engine::NameOf(name).toStdString());
    robot.Tap("Card_" + engine::NameOf(name));
    robot.Wait(1.5f);
    const QRectF title = sceneRect("EntryPanel/GameName");
    const QRectF hint = sceneRect("EntryPanel/Hint");
    // The art inside the mark floats up and down.
    const QQuickItem* art = robot.Find("GamesPage/FlyingMark")->childItems().front();
    // Takes 20 samples, 10 frames apart, which covers about 3.3 s of floating. The name and the
    // hint are measured once, before the loop.
    for (int frame = 0; frame < 200; frame += 10) {
      const QRectF mark = art->mapRectToScene(art->boundingRect());
      EXPECT_GE(mark.top(), title.bottom());
      EXPECT_LE(mark.bottom(), hint.top());
      robot.Wait(10 / 60.0f);
    }
    robot.Screenshot("entry-panel-" + engine::NameOf(name));
    robot.Tap("EntryPanel/Back");
    // The panel must be gone before the next round taps another card.
    robot.WaitUntilGone("EntryPanel");
  }
}

TEST_F(GamesTab, ShowsAnEntryPanelAskedForFromAnotherPage) {
  StartOnGames();
  robot.Tap("BottomBar/Wallet");
  platform::Navigator::Current().OnTournamentCardLockedForFreeGameOpenFreeGame(Trivia());
  // There is no EXPECT here: the robot has to find the panel's back button, and then the card
  // behind it.
  robot.Tap("EntryPanel/Back");
  robot.WaitFor("Card_tullik");
}

TEST_F(GamesTab, OpensOneSessionHoweverOftenPlayIsTapped) {
  StartOnGames();
  robot.Tap("Card_tullik");
  // Holding the server's answers keeps the first request pending, so the second tap arrives before
  // the session has opened.
  robot.Server().Force("", server::Fault::Hold(), server::LocalServer::ALWAYS);
  robot.Tap("EntryPanel/Play");
  robot.TapAt(robot.CentreOf("EntryPanel/Play"));
  // The fault is cleared before the held answers are released, so that later requests are not held
  // as well.
  robot.Server().ClearFaults();
  robot.Server().Release();
  Finish(0);
  EXPECT_EQ(Events().Count("pltf_game_play_button"), 1);
  EXPECT_EQ(foundation::PlayerPrefsManager::PlayedFreeGameCount(), 1);
}

using NewPlayer = HubJourney;

TEST_F(NewPlayer, CanSaveTheFirstAvatarThatTheDefaultPictureStandsFor) {
  StartOnGames();
  // The rest proves something only from index 0: saving the first avatar must count as a change
  // from 0 to 1.
  ASSERT_EQ(foundation::PlayerPrefsManager::UserAvatarIndex(), 0);
  robot.Tap("TopBar/Profile");
  robot.Tap("ChangeAvatar");
  robot.Tap("Avatar1");
  robot.Tap("AvatarPage/Save");
  robot.WaitUntilGone("AvatarPage");
  EXPECT_EQ(foundation::PlayerPrefsManager::UserAvatarIndex(), 1);
  EXPECT_EQ(Events().Last("pltf_profil_avatar_change").Get<QString>("selected_picture"), "p_1");
}

}  // namespace
}  // namespace hub
