/*
 * Checks the pause panel and the two loading screens by raising session events and tapping, then
 * reading texts, settings and the clock. The Pause tests need no running game: their fixture
 * starts a plain rig, initialises the settings canvas and puts its view on the overlay. The
 * Loading tests borrow the free game of MidGame and await the tasks that the screens return.
 */
#include <vector>

#include "audio/cadenzo.h"
#include "engine/core/random.h"
#include "engine/io/preferences.h"
#include "engine/io/storage.h"
#include "engine/text/terms.h"
#include "engine/time/clock.h"
#include "foundation/haptics/haptic_manager.h"
#include "platform/avatars/avatar_data.h"
#include "platform/loading/duel_loading_canvas.h"
#include "platform/loading/game_loading_canvas.h"
#include "platform/pause/game_settings_canvas.h"
#include "platform/tests/mid_game.h"

namespace platform {
namespace {

using Loading = MidGame;

class Pause : public testing::Test {
 protected:
  Pause() {
    rig.Start();
    GameSettingsCanvas::Initialize();
    engine::Instantiate("Platform/GameSettingsCanvasView", engine::Layer::GameOverlay);
  }

  robot::Rig rig;
};

TEST_F(Pause, SwitchesActAtOnceAndLastAcrossARestart) {
  EXPECT_TRUE(foundation::HapticManager::IsHapticOn());
  Sessions::OnSettingsClickedWithScore.Raise(2340);
  rig.Tap("Music");
  EXPECT_EQ(engine::preferences::GetString("IsMusicOn"), "False");
  EXPECT_TRUE(audio::Cadenzo::Instance().IsMusicMuted());
  rig.Tap("Haptics");
  engine::terms::SetLanguage("Turkish");
  rig.Wait(0.3f);
  rig.Screenshot("pause_tr");

  rig.Restart();
  // Initialize alone must bring the saved switches back, as no panel is put up after the restart.
  // Sound effects were not touched and stay on.
  GameSettingsCanvas::Initialize();
  EXPECT_TRUE(audio::Cadenzo::Instance().IsMusicMuted());
  EXPECT_FALSE(audio::Cadenzo::Instance().IsSfxMuted());
  EXPECT_FALSE(foundation::HapticManager::IsHapticOn());
}

TEST_F(Pause, SaysThatItHasClosedOnContinueOnExitAndWhenTheGameEnds) {
  QStringList heard;
  Sessions::OnSettingsCanvasClosed.Listen(engine::App(), [&] { heard << "closed"; });
  Sessions::OnGameClosedSettingsExit.Listen(engine::App(), [&](int score) { heard << QString::number(score); });

  Sessions::OnSettingsClickedWithScore.Raise(10);
  // The panel is already open, so this raise is ignored: the score stays at 10 and no pause is
  // counted. The three that count are those with 10, 20 and 30.
  Sessions::OnSettingsClickedWithScore.Raise(11);
  rig.Wait(0.5f);
  EXPECT_EQ(rig.TextOf("PausePanel/Score"), "10");
  rig.Tap("Continue");
  Sessions::OnSettingsClickedWithScore.Raise(20);
  rig.Tap("Exit");
  Sessions::OnSettingsClickedWithScore.Raise(30);
  Sessions::OnGameEnd.Raise(30);
  // The first end has closed the panel, so the second must not say so again.
  Sessions::OnGameEnd.Raise(30);

  EXPECT_EQ(heard.join(' '), "closed closed 20 closed");
  EXPECT_EQ(CreatedGameOptions::Current().createdGamePauseCount, 3);
  EXPECT_FALSE(rig.Sees("PausePanel"));
}

TEST_F(Loading, TheGameStartsUnderTheFadingCurtain) {
  auto* curtain = engine::Instantiate<GameLoadingCanvas>("Platform/GameLoadingCanvasView", engine::Layer::Loading);
  rig.game->gameNameLocalizationKey = "DuelLoading/Rival";
  rig.game->gameLoadingInfoTextKey = "Revive/TimeInfo";
  rig.game->gameLoadingMainSprite = engine::AssetUrl("Ui/art/ticket.svg");
  rig.game->gameLoadingBgColor = "#c2571b";
  rig.game->bannerTextAnchorY = -420;

  for (const auto& [game, seconds] : {std::pair<Game*, double>{rig.game, 1.65}, {nullptr, 1.45}}) {
    const double start = engine::clock::Time();
    const auto shown = curtain->ActivateCanvas(game);
    rig.Wait(1);
    if (game) rig.Screenshot("game_loading");
    rig.Await(shown);
    // The task ends while the curtain can still be seen, and the curtain is gone within the next
    // 0.2 seconds. Without a game the wait is 1.65 - 1.45 = 0.2 seconds shorter.
    EXPECT_NEAR(engine::clock::Time() - start, seconds, 0.04);
    EXPECT_TRUE(rig.Sees("GameLoading"));
    rig.WaitUntilGone("GameLoading", 0.2f);
  }
}

TEST_F(Loading, ADuelSearchesAndThenShowsItsRival) {
  auto* search = engine::Instantiate<DuelLoadingCanvas>("Platform/DuelLoadingCanvasView", engine::Layer::Loading);
  rig.Options().duelRivalDisplayName = "ABCDEFGHIJKLMNOPQRST";
  rig.Options().duelRivalAvatarId = 14;

  for (const QString language : {"English", "Turkish"}) {
    engine::terms::SetLanguage(language);
    // A copy taken before the search starts, so the test can repeat the draws of the search
    // without disturbing them.
    engine::Random draws = engine::PlayRandom();
    const auto shown = search->ActivateCanvas();
    std::vector<QString> names;
    std::vector<QString> faces;
    for (; !search->isRivalFound; rig.Step()) {
      // Records a step only when the dots have changed. The continue still runs rig.Step, which
      // stands in the loop's header.
      if (!names.empty() && names.back() == *search->rivalDisplayName) continue;
      names.push_back(search->rivalDisplayName);
      faces.push_back(search->rivalAvatarIcon);
      if (faces.size() == 5) rig.Screenshot("duel_search_" + language);
    }
    ASSERT_GT(names.size(), 3u);
    for (std::size_t step = 0; step < names.size(); ++step) {
      // The dots go round from one to three: steps 0 to 3 give 1, 2, 3 and 1. More than three
      // names are asked for above so that the turn back to one is seen.
      EXPECT_EQ(names[step], QString(static_cast<int>(step % 3 + 1), '.'));
      EXPECT_EQ(faces[step], AvatarData::ReturnAvatarIcon(draws.Int(1, AvatarData::Count() + 1)));
    }
    // One face more is drawn after the last wait, as the search learns only then that it is over.
    rig.Wait(0.25f);
    draws.Int(1, AvatarData::Count() + 1);
    // Equal next draws mean that the search drew the faces counted here and nothing else.
    EXPECT_EQ(engine::PlayRandom().Int(0, 1 << 30), draws.Int(0, 1 << 30));

    rig.Wait(0.8f);
    rig.Screenshot("duel_found_" + language);
    // A name of 20 letters is cut to its first 16 and three dots.
    EXPECT_EQ(rig.TextOf("Rival/Name"), "ABCDEFGHIJKLMNOP...");
    EXPECT_EQ(rig.TextOf("Rival/Avatar"), AvatarData::ReturnAvatarIcon(14));
    rig.Await(shown, 1);
    EXPECT_FALSE(rig.Sees("DuelLoading"));
  }
}

}  // namespace
}  // namespace platform
