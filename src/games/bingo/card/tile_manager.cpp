/*
 * Builds the card's tiles and decides whether each press is a right or a wrong daub. A right one
 * marks its tile, sends a spark to the score and lets the game check for lines, after which the
 * cells that are one short are lit. Tiles are kept by cell number, and the lookups allow for a
 * cell without one.
 */
#include "games/bingo/card/tile_manager.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace bingo {

void TileManager::OnStarted() {
  SpawnTiles();
  game->OnBingoButtonPressed.Listen(this, &TileManager::ExplodeCinkoTiles);
  game->OnGameOver.Listen(this, &TileManager::DeactivateAllTiles);
}

void TileManager::SpawnTiles() {
  chooserBoosterActive = false;
  for (int cell = 0; cell < CELL_COUNT; ++cell) {
    // The free cell gets no tile, so TileAt returns null for it and callers must test the result.
    if (cell == FREE_CELL) continue;
    Tile* tile = engine::Instantiate<Tile>("Bingo/TileView", this,
                                           {{"cell", cell}, {"selectedNumber", game->card.NumberAt(cell)}});
    if (!tile) continue;
    // The first game's pre-marked cells.
    if (game->card.HasFound(cell)) tile->SetFound();
    tile->OnClick.Listen(this, [this, tile] { TileButtonFunction(*tile); });
    tiles_[cell] = tile;
  }
}

Tile* TileManager::TileAt(int cell) const {
  const auto found = tiles_.find(cell);
  return found == tiles_.end() ? nullptr : found->second.get();
}

void TileManager::TileButtonFunction(Tile& tile) {
  if (game->isGameOver || tile.hasFound) return;
  if (game->isTestEnabled) return PressedCorrectTile(tile.cell);
  if (chooserBoosterActive) {
    // The free daub is spent by this press. Its number is given to the draw first, so the check
    // below accepts the tile.
    chooserBoosterActive = false;
    game->draw.Give(tile.selectedNumber);
  }
  // A number picked in the chooser counts through the tile's own flag, even if the draw has not
  // given it.
  if (tile.canPressedWithBooster || game->draw.IsGiven(tile.selectedNumber)) {
    PressedCorrectTile(tile.cell);
  } else {
    PressedWrongTile(tile);
  }
}

void TileManager::PressedCorrectTile(int cell) {
  Tile* tile = TileAt(cell);
  // Tested again here because MarkRightTile comes straight in, without the checks of
  // TileButtonFunction.
  if (!tile || tile->hasFound) return;
  tile->SetFound();
  FlyScore(engine::Centre(tile));
  audio::Sound("Bingo/positive").Play();

  game->ControlCinkoSituation(cell);
  // Comes after the game has handled the daub, so the card's answer takes this cell into account.
  UpdateHighlights();
  // Late enough for the entry to hold the daub's own points.
  engine::DelayedGameCall(
      this, 0.75f, [this, number = int{tile->selectedNumber}] { game->tracker.Daub(true, number, game->Score()); });
}

void TileManager::MarkRightTile(int cell) { PressedCorrectTile(cell); }

void TileManager::UpdateHighlights() {
  for (const int missing : game->card.ControlCinkos().oneToGoCells) {
    if (Tile* tile = TileAt(missing)) tile->HighlightForCinko();
  }
}

void TileManager::PressedWrongTile(Tile& tile) {
  game->tracker.Daub(false, tile.selectedNumber, game->Score());
  audio::Sound("Bingo/negative").Play();
  // Not awaited: the event below goes out without waiting for the tile's wrong look to end.
  tile.ShowWrong();
  game->OnWrongTilePressed.Raise();
}

void TileManager::DeactivateAllTiles() {
  for (const auto& [cell, tile] : tiles_) {
    if (tile) tile->DeactivateButtonListener();
  }
}

// Also makes the tile pressable as a right one. A number that is not on the card changes nothing.
void TileManager::HighlightSelectedTile(int number) {
  for (const auto& [cell, tile] : tiles_) {
    if (tile && tile->selectedNumber == number) tile->Highlight();
  }
}

engine::Routine TileManager::FlyScore(QPointF from) {
  const QPointer spark = engine::Instantiate("Bingo/ScoreSpark", this);
  if (!spark) co_return;
  engine::SetCentre(spark, from);
  // With cells 100 wide, a tile in the middle or to the right swings 55 right and 120 up, others
  // 55 left. The 1 taken off lets a centre that is slightly short of the middle still count as
  // right.
  const QPointF swing = QPointF(from.x() >= width() / 2 - 1 ? 0.55 : -0.55, -1.2) * (width() / BOARD_SIZE);
  const std::vector<QPointF> way{from + swing, engine::FromCanvas(this, engine::CanvasCentre(scoreTarget))};
  // The flight lasts 0.75 s, the same as the delay before PressedCorrectTile's tracker entry.
  co_await engine::tween::MoveAlong(spark, way, engine::Path::Shape::CatmullRom, 0.75f);
  Play(hitVfx);
  engine::Destroy(spark);
}

// Its own copy of the cells, so that later daubs do not change what it runs over.
engine::Routine TileManager::ExplodeCinkoTiles() {
  std::vector<int> cells = game->card.ControlCinkos().completeCells;
  // Drops the free cell, which has no tile, and cells that an earlier bingo has exploded, so a
  // cell shared by two lines does not take up a step again.
  std::erase_if(cells, [this](int cell) { return !TileAt(cell) || TileAt(cell)->hasExplode; });
  for (const int cell : cells) {
    co_await Seconds(0.1f);
    // Looked up anew after each wait, since the tile may have gone in the meantime.
    if (Tile* tile = TileAt(cell)) tile->ExplodeTile();
  }
}

}  // namespace bingo
