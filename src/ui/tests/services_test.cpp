/*
 * Runs controls, the wait overlay and some services inside a robot rig that taps, types and waits
 * like a user, then checks what is shown, heard or felt. Each test makes its own rig. Several
 * repeat a call or withdraw it during a load, to check that the state kept between calls stays
 * right.
 */
#include <gmock/gmock.h>

#include "engine/scene/items.h"
#include "foundation/haptics/haptic_manager.h"
#include "foundation/language/language_manager.h"
#include "foundation/utilities/addressable_manager.h"
#include "sdk/local/stand_ins.h"
#include "tests/robot/ears.h"
#include "ui/controls/button.h"
#include "ui/controls/text_field.h"
#include "ui/wait/wait_overlay.h"

namespace ui {
namespace {

using Loading::LoadingCanvas;

TEST(ButtonFeedBack, ShrinksWhilePressedAndAClickIsFeltAndHeard) {
  robot::Rig rig;
  auto* button = rig.Show<Button>("import Zinto.Ui\nSlabButton { feedBack.type: ButtonInteractionFeedBack.Large }");
  robot::Ears ears(rig);
  foundation::HapticManager::SetHaptic(true);
  const auto& felt = sdk::local::StandIns::Current().haptics.played;
  const auto& scale = engine::AxisScale::Of(button);

  rig.Press(rig.CentreOf(button));
  // The press is reported a second time on top of the rig's own; the scale must still settle at
  // 0.9 and not shrink twice.
  button->FeedBack()->OnPointerDown();
  rig.Wait(0.3f);
  EXPECT_NEAR(scale.X(), 0.9, 1e-4);
  // Let go away from the button, this is no click: the scale returns and nothing is felt.
  rig.MoveTo({900, 900});
  rig.Release();
  rig.Wait(0.3f);
  EXPECT_EQ(scale.X(), 1);
  EXPECT_TRUE(felt.empty());

  rig.Tap(button);
  rig.Wait(0.3f);
  // Three taps, two haptics and one sound: the first tap gives both, the second has its sound off,
  // and the third gives neither.
  button->FeedBack()->playSound = false;
  rig.Tap(button);
  button->givesFeedback = false;
  rig.Tap(button);
  rig.Wait(0.3f);
  EXPECT_EQ(scale.Y(), 1);
  EXPECT_THAT(felt, testing::ElementsAre(sdk::HapticPreset::MediumImpact, sdk::HapticPreset::MediumImpact));
  EXPECT_EQ(ears.Count("Ui/click_large"), 1);
}

TEST(WaitOverlay, TheLastCallDecidesAlsoDuringItsLoad) {
  robot::Rig rig;
  QQuickItem* page =
      rig.Show("import Zinto.Ui\nBackdrop { SlabButton { objectName: 'Go'; x: 300; y: 1400; text: 'Go' } }");
  // Switching off before anything was loaded must do no harm. The next two calls share one load,
  // and the last comes before it ends, so a single hidden overlay is expected.
  LoadingCanvas::Deactivate();
  LoadingCanvas::Activate();
  LoadingCanvas::Activate();
  LoadingCanvas::Deactivate();
  rig.Wait(0.5f);
  EXPECT_TRUE(rig.CanTap("Go"));
  EXPECT_EQ(engine::LayerItem(engine::Layer::Wait)->childItems().size(), 1);

  LoadingCanvas::Activate();
  // No wait here: the overlay exists by now and only has to be made visible.
  EXPECT_FALSE(rig.CanTap("Go"));
  rig.Wait(0.5f);
  rig.Screenshot("wait-overlay");
  LoadingCanvas::Deactivate();
  EXPECT_TRUE(rig.CanTap(page->findChild<Button*>()));
}

TEST(LanguageDropdown, SwitchesTextsAtOnceAndReportsOnlyAChange) {
  constexpr const char* PAGE = R"(import Zinto.Ui
    Backdrop {
      Label { x: 80; y: 120; term: "Ui/PleaseWait" }
      Label { x: 80; y: 220; markup: '<b>Quill <sprite name="Tick">' }
      LanguageDropdownView { x: 80; y: 340; width: 920 }
    })";
  robot::Rig rig;
  QQuickItem* page = rig.Show(PAGE);
  int changes = 0;
  foundation::LanguageManager::OnLanguageChanged.Listen(page, [&] { ++changes; });

  // The second round picks the language already in use, which must not count as a change.
  for (int pick = 0; pick < 2; ++pick) {
    rig.Tap("LanguageField");
    rig.Tap("LanguageOption1");
    EXPECT_TRUE(rig.Sees(robot::Text("Bir saniye…")));
  }
  foundation::LanguageManager::ChangeLanguage(7);
  EXPECT_EQ(changes, 1);

  // The choice has to outlive a restart.
  rig.Restart();
  rig.Show(PAGE);
  EXPECT_EQ(rig.TextOf("LanguageField"), "Türkçe");
  rig.Tap("LanguageField");
  rig.Wait(0.3f);
  EXPECT_EQ(rig.TextOf("LanguageOption0"), "English");
  rig.Screenshot("language-dropdown");
  rig.TapAt({540, 1500});
  rig.WaitUntilGone("LanguageOption0");

  // A row may go before it has taken its font.
  delete rig.Show("import Zinto.Ui\nLanguageItemController { index: 1 }");
  // Longer than the row's font delay of 0.1 seconds, so a call left over from the deleted row
  // would fall within this test.
  rig.Wait(0.2f);
}

TEST(DatePicker, AddsHyphensWhileTypingButNotWhileDeleting) {
  robot::Rig rig;
  QQuickItem* root = rig.Show("import Zinto.Ui\nDatePicker { dateInputField: field; TextField { id: field } }");
  auto* field = root->findChild<TextField*>();
  rig.Tap(field);
  rig.Type("123");
  // The third digit made 12-3. Taking it back leaves three characters, a length that gets a hyphen
  // while typing, but the text is now shorter than before, so it stays 12-.
  rig.PressKey(Qt::Key_Backspace);
  EXPECT_EQ(field->Text(), "12-");
  // The first hyphen is already there, so 03 gives 12-03 and the next 2 makes 12-03-2.
  rig.Type("032026");
  EXPECT_EQ(field->Text(), "12-03-2026");
}

TEST(AddressableManager, MakesATemplateUnlessItOrItsParentIsMissing) {
  using foundation::AddressableManager;
  robot::Rig rig;
  QQuickItem* root = rig.Show("Item {}");
  QQuickItem* gone = rig.Show("Item {}");
  std::vector<QQuickItem*> made;
  const engine::Callback<QQuickItem*> keep(root, [&](QQuickItem* item) { made.push_back(item); });

  AddressableManager::Instantiate("Ui/Nothing", root, keep);
  AddressableManager::Instantiate("Ui/Spinner", gone, keep);
  // The parent goes before the load is awaited, so the callback must not run for it.
  delete gone;
  rig.Await(AddressableManager::Instantiate("Ui/Spinner", root, keep));
  ASSERT_EQ(made.size(), 1);
  EXPECT_EQ(made[0]->findChild<foundation::AddressableContent*>()->AssetReference(), "Ui/Spinner");
  EXPECT_TRUE(rig.HasLogged("AssetReference Ui/Nothing failed to load."));
}

}  // namespace
}  // namespace ui
