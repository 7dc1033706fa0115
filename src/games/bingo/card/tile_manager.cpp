#include "games/bingo/card/tile_manager.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace bingo {

void TileManager::OnStarted() {
  for (int cell = 0; cell < CELL_COUNT; ++cell) {
    if (cell == FREE_CELL) continue;
    Tile* tile = engine::Instantiate<Tile>("Bingo/TileView", this,
                                           {{"cell", cell}, {"selectedNumber", game->card.NumberAt(cell)}});
    if (!tile) continue;
    tile->hasFound = game->card.HasFound(cell);
    tile->SetInteractable(!tile->hasFound);
    tile->OnClick.Listen(this, [this, tile] { TileButtonFunction(*tile); });
    tiles_[cell] = tile;
  }
  game->OnBingoButtonPressed.Listen(this, &TileManager::ExplodeCinkoTiles);
}

void TileManager::TileButtonFunction(Tile& tile) {
  if (game->isGameOver || tile.hasFound) return;
  if (chooserBoosterActive) {
    chooserBoosterActive = false;
    game->draw.Give(tile.selectedNumber);
  }
  if (tile.canPressedWithBooster || game->draw.IsGiven(tile.selectedNumber)) {
    PressedCorrectTile(tile.cell);
  } else {
    PressedWrongTile(tile);
  }
}

void TileManager::PressedCorrectTile(int cell) {
  Tile& tile = *TileAt(cell);
  if (tile.hasFound) return;
  tile.hasFound = true;
  tile.isPulsing = false;
  tile.isOneToGo = false;
  tile.SetInteractable(false);
  FlyScore(engine::Centre(&tile));
  audio::Sound("Bingo/positive").Play();

  game->ControlCinkoSituation(cell);
  for (const int missing : game->card.ControlCinkos().oneToGoCells) TileAt(missing)->isOneToGo = true;
  // Late enough for the entry to hold the daub's own points.
  engine::DelayedGameCall(this, 0.75f,
                          [this, number = tile.selectedNumber] { game->tracker.Daub(true, number, game->Score()); });
}

void TileManager::PressedWrongTile(Tile& tile) {
  game->tracker.Daub(false, tile.selectedNumber, game->Score());
  audio::Sound("Bingo/negative").Play();
  tile.ShowWrong();
  game->OnWrongTilePressed.Raise();
}

void TileManager::HighlightSelectedTile(int number) {
  for (const auto& [cell, tile] : tiles_) {
    if (tile->selectedNumber == number) tile->Highlight();
  }
}

engine::Routine TileManager::FlyScore(QPointF from) {
  const QPointer spark = engine::Instantiate("Bingo/ScoreSpark", this);
  if (!spark) co_return;
  engine::SetCentre(spark, from);
  const QPointF swing = QPointF(from.x() >= width() / 2 - 1 ? 0.55 : -0.55, -1.2) * (width() / BOARD_SIZE);
  const std::vector<QPointF> way{from + swing, engine::FromCanvas(this, engine::CanvasCentre(scoreTarget))};
  co_await engine::tween::MoveAlong(spark, way, engine::Path::Shape::CatmullRom, 0.75f);
  Play(hitVfx);
  engine::Destroy(spark);
}

engine::Routine TileManager::ExplodeCinkoTiles() {
  const std::vector<int> cells = game->card.ControlCinkos().completeCells;
  for (const int cell : cells) {
    if (TileAt(cell)->hasExplode) continue;
    co_await Seconds(0.1f);
    TileAt(cell)->hasExplode = true;
  }
}

}  // namespace bingo
