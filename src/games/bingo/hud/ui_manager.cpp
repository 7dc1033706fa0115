/*
 * Wires the bingo button to the claim and answers the round's events with effects, sounds and
 * popups. It changes no score: GameManager has already counted the lines when BingoScoreAnimation
 * starts.
 */
#include "games/bingo/hud/ui_manager.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/text/terms.h"

namespace bingo {

void UiManager::OnStarted() {
  bingoButton->OnClick.Listen(game.get(), &GameManager::CalculateBingoScore);
  game->OnBingoButtonPressed.Listen(this, &UiManager::BingoScoreAnimation);
  game->OnWrongTilePressed.Listen(this, &UiManager::DecreaseTimeAnim);
}

engine::Routine UiManager::BingoScoreAnimation(int lines) {
  Play(claimEffect);
  for (int line = 0; line < lines; ++line) {
    // Three lines pop up at about 0.1, 0.6 and 1.1 seconds, each with its own line's score.
    co_await Seconds(line == 0 ? 0.1f : 0.5f);
    popups->Show(QString("+%1").arg(game->data.LineScore(line)), engine::CanvasCentre(popupSpawn),
                 {.size = 150, .rise = 225, .seconds = 1});
    audio::Sound("Bingo/bingo_pressed").Play();
    Play(lineEffect);
  }
}

void UiManager::DecreaseTimeAnim() {
  Play(errorFlash);
  popups->Show(engine::terms::Text("Bingo/TimeLoss"), engine::CanvasCentre(timeLossSpawn),
               {.rise = 70, .seconds = 2.75f});
}

}  // namespace bingo
