/*
 * Checks the order in which popups are shown, the holding back of those that wait for a page, and
 * which buttons of the message boxes confirm. Requests go in through PopupManager, and the robot
 * reads and taps what appears. Order is checked by closing box after box and listing their
 * messages.
 */
#include <gmock/gmock.h>

#include "overlays/popups/popup_manager.h"
#include "tests/robot/rig.h"

namespace overlays {
namespace {

using foundation::PlatformState;
using testing::ElementsAre;

// Closes one info box after another, and tells what they said.
QStringList ReadAll(robot::Rig& rig) {
  QStringList messages;
  // Held requests do not count as showing, so the loop ends while some may still wait for a page.
  while (PopupManager::IsShowingPopup()) {
    // The buttons are asleep while a box opens; a tap without this wait would be lost.
    rig.Wait(0.4f);
    messages << rig.TextOf("Message");
    rig.Tap("Ok");
  }
  return messages;
}

TEST(PopupQueue, ShowsTheMostUrgentFirstAndHoldsTheRestForAWelcomingPage) {
  robot::Rig rig;
  rig.Start();
  // No page has been reported yet, so these two are held. The low one comes first on purpose:
  // arrival must not beat priority.
  PopupManager::ShowPopup({.popupPriority = PopupPriority::Low, .showInstant = false, .message = "low offer"});
  PopupManager::ShowPopup({.popupPriority = PopupPriority::High, .showInstant = false, .message = "high offer"});
  EXPECT_FALSE(PopupManager::IsShowingPopup());

  for (const char* message : {"first", "second", "third"}) PopupManager::ShowPopup({.message = message});
  PopupManager::ShowPopup({.popupPriority = PopupPriority::Highest, .message = "urgent"});
  // "first" was on screen before "urgent" arrived. An open box is not interrupted; urgency only
  // decides who is next.
  EXPECT_THAT(ReadAll(rig), ElementsAre("first", "urgent", "second", "third"));

  PopupManager::OnPlatformStateChanged(PlatformState::PlatformGames);
  EXPECT_THAT(ReadAll(rig), ElementsAre("high offer", "low offer"));
  // Six boxes were shown, and one item is left in the layer: the info box is kept and used again.
  EXPECT_EQ(engine::LayerItem(engine::Layer::Popup)->childItems().size(), 1);

  // Leaving the games page holds such requests back again.
  PopupManager::OnPlatformStateChanged(PlatformState{});
  PopupManager::ShowPopup({.showInstant = false});
  EXPECT_FALSE(PopupManager::IsShowingPopup());
}

TEST(PopupQueue, AKindWithoutATemplateStallsNobody) {
  robot::Rig rig;
  rig.Start();
  // There is nothing to show, yet onClosed must still run, and a popup asked for from within it
  // must get its turn.
  PopupManager::ShowPopup({
      .popupType = PopupType::IapOffer,
      .onClosed = {engine::App(), [] { PopupManager::ShowPopup({.message = "next"}); }},
  });
  EXPECT_THAT(ReadAll(rig), ElementsAre("next"));
}

TEST(MessagePopup, ItsButtonsWakeAfterTheOpeningAndOnlySomeConfirm) {
  const struct {
    PopupType type;
    const char* button;  // none for the dimmed background
    const char* calls;
  } cases[] = {
      {PopupType::Info, "Ok", "ok closed"},           {PopupType::Info, nullptr, "closed"},
      {PopupType::Error, "Ok", "ok closed"},          {PopupType::ProcessTimeInfo, "Ok", "closed"},
      {PopupType::SessionExpired, "Ok", "ok closed"}, {PopupType::SessionExpired, "Close", "closed"},
      {PopupType::Maintenance, nullptr, ""},
  };
  // A point on the dimmed area, away from the message.
  const QPointF background(540, 1850);
  robot::Rig rig;
  rig.Start();
  for (const auto& [type, button, expected] : cases) {
    SCOPED_TRACE(engine::NameOf(type).toStdString());
    QStringList calls;
    QObject caller;
    PopupManager::ShowPopup({
        .popupType = type,
        .message = "We could not reach the server. Check your connection and try again.",
        .onOkeyPressed = {&caller, [&] { calls << "ok"; }},
        .onClosed = {&caller, [&] { calls << "closed"; }},
    });
    // Two taps that must do nothing: one on the background before the box has opened, one on the
    // message itself.
    rig.TapAt(background);
    rig.Wait(0.4f);
    rig.TapAt(rig.CentreOf("Message"));
    EXPECT_TRUE(calls.isEmpty());
    rig.Screenshot("popup-" + engine::NameOf(type));

    button ? rig.Tap(button) : rig.TapAt(background);
    // Also fixes the order: the confirmation comes before the closing.
    EXPECT_EQ(calls.join(' '), expected);
  }

  // The maintenance box from the last case cannot be tapped away, which is why that case stands
  // last. Even the highest priority has to wait behind it.
  PopupManager::ShowPopup({.popupPriority = PopupPriority::Highest});
  rig.Wait(1);
  EXPECT_TRUE(rig.Sees("MaintenancePopup"));
  EXPECT_FALSE(rig.Sees("InfoPopup"));
}

}  // namespace
}  // namespace overlays
