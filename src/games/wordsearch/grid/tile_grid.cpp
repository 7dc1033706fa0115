/*
 * Lays out the cards, turns them up and down, and translates the pointer into events about
 * selectable cards. Cards are found once and reused, addressed by grid index throughout. A board
 * goes through ClearBoard, CreateGrids and BoardTilesAnimation in that order; until the grid
 * exists, and each card has begun to turn up, the pointer finds nothing there.
 */
#include "games/wordsearch/grid/tile_grid.h"

#include <QtMath>
#include <algorithm>

#include "engine/scene/items.h"
#include "foundation/haptics/haptic_manager.h"

namespace wordsearch {

TileGrid::TileGrid(QQuickItem* parent) : Component(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  columns = data_.boardWidth;
  rows = data_.boardHeight;
}

QRectF TileGrid::AreaOf(const Run& run) const {
  // Joining the two end cards covers everything between them when the run is straight. The run
  // must not be empty.
  return engine::CanvasRect(&At(run.front())) | engine::CanvasRect(&At(run.back()));
}

void TileGrid::FindTiles() {
  if (tiles_.empty()) tiles_ = engine::FindBelow<Tile>(this);
}

void TileGrid::ClearBoard() {
  FindTiles();
  for (Tile* tile : tiles_) tile->ResetTile();
  hasGrid_ = false;
}

void TileGrid::CreateGrids() {
  if (hasGrid_) return;
  FindTiles();
  for (int x = 0; x < data_.boardWidth; ++x) {
    for (int y = 0; y < data_.boardHeight; ++y) CreateGrid(x, y);
  }
  hasGrid_ = true;
}

void TileGrid::CreateGrid(int x, int y) {
  Tile& tile = At(data_.IndexOf({x, y}));
  tile.setObjectName(QString("Tile (%1,%2)").arg(x).arg(y));
  tile.ResetVariables();
}

std::vector<int> TileGrid::TopRowFirst() const {
  std::vector<int> order;
  // Row 0 is at the bottom, so a grid of 3 by 2 gives (0,1), (1,1), (2,1), then (0,0), (1,0),
  // (2,0).
  for (int y = data_.boardHeight - 1; y >= 0; --y) {
    for (int x = 0; x < data_.boardWidth; ++x) order.push_back(data_.IndexOf({x, y}));
  }
  return order;
}

void TileGrid::BoardTilesAnimation(const QString& letters) {
  // Needs a letter for every grid index. The count follows the visiting order, not the random
  // delays, and serves only to give every fifth card a haptic.
  for (int tileAnimCount = 0; const int index : TopRowFirst()) {
    SetTileOpenAnimation(*tiles_[index], letters[index], engine::PlayRandom().Float(0, data_.boardActivationTime),
                         ++tileAnimCount);
  }
}

void TileGrid::SetTileOpenAnimation(Tile& tile, QChar letter, float delay, int tileAnimCount) {
  tile.ActivateTile(letter, delay);
  if (tileAnimCount % 5 == 0) foundation::HapticManager::CallHaptic(foundation::HapticType::LightImpact, delay);
}

void TileGrid::ShowSelection(const Run& run) {
  for (int index = 0; Tile * tile : tiles_) {
    // The index advances before the skip below, so it stays in step with the cards. Skipped cards,
    // such as found ones, keep their state.
    const auto place = std::ranges::find(run, index++);
    if (!tile->IsClickAvailable()) continue;
    place == run.end() ? tile->SetTileState(Tile::TileState::Default)
                       : tile->SetTileState(Tile::TileState::Check, static_cast<int>(place - run.begin()));
  }
}

void TileGrid::CloseTiles() {
  for (const int index : TopRowFirst()) {
    tiles_[index]->OnGameEnd(engine::PlayRandom().Float(0, data_.boardDeactivationTime));
  }
}

void TileGrid::mousePressEvent(QMouseEvent* event) {
  // Remembering the pressed card keeps the first move within it from raising OnTileEntered.
  hovered_ = SelectableAt(event->position());
  if (hovered_) OnTileClicked.Raise(*hovered_);
}

void TileGrid::mouseMoveEvent(QMouseEvent* event) {
  const auto tile = SelectableAt(event->position());
  const auto left = std::exchange(hovered_, tile);
  // Also covers moving between two places without a selectable card. Otherwise the exit is raised
  // before the entry.
  if (left == tile) return;
  if (left) OnTileExited.Raise(*left);
  if (tile) OnTileEntered.Raise(*tile);
}

std::optional<int> TileGrid::SelectableAt(QPointF point) const {
  // Item y grows downwards and rows grow upwards, hence the 1 - y: in five rows, a point a tenth
  // of the way down gives 4.5, so row 4, the top. Flooring sends a point just left of the board to
  // column -1, where truncation would give 0.
  const QPoint cell(qFloor(point.x() / width() * data_.boardWidth),
                    qFloor((1 - point.y() / height()) * data_.boardHeight));
  if (!hasGrid_ || !data_.Contains(cell) || !At(data_.IndexOf(cell)).IsClickAvailable()) return std::nullopt;
  return data_.IndexOf(cell);
}

}  // namespace wordsearch
